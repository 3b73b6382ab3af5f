/*
 * Table-driven checks of three text helpers of the store: reading a decimal number, cutting UTF-8
 * text to a number of characters, and measuring an unfinished character at the end of a text. For
 * each helper a plain struct holds one row, an empty fixture binds that struct as the test
 * parameter, and a single test body compares the helper's result with the row's expected value.
 * The instantiation supplies the rows, so a new case is a new row and needs no new test body.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>

#include "store/SettingsStore.h"
#include "store/Utf8.h"

namespace {

struct ParseCase {
    // A std::string with an explicit length can carry a NUL inside the text; built from a plain
    // literal it would end at the first NUL.
    std::string text;
    int expected;
};

class ParseDecimalTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTable, ParsesLikeTheStoredNumberRule) {
    EXPECT_EQ(ParseDecimal(GetParam().text), GetParam().expected)
        << "text: \"" << GetParam().text << "\"";
}

// The rows fix the rule: skip leading whitespace, take at most one sign directly before the
// digits, stop at the first other character, and give 0 when no digit was read. So "  +7x" gives
// 7, while "+-5" and "- 5" give 0. Clamping has to follow the value and not the digit count: the
// long zero-padded text still gives 42, and a thousand nines must not wrap around. The literal
// with the NUL is split because "\02" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalTable,
    testing::Values(ParseCase{"  +7x", 7}, ParseCase{"-3", -3}, ParseCase{"abc", 0},
                    ParseCase{"", 0}, ParseCase{" \t\n42", 42}, ParseCase{"\v\f\r9", 9},
                    ParseCase{"007", 7}, ParseCase{"12 34", 12}, ParseCase{"1e5", 1},
                    ParseCase{"-0", 0}, ParseCase{"+", 0}, ParseCase{"-", 0}, ParseCase{"+-5", 0},
                    ParseCase{"- 5", 0}, ParseCase{"x5", 0},
                    ParseCase{std::string("4\0"
                                          "2",
                                          3),
                              4},
                    // The 32-bit range and beyond: numbers outside clamp to its ends.
                    ParseCase{"2147483647", INT_MAX}, ParseCase{"-2147483648", INT_MIN},
                    ParseCase{"2147483648", INT_MAX}, ParseCase{"-2147483649", INT_MIN},
                    ParseCase{"99999999999", INT_MAX}, ParseCase{"-99999999999", INT_MIN},
                    ParseCase{std::string(1000, '9'), INT_MAX},
                    ParseCase{"-" + std::string(1000, '9'), INT_MIN},
                    ParseCase{"00000000000000000000042", 42}));

struct TruncateCase {
    // Kept as a bare pointer, so it should point to a string literal. It names the row in a
    // failure message, where the generated test name has just an index.
    const char* what;
    std::string text;
    // Counts characters, not bytes: 98 of the 2-byte characters keep 196 bytes.
    std::size_t maxChars;
    std::string expected;
};

class TruncateUtf8Table : public testing::TestWithParam<TruncateCase> {};

TEST_P(TruncateUtf8Table, KeepsWholeCharactersOnly) {
    EXPECT_EQ(TruncateUtf8(GetParam().text, GetParam().maxChars), GetParam().expected)
        << GetParam().what;
}

const std::string kE = "\xC3\xA9";              // é, 2 bytes
const std::string kEuro = "\xE2\x82\xAC";       // €, 3 bytes
const std::string kSmile = "\xF0\x9F\x98\x80";  // 😀, 4 bytes

// The std::string fill constructor repeats a single char, so a multi-byte character has to be
// appended piece by piece. A count of 0 gives an empty string.
std::string Repeat(const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// A hex escape takes in every hex digit that follows, so literals such as "\xFE" "abc" are split
// to keep the letters out of it. In the row with limit 2, "a" counts one and the stray E2 counts
// one, so 82 is cut off; with limit 10 the unfinished bytes stay, since truncation does not trim
// them.
INSTANTIATE_TEST_SUITE_P(
    Texts, TruncateUtf8Table,
    testing::Values(
        TruncateCase{"short text stays", "Ann", 98, "Ann"},
        TruncateCase{"ASCII cut", "abcdef", 3, "abc"}, TruncateCase{"nothing kept", "abc", 0, ""},
        TruncateCase{"empty", "", 5, ""},
        TruncateCase{"2-byte characters count once", Repeat(kE, 200), 98, Repeat(kE, 98)},
        TruncateCase{"3-byte characters count once", "a" + Repeat(kEuro, 5), 3,
                     "a" + Repeat(kEuro, 2)},
        TruncateCase{"4-byte characters count once", Repeat(kSmile, 100), 98, Repeat(kSmile, 98)},
        TruncateCase{"cut before a multi-byte character", "a" + kE + "b", 1, "a"},
        TruncateCase{"cut right after it", "a" + kE + "b", 2, "a" + kE},
        // Bytes of no well-formed character count one each and stay as they are.
        TruncateCase{"stray bytes",
                     "\xFF\xFE"
                     "abc",
                     3,
                     "\xFF\xFE"
                     "a"},
        TruncateCase{"lone continuation byte",
                     "\x80"
                     "ab",
                     2,
                     "\x80"
                     "a"},
        TruncateCase{"over-long form",
                     "\xC0\xAF"
                     "x",
                     2, "\xC0\xAF"},
        TruncateCase{"surrogate",
                     "\xED\xA0\x80"
                     "x",
                     3, "\xED\xA0\x80"},
        TruncateCase{"above U+10FFFF", "\xF4\x90\x80\x80", 4, "\xF4\x90\x80\x80"},
        TruncateCase{"unfinished character at the end", "a\xE2\x82", 10, "a\xE2\x82"},
        TruncateCase{"unfinished character counts per byte", "a\xE2\x82", 2, "a\xE2"},
        TruncateCase{"NUL is a character", std::string("a\0b", 3), 2, std::string("a\0", 2)}));

struct TailCase {
    const char* what;
    std::string text;
    std::size_t expected;  // bytes of an unfinished character at the end
};

class Utf8IncompleteTailTable : public testing::TestWithParam<TailCase> {};

// The result is all or nothing for the last sequence: E0 A0 gives 2 because one more continuation
// byte completes it, but E0 9F gives 0, not 1, because the refused second byte rules out the lead
// as well. A complete character also gives 0.
TEST_P(Utf8IncompleteTailTable, CountsOnlyBytesThatCanStillBecomeACharacter) {
    EXPECT_EQ(Utf8IncompleteTail(GetParam().text), GetParam().expected) << GetParam().what;
}

// Each lead byte with the narrowest second byte it accepts, and with the nearest one it
// refuses: a tail that can never become well-formed is a run of stray bytes and stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8IncompleteTailTable,
    testing::Values(
        TailCase{"empty", "", 0}, TailCase{"ASCII", "Bob", 0},
        TailCase{"complete 2-byte", "Bob" + kE, 0}, TailCase{"complete 4-byte", "Bob" + kSmile, 0},
        TailCase{"lone C2", "Bob\xC2", 1}, TailCase{"lone DF", "Bob\xDF", 1},
        TailCase{"lone C0 (never a lead)", "Bob\xC0", 0},
        TailCase{"lone C1 (never a lead)", "Bob\xC1", 0}, TailCase{"lone E0", "Bob\xE0", 1},
        TailCase{"E0 A0", "Bob\xE0\xA0", 2}, TailCase{"E0 9F (over-long)", "Bob\xE0\x9F", 0},
        TailCase{"lone E1", "Bob\xE1", 1}, TailCase{"E1 80", "Bob\xE1\x80", 2},
        TailCase{"lone ED", "Bob\xED", 1}, TailCase{"ED 9F", "Bob\xED\x9F", 2},
        TailCase{"ED A0 (surrogate)", "Bob\xED\xA0", 0}, TailCase{"lone EF", "Bob\xEF", 1},
        TailCase{"lone F0", "Bob\xF0", 1}, TailCase{"F0 90", "Bob\xF0\x90", 2},
        TailCase{"F0 8F (over-long)", "Bob\xF0\x8F", 0}, TailCase{"F0 9F 98", "Bob\xF0\x9F\x98", 3},
        TailCase{"F0 9F 7F (ASCII after)", "Bob\xF0\x9F\x7F", 0}, TailCase{"lone F1", "Bob\xF1", 1},
        TailCase{"lone F4", "Bob\xF4", 1}, TailCase{"F4 8F", "Bob\xF4\x8F", 2},
        TailCase{"F4 90 (above U+10FFFF)", "Bob\xF4\x90", 0},
        TailCase{"lone F5 (never a lead)", "Bob\xF5", 0},
        TailCase{"lone continuation byte", "Bob\x80", 0}, TailCase{"tail only", "\xF0\x9F", 2}));

}  // namespace
