#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/GameHistory.h"

// The history for players who want their data (pebrix --export-history FILE): every game,
// oldest first, with its encoded record where the history still keeps it.
enum class CExportFormat {
    Csv,   // a header line, then one line per game (RFC 4180: fields with a comma, a quote
           // or a line break are quoted, a quote doubled)
    Json,  // an array of objects, one per game
};

// The format a file name asks for by its ending (.csv or .json, in any case); nothing
// for any other.
std::optional<CExportFormat> ExportFormatOf(std::string_view fileName);

// The whole history in the format.
std::string FormatHistory(CGameHistory& history, CExportFormat format);
