// The texts of the file managers' "Make mp3" entry: its Exec read back as a
// launcher reads it, and the MIME types it is offered for.

#include "settings/verbfiles.h"
#include "support/execwords.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace execwords;

class VerbFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Undoing the string escapes, splitting by the Exec rule and expanding the
    // field codes gives the program back unchanged, followed by "--" and the files.
    void execReadsBack_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << u"/usr/bin/wendrow"_s;
        QTest::newRow("spaces") << u"/opt/My Tools/wendrow"_s;
        QTest::newRow("double quotes") << u"/opt/\"quoted\"/wendrow"_s;
        QTest::newRow("single quote") << u"/home/it's mine/wendrow"_s;
        QTest::newRow("dollar") << u"/opt/$HOME/${x}/wendrow"_s;
        QTest::newRow("percent and field codes") << u"/opt/100%/%F %f %%/wendrow"_s;
        QTest::newRow("backslashes") << u"/opt/a\\b\\\\c\\$\\\"/x\\"_s;
        QTest::newRow("backtick") << u"/opt/`id`/wendrow"_s;
        QTest::newRow("not ASCII") << u"/home/jürgen/Müsik/日本語/wendrow"_s;
        QTest::newRow("newline and tab") << u"/opt/two\nlines\tand tab/wendrow"_s;
        QTest::newRow("reserved") << u"/opt/a;b|c&d<e>f~g*h?i#j(k)/wendrow"_s;
    }
    void execReadsBack()
    {
        QFETCH(QString, program);
        const QString exec = shellVerbExec(program);
        // A key file value ends at the end of its line.
        QVERIFY(!exec.contains(u'\n') && !exec.contains(u'\r'));
        const std::optional<QStringList> args = splitDesktopExec(unescapeString(exec));
        QVERIFY2(args, qPrintable(exec));
        const QStringList files{u"/music/a b.wav"_s, u"/music/%F.wav"_s};
        QCOMPARE(expandFieldCodes(*args, files), (QStringList{program, u"--"_s} + files));
    }

    // The order of the two levels: a literal backslash takes four backslashes in the
    // file, a dollar sign two.
    void execText()
    {
        QCOMPARE(desktopExecArgument(u"a\\b$c\"d`e%f"_s), u"\"a\\\\b\\$c\\\"d\\`e%%f\""_s);
        QCOMPARE(shellVerbExec(u"/a\\b/$c"_s), u"\"/a\\\\\\\\b/\\\\$c\" -- %F"_s);
    }

    // ".aif" and ".aiff" share their type, as ".ogg", ".oga" and ".opus" do, each named
    // once; the Ogg subtypes that file managers find by content come with them.
    void mimeClasses()
    {
        QCOMPARE(shellVerbClasses(),
                 (QStringList{u"audio/x-wav"_s, u"audio/x-aiff"_s, u"audio/flac"_s, u"audio/ogg"_s,
                              u"audio/x-vorbis+ogg"_s, u"audio/x-opus+ogg"_s, u"inode/directory"_s,
                              u"inode/mount-point"_s}));
    }
};

QTEST_GUILESS_MAIN(VerbFilesTest)
#include "test_verbfiles.moc"
