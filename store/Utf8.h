#pragma once

#include <cstddef>
#include <string_view>

// The length in bytes of the well-formed UTF-8 character that starts at text[pos], or 0
// when no well-formed character starts there (a stray byte, an over-long form, a
// surrogate, a value above U+10FFFF, or a character cut off by the end of the text).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

// The number of bytes at the end of the text that begin a well-formed character whose
// remaining bytes are missing (0 to 3).
std::size_t Utf8IncompleteTail(std::string_view text);
