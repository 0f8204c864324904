// A batch of 20 short files through the real window and encoder, against the same
// encodings run one after the other in a shell loop, side by side in one run.
// The batch may take at most 5 % longer.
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
#include <QToolButton>
#include <QtEndian>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Files = 20;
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

double windowBatch(const QString &encoder, const QStringList &paths)
{
    RealEncoderSeams real;
    TWendrow window(real.seams(), {});
    window.BladePath->setText(encoder);
    window.OffOverWrite->setChecked(true);
    window.show();
    for (const QString &path : paths)
        window.QueueFile(path);
    window.RefreshTotals();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    window.Encode->click();
    while (window.batch().running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = clock.nsecsElapsed() / 1e9;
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

    double bestLoop = 1e9, bestBatch = 1e9;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so neither always meets a warm cache.
        if (r % 2 == 0) {
            bestLoop = std::min(bestLoop, shellLoop(encoder, dir.path()));
            bestBatch = std::min(bestBatch, windowBatch(encoder, paths));
        } else {
            bestBatch = std::min(bestBatch, windowBatch(encoder, paths));
            bestLoop = std::min(bestLoop, shellLoop(encoder, dir.path()));
        }
    }
    const double ratio = bestBatch / bestLoop;
    std::printf("%d files of %.0f s, best of %d rounds\n", Files, Seconds, rounds);
    std::printf("shell loop of bladeenc: %.3f s\n", bestLoop);
    std::printf("batch in the window:    %.3f s\n", bestBatch);
    std::printf("batch / shell loop:     %.3f (limit 1.05)\n", ratio);
    return ratio <= 1.05 ? 0 : 1;
}
