/*
 * Shows the figures of the game history, lists recent games and lets the player replay one or
 * clear the history. Fill computes everything anew, at opening and after a clearing, and keeps the
 * listed games in m_recent in row order, so that ChooseReplay can use the selected row as an
 * index.
 */
#include "app/StatisticsDialog.h"

#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "app/Host.h"
#include "app/Records.h"

CStatisticsDlg::CStatisticsDlg(CHost& host) : CDialog(IDD_STATISTICS), m_host(host) {}

bool CStatisticsDlg::OnInitDialog() {
    Fill();
    return true;
}

void CStatisticsDlg::Fill() {
    m_stats = ComputeStatistics(GameHistory().All(), TodaysGameNumber());
    const std::vector<std::string> lines = StatisticsLines(m_stats);
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kShownFigures; ++i) {
        text += (text.empty() ? "" : "\n") + lines[i];
    }
    SetDlgItemText(IDC_STATS_TEXT, text);
    m_recent = GameHistory().Recent(kRecentGames);
    CListRows list;
    for (const CGameSummary& game : m_recent) {
        // A game without a positive end time gets an empty date, and one seeded by the clock an
        // empty number.
        list.rows.push_back(
            {game.endedAt > 0 ? m_host.ShortDate(game.endedAt) : std::string(),
             std::to_string(game.score), std::to_string(game.moves),
             game.gameNumber == 0 ? std::string() : std::to_string(game.gameNumber)});
    }
    SetListRows(IDC_STATS_RECENT, std::move(list));
    SetListSelection(IDC_STATS_RECENT, m_recent.empty() ? -1 : 0);
}

void CStatisticsDlg::OnCommand(int id) {
    if (id == IDC_STATS_REPLAY) {
        ChooseReplay();
        return;
    }
    if (id != IDC_CLEAR_HISTORY) {
        return;
    }
    CDialog confirm(IDD_CLEAR_HISTORY);
    if (confirm.DoModal(m_host) == IDOK) {
        GameHistory().Clear();
        Fill();
    }
}

void CStatisticsDlg::ChooseReplay() {
    const int row = GetListSelection(IDC_STATS_RECENT);
    if (row < 0 || static_cast<std::size_t>(row) >= m_recent.size()) {
        return;
    }
    // Without a record the dialog stays open; with one, m_chosen is already set when the dialog
    // ends.
    m_chosen = RecordToReplay(m_host, m_recent[static_cast<std::size_t>(row)].id);
    if (m_chosen) {
        EndDialog(IDC_STATS_REPLAY);
    }
}
