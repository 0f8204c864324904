// Editing a long queue in the window, its view attached: sorting every row, and
// moving a selection of 1,000 rows spread over the list by one row.
//
//   build/bench/bench_editing           (QT_QPA_PLATFORM=offscreen is set by itself)

#include "fakeseams.h"
#include "queue/queuemodel.h"
#include "support/offscreen.h"
#include "wendrow/wendrow.h"

#include <QAction>
#include <QApplication>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Rows straight into the model: no files are needed to reorder them.
std::unique_ptr<TWendrow> window(FakeSeams &fakes, int rows)
{
    auto w = std::make_unique<TWendrow>(fakes.seams(), QStringList{});
    w->show();
    std::mt19937 random(7);
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_unique<QueueRow>();
        row->data.DisplayName = u"track %1"_s.arg(random() % 1000000);
        row->data.Path =
            u"/music/album %1/"_s.arg(i / 100) + row->data.DisplayName + u" %1.wav"_s.arg(i);
        row->data.ExpectedBytes = qint64(random() % 100000000);
        w->queueModel()->append(std::move(row));
    }
    QCoreApplication::processEvents();
    return w;
}

QAction *sortEntry(const TWendrow &w, int tag)
{
    for (QAction *a : w.SortMenu->actions()) {
        if (!a->isSeparator() && a->data().toInt() == tag)
            return a;
    }
    std::abort();
}

void BM_SortByName(benchmark::State &state)
{
    FakeSeams fakes;
    auto w = window(fakes, int(state.range(0)));
    QAction *ascending = sortEntry(*w, 1);
    QAction *descending = sortEntry(*w, -1);
    bool up = true;
    for (auto _ : state) {
        w->SortClick(up ? ascending : descending); // every row changes place
        up = !up;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A sort as the user meets it: one click on a queue that has sat idle, nothing of it
// left in the processor's caches. Warm, 10,000 rows fit the caches and 50,000 do not,
// which the warm ratio shows as a step on top of n log n.
void BM_SortColdByName(benchmark::State &state)
{
    FakeSeams fakes;
    auto w = window(fakes, int(state.range(0)));
    QAction *ascending = sortEntry(*w, 1);
    QAction *descending = sortEntry(*w, -1);
    std::vector<unsigned char> other(size_t(128) << 20); // over every cache level
    bool up = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < other.size(); i += 64)
            ++other[i];
        benchmark::DoNotOptimize(other.data());
        state.ResumeTiming();
        w->SortClick(up ? ascending : descending);
        up = !up;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The usual case: a queue in the order it was gathered, sorted once.
void BM_SortShuffledByName(benchmark::State &state)
{
    FakeSeams fakes;
    const int rows = int(state.range(0));
    auto w = window(fakes, rows);
    QAction *ascending = sortEntry(*w, 1);
    std::mt19937 random(11);
    std::vector<int> order(static_cast<size_t>(rows));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < rows; ++i)
            order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), random);
        w->queueModel()->reorder(order);
        state.ResumeTiming();
        w->SortClick(ascending);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The work of a sort, apart from the memory it walks: comparisons of the window's
// own rule over n log2 n, which stays flat while the sort is n log n.
void BM_SortComparisons(benchmark::State &state)
{
    FakeSeams fakes;
    const int rows = int(state.range(0));
    auto w = window(fakes, rows);
    std::mt19937 random(13);
    std::vector<int> order(static_cast<size_t>(rows));
    qint64 comparisons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < rows; ++i)
            order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), random);
        w->queueModel()->reorder(order);
        state.ResumeTiming();
        const std::vector<int> sorted =
            w->queueModel()->sortedOrder([&comparisons](const QueueRow &a, const QueueRow &b) {
                ++comparisons;
                return TWendrow::MenuSortCompare(a, b, 1) < 0;
            });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["per_n_log2_n"] =
        double(comparisons) / double(state.iterations()) / (rows * std::log2(double(rows)));
}

void BM_MoveSpreadSelectionByOne(benchmark::State &state)
{
    FakeSeams fakes;
    const int rows = int(state.range(0));
    auto w = window(fakes, rows);
    const int step = rows / 1000;
    QItemSelection selection;
    for (int r = 1; r < rows - 1; r += step) {
        const QModelIndex at = w->queueModel()->index(r, 0);
        selection.select(at, at);
    }
    w->Queue->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    const QModelIndexList selected = w->Queue->selectionModel()->selectedRows();
    if (selected.size() != 1000)
        state.SkipWithError("wrong selection size");
    w->SelFirst = 1;
    w->SelLast = selected.last().row();
    w->DragRow = w->SelFirst;
    qint32 d = 1;
    for (auto _ : state) {
        w->MoveSelection(d); // down and back up, never blocked by an end
        d = -d;
    }
    if (w->Queue->selectionModel()->selectedRows().size() != 1000)
        state.SkipWithError("the selection did not follow its rows");
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(BM_SortByName)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortColdByName)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortShuffledByName)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortComparisons)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveSpreadSelectionByOne)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    useQuietOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
