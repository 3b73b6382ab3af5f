/*
 * Holds the translation hooks of the front end and the current language. Until a hook is installed
 * its pointer is null and texts come back in English, so Translate can be called at any time.
 */
#include "app/Translate.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "app/PluralForms.h"
#include "render/PictureCache.h"

namespace {

std::atomic<CTranslator> g_translator{nullptr};
std::atomic<CPluralLookup> g_plural_lookup{nullptr};
// Set at start and read on the one user-interface thread.
std::string g_language;

}  // namespace

void SetTranslator(CTranslator translator) {
    g_translator.store(translator);
}

std::string Translate(const char* context, std::string_view text) {
    const CTranslator translator = g_translator.load();
    return translator == nullptr ? std::string(text) : translator(context, text);
}

void SetPluralLookup(CPluralLookup lookup) {
    g_plural_lookup.store(lookup);
}

std::string TranslateCount(const char* context, std::string_view text, long long count) {
    const CPluralLookup lookup = g_plural_lookup.load();
    const std::vector<std::string> forms =
        lookup == nullptr ? std::vector<std::string>{} : lookup(context, text);
    if (forms.empty()) {
        // Without plural forms the text is looked up like an uncounted one.
        return Translate(context, text);
    }
    const auto form = static_cast<std::size_t>(PluralForm(g_language, count));
    // Limits the index to the forms at hand: form 2 of a catalogue entry with two forms takes the
    // last, index 1.
    return forms[std::min(form, forms.size() - 1)];
}

void SetTranslationLanguage(std::string language) {
    if (language == "en") {
        language.clear();
    }
    // The panel's words follow the catalogue.
    SetPanelLanguage(language);
    // Comes last because the move leaves `language` without a dependable value.
    g_language = std::move(language);
}

std::string TranslationLanguage() {
    return g_language;
}
