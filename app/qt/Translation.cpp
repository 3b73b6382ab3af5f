#include "app/qt/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "app/PluralForms.h"
#include "app/Translate.h"

namespace {

std::string TranslateForCore(const char* context, std::string_view text) {
    return Tr(context, text).toStdString();
}

// Qt chooses a numerus form by a count itself: each form is asked for with a count that
// takes it, so that the core chooses by its own rule.
std::vector<std::string> PluralFormsForCore(const char* context, std::string_view text) {
    const std::string source(text);
    const std::string language = TranslationLanguage();
    std::vector<std::string> forms;
    for (int form = 0; form < PluralFormCount(language); ++form) {
        const int sample = static_cast<int>(PluralSample(language, form));
        forms.push_back(
            QCoreApplication::translate(context, source.c_str(), nullptr, sample).toStdString());
    }
    return forms;
}

// The translators in use; replaced by the next LoadTranslations.
std::unique_ptr<QTranslator>& ProgramTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& ToolkitTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

}  // namespace

QString Tr(const char* context, std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

void InstallCoreTranslator() {
    SetTranslator(&TranslateForCore);
    SetPluralLookup(&PluralFormsForCore);
}

QString LoadTranslations(const QLocale& locale) {
    Remove(ProgramTranslator());
    Remove(ToolkitTranslator());
    SetTranslationLanguage("");
    auto program = std::make_unique<QTranslator>();
    const bool english = locale.language() == QLocale::C || locale.language() == QLocale::English;
    // Tries the locale's UI languages in turn: pebrix_pt_BR, pebrix_pt, ...
    if (english ||
        !program->load(locale, QStringLiteral("pebrix"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")) ||
        program->isEmpty()) {
        // The English texts, with the English catalogue's plural forms ("1 point").
        if (program->load(QStringLiteral(":/i18n/pebrix_en.qm"))) {
            QCoreApplication::installTranslator(program.get());
            ProgramTranslator() = std::move(program);
        }
        return {};
    }
    // The catalogue's language, from its file name (pebrix_de.qm -> de).
    const QString language = QFileInfo(program->filePath()).completeBaseName().mid(7);
    QCoreApplication::installTranslator(program.get());
    ProgramTranslator() = std::move(program);
    if (language == u"en") {
        return {};  // the locale asked for English in a form Qt did not see as English
    }
    SetTranslationLanguage(language.toStdString());

    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        ToolkitTranslator() = std::move(toolkit);
    }
    return language;
}
