// The view's menu and accelerator commands: File and Help here, the options in
// app/PebrixOptions.cpp.

#include "app/GameNumber.h"
#include "app/Help.h"
#include "app/HomePage.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/StatisticsDialog.h"

bool CPebrixView::OnCommand(int id) {
    // The command is for the game in progress; the statistics and the table, which may
    // start another replay, leave the one shown until they do.
    if (IsReplaying() && id != ID_FILE_STATISTICS && id != ID_FILE_RESULTS) {
        EndReplay();
    }
    // Any command takes the game back from the computer; Watch does nothing more.
    if (m_watching) {
        StopWatching();
        if (id == ID_HELP_WATCH) {
            return true;
        }
    }
    if (id == ID_HELP_WATCH) {
        StartWatching();
        return true;
    }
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
            if (const auto record = m_records.ShowTable()) {
                StartReplay(*record);
            }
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
        case ID_FILE_STATISTICS: {
            CStatisticsDlg dialog(m_host);
            if (dialog.DoModal(m_host) == IDC_STATS_REPLAY && dialog.ChosenRecord()) {
                StartReplay(*dialog.ChosenRecord());
            }
            return true;
        }
        default:
            return OnOptionCommand(id);
    }
}
