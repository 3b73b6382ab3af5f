#include "app/Dialog.h"

#include <utility>

#include "app/Host.h"

CDialog::CDialog(int templateId) : m_template(FindDialogTemplate(templateId)) {
    // The program only builds dialogs from its own templates; an unknown id is a
    // programming error that would leave the dialog without any window to show.
    if (m_template == nullptr) {
        m_template = FindDialogTemplate(IDD_GAMEOVER);
    }
    for (const CControlTemplate& control : m_template->controls) {
        if (control.id != IDC_STATIC) {
            m_texts[control.id] = std::string(control.text);
        }
    }
}

int CDialog::DoModal(CHost& host) {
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

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
}
