#pragma once

// Helpers shared by the application tests: a host that records everything the view asks
// of the platform, a private settings folder, a pinned clock and boards drawn as text.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Dialog.h"
#include "app/Host.h"
#include "app/PebrixView.h"
#include "coach/Coach.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "store/GameHistory.h"
#include "store/ResultsTable.h"
#include "store/SettingsStore.h"

namespace apptest {

namespace fs = std::filesystem;

// The name of one of the game's sounds, by the bytes the host was given; "?" when the
// bytes are not one of them.
inline std::string SoundName(ResourceBytes bytes) {
    for (const char* name : {"DOWN", "REMOVE", "WIN"}) {
        ResourceBytes wave = FindResource(name, "WAVE");
        if (!wave.empty() && wave.data() == bytes.data() && wave.size() == bytes.size()) {
            return name;
        }
    }
    return "?";
}

// What a dialog showed when it opened.
struct ShownDialog {
    int id;
    std::map<int, std::string> texts;  // every control with an id
    int result;
    std::map<int, CListRows> lists;  // the rows of every list control
};

// Records every call of the view, in order. Entries of `log` carry the number of
// frames that had reached the window when the call came, e.g. "sound REMOVE @1".
class RecordingHost : public CHost {
public:
    RecordingHost() : window(600, 401) {}

    CDC& GetWindowDC() override { return window; }
    void Invalidate() override {
        ++invalidations;
        Log("invalidate");
    }
    void SetCaption(const std::string& text) override {
        captions.push_back(text);
        Log("caption");
    }
    void SetTimer(int id, int periodMs) override {
        timers[id] = periodMs;
        Log("timer " + std::to_string(id) + " " + std::to_string(periodMs));
    }
    void KillTimer(int id) override {
        timers.erase(id);
        Log("kill timer " + std::to_string(id));
    }
    void FitMainWindow() override { Log("fit"); }
    bool CoarsePointer() const override { return coarse; }
    bool Ask(const std::string& question) override {
        questions.push_back(question);
        Log("ask");
        return agrees;
    }
    // As the desktop would at a device pixel ratio of 1: the window context at the
    // scale of the zoom, in the host's layout.
    void SetZoom(int zoom) override {
        zooms.push_back(zoom);
        const CFrameGeometry g(zoom >= 1 && zoom <= 3 ? zoom : 1, layout);
        window.Resize(g.FrameWidth(), g.ClientHeight(), g.Scale(), layout);
        Log("zoom " + std::to_string(zoom));
    }
    bool ZoomFits(int zoom) override { return zoom <= largestFittingZoom; }
    int DoModal(CDialog& dialog) override {
        dialog.OnInitDialog();
        ShownDialog shown{dialog.GetTemplate().id, {}, 0, {}};
        for (const CControlTemplate& control : dialog.GetTemplate().controls) {
            if (control.id != IDC_STATIC) {
                shown.texts[control.id] = dialog.GetDlgItemText(control.id);
            }
            if (control.kind == CControlKind::List) {
                shown.lists[control.id] = dialog.GetListRows(control.id);
            }
        }
        Log("dialog " + std::to_string(shown.id));
        if (answer) {
            answer(dialog);
        }
        if (!dialog.IsEnded()) {
            dialog.OnCancel();  // the close box
        }
        shown.result = dialog.GetResult();
        dialogs.push_back(shown);
        return dialog.GetResult();
    }
    void PlayWave(ResourceBytes wave) override {
        sounds.push_back(SoundName(wave));
        Log("sound " + sounds.back());
    }
    void OpenUrl(const std::string& url) override {
        urls.push_back(url);
        Log("url");
    }
    bool ShowHelp(ResourceBytes page) override {
        helpPages.push_back(page);
        Log("help");
        return helpWorks;
    }
    void MessageBox(const std::string& text) override {
        messages.push_back(text);
        Log("message");
    }
    void Exit() override {
        ++exits;
        Log("exit");
    }
    void OfferShare(const std::string& line) override {
        shares.push_back(line);
        Log("share");
    }
    // The UTC date, so that no test depends on the machine's time zone or language.
    std::string ShortDate(long long time) override { return FormatResultTime(time).substr(0, 10); }
    std::string AccountName() override { return accountName; }
    void AccessibleCellChanged(int x, int y) override { changedCells.push_back(CCell{x, y}); }
    void AccessibleCursorMoved(int x, int y) override { cursorMoves.push_back(CCell{x, y}); }
    void AccessiblePanelChanged() override { ++panelChanges; }
    void Announce(const std::string& text) override { announcements.push_back(text); }
    bool ResumeByDefault() const override { return resumeByDefault; }
    bool AskCoach(const CCoachPosition& position, const CCoachBudget& budget) override {
        if (!coachAway) {
            return false;
        }
        coachQuestions.push_back(position);
        coachBudgets.push_back(budget);
        Log("ask coach");
        return true;
    }

    // Forgets what was recorded so far (the frame count included); the timers stay.
    void Clear() {
        window.ResetFrameCount();
        log.clear();
        invalidations = 0;
        captions.clear();
        zooms.clear();
        dialogs.clear();
        sounds.clear();
        urls.clear();
        helpPages.clear();
        messages.clear();
        shares.clear();
        questions.clear();
        exits = 0;
        changedCells.clear();
        cursorMoves.clear();
        panelChanges = 0;
        announcements.clear();
        coachQuestions.clear();
        coachBudgets.clear();
    }

    CWindowDC window;
    FrameLayout layout = FrameLayout::Landscape;  // the window's, from SetZoom on
    bool coarse = false;                          // CoarsePointer: a touch screen
    bool agrees = true;                           // what Ask answers
    std::vector<std::string> questions;
    std::vector<std::string> log;
    int invalidations = 0;
    std::vector<std::string> captions;
    std::map<int, int> timers;
    std::vector<int> zooms;
    std::vector<ShownDialog> dialogs;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    std::vector<ResourceBytes> helpPages;
    bool helpWorks = true;
    std::vector<std::string> messages;
    std::vector<std::string> shares;  // lines offered at the end of numbered games
    int exits = 0;
    std::string accountName = "Account Name";
    // The screen's room for the window: zooms above this do not fit.
    int largestFittingZoom = 3;
    std::vector<CCell> changedCells;
    std::vector<CCell> cursorMoves;
    int panelChanges = 0;
    std::vector<std::string> announcements;
    bool resumeByDefault = false;
    // Whether the host asks the coach itself (as the web page does, in a worker): then
    // the questions wait here for the test to answer them.
    bool coachAway = false;
    std::vector<CCoachPosition> coachQuestions;
    std::vector<CCoachBudget> coachBudgets;
    // How the player answers a dialog; by default OK. A dialog still open afterwards
    // is closed with the close box.
    std::function<void(CDialog&)> answer = [](CDialog& dialog) { dialog.OnOK(); };

private:
    void Log(const std::string& what) {
        log.push_back(what + " @" + std::to_string(window.FrameCount()));
    }
};

inline long long g_now = 0;
inline long long PinnedNow() {
    return g_now;
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_saved = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_saved) {
            ::setenv(m_name, m_saved->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

inline fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pebrix-app-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// The settings of the options and the best result.
inline const std::array<const char*, 10> kAllKeys = {
    "SoundOn", "SkinID",    "Tileset",    "Fon",      "Anim",
    "NEXT",    "Best\\Rez", "Best\\Name", "MoveAnim", "ShowReach"};

// The keys of kAllKeys that are stored.
inline std::vector<std::string> StoredSettings() {
    std::vector<std::string> keys;
    for (const char* key : kAllKeys) {
        if (ReadSetting(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

// A private settings folder (with the data and state folders beside it), a pinned clock
// and a recording host per test; `view` is made by MakeView and destroyed before the
// folder goes.
class AppTest : public testing::Test {
public:
    // Clicks the middle of board cell (x, y).
    void ClickCell(int x, int y) { view->OnLButtonDown(0, 50 * x + 25, 50 * y + 25); }

protected:
    AppTest()
        : m_root(MakeTempFolder()),
          m_xdg("XDG_CONFIG_HOME", (m_root / "config").string()),
          m_xdgData("XDG_DATA_HOME", (m_root / "data").string()),
          m_xdgState("XDG_STATE_HOME", (m_root / "state").string()) {
        g_now = 1700000000;
        SetTimeSource(PinnedNow);
        SetGameHistory(&history);
    }
    ~AppTest() override {
        view.reset();
        SetGameHistory(nullptr);
        SetTimeSource(nullptr);
        std::error_code error;
        fs::remove_all(m_root, error);
    }

    void SetUp() override { ASSERT_FALSE(m_root.empty()); }

    // A new view, as at the start of the program; `paint` gives it its first paint.
    // The records start empty either way.
    CPebrixView& MakeView(bool paint = true) {
        view.reset();
        view = std::make_unique<CPebrixView>(host);
        if (paint) {
            view->OnDraw(host.window);
        }
        host.Clear();
        return *view;
    }

    // Removes every stored setting.
    void ResetStore() {
        std::error_code error;
        fs::remove_all(m_root / "config", error);
    }

    // The program's folders for the results table and the continued game.
    fs::path DataFolder() const { return m_root / "data" / "Dovmel" / "Pebrix"; }
    fs::path StateFolder() const { return m_root / "state" / "Dovmel" / "Pebrix"; }

    RecordingHost host;
    // Every game played in the test; a test may install another history.
    CMemoryHistory history;
    std::unique_ptr<CPebrixView> view;

private:
    fs::path m_root;
    ScopedEnv m_xdg;
    ScopedEnv m_xdgData;
    ScopedEnv m_xdgState;
};

// A board as eight rows of eight characters, row 0 (the top) first: '.' an empty
// cell, '0'..'5' a ball of that colour.
using Rows = std::array<std::string, 8>;

inline void SetBoard(CPuzzle& game, const Rows& rows) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            game.SetCell(x, y, c == '.' ? -1 : c - '0');
        }
    }
}

inline Rows GetBoard(const CPuzzle& game) {
    Rows rows;
    for (int y = 0; y < 8; ++y) {
        rows[y] = std::string(8, '.');
        for (int x = 0; x < 8; ++x) {
            const int c = game.GetCell(x, y);
            if (c >= 0) {
                rows[y][x] = static_cast<char>('0' + c);
            }
        }
    }
    return rows;
}

// A board with no two like balls next to each other in any direction, colours 0..4,
// and two empty cells (bottom right): any click on it ends the game.
inline Rows FullBoard() {
    Rows rows;
    for (int y = 0; y < 8; ++y) {
        rows[y] = std::string(8, ' ');
        for (int x = 0; x < 8; ++x) {
            rows[y][x] = static_cast<char>('0' + (x + 2 * y) % 5);
        }
    }
    rows[7][6] = rows[7][7] = '.';
    return rows;
}

inline int CountBalls(const CPuzzle& game) {
    return 64 - game.CountEmpty();
}

}  // namespace apptest
