#include "intake/intakecommand.h"
#include "wendrow/wendrow.h"
#include "fakeseams.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace fixtures;

class IntakeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeSeams> m_fakes;
    std::unique_ptr<TWendrow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString file(const QString &name, const QByteArray &bytes = wave(1000))
    {
        return write(QDir(m_dir->path()), name, bytes);
    }
    void send(const QString &path) { m_window->wendrowfilesExecuteMacro({intakeCommand(path)}); }
    QStringList queuedPaths() const
    {
        QStringList paths;
        const QueueModel *q = m_window->queueModel();
        for (int i = 0; i < q->count(); ++i)
            paths << q->row(i)->data.Path;
        return paths;
    }
    // Unique paths, positions equal to row indexes, rows owning their records.
    void checkInvariants() const
    {
        const QueueModel *q = m_window->queueModel();
        QSet<QString> seen;
        for (int i = 0; i < q->count(); ++i) {
            const QueueRow *r = q->row(i);
            QCOMPARE(r->data.Position, i);
            QCOMPARE(r->data.Item, r);
            QVERIFY(!seen.contains(r->data.Path));
            seen.insert(r->data.Path);
            QCOMPARE(q->findPath(r->data.Path), r);
        }
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"Wendrow"_qs); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
    }
    void cleanup()
    {
        m_window.reset();
        m_fakes.reset();
    }

    void queuesOneFile()
    {
        const QString path = file(u"Take 1.wav"_qs, wave(10584044));
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        const QueueRow *r = m_window->queueModel()->row(0);
        QCOMPARE(r->caption, u"Take 1"_qs);
        QCOMPARE(r->status, u"Queued"_qs);
        QCOMPARE(r->picture, int(PictureWaiting));
        QCOMPARE(r->statePicture, int(NoPicture));
        QCOMPARE(r->data.Duration, 64);
        QCOMPARE(r->data.ExpectedBytes, qint64(960004));
        QCOMPARE(r->data.Bitrate, 128);
        QCOMPARE(r->data.Priority, 2);
        QCOMPARE(r->data.Busy, quint8(0));
        QCOMPARE(m_window->messageText(), QString());
    }

    void takesTheDefaultAttributes()
    {
        m_window->MonoBit->setChecked(true);
        m_window->CRCBit->setChecked(true);
        m_window->OriginalBit->setChecked(true);
        m_window->DefaultBitrate = 320;
        m_window->DefaultPriority = 5;
        send(file(u"a.wav"_qs, wave(3528000)));
        const TFileData &d = m_window->queueModel()->row(0)->data;
        QVERIFY(d.Mono && d.Checksums && d.OriginalBit);
        QVERIFY(!d.PrivateBit && !d.CopyrightBit && !d.CopyBit && !d.DeleteSource);
        QCOMPARE(d.Bitrate, 320);
        QCOMPARE(d.Priority, 5);
        QCOMPARE(d.ExpectedBytes, qint64(800000));
    }

    // Subfolders first, depth first, in file-manager order; a folder's .wav files
    // before its .aif and .aiff files.
    void folderOrder()
    {
        const QString root = m_dir->path();
        file(u"top/z.aiff"_qs, aiff());
        file(u"top/b.aif"_qs, aiff());
        file(u"top/a 10.wav"_qs);
        file(u"top/a 9.WAV"_qs);
        file(u"top/Sub 2/deep/x.wav"_qs);
        file(u"top/Sub 2/m.wav"_qs);
        file(u"top/sub 1/k.aif"_qs, aiff());
        file(u"top/sub 1/j.wav"_qs);
        file(u"top/sub 1/readme.txt"_qs, "text");
        for (const QString &folder : QStringList{root + u"/top"_qs, root + u"/top/"_qs}) {
            m_window->queueModel()->clear();
            send(folder);
            const QString t = root + u"/top/"_qs;
            QCOMPARE(queuedPaths(), (QStringList{t + u"sub 1/j.wav"_qs, t + u"sub 1/k.aif"_qs,
                                                 t + u"Sub 2/deep/x.wav"_qs, t + u"Sub 2/m.wav"_qs,
                                                 t + u"a 9.WAV"_qs, t + u"a 10.wav"_qs,
                                                 t + u"b.aif"_qs, t + u"z.aiff"_qs}));
            QCOMPARE(m_window->messageText(), QString());
            checkInvariants();
        }
    }

    void emptyFolderQueuesNothing()
    {
        file(u"empty/sub/notes.txt"_qs, "x");
        send(m_dir->path() + u"/empty"_qs);
        QCOMPARE(queuedPaths(), QStringList());
        QCOMPARE(m_window->messageText(), QString());
    }

    void folderNamedLikeAudioIsUnsupported()
    {
        file(u"f/ok.wav"_qs);
        QVERIFY(QDir(m_dir->path()).mkpath(u"f/album.wav/inner"_qs));
        send(m_dir->path() + u"/f"_qs);
        QCOMPARE(queuedPaths(), QStringList{m_dir->path() + u"/f/ok.wav"_qs});
        QCOMPARE(m_window->messageText(),
                 u"There were unsupported files, they were not included."_qs);
    }

    void linkLoopEnds()
    {
        file(u"loop/a.wav"_qs);
        QVERIFY(QFile::link(m_dir->path() + u"/loop"_qs, m_dir->path() + u"/loop/again"_qs));
        send(m_dir->path() + u"/loop"_qs);
        QCOMPARE(queuedPaths(), QStringList{m_dir->path() + u"/loop/a.wav"_qs});
    }

    void duplicates()
    {
        const QString path = file(u"a.wav"_qs);
        send(path);
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        QCOMPARE(m_window->messageText(), u"There were duplicates, they were not queued."_qs);
        // Letter case makes another path.
        const QString upper = file(u"A.WAV"_qs);
        send(upper);
        QCOMPARE(queuedPaths(), (QStringList{path, upper}));
        checkInvariants();
    }

    void queuedPathThatNoLongerOpens()
    {
        const QString path = file(u"gone.wav"_qs);
        QCOMPARE(m_window->QueueFile(path).flags, 0u);
        QVERIFY(QFile::remove(path));
        const TWendrow::QueueResult again = m_window->QueueFile(path);
        QCOMPARE(again.flags, 3u);
        QVERIFY(!again.record);
        m_window->ReportAddResults(again.flags);
        QCOMPARE(m_window->messageText(),
                 u"There were unsupported files and duplicates, they were not included."_qs);
    }

    void bracketsInNames()
    {
        const QString path = file(u"Track [Live].wav"_qs);
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        QCOMPARE(m_window->queueModel()->row(0)->caption, u"Track [Live]"_qs);
    }

    void malformedCommandsAreIgnored()
    {
        const QString path = file(u"a.wav"_qs);
        m_window->wendrowfilesExecuteMacro({path});
        m_window->wendrowfilesExecuteMacro({u"[\"\"]"_qs});
        QCOMPARE(queuedPaths(), QStringList());
        QCOMPARE(m_window->messageText(), QString());
    }

    void reportMessages_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0u << u"before"_qs;
        QTest::newRow("unsupported")
            << 1u << u"There were unsupported files, they were not included."_qs;
        QTest::newRow("duplicate") << 2u << u"There were duplicates, they were not queued."_qs;
        QTest::newRow("both")
            << 3u << u"There were unsupported files and duplicates, they were not included."_qs;
    }
    void reportMessages()
    {
        QFETCH(quint32, flags);
        m_window->Messages->setText(u"before"_qs);
        m_window->ReportAddResults(flags);
        QTEST(m_window->messageText(), "text");
    }

    void ownCommandLinePathsArriveInOrder()
    {
        const QString a = file(u"b.wav"_qs), b = file(u"a.wav"_qs);
        TWendrow window(m_fakes->seams(), {a, b, a});
        window.sendOwnPaths();
        QCOMPARE(window.queueModel()->count(), 0); // not before the event loop runs
        QTRY_COMPARE(window.queueModel()->count(), 2);
        QCOMPARE(window.queueModel()->row(0)->data.Path, a);
        QCOMPARE(window.queueModel()->row(1)->data.Path, b);
        QCOMPARE(window.messageText(), u"There were duplicates, they were not queued."_qs);
    }

    void messageBarClickClears()
    {
        m_window->Messages->setText(u"x"_qs);
        m_window->show();
        QTest::mouseClick(m_window->Messages, Qt::LeftButton);
        QCOMPARE(m_window->messageText(), QString());
    }

    // What a screen reader reads through the accessibility bridge.
    void accessibleQueue()
    {
        send(file(u"Take 1.wav"_qs));
        m_window->show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_window->Queue);
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->text(QAccessible::Name), u"Queue"_qs);
        QAccessibleTableInterface *table = iface->tableInterface();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"Take 1"_qs);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"Queued"_qs);
        QCOMPARE(table->columnDescription(1), u"Status"_qs);
        m_window->Messages->setText(u"There were duplicates, they were not queued."_qs);
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_window->Messages);
        QCOMPARE(bar->text(QAccessible::Name), u"There were duplicates, they were not queued."_qs);
    }
};

QTEST_MAIN(IntakeTest)
#include "test_intake.moc"
