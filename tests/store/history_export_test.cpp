// The history as a player takes it away: CSV for a spreadsheet, JSON for a program.

#include <gtest/gtest.h>

#include <string>

#include "store/GameHistory.h"
#include "store/HistoryExport.h"

namespace {

// Two games: a numbered one with a name that needs quoting and a record, and one left
// unfinished without either.
CMemoryHistory TwoGames() {
    CMemoryHistory history;
    CGameSummary first;
    first.startedAt = 1765800000;  // 2025-12-15T12:00:00Z
    first.endedAt = first.startedAt + 600;
    first.gameNumber = 20251215;
    first.score = 48;
    first.moves = 61;
    first.undos = 2;
    first.hintsUsed = 1;
    // The CSV header names these six: three lines of 4, one of 5 and two of 9 or more.
    first.linesByLength = {3, 1, 0, 0, 0, 2};
    first.ended = true;
    // The quotes, the comma and the line feed each force CSV quoting.
    first.name = "Ann \"Ace\", Jr.\nLine";
    first.record = "rec";
    history.Add(first);
    CGameSummary second;
    second.startedAt = first.endedAt;
    second.endedAt = second.startedAt + 5;
    // The fields not set keep their defaults, which the exports show as 0, false or empty.
    second.moves = 1;
    history.Add(second);
    return history;
}

TEST(HistoryExport, CsvQuotesWhatNeedsIt) {
    CMemoryHistory history = TwoGames();
    // Inside the quoted name each quote is doubled and the line feed stays bare, while rows end in
    // CR LF. Ids count from 1.
    EXPECT_EQ(FormatHistory(history, CExportFormat::Csv),
              "id,started_at,ended_at,game_number,score,moves,undos,hints_used,lines_of_4,"
              "lines_of_5,lines_of_6,lines_of_7,lines_of_8,lines_of_9_or_more,finished,name,"
              "record\r\n"
              "1,2025-12-15T12:00:00Z,2025-12-15T12:10:00Z,20251215,48,61,2,1,3,1,0,0,0,2,true,"
              "\"Ann \"\"Ace\"\", Jr.\nLine\",rec\r\n"
              "2,2025-12-15T12:10:00Z,2025-12-15T12:10:05Z,0,0,1,0,0,0,0,0,0,0,0,false,,\r\n");
    CMemoryHistory empty;
    const std::string header = FormatHistory(empty, CExportFormat::Csv);
    // The first line end is also the end of the text, so no row follows.
    EXPECT_EQ(header.find("\r\n"), header.size() - 2) << "the header alone";
}

TEST(HistoryExport, JsonHasOneObjectPerGame) {
    CMemoryHistory history = TwoGames();
    const std::string json = FormatHistory(history, CExportFormat::Json);
    EXPECT_TRUE(json.starts_with(
        "[{\"id\":1,\"started_at\":\"2025-12-15T12:00:00Z\",\"ended_at\":\"2025-12-15T12:10:"
        "00Z\",\"game_number\":20251215,\"score\":48,\"moves\":61,"))
        << json;
    // JSON allows no raw control characters in strings, so the line feed becomes an escape.
    EXPECT_NE(json.find("\"finished\":true,\"name\":\"Ann \\\"Ace\\\", Jr.\\u000aLine\",\"record\":"
                        "\"rec\"},{\"id\":2,"),
              std::string::npos);
    // A game without a record gets an empty string, not null or a left-out key.
    EXPECT_TRUE(json.ends_with("\"finished\":false,\"name\":\"\",\"record\":\"\"}]\n")) << json;
    CMemoryHistory empty;
    EXPECT_EQ(FormatHistory(empty, CExportFormat::Json), "[]\n");
}

TEST(HistoryExport, TheFileNameChoosesTheFormat) {
    EXPECT_EQ(ExportFormatOf("games.csv"), CExportFormat::Csv);
    // Case doesn't matter, and the dot in the folder's name is not taken for an extension.
    EXPECT_EQ(ExportFormatOf("dir.x/GAMES.JSON"), CExportFormat::Json);
    EXPECT_EQ(ExportFormatOf("games.txt"), std::nullopt);
    // A bare "csv" has no extension.
    EXPECT_EQ(ExportFormatOf("csv"), std::nullopt);
}

}  // namespace
