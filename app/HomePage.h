#pragma once

#include <string>

class CHost;

// The maker's home page: "http://" + the configured web host + "/?from_Pebrix"; on the
// web, unless the build names a real host, the site's own page "home.html".
std::string HomePageUrl();

// Opens the home page in the desktop's browser. Shared by Help > Home page, the side
// panel's home-page button and the About box's "Visit home page".
void OpenHomePage(CHost& host);

// The main window's caption, set whenever a game object is created.
std::string MainCaption();
