// The catalogues under res/translations: brought up to date with the sources the way
// tools/update-translations does it (into a scratch folder), every text must have a
// translation that keeps its placeholders, its tabs (a menu item's shortcut text as it
// is) and its mnemonic, and has no more than one; a text with a count has each of its
// language's plural forms.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>

#include "app/PluralForms.h"
#include "tests/qt/QtTestSupport.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    // A text with a count: its plural forms (translation is then the first).
    bool numerus = false;
    QStringList forms;
};

QList<Message> ReadCatalogue(const QString& path, QString& language) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message" && message.numerus) {
            messages << message;
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"TS") {
            language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, false, {}};
            message.numerus = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            if (!message.numerus) {
                message.translation = xml.readElementText();
                messages << message;
            }
        } else if (xml.name() == u"numerusform") {
            message.forms << xml.readElementText();
            message.translation = message.forms.first();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text (%d, %1 ... %99, %n), sorted.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%(\\d+|d|n)"));
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();) {
        found << it.next().captured(0);
    }
    found.sort();
    return found;
}

// Single '&' marks a mnemonic; "&&" is a plain ampersand.
int Mnemonics(const QString& text) {
    return static_cast<int>(QString(text).replace(QStringLiteral("&&"), QString()).count('&'));
}

}  // namespace

TEST(Catalogues, CompleteWithPlaceholdersShortcutsAndOneMnemonicAtMost) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(PEBRIX_LUPDATE));
    update.setProcessEnvironment(env);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral(PEBRIX_SOURCE_DIR "/tools/update-translations"), {scratch.path()});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAll().toStdString();

    const QStringList files = QDir(scratch.path()).entryList({"pebrix_*.ts"}, QDir::Files);
    EXPECT_EQ(files.size(), 11);  // ten languages, and English's plural forms
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QString language;
        const QList<Message> messages = ReadCatalogue(scratch.filePath(name), language);
        EXPECT_EQ("pebrix_" + language + ".ts", name);
        EXPECT_FALSE(messages.isEmpty());
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + " / " + m.source).toStdString());
            EXPECT_TRUE(m.type.isEmpty()) << "translation " << m.type.toStdString();
            if (!m.type.isEmpty()) {
                continue;
            }
            EXPECT_FALSE(m.translation.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
            // A text with a count has as many forms as the game's rule for the
            // language chooses among, each whole; English's catalogue has only those.
            if (m.numerus) {
                EXPECT_EQ(m.forms.size(), PluralFormCount(language.toStdString()));
                for (const QString& form : m.forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty());
                    EXPECT_EQ(Placeholders(form), Placeholders(m.source)) << form.toStdString();
                }
            } else {
                EXPECT_NE(language, u"en") << "the English catalogue gives only plural forms";
            }
            // Tabs separate columns; in a menu item the text after the tab is the
            // shortcut, which stays as it is.
            EXPECT_EQ(m.translation.count('\t'), m.source.count('\t'));
            const qsizetype tab = m.source.indexOf('\t');
            if (tab >= 0 && m.context == u"Menu") {
                EXPECT_TRUE(m.translation.endsWith(m.source.mid(tab)))
                    << "shortcut text lost: " << m.translation.toStdString();
            }
            // One mnemonic at most; a translation may give one where the English has
            // none, but never drops the English one.
            EXPECT_LE(Mnemonics(m.translation), 1) << m.translation.toStdString();
            EXPECT_GE(Mnemonics(m.translation), Mnemonics(m.source)) << m.translation.toStdString();
            if (m.source.endsWith(';')) {
                EXPECT_TRUE(m.translation.endsWith(';')) << "a list ends with ';'";
            }
        }
    }
}
