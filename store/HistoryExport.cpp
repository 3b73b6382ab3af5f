/*
 * Turns the whole history into one CSV or JSON text. FieldsOf lays a game out as a list of named
 * texts, and FormatHistory walks that list for both formats, so columns and members keep the same
 * names and order. Both texts are built side by side in one pass, and the one asked for is
 * returned.
 */
#include "store/HistoryExport.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "store/Json.h"
#include "store/ResultsTable.h"

namespace {

// The fields of a game, in the order of the CSV columns and the JSON members.
struct Field {
    std::string name;
    std::string text;
    // True when the text goes into the JSON without quotes; this covers the true and false of
    // "finished" as well as numbers.
    bool number;
};

// The record is passed separately because All gives the games without theirs.
std::vector<Field> FieldsOf(const CGameSummary& game, const std::string& record) {
    std::vector<Field> fields = {
        {"id", std::to_string(game.id), true},
        {"started_at", FormatResultTime(game.startedAt), false},
        {"ended_at", FormatResultTime(game.endedAt), false},
        {"game_number", std::to_string(game.gameNumber), true},
        {"score", std::to_string(game.score), true},
        {"moves", std::to_string(game.moves), true},
        {"undos", std::to_string(game.undos), true},
        {"hints_used", std::to_string(game.hintsUsed), true},
    };
    for (std::size_t i = 0; i < kHistoryLineLengths; ++i) {
        // Index 0 gives "lines_of_4"; the last one, 5, gives "lines_of_9_or_more", as its bucket
        // also counts the longer lines.
        const int length = kHistoryShortestLine + static_cast<int>(i);
        fields.push_back({"lines_of_" + std::to_string(length) +
                              (i + 1 == kHistoryLineLengths ? "_or_more" : ""),
                          std::to_string(game.linesByLength[i]), true});
    }
    fields.push_back({"finished", game.ended ? "true" : "false", true});
    fields.push_back({"name", game.name, false});
    fields.push_back({"record", record, false});
    return fields;
}

// Text without a comma, quote or line break passes unchanged; a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

std::optional<CExportFormat> ExportFormatOf(std::string_view fileName) {
    std::string lower(fileName);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 0x7F may have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.ends_with(".csv")) {
        return CExportFormat::Csv;
    }
    if (lower.ends_with(".json")) {
        return CExportFormat::Json;
    }
    return std::nullopt;
}

std::string FormatHistory(CGameHistory& history, CExportFormat format) {
    std::string csv;
    // An empty game serves only for its field names. They are joined without CsvField, so a new
    // name must not need quoting.
    for (const Field& field : FieldsOf(CGameSummary{}, {})) {
        csv += (csv.empty() ? "" : ",") + field.name;
    }
    csv += "\r\n";
    CJsonWriter json;
    json.BeginArray();
    for (const CGameSummary& game : history.All()) {
        // Asks the history once more for each game; a record it no longer keeps becomes an empty
        // text, so every row has the same number of fields.
        const std::vector<Field> fields = FieldsOf(game, history.Record(game.id).value_or(""));
        json.BeginObject();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            csv += (i == 0 ? "" : ",") + CsvField(fields[i].text);
            json.Key(fields[i].name);
            if (fields[i].number) {
                json.Raw(fields[i].text);
            } else {
                json.String(fields[i].text);
            }
        }
        csv += "\r\n";
        json.End();
    }
    json.End();
    return format == CExportFormat::Json ? json.Text() + "\n" : csv;
}
