#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <string>

#include "app/Host.h"
#include "app/qt/HelpWindow.h"

class CMainFrame;
class CSoundOut;
class CViewWidget;
class QTimer;

// The platform as the toolkit-free application sees it, served by Qt: the view
// widget's surface and repaints, the main window, timers, modal dialogs, sound,
// the browser and the help window.
class CQtHost : public QObject, public CHost {
    Q_OBJECT
public:
    CQtHost(CMainFrame& frame, CViewWidget& viewWidget, CSoundOut& sound);
    ~CQtHost() override;

    CDC& GetWindowDC() override;
    void Invalidate() override;
    void SetCaption(const std::string& text) override;
    void SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    void FitMainWindow() override;
    void SetZoom(int zoom) override;
    bool ZoomFits(int zoom) override;
    int DoModal(CDialog& dialog) override;
    void PlayWave(ResourceBytes wave) override;
    void OpenUrl(const std::string& url) override;
    bool ShowHelp(ResourceBytes page) override;
    void MessageBox(const std::string& text) override;
    void Exit() override;
    std::string ShortDate(long long time) override;
    void AccessibleCellChanged(int x, int y) override;
    void AccessibleCursorMoved(int x, int y) override;
    void AccessiblePanelChanged() override;
    void Announce(const std::string& text) override;

    // The help window once shown; null before.
    CHelpWindow* HelpWindow() const { return m_help; }
    bool IsTimerActive(int id) const;
    // The period of a running timer in milliseconds; 0 when it does not run.
    int TimerPeriod(int id) const;

private:
    CMainFrame& m_frame;
    CViewWidget& m_viewWidget;
    CSoundOut& m_sound;
    std::map<int, QTimer*> m_timers;
    QPointer<CHelpWindow> m_help;
};
