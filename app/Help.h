#pragma once

class CHost;

// Help (F1): shows the program's help page, embedded as resource "HELP" of type "HELP"
// (res/help/HELP.html). When the page is missing or the host cannot show it, the
// message box "Failed to launch help." appears.
void ShowHelpPage(CHost& host);
