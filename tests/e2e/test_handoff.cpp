// Two and more real copies of wendrow: the second ones hand their paths to the
// first over the intake service and end.

#include "support/audiofixtures.h"
#include "support/wendrowtrace.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

using namespace fixtures;

class HandOffTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_runtime;

    static QString wendrow() { return qEnvironmentVariable("WENDROW_BIN_DIR") + u"/wendrow"_s; }

    std::unique_ptr<QProcess> start(const QStringList &args, const QString &workingFolder,
                                    bool display = true, const QString &configHome = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        } else {
            for (const QString &name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
                env.remove(name);
        }
        env.insert(u"XDG_RUNTIME_DIR"_s, m_runtime);
        env.insert(u"XDG_CONFIG_HOME"_s,
                   configHome.isEmpty() ? m_dir->filePath(u"config"_s) : configHome);
        env.insert(u"QT_LOGGING_RULES"_s, u"wendrow.queue.debug=true"_s);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(workingFolder);
        p->start(wendrow(), args);
        return p;
    }

    bool serving() const { return QFile::exists(m_runtime + u"/wendrow/wendrow.sock"_s); }

    static int endBySignal(QProcess &p)
    {
        ::kill(pid_t(p.processId()), SIGTERM);
        if (!p.waitForFinished(10000))
            return -1000;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2000;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_runtime = m_dir->filePath(u"runtime"_s);
        QVERIFY(QDir().mkpath(m_runtime));
        QVERIFY(QFile::setPermissions(m_runtime,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void secondCopyHandsOverFromAnotherFolder()
    {
        const QDir music(m_dir->filePath(u"music"_s));
        const QDir elsewhere(m_dir->filePath(u"elsewhere"_s));
        QVERIFY(QDir().mkpath(elsewhere.path()));
        write(music, u"b.wav"_s, wave(1000));
        write(music, u"a.wav"_s, wave(1000));
        write(music, u"Track [Live].aiff"_s, aiff());
        write(elsewhere, u"a.wav"_s, wave(1000)); // what the relative path would name there

        auto first = start({}, elsewhere.path());
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), 10000);

        auto second = start({u"b.wav"_s, u"./a.wav"_s, u"Track [Live].aiff"_s}, music.path());
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QString m = music.path() + u'/';
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT(
            (trace += first->readAllStandardError(), queuedInTrace(trace)),
            (QStringList{m + u"b.wav"_s, m + u"a.wav"_s, m + u"Track [Live].aiff"_s}), 10000);

        // A copy without paths only brings the first forward, and ends too.
        auto third = start({}, music.path());
        QVERIFY(third->waitForFinished(15000));
        QCOMPARE(third->exitCode(), 0);
        QCOMPARE(endBySignal(*first), 0);
    }

    // Copies started together, none running before: one becomes first, every
    // path arrives there exactly once.
    void manyCopiesAtOnce()
    {
        const QDir music(m_dir->filePath(u"music"_s));
        QStringList all;
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int c = 0; c < 6; ++c) {
            QStringList paths;
            for (int f = 0; f < 3; ++f)
                paths << write(music, u"c%1-%2.wav"_s.arg(c).arg(f), wave(1000));
            all << paths;
            copies.push_back(start(paths, music.path()));
        }
        QProcess *firstCopy = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            std::count_if(copies.begin(), copies.end(),
                          [](const auto &p) { return p->state() == QProcess::NotRunning; }) == 5,
            20000);
        for (const auto &p : copies) {
            if (p->state() != QProcess::NotRunning) {
                firstCopy = p.get();
                continue;
            }
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QVERIFY(firstCopy);
        QByteArray trace;
        QTRY_VERIFY_WITH_TIMEOUT(
            (trace += firstCopy->readAllStandardError(), queuedInTrace(trace).size() >= all.size()),
            10000);
        QStringList got = queuedInTrace(trace);
        QCOMPARE(got.size(), all.size());
        got.sort();
        all.sort();
        QCOMPARE(got, all);
        QCOMPARE(endBySignal(*firstCopy), 0);
    }

    // 20,000 files in 200 folders, enough for a search that outlasts a copy's start.
    QString bigFolder() const
    {
        const QByteArray audio = wave(200);
        for (int f = 0; f < 200; ++f) {
            const QDir folder(m_dir->filePath(u"big/album %1"_s.arg(f)));
            for (int i = 0; i < 100; ++i)
                write(folder, u"take %1.wav"_s.arg(i), audio);
        }
        return m_dir->filePath(u"big"_s);
    }

    // Copies that hand over while the first searches its own folder: the folder's
    // files come first, then each copy's paths in its order, every path once.
    void copiesDuringASearch()
    {
        const QString big = bigFolder();
        const QDir music(m_dir->filePath(u"music"_s));
        const QStringList a{write(music, u"a2.wav"_s, wave(1000)),
                            write(music, u"a1.wav"_s, wave(1000))};
        const QStringList b{write(music, u"b2.wav"_s, wave(1000)),
                            write(music, u"b1.wav"_s, wave(1000))};
        auto first = start({big}, music.path());
        QVERIFY(first->waitForStarted());
        QByteArray trace;
        QTRY_VERIFY_WITH_TIMEOUT((trace += first->readAllStandardError(), !queuedInTrace(trace).isEmpty()),
                                 20000);
        auto copyA = start(a, music.path());
        auto copyB = start(b, music.path());
        for (QProcess *copy : {copyA.get(), copyB.get()}) {
            // The first copy's trace is read meanwhile, or it would block writing it.
            QTRY_VERIFY_WITH_TIMEOUT(
                (trace += first->readAllStandardError(), copy->state() == QProcess::NotRunning),
                60000);
            QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy->exitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT((trace += first->readAllStandardError(), queuedInTrace(trace).size()),
                                  qsizetype(20004), 30000);
        const QStringList got = queuedInTrace(trace);
        for (int k = 0; k < 20000; ++k)
            QVERIFY2(got[k].startsWith(big + u'/'), qPrintable(got[k]));
        const QStringList handed = got.mid(20000);
        for (const QStringList &copy : {a, b}) {
            QVERIFY(handed.contains(copy[0]) && handed.contains(copy[1]));
            QVERIFY(handed.indexOf(copy[0]) < handed.indexOf(copy[1]));
        }
        QCOMPARE(endBySignal(*first), 0);
    }

    // SIGTERM in the middle of a search ends the program at once, and cleanly.
    void endedDuringASearch()
    {
        const QString big = bigFolder();
        auto first = start({big}, m_dir->path());
        QVERIFY(first->waitForStarted());
        QByteArray trace;
        QTRY_VERIFY_WITH_TIMEOUT((trace += first->readAllStandardError(), !queuedInTrace(trace).isEmpty()),
                                 20000);
        QCOMPARE(endBySignal(*first), 0);
        trace += first->readAllStandardError();
        QVERIFY2(queuedInTrace(trace).size() < 20000, qPrintable(QString::number(queuedInTrace(trace).size())));
    }

    // Arguments the toolkit would take for its own are paths like any other, and
    // a copy started where there is no display still hands them over.
    void pathsThatLookLikeToolkitOptions()
    {
        const QDir music(m_dir->filePath(u"music"_s));
        const QString m = music.path() + u'/';
        for (const QString &name : {u"x.wav"_s, u"y.wav"_s, u"-reverse.wav"_s, u"z.wav"_s})
            write(music, name, wave(1000));
        auto first = start({u"--"_s, u"-reverse.wav"_s, u"-style"_s, u"x.wav"_s}, music.path());
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), 10000);
        auto second = start({u"-title"_s, u"y.wav"_s}, music.path(), false,
                            m_dir->filePath(u"second-config"_s));
        QVERIFY(second->waitForFinished(15000));
        // A second copy never reads or writes settings, so it makes no folder for them.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(u"second-config"_s)));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        auto third = start({u"z.wav"_s}, music.path(), false);
        QVERIFY(third->waitForFinished(15000));
        QCOMPARE(third->exitCode(), 0);
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT(
            (trace += first->readAllStandardError(), queuedInTrace(trace)),
            (QStringList{m + u"-reverse.wav"_s, m + u"x.wav"_s, m + u"y.wav"_s, m + u"z.wav"_s}),
            10000);
        QCOMPARE(endBySignal(*first), 0);
    }

    // A first copy without a display says so and ends, without a core dump.
    void firstCopyWithoutDisplay()
    {
        auto alone = start({u"a.wav"_s}, m_dir->path(), false);
        QVERIFY(alone->waitForFinished(15000));
        QCOMPARE(alone->exitStatus(), QProcess::NormalExit);
        QCOMPARE(alone->exitCode(), 1);
        QVERIFY(
            alone->readAllStandardError().contains("wendrow: cannot open a window: no display"));
    }

    // The real program reads its settings file at the start and writes it when a
    // signal closes it; a damaged file gives the defaults, no crash, and a good file
    // after.
    void realProgramKeepsItsSettings_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("values by hand")
            << QByteArray("[General]\nbitrate=$A0\nMONO=1\n") << QByteArray("Bitrate=160");
        QTest::newRow("damaged") << QByteArray("[General\n\x01\xff=\n[[[") + QByteArray(64, '\0')
                                 << QByteArray("Bitrate=128");
    }
    void realProgramKeepsItsSettings()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        const QString conf = m_dir->filePath(u"config/Ulvesk/Wendrow.conf"_s);
        QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(stored);
        f.close();
        auto first = start({}, m_dir->path());
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(serving(), 10000);
        QCOMPARE(endBySignal(*first), 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A name keeps the letter case it was first written in.
        const QByteArray written = f.readAll().toLower();
        QVERIFY2(written.contains(expected.toLower()), written.constData());
        QVERIFY(written.contains("top="));
        if (stored.contains("MONO"))
            QVERIFY2(written.contains("mono=1"), written.constData());
    }

    void helpAndVersion()
    {
        auto help = start({u"--help"_s}, m_dir->path());
        QVERIFY(help->waitForFinished(10000));
        QCOMPARE(help->exitCode(), 0);
        QVERIFY(help->readAllStandardOutput().startsWith("Usage: wendrow"));
        auto h = start({u"-h"_s}, m_dir->path(), false);
        QVERIFY(h->waitForFinished(10000));
        QCOMPARE(h->exitCode(), 0);
        QVERIFY(h->readAllStandardOutput().startsWith("Usage: wendrow"));
        auto version = start({u"--version"_s}, m_dir->path());
        QVERIFY(version->waitForFinished(10000));
        QCOMPARE(version->exitCode(), 0);
        QCOMPARE(version->readAllStandardOutput(), QByteArray("Wendrow 2.92\n"));
        auto bad = start({u"--bogus"_s}, m_dir->path());
        QVERIFY(bad->waitForFinished(10000));
        QCOMPARE(bad->exitCode(), 2);
        QVERIFY(!serving());
    }
};

QTEST_GUILESS_MAIN(HandOffTest)
#include "test_handoff.moc"
