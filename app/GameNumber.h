#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Dialog.h"

class CHost;

// Numbered games: a game chosen by its number (File > Play Game Number..., File > Today's
// Game, or the web page's address) deals the same balls to every player who makes the same
// moves. The numbers run from kMinGameNumber to kMaxGameNumber (model/Random.h).

// The game number a player typed: decimal digits only, blanks around them allowed, in
// range; nothing otherwise.
std::optional<std::uint32_t> ParseGameNumber(std::string_view text);

// Today's game: the local date of the current time (model/Random.h) as YYYYMMDD.
std::uint32_t TodaysGameNumber();

// "Game <number>", translated.
std::string GameNumberText(std::uint32_t number);
// The main window's caption: the configured caption, and for a numbered game its number.
std::string GameCaption(std::uint32_t number);
// The line a player can pass on at the end of a numbered game, translated:
// "Pebrix, game 20261215: 312 points".
std::string ShareLine(std::uint32_t number, int points);

// The bad-input texts: in the dialog, and for a number the web page's address asked for.
std::string_view BadGameNumberText();
std::string_view BadAddressedGameText();

// Dialog 136 (File > Play Game Number...): asks for a game number. OK with a bad number
// keeps the box open and says what is wrong.
class CGameNumberDlg : public CDialog {
public:
    CGameNumberDlg();
    void OnOK() override;
    // The number entered; valid after the dialog ended with IDOK.
    std::uint32_t GetNumber() const { return m_number; }

private:
    std::uint32_t m_number = 0;
};
