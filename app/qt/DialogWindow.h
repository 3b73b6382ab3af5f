#pragma once

#include <QDialog>
#include <QIcon>
#include <map>
#include <vector>

class CDialog;
struct CControlTemplate;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// A modal window built from a dialog's template: dialog units become pixels through
// the dialog font, each control becomes the widget of its kind, and the buttons and
// keys drive the dialog's logic, which decides when the window closes. The template's
// sizes are a minimum: a text that needs more room (a longer translation, a larger font)
// widens its control, centred on its place, and the window grows to keep its margins.
class CDialogWindow : public QDialog {
    Q_OBJECT
public:
    // `icon` stands in for an icon control whose resource cannot be found.
    CDialogWindow(CDialog& dialog, const QIcon& icon, QWidget* parent);

    // Dialog units to pixels for the font the window uses.
    int ToPixelsX(int units) const { return units * m_baseX / 4; }
    int ToPixelsY(int units) const { return units * m_baseY / 8; }

    // The widget made for a control id (the last one for a repeated id); null if none.
    QWidget* Control(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Esc and the close box.
    void reject() override;
    void accept() override;

private:
    // The widgets of the template's controls, one maker for each kind of control.
    void BuildControls(const QIcon& icon);
    QWidget* MakeControl(const CControlTemplate& control, QSize size, const QIcon& icon,
                         QLabel*& lastLabel);
    QWidget* MakeIcon(const CControlTemplate& control, QSize size, const QIcon& icon);
    QLabel* MakeStatic(const CControlTemplate& control, const QString& text);
    QPushButton* MakeButton(const CControlTemplate& control, const QString& text);
    // `name` is the text before the field, which names it.
    QLineEdit* MakeEdit(const CControlTemplate& control, const QString& text, QLabel* name);
    QTreeWidget* MakeList(const CControlTemplate& control, const QString& text);
    QWidget* MakeChart(const QString& text);
    // The focus on the control the dialog names, else on the first tab stop.
    void FocusFirst(QWidget* firstTabStop);
    void FitTexts();
    // The text a control shows now.
    QString TextOf(const CControlTemplate& control) const;
    // The dialog's current texts and list rows, after a command changed them.
    void ShowTexts();
    void ShowLists();
    // Speaks the dialog's own texts (the ones it sets, such as why an entry is refused)
    // to assistive technology.
    void SpeakChangedTexts();
    void OnButton(int id);
    void WriteBack();
    void CloseIfEnded();

    CDialog& m_dialog;
    int m_baseX = 6;
    int m_baseY = 13;
    std::map<int, QWidget*> m_controls;
    std::map<int, QLineEdit*> m_edits;
    std::map<int, QTreeWidget*> m_lists;
    std::vector<QWidget*> m_texts;  // labels and buttons, which fit their texts

    // The margin the templates keep around their controls, in dialog units.
    static constexpr int kMarginUnits = 7;
};
