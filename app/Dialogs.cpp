/*
 * Words the final score and drives the About, game-over and best-score boxes. The two score boxes
 * keep points and game number from construction and compose their text in OnInitDialog; only
 * CNameDlg writes settings, and only in OnOK.
 */
#include "app/Dialogs.h"

#include "app/GameNumber.h"
#include "app/HomePage.h"
#include "app/Host.h"
#include "app/SettingKeys.h"
#include "app/Translate.h"
#include "store/SettingsStore.h"

namespace {
constexpr std::string_view kPointsFormat = PX_TRANSLATE_N_NOOP("Dialog", "You have %d points");
}  // namespace

std::string PointsText(int points) {
    return FormatNumber(TranslateCount(tr_context::kDialog, kPointsFormat, points), points,
                        kPointsFormat);
}

std::string GameOverText(int points, std::uint32_t number) {
    // Number 0 means a game without a number, which gets no second line.
    return number == 0 ? PointsText(points) : PointsText(points) + "\n" + GameNumberText(number);
}

CAboutDlg::CAboutDlg(CHost& host) : CDialog(IDD_ABOUTBOX), m_host(host) {}

void CAboutDlg::OnCommand(int id) {
    if (id == IDC_VISIT_HOMEPAGE) {
        OpenHomePage(m_host);
    }
}

CGameOver::CGameOver(int points, std::uint32_t number)
    : CDialog(IDD_GAMEOVER), m_points(points), m_number(number) {}

bool CGameOver::OnInitDialog() {
    SetDlgItemText(IDC_POINTS, GameOverText(m_points, m_number));
    return true;
}

CNameDlg::CNameDlg(int points, std::uint32_t number)
    : CDialog(IDD_BESTRESULT), m_points(points), m_number(number) {}

bool CNameDlg::OnInitDialog() {
    SetDlgItemText(IDC_BEST_POINTS, GameOverText(m_points, m_number));
    // A missing name opens as an empty field. A stored name is cut to the limit that OnOK applies
    // when it saves.
    SetDlgItemText(IDC_NAME, TruncateUtf8(ReadSetting(setting_key::kBestName).value_or(""),
                                          kBestNameMaxChars));
    GotoDlgCtrl(IDC_NAME);
    // As in MFC, false says that the dialog has chosen the focus itself.
    return false;
}

void CNameDlg::OnOK() {
    // A stored best that cannot be read was compared as 0: it may be higher than this one,
    // so it stays as it is, as when the write fails.
    if (!IsSettingUnreadable(setting_key::kBestScore)) {
        WriteSetting(setting_key::kBestScore, std::to_string(m_points));
        WriteSetting(setting_key::kBestName,
                     TruncateUtf8(GetDlgItemText(IDC_NAME), kBestNameMaxChars));
    }
    EndDialog(IDOK);
}
