#include "app/Help.h"

#include "app/Host.h"

void ShowHelpPage(CHost& host) {
    ResourceBytes page = FindResource("HELP", "HELP");
    if (page.empty() || !host.ShowHelp(page)) {
        host.MessageBox("Failed to launch help.");
    }
}
