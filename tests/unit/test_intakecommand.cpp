/*
 * Checks how a path travels in the intake command, how a typed argument becomes a path, and how
 * folders are listed and sorted. The parsing and sorting tests work on strings alone, while the
 * argument and listing tests build small folders of empty files. The file-manager order ties them
 * together: it decides which match a wildcard argument stands for and the order in which listings
 * come back.
 */
#include "intake/intakecommand.h"
#include "queue/folderscan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// touch() is kept out of the slots so that QTest does not run it as a test. A QVERIFY failing
// inside it records the failure but returns only from touch(), not from the test that called it.
class IntakeCommandTest : public QObject
{
    Q_OBJECT

    static void touch(const QDir &dir, const QString &name)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void pathOf_data()
    {
        QTest::addColumn<QStringList>("msg");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringList{u"[\"/m/a.wav\"]"_s} << true << u"/m/a.wav"_s;
        QTest::newRow("bracket in name")
            << QStringList{u"[\"/m/Track [Live].wav\"]"_s} << true << u"/m/Track [Live].wav"_s;
        // The name itself holds a quote and a bracket, unescaped. The path therefore ends at the
        // last such pair, not the first: stopping early would give /m/a.
        QTest::newRow("quote bracket in name")
            << QStringList{u"[\"/m/a\"]b.wav\"]"_s} << true << u"/m/a\"]b.wav"_s;
        QTest::newRow("relative") << QStringList{u"[\"a.wav\"]"_s} << true << u"a.wav"_s;
        QTest::newRow("trailing line break")
            << QStringList{u"[\"/m/a.wav\"]\r\n"_s} << true << u"/m/a.wav"_s;
        // The message comes as a list of lines, and they are joined with \r\n, so a line break
        // inside a name survives.
        QTest::newRow("lines joined")
            << QStringList{u"[\"/m/a"_s, u"b.wav\"]"_s} << true << u"/m/a\r\nb.wav"_s;
        QTest::newRow("no bracket") << QStringList{u"/m/a.wav"_s} << false << QString();
        QTest::newRow("no closing") << QStringList{u"[\"/m/a.wav"_s} << false << QString();
        // Well-formed brackets around nothing are still refused, so a valid result is not an empty
        // path.
        QTest::newRow("empty path") << QStringList{u"[\"\"]"_s} << false << QString();
        QTest::newRow("text after") << QStringList{u"[\"/m/a.wav\"] x"_s} << false << QString();
        QTest::newRow("nothing") << QStringList{} << false << QString();
    }
    void pathOf()
    {
        QFETCH(QStringList, msg);
        QFETCH(bool, valid);
        const std::optional<QString> path = intakePathOf(msg);
        QCOMPARE(path.has_value(), valid);
        if (valid)
            QTEST(*path, "path");
    }

    void commandRoundTrip()
    {
        // A refused command becomes an empty string through value_or, which fails the comparison
        // instead of reading an empty optional.
        for (const QString &p : {u"/m/Track [Live].wav"_s, u"x\"]y"_s, u"-a.wav"_s})
            QCOMPARE(intakePathOf({intakeCommand(p)}).value_or(QString()), p);
    }

    void absolute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        QTest::newRow("relative") << u"a.wav"_s << u"/home/u/a.wav"_s;
        QTest::newRow("dot slash") << u"./././a.wav"_s << u"/home/u/a.wav"_s;
        // The ".." stays because folding it away could name another folder when the part before it
        // is a link. Leading "./" parts are dropped.
        QTest::newRow("parent kept") << u"../x/a.wav"_s << u"/home/u/../x/a.wav"_s;
        QTest::newRow("absolute") << u"/m/a.wav"_s << u"/m/a.wav"_s;
        QTest::newRow("dash") << u"-a.wav"_s << u"/home/u/-a.wav"_s;
    }
    void absolute()
    {
        QFETCH(QString, path);
        QTEST(absolutePathFor(path, u"/home/u"_s), "absolute");
    }

    void argumentRule_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("path");
        QTest::newRow("an existing file as typed") << u"Take 10.wav"_s << u"Take 10.wav"_s;
        QTest::newRow("a folder") << u"sub"_s << u"sub"_s;
        // Both "Take 10.wav" and "take 9.wav" match. Case is ignored and 9 is less than 10, so
        // "take 9.wav" comes first.
        QTest::newRow("first match in file-manager order") << u"*ake *.wav"_s << u"take 9.wav"_s;
        QTest::newRow("a dot name sorts first") << u"*.wav"_s << u".hidden.wav"_s;
        QTest::newRow("no match: unchanged") << u"*.mp3"_s << u"*.mp3"_s;
        QTest::newRow("missing: unchanged") << u"missing.wav"_s << u"missing.wav"_s;
        QTest::newRow("? is one character") << u"Take 1?.wav"_s << u"Take 10.wav"_s;
        QTest::newRow("* matches a leading dot") << u"*hidden*"_s << u".hidden.wav"_s;
        // Brackets are letters: a missing name never becomes another file.
        QTest::newRow("brackets are no set") << u"Track [Lx].wav"_s << u"Track [Lx].wav"_s;
        // The bracket is matched as itself while the star still works, so "Track L.wav" is no
        // match here.
        QTest::newRow("brackets with a star") << u"Track [L*"_s << u"Track [Live].wav"_s;
        // As a pattern the folder part would find sub/x.wav; only the last part of the path may
        // hold wildcards.
        QTest::newRow("wildcards in the folder are letters") << u"s*/x.wav"_s << u"s*/x.wav"_s;
        QTest::newRow("star in a subfolder") << u"sub/*"_s << u"sub/x.wav"_s;
        QTest::newRow("several stars") << u"T*k*1*"_s << u"Take 10.wav"_s;
    }
    void argumentRule()
    {
        QFETCH(QString, argument);
        QFETCH(QString, path);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        // "Track L.wav" is the trap for the bracket rows: read as a set, [Lx] would match it.
        for (const QString &name : {u"Take 10.wav"_s, u"take 9.wav"_s, u".hidden.wav"_s,
                                    u"Track L.wav"_s, u"Track [Live].wav"_s})
            touch(dir, name);
        QVERIFY(dir.mkdir(u"sub"_s));
        touch(QDir(tmp.filePath(u"sub"_s)), u"x.wav"_s);
        const QString base = tmp.path() + u'/';
        // The rows run twice, first with the folder in front and then relative to the current
        // folder.
        QCOMPARE(pathFromArgument(base + argument), base + path);
        // Relative arguments stay relative.
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. It is put back before the comparison,
        // because a failing QCOMPARE returns at once and would leave later tests in a deleted
        // folder.
        QVERIFY(QDir::setCurrent(tmp.path()));
        const QString relative = pathFromArgument(argument);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(relative, path);
    }

    void fileManagerOrder()
    {
        // Numbers compare by value, so 2 comes before 10 and 02b sits next to 2. Letters ignore
        // case, which puts B.wav between a.wav and b2.wav.
        const QStringList expected{u"1.wav"_s,       u"2.wav"_s,        u"02b.wav"_s,
                                   u"10.wav"_s,      u"a.wav"_s,        u"B.wav"_s,
                                   u"b2.wav"_s,      u"b10.wav"_s,      u"track 1.wav"_s,
                                   u"Track 2.wav"_s, u"track 12.wav"_s, u"Track [Live].wav"_s};
        QStringList shuffled = expected;
        // Reversing and then rotating by 5 gives the same disorder on every run, so a failure can
        // be repeated.
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
        std::sort(shuffled.begin(), shuffled.end(), fileManagerLess);
        QCOMPARE(shuffled, expected);
        // A strict order: names that differ only in case still compare one way.
        QVERIFY(fileManagerLess(u"A.wav"_s, u"a.wav"_s) != fileManagerLess(u"a.wav"_s, u"A.wav"_s));
        // A name is not less than itself; std::sort relies on this.
        QVERIFY(!fileManagerLess(u"a.wav"_s, u"a.wav"_s));
    }

    void listing()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        for (const QString &n :
             {u"b.WAV"_s, u"a.wav"_s, u"c.aiff"_s, u"d.aif"_s, u".hidden.wav"_s, u"notes.txt"_s})
            touch(dir, n);
        // A folder with a matching name is there to show that listMatching goes by name and does
        // not leave folders out.
        QVERIFY(dir.mkdir(u"folder.wav"_s));
        QVERIFY(dir.mkdir(u"Sub 10"_s));
        QVERIFY(dir.mkdir(u"sub 9"_s));
        QVERIFY(QFile::link(tmp.path() + u"/sub 9"_s, tmp.path() + u"/link"_s));
        // A link to nothing is listed by its name among the matches, but it is no subfolder. The
        // link to "sub 9" does count as one.
        QVERIFY(QFile::link(tmp.path() + u"/nowhere"_s, tmp.path() + u"/broken.wav"_s));

        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(listSubfolders(tmp.path()),
                 (QStringList{u"folder.wav"_s, u"link"_s, u"sub 9"_s, u"Sub 10"_s}));
        QCOMPARE(listMatching(tmp.path(), u"*.wav"_s),
                 (QStringList{u".hidden.wav"_s, u"a.wav"_s, u"b.WAV"_s, u"broken.wav"_s,
                              u"folder.wav"_s}));
        // The pattern has to cover the whole name, so *.aif does not pick up c.aiff.
        QCOMPARE(listMatching(tmp.path(), u"*.aif"_s), QStringList{u"d.aif"_s});
        QCOMPARE(listMatching(tmp.path(), u"*.aiff"_s), QStringList{u"c.aiff"_s});
        // One reading for several patterns gives each its own list, in their order.
        const QStringList patterns{u"*.aiff"_s, u"*.txt"_s, u"*.ogg"_s, u"*.wav"_s, u"*.AIF"_s};
        QList<QStringList> each;
        for (const QString &pattern : patterns)
            each << listMatching(tmp.path(), pattern);
        // *.ogg finds nothing but keeps its empty list in the middle, so results can be matched to
        // patterns by index.
        QCOMPARE(listMatchingEach(tmp.path(), patterns), each);
        // Guards against both sides being empty alike, and shows that *.AIF finds d.aif.
        QCOMPARE(each.constLast(), QStringList{u"d.aif"_s});
        QVERIFY(listSubfolders(tmp.path() + u"/missing"_s).isEmpty());
        // A missing folder gives five empty lists, one for each pattern, and not an empty outer
        // list.
        QCOMPARE(listMatchingEach(tmp.path() + u"/missing"_s, patterns),
                 QList<QStringList>(patterns.size()));
    }
};

QTEST_GUILESS_MAIN(IntakeCommandTest)
#include "test_intakecommand.moc"
