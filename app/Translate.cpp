#include "app/Translate.h"

#include <atomic>
#include <utility>

#include "render/PictureCache.h"

namespace {

std::atomic<CTranslator> g_translator{nullptr};
// Set at start and read on the one user-interface thread.
std::string g_language;

constexpr std::string_view kNumberMark = "%d";

bool HasOneNumberMark(std::string_view format) {
    const size_t first = format.find(kNumberMark);
    return first != std::string_view::npos &&
           format.find(kNumberMark, first + kNumberMark.size()) == std::string_view::npos;
}

}  // namespace

void SetTranslator(CTranslator translator) {
    g_translator.store(translator);
}

std::string Translate(const char* context, std::string_view text) {
    const CTranslator translator = g_translator.load();
    return translator == nullptr ? std::string(text) : translator(context, text);
}

void SetTranslationLanguage(std::string language) {
    // The panel's words follow the catalogue.
    SetPanelLanguage(language);
    g_language = std::move(language);
}

std::string TranslationLanguage() {
    return g_language;
}

std::string FormatNumber(std::string_view format, int number, std::string_view fallback) {
    const std::string_view chosen = HasOneNumberMark(format) ? format : fallback;
    const size_t mark = chosen.find(kNumberMark);
    if (mark == std::string_view::npos) {
        return std::string(chosen);
    }
    std::string text(chosen.substr(0, mark));
    text += std::to_string(number);
    text += chosen.substr(mark + kNumberMark.size());
    return text;
}
