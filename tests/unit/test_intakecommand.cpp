#include "queue/folderscan.h"
#include "intake/intakecommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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
        QTest::newRow("plain") << QStringList{u"[\"/m/a.wav\"]"_qs} << true << u"/m/a.wav"_qs;
        QTest::newRow("bracket in name")
            << QStringList{u"[\"/m/Track [Live].wav\"]"_qs} << true << u"/m/Track [Live].wav"_qs;
        QTest::newRow("quote bracket in name")
            << QStringList{u"[\"/m/a\"]b.wav\"]"_qs} << true << u"/m/a\"]b.wav"_qs;
        QTest::newRow("relative") << QStringList{u"[\"a.wav\"]"_qs} << true << u"a.wav"_qs;
        QTest::newRow("trailing line break")
            << QStringList{u"[\"/m/a.wav\"]\r\n"_qs} << true << u"/m/a.wav"_qs;
        QTest::newRow("lines joined")
            << QStringList{u"[\"/m/a"_qs, u"b.wav\"]"_qs} << true << u"/m/a\r\nb.wav"_qs;
        QTest::newRow("no bracket") << QStringList{u"/m/a.wav"_qs} << false << QString();
        QTest::newRow("no closing") << QStringList{u"[\"/m/a.wav"_qs} << false << QString();
        QTest::newRow("empty path") << QStringList{u"[\"\"]"_qs} << false << QString();
        QTest::newRow("text after") << QStringList{u"[\"/m/a.wav\"] x"_qs} << false << QString();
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
        for (const QString &p : {u"/m/Track [Live].wav"_qs, u"x\"]y"_qs, u"-a.wav"_qs})
            QCOMPARE(intakePathOf({intakeCommand(p)}).value_or(QString()), p);
    }

    void absolute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        QTest::newRow("relative") << u"a.wav"_qs << u"/home/u/a.wav"_qs;
        QTest::newRow("dot slash") << u"./././a.wav"_qs << u"/home/u/a.wav"_qs;
        QTest::newRow("parent kept") << u"../x/a.wav"_qs << u"/home/u/../x/a.wav"_qs;
        QTest::newRow("absolute") << u"/m/a.wav"_qs << u"/m/a.wav"_qs;
        QTest::newRow("dash") << u"-a.wav"_qs << u"/home/u/-a.wav"_qs;
    }
    void absolute()
    {
        QFETCH(QString, path);
        QTEST(absolutePathFor(path, u"/home/u"_qs), "absolute");
    }

    void argumentRule()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        touch(dir, u"Take 10.wav"_qs);
        touch(dir, u"take 9.wav"_qs);
        QVERIFY(dir.mkdir(u"sub"_qs));
        const QString base = tmp.path() + u'/';
        QCOMPARE(pathFromArgument(base + u"Take 10.wav"_qs), base + u"Take 10.wav"_qs);
        QCOMPARE(pathFromArgument(base + u"sub"_qs), base + u"sub"_qs);
        QCOMPARE(pathFromArgument(base + u"*.wav"_qs), base + u"take 9.wav"_qs);
        QCOMPARE(pathFromArgument(base + u"*.mp3"_qs), base + u"*.mp3"_qs);
        QCOMPARE(pathFromArgument(base + u"missing.wav"_qs), base + u"missing.wav"_qs);
    }

    void fileManagerOrder()
    {
        const QStringList expected{u"1.wav"_qs,       u"2.wav"_qs,        u"02b.wav"_qs,
                                   u"10.wav"_qs,      u"a.wav"_qs,        u"B.wav"_qs,
                                   u"b2.wav"_qs,      u"b10.wav"_qs,      u"track 1.wav"_qs,
                                   u"Track 2.wav"_qs, u"track 12.wav"_qs, u"Track [Live].wav"_qs};
        QStringList shuffled = expected;
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
        std::sort(shuffled.begin(), shuffled.end(), fileManagerLess);
        QCOMPARE(shuffled, expected);
        // A strict order: names that differ only in case still compare one way.
        QVERIFY(fileManagerLess(u"A.wav"_qs, u"a.wav"_qs) !=
                fileManagerLess(u"a.wav"_qs, u"A.wav"_qs));
        QVERIFY(!fileManagerLess(u"a.wav"_qs, u"a.wav"_qs));
    }

    void listing()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        for (const QString &n : {u"b.WAV"_qs, u"a.wav"_qs, u"c.aiff"_qs, u"d.aif"_qs,
                                 u".hidden.wav"_qs, u"notes.txt"_qs})
            touch(dir, n);
        QVERIFY(dir.mkdir(u"folder.wav"_qs));
        QVERIFY(dir.mkdir(u"Sub 10"_qs));
        QVERIFY(dir.mkdir(u"sub 9"_qs));
        QVERIFY(QFile::link(tmp.path() + u"/sub 9"_qs, tmp.path() + u"/link"_qs));
        QVERIFY(QFile::link(tmp.path() + u"/nowhere"_qs, tmp.path() + u"/broken.wav"_qs));

        QCOMPARE(listSubfolders(tmp.path()),
                 (QStringList{u"folder.wav"_qs, u"link"_qs, u"sub 9"_qs, u"Sub 10"_qs}));
        QCOMPARE(listMatching(tmp.path(), u"*.wav"_qs),
                 (QStringList{u".hidden.wav"_qs, u"a.wav"_qs, u"b.WAV"_qs, u"broken.wav"_qs,
                              u"folder.wav"_qs}));
        QCOMPARE(listMatching(tmp.path(), u"*.aif"_qs), QStringList{u"d.aif"_qs});
        QCOMPARE(listMatching(tmp.path(), u"*.aiff"_qs), QStringList{u"c.aiff"_qs});
        QVERIFY(listSubfolders(tmp.path() + u"/missing"_qs).isEmpty());
    }
};

QTEST_GUILESS_MAIN(IntakeCommandTest)
#include "test_intakecommand.moc"
