// wendrow --encode on 30 files at N = the processors, against xargs -P N running
// bladeenc on the same files, side by side in one run. The headless run may take at
// most 1.10 times as long. (The engine encodes one file at a time until it runs N
// jobs; until then the figure shows what that costs.)
//
//   build/bench/bench_headless [--benchmark_repetitions=...]

#include "support/audiofixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int Files = 30;
constexpr double Seconds = 8;
constexpr double Limit = 1.10;

QString g_bin;
// Points at a local of main, which outlives every benchmark run and removes the folder at the end.
QTemporaryDir *g_dir = nullptr;
// Seconds summed over all iterations and repetitions; main takes the final ratio from these two.
double g_headless = 0;
double g_xargs = 0;

void writeFiles()
{
    for (int i = 0; i < Files; ++i) {
        const QByteArray bytes = fixtures::toneWave(44100, 2, Seconds, i);
        QFile f(g_dir->filePath(u"track %1.wav"_s.arg(i, 2, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::abort();
    }
}

void removeMp3s()
{
    for (const QString &name : QDir(g_dir->path()).entryList({u"*.mp3"_s}, QDir::Files))
        QFile::remove(g_dir->filePath(name));
}

// Runs one side from a folder without MP3s and returns its wall time. Clearing before and counting
// after both fall outside the clock. Any failure aborts the whole benchmark, so a broken run never
// enters the ratio.
double timed(const QString &program, const QStringList &args)
{
    removeMp3s();
    QProcess p;
    p.setWorkingDirectory(g_dir->path());
    // Only standard output is thrown away; standard error stays readable for the failure message
    // below.
    p.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    // Settings are looked for inside the temporary folder, so the user's own configuration does
    // not affect the run.
    env.insert(u"XDG_CONFIG_HOME"_s, g_dir->filePath(u"config"_s));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForFinished(1200000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        std::fprintf(stderr, "bench_headless: %s failed: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        std::abort();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // An exit code of 0 is not enough: each of the 30 inputs must have left an MP3, or the time
    // would cover less work.
    if (QDir(g_dir->path()).entryList({u"*.mp3"_s}, QDir::Files).size() != Files)
        std::abort();
    return seconds;
}

double headless(int n)
{
    return timed(g_bin + u"/wendrow"_s,
                 {u"--encode"_s, u"--encoder="_s + g_bin + u"/bladeenc"_s,
                  u"--files-at-once=%1"_s.arg(n), u"--overwrite=yes"_s, g_dir->path()});
}

// The shell takes the first argument after the script as $0, the encoder, and the second as $1,
// the number of processes. Names are parted by NUL because they contain spaces, as in "track
// 00.wav".
double xargs(int n)
{
    // The same switches the engine gives each file.
    return timed(u"/bin/sh"_s,
                 {u"-c"_s,
                  u"printf '%s\\0' *.wav | xargs -0 -P \"$1\" -n 1 \"$0\" -QUIT -128 -PRIO=Lower"_s,
                  g_bin + u"/bladeenc"_s, QString::number(n)});
}

void HeadlessAgainstXargs(benchmark::State &state)
{
    const int n = int(state.range(0));
    double ours = 0, theirs = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        // Alternated, so neither always meets a warm cache.
        double h, x;
        if (oursFirst) {
            h = headless(n);
            x = xargs(n);
        } else {
            x = xargs(n);
            h = headless(n);
        }
        oursFirst = !oursFirst;
        // The table shows the headless time alone; the xargs time appears as a counter.
        state.SetIterationTime(h);
        ours += h;
        theirs += x;
    }
    state.counters["xargs_s"] = theirs / double(state.iterations());
    // Total over total, not a mean of ratios: 11 s and 9 s against 10 s and 10 s give 1.0.
    state.counters["ratio"] = ours / theirs;
    g_headless += ours;
    g_xargs += theirs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Found from the place of this executable, so the working directory does not matter.
    g_bin = QCoreApplication::applicationDirPath() + u"/../bin"_s;
    QTemporaryDir dir;
    g_dir = &dir;
    writeFiles();
    const int n = QThread::idealThreadCount();
    // The count is fixed at two so that each side goes first once; left to itself, the library
    // would choose the number of iterations.
    benchmark::RegisterBenchmark("headless vs xargs -P N, 30 files", HeadlessAgainstXargs)
        ->Arg(n)
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = g_headless / g_xargs;
    std::printf("N = %d: headless / xargs = %.3f (limit %.2f)\n", n, ratio, Limit);
    // The exit code carries the verdict, so a script can run this as a check.
    return ratio <= Limit ? 0 : 1;
}
