// The language the program speaks: which one the desktop's settings choose, that
// English stays today's texts with its plural forms, and that a row's status,
// kept in English, is shown in the language installed.

#include "batch/batchsummary.h"
#include "i18n/language.h"
#include "queue/rowstatus.h"
#include "space/textformats.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString testFolder = u":/i18n-test"_s;

} // namespace

// The installed language is state that outlives a test function: shownStatus(), batchSummaryText()
// and dataSizeText() take no language argument and answer in whichever one installTranslations()
// set last. Each test that needs a language therefore installs it first.
class LanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row too, even a failed one. A check that fails while
    // German is installed leaves the test function at once, and without this reset the next row
    // would start in German.
    void cleanup() { installTranslations({u"en"_s}); }

    void chosen_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("language");
        const QStringList shipped{u"de"_s, u"es"_s, u"fr"_s, u"pt_BR"_s, u"pt"_s};
        // The wanted list is in order of preference, and an entry need not match a shipped name
        // exactly: de-DE already settles on de before the second entry is looked at.
        QTest::newRow("language and country") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
        QTest::newRow("a country we do not ship") << QStringList{u"fr-CA"_s} << u"fr"_s;
        // The hyphen of the wanted form must match the underscore of the shipped name. Both pt_BR
        // and pt are on offer, and the fuller match has to win.
        QTest::newRow("a country we ship") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
        QTest::newRow("script named") << QStringList{u"es-Latn-ES"_s} << u"es"_s;
        // The encoding after the dot and then the country are dropped, so de_AT.UTF-8 comes down
        // to de.
        QTest::newRow("locale form") << QStringList{u"de_AT.UTF-8"_s} << u"de"_s;
        QTest::newRow("first we ship") << QStringList{u"ja"_s, u"fr"_s, u"de"_s} << u"fr"_s;
        // English is not in the list handed to chooseLanguage(), yet en-GB ends the search;
        // otherwise a British user with German second would get German.
        QTest::newRow("English first") << QStringList{u"en-GB"_s, u"de"_s} << u"en"_s;
        QTest::newRow("none we ship") << QStringList{u"ja"_s, u"ko"_s} << u"en"_s;
        QTest::newRow("nothing asked") << QStringList{} << u"en"_s;
        QTest::newRow("C locale") << QStringList{u"C"_s} << u"en"_s;
        // An empty entry is passed over. It neither ends the search nor counts as a wish for
        // English.
        QTest::newRow("empty entry skipped") << QStringList{QString(), u"es"_s} << u"es"_s;
    }
    void chosen()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, language);
        QCOMPARE(chooseLanguage(wanted, {u"de"_s, u"es"_s, u"fr"_s, u"pt_BR"_s, u"pt"_s}),
                 language);
    }

    // As with GNU programs, LC_ALL=C gives English whatever LANGUAGE says.
    void desktop_data()
    {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QStringList>("wanted");
        const QStringList german{u"de"_s, u"de-DE"_s};
        QTest::newRow("C") << u"C"_s << QStringList{u"en"_s};
        QTest::newRow("C.UTF-8") << u"C.UTF-8"_s << QStringList{u"en"_s};
        QTest::newRow("POSIX") << u"POSIX"_s << QStringList{u"en"_s};
        // An empty locale counts as C, so the German list that desktop() passes along is ignored
        // here as well.
        QTest::newRow("no locale set") << QString() << QStringList{u"en"_s};
        QTest::newRow("a language") << u"de_DE.UTF-8"_s << german;
    }
    void desktop()
    {
        QFETCH(QString, messages);
        QFETCH(QStringList, wanted);
        QCOMPARE(wantedLanguages(messages, {u"de"_s, u"de-DE"_s}), wanted);
    }

    void shipped()
    {
        const QStringList languages = shippedLanguages(u":/i18n"_s);
        for (const QString &l : {u"de"_s, u"en"_s, u"es"_s, u"fr"_s})
            QVERIFY2(languages.contains(l), qPrintable(languages.join(u' ')));
        // Compared whole, so the order of the list is checked too, while the shipped folder above
        // may hold further languages without failing.
        QCOMPARE(shippedLanguages(testFolder), (QStringList{u"ar_XB"_s, u"de"_s}));
    }

    // English has its plural forms even with nothing else installed; the texts
    // are today's.
    void englishPlurals_data()
    {
        QTest::addColumn<int>("encoded");
        QTest::addColumn<QString>("text");
        // Zero has a wording of its own, "No files", and does not share the plural form that two
        // takes.
        QTest::newRow("none") << 0 << u"No files encoded in 00:00:03"_s;
        QTest::newRow("one") << 1 << u"1 file encoded in 00:00:03"_s;
        QTest::newRow("two") << 2 << u"2 files encoded in 00:00:03"_s;
    }
    void englishPlurals()
    {
        QFETCH(int, encoded);
        QFETCH(QString, text);
        QCOMPARE(installTranslations({u"en-US"_s}), u"en"_s);
        BatchSummary s;
        s.encoded = encoded;
        // 3400 ms must read 00:00:03; the 0.4 seconds left over do not show.
        s.elapsedMs = 3400;
        QCOMPARE(batchSummaryText(s), text);
    }

    // A status is kept in English and shown in the language installed, marks and
    // figures kept.
    void status_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("german");
        QTest::newRow("fixed") << u"Queued"_s << u"Eingereiht"_s;
        // German puts a space before the percent sign, so the figure is taken out of the English
        // status and set into the translated pattern.
        QTest::newRow("percent") << u"42% completed"_s << u"42 % fertig"_s;
        QTest::newRow("time") << u"Completed in 00:01:02"_s << u"Fertig in 00:01:02"_s;
        QTest::newRow("time and tag mark") << u"Completed in 00:01:02, tag not written"_s
                                           << u"Fertig in 00:01:02, Tag nicht geschrieben"_s;
        // A text the German file lacks falls back to its English form and does not come out empty.
        QTest::newRow("not translated yet") << u"Paused"_s << u"Paused"_s;
        QTest::newRow("not a percentage") << u"x% completed"_s << u"x% completed"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void status()
    {
        QFETCH(QString, status);
        QFETCH(QString, german);
        // Checked before anything is installed in this function, so it relies on the English that
        // cleanup() leaves behind.
        QCOMPARE(shownStatus(status), status);
        QCOMPARE(installTranslations({u"de-DE"_s}, testFolder), u"de"_s);
        QCOMPARE(shownStatus(status), german);
        // Going back to English must undo German completely. A shown text kept from the German
        // pass would fail the comparison that follows.
        QCOMPARE(installTranslations({u"en"_s}, testFolder), u"en"_s);
        QCOMPARE(shownStatus(status), status);
    }

    // Sizes in the language's own numbers; English keeps the C locale's.
    void numbers()
    {
        QCOMPARE(dataSizeText(1.5e6), u"1.5 MB"_s);
        installTranslations({u"de-DE"_s}, testFolder);
        QCOMPARE(shownLocale().language(), QLocale::German);
        QCOMPARE(dataSizeText(1.5e6), u"1,5 MB"_s);
        // German plural forms from the German file, over the English ones.
        BatchSummary s;
        s.encoded = 1;
        // The summary goes on after the count, so just its beginning is compared.
        QVERIFY(batchSummaryText(s).startsWith(u"1 Datei kodiert"_s));
        s.encoded = 3;
        QVERIFY(batchSummaryText(s).startsWith(u"3 Dateien kodiert"_s));
        installTranslations({u"en"_s}, testFolder);
        QCOMPARE(dataSizeText(1.5e6), u"1.5 MB"_s);
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
