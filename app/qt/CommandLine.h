#pragma once

#include <cstdio>
#include <span>
#include <string>

// The program's command line. Its own options are --help, --version and
// --export-history FILE (the history of games as CSV or JSON, by the file's ending); the
// toolkit's
// options (-platform NAME, -style NAME, -reverse, ...) pass through to it. Anything
// else ends the program with a short message and the usage before a window opens.
// Read without the toolkit, so that --help and --version need no display.

enum class CLaunch { Run, Help, Version, ExportHistory, Error };

struct CCommandLine {
    CLaunch launch = CLaunch::Run;
    std::string error;            // for CLaunch::Error: one line naming the fault
    bool platformChosen = false;  // -platform NAME names the toolkit's platform
    std::string exportFile;       // for CLaunch::ExportHistory: where it goes
};

// Exit statuses of a command line that does not start the game.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // the export could not be written
inline constexpr int kExitUsage = 2;

// `args` are the arguments after the program's name.
CCommandLine ParseCommandLine(std::span<const char* const> args);

std::string UsageText();
std::string VersionText();

// The arguments of main() after the program's name.
std::span<const char* const> ArgumentsOf(int argc, const char* const* argv);

// For --help, --version, --export-history or a faulty command line: prints what is due
// (help and version to `out`, the fault and the usage to `err`), writes the export, and
// returns the exit status. Returns -1 when the game should start.
int AnswerCommandLine(const CCommandLine& line, std::FILE* out, std::FILE* err);
