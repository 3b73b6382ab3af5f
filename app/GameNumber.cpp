/*
 * Turns typed text or the local date into a game number and words the texts that show one.
 * CGameNumberDlg passes its field to ParseGameNumber and ends with OK only when that yields a
 * number.
 */
#include "app/GameNumber.h"

#include <ctime>

#include "app/HomePage.h"
#include "app/Translate.h"
#include "model/Random.h"

namespace {

constexpr std::string_view kGameFormat = PX_TRANSLATE_NOOP("Dialog", "Game %d");
constexpr std::string_view kShareFormat =
    PX_TRANSLATE_N_NOOP("Dialog", "Pebrix, game %1: %2 points");
constexpr std::string_view kBadNumber =
    PX_TRANSLATE_NOOP("Dialog", "Please enter a whole number from 1 to 999999999.");
constexpr std::string_view kBadAddress = PX_TRANSLATE_NOOP(
    "Message",
    "The address asks for a game number that does not exist (numbers run from 1 to "
    "999999999). An ordinary game starts instead.");

}  // namespace

std::optional<std::uint32_t> ParseGameNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Cuts blanks at both ends: "  42 " has its first digit at 2 and its last at 3, so 2
    // characters remain. Blanks inside fail the digit check below.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Nine digits give at most 999999999, which fits 32 bits, so the sum below cannot overflow.
    // Leading zeros count towards the nine.
    if (text.size() > 9) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (number < kMinGameNumber || number > kMaxGameNumber) {
        return std::nullopt;
    }
    return number;
}

std::uint32_t TodaysGameNumber() {
    const std::time_t now = static_cast<std::time_t>(CurrentTime());
    std::tm local{};
    // If the local time cannot be worked out, the lowest number still gives a playable game.
    if (::localtime_r(&now, &local) == nullptr) {
        return kMinGameNumber;
    }
    // tm_year counts from 1900 and tm_mon from 0: 15 December 2026 has 126, 11 and 15, giving
    // 20260000 + 1200 + 15 = 20261215.
    return static_cast<std::uint32_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 +
                                      local.tm_mday);
}

std::string GameNumberText(std::uint32_t number) {
    return FormatNumber(Translate(tr_context::kDialog, kGameFormat), static_cast<int>(number),
                        kGameFormat);
}

std::string GameCaption(std::uint32_t number) {
    return number == 0 ? MainCaption() : MainCaption() + " \u2013 " + GameNumberText(number);
}

std::string ShareLine(std::uint32_t number, int points) {
    // The points select the form of the text; the game number is only filled in.
    return FormatArgs(TranslateCount(tr_context::kDialog, kShareFormat, points),
                      {std::to_string(number), std::to_string(points)}, kShareFormat);
}

std::string_view BadGameNumberText() {
    return kBadNumber;
}

std::string_view BadAddressedGameText() {
    return kBadAddress;
}

CGameNumberDlg::CGameNumberDlg() : CDialog(IDD_GAME_NUMBER) {}

void CGameNumberDlg::OnOK() {
    const auto number = ParseGameNumber(GetDlgItemText(IDC_GAME_NUMBER));
    if (!number) {
        SetDlgItemText(IDC_GAME_NUMBER_ERROR, Translate(tr_context::kDialog, kBadNumber));
        return;
    }
    m_number = *number;
    EndDialog(IDOK);
}
