#include "app/ResultsDialog.h"

#include <utility>

#include "app/Host.h"
#include "app/SettingKeys.h"
#include "store/SettingsStore.h"

std::vector<std::string> ResultRowTexts(CHost& host, std::size_t rank, const CResult& result) {
    return {std::to_string(rank), result.name, std::to_string(result.points),
            result.time == CResult::kNoTime ? std::string() : host.ShortDate(result.time),
            result.game == 0 ? std::string() : std::to_string(result.game)};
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
        ClearResults();
        Fill();
    }
}

void CResultsDlg::Fill() {
    std::vector<CResult> table;
    if (auto stored = ReadResults()) {
        table = std::move(*stored);
    } else if (const int best = ReadBestScore(); best > 0) {
        // No table yet: the single best result of an earlier version stands in for it.
        table.push_back({best, CResult::kNoTime,
                         CleanResultName(ReadSetting(setting_key::kBestName).value_or(""))});
    }
    CListRows list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        list.rows.push_back(ResultRowTexts(m_host, i + 1, table[i]));
        if (list.marked < 0 && m_marked && table[i] == *m_marked) {
            list.marked = static_cast<int>(i);
        }
    }
    SetListRows(IDC_RESULTS_LIST, std::move(list));
}
