#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/BoardDescription.h"
#include "app/Records.h"
#include "app/ResourceTables.h"
#include "coach/Coach.h"
#include "model/GameRecord.h"
#include "render/BoardMarks.h"

class CDC;
class CHost;
class CPuzzle;

// The zoom a stored "Zoom" setting stands for: 0..3 as stored; anything else, a
// missing setting included, is 0 (automatic).
int ZoomFromStored(std::optional<int> stored);

// The main window's caption during a replay: the game's caption, the turn shown and the
// number of turns.
std::string ReplayCaption(const std::string& caption, std::size_t at, std::size_t steps);

// The current game; null until the view's first paint.
extern CPuzzle* g_puzzle;

// The question asked before a new game ends one of `points` points, translated.
std::string EndGameQuestion(int points);

// What an update handler says about a menu item.
struct CCmdUI {
    bool checkSet = false;  // false: leave the check mark as it is
    bool checked = false;
    bool enabled = true;  // false: greyed out, it cannot be chosen
    void SetCheck(bool on) {
        checkSet = true;
        checked = on;
    }
    void Enable(bool on) { enabled = on; }
};

// The game view: owns the current game, turns clicks and keys into turns, runs the
// pulse timer, handles the option commands. Reaches the platform only through the host.
//
// A turn runs in steps. With "Animate Moves" on, a moved ball first travels its way one
// cell per tick of the travel timer; the last tick goes on with the rest of the turn
// (removals, sounds, the coming balls, the end of the game) exactly as a move without
// travel does at once. Any click, key or command during the travel finishes it first.
class CPebrixView {
public:
    static constexpr int kTimerId = 1001;
    static constexpr int kTimerPeriodMs = 200;
    static constexpr int kTravelTimerId = 1002;
    static constexpr int kTravelStepMs = 30;  // a travelling ball's time per cell
    static constexpr int kHintMs = 100;       // the coach's time for a hint or a move
    static constexpr int kWatchTimerId = 1003;
    // While the computer plays: from one of its steps (a ball selected, a ball moved and
    // arrived) to the next.
    static constexpr int kWatchPauseMs = 600;

    explicit CPebrixView(CHost& host);
    ~CPebrixView();
    CPebrixView(const CPebrixView&) = delete;
    CPebrixView& operator=(const CPebrixView&) = delete;

    // Events from the front end.
    void OnDraw(CDC& dc);
    // (x, y) is a pixel of the window context, at its scale.
    void OnLButtonDown(unsigned flags, int x, int y);
    // A tick of the pulse timer (any id), of the travel timer or of the watch timer.
    void OnTimer(int id);
    // A key on the view: the arrows move the keyboard cursor, Space and Enter click its
    // cell, Esc drops the selection, Ctrl+Z and Backspace press the panel's undo
    // button. `repeat`: the key is held down (Space, Enter and Esc act once). False
    // when the key is not one of these; nothing reaches the board while an end-of-game
    // dialog is open.
    bool OnKeyDown(CKey key, bool ctrl, bool repeat);
    // A menu or accelerator command; false when the view has no handler for it.
    bool OnCommand(int id);
    // The update handler of a command's menu item; false when it has none.
    bool OnUpdateCommand(int id, CCmdUI& ui) const;

    // The program is about to end (File > Exit, the window closed, a request to end):
    // the game is kept for the next start, or else goes into the history when a move was
    // made in it; the player hears of games that could not be stored.
    void OnClose();

    void OnFileNew();
    // File > New and the panel's NEW: a new game, unless the player, asked on a touch
    // screen whether to end a game with moves, says no.
    void AskedNewGame();
    // Starts game `number` (kMinGameNumber..kMaxGameNumber), or with 0 a game seeded by
    // the clock, as File > New does.
    void StartGame(std::uint32_t number);
    // Starts the game a text names (the web page's address); when it names none, an
    // ordinary game starts and a message says why. False then.
    bool StartGameFromText(std::string_view text);
    void GameOver();
    void PlayWave(const char* name);

    // For assistive technology: the name of board cell (x, y) as last told to the host
    // (CHost::AccessibleCellChanged), the points and best result the panel shows, and a
    // press of a panel button, which does what a click on it does.
    const std::string& AccessibleCellName(int x, int y) const { return m_teller.Name(x, y); }
    int GetPoints() const;
    int GetBest() const;
    void PressPanelButton(CPanelItem button);

    // Help > Hint: the coach's move for the game as it stands, marked on the board (the
    // ball and its target) and spoken, until the next click, key or command. It moves
    // nothing. How long the coach thinks, for a hint and for each move it plays: a time
    // in play, a node count in tests.
    void ShowHint();
    void SetHintBudget(const CCoachBudget& budget) { m_hintBudget = budget; }
    // The coach's answer to the host's CHost::AskCoach (`found` false: no ball can move):
    // the computer's next move while it plays; else shown as the hint asked for, unless
    // a click, key or command came since.
    void OnCoachAnswer(bool found, const CCoachMove& move);
    // The host's coach will not answer (CHost::AskCoach now says false): the view asks
    // its own coach for what it waits for.
    void OnCoachLost();
    // Whether a hint waits for the host's coach.
    bool IsHintAsked() const { return m_hintAsked; }
    // The hint's cells; off the board while none is shown.
    CCell GetHintFrom() const { return m_marks.hintFrom; }
    CCell GetHintTo() const { return m_marks.hintTo; }
    // The hints asked for in the current game.
    int GetHintsUsed() const { return m_hintsUsed; }

    // Help > Watch the Computer Play: the coach plays the game as it stands, one step a
    // tick of the watch timer: it selects a ball, then moves it, the ball travelling its
    // way whatever "Animate Moves" says. Its turns are kept, undone and spoken as the
    // player's are. Any click, key or command stops it (the click or key does nothing
    // else; a command then does what it does, Watch itself nothing more): a ball on its
    // way arrives and its turn ends, and the game goes on from there. A game that ends
    // while the computer plays enters neither the results table nor the best result.
    void StartWatching();
    bool IsWatching() const { return m_watching; }
    // A key or tap the front end sees anywhere while the computer plays, whether or not
    // the board knows it: the computer stops and true says the key is used up. False
    // (nothing done) while it is not playing.
    bool InterruptWatching();

    // Replays (app/PebrixReplay.cpp): a recorded game shown in the window position by
    // position, drawn and told as play draws and tells it, while the game in progress
    // waits aside untouched. Right and Left step to the next and previous turn, Home and
    // End to the first and last position, Space and Enter play it at kReplayStepMs a
    // turn (any key stops it), Esc ends the replay; so do a click and any command, which
    // then goes to the game. Nothing a replay shows is stored. False when the record does
    // not replay.
    static constexpr int kReplayTimerId = 1004;
    static constexpr int kReplayStepMs = 700;
    bool StartReplay(const CGameRecord& record);
    void EndReplay();
    bool IsReplaying() const { return m_playing != nullptr; }
    // The position shown (0: the opening) and the number of positions.
    std::size_t GetReplayStep() const { return m_replayAt; }
    std::size_t GetReplaySteps() const { return m_replay.size(); }
    // The record replayed (a link to pass on is made of it).
    const CGameRecord& GetReplayRecord() const { return m_replayRecord; }
    bool IsReplayRunning() const { return m_replayRunning; }

    // The keyboard cursor's cell; off the board while it is hidden.
    CCell GetCursor() const { return m_marks.cursor; }
    // The cell that has the focus for assistive technology: the cursor's, or while it
    // is hidden the one the next key shows it on. Off the board while there is no game.
    CCell GetFocusCell() const;
    // The selected ball's cell; off the board when none is selected.
    CCell GetSelectedCell() const;
    bool IsTravelling() const { return m_marks.IsTravelling(); }

    // The options the view keeps (the game keeps the others): the mute flag (nonzero:
    // muted), the panel's colour scheme, "Animate Moves" and "Show Reachable Cells" (1:
    // on), and the zoom, 0 (automatic) to 3, from the "Size" menu.
    int GetSoundOff() const { return m_soundOff; }
    int GetSkin() const { return m_skin; }
    int GetMoveAnim() const { return m_moveAnim; }
    int GetShowReach() const { return m_marks.showReach ? 1 : 0; }
    int GetZoom() const { return m_zoom; }

private:
    // The option commands, one row a menu item, and where each option's value lives
    // (app/PebrixOptions.cpp).
    struct COption;
    static std::span<const COption> Options();
    static const COption* FindOption(int id);
    // An option command; false when `id` is none.
    bool OnOptionCommand(int id);
    // Applies the stored options kept by the game (`game`, on every new game object) or
    // by the view (once, at its start).
    void LoadOptions(bool game);

    // One click at a client pixel, from the mouse or from the keys.
    void Click(int x, int y);
    void PressUndoButton();
    // A click in the middle of a panel button.
    void ClickButton(CPanelItem button);
    // Whether the current game may end for a new one (MayEndGame asks on a touch screen).
    bool MayEndGame();
    // A panel button pressed by a click; true when the game to keep changed.
    bool PressButton(CPanelItem button);
    bool HandleKey(CKey key, bool ctrl, bool repeat);
    enum class BoardClick {
        NoMove,
        Moved,       // the whole turn is done
        Travelling,  // the ball set out on its way; the turn goes on with the travel timer
    };
    // A click on the board.
    BoardClick ClickBoard(CDC& dc, int x, int y);
    // The rest of a turn after the move: the runs, the coming balls, the runs they
    // completed.
    void CompleteMove(CDC& dc);
    // The end of the game, or else keeping the game when the turn changed it.
    void EndTest(bool changed);
    void StepTravel();
    // Ends a travel under way at once and completes its turn.
    void FinishTravel();
    void MoveCursor(CKey key);
    // The board area, drawn at once.
    void ShowBoard();
    // Tells the host what changed for assistive technology and speaks the turn.
    void Tell();

    // The caption of the current game.
    void ShowCaption();

    bool HandleReplayKey(CKey key);
    // Shows replay position `at`; `tell`: speaks how the game got there from the one
    // before, as play does.
    void ShowReplayStep(std::size_t at, bool tell);
    void StopReplayRunning();

    // Set from the store by LoadOptions. "Show Reachable Cells" lives in m_marks, which
    // the drawing reads.
    int m_soundOff = 0;
    int m_skin = 0;
    int m_moveAnim = 0;
    int m_zoom = 0;

    CHost& m_host;
    CRecords m_records;
    // Takes the hint's marks off the board, which shows it at once; nothing without a hint.
    void ClearHint();
    // Marks and speaks the coach's move as the hint; nothing when it is no move here.
    void MarkHint(const CCoachMove& move);
    // The computer's next step (app/PebrixWatch.cpp).
    void StepWatch();
    // The computer selects the ball of the coach's move; it stops when there is none.
    void SelectWatchMove(bool found, const CCoachMove& move);
    // The computer stops: a ball on its way arrives and its turn ends; a ball it selected
    // is let go.
    void StopWatching();
    // The computer stops as its game ends: no turn is under way.
    void EndWatching();

    CBoardMarks m_marks;
    CCoachBudget m_hintBudget{.nodes = 0, .milliseconds = kHintMs};
    int m_hintsUsed = 0;
    bool m_hintAsked = false;  // the host's coach thinks about a hint
    bool m_watching = false;
    bool m_watchAsked = false;  // the host's coach thinks about the computer's move
    // The computer's move whose ball it selected; made at the next tick.
    CCoachMove m_watchMove;
    CBoardTeller m_teller;
    std::vector<CCell> m_way;  // the travelling ball's way
    std::size_t m_wayStep = 0;
    int m_modal = 0;  // end-of-game dialogs open

    CPuzzle* m_playing = nullptr;  // the game in progress, aside during a replay
    CGameRecord m_replayRecord;
    std::vector<CReplayStep> m_replay;
    std::size_t m_replayAt = 0;
    bool m_replayRunning = false;
};
