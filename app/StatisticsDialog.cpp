#include "app/StatisticsDialog.h"

#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "app/Host.h"
#include "store/GameHistory.h"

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
    CListRows list;
    for (const CGameSummary& game : GameHistory().Recent(kRecentGames)) {
        list.rows.push_back(
            {game.endedAt > 0 ? m_host.ShortDate(game.endedAt) : std::string(),
             std::to_string(game.score), std::to_string(game.moves),
             game.gameNumber == 0 ? std::string() : std::to_string(game.gameNumber)});
    }
    SetListRows(IDC_STATS_RECENT, std::move(list));
}

void CStatisticsDlg::OnCommand(int id) {
    if (id != IDC_CLEAR_HISTORY) {
        return;
    }
    CDialog confirm(IDD_CLEAR_HISTORY);
    if (confirm.DoModal(m_host) == IDOK) {
        GameHistory().Clear();
        Fill();
    }
}
