// A batch of 30 files of 8 s through the real window and encoder, side by side in one
// run: one at a time against a shell loop (at most 5 % longer), and one per processor
// against xargs -P with as many (at most 10 % longer). The window's longest stall
// during the parallel batch says whether the desktop stays responsive.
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
                 u"for f in *.wav; do \"$0\" -QUIT -128 -PRIO=Lower \"$f\" || exit 1; done"_s,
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
    shell.start(u"/bin/sh"_s, {u"-c"_s,
                               u"printf '%s\\0' *.wav | xargs -0 -n 1 -P \"$1\" \"$0\" -QUIT "
                               u"-128 -PRIO=Lower"_s,
                               encoder, QString::number(processes)});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        std::abort();
    return clock.nsecsElapsed() / 1e9;
}

// The longest time the window's event loop went without a turn, in ms.
double g_longestStall = 0;

double windowBatch(const QString &encoder, const QStringList &paths, int filesAtOnce)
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

    QElapsedTimer sinceTurn;
    QTimer turn;
    turn.setTimerType(Qt::PreciseTimer);
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (filesAtOnce != 1)
            g_longestStall = std::max(g_longestStall, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    QElapsedTimer clock;
    clock.start();
    turn.start();
    sinceTurn.start();
    window.Encode->click();
    while (window.batch().running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = clock.nsecsElapsed() / 1e9;
    turn.stop();
    for (int i = 0; i < window.queueModel()->count(); ++i)
        if (!window.queueModel()->row(i)->status.startsWith(u"Completed in "_s))
            std::abort();
    if (!real.prompter.asked.isEmpty())
        std::abort();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    useQuietOffscreenPlatform();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Wendrow"_s);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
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
    double bestLoop = 1e9, bestBatch = 1e9, bestXargs = 1e9, bestParallel = 1e9;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so neither always meets a warm cache.
        if (r % 2 == 0) {
            bestLoop = std::min(bestLoop, shellLoop(encoder, dir.path()));
            bestBatch = std::min(bestBatch, windowBatch(encoder, paths, 1));
            bestXargs = std::min(bestXargs, xargsParallel(encoder, dir.path(), processors));
            bestParallel = std::min(bestParallel, windowBatch(encoder, paths, 0));
        } else {
            bestParallel = std::min(bestParallel, windowBatch(encoder, paths, 0));
            bestXargs = std::min(bestXargs, xargsParallel(encoder, dir.path(), processors));
            bestBatch = std::min(bestBatch, windowBatch(encoder, paths, 1));
            bestLoop = std::min(bestLoop, shellLoop(encoder, dir.path()));
        }
    }
    const double ratio = bestBatch / bestLoop;
    const double parallelRatio = bestParallel / bestXargs;
    double load[3] = {0, 0, 0};
    (void)getloadavg(load, 3);
    std::printf("%d files of %.0f s, best of %d rounds, %d processors, load %.1f\n", Files, Seconds,
                rounds, processors, load[0]);
    std::printf("shell loop of bladeenc:        %.3f s\n", bestLoop);
    std::printf("batch in the window, 1:        %.3f s\n", bestBatch);
    std::printf("batch / shell loop:            %.3f (limit 1.05)\n", ratio);
    std::printf("xargs -P %-2d of bladeenc:       %.3f s\n", processors, bestXargs);
    std::printf("batch in the window, %-2d:       %.3f s\n", processors, bestParallel);
    std::printf("batch / xargs -P:              %.3f (limit 1.10)\n", parallelRatio);
    std::printf("longest stall of the window:   %.1f ms\n", g_longestStall);
    return ratio <= 1.05 && parallelRatio <= 1.10 ? 0 : 1;
}
