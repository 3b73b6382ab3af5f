#include "app/Help.h"

#include "app/Host.h"
#include "app/Translate.h"

void ShowHelpPage(CHost& host) {
    ResourceBytes page = FindResource("HELP", "HELP");
    if (page.empty() || !host.ShowHelp(page)) {
        host.MessageBox(PX_TRANSLATE_NOOP("Message", "Failed to launch help."));
    }
}
