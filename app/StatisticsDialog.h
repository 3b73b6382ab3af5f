#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/Dialog.h"
#include "app/Statistics.h"
#include "model/GameRecord.h"
#include "store/GameHistory.h"

class CHost;

// How many recent games the statistics list.
inline constexpr std::size_t kRecentGames = 30;

// The figures the statistics show as text beside the charts: the first lines of
// StatisticsLines; the charts' description holds them all.
inline constexpr std::size_t kShownFigures = 9;

// Dialog 137 (File > Statistics...): the figures and charts of the game history and the
// recent games; Clear History asks first (dialog 138), then empties the history. Replay
// ends the dialog with IDC_STATS_REPLAY once the chosen game's record is found to replay.
class CStatisticsDlg : public CDialog {
public:
    explicit CStatisticsDlg(CHost& host);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    const CStatistics* GetStatistics() const override { return &m_stats; }
    // The record to replay, after the dialog ended with IDC_STATS_REPLAY.
    const std::optional<CGameRecord>& ChosenRecord() const { return m_chosen; }

private:
    void Fill();
    void ChooseReplay();

    CHost& m_host;
    CStatistics m_stats;
    std::vector<CGameSummary> m_recent;  // the list's rows
    std::optional<CGameRecord> m_chosen;
};
