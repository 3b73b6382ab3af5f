// Checks the settings text rules against plain reference versions written straight from
// the rules the README gives: a number is blanks, one sign, then digits, clamped to the
// 32-bit range; a name keeps at most N characters, never splits a well-formed UTF-8
// character, counts every other byte as a character of its own, and loses an unfinished
// character at its end.
//
// The input's first byte chooses the character limit; the rest is the stored text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/SettingsStore.h"
#include "store/Utf8.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

int ReferenceParseDecimal(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos) {
        return 0;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (!(digits.empty() && text[i] == '0')) {
            digits += text[i];
        }
    }
    if (digits.size() > 10) {
        return negative ? INT32_MIN : INT32_MAX;
    }
    const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int>(value);
}

// The length a lead byte announces by its bit pattern, 0 for a continuation byte or 0xF8
// and above. Says nothing yet about well-formedness.
int AnnouncedLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// The code points a character of `length` bytes may carry: the shortest form only, no
// surrogates, nothing above U+10FFFF.
bool CodePointFits(std::uint32_t cp, int length) {
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kLeast[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Decodes the prefix `bytes` of a character of `length` bytes, its missing bytes set to
// `fill` (a continuation byte). False when a present follower is no continuation byte.
bool DecodeWithFill(std::string_view bytes, int length, unsigned char fill, std::uint32_t& cp) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto b =
            k < static_cast<int>(bytes.size()) ? static_cast<unsigned char>(bytes[k]) : fill;
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return true;
}

// The length of the well-formed character at the start of `text`, or 0.
int ReferenceCharLength(std::string_view text) {
    const int length = AnnouncedLength(static_cast<unsigned char>(text[0]));
    if (length == 0 || static_cast<int>(text.size()) < length) {
        return 0;
    }
    std::uint32_t cp = 0;
    return DecodeWithFill(text.substr(0, length), length, 0x80, cp) && CodePointFits(cp, length)
               ? length
               : 0;
}

// Whether `tail` is the beginning of some well-formed character but not a whole one. The
// characters it can begin carry the code points from its completion with 0x80 bytes to
// its completion with 0xBF bytes, every one of them in between: it can still become
// well-formed when that range meets the allowed code points.
bool BeginsACharacter(std::string_view tail) {
    const int length = AnnouncedLength(static_cast<unsigned char>(tail[0]));
    if (length <= static_cast<int>(tail.size())) {
        return false;
    }
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (!DecodeWithFill(tail, length, 0x80, low) || !DecodeWithFill(tail, length, 0xBF, high)) {
        return false;
    }
    for (std::uint32_t cp : {low, high, std::uint32_t{0xD7FF}, std::uint32_t{0xE000}}) {
        if (cp >= low && cp <= high && CodePointFits(cp, length)) {
            return true;
        }
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    return kLeast[length] >= low && kLeast[length] <= high;
}

std::size_t ReferenceIncompleteTail(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        if (BeginsACharacter(text.substr(text.size() - back))) {
            return back;
        }
    }
    return 0;
}

std::string ReferenceTruncate(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t chars = 0; chars < maxChars && pos < text.size(); ++chars) {
        const int length = ReferenceCharLength(text.substr(pos));
        pos += length == 0 ? 1 : static_cast<std::size_t>(length);
    }
    return std::string(text.substr(0, pos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t maxChars = data[0] % 128;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    Check(ParseDecimal(text) == ReferenceParseDecimal(text));
    Check(TruncateUtf8(text, maxChars) == ReferenceTruncate(text, maxChars));
    Check(Utf8IncompleteTail(text) == ReferenceIncompleteTail(text));
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        Check(Utf8SequenceLength(text, pos) ==
              static_cast<std::size_t>(ReferenceCharLength(text.substr(pos))));
    }
    return 0;
}
