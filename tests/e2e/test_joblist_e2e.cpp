// The real program keeps an unfinished queue across a close and across a kill: its
// rows, their attributes and tags come back at the next start.

#include "settings/joblist.h"
#include "support/audiofixtures.h"
#include "support/wendrowtrace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace fixtures;

class JobListEndToEndTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;

    // The list lies beside the program, so each test runs a copy of its own.
    QString listPath() const { return m_bin + u"/wendrow.dat"_s; }

    QString stateListPath() const { return m_dir->filePath(u"state/wendrow/wendrow.dat"_s); }

    std::unique_ptr<QProcess> start(const QStringList &args = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env =
            wendrowEnvironment(m_dir->filePath(u"runtime"_s), m_dir->filePath(u"config"_s));
        env.insert(u"XDG_STATE_HOME"_s, m_dir->filePath(u"state"_s));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(m_dir->path());
        p->start(m_bin + u"/wendrow"_s, args);
        return p;
    }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray list() const { return contents(listPath()); }
    void writeList(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Two rows with attributes, one with a tag, as an earlier run left them.
    QByteArray savedQueue() const
    {
        JobRecord a;
        a.Path = QFile::encodeName(m_dir->filePath(u"music/a.wav"_s));
        a.Priority = 4;
        a.Bitrate = 320;
        a.Mono = true;
        a.Checksums = true;
        a.HasTag = true;
        a.TagTitle = "Caf\xe9";
        a.TagArtist = "Someone";
        a.TagYear = "2001";
        a.TagGenre = 17;
        a.FullTexts = std::array<QString, 5>{u"Caf\u00e9"_s, u"Someone"_s, {}, u"2001"_s, {}};
        JobRecord b;
        b.Path = QFile::encodeName(m_dir->filePath(u"music/b c.wav"_s));
        b.Priority = 0;
        b.Bitrate = 64;
        b.DeleteSource = true;
        return encodeJobList({a, b});
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QString runtime = m_dir->filePath(u"runtime"_s);
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_bin = m_dir->filePath(u"bin"_s);
        QVERIFY(QDir().mkpath(m_bin));
        const QString built = qEnvironmentVariable("WENDROW_BIN_DIR");
        for (const QString &program : {u"wendrow"_s, u"bladeenc"_s})
            QVERIFY(QFile::copy(built + u'/' + program, m_bin + u'/' + program));
        QVERIFY(QDir().mkpath(m_dir->filePath(u"config/Ulvesk"_s)));
        QFile settings(m_dir->filePath(u"config/Ulvesk/Wendrow.conf"_s));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nSavelist=1\n");
        settings.close();
        const QDir music(m_dir->filePath(u"music"_s));
        write(music, u"a.wav"_s, wave(10000));
        write(music, u"b c.wav"_s, wave(20000));
    }

    // Read at the start and written again at the close: the same bytes.
    void survivesAClose()
    {
        const QByteArray saved = savedQueue();
        QFile f(listPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(saved);
        f.close();

        auto p = start();
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT((trace += p->readAllStandardError(), queuedInTrace(trace).size()),
                                  2, 15000);
        QCOMPARE(queuedInTrace(trace), (QStringList{m_dir->filePath(u"music/a.wav"_s),
                                                    m_dir->filePath(u"music/b c.wav"_s)}));
        ::kill(pid_t(p->processId()), SIGTERM); // closes as the close box does
        QVERIFY(p->waitForFinished(15000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(list(), saved);
    }

    // Killed without a chance to close: the list written while it ran is there.
    void survivesAKill()
    {
        auto p = start({m_dir->filePath(u"music/a.wav"_s), m_dir->filePath(u"music/b c.wav"_s)});
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT((trace += p->readAllStandardError(), queuedInTrace(trace).size()),
                                  2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!list().isEmpty(), 5000);
        ::kill(pid_t(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished(15000));

        auto again = start();
        QByteArray second;
        QTRY_COMPARE_WITH_TIMEOUT(
            (second += again->readAllStandardError(), queuedInTrace(second).size()), 2, 15000);
        QCOMPARE(queuedInTrace(second), queuedInTrace(trace));
        ::kill(pid_t(again->processId()), SIGTERM);
        QVERIFY(again->waitForFinished(15000));
    }

    // Killed the moment its rows are back: the list read at the start is still
    // there, or has been written whole again.
    void survivesAKillRightAfterTheStart()
    {
        const QByteArray saved = savedQueue();
        writeList(listPath(), saved);
        auto p = start();
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT((trace += p->readAllStandardError(), queuedInTrace(trace).size()),
                                  2, 15000);
        ::kill(pid_t(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished(15000));
        QCOMPARE(list(), saved);

        auto again = start();
        QByteArray second;
        QTRY_COMPARE_WITH_TIMEOUT(
            (second += again->readAllStandardError(), queuedInTrace(second).size()), 2, 15000);
        ::kill(pid_t(again->processId()), SIGTERM);
        QVERIFY(again->waitForFinished(15000));
        QCOMPARE(list(), saved);
    }

    // A program folder anyone may write to: a list put there is neither read nor
    // written; the program's own goes to the state folder.
    void sharedProgramFolder()
    {
        QVERIFY(::chmod(QFile::encodeName(m_bin).constData(), 0777) == 0);
        const QByteArray planted = savedQueue();
        writeList(listPath(), planted);
        const QString a = m_dir->filePath(u"music/a.wav"_s);
        auto p = start({a});
        QByteArray trace;
        QTRY_COMPARE_WITH_TIMEOUT((trace += p->readAllStandardError(), queuedInTrace(trace).size()),
                                  1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!contents(stateListPath()).isEmpty(), 5000);
        ::kill(pid_t(p->processId()), SIGTERM);
        QVERIFY(p->waitForFinished(15000));
        trace += p->readAllStandardError();
        QCOMPARE(queuedInTrace(trace), QStringList{a});
        QCOMPARE(list(), planted);
        JobListReader reader(contents(stateListPath()));
        const std::optional<JobRecord> record = reader.next();
        QVERIFY(record);
        QCOMPARE(QFile::decodeName(record->Path), a);
        QVERIFY(!reader.next());
        QCOMPARE(reader.end(), JobListReader::End::Marker);
    }
};

QTEST_GUILESS_MAIN(JobListEndToEndTest)
#include "test_joblist_e2e.moc"
