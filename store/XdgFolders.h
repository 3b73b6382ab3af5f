#pragma once

#include <optional>
#include <string>

// The program's own folders, "Dovmel/Pebrix" (maker, then program) below the user's
// base folders, looked up afresh at every call. Nothing when neither the variable nor
// HOME holds an absolute path. Options are configuration, the results table is data,
// the continued game is state.
std::optional<std::string> ProgramConfigFolder();  // $XDG_CONFIG_HOME or ~/.config
std::optional<std::string> ProgramDataFolder();    // $XDG_DATA_HOME or ~/.local/share
std::optional<std::string> ProgramStateFolder();   // $XDG_STATE_HOME or ~/.local/state
