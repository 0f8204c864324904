// The queue with thousands of rows: a full RefreshTotals, and rows appended one
// user action at a time (each action queues one file and refreshes the totals).
//
//   build/bench/bench_totals            (QT_QPA_PLATFORM=offscreen is set by itself)

#include "wendrow/wendrow.h"
#include "fakeseams.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/offscreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

QTemporaryDir *g_root = nullptr;

// rows WAV files, 100 a folder, made once.
QStringList files(int rows)
{
    static QStringList made;
    const QByteArray wav = fixtures::wave(44 + 4000);
    while (made.size() < rows) {
        const int i = int(made.size());
        const QString folder = g_root->path() + u"/album " + QString::number(i / 100);
        QDir().mkpath(folder);
        const QString path = folder + u"/track " + QString::number(i % 100) + u".wav";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
            std::abort();
        made << path;
    }
    return made.mid(0, rows);
}

std::unique_ptr<TWendrow> window(FakeSeams &fakes)
{
    auto w = std::make_unique<TWendrow>(fakes.seams(), QStringList{});
    w->show();
    QCoreApplication::processEvents();
    return w;
}

void BM_RefreshTotals(benchmark::State &state)
{
    FakeSeams fakes;
    auto w = window(fakes);
    for (const QString &path : files(int(state.range(0))))
        w->QueueFile(path);
    for (auto _ : state) {
        w->queueModel()->noteRowsEdited(); // a full walk, as after an edit of rows
        w->RefreshTotals();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AppendOneActionAtATime(benchmark::State &state)
{
    FakeSeams fakes;
    const QStringList paths = files(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = window(fakes);
        state.ResumeTiming();
        for (const QString &path : paths)
            w->ReportAddResults(w->QueueFile(path).flags);
        QCoreApplication::processEvents(); // the view catches up as it would
        state.PauseTiming();
        if (w->queueModel()->count() != state.range(0))
            state.SkipWithError("wrong row count");
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RefreshTotals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendOneActionAtATime)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    useQuietOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir root;
    g_root = &root;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
