/*
 * Keeps a dialog's texts, list rows and selections in maps by control id, apart from any window,
 * so that its logic and a front end can exchange them.
 */
#include "app/Dialog.h"

#include <utility>

#include "app/Host.h"

namespace {
// Stands in for a template id the program does not have: a dialog without controls.
constexpr CDialogTemplate kNoTemplate = {0, "", 0, 0, 0, "", 0, {}};
}  // namespace

CDialog::CDialog(int templateId) : m_template(FindDialogTemplate(templateId)) {
    // Keeps m_template from being null, as GetTemplate dereferences it unchecked.
    if (m_template == nullptr) {
        m_template = &kNoTemplate;
    }
    for (const CControlTemplate& control : m_template->controls) {
        // Controls with IDC_STATIC share one id and would overwrite each other in the map.
        if (control.id != IDC_STATIC) {
            m_texts[control.id] = std::string(control.text);
        }
    }
}

int CDialog::DoModal(CHost& host) {
    // Clears the outcome of an earlier run; GetResult then gives IDCANCEL until EndDialog sets
    // another value.
    m_ended = false;
    m_result = IDCANCEL;
    return host.DoModal(*this);
}

std::string CDialog::GetDlgItemText(int id) const {
    auto it = m_texts.find(id);
    return it == m_texts.end() ? std::string() : it->second;
}

void CDialog::SetDlgItemText(int id, std::string text) {
    m_texts[id] = std::move(text);
}

const CListRows& CDialog::GetListRows(int id) const {
    static const CListRows kEmpty;
    auto it = m_lists.find(id);
    return it == m_lists.end() ? kEmpty : it->second;
}

void CDialog::SetListRows(int id, CListRows rows) {
    m_lists[id] = std::move(rows);
}

int CDialog::GetListSelection(int id) const {
    auto it = m_selected.find(id);
    return it == m_selected.end() ? -1 : it->second;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
}
