#pragma once

#include <optional>
#include <string>
#include <string_view>

// The per-user settings store. Keys are the names below the program's settings path,
// e.g. "SoundOn", "Fon", "Best\\Rez"; they compare without regard to case.

// The stored text, or nothing when the setting is absent (or cannot be read).
std::optional<std::string> ReadSetting(std::string_view key);
// Stores the text; true when it is durably stored.
bool WriteSetting(std::string_view key, std::string_view text);
// The stored value parsed as a decimal number, or nothing when absent.
std::optional<int> ReadSettingNumber(std::string_view key);
// Leading white space, one sign, digits up to the first other character; no digits: 0.
int ParseDecimal(std::string_view text);
// The stored best score, 0 when none is stored.
int ReadBestScore();
