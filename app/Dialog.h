#pragma once

#include <map>
#include <string>

#include "app/ResourceTables.h"

class CHost;

// The toolkit-free side of a modal dialog built from a template. A front end builds
// the window from GetTemplate(), calls OnInitDialog(), shows the control texts,
// writes what the player typed back with SetDlgItemText before it calls OnOK(), and
// closes the window once IsEnded() is true.
class CDialog {
public:
    explicit CDialog(int templateId);
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally through the host; returns its result.
    int DoModal(CHost& host);

    const CDialogTemplate& GetTemplate() const { return *m_template; }

    // Texts of the controls with an id, starting from the template's.
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string text);

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    // Esc and the close box.
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // A push button other than OK.
    virtual void OnCommand(int id) { (void)id; }

    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int GetResult() const { return m_result; }

private:
    const CDialogTemplate* m_template;
    std::map<int, std::string> m_texts;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
