/*
 * Shows the best results and lets the player replay or clear them. Fill reads the games from the
 * history, builds a shown and a spoken text for each row, and keeps the game ids in m_ids in the
 * same order. Replay depends on that order, since it turns the selected row's index into an id.
 * Clearing empties the table and then fills the list again.
 */
#include "app/ResultsDialog.h"

#include <utility>

#include "app/Host.h"
#include "app/Records.h"
#include "app/SettingKeys.h"
#include "app/Translate.h"
#include "store/SettingsStore.h"

namespace {

constexpr std::string_view kWaiting =
    PX_TRANSLATE_N_NOOP("Dialog", "Results waiting to be stored: %d");
// Why they wait.
constexpr std::string_view kFull = PX_TRANSLATE_NOOP("Dialog", "The disk is full.");
constexpr std::string_view kReadOnly =
    PX_TRANSLATE_NOOP("Dialog", "The history cannot be written here.");
constexpr std::string_view kBusy =
    PX_TRANSLATE_NOOP("Dialog", "Another running Pebrix is writing the history.");
constexpr std::string_view kUnavailable =
    PX_TRANSLATE_NOOP("Dialog", "The history cannot be opened.");
constexpr std::string_view kPointsCell = PX_TRANSLATE_N_NOOP("Accessible", "%d points");
// Counted from 0: rank, name, points. It must follow any change to the column order.
constexpr std::size_t kPointsColumn = 2;  // in the row of ResultRowTexts

// Returns the untranslated text, which StatusText translates. None gives an empty text, and the
// line then shows the count alone.
std::string_view ProblemText(CHistoryProblem problem) {
    switch (problem) {
        case CHistoryProblem::Full:
            return kFull;
        case CHistoryProblem::ReadOnly:
            return kReadOnly;
        case CHistoryProblem::Busy:
            return kBusy;
        case CHistoryProblem::Unavailable:
            return kUnavailable;
        case CHistoryProblem::None:
            break;
    }
    return {};
}

// What the line below the table says: how many games wait to be stored, and why.
std::string StatusText() {
    const auto waiting = static_cast<long long>(GameHistory().WaitingCount());
    if (waiting == 0) {
        return {};
    }
    std::string text =
        FormatNumber(TranslateCount(tr_context::kDialog, kWaiting, waiting), waiting, kWaiting);
    if (const std::string_view why = ProblemText(GameHistory().Problem()); !why.empty()) {
        text += ' ';
        text += Translate(tr_context::kDialog, why);
    }
    return text;
}

}  // namespace

// The cells must keep the order of the headings in the list's template: Rank, Name, Points, Date,
// Game.
std::vector<std::string> ResultRowTexts(CHost& host, std::size_t rank, const CResult& result) {
    return {std::to_string(rank), result.name, std::to_string(result.points),
            result.time == CResult::kNoTime ? std::string() : host.ShortDate(result.time),
            result.game == 0 ? std::string() : std::to_string(result.game)};
}

std::vector<std::string> ResultRowSpoken(CHost& host, std::size_t rank, const CResult& result) {
    std::vector<std::string> row = ResultRowTexts(host, rank, result);
    row[kPointsColumn] =
        FormatNumber(TranslateCount(tr_context::kAccessible, kPointsCell, result.points),
                     result.points, kPointsCell);
    return row;
}

CResultsDlg::CResultsDlg(CHost& host, std::optional<CResult> marked)
    : CDialog(IDD_RESULTS), m_host(host), m_marked(std::move(marked)) {}

bool CResultsDlg::OnInitDialog() {
    Fill();
    return true;
}

void CResultsDlg::OnCommand(int id) {
    if (id == IDC_RESULTS_REPLAY) {
        ChooseReplay();
        return;
    }
    if (id != IDC_CLEAR_RESULTS) {
        return;
    }
    CDialog confirm(IDD_CLEAR_RESULTS);
    if (confirm.DoModal(m_host) == IDOK) {
        ClearResults();
        // The panel's Best goes with the table: a score no row shows any more would
        // stand there for ever. The best name stays, to offer for the next best.
        WriteSetting(setting_key::kBestScore, "0");
        m_host.Invalidate();
        // The stored score must be 0 by now: with an empty table, Fill would otherwise show the
        // old best as a row again.
        Fill();
    }
}

void CResultsDlg::Fill() {
    SetDlgItemText(IDC_RESULTS_STATUS, StatusText());
    std::vector<CResult> table;
    // Fill runs again after a clear, so ids of the former rows must go.
    m_ids.clear();
    for (const CGameSummary& game : ResultGames()) {
        table.push_back(ResultOf(game));
        m_ids.push_back(game.id);
    }
    if (table.empty()) {
        // A best result the history does not hold (it could not take it in yet) stands
        // in for the table, named as a result is.
        if (const int best = ReadBestScore(); best > 0) {
            // The stored name comes first, then the account's name, each cleaned before use.
            std::string name = CleanResultName(ReadSetting(setting_key::kBestName).value_or(""));
            if (name.empty()) {
                name = CleanResultName(m_host.AccountName());
            }
            table.push_back({best, CResult::kNoTime, name});
            // Keeps m_ids as long as the table, so that row indexes still match.
            m_ids.push_back(0);
        }
    }
    CListRows list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        list.rows.push_back(ResultRowTexts(m_host, i + 1, table[i]));
        list.spoken.push_back(ResultRowSpoken(m_host, i + 1, table[i]));
        // Only the first row equal to the marked result is marked, even when two are equal.
        if (list.marked < 0 && m_marked && table[i] == *m_marked) {
            list.marked = static_cast<int>(i);
        }
    }
    SetListRows(IDC_RESULTS_LIST, std::move(list));
}

void CResultsDlg::ChooseReplay() {
    if (m_ids.empty()) {
        return;
    }
    const int chosen = GetListSelection(IDC_RESULTS_LIST);
    // No selection or one past the end falls back to the first row: with three rows, -1 and 3 give
    // 0, while 2 stays 2. The check for an empty list above makes row 0 valid.
    const std::size_t row = chosen >= 0 && static_cast<std::size_t>(chosen) < m_ids.size()
                                ? static_cast<std::size_t>(chosen)
                                : 0;
    // When no record comes back, the player has already been told why, and the dialog stays open
    // for another choice.
    m_chosen = RecordToReplay(m_host, m_ids[row]);
    if (m_chosen) {
        EndDialog(IDC_RESULTS_REPLAY);
    }
}
