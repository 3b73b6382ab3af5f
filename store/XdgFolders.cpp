#include "store/XdgFolders.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kProgramFolder = "/Dovmel/Pebrix";

std::optional<std::string> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // Empty counts as unset; a relative path would depend on the working folder and is
    // ignored as well, as the XDG rules ask.
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

// The base folder, then the fallback below HOME when there is no base, then the
// program's folder: appended in place to one string (an operator+ chain of temporaries
// trips GCC's -Wrestrict false positive at -O3).
std::optional<std::string> ProgramFolderBelow(const char* variable, std::string_view fallback) {
    std::optional<std::string> folder = AbsoluteVariable(variable);
    if (!folder) {
        folder = AbsoluteVariable("HOME");
        if (!folder) {
            return std::nullopt;
        }
        folder->append(fallback);
    }
    folder->append(kProgramFolder);
    return folder;
}

}  // namespace

std::optional<std::string> ProgramConfigFolder() {
    return ProgramFolderBelow("XDG_CONFIG_HOME", "/.config");
}

std::optional<std::string> ProgramDataFolder() {
    return ProgramFolderBelow("XDG_DATA_HOME", "/.local/share");
}

std::optional<std::string> ProgramStateFolder() {
    return ProgramFolderBelow("XDG_STATE_HOME", "/.local/state");
}
