#pragma once

#include <cstdint>
#include <string>

#include "app/Dialog.h"

class CHost;

// "You have <points> points".
std::string PointsText(int points);
// The text of the end-of-game boxes: PointsText, and for a numbered game its number on a
// line below.
std::string GameOverText(int points, std::uint32_t number);

// Dialog 100: the About box. "Visit home page" opens the home page and leaves the box open.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CHost& host);
    void OnCommand(int id) override;

private:
    CHost& m_host;
};

// Dialog 132: the final score of a game that set no new best.
class CGameOver : public CDialog {
public:
    // `number`: the game's number, 0 for a game seeded by the clock.
    explicit CGameOver(int points, std::uint32_t number = 0);
    bool OnInitDialog() override;

private:
    int m_points;
    std::uint32_t m_number;
};

// Dialog 133: a new best score. Opens with the stored best name, selected in the focused
// name field, so that typing replaces it and Enter keeps it; OK stores the score, then the
// name (its first kBestNameMaxChars characters). Esc and the close box store nothing.
class CNameDlg : public CDialog {
public:
    // `number`: the game's number, 0 for a game seeded by the clock.
    explicit CNameDlg(int points, std::uint32_t number = 0);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_points;
    std::uint32_t m_number;
};
