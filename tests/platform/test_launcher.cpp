#include "linux/processlauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;
using State = IEncoderLauncher::State;

namespace {

const QString shell = u"/bin/sh"_s;

// sh -c script, with $1... set to args.
QStringList script(const QString &text, const QStringList &args = {})
{
    return QStringList{u"-c"_s, text, u"sh"_s} + args;
}

struct ProcStat
{
    char state = '?';
    qint64 group = 0;
    qint64 session = 0;
};

// What the kernel says of pid; nothing once it is gone (reaped).
std::optional<ProcStat> procStat(qint64 pid)
{
    QFile file(u"/proc/%1/stat"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readAll();
    // The command name may hold blanks and parentheses; the fields follow the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 4)
        return std::nullopt;
    return ProcStat{fields[0].at(0), fields[2].toLongLong(), fields[3].toLongLong()};
}

bool isStopped(qint64 pid)
{
    const auto stat = procStat(pid);
    return stat && stat->state == 'T';
}

// Dead: gone, or a zombie waiting for a parent that is not us.
bool isDead(qint64 pid)
{
    const auto stat = procStat(pid);
    return !stat || stat->state == 'Z';
}

QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<qint64> readPids(const QString &path)
{
    const QByteArray text = readText(path);
    if (!text.endsWith('\n'))
        return {};
    QList<qint64> pids;
    for (const QByteArray &word : text.trimmed().split(' '))
        pids << word.toLongLong();
    return pids;
}

} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Starts a shell that writes its pid (and $! with background) into a file and
    // then becomes /bin/sleep, or waits for its background sleep. Returns the pids
    // once they are known, nothing when that fails.
    QList<qint64> startSleeper(ProcessEncoderLauncher &launcher, bool background = false)
    {
        const QString pidFile = file(u"pids"_s);
        QFile::remove(pidFile);
        const QString text = background ? u"/bin/sleep 30 & echo $$ $! > \"$1\"; wait"_s
                                        : u"echo $$ > \"$1\"; exec /bin/sleep 30"_s;
        if (!launcher.start(shell, script(text, {pidFile})))
            return {};
        QList<qint64> pids;
        if (!QTest::qWaitFor([&] { return !(pids = readPids(pidFile)).isEmpty(); }))
            return {};
        const QString comm = u"/proc/%1/comm"_s.arg(pids.first());
        if (!background && !QTest::qWaitFor([&] { return readText(comm) == "sleep\n"; }))
            return {};
        return pids;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void exitCodes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signal"); // that ended it, 0 for none
        QTest::newRow("success") << u"/bin/true"_s << QStringList{} << 0 << 0;
        QTest::newRow("1") << u"/bin/false"_s << QStringList{} << 1 << 0;
        QTest::newRow("7") << shell << script(u"exit 7"_s) << 7 << 0;
        QTest::newRow("9 is no signal") << shell << script(u"exit 9"_s) << 9 << 0;
        QTest::newRow("255 is the encoder giving up") << shell << script(u"exit 255"_s) << -1 << 0;
        QTest::newRow("killed") << shell << script(u"kill -KILL $$"_s) << -1 << 9;
        QTest::newRow("terminated") << shell << script(u"kill -TERM $$"_s) << -1 << 15;
    }
    void exitCodes()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(program, arguments));
        QVERIFY(exited.wait());
        const auto status = launcher.exitStatus();
        QCOMPARE(status.state, State::Exited);
        QTEST(int(status.code), "code");
        QTEST(int(status.signal), "signal");
        QCOMPARE(exited.count(), 1);
    }

    void runningUntilTerminated()
    {
        ProcessEncoderLauncher launcher;
        QCOMPARE(launcher.exitStatus().state, State::Unknown);
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(u"/bin/sleep"_s, {u"30"_s}));
        QCOMPARE(launcher.exitStatus().state, State::Running);
        launcher.terminate();
        const auto status = launcher.exitStatus();
        QCOMPARE(status.state, State::Exited);
        QCOMPARE(status.code, -1);
        // The caller ended it itself; a late exited() would read as the encoder halting.
        QTest::qWait(100);
        QCOMPARE(exited.count(), 0);
    }

    void missingProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("absolute path") << m_dir.filePath(u"no-such-encoder"_s);
        QTest::newRow("bare name") << u"wendrow-no-such-encoder"_s;
        QTest::newRow("not executable") << m_dir.filePath(u"plain"_s);
    }
    void missingProgram()
    {
        QFETCH(QString, program);
        QFile plain(m_dir.filePath(u"plain"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("#!/bin/sh\n");
        plain.close();

        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(!launcher.start(program, {}));
        QCOMPARE(launcher.exitStatus().state, State::Unknown);
        QTest::qWait(100);
        QCOMPARE(exited.count(), 0);
        // Nothing is left over that blocks the next file.
        QVERIFY(launcher.start(u"/bin/true"_s, {}));
        QVERIFY(exited.wait());
        QCOMPARE(launcher.exitStatus().code, 0);
    }

    void inheritsOnlyEnvironmentAndFolder()
    {
        // A descriptor without close-on-exec, as a library might leave one.
        const int leak = ::open("/dev/null", O_RDONLY);
        QVERIFY(leak > 2);
        qputenv("WENDROW_PROBE", "inherited value");

        ProcessEncoderLauncher launcher;
        const QList<qint64> pids = startSleeper(launcher);
        ::close(leak);
        QVERIFY(!pids.isEmpty());
        const QString proc = u"/proc/%1/"_s.arg(pids.first());

        // The kernel names the new program before it closes the close-on-exec
        // descriptors, so the table may still be shrinking for a moment; on a busy
        // machine that moment has been seen to last five seconds.
        const auto openDescriptors = [&proc] {
            QStringList fds =
                QDir(proc + u"fd"_s)
                    .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            std::sort(fds.begin(), fds.end());
            return fds;
        };
        QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(), (QStringList{u"0"_s, u"1"_s, u"2"_s}), 30000);
        // Input and output lead nowhere; standard error is the pipe we read.
        QCOMPARE(QFile::symLinkTarget(proc + u"fd/0"_s), QProcess::nullDevice());
        QCOMPARE(QFile::symLinkTarget(proc + u"fd/1"_s), QProcess::nullDevice());
        char target[64] = {};
        const QByteArray fd2 = QFile::encodeName(proc + u"fd/2"_s);
        QVERIFY(::readlink(fd2.constData(), target, sizeof target - 1) > 0);
        QVERIFY2(QByteArray(target).startsWith("pipe:"), target);

        QCOMPARE(QFile::symLinkTarget(proc + u"cwd"_s), QDir::currentPath());
        QFile environment(proc + u"environ"_s);
        QVERIFY(environment.open(QIODevice::ReadOnly));
        QVERIFY(environment.readAll().split('\0').contains("WENDROW_PROBE=inherited value"));
    }

    void keepsTheLastErrorLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << u"echo 'No data chunk' >&2; exit 255"_s << u"No data chunk"_s;
        QTest::newRow("the last of several, blank ones skipped")
            << u"printf 'first\\nsecond\\n\\n  \\n' >&2; exit 255"_s << u"second"_s;
        QTest::newRow("nothing said") << u"exit 255"_s << QString();
        QTest::newRow("standard output is not kept") << u"echo out; exit 255"_s << QString();
        // Far more than the pipe holds: read as it comes, so the encoder never blocks.
        QTest::newRow("a flood, then the reason")
            << u"head -c 2000000 /dev/zero | tr '\\0' x >&2; echo >&2; echo reason >&2"_s
            << u"reason"_s;
        QTest::newRow("a long line is cut")
            << u"head -c 5000 /dev/zero | tr '\\0' y >&2"_s << QString(300, u'y');
    }
    void keepsTheLastErrorLine()
    {
        QFETCH(QString, text);
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(shell, script(text)));
        QVERIFY(exited.wait(20000));
        QTEST(launcher.lastErrorLine(), "line");
        // Until the next start.
        QVERIFY(launcher.start(u"/bin/true"_s, {}));
        QVERIFY(exited.wait(20000));
        QCOMPARE(launcher.lastErrorLine(), QString());
    }

    void ownSession()
    {
        ProcessEncoderLauncher launcher;
        const QList<qint64> pids = startSleeper(launcher);
        QVERIFY(!pids.isEmpty());
        const auto stat = procStat(pids.first());
        QVERIFY(stat);
        QCOMPARE(stat->session, pids.first());
        QCOMPARE(stat->group, pids.first());
        QVERIFY(stat->session != ::getsid(0));
    }

    void suspendAndResumeTheGroup()
    {
        ProcessEncoderLauncher launcher;
        const QList<qint64> pids = startSleeper(launcher, true);
        QCOMPARE(pids.size(), 2);
        launcher.suspend();
        QTRY_VERIFY(isStopped(pids[0]) && isStopped(pids[1]));
        QCOMPARE(launcher.exitStatus().state, State::Running);
        launcher.resume();
        QTRY_VERIFY(!isStopped(pids[0]) && !isStopped(pids[1]));
    }

    void terminateEndsTheGroupAndReaps_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void terminateEndsTheGroupAndReaps()
    {
        QFETCH(bool, paused);
        ProcessEncoderLauncher launcher;
        const QList<qint64> pids = startSleeper(launcher, true);
        QCOMPARE(pids.size(), 2);
        if (paused) {
            launcher.suspend();
            QTRY_VERIFY(isStopped(pids[0]));
        }
        launcher.terminate();
        // Reaped before terminate() returns: no zombie of ours.
        QVERIFY(!procStat(pids[0]));
        QTRY_VERIFY(isDead(pids[1]));
        QCOMPARE(launcher.exitStatus().code, -1);
    }

    void controlsAfterExitAreHarmless()
    {
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(shell, script(u"exit 7"_s)));
        QVERIFY(exited.wait());
        launcher.suspend();
        launcher.resume();
        launcher.terminate();
        const auto status = launcher.exitStatus();
        QCOMPARE(status.state, State::Exited);
        QCOMPARE(status.code, 7);
    }

    void argumentsArriveUnchanged_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("blanks and quotes") << u"/m/My \"Best\" 'Take' 1.wav"_s;
        QTest::newRow("shell words") << u"$HOME; rm -rf * `id` $(id) | & > x"_s;
        QTest::newRow("backslashes") << u"a\\b\\\\c\\\"d"_s;
        QTest::newRow("leading dash") << u"-DELETE"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("non-ASCII") << u"/m/Café – Ærø.wav"_s;
    }
    void argumentsArriveUnchanged()
    {
        QFETCH(QString, argument);
        const QString out = file(u"argument"_s);
        QFile::remove(out);
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(shell, script(u"printf '%s' \"$1\" > \"$2\""_s, {argument, out})));
        QVERIFY(exited.wait());
        QCOMPARE(launcher.exitStatus().code, 0);
        QFile result(out);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()), argument);
    }

    void programPathWithBlanks()
    {
        const QString folder = file(u"an \"odd\" 'folder'"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + u"/my encoder"_s;
        QFile exe(program);
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\nexit 3\n");
        exe.close();
        QVERIFY(exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(program, {}));
        QVERIFY(exited.wait());
        QCOMPARE(launcher.exitStatus().code, 3);
    }

    // A finished file starts the next one from the same notification.
    void exitedMayStartTheNext()
    {
        ProcessEncoderLauncher launcher;
        QList<qint32> codes;
        bool nextStarted = false;
        connect(&launcher, &IEncoderLauncher::exited, this, [&] {
            codes << launcher.exitStatus().code;
            if (codes.size() == 1)
                nextStarted = launcher.start(shell, script(u"exit 7"_s));
        });
        QVERIFY(launcher.start(u"/bin/true"_s, {}));
        QTRY_COMPARE(codes.size(), 2);
        QVERIFY(nextStarted);
        QCOMPARE(codes, (QList<qint32>{0, 7}));
    }

    void pausedEncoderOutlivesNoStoppedProgram()
    {
        // The program dies while the encoder is paused: the orphan goes on and
        // finishes, rather than staying stopped for ever.
        const QString pidFile = file(u"orphan-pid"_s);
        const QString doneFile = file(u"orphan-done"_s);
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + u"/orphaningprogram"_s,
                      {pidFile, doneFile});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        const QList<qint64> pids = readPids(pidFile);
        QCOMPARE(pids.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(doneFile), 10000);
        QTRY_VERIFY(isDead(pids[0]));
    }

    // The start goes on on the launcher's own thread; what the window asks meanwhile
    // waits for it: a pause given before the exec stops the encoder once it runs, and
    // an end given then kills and reaps it.
    void controlsBeforeTheExec_data()
    {
        QTest::addColumn<bool>("terminated");
        QTest::newRow("paused") << false;
        QTest::newRow("terminated") << true;
    }
    void controlsBeforeTheExec()
    {
        QFETCH(bool, terminated);
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        const QString pidFile = file(u"early"_s);
        QFile::remove(pidFile);
        QVERIFY(
            launcher.start(shell, script(u"echo $$ > \"$1\"; exec /bin/sleep 30"_s, {pidFile})));
        if (terminated) {
            launcher.terminate();
            QCOMPARE(launcher.exitStatus().state, State::Exited);
            QTest::qWait(200);
            QCOMPARE(exited.count(), 0);
            const QList<qint64> pids = readPids(pidFile);
            QVERIFY(pids.isEmpty() || !procStat(pids.first()));
            return;
        }
        launcher.suspend();
        QTest::qWait(300);
        QList<qint64> pids = readPids(pidFile);
        // Stopped after its first line, or before it, and then it wrote nothing.
        if (!pids.isEmpty())
            QVERIFY(isStopped(pids.first()));
        launcher.resume();
        QTRY_VERIFY(!(pids = readPids(pidFile)).isEmpty());
        QTRY_VERIFY(!isStopped(pids.first()));
        launcher.terminate();
        QVERIFY(!procStat(pids.first()));
    }

    // An end asked for after the encoder ended, but before the window heard of it, is
    // still one the caller asked for: nothing is reported.
    void terminateAfterAnUnheardEnd()
    {
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(u"/bin/true"_s, {}));
        // No event is taken here: the launcher's thread sees the end on its own.
        QElapsedTimer waited;
        waited.start();
        while (launcher.exitStatus().state != State::Exited && waited.elapsed() < 5000)
            QThread::msleep(1);
        QCOMPARE(launcher.exitStatus().state, State::Exited);
        launcher.terminate();
        QTest::qWait(200);
        QCOMPARE(exited.count(), 0);
        QCOMPARE(launcher.exitStatus().code, 0);
    }

    // A program that can be executed by its mode but not by the system: the start is
    // taken, and the encoder ends as one that gave up, saying why.
    void startFailingAfterTheCheck()
    {
        const QString program = file(u"bad-interpreter"_s);
        QFile bad(program);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("#!/nonexistent/interpreter\n");
        bad.close();
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ProcessEncoderLauncher launcher;
        QSignalSpy exited(&launcher, &IEncoderLauncher::exited);
        QVERIFY(launcher.start(program, {}));
        QVERIFY(exited.wait());
        QCOMPARE(launcher.exitStatus().state, State::Exited);
        QCOMPARE(launcher.exitStatus().code, -1);
        QVERIFY2(launcher.lastErrorLine().startsWith(u"The encoder could not be started"_s),
                 qPrintable(launcher.lastErrorLine()));
        // The next file starts as usual.
        QVERIFY(launcher.start(u"/bin/true"_s, {}));
        QVERIFY(exited.wait());
        QCOMPARE(launcher.exitStatus().code, 0);
    }

    void destroyingEndsTheEncoder()
    {
        auto launcher = std::make_unique<ProcessEncoderLauncher>();
        const QList<qint64> pids = startSleeper(*launcher, true);
        QCOMPARE(pids.size(), 2);
        launcher.reset();
        QVERIFY(!procStat(pids[0]));
        QTRY_VERIFY(isDead(pids[1]));
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "test_launcher.moc"
