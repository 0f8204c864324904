#include "batch/batchplan.h"
#include "batch/batchsummary.h"
#include "encode/mp3path.h"
#include "queue/filedata.h"
#include "queue/intakesearch.h"
#include "support/audiofixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BatchSummary::End)

// The target path of a row, from the folder search down to the MP3's place, the
// skip of what is done already, and the summary's words.
class BatchPlanTest : public QObject
{
    Q_OBJECT

    // What a search of searched (relative to root) finds: each file's path below
    // root and where its MP3 goes in "/t".
    static QStringList searched(const QDir &root, const QString &searched, bool keepFolders)
    {
        QStringList found;
        const std::atomic<bool> stop = false;
        carryOutIntakePath(
            root.filePath(searched),
            [&](SearchStep &&step) {
                if (step.kind != SearchStep::Kind::File)
                    return;
                TFileData d;
                d.Path = step.file.path;
                d.relativeFolder = step.file.relativeFolder;
                found << root.relativeFilePath(d.Path) + u" -> "_s +
                             rowTargetPath(d, u"/t"_s, keepFolders);
            },
            stop);
        return found;
    }

private Q_SLOTS:
    void tree_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("keepFolders");
        QTest::addColumn<QStringList>("found");
        const QStringList music{u"Music/Album/CD1/01.wav"_s, u"Music/Album/CD2/01.wav"_s,
                                u"Music/top.wav"_s};
        QTest::newRow("nested folders")
            << music << u"Music"_s << true
            << QStringList{u"Music/Album/CD1/01.wav -> /t/Album/CD1/01.mp3"_s,
                           u"Music/Album/CD2/01.wav -> /t/Album/CD2/01.mp3"_s,
                           u"Music/top.wav -> /t/top.mp3"_s};
        QTest::newRow("searched lower down")
            << music << u"Music/Album/"_s << true
            << QStringList{u"Music/Album/CD1/01.wav -> /t/CD1/01.mp3"_s,
                           u"Music/Album/CD2/01.wav -> /t/CD2/01.mp3"_s};
        QTest::newRow("tree not kept") << music << u"Music"_s << false
                                       << QStringList{u"Music/Album/CD1/01.wav -> /t/01.mp3"_s,
                                                      u"Music/Album/CD2/01.wav -> /t/01.mp3"_s,
                                                      u"Music/top.wav -> /t/top.mp3"_s};
        QTest::newRow("a file queued alone")
            << music << u"Music/Album/CD1/01.wav"_s << true
            << QStringList{u"Music/Album/CD1/01.wav -> /t/01.mp3"_s};
        QTest::newRow("spaces and non-ASCII")
            << QStringList{u"M/Für Elise (live)/Side A/01 Lento.wav"_s} << u"M"_s << true
            << QStringList{u"M/Für Elise (live)/Side A/01 Lento.wav -> "
                           u"/t/Für Elise (live)/Side A/01 Lento.mp3"_s};
        QTest::newRow("a folder named like a way out")
            << QStringList{u"M/..x/a.wav"_s} << u"M"_s << true
            << QStringList{u"M/..x/a.wav -> /t/..x/a.mp3"_s};
    }
    void tree()
    {
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        const QDir root(dir.path());
        for (const QString &name : files)
            fixtures::write(root, name, fixtures::wave(1000));
        QFETCH(QString, searched);
        QFETCH(bool, keepFolders);
        QTEST(BatchPlanTest::searched(root, searched, keepFolders), "found");
    }

    // Only plain names below: anything else puts the MP3 in the target folder itself.
    void relativeFolder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << u"a/b/"_s << u"a/b/"_s;
        QTest::newRow("without the last slash") << u"a/b"_s << u"a/b/"_s;
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("up") << u"../x/"_s << QString();
        QTest::newRow("up inside") << u"a/../../x/"_s << QString();
        QTest::newRow("absolute") << u"/etc/"_s << QString();
        QTest::newRow("empty part") << u"a//b/"_s << QString();
        QTest::newRow("dot") << u"a/./b/"_s << QString();
        QTest::newRow("dots in a name") << u"a..b/"_s << u"a..b/"_s;
    }
    void relativeFolder()
    {
        QFETCH(QString, given);
        QTEST(safeRelativeFolder(given), "safe");
        TFileData d;
        d.Path = u"/m/x.wav"_s;
        d.relativeFolder = given;
        QFETCH(QString, safe);
        QCOMPARE(rowTargetPath(d, u"/t/"_s, true), u"/t/"_s + safe + u"x.mp3"_s);
    }

    void distinct_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("distinct");
        QTest::newRow("first free") << u"/t/01.mp3"_s << QStringList{} << u"/t/01 (2).mp3"_s;
        QTest::newRow("past the taken")
            << u"/t/01.mp3"_s << QStringList{u"/t/01 (2).mp3"_s, u"/t/01 (3).mp3"_s}
            << u"/t/01 (4).mp3"_s;
        QTest::newRow("dot in a folder") << u"/t.d/01"_s << QStringList{} << u"/t.d/01 (2)"_s;
    }
    void distinct()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, taken);
        QTEST(distinctPath(path, [&](const QString &p) { return taken.contains(p); }), "distinct");
    }

    // Done already only when the MP3 is strictly newer than its source.
    void encodedAlready_data()
    {
        QTest::addColumn<int>("mp3Age"); // seconds after the source
        QTest::addColumn<bool>("done");
        QTest::newRow("newer") << 10 << true;
        QTest::newRow("equal") << 0 << false;
        QTest::newRow("older") << -10 << false;
        QTest::newRow("no MP3") << 99999 << false;
    }
    void encodedAlready()
    {
        QFETCH(int, mp3Age);
        QTemporaryDir dir;
        const QString source = fixtures::write(QDir(dir.path()), u"a.wav"_s, fixtures::wave(100));
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const auto setTime = [](const QString &path, time_t t) {
            const utimbuf times{t, t};
            return ::utime(QFile::encodeName(path).constData(), &times) == 0;
        };
        QVERIFY(setTime(source, 1000000000));
        if (mp3Age != 99999) {
            QFile f(mp3);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(setTime(mp3, 1000000000 + mp3Age));
        }
        QTEST(::encodedAlready(source, mp3), "done");
    }

    void summary_data()
    {
        QTest::addColumn<BatchSummary::End>("end");
        QTest::addColumn<int>("encoded");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        const QString t = u"/home/me/Music-mp3"_s;
        QTest::newRow("done")
            << BatchSummary::End::Done << 12 << 1 << 1 << t
            << u"12 files encoded, 1 skipped, 1 failed in 00:04:31 → /home/me/Music-mp3"_s;
        QTest::newRow("one file, beside its source")
            << BatchSummary::End::Done << 1 << 0 << 0 << QString()
            << u"1 file encoded in 00:04:31"_s;
        QTest::newRow("all skipped")
            << BatchSummary::End::Done << 0 << 9 << 0 << t
            << u"No files encoded, 9 skipped in 00:04:31 → /home/me/Music-mp3"_s;
        QTest::newRow("stopped") << BatchSummary::End::Stopped << 3 << 0 << 0 << t
                                 << u"Stopped: 3 files encoded in 00:04:31 → /home/me/Music-mp3"_s;
        QTest::newRow("halted")
            << BatchSummary::End::Halted << 2 << 0 << 1 << t
            << u"Halted: 2 files encoded, 1 failed in 00:04:31 → /home/me/Music-mp3"_s;
    }
    void summary()
    {
        BatchSummary s;
        QFETCH(BatchSummary::End, end);
        QFETCH(int, encoded);
        QFETCH(int, skipped);
        QFETCH(int, failed);
        QFETCH(QString, folder);
        s.end = end;
        s.encoded = encoded;
        s.skipped = skipped;
        s.failed = failed;
        s.elapsedMs = 271999;
        s.targetFolder = folder;
        QTEST(batchSummaryText(s), "text");
    }
};

QTEST_GUILESS_MAIN(BatchPlanTest)
#include "test_batchplan.moc"
