// The desktop entry and the AppStream metainfo in each language the program speaks:
// every text there is translated, and the translations keep what a search or a
// reader relies on. The validators check the syntax in test_install.

#include "support/execwords.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace execwords;

namespace {

const QStringList languages{u"de"_s, u"es"_s, u"fr"_s};

// The names no translation changes (a plural "MP3s" counts); where the English text
// names one, so must each translation.
const QStringList formats{u"MP3"_s, u"WAV"_s,    u"AIFF"_s, u"FLAC"_s,
                          u"Ogg"_s, u"Vorbis"_s, u"Opus"_s};

QString distFile(const QString &name)
{
    return QString::fromUtf8(WENDROW_DIST_DIR) + u'/' + name;
}

QStringList formatsIn(const QString &text)
{
    QStringList found;
    for (const QString &format : formats) {
        if (text.contains(QRegularExpression(u"\\b"_s + format + u"s?\\b"_s)))
            found << format;
    }
    return found;
}

QMap<QString, QString> desktopEntry()
{
    return readKeyFile(distFile(u"org.ulvesk.Wendrow.desktop.in"_s))[u"Desktop Entry"_s];
}

// The component's own texts by language (empty for the untranslated ones), the
// release notes left out.
struct Metainfo
{
    QMap<QString, QStringList> summaries;
    QMap<QString, QStringList> blocks;     // the description's p and li, by element name
    QMap<QString, QStringList> paragraphs; // their texts, in the same order
    QMap<QString, QStringList> keywords;
    QStringList languagesSeen;
    QString error;
};

Metainfo readMetainfo()
{
    Metainfo info;
    QFile file(distFile(u"org.ulvesk.Wendrow.metainfo.xml"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        info.error = file.errorString();
        return info;
    }
    QXmlStreamReader xml(&file);
    QStringList path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QString language = xml.attributes().value(u"xml:lang"_s).toString();
        if (!language.isEmpty() && !info.languagesSeen.contains(language))
            info.languagesSeen << language;
        const QString where = path.join(u'/');
        const bool inDescription = where == u"component/description"_s ||
                                   where == u"component/description/ul"_s ||
                                   where == u"component/description/ol"_s;
        if (where == u"component"_s && name == u"summary"_s) {
            info.summaries[language] << xml.readElementText().simplified();
        } else if (where == u"component/keywords"_s && name == u"keyword"_s) {
            info.keywords[language] << xml.readElementText().simplified();
        } else if (inDescription && (name == u"p"_s || name == u"li"_s)) {
            info.blocks[language] << name;
            // Inline markup (em, code) is part of the paragraph's text.
            info.paragraphs[language]
                << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else {
            path << name;
        }
    }
    if (xml.hasError())
        info.error = xml.errorString();
    return info;
}

} // namespace

class DistFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each text of the desktop entry in each language. A copy of the English text
    // is a translation forgotten; the product name is the same everywhere.
    void desktopEntryTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        for (const QString &key : {u"Name"_s, u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
            for (const QString &language : languages)
                QTest::addRow("%s %s", qPrintable(key), qPrintable(language)) << key << language;
        }
    }
    void desktopEntryTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, language);
        const QMap<QString, QString> entry = desktopEntry();
        const QString english = entry.value(key);
        const QString translated = entry.value(key + u'[' + language + u']');
        QVERIFY2(!english.isEmpty(), qPrintable(key));
        QVERIFY2(!translated.isEmpty(), qPrintable(key + u'[' + language + u']'));
        if (key == u"Name"_s)
            QCOMPARE(translated, u"Wendrow"_s);
        else
            QVERIFY2(translated != english, qPrintable(translated));
        // Every format the English text names, the translation names too.
        QCOMPARE(formatsIn(translated), formatsIn(english));
        if (key == u"Keywords"_s) {
            // A translated list takes the place of the English one in a search,
            // so a format missing from it could not be found at all.
            QVERIFY(translated.endsWith(u';'));
            const QStringList words = translated.split(u';', Qt::SkipEmptyParts);
            for (const QString &word : english.split(u';', Qt::SkipEmptyParts)) {
                if (formats.contains(word))
                    QVERIFY2(words.contains(word), qPrintable(word));
            }
        }
    }

    // No key in a language beyond the three, and no text left untranslated in one
    // of them: the entry speaks the same languages as the program.
    void desktopEntryLanguages()
    {
        QMap<QString, QStringList> byKey;
        const QMap<QString, QString> entry = desktopEntry();
        QVERIFY(!entry.isEmpty());
        for (const QString &key : entry.keys()) {
            const QRegularExpressionMatch m =
                QRegularExpression(u"^([A-Za-z0-9-]+)\\[(.*)\\]$"_s).match(key);
            if (m.hasMatch())
                byKey[m.captured(1)] << m.captured(2);
        }
        QCOMPARE(byKey.keys(),
                 (QStringList{u"Comment"_s, u"GenericName"_s, u"Keywords"_s, u"Name"_s}));
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            QCOMPARE(it.value(), languages);
    }

    // The summary and every paragraph and list item of the description in each
    // language, in the English order, each naming the formats its English one names:
    // a reader shows a language's paragraphs in place of the English ones.
    void metainfoTexts_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void metainfoTexts()
    {
        QFETCH(QString, language);
        const Metainfo info = readMetainfo();
        QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
        QCOMPARE(info.summaries.value(QString()).size(), 1);
        QCOMPARE(info.summaries.value(language).size(), 1);
        const QString summary = info.summaries[language].first();
        QVERIFY2(summary != info.summaries[QString()].first(), qPrintable(summary));
        QCOMPARE(formatsIn(summary), formatsIn(info.summaries[QString()].first()));

        const QStringList english = info.paragraphs.value(QString());
        const QStringList translated = info.paragraphs.value(language);
        QVERIFY(!english.isEmpty());
        QCOMPARE(info.blocks.value(language), info.blocks.value(QString()));
        for (qsizetype i = 0; i < english.size(); ++i) {
            QVERIFY2(translated[i] != english[i], qPrintable(translated[i]));
            QVERIFY2(formatsIn(translated[i]) == formatsIn(english[i]), qPrintable(translated[i]));
        }

        // As in the desktop entry, a language's keywords replace the English ones.
        const QStringList keywords = info.keywords.value(language);
        QVERIFY(!keywords.isEmpty());
        for (const QString &word : info.keywords.value(QString())) {
            if (formats.contains(word))
                QVERIFY2(keywords.contains(word), qPrintable(word));
        }
        QVERIFY(keywords != info.keywords.value(QString()));
    }

    void metainfoLanguages()
    {
        const Metainfo info = readMetainfo();
        QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
        QStringList seen = info.languagesSeen;
        seen.sort();
        QCOMPARE(seen, languages);
    }
};

QTEST_GUILESS_MAIN(DistFilesTest)
#include "test_distfiles.moc"
