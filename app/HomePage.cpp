/*
 * Copies the address and caption from build_texts and hands the address to the host.
 */
#include "app/HomePage.h"

#include "app/BuildTexts.h"
#include "app/Host.h"

std::string HomePageUrl() {
    return std::string(build_texts::kHomePage);
}

void OpenHomePage(CHost& host) {
    host.OpenUrl(HomePageUrl());
}

std::string MainCaption() {
    return std::string(build_texts::kCaption);
}
