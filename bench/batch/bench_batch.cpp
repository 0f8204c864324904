// A batch of 30 files of 8 s through the real window and encoder, side by side in one
// run: one at a time against a shell loop (at most 5 % longer), and one per processor
// against xargs -P with as many (at most 10 % longer). The window's longest stall
// during a batch of 15 files, as many at once as there are processors, says whether
// it stays responsive (at most 50 ms). Each side counts from its start to the last MP3
// written in place: the files have no tag and no target folder, so the window does no
// more than xargs. Every encoder runs in a session of its own, as the window starts
// it: where the kernel shares the processors out by session, one session for all of
// xargs's encoders would weigh as little against the rest of the machine as one of
// the window's. The machine may be shared: the load average is shown, and each figure
// is the best of the rounds, the stall the longest of them.
//
//   build/bench/bench_batch [rounds]     (QT_QPA_PLATFORM=offscreen is set by itself)

#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/offscreen.h"
#include "support/realencoderseams.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int Files = 30;
constexpr double Seconds = 8;

void writeWave(const QString &path, int index)
{
    const QByteArray bytes = fixtures::toneWave(44100, 2, Seconds, index);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

double shellLoop(const QString &encoder, const QString &folder)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    shell.start(u"/bin/sh"_s,
                {u"-c"_s,
                 u"for f in *.wav; do setsid -w \"$0\" -QUIT -128 -PRIO=Lower \"$f\" || exit 1; "
                 u"done"_s,
                 encoder});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        std::abort();
    return clock.nsecsElapsed() / 1e9;
}

double xargsParallel(const QString &encoder, const QString &folder, int processes)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    shell.start(u"/bin/sh"_s,
                {u"-c"_s,
                 u"printf '%s\\0' *.wav | xargs -0 -n 1 -P \"$1\" setsid -w \"$0\" -QUIT "
                 u"-128 -PRIO=Lower"_s,
                 encoder, QString::number(processes)});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        std::abort();
    return clock.nsecsElapsed() / 1e9;
}

struct BatchRun
{
    double seconds = 0;
    double longestStallMs = 0; // the longest time the event loop went without a turn
    double allStartedMs = 0;   // until the first file of each place has started
};

// The stall is measured by a timer of 1 ms, which wakes the window a thousand times a
// second: only where it is asked for, so the timed batches carry no instrument that
// xargs does not.
BatchRun windowBatch(const QString &encoder, const QStringList &paths, int filesAtOnce,
                     bool measureStall = false)
{
    RealEncoderSeams real;
    TWendrow window(real.seams(), {});
    window.BladePath->setText(encoder);
    window.OffOverWrite->setChecked(true);
    window.showFilesAtOnce(filesAtOnce);
    window.show();
    for (const QString &path : paths)
        window.QueueFile(path);
    window.RefreshTotals();
    QCoreApplication::processEvents();

    BatchRun run;
    QElapsedTimer sinceTurn;
    QTimer turn;
    turn.setTimerType(Qt::PreciseTimer);
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        run.longestStallMs = std::max(run.longestStallMs, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    QElapsedTimer clock;
    // The first files, one for each place, have all started.
    const qsizetype places =
        filesAtOnce > 0 ? filesAtOnce : std::max(1, QThread::idealThreadCount());
    qsizetype starts = 0;
    QObject::connect(&window.batch(), &BatchEngine::jobStarted, [&] {
        if (++starts == std::min(places, paths.size()))
            run.allStartedMs = clock.nsecsElapsed() / 1e6;
    });
    clock.start();
    if (measureStall)
        turn.start();
    sinceTurn.start();
    window.Encode->click();
    while (window.batch().running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.seconds = clock.nsecsElapsed() / 1e9;
    turn.stop();
    for (int i = 0; i < window.queueModel()->count(); ++i)
        if (!window.queueModel()->row(i)->status.startsWith(u"Completed in "_s))
            std::abort();
    if (!real.prompter.asked.isEmpty())
        std::abort();
    return run;
}

double loadNow()
{
    double load[3] = {0, 0, 0};
    (void)getloadavg(load, 3);
    return load[0];
}

} // namespace

int main(int argc, char **argv)
{
    useQuietOffscreenPlatform();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Wendrow"_s);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString encoder = QCoreApplication::applicationDirPath() + u"/../bin/bladeenc"_s;
    if (!QFileInfo(encoder).isExecutable()) {
        std::fprintf(stderr, "bench_batch: %s is missing; build bladeenc first\n",
                     qPrintable(encoder));
        return 1;
    }
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < Files; ++i) {
        paths << dir.filePath(u"track %1.wav"_s.arg(i, 2, 10, QLatin1Char('0')));
        writeWave(paths.last(), i);
    }

    const int processors = std::max(1, QThread::idealThreadCount());
    const QStringList fifteen = paths.mid(0, 15);
    const double loadBefore = loadNow();
    double bestLoop = 1e9, bestBatch = 1e9, bestXargs = 1e9, bestParallel = 1e9;
    double longestStall = 0;
    for (int r = 0; r < rounds; ++r) {
        double loop = 0, batch = 0, xargs = 0, parallel = 0;
        // Alternate which goes first, so neither always meets a warm cache.
        if (r % 2 == 0) {
            loop = shellLoop(encoder, dir.path());
            batch = windowBatch(encoder, paths, 1).seconds;
            xargs = xargsParallel(encoder, dir.path(), processors);
            parallel = windowBatch(encoder, paths, 0).seconds;
        } else {
            parallel = windowBatch(encoder, paths, 0).seconds;
            xargs = xargsParallel(encoder, dir.path(), processors);
            batch = windowBatch(encoder, paths, 1).seconds;
            loop = shellLoop(encoder, dir.path());
        }
        const BatchRun atOnce = windowBatch(encoder, fifteen, 0, true);
        const double stall = atOnce.longestStallMs;
        std::printf("round %d: 1 / loop %.3f, %d / xargs %.3f, stall of 15 files %.1f ms "
                    "(all started after %.1f ms), load %.1f\n",
                    r + 1, batch / loop, processors, parallel / xargs, stall, atOnce.allStartedMs,
                    loadNow());
        bestLoop = std::min(bestLoop, loop);
        bestBatch = std::min(bestBatch, batch);
        bestXargs = std::min(bestXargs, xargs);
        bestParallel = std::min(bestParallel, parallel);
        longestStall = std::max(longestStall, stall);
    }
    const double ratio = bestBatch / bestLoop;
    const double parallelRatio = bestParallel / bestXargs;
    std::printf("%d files of %.0f s, best of %d rounds, %d processors, load %.1f before, "
                "%.1f after\n",
                Files, Seconds, rounds, processors, loadBefore, loadNow());
    std::printf("shell loop of bladeenc:        %.3f s\n", bestLoop);
    std::printf("batch in the window, 1:        %.3f s\n", bestBatch);
    std::printf("batch / shell loop:            %.3f (limit 1.05)\n", ratio);
    std::printf("xargs -P %-2d of bladeenc:       %.3f s\n", processors, bestXargs);
    std::printf("batch in the window, %-2d:       %.3f s\n", processors, bestParallel);
    std::printf("batch / xargs -P:              %.3f (limit 1.10)\n", parallelRatio);
    std::printf("longest stall, 15 files:       %.1f ms (limit 50)\n", longestStall);
    return ratio <= 1.05 && parallelRatio <= 1.10 && longestStall <= 50 ? 0 : 1;
}
