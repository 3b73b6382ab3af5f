// Options > Continue Last Game: the game kept after every turn and at exit, and put back
// at the next start; the stored form read within bounds.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ResourceTables.h"
#include "app/SavedGame.h"
#include "app_support.h"
#include "store/RecordStore.h"
#include "tests/store/store_support.h"

using apptest::AppTest;
using apptest::GetBoard;
using apptest::Rows;
using apptest::SetBoard;
namespace fs = std::filesystem;

namespace {

// The whole content of a file ("" when it cannot be read), and a file made with content.
std::string ReadAll(const fs::path& path) {
    return storetest::ReadBytes(path);
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    storetest::WriteBytes(path, bytes);
}

struct Seen {
    Rows board;
    int score;
    int history;
    std::vector<int> coming;  // colour, x, y of each coming ball
    bool operator==(const Seen&) const = default;
};

Seen Look(const CPuzzle& game) {
    Seen seen{GetBoard(game), game.GetScore(), game.GetHistorySize(), {}};
    for (int i = 0; i < 3; ++i) {
        seen.coming.insert(seen.coming.end(),
                           {game.GetNextColor(i), game.GetNextX(i), game.GetNextY(i)});
    }
    return seen;
}

// Plays moves that score: a run of four made by the fourth ball, then a few plain moves.
void PlayAFewTurns(AppTest& test) {
    SetBoard(*g_puzzle, {"........", "........", "........", "000.....", "........", "...0....",
                         "........", "........"});
    test.ClickCell(3, 5);
    test.ClickCell(3, 3);
    for (int turn = 0; turn < 3; ++turn) {
        // Any ball to any empty cell it can reach.
        bool moved = false;
        for (int x = 0; x < 8 && !moved; ++x) {
            for (int y = 0; y < 8 && !moved; ++y) {
                if (g_puzzle->GetCell(x, y) < 0) {
                    continue;
                }
                for (int tx = 0; tx < 8 && !moved; ++tx) {
                    for (int ty = 0; ty < 8 && !moved; ++ty) {
                        if (g_puzzle->GetCell(tx, ty) == -1) {
                            const int before = g_puzzle->GetHistorySize();
                            test.ClickCell(x, y);
                            test.ClickCell(tx, ty);
                            moved = g_puzzle->GetHistorySize() > before;
                        }
                    }
                }
            }
        }
    }
}

class Resume : public AppTest {
protected:
    fs::path GameFile() const { return StateFolder() / "game"; }
    void Restart() {
        view.reset();  // the program ends
        MakeView();
    }
};

TEST_F(Resume, GameComesBackAfterARestartWithItsUndoHistory) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    MakeView();
    PlayAFewTurns(*this);
    ASSERT_GE(g_puzzle->GetScore(), 4);
    ASSERT_GE(g_puzzle->GetHistorySize(), 3);
    ClickCell(0, 0);  // a selection is not kept
    const Seen before = Look(*g_puzzle);
    Restart();
    EXPECT_EQ(Look(*g_puzzle), before);
    EXPECT_EQ(g_puzzle->GetSelX(), -1);
    EXPECT_EQ(host.log, std::vector<std::string>{}) << "nothing beyond a usual start";

    // The history works: undo after undo back to the start of the game.
    int undone = 0;
    while (g_puzzle->Undo() != 0) {
        ++undone;
    }
    EXPECT_EQ(undone, before.history);
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    EXPECT_EQ(GetBoard(*g_puzzle), (Rows{"........", "........", "........", "000.....", "........",
                                         "...0....", "........", "........"}));
}

TEST_F(Resume, KeptAfterEveryTurnAndUndoNotWhenOff) {
    MakeView();
    PlayAFewTurns(*this);
    RecordStore().Flush();
    EXPECT_FALSE(fs::exists(StateFolder())) << "off by default: nothing kept";
    const Seen offGame = Look(*g_puzzle);
    Restart();
    EXPECT_NE(Look(*g_puzzle), offGame);

    // Switching it on keeps the game at once and marks the item.
    CCmdUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(ID_OPTIONS_RESUME, ui));
    EXPECT_FALSE(ui.checked);
    ASSERT_TRUE(view->OnCommand(ID_OPTIONS_RESUME));
    ASSERT_TRUE(view->OnUpdateCommand(ID_OPTIONS_RESUME, ui));
    EXPECT_TRUE(ui.checked);
    EXPECT_EQ(ReadSetting("Resume"), "1");
    RecordStore().Flush();
    EXPECT_EQ(ReadAll(GameFile()), FormatSavedGame(*g_puzzle));

    PlayAFewTurns(*this);
    RecordStore().Flush();
    EXPECT_EQ(ReadAll(GameFile()), FormatSavedGame(*g_puzzle)) << "kept after each turn";
    view->OnLButtonDown(0, 401, 60);  // undo
    RecordStore().Flush();
    EXPECT_EQ(ReadAll(GameFile()), FormatSavedGame(*g_puzzle)) << "kept after an undo";

    // Switching it off removes the kept game.
    ASSERT_TRUE(view->OnCommand(ID_OPTIONS_RESUME));
    RecordStore().Flush();
    EXPECT_EQ(ReadSetting("Resume"), "0");
    EXPECT_FALSE(fs::exists(GameFile()));
}

TEST_F(Resume, NewGameAndTheEndOfAGameRemoveIt) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    MakeView();
    PlayAFewTurns(*this);
    RecordStore().Flush();
    ASSERT_TRUE(fs::exists(GameFile()));
    ASSERT_TRUE(view->OnCommand(ID_FILE_NEW));
    RecordStore().Flush();
    EXPECT_FALSE(fs::exists(GameFile()));

    PlayAFewTurns(*this);
    RecordStore().Flush();
    ASSERT_TRUE(fs::exists(GameFile()));
    Rows full;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            full[y] += static_cast<char>('0' + (x + 2 * y) % 5);
        }
    }
    full[7][6] = full[7][7] = '.';
    SetBoard(*g_puzzle, full);
    ClickCell(0, 0);  // the game ends
    ASSERT_EQ(host.dialogs.size(), 1u);
    RecordStore().Flush();
    EXPECT_FALSE(fs::exists(GameFile()));
    // Ending the program keeps the new game.
    const Seen fresh = Look(*g_puzzle);
    Restart();
    EXPECT_EQ(Look(*g_puzzle), fresh);
}

// A kept game that cannot be trusted is ignored and left for the player to look at; the
// next save replaces it.
TEST_F(Resume, DamagedGameIsIgnoredAndLeftAlone) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    const std::string damaged = "Pebrix saved game 1\ngame 12 ..\n";
    WriteAll(GameFile(), damaged);
    MakeView();
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    EXPECT_EQ(apptest::CountBalls(*g_puzzle), 3);
    RecordStore().Flush();
    EXPECT_EQ(ReadAll(GameFile()), damaged);
    PlayAFewTurns(*this);
    RecordStore().Flush();
    EXPECT_EQ(ReadAll(GameFile()), FormatSavedGame(*g_puzzle));

    // A folder in its place: the game runs and says nothing.
    view.reset();
    fs::remove(GameFile());
    fs::create_directories(GameFile());
    MakeView();
    PlayAFewTurns(*this);
    view.reset();
    EXPECT_TRUE(fs::is_directory(GameFile()));
}

// The stored form: a game comes back as it was; every damaged variant is refused.
// The host's default holds only while the player has not chosen: a stored choice wins
// either way, and the game comes back after a restart exactly when the option is on.
TEST_F(Resume, HostDefaultYieldsToTheStoredChoice) {
    struct Case {
        bool hostDefault;
        const char* stored;  // nullptr: never chosen
        bool on;
    };
    const Case cases[] = {
        {false, nullptr, false}, {true, nullptr, true}, {true, "0", false},
        {false, "1", true},      {true, "1", true},     {false, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host default " << c.hostDefault << ", stored "
                                        << (c.stored ? c.stored : "nothing"));
        view.reset();
        ResetStore();
        std::error_code error;
        fs::remove_all(StateFolder(), error);
        if (c.stored) {
            ASSERT_TRUE(WriteSetting("Resume", c.stored));
        }
        host.resumeByDefault = c.hostDefault;
        MakeView();
        CCmdUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(ID_OPTIONS_RESUME, ui));
        EXPECT_EQ(ui.checked, c.on);
        PlayAFewTurns(*this);
        const Seen before = Look(*g_puzzle);
        Restart();
        EXPECT_EQ(Look(*g_puzzle) == before, c.on);
        EXPECT_EQ(ReadSetting("Resume").has_value(), c.stored != nullptr)
            << "a default is not written as a choice";
    }
}

TEST(SavedGameForm, RoundTripAndEveryCutIsRefused) {
    apptest::g_now = 1700000000;
    SetTimeSource(apptest::PinnedNow);
    CPuzzle game;
    game.NewGame();
    for (int i = 0; i < 5; ++i) {
        game.SaveUndo();
        game.PlaceNextBalls();
    }
    SetTimeSource(nullptr);
    const std::string text = FormatSavedGame(game);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Pebrix saved game 1");
    const auto saved = ParseSavedGame(text);
    ASSERT_TRUE(saved);
    CPuzzle copy;
    copy.RestoreGame(saved->now, saved->history);
    EXPECT_EQ(FormatSavedGame(copy), text);
    EXPECT_EQ(Look(copy), Look(game));

    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        ASSERT_EQ(ParseSavedGame(text.substr(0, cut)), std::nullopt) << "cut at " << cut;
    }
}

TEST(SavedGameForm, DamagedAndHostileTextsAreRefused) {
    const std::string cells(64, '.');
    const std::string state = "8 " + cells + " 1 2 3 4 5 6 0 0 0";
    const std::string good = "Pebrix saved game 1\ngame " + state + "\nundo " + state + "\nend 1\n";
    ASSERT_TRUE(ParseSavedGame(good));
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    std::string manyUndo = "Pebrix saved game 1\ngame " + state + "\n";
    for (std::size_t i = 0; i <= kSavedUndoMax; ++i) {
        manyUndo += "undo " + state + "\n";
    }
    manyUndo += "end " + std::to_string(kSavedUndoMax + 1) + "\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"another version", with("game 1", "game 2")},
        {"no version line", good.substr(good.find('\n') + 1)},
        {"negative score", with("game 8", "game -8")},
        {"overflowing score", with("game 8", "game 2147483648")},
        {"huge score", with("game 8", "game 99999999999999999999")},
        {"score with a sign", with("game 8", "game +8")},
        {"points no run gives", with("game 8", "game 41")},
        {"colour out of range", with(cells + " 1", cells + " 6")},
        {"cell out of range", with(" 1 2 3", " 1 8 3")},
        {"half a cell", with(" 1 2 3", " 1 -1 3")},
        {"bad board character", with("game 8 .", "game 8 x")},
        {"NUL in the board", with("game 8 .", std::string("game 8 \0", 8))},
        {"short board", with("game 8 ..", "game 8 .")},
        {"missing number", with(" 0 0 0\nundo", " 0 0\nundo")},
        {"extra number", with(" 0 0 0\nundo", " 0 0 0 0\nundo")},
        {"end count too high", with("end 1", "end 2")},
        {"end count too low", with("end 1", "end 0")},
        {"text after the end", good + "more\n"},
        {"unknown line", with("undo", "redo")},
        {"no room left on the board",
         with("game 8 " + cells, "game 8 " + std::string(62, '1') + "..")},
        {"more undo steps than kept", manyUndo},
        {"a line of a million characters", with("game 8 ", "game 8 " + std::string(1000000, '.'))},
        {"binary", std::string("\x7F"
                               "ELF\0\1\2\3",
                               8)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseSavedGame(c.text), std::nullopt);
    }
    // Three empty cells are still a game in progress.
    EXPECT_TRUE(ParseSavedGame(with("game 8 " + cells, "game 8 " + std::string(61, '1') + "...")));
}

// The kept game of a 1 GB file is read within its bound and refused quickly.
TEST_F(Resume, HugeFileIsRefusedWithinTheBound) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    fs::create_directories(StateFolder());
    const int fd = ::open(GameFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string head = "Pebrix saved game 1\n";
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
    ::close(fd);
    const auto start = std::chrono::steady_clock::now();
    MakeView();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    EXPECT_EQ(fs::file_size(GameFile()), std::uintmax_t{1} << 30);
}

}  // namespace
