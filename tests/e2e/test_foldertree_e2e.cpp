// A tree of three folders and nine WAV files encoded with the real encoder into a
// target folder that keeps the tree, then run again: asked once, or not at all
// with "Skip files already encoded".

#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/realencoderseams.h"
#include "wendrow/wendrow.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class FolderTreeE2eTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString out() const { return m_dir.filePath(u"out"_s); }
    QStringList mp3s() const
    {
        QStringList found;
        QDirIterator it(out(), {u"*.mp3"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(out()).relativeFilePath(it.next());
        found.sort();
        return found;
    }
    QHash<QString, QDateTime> times() const
    {
        QHash<QString, QDateTime> t;
        for (const QString &mp3 : mp3s())
            t.insert(mp3, QFileInfo(out() + u'/' + mp3).lastModified());
        return t;
    }
    static void run(TWendrow &window, const QString &folder)
    {
        window.queueModel()->clear();
        window.wendrowfilesExecuteMacro({intakeCommand(folder)});
        QTRY_VERIFY(window.intakeIdle());
        QCOMPARE(window.queueModel()->count(), 9);
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 120000);
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"Wendrow"_s); }

    void twoRuns_data()
    {
        QTest::addColumn<QString>("second"); // replace, skip, skip-newer
        QTest::newRow("replace all") << u"replace"_s;
        QTest::newRow("skip all") << u"skip"_s;
        QTest::newRow("skip files already encoded") << u"skip-newer"_s;
    }
    void twoRuns()
    {
        QFETCH(QString, second);
        QVERIFY(QDir(out()).removeRecursively() || !QFile::exists(out()));
        QVERIFY(QDir().mkpath(out()));
        const QString music = m_dir.filePath(u"Music"_s);
        QStringList expected;
        int n = 0;
        for (const QString &folder : {u"Album/CD 1"_s, u"Album/CD 2"_s, u"Singles"_s})
            for (int i = 1; i <= 3; ++i) {
                const QString name = folder + u"/0%1.wav"_s.arg(i);
                fixtures::write(QDir(music), name, fixtures::toneWave(44100, 2, 0.3, ++n));
                expected << u"0%1.mp3"_s.arg(i).prepend(folder + u'/');
            }
        expected.sort();

        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.OutputFolder->setText(out());
        run(window, music);
        QCOMPARE(mp3s(), expected);
        QVERIFY(real.conflicts.asked.isEmpty());
        QVERIFY(real.prompter.asked.isEmpty());
        QCOMPARE(window.Messages->text().section(u" in "_s, 0, 0), u"9 files encoded"_s);
        QVERIFY(window.Messages->text().endsWith(u" → "_s + out()));
        // No MP3 left beside its source.
        QDirIterator beside(music, {u"*.mp3"_s}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(!beside.hasNext());
        QProcess probe;
        probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"stream=codec_name"_s,
                                   u"-of"_s, u"csv=p=0"_s, out() + u"/Album/CD 2/02.mp3"_s});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("mp3"));

        const QHash<QString, QDateTime> before = times();
        QTest::qWait(1100); // a later modification time for what is written again
        if (second == u"skip-newer")
            window.SkipEncoded->setChecked(true);
        real.conflicts.answer = IBatchQuestions::ConflictAnswer{
            second == u"replace" ? IBatchQuestions::Existing::ReplaceAll
                                 : IBatchQuestions::Existing::SkipAll,
            IBatchQuestions::SameMp3::DistinctNames};
        run(window, music);
        QCOMPARE(mp3s(), expected);
        QCOMPARE(real.conflicts.asked.size(), second == u"skip-newer" ? 0 : 1);
        if (second != u"skip-newer")
            QCOMPARE(real.conflicts.asked.first().existing.size(), 9);
        const QHash<QString, QDateTime> after = times();
        for (const QString &mp3 : expected)
            QVERIFY2((after[mp3] > before[mp3]) == (second == u"replace"), qPrintable(mp3));
        QCOMPARE(window.Messages->text().section(u" in "_s, 0, 0),
                 second == u"replace" ? u"9 files encoded"_s : u"No files encoded, 9 skipped"_s);
        // What is left of the second run is "Nothing to do!": no question.
        for (const FakePrompter::Question &q : std::as_const(real.prompter.asked))
            QCOMPARE(q.buttons, IPrompter::Buttons::Ok);
    }
};

QTEST_MAIN(FolderTreeE2eTest)
#include "test_foldertree_e2e.moc"
