/*
 * Turns the arguments after the program's name into one decision and then acts on it.
 * ParseCommandLine walks them from left to right, notes the program's own options, checks the
 * toolkit's against a table while stepping over their values, and returns at the first fault.
 * AnswerCommandLine takes the resulting CCommandLine and prints, exports, or returns -1 so that
 * the game starts. The export dereferences the file's format unchecked, so its CCommandLine has to
 * come from the parser, which refuses other endings.
 */
#include "app/qt/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <filesystem>
#include <optional>

#include "app/BuildTexts.h"
#include "store/DurableFile.h"
#include "store/GameHistory.h"
#include "store/HistoryExport.h"
#include "store/SqliteHistory.h"
#include "store/XdgFolders.h"

namespace {

// The toolkit's own options. Those with a value take it as the next argument, and the
// ones marked `inlineValue` also as "-name=value". The toolkit reads each with one or
// two leading dashes.
struct CToolkitOption {
    // Without dashes, since the parser strips one or two before it compares.
    std::string_view name;
    bool takesValue;
    bool inlineValue;
};

// A toolkit option that is not listed here ends the program with a usage error. A wrong
// `takesValue` would make the parser read the option's value as an argument of its own.
constexpr std::array kToolkitOptions = {
    CToolkitOption{"platform", true, false},
    CToolkitOption{"platformpluginpath", true, false},
    CToolkitOption{"platformtheme", true, false},
    CToolkitOption{"plugin", true, false},
    CToolkitOption{"qwindowgeometry", true, false},
    CToolkitOption{"qwindowicon", true, false},
    CToolkitOption{"qwindowtitle", true, false},
    CToolkitOption{"session", true, false},
    CToolkitOption{"display", true, false},
    CToolkitOption{"geometry", true, false},
    CToolkitOption{"style", true, true},
    CToolkitOption{"stylesheet", true, true},
    CToolkitOption{"qmljsdebugger", false, true},
    CToolkitOption{"reverse", false, false},
    CToolkitOption{"widgetcount", false, false},
    CToolkitOption{"nograb", false, false},
    CToolkitOption{"dograb", false, false},
};

// An argument longer than this is shown cut, with "..." after it.
constexpr size_t kShownArgumentChars = 40;

std::string Shown(std::string_view argument) {
    if (argument.size() <= kShownArgumentChars) {
        return std::string(argument);
    }
    // Never cut a UTF-8 character in two.
    size_t cut = kShownArgumentChars;
    // A byte of the form 10xxxxxx continues a character. With a two-byte character in bytes 39 and
    // 40, byte 40 moves the cut back to 39 and the character is left out whole. The index is in
    // range because the argument is longer than the limit.
    while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(argument.substr(0, cut)) + "...";
}

CCommandLine Fault(std::string text) {
    CCommandLine line;
    line.launch = CLaunch::Error;
    line.error = std::move(text);
    return line;
}

}  // namespace

// Help and version are noted in the loop and decided after it, because a fault further on outranks
// them: `--help --foo` is an error, not help.
CCommandLine ParseCommandLine(std::span<const char* const> args) {
    bool help = false;
    bool version = false;
    bool platformChosen = false;
    std::optional<std::string> exportFile;
    for (size_t i = 0; i < args.size(); ++i) {
        // A null pointer counts as an empty argument. Both are refused below, before front() is
        // called on the text.
        const std::string_view arg = args[i] == nullptr ? std::string_view() : args[i];
        if (arg == "-h" || arg == "--help") {
            help = true;
            continue;
        }
        if (arg == "-v" || arg == "--version") {
            version = true;
            continue;
        }
        if (arg.empty()) {
            return Fault("empty argument");
        }
        if (arg == "--export-history" || arg.starts_with("--export-history=")) {
            std::string_view file;
            if (arg.size() > std::string_view("--export-history").size()) {
                // An argument longer than the bare option can only have matched with the equals
                // sign, so the substr stays in range. `--export-history=` leaves the file empty
                // and fails below.
                file = arg.substr(std::string_view("--export-history=").size());
            } else if (i + 1 < args.size() && args[i + 1] != nullptr) {
                // The next argument is the file even if it starts with a dash; the increment keeps
                // the loop from reading it again as an option.
                file = args[++i];
            }
            if (file.empty()) {
                return Fault("option '--export-history' needs a file");
            }
            // Checked before anything is opened; ExportHistory relies on it when it dereferences
            // the format.
            if (!ExportFormatOf(file)) {
                return Fault("the history is exported to a .csv or a .json file, not '" +
                             Shown(file) + "'");
            }
            // Given twice, the last file counts.
            exportFile = std::string(file);
            continue;
        }
        // A lone "-" or "--" would leave no option name once the dashes are stripped.
        if (arg == "-" || arg == "--" || arg.front() != '-') {
            return Fault("unexpected argument '" + Shown(arg) + "'");
        }
        // Without this the table lookup would report a known option as unknown.
        if (arg.starts_with("--help=") || arg.starts_with("--version=")) {
            return Fault("option '" + Shown(arg.substr(0, arg.find('='))) + "' takes no value");
        }
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        std::string_view value;
        bool hasInlineValue = false;
        // `--style=fusion` is split into the name "style" and the value "fusion"; the split is at
        // the first equals sign, so the value may contain more of them.
        if (const size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasInlineValue = true;
        }
        const auto option =
            std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                         [name](const CToolkitOption& o) { return o.name == name; });
        if (option == kToolkitOptions.end()) {
            return Fault("unknown option '" + Shown(arg) + "'");
        }
        if (hasInlineValue) {
            // Refuses `-platform=xcb`, whose value must be the next argument, and `-style=`, whose
            // value is empty.
            if (!option->inlineValue || value.empty()) {
                return Fault("odd value in '" + Shown(arg) + "'");
            }
            // The value was inside the argument, so the next one must not be consumed.
            continue;
        }
        if (option->takesValue) {
            if (i + 1 >= args.size() || args[i + 1] == nullptr || *args[i + 1] == '\0') {
                return Fault("option '" + Shown(arg) + "' needs a value");
            }
            // Steps over the value unread, so `-qwindowtitle -x` passes although "-x" alone would
            // be a fault.
            ++i;
            platformChosen = platformChosen || option->name == "platform";
        }
    }
    CCommandLine line;
    // With several options given, help goes before version, and version before the export.
    line.launch = help         ? CLaunch::Help
                  : version    ? CLaunch::Version
                  : exportFile ? CLaunch::ExportHistory
                               : CLaunch::Run;
    line.platformChosen = platformChosen;
    line.exportFile = exportFile.value_or("");
    return line;
}

std::string UsageText() {
    return "Usage: pebrix [OPTION]...\n"
           "A puzzle of coloured balls: move them into lines of four or more.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "  --export-history FILE.csv|FILE.json\n"
           "                   write every game played to the file and exit\n"
           "\n"
           "Qt's own options are understood too, for example -platform NAME, -style NAME,\n"
           "-reverse. See the manual page pebrix(6).\n";
}

std::string VersionText() {
    return "Pebrix " + std::string(build_texts::kVersion) + "\n" +
           std::string(build_texts::kCopyright) + "\n";
}

// The span points into argv and copies nothing, so it is valid as long as argv is. An argc of 0
// must not reach the subtraction, where -1 would become a huge size.
std::span<const char* const> ArgumentsOf(int argc, const char* const* argv) {
    if (argc <= 1 || argv == nullptr) {
        return {};
    }
    return {argv + 1, static_cast<size_t>(argc - 1)};
}

namespace {

// Writes the history of the data folder to `file`: 0 when done, else 1 with the reason.
int ExportHistory(const std::string& file, std::FILE* err) {
    const auto folder = ProgramDataFolder();
    if (!folder) {
        std::fputs("pebrix: no data folder (set HOME or XDG_DATA_HOME)\n", err);
        return kExitFailed;
    }
    CSqliteHistory history(*folder);
    const std::string text = FormatHistory(history, *ExportFormatOf(file));
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    // The writer takes the folder and the name apart, and a bare "games.csv" has no parent path
    // until it is made absolute.
    if (error || !WriteFileDurably(path.parent_path().string(), path.filename().string(), text)) {
        std::fprintf(err, "pebrix: cannot write '%s'\n", file.c_str());
        return kExitFailed;
    }
    // Asked after the write: a history read in part still leaves its file behind, but the exit
    // status tells the caller that it is incomplete.
    if (history.Problem() != CHistoryProblem::None) {
        std::fputs("pebrix: the history could not be read in full\n", err);
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace

int AnswerCommandLine(const CCommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.launch) {
        case CLaunch::Run:
            // Outside the exit statuses 0 to 2, so the caller can tell it from an answered command
            // line.
            return -1;
        case CLaunch::Help:
            std::fputs(UsageText().c_str(), out);
            return kExitDone;
        case CLaunch::Version:
            std::fputs(VersionText().c_str(), out);
            return kExitDone;
        case CLaunch::ExportHistory:
            return ExportHistory(line.exportFile, err);
        case CLaunch::Error:
            break;
    }
    std::fprintf(err, "pebrix: %s\n", line.error.c_str());
    std::fputs(UsageText().c_str(), err);
    return kExitUsage;
}
