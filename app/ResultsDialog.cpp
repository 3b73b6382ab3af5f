#include "app/ResultsDialog.h"

#include <utility>

#include "app/Host.h"
#include "app/SettingKeys.h"
#include "app/Translate.h"
#include "store/SettingsStore.h"

namespace {

constexpr std::string_view kUnreadable =
    PX_TRANSLATE_NOOP("Dialog", "The table could not be read; it is left as it is.");
constexpr std::string_view kNoLock =
    PX_TRANSLATE_N_NOOP("Dialog", "The lock file .results.lock is not a file; results wait: %d");
constexpr std::string_view kWaiting =
    PX_TRANSLATE_N_NOOP("Dialog", "Results waiting to be stored: %d");
constexpr std::string_view kPointsCell = PX_TRANSLATE_N_NOOP("Accessible", "%d points");
constexpr std::size_t kPointsColumn = 2;  // in the row of ResultRowTexts

// What the line below the table says: why the table or some results are not as stored.
std::string StatusText(const CResultsLook& look) {
    if (look.read == CStoreStatus::Unreadable) {
        return Translate(tr_context::kDialog, kUnreadable);
    }
    if (look.waiting == 0 || look.problem == CStoreStatus::Done) {
        return {};  // nothing waits, or it is being stored now
    }
    const std::string_view format = look.problem == CStoreStatus::NoLock ? kNoLock : kWaiting;
    const auto waiting = static_cast<long long>(look.waiting);
    return FormatNumber(TranslateCount(tr_context::kDialog, format, waiting), waiting, format);
}

}  // namespace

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
    if (id != IDC_CLEAR_RESULTS) {
        return;
    }
    CDialog confirm(IDD_CLEAR_RESULTS);
    if (confirm.DoModal(m_host) == IDOK) {
        QueueClearResults();
        // The panel's Best goes with the table: a score no row shows any more would
        // stand there for ever. The best name stays, to offer for the next best.
        WriteSetting(setting_key::kBestScore, "0");
        m_host.Invalidate();
        Fill();
    }
}

void CResultsDlg::Fill() {
    CResultsLook look = LookAtResults();
    SetDlgItemText(IDC_RESULTS_STATUS, StatusText(look));
    std::vector<CResult> table;
    if (look.table) {
        table = std::move(*look.table);
    } else if (const int best = ReadBestScore(); best > 0 && look.read == CStoreStatus::Missing) {
        // No table yet: the single best result of an earlier version stands in for it.
        table.push_back({best, CResult::kNoTime,
                         CleanResultName(ReadSetting(setting_key::kBestName).value_or(""))});
    }
    CListRows list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        list.rows.push_back(ResultRowTexts(m_host, i + 1, table[i]));
        list.spoken.push_back(ResultRowSpoken(m_host, i + 1, table[i]));
        if (list.marked < 0 && m_marked && table[i] == *m_marked) {
            list.marked = static_cast<int>(i);
        }
    }
    SetListRows(IDC_RESULTS_LIST, std::move(list));
}
