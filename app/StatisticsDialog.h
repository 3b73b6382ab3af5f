#pragma once

#include <cstddef>

#include "app/Dialog.h"
#include "app/Statistics.h"

class CHost;

// How many recent games the statistics list.
inline constexpr std::size_t kRecentGames = 30;

// The figures the statistics show as text beside the charts: the first lines of
// StatisticsLines; the charts' description holds them all.
inline constexpr std::size_t kShownFigures = 9;

// Dialog 137 (File > Statistics...): the figures and charts of the game history and the
// recent games; Clear History asks first (dialog 138), then empties the history.
class CStatisticsDlg : public CDialog {
public:
    explicit CStatisticsDlg(CHost& host);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    const CStatistics* GetStatistics() const override { return &m_stats; }

private:
    void Fill();

    CHost& m_host;
    CStatistics m_stats;
};
