#include "app/Help.h"

#include <string>

#include "app/Host.h"
#include "app/Translate.h"

namespace {

// The help page in the language of the texts where there is one ("HELP_pt_BR", then
// "HELP_pt"), the English "HELP" otherwise.
ResourceBytes FindHelpPage() {
    std::string language = TranslationLanguage();
    while (!language.empty()) {
        const std::string name = "HELP_" + language;
        if (ResourceBytes page = FindResource(name.c_str(), "HELP"); !page.empty()) {
            return page;
        }
        const size_t cut = language.find_last_of('_');
        language.resize(cut == std::string::npos ? 0 : cut);
    }
    return FindResource("HELP", "HELP");
}

}  // namespace

void ShowHelpPage(CHost& host) {
    ResourceBytes page = FindHelpPage();
    if (page.empty() || !host.ShowHelp(page)) {
        host.MessageBox(PX_TRANSLATE_NOOP("Message", "Failed to launch help."));
    }
}
