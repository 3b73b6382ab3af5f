#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Host.h"
#include "model/FrameGeometry.h"
#include "render/Surface.h"

class CPebrixView;

// The platform as the toolkit-free application sees it, served by the web page
// (web/page/pebrix.js): the canvas, timers, HTML dialogs, Web Audio, new tabs and the
// help overlay. Every call into the page goes through the functions of WebHost.cpp.

class CWebHost : public CHost {
public:
    // The client area (the frame and one spare row below it, as on the desktop) for a
    // screen of `ratio` device pixels per CSS pixel. The frame is drawn at the scale the
    // zoom and the ratio ask for (as on the desktop), so that one frame pixel is one
    // pixel of the screen where the two allow it.
    explicit CWebHost(double ratio);

    CDC& GetWindowDC() override { return m_window; }
    void Invalidate() override;
    void SetCaption(const std::string& text) override;
    void SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    void FitMainWindow() override;
    void SetZoom(int zoom) override;
    int DoModal(CDialog& dialog) override;
    void PlayWave(ResourceBytes wave) override;
    void OpenUrl(const std::string& url) override;
    bool ShowHelp(ResourceBytes page) override;
    void MessageBox(const std::string& text) override;
    void Exit() override;
    bool CoarsePointer() const override;
    bool Ask(const std::string& question) override;
    void OfferShare(const std::string& line) override;
    // A reload or a closed tab is not the end of a game.
    bool ResumeByDefault() const override { return true; }
    // The page mirrors the board for assistive technology (web/page/access.js): each
    // change is passed on with the view's text.
    void AccessibleCellChanged(int x, int y) override;
    void AccessibleCursorMoved(int x, int y) override;
    void AccessiblePanelChanged() override;
    void Announce(const std::string& text) override;
    // The hint is thought out in the coach's worker (web/page/coach.js) while the page
    // goes on, until the worker fails.
    bool AskCoach(const CCoachPosition& position, const CCoachBudget& budget) override;
    void CoachWorkerFailed() { m_coachWorker = false; }

    // The view whose texts the accessible changes carry; until it is set (while the
    // view starts) they are not passed on, and the page reads the whole board once.
    void SetView(const CPebrixView* view) { m_view = view; }

    // Whether the next paint lets the view draw the whole frame.
    bool TakeInvalidation();
    // The screen's device pixel ratio changed (browser zoom, another screen), or the
    // page's room did (a resize, a rotation): the canvas is laid out anew.
    void SetRatio(double ratio);
    // Erases the client area to the page's background colour before a full paint.
    void EraseBackground();
    // Hands what changed on the surface since the last call to the canvas.
    void Present();

    // The dialog that is open, or null (also while a message box is open).
    CDialog* OpenDialog() const { return m_dialog; }

private:
    void Changed(const CRect& rect);
    // Lays the canvas out for the zoom (and, under Automatic, the page's room) and draws
    // at the scale that suits it and the ratio.
    void Refit();

    int m_zoom = 0;
    double m_ratio;
    CFrameGeometry m_geometry;
    CWindowDC m_window;
    // Changed since the last Present, each part handed to the canvas on its own (the
    // pulse changes the cells of the balls, not the board between them).
    std::vector<CRect> m_dirty;
    bool m_invalidated = true;
    CDialog* m_dialog = nullptr;
    bool m_modalOpen = false;
    const CPebrixView* m_view = nullptr;
    bool m_coachWorker = true;
};
