/*
 * Offers a command to the view first and handles About and Exit only when the view declines it,
 * while an update request goes to the view alone and returns its answer.
 */
#include "app/Commands.h"

#include "app/Dialogs.h"
#include "app/Host.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"

bool RouteCommand(CPebrixView& view, CHost& host, int id) {
    if (view.OnCommand(id)) {
        return true;
    }
    switch (id) {
        case ID_APP_ABOUT:
            OnAppAbout(host);
            return true;
        case ID_APP_EXIT:
            host.Exit();
            return true;
        default:
            return false;
    }
}

bool RouteUpdateCommand(const CPebrixView& view, int id, CCmdUI& ui) {
    return view.OnUpdateCommand(id, ui);
}

void OnAppAbout(CHost& host) {
    CAboutDlg dialog(host);
    dialog.DoModal(host);
}
