#pragma once

#include "app/Records.h"

class CDC;
class CHost;
class CPuzzle;

// The current game; null until the view's first paint.
extern CPuzzle* g_puzzle;

// What an update handler says about a menu item.
struct CCmdUI {
    bool checkSet = false;  // false: leave the check mark as it is
    bool checked = false;
    void SetCheck(bool on) {
        checkSet = true;
        checked = on;
    }
};

// The game view: owns the current game, turns clicks into turns, runs the pulse
// timer, handles the option commands. Reaches the platform only through the host.
class CPebrixView {
public:
    static constexpr int kTimerId = 1001;
    static constexpr int kTimerPeriodMs = 200;

    explicit CPebrixView(CHost& host);
    ~CPebrixView();
    CPebrixView(const CPebrixView&) = delete;
    CPebrixView& operator=(const CPebrixView&) = delete;

    // Events from the front end.
    void OnDraw(CDC& dc);
    // (x, y) is a pixel of the window context, at its scale.
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnTimer(int id);
    // A menu or accelerator command; false when the view has no handler for it.
    bool OnCommand(int id);
    // The update handler of a command's menu item; false when it has none.
    bool OnUpdateCommand(int id, CCmdUI& ui) const;

    void OnFileNew();
    void GameOver();
    void PlayWave(const char* name);

    int m_soundOff;
    int m_skin;

private:
    CHost& m_host;
    CRecords m_records;
};
