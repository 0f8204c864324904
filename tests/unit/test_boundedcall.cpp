#include "files/boundedcall.h"
#include "support/stuckcall.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Set in the copy of this program that checks how a process with stuck workers ends.
const char *const exitCheck = "BOUNDEDCALL_EXIT_CHECK";

// A worker stuck for good, once given up on and once never waited for; then the
// program ends as programs do, through the application's and the statics' ends.
int endWithStuckWorkers(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Never let go, nor destroyed, which would let its calls go.
    static const auto *const stuck = new StuckCall; // held by a static: not a leak
    (void)runDetached(stuck->thenAnswer(1));
    if (callWithin(stuck->thenAnswer(2), 100ms))
        return 2;
    return 0;
}

} // namespace

class BoundedCallTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<int>("takesMs");
        QTest::newRow("at once") << 0;
        // Past the short blocking wait, so the answer comes to the event loop.
        QTest::newRow("slowly") << 400;
    }
    // An answer within the bound is the answer, however it comes.
    void answers()
    {
        QFETCH(int, takesMs);
        const std::optional<QString> answer = callWithin(
            [takesMs] {
                QThread::msleep(ulong(takesMs));
                return u"there"_s;
            },
            10s);
        QCOMPARE(answer, std::optional<QString>(u"there"_s));
    }

    // A stuck call is given up on at the bound; it goes on alone, and its answer,
    // when it comes, lands in state that is still there.
    void givesUpOnAStuckCall()
    {
        StuckCall stuck;
        const auto wrote = std::make_shared<std::atomic<bool>>(false);
        QElapsedTimer clock;
        clock.start();
        const std::optional<int> answer = callWithin(
            [&stuck, wrote] {
                stuck.block();
                wrote->store(true);
                return 7;
            },
            500ms);
        QVERIFY(!answer);
        QVERIFY(clock.elapsed() >= 450);
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(StuckCall::answeredWithin).count());
        QCOMPARE(stuck.blocked(), 1);
        stuck.release();
        QTRY_VERIFY(wrote->load());
    }

    // A real call that blocks in the kernel: opening a named pipe for reading waits
    // for a writer.
    void givesUpOnAPipeWithoutWriter()
    {
        const QByteArray pipe = QFile::encodeName(m_dir.filePath(u"pipe"_s));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        const auto opened = std::make_shared<std::atomic<int>>(-2);
        QElapsedTimer clock;
        clock.start();
        const std::optional<int> answer = callWithin(
            [pipe, opened] {
                const int fd = ::open(pipe.constData(), O_RDONLY | O_CLOEXEC);
                opened->store(fd);
                return fd;
            },
            500ms);
        QVERIFY(!answer);
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(StuckCall::answeredWithin).count());
        QCOMPARE(opened->load(), -2);
        // A writer lets the stuck open go.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(writer >= 0);
        QTRY_VERIFY(opened->load() >= 0);
        ::close(opened->load());
        ::close(writer);
    }

    // While it waits, the caller's event loop runs: timers fire, windows paint.
    void eventsRunWhileWaiting()
    {
        StuckCall stuck;
        bool fired = false;
        QObject scope; // a timer that never fired goes with the test
        QTimer::singleShot(0, &scope, [&fired] { fired = true; });
        QVERIFY(!callWithin(stuck.thenAnswer(1), 500ms));
        QVERIFY(fired);
    }

    void runDetachedDeliversItsResult()
    {
        StuckCall stuck;
        const QFuture<QString> future = runDetached(stuck.thenAnswer(u"late"_s));
        QVERIFY(!future.isFinished());
        stuck.release();
        QTRY_VERIFY(future.isFinished());
        QCOMPARE(future.result(), u"late"_s);
    }

    // Nothing joins a stuck worker: a program with one ends at once.
    void stuckWorkersDoNotHoldUpTheExit()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(exitCheck), u"1"_s);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(
            int(std::chrono::milliseconds(StuckCall::answeredWithin).count()));
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the program waited for its stuck worker");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(exitCheck))
        return endWithStuckWorkers(argc, argv);
    QCoreApplication app(argc, argv);
    BoundedCallTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boundedcall.moc"
