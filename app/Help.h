#pragma once

class CHost;

// Help (F1): shows the program's help page, embedded as resource "HELP" of type "HELP"
// (res/help/HELP.html), or its translation "HELP_<language>" (res/help/HELP_de.html)
// for the language of the texts (app/Translate.h). When the page is missing or the host cannot show
// it, the message box "Failed to launch help." appears.
void ShowHelpPage(CHost& host);
