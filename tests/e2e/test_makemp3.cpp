// "Make mp3" picked in Dolphin: the command line of the service menu the real
// entry writes, run as Dolphin runs it, starts a real wendrow that queues each
// file once; run again while that copy runs, it hands the paths over.

#include "linux/shellverbfiles.h"
#include "support/audiofixtures.h"
#include "support/execwords.h"
#include "support/wendrowtrace.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace fixtures;

class MakeMp3Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_runtime;

    // The entry's command for these paths, as Dolphin makes it from the file.
    std::optional<QStringList> command(const QStringList &paths) const
    {
        const QString menu = m_dir->filePath(u"data/kio/servicemenus/wendrow-make-mp3.desktop"_s);
        const QString exec = execwords::readKeyFile(menu)[u"Desktop Action make-mp3"_s][u"Exec"_s];
        const std::optional<QStringList> args =
            execwords::splitDesktopExec(execwords::unescapeString(exec));
        if (!args)
            return std::nullopt;
        return execwords::expandFieldCodes(*args, paths);
    }

    std::unique_ptr<QProcess> start(const QStringList &argv) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = wendrowEnvironment(m_runtime, m_dir->filePath(u"config"_s));
        env.insert(u"XDG_DATA_HOME"_s, m_dir->filePath(u"data"_s));
        p->setProcessEnvironment(env);
        // A file manager starts programs in a folder of its own.
        p->setWorkingDirectory(QDir::rootPath());
        p->start(argv.first(), argv.mid(1));
        return p;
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

    void pickedTwice()
    {
        const QString wendrow = qEnvironmentVariable("WENDROW_BIN_DIR") + u"/wendrow"_s;
        QCOMPARE(ShellVerbFiles(m_dir->filePath(u"data"_s)).add(wendrow), QString());
        const QDir music(m_dir->filePath(u"music"_s));
        const QString take = write(music, u"Take 1.wav"_s, wave(1000));
        const QString inFolder = write(music, u"Album $1/Track 'A'.wav"_s, wave(1000));
        const QString album = QFileInfo(inFolder).path();

        // No copy runs: the one started queues the file and the folder's file, once.
        const std::optional<QStringList> first = command({take, album});
        QVERIFY(first);
        QCOMPARE(first->first(), wendrow);
        auto running = start(*first);
        QVERIFY(running->waitForStarted());
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT((trace += running->readAllStandardError(), queuedInTrace(trace)),
                                  (QStringList{take, inFolder}), 15000);

        // While it runs, a second pick hands its paths over and ends.
        const QString more = write(music, u"Take 2.aiff"_s, aiff());
        const QString inOther = write(music, u"Live 100%/Encore.wav"_s, wave(1000));
        const std::optional<QStringList> second = command({more, QFileInfo(inOther).path()});
        QVERIFY(second);
        auto handing = start(*second);
        QVERIFY(handing->waitForFinished(15000));
        QCOMPARE(handing->exitStatus(), QProcess::NormalExit);
        QCOMPARE(handing->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT((trace += running->readAllStandardError(), queuedInTrace(trace)),
                                  (QStringList{take, inFolder, more, inOther}), 15000);

        ::kill(pid_t(running->processId()), SIGTERM);
        QVERIFY(running->waitForFinished(10000));
        QCOMPARE(running->exitCode(), 0);
        trace += running->readAllStandardError();
        QCOMPARE(queuedInTrace(trace), (QStringList{take, inFolder, more, inOther}));
    }
};

QTEST_GUILESS_MAIN(MakeMp3Test)
#include "test_makemp3.moc"
