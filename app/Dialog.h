#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ResourceTables.h"

class CHost;
struct CStatistics;

// The content of a list control: a row of texts per line, one text per column, and the
// line that is marked (-1: none). `spoken` has, row by row, what assistive technology
// reads of the cells where that says more than the cell shows ("50 points" for "50");
// a row it does not have reads as shown.
struct CListRows {
    std::vector<std::vector<std::string>> rows;
    int marked = -1;
    std::vector<std::vector<std::string>> spoken;
    bool operator==(const CListRows&) const = default;
};

// The toolkit-free side of a modal dialog built from a template. A front end builds
// the window from GetTemplate(), calls OnInitDialog(), shows the control texts,
// writes what the player typed back with SetDlgItemText before it calls OnOK(), shows
// the texts and rows again after OnCommand(), and closes the window once IsEnded() is
// true.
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
    // Rows of the list controls; none until the dialog's logic sets them. A front end
    // shows them again after every command.
    const CListRows& GetListRows(int id) const;
    void SetListRows(int id, CListRows rows);
    // The row chosen in a list control, -1 for none; a front end writes it back before
    // OnOK and OnCommand.
    int GetListSelection(int id) const;
    void SetListSelection(int id, int row) { m_selected[id] = row; }
    // The figures a chart control draws; none unless the dialog has charts.
    virtual const CStatistics* GetStatistics() const { return nullptr; }

    // Sets the texts before the dialog shows. The focus then starts on the control that
    // GotoDlgCtrl chose, else on the first control with a tab stop.
    virtual bool OnInitDialog() { return true; }
    // The focus starts on control `id`; an edit control's text is then selected, so that
    // typing replaces it.
    void GotoDlgCtrl(int id) { m_focus = id; }
    // The control chosen by GotoDlgCtrl; 0 when none was.
    int GetFocusControl() const { return m_focus; }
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
    std::map<int, CListRows> m_lists;
    std::map<int, int> m_selected;
    int m_focus = 0;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
