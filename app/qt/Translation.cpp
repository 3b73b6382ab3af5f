#include "app/qt/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>

#include "app/Translate.h"

namespace {

std::string TranslateForCore(const char* context, std::string_view text) {
    return Tr(context, text).toStdString();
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
}

QString LoadTranslations(const QLocale& locale) {
    Remove(ProgramTranslator());
    Remove(ToolkitTranslator());
    SetTranslationLanguage("");
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
        return {};
    }
    auto program = std::make_unique<QTranslator>();
    // Tries the locale's UI languages in turn: pebrix_pt_BR, pebrix_pt, ...
    if (!program->load(locale, QStringLiteral("pebrix"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")) ||
        program->isEmpty()) {
        return {};
    }
    // The catalogue's language, from its file name (pebrix_de.qm -> de).
    const QString language = QFileInfo(program->filePath()).completeBaseName().mid(7);
    QCoreApplication::installTranslator(program.get());
    ProgramTranslator() = std::move(program);
    SetTranslationLanguage(language.toStdString());

    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        ToolkitTranslator() = std::move(toolkit);
    }
    return language;
}
