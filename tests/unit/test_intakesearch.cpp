#include "queue/folderscan.h"
#include "queue/intakesearch.h"
#include "support/audiofixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

class IntakeSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Folders and files that go away while the walk is under way: a listed
    // subfolder gives nothing, a listed file is refused as gone, the rest goes on.
    void vanishingDuringTheWalk()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        for (const QString &name : {u"a/1.wav"_s, u"a/2.wav"_s, u"b/x.wav"_s, u"c/3.wav"_s})
            fixtures::write(root, name, fixtures::wave(1000));
        const QString top = dir.path() + u'/';
        QStringList steps;
        const std::atomic<bool> stop = false;
        carryOutIntakePath(
            dir.path(),
            [&](SearchStep &&step) {
                const QString path = step.file.path.mid(top.size());
                steps << u"%1 %2 %3"_s.arg(int(step.kind)).arg(path).arg(int(step.file.refusal));
                if (step.kind == SearchStep::Kind::Folder && path == u"a/"_s)
                    QVERIFY(QDir(top + u"b"_s).removeRecursively());
                if (step.kind == SearchStep::Kind::File && path == u"a/1.wav"_s)
                    QVERIFY(QFile::remove(top + u"a/2.wav"_s));
            },
            stop);
        const auto folder = int(SearchStep::Kind::Folder), file = int(SearchStep::Kind::File);
        QCOMPARE(steps, (QStringList{u"%1  0"_s.arg(int(SearchStep::Kind::FolderCommand)),
                                     u"%1  0"_s.arg(folder), u"%1 a/ 0"_s.arg(folder),
                                     u"%1 a/1.wav 0"_s.arg(file),
                                     u"%1 a/2.wav %2"_s.arg(file).arg(int(Refusal::Missing)),
                                     u"%1 c/ 0"_s.arg(folder), u"%1 c/3.wav 0"_s.arg(file)}));
    }

    // A folder large enough to be probed on several threads: each file arrives once,
    // in file-manager order, with what was probed of that file and no other; a stop
    // from the sink ends the walk at once.
    void largeFolderInOrder_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("stopAfter"); // 0: never
        QTest::newRow("a few") << 5 << 0;
        QTest::newRow("many") << 300 << 0;
        QTest::newRow("stopped") << 300 << 37;
    }
    void largeFolderInOrder()
    {
        QFETCH(int, files);
        QFETCH(int, stopAfter);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QStringList want;
        for (int i = 0; i < files; ++i) {
            // Every name its own title, and its own length to tell the headers apart.
            const QString name = u"track %1.wav"_s.arg(i);
            const QByteArray bytes = fixtures::infoWave({{"INAM", name.toUtf8()}}, 1000 + 2 * i);
            fixtures::write(root, name, bytes);
            want << name;
        }
        std::sort(want.begin(), want.end(), fileManagerLess);
        if (stopAfter > 0)
            want = want.first(stopAfter);
        const QString top = dir.path() + u'/';
        QStringList got;
        std::atomic<bool> stop = false;
        carryOutIntakePath(
            dir.path(),
            [&](SearchStep &&step) {
                if (step.kind != SearchStep::Kind::File)
                    return;
                QVERIFY(!stop);
                const QString name = step.file.path.mid(top.size());
                QCOMPARE(step.file.flags, quint32(AddOk));
                QCOMPARE(step.file.tags.title, name);
                QCOMPARE(step.file.header.fileSize, QFileInfo(step.file.path).size());
                got << name;
                if (got.size() == stopAfter)
                    stop = true;
            },
            stop);
        QCOMPARE(got, want);
    }

    // However the takes fall, every step arrives once, in order, and the end is
    // told once, after the last.
    void stepsArriveInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perTake");
        QTest::addColumn<int>("burst"); // steps between pauses of the search
        QTest::newRow("none") << 0 << 5 << 0;
        QTest::newRow("one take") << 3 << 256 << 0;
        QTest::newRow("many small takes") << 20000 << 7 << 0;
        QTest::newRow("takes faster than the search") << 200 << 256 << 10;
    }
    void stepsArriveInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, perTake);
        QFETCH(int, burst);
        IntakeSearch search(nullptr, [count, burst](const QString &, const IntakeSearch::Sink &sink,
                                                    const std::atomic<bool> &) {
            for (int i = 0; i < count; ++i) {
                if (burst && i % burst == 0)
                    QThread::msleep(2);
                sink(SearchStep{
                    SearchStep::Kind::File,
                    ProbedFile{QString::number(i), AddOk, Refusal::None, {}, {}, {}, {}}});
            }
        });
        QStringList got;
        int ends = 0;
        // Takes come back for the rest, as the window does.
        QTimer turn;
        turn.setSingleShot(true);
        connect(&turn, &QTimer::timeout, this, [&] {
            bool done = false;
            const std::vector<SearchStep> steps = search.take(std::size_t(perTake), &done);
            for (const SearchStep &step : steps)
                got << step.file.path;
            ends += done;
            if (!done && !steps.empty())
                turn.start();
        });
        connect(&search, &IntakeSearch::stepsWaiting, &turn, qOverload<>(&QTimer::start));
        search.start(u"/"_s);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 20000);
        QCOMPARE(got.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(got[i], QString::number(i));
        QVERIFY(!search.isRunning());
    }

    // A command stuck in the kernel (an open() on a dead mount) does not hold up
    // stop(), and nothing it finds afterwards arrives.
    void stopLetsAStuckCommandGo()
    {
        QSemaphore mount;
        std::atomic<bool> returned = false;
        IntakeSearch search(nullptr, [&](const QString &, const IntakeSearch::Sink &sink,
                                         const std::atomic<bool> &) {
            sink(SearchStep{SearchStep::Kind::Folder,
                            ProbedFile{u"/net/"_s, AddOk, {}, {}, {}, {}, {}}});
            mount.acquire();
            sink(SearchStep{SearchStep::Kind::File,
                            ProbedFile{u"/net/a.wav"_s, AddOk, {}, {}, {}, {}, {}}});
            returned = true;
        });
        int waiting = 0;
        connect(&search, &IntakeSearch::stepsWaiting, this, [&] {
            ++waiting;
            bool done = false;
            QCOMPARE(search.take(100, &done).size(), std::size_t(1));
        });
        search.start(u"/net/"_s);
        QTRY_COMPARE(waiting, 1);
        QElapsedTimer stopping;
        stopping.start();
        search.stop();
        QVERIFY2(stopping.elapsed() < 5000, qPrintable(QString::number(stopping.elapsed())));
        QVERIFY(!search.isRunning());
        mount.release();
        QTRY_VERIFY(returned);
        QCoreApplication::processEvents();
        QCOMPARE(waiting, 1);
        bool done = false;
        QVERIFY(search.take(100, &done).empty());
    }
};

QTEST_MAIN(IntakeSearchTest)
#include "test_intakesearch.moc"
