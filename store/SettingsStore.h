#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The per-user settings store. Keys are the names below the program's settings path,
// e.g. "SoundOn", "Fon", "Best\\Rez"; they compare without regard to case.
//
// Each setting is a small text file below $XDG_CONFIG_HOME/Dovmel/Pebrix (or
// $HOME/.config/Dovmel/Pebrix); "Best\\Rez" is the file best/rez there. Without either
// variable there is no store: every setting reads as absent and every write fails.

// The stored text, or nothing when the setting is absent (or cannot be read).
std::optional<std::string> ReadSetting(std::string_view key);
// True when the setting is there but cannot be read now (no permission, an I/O error):
// it reads as absent, but a value worked out from that must not be written over it.
bool IsSettingUnreadable(std::string_view key);
// Stores the text; true when it is durably stored.
bool WriteSetting(std::string_view key, std::string_view text);
// The stored value parsed as a decimal number, or nothing when absent.
std::optional<int> ReadSettingNumber(std::string_view key);
// Leading white space, one sign, digits up to the first other character; no digits: 0.
// Numbers beyond the 32-bit range give INT_MIN or INT_MAX.
int ParseDecimal(std::string_view text);
// The stored best score, 0 when none is stored.
int ReadBestScore();

// The most characters of the best name ("Best\\Name") that are stored and read back.
inline constexpr std::size_t kBestNameMaxChars = 98;

// The longest prefix of the UTF-8 text with at most maxChars characters; never cuts a
// multi-byte character in two. A byte that belongs to no well-formed character counts
// as one character of its own and is kept as it is.
std::string TruncateUtf8(std::string_view text, std::size_t maxChars);
