/*
 * Tests how SettingsFile reads and writes INI text, with QSettings as the measure of what the
 * bytes mean. One table of awkward texts goes both ways: written by QSettings and parsed here,
 * then written here and read back by both. The other tests hand bytes to SettingsFile::parse and
 * check the values, the count of bad lines or what toBytes gives after a set. Values outside the
 * general section are not expected from values(). The tests that need a file share one temporary
 * directory and a counter for its names.
 */
#include "settings/settingsfile.h"
#include "support/filebytes.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Values = QList<SettingsFile::Value>;

namespace {

// Joins each value as name=text in the order of the file, so one list comparison checks names,
// texts and order together.
QStringList shown(const Values &values)
{
    QStringList out;
    for (const SettingsFile::Value &v : values)
        out << v.name + u'=' + v.text;
    return out;
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts up before use, so the first file is s1.conf; it runs on over the rows and tests
    // because they share this object.
    int m_files = 0;

    // A fresh name each time: QSettings keeps the files it has read in the process.
    QString newFile() { return m_dir.filePath(u"s%1.conf"_s.arg(++m_files)); }

    // Not a slot, so QTest does not run it by itself; the two round-trip tests call it to fill
    // their own tables.
    static void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("path") << u"/home/me/Music"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("equals") << u"a=b"_s;
        QTest::newRow("hash") << u"#not a comment"_s;
        QTest::newRow("semicolon") << u"a;b"_s;
        QTest::newRow("leading semicolon") << u";x"_s;
        QTest::newRow("comma") << u"Rock, Pop"_s;
        QTest::newRow("blanks") << u"  both  "_s;
        QTest::newRow("a blank") << u" "_s;
        QTest::newRow("tab at the end") << u"tab\t"_s;
        QTest::newRow("quotes") << u"\"quoted\""_s;
        QTest::newRow("backslashes") << u"C:\\Tools\\"_s;
        QTest::newRow("at sign") << u"@Variant(x)"_s;
        QTest::newRow("two at signs") << u"@@x"_s;
        QTest::newRow("at sign, comma") << u"@a,b"_s;
        QTest::newRow("section header") << u"[General]"_s;
        // The literal is split because a hex escape takes in each hex digit after it: "\x01" and
        // "9" in one piece would be a single escape. The text tests the same trap in the file,
        // where a digit follows an escaped character.
        QTest::newRow("control characters") << u"a\tb\nc\r\nd\x01"
                                               "9\x1f"
                                               "f\a\b\f\v"_s;
        // The zero is added as a QChar because "\0" followed by 5 in a literal would be read as
        // the octal escape for character 5.
        QTest::newRow("nul then digit") << u"a"_s + QChar(0) + u"5b"_s;
        QTest::newRow("unicode") << u"/home/jörg/Müsik ✓ 𝄞"_s;
        // Split for the same reason as above: b is a hex digit.
        QTest::newRow("delete character") << u"a\x7f"
                                             "b"_s;
        QTest::newRow("percent") << u"100%20"_s;
        QTest::newRow("hex number") << u"$A0"_s;
        QTest::newRow("long") << QString(5000, u'w');
    }

private Q_SLOTS:
    // What QSettings wrote, as earlier versions wrote it, reads as QSettings reads it.
    void readsWhatQSettingsWrote_data() { texts_data(); }
    void readsWhatQSettingsWrote()
    {
        QFETCH(QString, text);
        const QString path = newFile();
        {
            // The inner block ends the life of this QSettings before the file is read; sync()
            // writes it out first, so that status() can report a failed write.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(u"Output"_s, text);
            settings.setValue(u"Bitrate"_s, u"160"_s);
            settings.setValue(u"Other/Mono"_s, u"1"_s);
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        const SettingsFile file = SettingsFile::parse(readAll(path));
        QCOMPARE(file.badLines(), 0);
        // Bitrate comes first though it was set second, as QSettings writes new keys sorted by
        // name. Other/Mono lands in a section of its own and is not listed.
        QCOMPARE(shown(file.values()), (QStringList{u"Bitrate=160"_s, u"Output="_s + text}));
    }

    // What we write reads back exactly, here and in QSettings (an older copy
    // of the program reads it too).
    void writtenReadsBack_data() { texts_data(); }
    void writtenReadsBack()
    {
        QFETCH(QString, text);
        SettingsFile file;
        file.set(u"Output"_s, text);
        file.set(u"Bitrate"_s, u"160"_s);
        const QByteArray bytes = file.toBytes();
        QVERIFY(bytes.startsWith("[General]\n"));
        const SettingsFile again = SettingsFile::parse(bytes);
        QCOMPARE(again.badLines(), 0);
        // Unlike QSettings, SettingsFile keeps new values in the order they were set, so Output
        // stays first.
        QCOMPARE(shown(again.values()), (QStringList{u"Output="_s + text, u"Bitrate=160"_s}));

        const QString path = newFile();
        QVERIFY(put(path, bytes));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.value(u"Output"_s).toString(), text);
        QCOMPARE(settings.value(u"Bitrate"_s).toString(), u"160"_s);
    }

    // A line that does not parse costs that line only.
    void badLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bad");
        QTest::addColumn<QStringList>("values");
        const QStringList both{u"Savelist=1"_s, u"Bitrate=160"_s};
        QTest::newRow("a note") << QByteArray("[General]\nSavelist=1\n# note\nBitrate=160\n") << 1
                                << both;
        QTest::newRow("words") << QByteArray("[General]\nSavelist=1\noops\nBitrate=160\n") << 1
                               << both;
        // The unclosed header counts as bad, yet the lines below it still belong to the general
        // section.
        QTest::newRow("header not closed")
            << QByteArray("[General\nSavelist=1\nBitrate=160\n") << 1 << both;
        // The open quote must not swallow the next line: Bitrate is still read.
        QTest::newRow("a stray quote")
            << QByteArray("[General]\nSavelist=1\nOutput=\"/music\nBitrate=160\n") << 1 << both;
        // The control bytes and the "[[[" are the two bad lines; the blank line is not one. The
        // key below "[[[" is not taken for a general value.
        QTest::newRow("garbage between")
            << QByteArray("Savelist=1\n\x01\x02\xff\n\n[[[\nBitrate=160\n", 28) << 2
            << QStringList{u"Savelist=1"_s};
        // "Outp" has no equals sign, so the cut line is bad like any loose word.
        QTest::newRow("a cut file")
            << QByteArray("[General]\nSavelist=1\nBitrate=160\nOutp") << 1 << both;
        // A semicolon starts a comment, also after a value, and the blank before it goes too. A #
        // does not, which is why "# note" above counts as bad.
        QTest::newRow("comments are fine")
            << QByteArray("; mine\n[General]\nSavelist=1 ; on\nBitrate=160\n") << 0 << both;
        // "\r\n", "\r" and "\n" each end one line.
        QTest::newRow("line ends of all kinds")
            << QByteArray("[General]\r\nSavelist=1\rBitrate=160\r\n") << 0 << both;
        // A backslash at the end of a line joins the next one to it: 1 and 60 give 160.
        QTest::newRow("continued line")
            << QByteArray("[General]\nSavelist=1\nBitrate=1\\\n60\n") << 0 << both;
    }
    void badLines()
    {
        QFETCH(QByteArray, bytes);
        const SettingsFile file = SettingsFile::parse(bytes);
        QTEST(file.badLines(), "bad");
        QTEST(shown(file.values()), "values");
    }

    // What a person may have typed, read as QSettings reads it.
    void handWritten()
    {
        // The byte order mark stands in a literal of its own because the B of Bitrate would extend
        // its last hex escape.
        const SettingsFile file = SettingsFile::parse("\xEF\xBB\xBF"
                                                      "Bitrate = $A0 \n"
                                                      "offoverwrite=1\n"
                                                      "Output=\"/music/Rock, Pop\"\n"
                                                      "List=Rock, Pop\n"
                                                      "Blob=@ByteArray(xyz)\n"
                                                      "Sub\\Key=1\n"
                                                      "Odd%20Name=x\n"
                                                      "Path=/home/j\xC3\xB6rg\n"
                                                      "\n"
                                                      "[Other]\n"
                                                      "Mono=1\n");
        QCOMPARE(file.badLines(), 0);
        // Blob holds no plain text, Sub\Key is a key in a subgroup and Mono is in another section:
        // they are left out without counting as bad. "%20" in a name becomes a space, and a list
        // with commas stays one text.
        QCOMPARE(shown(file.values()),
                 (QStringList{u"Bitrate=$A0"_s, u"offoverwrite=1"_s, u"Output=/music/Rock, Pop"_s,
                              u"List=Rock, Pop"_s, u"Odd Name=x"_s, u"Path=/home/jörg"_s}));
    }

    // Names in any letter case are one value: the last line counts and keeps its
    // name when set, the others go.
    void letterCase()
    {
        SettingsFile file =
            SettingsFile::parse("[General]\noffoverwrite=1\nCRC=1\nOffOverwrite=0\n");
        QCOMPARE(shown(file.values()), (QStringList{u"CRC=1"_s, u"OffOverwrite=0"_s}));
        // A third spelling finds the same value; the line keeps the name it has in the file.
        file.set(u"OFFOVERWRITE"_s, u"1"_s);
        QCOMPARE(file.toBytes(), QByteArray("[General]\nCRC=1\nOffOverwrite=1\n"));
    }

    // Lines that are not ours stay as they were; bad ones go; new values join
    // the general section.
    void rewrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty") << QByteArray() << QByteArray("[General]\nMono=1\n");
        // The comment behind the old Mono value goes with it, while the Mono of the other section
        // keeps its 5.
        QTest::newRow("kept around")
            << QByteArray("; mine\n[General]\nBlob=@ByteArray(xyz)\nMono=0 ; was off\n\n"
                          "[Other]\nMono=5\n")
            << QByteArray("; mine\n[General]\nBlob=@ByteArray(xyz)\nMono=1\n\n[Other]\nMono=5\n");
        // The new line goes above the blank line that closes the section, not below it.
        QTest::newRow("added at the end of the section")
            << QByteArray("[General]\nCRC=1\n\n[Other]\nx=1\n")
            << QByteArray("[General]\nCRC=1\nMono=1\n\n[Other]\nx=1\n");
        QTest::newRow("no general section")
            << QByteArray("[Other]\nx=1\n") << QByteArray("[General]\nMono=1\n\n[Other]\nx=1\n");
        // Lines above the first header already are the general section, so no header is added.
        QTest::newRow("values before any header")
            << QByteArray("CRC=1\n[Other]\nx=1\n") << QByteArray("CRC=1\nMono=1\n[Other]\nx=1\n");
        // The unclosed header is written back closed, although it counted as bad when read.
        QTest::newRow("bad lines dropped")
            << QByteArray("[General\nCRC=1\noops\n") << QByteArray("[General]\nCRC=1\nMono=1\n");
    }
    void rewrite()
    {
        QFETCH(QByteArray, before);
        SettingsFile file = SettingsFile::parse(before);
        file.set(u"Mono"_s, u"1"_s);
        QTEST(file.toBytes(), "after");
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "test_settingsfile.moc"
