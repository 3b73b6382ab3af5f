// The text rules of stored settings: decimal numbers and UTF-8 names.

#include <algorithm>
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

namespace {

// What a lead byte asks of the bytes after it: the length of its character and the
// bounds of the second byte (narrower after E0, ED, F0 and F4: no over-long forms, no
// surrogates, nothing above U+10FFFF). Every later byte is a plain continuation byte.
struct LeadRule {
    std::size_t length = 0;  // 0: the byte begins no character
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

LeadRule RuleOfLead(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

// Whether text[pos + 1 ..] (as many bytes as the text holds, at most the rule's length)
// may follow the lead byte at pos.
bool FollowersFit(std::string_view text, std::size_t pos, const LeadRule& rule) {
    const std::size_t present = std::min(rule.length, text.size() - pos);
    for (std::size_t k = 1; k < present; ++k) {
        const auto b = static_cast<unsigned char>(text[pos + k]);
        const unsigned char low = k == 1 ? rule.low : 0x80;
        const unsigned char high = k == 1 ? rule.high : 0xBF;
        if (b < low || b > high) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const LeadRule rule = RuleOfLead(static_cast<unsigned char>(text[pos]));
    if (rule.length == 0 || text.size() - pos < rule.length || !FollowersFit(text, pos, rule)) {
        return 0;
    }
    return rule.length;
}

std::size_t Utf8IncompleteTail(std::string_view text) {
    // A well-formed character is at most 4 bytes long, so an unfinished one starts within
    // the last 3 bytes: find its lead byte and check that the bytes present can still
    // begin a well-formed character.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const std::size_t pos = text.size() - back;
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead >= 0x80 && lead <= 0xBF) {
            continue;  // a continuation byte: the lead lies further back
        }
        const LeadRule rule = RuleOfLead(lead);
        if (rule.length <= back) {
            return 0;  // ASCII, an invalid lead, or a character that is already complete
        }
        return FollowersFit(text, pos, rule) ? back : 0;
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
