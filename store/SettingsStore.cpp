// The per-user settings store: one small text file per setting below the user's
// configuration folder.

#include "store/SettingsStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "store/RecordStore.h"
#include "store/Utf8.h"

namespace {

// Longest value a reader takes. Numbers: the longest the program writes is 11 characters
// ("-2147483648"); the rest is slack for a sign or blanks that a person adds by hand.
constexpr std::size_t kNumberMaxChars = 16;
// Keys the program does not use.
constexpr std::size_t kOtherMaxChars = 256;
// A well-formed UTF-8 character takes at most 4 bytes.
constexpr std::size_t kMaxBytesPerChar = 4;

struct Location {
    std::string name;  // the record's name in the configuration area, e.g. "best/rez"
    std::size_t maxChars = 0;
};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t MaxCharsOf(const std::string& lowerKey) {
    if (lowerKey == "best\\name") {
        return kBestNameMaxChars;
    }
    for (const char* numeric :
         {"soundon", "skinid", "tileset", "fon", "anim", "next", "best\\rez"}) {
        if (lowerKey == numeric) {
            return kNumberMaxChars;
        }
    }
    return kOtherMaxChars;
}

// Where the setting lives, or nothing when there is no store or the key is not a
// well-formed key: levels separated by a backslash, none of them empty or starting with
// a dot (those names are kept for temporary files), no slash and no NUL.
std::optional<Location> Locate(std::string_view key) {
    std::string lowerKey;
    for (const char c : key) {
        if (c == '/' || c == '\0') {
            return std::nullopt;
        }
        lowerKey += LowerAscii(c);
    }
    Location location;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = std::min(lowerKey.find('\\', pos), lowerKey.size());
        const std::string_view level = std::string_view(lowerKey).substr(pos, end - pos);
        if (level.empty() || level.front() == '.') {
            return std::nullopt;
        }
        location.name += level;
        if (end == lowerKey.size()) {
            break;
        }
        location.name += '/';
        pos = end + 1;
    }
    location.maxChars = MaxCharsOf(lowerKey);
    return location;
}

}  // namespace

std::optional<std::string> ReadSetting(std::string_view key) {
    const auto location = Locate(key);
    if (!location) {
        return std::nullopt;
    }
    // Room for the longest value and a line break that an editor may add.
    const std::size_t maxBytes = location->maxChars * kMaxBytesPerChar;
    auto text = RecordStore().Read(CStoreArea::Config, location->name, maxBytes + 2);
    if (!text) {
        return std::nullopt;
    }
    // The text ends at a NUL byte, as a C string would.
    text->resize(std::min(text->find('\0'), text->size()));
    if (!text->empty() && text->back() == '\n') {
        text->pop_back();
        if (!text->empty() && text->back() == '\r') {
            text->pop_back();
        }
    }
    // A longer value gives its first characters; a character cut off by the bound of the
    // read is dropped whole.
    if (text->size() > maxBytes) {
        text->resize(maxBytes);
    }
    text->resize(text->size() - Utf8IncompleteTail(*text));
    return TruncateUtf8(*text, location->maxChars);
}

bool IsSettingUnreadable(std::string_view key) {
    const auto location = Locate(key);
    return location && RecordStore().ReadRecord(CStoreArea::Config, location->name, 1).status ==
                           CStoreStatus::Unreadable;
}

bool WriteSetting(std::string_view key, std::string_view text) {
    const auto location = Locate(key);
    if (!location) {
        return false;
    }
    return RecordStore().Write(CStoreArea::Config, location->name, text);
}

std::optional<int> ReadSettingNumber(std::string_view key) {
    const auto text = ReadSetting(key);
    if (!text) {
        return std::nullopt;
    }
    return ParseDecimal(*text);
}

int ReadBestScore() {
    return ReadSettingNumber("Best\\Rez").value_or(0);
}
