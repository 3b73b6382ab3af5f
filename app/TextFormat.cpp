/*
 * Puts values into the marks of a text. Both public functions turn their arguments into a list of
 * marks and hand it to Fill, which first decides between the format and its fallback and then
 * copies the chosen text.
 */
#include "app/TextFormat.h"

#include <cstddef>
#include <vector>

namespace {

// Owns the mark but only views the value, so the caller's text must outlive the filling.
struct CMark {
    std::string mark;
    std::string_view value;
};

// The second search starts behind the first hit: for the mark %1, both "Score" and "%1 of %1"
// fail.
bool EachOnce(std::string_view text, const std::vector<CMark>& marks) {
    for (const CMark& m : marks) {
        const std::size_t first = text.find(m.mark);
        if (first == std::string_view::npos ||
            text.find(m.mark, first + m.mark.size()) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The one filling of marks: left to right, each mark where it stands replaced by its
// value; the values themselves are never searched.
std::string Fill(std::string_view format, const std::vector<CMark>& marks,
                 std::string_view fallback) {
    const std::string_view chosen = EachOnce(format, marks) ? format : fallback;
    std::string out;
    for (std::size_t i = 0; i < chosen.size();) {
        const CMark* found = nullptr;
        for (const CMark& m : marks) {
            if (chosen.substr(i, m.mark.size()) == m.mark) {
                found = &m;
                break;
            }
        }
        // Skipping the whole mark in the source while appending to `out` means that a value
        // containing "%2" is shown as it is.
        if (found != nullptr) {
            out += found->value;
            i += found->mark.size();
        } else {
            out += chosen[i++];
        }
    }
    return out;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::initializer_list<std::string_view> args,
                       std::string_view fallback) {
    std::vector<CMark> marks;
    for (const std::string_view arg : args) {
        marks.push_back({"%" + std::to_string(marks.size() + 1), arg});
    }
    return Fill(format, marks, fallback);
}

std::string FormatNumber(std::string_view format, long long number, std::string_view fallback) {
    const std::string value = std::to_string(number);
    return Fill(format, {{"%d", value}}, fallback);
}
