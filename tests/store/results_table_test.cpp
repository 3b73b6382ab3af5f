/*
 * Checks the ranked table of best results at three levels: merging one result into a table,
 * turning a table into text and back, and deriving it from the history of played games. The
 * ranking and text tests pass plain vectors and strings to functions and share no state. The tests
 * on the history use a fixture that installs an in-memory history before each test and removes it
 * afterwards, so adding, reading and clearing results all act on that one object. The last tests
 * turn an old stored table, or a single carried best result, into games, also when the stored
 * bytes are huge or broken.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/GameHistory.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"
#include "tests/store/store_support.h"

using storetest::MakeSparseFile;
using storetest::ReadBytes;
using storetest::TempConfig;
using storetest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Seconds in a day, the unit of all times here.
constexpr long long kDay = 86400;
constexpr long long kT0 = 1765800000;  // 2025-12-15T12:00:00Z

// Builds a result from the values a case cares about. Game 0 stands for a game without a number,
// which is written without a fourth column.
CResult R(int points, long long time, std::string name = "n", std::uint32_t game = 0) {
    return CResult{points, time, std::move(name), game};
}

// A table as "points@time" items, in order.
std::vector<std::string> Shape(const std::vector<CResult>& table) {
    // Times appear as seconds after kT0, so "5@-1" is 5 points one second before it, and a result
    // without a date shows "-". Names and game numbers do not appear in the shape.
    std::vector<std::string> shape;
    for (const CResult& r : table) {
        shape.push_back(std::to_string(r.points) + "@" +
                        (r.time == CResult::kNoTime ? "-" : std::to_string(r.time - kT0)));
    }
    return shape;
}

// Merges the results one by one from an empty table, so order and length come from MergeResult
// alone and the input may be in any order.
std::vector<CResult> Ranked(std::vector<CResult> results) {
    std::vector<CResult> table;
    for (const CResult& r : results) {
        table = MergeResult(table, r);
    }
    return table;
}

struct MergeCase {
    const char* what;
    std::vector<CResult> table;
    CResult added;
    std::vector<std::string> expected;
};

TEST(ResultsRanking, MergeRanksAndKeepsTheTen) {
    std::vector<CResult> ten;
    // Gives 100@0, 90@1 and so on down to 10@9. The table is full and already ranked, and its
    // tenth row, 10 points at nine seconds, is the one a newcomer has to beat.
    for (int i = 0; i < 10; ++i) {
        ten.push_back(R(100 - i * 10, kT0 + i));  // 100 .. 10
    }
    // The rules are more points first, then the earlier time, with a missing date before every
    // real one. In a full table 55@99 goes between 60@4 and 50@5 and pushes 10@9 out. With 10
    // points the time decides: 99 seconds is later than the tenth row's 9 and stays out, while -1
    // is earlier and takes its place.
    const MergeCase cases[] = {
        {"into an empty table", {}, R(5, kT0), {"5@0"}},
        {"more points first", {R(5, kT0)}, R(6, kT0 + 9), {"6@9", "5@0"}},
        {"fewer points after", {R(5, kT0)}, R(4, kT0 - 9), {"5@0", "4@-9"}},
        {"equal points: the earlier first", {R(5, kT0)}, R(5, kT0 - 1), {"5@-1", "5@0"}},
        {"equal points: the later after", {R(5, kT0)}, R(5, kT0 + 1), {"5@0", "5@1"}},
        {"equal points and time: the new one after",
         {R(5, kT0, "a")},
         R(5, kT0, "b"),
         {"5@0", "5@0"}},
        {"no date counts as the earliest", {R(5, kT0)}, R(5, CResult::kNoTime), {"5@-", "5@0"}},
        {"full table: the last drops out",
         ten,
         R(55, kT0 + 99),
         {"100@0", "90@1", "80@2", "70@3", "60@4", "55@99", "50@5", "40@6", "30@7", "20@8"}},
        {"full table: below the tenth stays out",
         ten,
         R(9, kT0 + 99),
         {"100@0", "90@1", "80@2", "70@3", "60@4", "50@5", "40@6", "30@7", "20@8", "10@9"}},
        {"full table: equal to the tenth but later stays out",
         ten,
         R(10, kT0 + 99),
         {"100@0", "90@1", "80@2", "70@3", "60@4", "50@5", "40@6", "30@7", "20@8", "10@9"}},
        {"full table: equal to the tenth and earlier goes in",
         ten,
         R(10, kT0 - 1),
         {"100@0", "90@1", "80@2", "70@3", "60@4", "50@5", "40@6", "30@7", "20@8", "10@-1"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shape(MergeResult(c.table, c.added)), c.expected);
    }
}

// The two results with 7 points show the tie rule in the text: the one without a date stands
// before the dated one. The expected text also fixes the heading line, which the reader has to
// skip.
TEST(ResultsRanking, StoredFormRoundTripsAndIsRankedOnRead) {
    // A numbered game's result has a fourth column; the others are written as always.
    const std::vector<CResult> table =
        Ranked({R(7, kT0, "Ann"), R(300, kT0 + 5 * kDay, "B\xC3\xA9la"),
                R(7, CResult::kNoTime, "Old"), R(12, kT0 + kDay, "Num", 20261215)});
    const std::string text = FormatResults(table);
    EXPECT_EQ(text,
              "# Pebrix best results: points, date and time (UTC), name; separated by tabs\n"
              "300\t2025-12-20T12:00:00Z\tB\xC3\xA9la\n"
              "12\t2025-12-16T12:00:00Z\tNum\t20261215\n"
              "7\t-\tOld\n"
              "7\t2025-12-15T12:00:00Z\tAnn\n");
    // Comparing whole results covers the name and the game number as well as points and time. The
    // second text has no heading and no line break at its end, and has to give the same table.
    EXPECT_EQ(ParseResults(text), table);
    // Lines in any order come back ranked.
    EXPECT_EQ(ParseResults("7\t2025-12-15T12:00:00Z\tAnn\n300\t2025-12-20T12:00:00Z\tB\xC3\xA9la\n"
                           "7\t-\tOld\n12\t2025-12-16T12:00:00Z\tNum\t20261215"),
              table);
}

TEST(ResultsRanking, TimesAreCheckedDates) {
    struct Case {
        const char* text;
        // Empty when the text has to be refused, which differs from kNoTime, the accepted value of
        // "-".
        std::optional<long long> time;
    };
    // The accepted dates touch the edges: the epoch itself, a leap day, and the last second of the
    // year 9999. Just outside them, 29 February fails in 2025, the second before the epoch fails,
    // and so does a year of five digits. The rest have a wrong field or the wrong shape, such as a
    // blank for the T or a missing Z.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2025-12-15T12:00:00Z", kT0},
        {"2024-02-29T23:59:59Z", 1709251199},
        {"9999-12-31T23:59:59Z", kResultsLatestTime},
        {"-", CResult::kNoTime},
        {"2025-02-29T00:00:00Z", std::nullopt},
        {"2025-13-01T00:00:00Z", std::nullopt},
        {"2025-00-10T00:00:00Z", std::nullopt},
        {"2025-12-15T24:00:00Z", std::nullopt},
        {"2025-12-15T12:60:00Z", std::nullopt},
        {"1969-12-31T23:59:59Z", std::nullopt},
        {"10000-01-01T00:00:00Z", std::nullopt},
        {"2025-12-15 12:00:00Z", std::nullopt},
        {"2025-12-15T12:00:00", std::nullopt},
        {"+025-12-15T12:00:00Z", std::nullopt},
        {"", std::nullopt},
        {"1765800000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseResultTime(c.text), c.time);
        // An accepted text has to come back letter for letter, so each time has exactly one
        // written form.
        if (c.time) {
            EXPECT_EQ(FormatResultTime(*c.time), c.text);
        }
    }
}

// Every line that does not parse is skipped; the good lines around it stay.
TEST(ResultsRanking, BadLinesAreSkipped) {
    const std::string good = "5\t2025-12-15T12:00:00Z\tGood\n";
    struct Case {
        const char* what;
        // A std::string and not a plain pointer, because one of the lines holds a NUL byte in its
        // middle.
        std::string line;
        // The result the line gives after its name has been cleaned; empty when the whole line is
        // skipped.
        std::optional<CResult> kept;
    };
    // A last column counts as the game number only when it is a plain number from 1 to 999999999.
    // Otherwise it belongs to the name and only the tab is lost, so "Ann", tab, "0" becomes
    // "Ann0". Points have to be plain digits from 1 to INT_MAX; 2147483648 drops the line instead
    // of being clamped. Faults in a name never cost the line: they are removed, replaced or cut
    // off.
    const Case cases[] = {
        {"plain", "9\t2025-12-15T12:00:00Z\tAnn", R(9, kT0, "Ann")},
        {"Windows line break", "9\t2025-12-15T12:00:00Z\tAnn\r", R(9, kT0, "Ann")},
        {"empty name", "9\t2025-12-15T12:00:00Z\t", R(9, kT0, "")},
        {"largest points", "2147483647\t-\tMax", R(INT_MAX, CResult::kNoTime, "Max")},
        {"tab in the name is dropped", "9\t-\tA\tB", R(9, CResult::kNoTime, "AB")},
        {"game number", "9\t-\tAnn\t20261215", R(9, CResult::kNoTime, "Ann", 20261215)},
        {"game number with a Windows line break", "9\t-\tAnn\t1\r",
         R(9, CResult::kNoTime, "Ann", 1)},
        {"largest game number", "9\t-\tAnn\t999999999", R(9, CResult::kNoTime, "Ann", 999999999)},
        {"game number and a tab in the name", "9\t-\tA\tB\t42", R(9, CResult::kNoTime, "AB", 42)},
        {"game number 0 is part of the name", "9\t-\tAnn\t0", R(9, CResult::kNoTime, "Ann0")},
        {"ten digits are part of the name", "9\t-\tAnn\t1000000000",
         R(9, CResult::kNoTime, "Ann1000000000")},
        {"a signed number is part of the name", "9\t-\tAnn\t-4", R(9, CResult::kNoTime, "Ann-4")},
        {"control characters dropped",
         "9\t-\tA\x01\x1B[31mB\x7F\xC2\x85"
         "C",
         R(9, CResult::kNoTime, "A[31mBC")},
        {"NUL bytes dropped", std::string("9\t-\tA\0B", 7), R(9, CResult::kNoTime, "AB")},
        {"broken UTF-8 replaced", "9\t-\tA\xFF\xC3",
         R(9, CResult::kNoTime, "A\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"long name cut to 98 characters", "9\t-\t" + std::string(300, 'x'),
         R(9, CResult::kNoTime, std::string(98, 'x'))},
        {"zero points", "0\t2025-12-15T12:00:00Z\tZero", std::nullopt},
        {"negative points", "-5\t2025-12-15T12:00:00Z\tNeg", std::nullopt},
        {"sign", "+5\t2025-12-15T12:00:00Z\tPlus", std::nullopt},
        {"overflowing points", "2147483648\t2025-12-15T12:00:00Z\tBig", std::nullopt},
        {"very long number", std::string(50, '9') + "\t-\tBig", std::nullopt},
        {"points with blanks", " 5\t-\tB", std::nullopt},
        {"no tabs", "9 2025-12-15T12:00:00Z Ann", std::nullopt},
        {"one tab", "9\t2025-12-15T12:00:00Z", std::nullopt},
        {"bad date", "9\t2025-02-30T12:00:00Z\tAnn", std::nullopt},
        {"far future", "9\t99999-01-01T00:00:00Z\tAnn", std::nullopt},
        {"line beyond the bound", "9\t-\t" + std::string(kResultsMaxLineBytes, 'x'), std::nullopt},
        {"binary", "\x89PNG\r\n\x1A\n\0\0", std::nullopt},
        {"comment", "# 9\t-\tAnn", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line stands between two good ones, so a reader that stops at it, or swallows the
        // line after it, loses a row and fails the comparison.
        const std::vector<CResult> table = ParseResults(good + c.line + "\n" + good);
        // Equal rows are not folded into one, so both good lines are expected.
        std::vector<CResult> expected = {R(5, kT0, "Good"), R(5, kT0, "Good")};
        if (c.kept) {
            // MergeResult puts the kept row at its rank; with 9 points it comes before both rows
            // of 5.
            expected = MergeResult(expected, *c.kept);
        }
        EXPECT_EQ(table, expected);
    }
}

TEST(ResultsRanking, NamesAreCleanedWhenStored) {
    // A tab or line break left in a name would add a column or a row to the text, so the writer
    // has to remove them itself.
    const std::string text = FormatResults(std::vector<CResult>{R(3, kT0, "A\nB\tC\x01")});
    // Skips the heading line and compares the only row.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "3\t2025-12-15T12:00:00Z\tABC\n");
}

// Marks that turn the text's direction go with the control characters; other letters stay.
TEST(ResultsRanking, DirectionMarksLeaveNames) {
    // The last case guards the edges of the removed set: U+200D and U+061B lie directly before the
    // marks U+200E and U+061C, and have to stay.
    const struct {
        const char* name;
        const char* clean;
    } cases[] = {
        {"A\u200EB", "AB"},     {"A\u200FB", "AB"},
        {"A\u061CB", "AB"},     {"\u202Eevil\u202C", "evil"},
        {"\u2067x\u2069", "x"}, {"\u200D\u0627\u061B", "\u200D\u0627\u061B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanResultName(c.name), c.clean) << c.name;
    }
}

// The table is the installed history's best ten ended games with points.
class Results : public TempConfig {
protected:
    // The history is installed by address, so calls to AddResult and ReadResults reach the
    // fixture's own object.
    void SetUp() override {
        TempConfig::SetUp();
        SetGameHistory(&m_history);
    }
    // The history has to be uninstalled before the fixture is destroyed, or the installed pointer
    // would outlive m_history.
    void TearDown() override {
        SetGameHistory(nullptr);
        TempConfig::TearDown();
    }

    CMemoryHistory m_history;
};

TEST_F(Results, TheTableIsTheHistorysBestTen) {
    EXPECT_EQ(ReadResults(), std::vector<CResult>{});
    // The control character in the name is gone when the row is read back below.
    EXPECT_EQ(AddResult(R(12, kT0, "Ann\x01", 20261215)), CHistoryStatus::Stored);
    EXPECT_EQ(AddResult(R(0, kT0, "Zero")), CHistoryStatus::Failed) << "0 points are no result";
    EXPECT_EQ(ReadResults(), std::vector<CResult>{R(12, kT0, "Ann", 20261215)});
    // A game left unfinished, or ended without points, is no row.
    CGameSummary left = GameOf(R(90, kT0, "Left"));
    // An unfinished game is kept in the history like any other; only this flag bars it from the
    // table.
    left.ended = false;
    m_history.Add(left);
    m_history.Add(GameOf(R(0, kT0, "None")));
    // Ten results of 100 to 109 points fill the table, so the earlier 12 points drop out and 100
    // is the last row.
    for (int i = 0; i < 10; ++i) {
        AddResult(R(100 + i, kT0 + i));
    }
    const auto table = ReadResults();
    ASSERT_EQ(table.size(), kResultsMax);
    EXPECT_EQ(table.front().points, 109);
    EXPECT_EQ(table.back().points, 100);

    EXPECT_EQ(ClearResults(), CHistoryStatus::Stored);
    EXPECT_EQ(ReadResults(), std::vector<CResult>{});
    // Thirteen are 1 for the first result, 2 added directly and 10 from the loop. The result with
    // 0 points was refused and never became a game.
    EXPECT_EQ(m_history.All().size(), 13u) << "the games stay in the history";
}

TEST(EarlierResults, TheOldTableOrElseTheCarriedBestBecomeGamesOldestFirst) {
    const std::string table = FormatResults(std::vector<CResult>{
        R(50, kT0, "Late"), R(50, kT0 - kDay, "Early", 20251214), R(7, CResult::kNoTime, "Old")});
    // The table exists, so the carried 999 points have to be ignored although they would beat
    // every row.
    const auto games = EarlierResults(table, R(999, CResult::kNoTime, "Carried"));
    std::vector<CResult> results;
    for (const CGameSummary& game : games) {
        EXPECT_TRUE(game.ended);
        results.push_back(ResultOf(game));
    }
    // The order is by time, not by rank: the undated 7 points come first, then the 50 of the day
    // before, then the 50 at kT0.
    EXPECT_EQ(results,
              (std::vector<CResult>{R(7, CResult::kNoTime, "Old"),
                                    R(50, kT0 - kDay, "Early", 20251214), R(50, kT0, "Late")}))
        << "a table that exists leaves the carried best out";

    // Without a table the carried best becomes the only game. Its name ends in U+200F, a direction
    // mark, which has to be gone afterwards.
    const auto carried = EarlierResults(std::nullopt, R(500, CResult::kNoTime, "Old\xE2\x80\x8F"));
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(ResultOf(carried[0]), R(500, CResult::kNoTime, "Old"));
    // A carried best without points gives no game, just as no carried best at all.
    EXPECT_TRUE(EarlierResults(std::nullopt, R(0, CResult::kNoTime, "None")).empty());
    EXPECT_TRUE(EarlierResults(std::nullopt, std::nullopt).empty());
}

// Hostile old tables are read within bounds, and their good lines are taken in.
TEST_F(Results, HostileOldTablesGiveTheirGoodLines) {
    const std::string good = "77\t2025-12-15T12:00:00Z\tGood\n";
    struct Case {
        const char* what;
        std::string bytes;
        off_t sparseSize;  // > 0: the bytes, then zeros up to this size
    };
    // Each line has negative points and is skipped. At 10 bytes a line, the good line comes only
    // after a million bytes, so the limit on the file size has to lie beyond that.
    std::string manyLines;
    for (int i = 0; i < 100000; ++i) {
        manyLines += "-1\t-\tjunk\n";
    }
    const Case cases[] = {
        {"1 GB file", good, off_t{1} << 30},
        {"binary with NUL bytes", std::string("\0\xFF\x01\n", 4) + good + std::string(100, '\0'),
         0},
        {"a line of a million characters first", std::string(1000000, 'x') + "\n" + good, 0},
        {"100 000 lines first", manyLines + good, 0},
        {"no line break at all", good.substr(0, good.size() - 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the case before, so each case starts without a data folder.
        fs::remove_all(Root() / "data");
        if (c.sparseSize > 0) {
            MakeSparseFile(DataStore() / "results", c.bytes, c.sparseSize);
        } else {
            WriteBytes(DataStore() / "results", c.bytes);
        }
        // The read stops one byte past the limit, so even the file of 1 GB brings no more than
        // that into memory.
        const auto text =
            RecordStore().Read(CStoreArea::Data, kResultsRecord, kResultsMaxFileBytes + 1);
        ASSERT_TRUE(text);
        EXPECT_LE(text->size(), kResultsMaxFileBytes + 1);
        const auto games = EarlierResults(text, std::nullopt);
        // Exactly one game: neither the zeros after the good line nor the junk before it may turn
        // into a result, and a last line without a line break still counts.
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(ResultOf(games[0]), R(77, kT0, "Good"));
    }
}

}  // namespace
