// pebrix_desktop_texts: writes the translated lines of the desktop entry and the
// metainfo from the compiled catalogues, so the texts a desktop shows before the game
// starts come from the same catalogues as the game's own.
//
//   pebrix_desktop_texts desktop|metainfo TEMPLATE OUT CATALOGUE.qm...
//
// TEMPLATE holds the line "@PEBRIX_DESKTOP_TRANSLATIONS@" (desktop) or
// "@PEBRIX_METAINFO_TRANSLATIONS@" (metainfo); it is replaced by one line per translated
// text and language. A catalogue is named pebrix_<language>.qm.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTranslator>
#include <cstdio>

namespace {

// The texts of the desktop entry and the metainfo, context "Desktop".
struct DesktopText {
    const char* key;  // the desktop entry's key; the metainfo uses "Comment" as summary
    const char* source;
};

constexpr DesktopText kTexts[] = {
    {"GenericName", QT_TRANSLATE_NOOP("Desktop", "Puzzle game")},
    {"Comment", QT_TRANSLATE_NOOP("Desktop", "Move coloured balls into lines of four or more")},
    // A list for searching: words separated by ';', ending with ';'.
    {"Keywords", QT_TRANSLATE_NOOP("Desktop", "puzzle;balls;lines;colors;board;")},
};

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || (args[1] != "desktop" && args[1] != "metainfo")) {
        std::fputs("usage: pebrix_desktop_texts desktop|metainfo TEMPLATE OUT CATALOGUE.qm...\n",
                   stderr);
        return 2;
    }
    const bool desktop = args[1] == "desktop";
    QString lines;
    for (qsizetype i = 4; i < args.size(); ++i) {
        QTranslator translator;
        if (!translator.load(args[i])) {
            std::fprintf(stderr, "pebrix_desktop_texts: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        const QString language = QFileInfo(args[i]).completeBaseName().mid(7);  // pebrix_
        for (const DesktopText& text : kTexts) {
            const QString translated = translator.translate("Desktop", text.source);
            if (translated.isEmpty()) {
                continue;
            }
            if (desktop) {
                lines += QStringLiteral("%1[%2]=%3\n").arg(text.key, language, translated);
            } else if (QString::fromLatin1(text.key) == "Comment") {
                lines += QStringLiteral("  <summary xml:lang=\"%1\">%2</summary>\n")
                             .arg(language, XmlEscaped(translated));
            }
        }
    }
    QFile in(args[2]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pebrix_desktop_texts: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    const QString mark = desktop ? QStringLiteral("@PEBRIX_DESKTOP_TRANSLATIONS@\n")
                                 : QStringLiteral("@PEBRIX_METAINFO_TRANSLATIONS@\n");
    text.replace(mark, lines);
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "pebrix_desktop_texts: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
