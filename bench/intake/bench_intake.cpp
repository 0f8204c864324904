// Queueing a folder tree through the intake service against a bare walk that
// opens each file and reads its header, side by side in one run: the search on
// its worker, the same search on the window's thread alone, and for the worker the
// longest time the window's event loop did not run (a 1 ms timer's longest gap).
// The same for a tree of small tagged FLAC files, whose walk reads 4 KiB of each:
// the probe keeps their comments, so the tag reader need not open them again.
//
//   build/bench/bench_intake            (QT_QPA_PLATFORM=offscreen is set by itself)

#include "fakeseams.h"
#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/offscreen.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir *g_root = nullptr;

enum class Kind
{
    Wav,
    Flac,
};

// A FLAC of a few frames with Vorbis comments, as libsndfile writes one.
QByteArray smallFlac()
{
    const QString path = g_root->path() + u"/one.flac";
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        std::abort();
    sf_set_string(file, SF_STR_TITLE, "Caf\xc3\xa9 for a bench");
    sf_set_string(file, SF_STR_ARTIST, "Ensemble");
    sf_set_string(file, SF_STR_ALBUM, "Hall");
    sf_set_string(file, SF_STR_DATE, "2019");
    sf_set_string(file, SF_STR_GENRE, "Classical");
    std::vector<short> pcm(4096 * 3 * 2);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = short((i * 7919) % 2000) - 1000;
    if (sf_writef_short(file, pcm.data(), 4096 * 3) != 4096 * 3 || sf_close(file) != 0)
        std::abort();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

// folders × 100 files: WAV files of one second's header and a little audio, or copies
// of one small FLAC.
QString tree(int folders, Kind kind = Kind::Wav)
{
    const QString ext = kind == Kind::Wav ? u".wav"_s : u".flac"_s;
    const QString path = g_root->path() + u"/tree" + QString::number(folders) + ext;
    if (QDir(path).exists())
        return path;
    const QByteArray bytes = kind == Kind::Wav ? fixtures::wave(44 + 400) : smallFlac();
    for (int f = 0; f < folders; ++f) {
        const QString folder = path + u"/album " + QString::number(f);
        QDir().mkpath(folder);
        for (int i = 0; i < 100; ++i) {
            QFile file(folder + u"/track " + QString::number(i) + ext);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
        }
    }
    return path;
}

void bareWalk(benchmark::State &state, Kind kind)
{
    const std::string root = QFile::encodeName(tree(int(state.range(0)) / 100, kind)).toStdString();
    // A WAV's canonical header, or as much of a FLAC as its metadata blocks take.
    std::vector<char> header(kind == Kind::Wav ? 44 : 4096);
    for (auto _ : state) {
        int files = 0;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            const int fd = ::open(entry.path().c_str(), O_RDONLY);
            benchmark::DoNotOptimize(::read(fd, header.data(), header.size()));
            ::close(fd);
            ++files;
        }
        if (files != state.range(0))
            state.SkipWithError("wrong file count");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BareWalk(benchmark::State &state)
{
    bareWalk(state, Kind::Wav);
}

void BM_BareWalkFlac(benchmark::State &state)
{
    bareWalk(state, Kind::Flac);
}

// One folder command, carried out to its end; the window's event loop runs
// meanwhile, and a 1 ms timer notes how long it went without a turn.
double searchOnce(TWendrow &window, const QString &root, bool onWorker)
{
    window.setSearchOnWorker(onWorker);
    QEventLoop loop;
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
        if (window.intakeIdle())
            loop.quit();
    });
    tick.start();
    sinceTick.start();
    window.wendrowfilesExecuteMacro({intakeCommand(root)});
    longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
    sinceTick.restart();
    if (!window.intakeIdle())
        loop.exec();
    return longestGap;
}

void intakeFolder(benchmark::State &state, bool onWorker, Kind kind = Kind::Wav)
{
    const QString root = tree(int(state.range(0)) / 100, kind);
    FakeSeams fakes;
    double longestGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TWendrow>(fakes.seams(), QStringList{});
        window->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        longestGap = std::max(longestGap, searchOnce(*window, root, onWorker));
        state.PauseTiming();
        if (window->queueModel()->count() != state.range(0))
            state.SkipWithError("wrong row count");
        else if (kind == Kind::Flac && !window->queueModel()->row(0)->data.HasTag)
            state.SkipWithError("the FLAC's tag was not read");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["longest_stall_ms"] = longestGap;
}

void BM_IntakeFolder(benchmark::State &state)
{
    intakeFolder(state, true);
}

void BM_IntakeFolderBlocking(benchmark::State &state)
{
    intakeFolder(state, false);
}

void BM_IntakeFolderFlac(benchmark::State &state)
{
    intakeFolder(state, true, Kind::Flac);
}

BENCHMARK(BM_BareWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IntakeFolder)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_IntakeFolderBlocking)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareWalkFlac)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IntakeFolderFlac)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints the two ratios the intake is held to after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
            if (const auto it = run.counters.find("longest_stall_ms"); it != run.counters.end())
                m_stall[run.benchmark_name()] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double bare = m_ms["BM_BareWalk/10000/min_time:1.000"];
        const double intake10 = m_ms["BM_IntakeFolder/10000/min_time:1.000"];
        const double intake50 = m_ms["BM_IntakeFolder/50000/min_time:1.000"];
        if (bare > 0 && intake10 > 0)
            std::printf("intake / bare walk, 10,000 files: %.2f (limit 3)\n", intake10 / bare);
        if (intake10 > 0 && intake50 > 0)
            std::printf("intake 50,000 / 10,000 files:     %.2f (limit 6)\n", intake50 / intake10);
        const double bareFlac = m_ms["BM_BareWalkFlac/10000/min_time:1.000"];
        const double intakeFlac = m_ms["BM_IntakeFolderFlac/10000/min_time:1.000"];
        if (bareFlac > 0 && intakeFlac > 0)
            std::printf("FLAC intake / bare walk, 10,000:  %.2f (limit 3)\n",
                        intakeFlac / bareFlac);
        const std::string worker = "BM_IntakeFolder/100000/min_time:1.000";
        const double bare100 = m_ms["BM_BareWalk/100000/min_time:1.000"];
        const double worker100 = m_ms[worker];
        const double blocking100 = m_ms["BM_IntakeFolderBlocking/100000/min_time:1.000"];
        if (bare100 > 0 && worker100 > 0 && blocking100 > 0) {
            std::printf("100,000 files: bare walk %.0f ms, blocking search %.0f ms, search on its "
                        "worker %.0f ms\n",
                        bare100, blocking100, worker100);
            std::printf("worker / blocking search:         %.2f (limit 1.2)\n",
                        worker100 / blocking100);
            std::printf("worker / bare walk:               %.2f (limit 3)\n", worker100 / bare100);
            std::printf("longest stall of the event loop:  %.1f ms (limit 50)\n", m_stall[worker]);
        }
    }

private:
    std::map<std::string, double> m_ms;
    std::map<std::string, double> m_stall;
};

} // namespace

int main(int argc, char **argv)
{
    useQuietOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir root;
    g_root = &root;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
