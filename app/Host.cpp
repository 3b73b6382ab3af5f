/*
 * Fallbacks for hosts that override only part of the interface: most do nothing or give a fixed
 * answer, while the date and the account name ask the system and come back empty on failure.
 */
#include "app/Host.h"

#include <pwd.h>
#include <unistd.h>

#include <ctime>
#include <vector>

std::string CHost::ShortDate(long long time) {
    const std::time_t when = static_cast<std::time_t>(time);
    std::tm local{};
    // Null when the year does not fit std::tm; the date is then empty.
    if (::localtime_r(&when, &local) == nullptr) {
        return {};
    }
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return std::string(text, length);
}

bool CHost::ZoomFits(int zoom) {
    (void)zoom;
    return true;
}

bool CHost::Ask(const std::string& question) {
    (void)question;
    return true;
}

void CHost::OfferShare(const std::string& line) {
    (void)line;
}

std::string CHost::AccountName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null, hence both tests. The entry's strings
    // point into `buffer`, so they are returned as copies.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return {};
    }
    // The full name is the first comma-separated field of the comment.
    std::string full = found->pw_gecos != nullptr ? found->pw_gecos : "";
    // Without a comma the whole field stays; ",Room 5" leaves nothing, and the login name is used.
    full = full.substr(0, full.find(','));
    if (!full.empty()) {
        return full;
    }
    return found->pw_name != nullptr ? found->pw_name : "";
}

void CHost::AccessibleCellChanged(int x, int y) {
    (void)x;
    (void)y;
}

void CHost::AccessibleCursorMoved(int x, int y) {
    (void)x;
    (void)y;
}

void CHost::AccessiblePanelChanged() {}

void CHost::Announce(const std::string& text) {
    (void)text;
}

bool CHost::AskCoach(const CCoachPosition& position, const CCoachBudget& budget) {
    (void)position;
    (void)budget;
    // ShowHint then runs AdviseMove itself before returning.
    return false;
}
