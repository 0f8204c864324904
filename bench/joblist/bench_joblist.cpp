// Restoring a saved job list against queueing the same files by a folder search,
// side by side in one run, both through the real window: 100,000 small WAV files,
// the list holding every one of them with a bit rate of its own and a tag on
// every tenth. Each run ends once the rows are all in the queue.
//
//   build/bench/bench_joblist            (QT_QPA_PLATFORM=offscreen is set by itself)

#include "fakeseams.h"
#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "settings/joblist.h"
#include "support/audiofixtures.h"
#include "support/offscreen.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir *g_root = nullptr;

// folders × 100 WAV files, and a saved list of all of them in the search's order.
struct Tree
{
    QString folder;
    QByteArray list;
};

const Tree &tree(int files)
{
    static std::map<int, Tree> made;
    if (const auto it = made.find(files); it != made.end())
        return it->second;
    Tree &t = made[files];
    t.folder = g_root->path() + u"/tree"_s + QString::number(files);
    const QByteArray wav = fixtures::wave(44 + 400);
    std::vector<JobRecord> records;
    for (int f = 0; f < files / 100; ++f) {
        const QString folder = t.folder + u"/album "_s + QString::number(f);
        QDir().mkpath(folder);
        for (int i = 0; i < 100; ++i) {
            const QString path = folder + u"/track "_s + QString::number(i) + u".wav"_s;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
                std::abort();
            JobRecord r;
            r.Path = QFile::encodeName(path);
            r.Priority = 3;
            r.Bitrate = i % 2 ? 320 : 64;
            r.Checksums = true;
            r.HasTag = i % 10 == 0;
            if (r.HasTag) {
                r.TagTitle = "Track " + QByteArray::number(i);
                r.TagArtist = "Someone";
                r.TagYear = "2001";
                r.TagGenre = 17;
            }
            records.push_back(std::move(r));
        }
    }
    t.list = encodeJobList(records);
    return t;
}

// Runs the event loop until the window has taken in everything it was given.
void waitUntilIdle(TWendrow &window)
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (window.intakeIdle() && window.jobListRestored())
            loop.quit();
    });
    tick.start();
    if (!(window.intakeIdle() && window.jobListRestored()))
        loop.exec();
}

std::unique_ptr<TWendrow> newWindow(FakeSeams &fakes, const QString &listPath)
{
    auto window = std::make_unique<TWendrow>(fakes.seams(), QStringList{});
    window->JobListPath = listPath;
    window->SaveListButton->setChecked(true);
    return window;
}

void BM_FolderSearch(benchmark::State &state)
{
    const Tree &t = tree(int(state.range(0)));
    FakeSeams fakes;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = newWindow(fakes, g_root->filePath(u"none.dat"_s));
        window->show();
        waitUntilIdle(*window); // the first paint finds no list
        state.ResumeTiming();
        window->wendrowfilesExecuteMacro({intakeCommand(t.folder)});
        waitUntilIdle(*window);
        state.PauseTiming();
        if (window->queueModel()->count() != state.range(0))
            state.SkipWithError("wrong row count");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// From the window's first paint, which reads the list, to the last row restored.
void BM_RestoreJobList(benchmark::State &state)
{
    const Tree &t = tree(int(state.range(0)));
    const QString listPath = g_root->filePath(u"wendrow.dat"_s);
    FakeSeams fakes;
    for (auto _ : state) {
        state.PauseTiming();
        QFile list(listPath);
        if (!list.open(QIODevice::WriteOnly) || list.write(t.list) != t.list.size())
            std::abort();
        list.close();
        auto window = newWindow(fakes, listPath);
        state.ResumeTiming();
        window->show();
        waitUntilIdle(*window);
        state.PauseTiming();
        if (window->queueModel()->count() != state.range(0))
            state.SkipWithError("wrong row count");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FolderSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RestoreJobList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints the ratio the restore is held to after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char *files : {"10000", "100000"}) {
            const double search = m_ms[std::string("BM_FolderSearch/") + files + "/min_time:1.000"];
            const double restore =
                m_ms[std::string("BM_RestoreJobList/") + files + "/min_time:1.000"];
            if (search > 0 && restore > 0)
                std::printf("%6s files: folder search %.0f ms, restore %.0f ms, restore / search "
                            "%.2f (limit 2)\n",
                            files, search, restore, restore / search);
        }
    }

private:
    std::map<std::string, double> m_ms;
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
