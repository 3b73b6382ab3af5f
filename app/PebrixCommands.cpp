// The view's menu and accelerator commands: File and Help here, the options in
// app/PebrixOptions.cpp.

#include "app/GameNumber.h"
#include "app/Help.h"
#include "app/HomePage.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"

bool CPebrixView::OnCommand(int id) {
    if (id == ID_HELP_HINT) {
        ShowHint();
        return true;
    }
    // A ball on its way arrives, and its turn ends, before any command; a hint shown goes.
    FinishTravel();
    ClearHint();
    switch (id) {
        case ID_FILE_NEW:
            AskedNewGame();
            return true;
        case ID_HELP_HOMEPAGE:
            OpenHomePage(m_host);
            return true;
        case ID_HELP:
            ShowHelpPage(m_host);
            return true;
        case ID_FILE_RESULTS:
            m_records.ShowTable();
            return true;
        case ID_FILE_GAMENUMBER: {
            CGameNumberDlg dialog;
            if (dialog.DoModal(m_host) == IDOK) {
                StartGame(dialog.GetNumber());
            }
            return true;
        }
        case ID_FILE_TODAY:
            StartGame(TodaysGameNumber());
            return true;
        default:
            return OnOptionCommand(id);
    }
}
