// A long day in one run: 2,000 files through the real window, launcher and intake
// service with a stand-in encoder that takes a few milliseconds a file, and 500
// second copies of the real program handing over a file each while the batch runs.
// Open descriptors, threads and resident memory are read before, right after and
// once idle threads have gone: they must stay flat, and every row must end
// "Completed".
//
//   build/bench/bench_soak            (QT_QPA_PLATFORM=offscreen is set by itself)

#include "linux/localpeer.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/offscreen.h"
#include "support/realencoderseams.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int QueuedFiles = 2000;
constexpr int HandOffs = 500;
constexpr int CopiesAtOnce = 4;

struct Usage
{
    double descriptors = 0;
    double threads = 0;
    double residentKiB = 0;
};

Usage usage()
{
    Usage u;
    u.descriptors = double(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size());
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 2 && words[0] == "Threads:")
                u.threads = words[1].toDouble();
            if (words.size() >= 2 && words[0] == "VmRSS:")
                u.residentKiB = words[1].toDouble();
        }
    }
    return u;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

void BM_Soak(benchmark::State &state)
{
    QTemporaryDir dir;
    const QDir music(dir.filePath(u"music"_s));
    QDir().mkpath(music.path());
    const QByteArray wave = fixtures::wave(4000);
    QStringList queued, handed;
    for (int i = 0; i < QueuedFiles; ++i)
        writeFile(music.filePath(u"q%1.wav"_s.arg(i, 4, 10, QChar(u'0'))), wave);
    for (int i = 0; i < HandOffs; ++i)
        writeFile(music.filePath(u"h%1.wav"_s.arg(i, 4, 10, QChar(u'0'))), wave);
    for (int i = 0; i < QueuedFiles; ++i)
        queued << music.filePath(u"q%1.wav"_s.arg(i, 4, 10, QChar(u'0')));
    for (int i = 0; i < HandOffs; ++i)
        handed << music.filePath(u"h%1.wav"_s.arg(i, 4, 10, QChar(u'0')));

    // Writes the MP3 it is asked for and ends, as a very fast encoder would.
    const QString encoder = dir.filePath(u"stand-in-encoder"_s);
    writeFile(encoder, "#!/bin/sh\nfor last; do :; done\nprintf 'ID3' > \"${last%.*}.mp3\"\n");
    QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString runtime = dir.filePath(u"runtime"_s);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment copyEnvironment = QProcessEnvironment::systemEnvironment();
    copyEnvironment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    copyEnvironment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));

    for (auto _ : state) {
        RealEncoderSeams real;
        LocalPeer peer(runtime + u"/wendrow"_s);
        WendrowSeams seams = real.seams();
        seams.single = &peer;
        TWendrow window(seams, {});
        window.BladePath->setText(encoder);
        window.OffOverWrite->setChecked(true);
        window.OffSpace->setChecked(true);
        window.show();
        for (const QString &path : std::as_const(queued))
            window.QueueFile(path);
        window.RefreshTotals();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        const Usage before = usage();

        QElapsedTimer clock;
        clock.start();
        window.Encode->click();
        std::vector<std::unique_ptr<QProcess>> copies;
        int started = 0;
        int failedCopies = 0;
        const auto anyQueued = [&window] {
            for (int i = 0; i < window.queueModel()->count(); ++i)
                if (window.queueModel()->row(i)->status == u"Queued"_s)
                    return true;
            return false;
        };
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            for (auto &p : copies) {
                if (p->state() == QProcess::NotRunning) {
                    failedCopies += p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0;
                    p.reset();
                }
            }
            std::erase(copies, nullptr);
            // Second copies come and go while the batch runs, a few at a time.
            while (started < HandOffs && int(copies.size()) < CopiesAtOnce) {
                auto p = std::make_unique<QProcess>();
                p->setProcessEnvironment(copyEnvironment);
                p->start(QStringLiteral(WENDROW_BIN_DIR "/wendrow"), {handed[started++]});
                copies.push_back(std::move(p));
            }
            if (window.Encode->isEnabled()) {
                // Files handed over after the batch ended make a batch of their own.
                if (anyQueued())
                    window.Encode->click();
                else if (started == HandOffs && copies.empty())
                    break;
            }
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        const Usage after = usage();
        // Qt's own pool of worker threads grows by a thread or two while the copies
        // come and go, and lets an idle thread go after 30 s: read again once it has.
        QEventLoop idle;
        QTimer::singleShot(32000, &idle, &QEventLoop::quit);
        idle.exec();
        const Usage settled = usage();

        int completed = 0;
        for (int i = 0; i < window.queueModel()->count(); ++i)
            completed += window.queueModel()->row(i)->status.startsWith(u"Completed in "_s);
        state.counters["rows"] = window.queueModel()->count();
        state.counters["completed"] = completed;
        state.counters["failed_copies"] = failedCopies;
        state.counters["questions"] = double(real.prompter.asked.size());
        state.counters["fds_start"] = before.descriptors;
        state.counters["fds_end"] = after.descriptors;
        state.counters["threads_start"] = before.threads;
        state.counters["threads_end"] = after.threads;
        state.counters["rss_kib_start"] = before.residentKiB;
        state.counters["rss_kib_end"] = after.residentKiB;
        state.counters["fds_settled"] = settled.descriptors;
        state.counters["threads_settled"] = settled.threads;
        state.counters["rss_kib_settled"] = settled.residentKiB;
        state.counters["seconds"] = seconds;
        if (completed != QueuedFiles + HandOffs || failedCopies != 0)
            state.SkipWithError("not every file was completed, or a second copy failed");
    }
}

BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
