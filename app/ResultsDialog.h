#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialog.h"
#include "model/GameRecord.h"
#include "store/ResultsTable.h"

class CHost;

// The texts of one table row: rank, name, points, date (the desktop's short format; empty
// for a result without a date), game number (empty for a game seeded by the clock).
std::vector<std::string> ResultRowTexts(CHost& host, std::size_t rank, const CResult& result);
// The same row as a screen reader reads it: the points with their word ("50 points").
std::vector<std::string> ResultRowSpoken(CHost& host, std::size_t rank, const CResult& result);

// Dialog 134: the table of the best results (File > Best Results...). The row of `marked`,
// the game just finished, is marked. When no table exists yet but a best result is stored,
// that result is the first row. "Clear…" asks first (dialog 135), then empties the table
// and sets the stored best score back to 0 (the best name stays). Replay ends the dialog
// with IDC_RESULTS_REPLAY once the record of the chosen row's game (the first row's when
// none is chosen) is found to replay.
class CResultsDlg : public CDialog {
public:
    CResultsDlg(CHost& host, std::optional<CResult> marked);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    // The record to replay, after the dialog ended with IDC_RESULTS_REPLAY.
    const std::optional<CGameRecord>& ChosenRecord() const { return m_chosen; }

private:
    void Fill();
    void ChooseReplay();

    CHost& m_host;
    std::optional<CResult> m_marked;
    // The history's id of each row's game; 0 for a row the history does not hold.
    std::vector<std::int64_t> m_ids;
    std::optional<CGameRecord> m_chosen;
};
