#pragma once

#include <string>

#include "coach/Coach.h"
#include "res/Resources.h"

class CDC;
class CDialog;

// Everything the toolkit-free application asks of the platform. The Qt front end
// implements it; tests implement it with a recorder.
class CHost {
public:
    virtual ~CHost() = default;

    // A context on the view's client area (the frame and a spare row below it, at the
    // context's scale: 600s x 401s for scale s): a copy into it reaches the screen at once.
    virtual CDC& GetWindowDC() = 0;
    // Invalidates the whole client area with its background erased; the next paint
    // calls CPebrixView::OnDraw.
    virtual void Invalidate() = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual void SetTimer(int id, int periodMs) = 0;
    virtual void KillTimer(int id) = 0;
    // Gives the main window the size of the game's frame and places it: where the player
    // left it, or centred on its screen at first start.
    virtual void FitMainWindow() = 0;
    // Shows the frame at zoom `zoom` (0: automatic, 1 to 3): the view's size becomes
    // 600z x 401z in the desktop's units and the window fits around it; the window
    // context takes the scale that suits the zoom and the screen (GetWindowDC may then
    // give it another size), and the window is invalidated.
    virtual void SetZoom(int zoom) = 0;
    // Whether the window at zoom `zoom` (0: automatic, 1 to 3) fits the screen's area for
    // windows; by default every zoom fits.
    virtual bool ZoomFits(int zoom);
    // Shows the dialog modally, centred over the main window, and returns its result.
    // Timer ticks go on while it is open.
    virtual int DoModal(CDialog& dialog) = 0;
    // Starts playing a complete WAVE image at once without blocking; a sound still
    // playing is replaced. Failures are silent. The bytes stay valid for the whole run.
    virtual void PlayWave(ResourceBytes wave) = 0;
    // Opens a web address in the desktop's browser; failures are ignored.
    virtual void OpenUrl(const std::string& url) = 0;
    // Shows the help page (an HTML document); false when it cannot be shown.
    virtual bool ShowHelp(ResourceBytes page) = 0;
    // A message box with an OK button, captioned with the application title. The text
    // is a marked English text of context tr_context::kMessage (app/Translate.h): the
    // front end shows its translation.
    virtual void MessageBox(const std::string& text) = 0;
    // Ends the program (File > Exit).
    virtual void Exit() = 0;
    // Whether the player points with a finger (a touch screen without a mouse), where a
    // stray tap is easy; false by default.
    virtual bool CoarsePointer() const { return false; }
    // A question (already translated) answered yes or no; true for yes. By default yes.
    virtual bool Ask(const std::string& question);
    // A numbered game ended: `line` (already translated) is offered for the player to
    // copy and pass on. By default nothing is offered.
    virtual void OfferShare(const std::string& line);
    // The date of a time (seconds since 1970 UTC) in the desktop's short date format;
    // by default the local date as YYYY-MM-DD.
    virtual std::string ShortDate(long long time);
    // The user's name from the system account (the full name, else the login name);
    // empty when there is none.
    virtual std::string AccountName();

    // For assistive technology; by default nothing happens. The texts come from the view
    // (CPebrixView::AccessibleCellName and the panel's getters), already translated.
    // The accessible name of board cell (x, y) changed.
    virtual void AccessibleCellChanged(int x, int y);
    // The keyboard cursor, the focus on the board, moved to cell (x, y); (-1, -1): hidden.
    virtual void AccessibleCursorMoved(int x, int y);
    // The points or the best result in the panel changed.
    virtual void AccessiblePanelChanged();
    // What a turn did, to be spoken politely, without taking the focus.
    virtual void Announce(const std::string& text);
    // Whether Continue Last Game is on while the player has not chosen: off by default;
    // a host whose window may go away without the player ending the game (a browser tab
    // reloaded or closed) keeps the game unless told not to.
    virtual bool ResumeByDefault() const { return false; }
    // Asks the coach for its move in `position` within `budget` off the thread that runs
    // the view, so that the window goes on answering while it thinks; the answer comes
    // back later through CPebrixView::OnCoachAnswer. False when the host cannot: the view
    // then asks the coach itself. By default false.
    virtual bool AskCoach(const CCoachPosition& position, const CCoachBudget& budget);
};
