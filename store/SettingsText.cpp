// The text rules of stored settings: decimal numbers and UTF-8 names.

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/SettingsStore.h"
#include "store/Utf8.h"

int ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's side so INT_MIN needs no special case, and stop
    // growing at the 32-bit limit: longer numbers clamp.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        value = negative ? value * 10 - digit : value * 10 + digit;
        if (value > INT_MAX) {
            value = INT_MAX;
        } else if (value < INT_MIN) {
            value = INT_MIN;
        }
    }
    return static_cast<int>(value);
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // bounds of the second byte: no over-long forms,
    unsigned char high = 0xBF;  // no surrogates, nothing above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - pos < length) {
        return 0;
    }
    if (byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(pos + k) < 0x80 || byte(pos + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::size_t Utf8IncompleteTail(std::string_view text) {
    // A well-formed character is at most 4 bytes long, so an unfinished one starts within
    // the last 3 bytes: find its lead byte and check that what follows could continue it.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const std::size_t pos = text.size() - back;
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead >= 0x80 && lead <= 0xBF) {
            continue;  // a continuation byte: the lead lies further back
        }
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        if (length <= back) {
            return 0;  // ASCII, an invalid lead, or a character that is already complete
        }
        // Pad the tail with continuation bytes: if that makes a well-formed character,
        // the tail is the beginning of one.
        std::string padded(text.substr(pos));
        padded.append(length - back, '\x80');
        return Utf8SequenceLength(padded, 0) == length ? back : 0;
    }
    return 0;
}

std::string TruncateUtf8(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t chars = 0; chars < maxChars && pos < text.size(); ++chars) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        pos += length == 0 ? 1 : length;
    }
    return std::string(text.substr(0, pos));
}
