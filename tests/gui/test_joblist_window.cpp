#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "settings/joblist.h"
#include "support/audiofixtures.h"
#include "support/filebytes.h"
#include "support/fulldisk.h"
#include "tags/attributes.h"
#include "tags/id3v1.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <utility>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace fixtures;

// Root reads every file whatever its mode: while this lives, the process keeps its
// uid but not the capabilities that pass over permissions, so a file of another
// user with mode 0600 cannot be opened, as for anyone else.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct less[2] = {m_saved[0], m_saved[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, less) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_dropped)
            (void)::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutReadOverride(const WithoutReadOverride &) = delete;
    WithoutReadOverride &operator=(const WithoutReadOverride &) = delete;
    [[nodiscard]] bool dropped() const { return m_dropped; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};

class JobListWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QString m_listPath; // in the test's folder, or on a small disk of its own
    QString listPath() const { return m_listPath; }

    // A new window on the test's list, before its first paint.
    void newWindow(bool saveList = true)
    {
        m_window.reset();
        m_fakes = std::make_unique<FakeSeams>();
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
        w().JobListPath = listPath();
        w().SaveListButton->setChecked(saveList);
    }
    // A window as at start: the toggle as stored, the list read at the first paint.
    void start(bool saveList = true)
    {
        newWindow(saveList);
        w().LoadJobList();
        QTRY_VERIFY(w().jobListRestored() && w().intakeIdle());
    }
    QueueRow *queue(const QString &name, qint64 size = 1411244)
    {
        const TWendrow::QueueResult r = w().QueueFile(file(name, wave(size)));
        return r.record ? r.record->Item : nullptr;
    }
    std::vector<JobRecord> saved() const
    {
        // A list that is not there reads as no records.
        JobListReader reader(readAll(listPath()));
        std::vector<JobRecord> records;
        while (const std::optional<JobRecord> r = reader.next())
            records.push_back(*r);
        return records;
    }
    void writeList(const QByteArray &bytes) { QVERIFY(put(listPath(), bytes)); }
    JobRecord recordOf(const QString &name, qint32 bitrate = 128)
    {
        JobRecord r;
        r.Path = QFile::encodeName(m_dir->filePath(name));
        r.Priority = 2;
        r.Bitrate = bitrate;
        return r;
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        m_listPath = m_dir->filePath(u"wendrow.dat"_s);
        start();
    }
    void cleanup() { tearDownWindow(); }

    // Three rows, one completed: the two others come back at the next start with
    // their attributes and tags, in queue order, and the file then holds them.
    void unfinishedRowsComeBack()
    {
        QueueRow *a = queue(u"a.wav"_s);
        QueueRow *done = queue(u"done.wav"_s);
        QueueRow *c = queue(u"c.wav"_s);
        a->data.Mono = true;
        a->data.Priority = 4;
        a->data.Bitrate = 320;
        w().assignTag(a, {u"Title"_s, u"Artist"_s, u"Album"_s, u"1999"_s, u"Note"_s, 7});
        c->data.Checksums = true;
        c->data.DeleteSource = true;
        w().queueModel()->setStatus(done, u"Completed in 00:00:03"_s);
        QVERIFY(w().close());
        const std::vector<JobRecord> records = saved();
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(QFile::decodeName(records[0].Path), a->data.Path);
        QCOMPARE(QFile::decodeName(records[1].Path), c->data.Path);
        QCOMPARE(w().Messages->text(), QString()); // "Saving list..." came and went

        start();
        QCOMPARE(queuedPaths(),
                 (QStringList{m_dir->filePath(u"a.wav"_s), m_dir->filePath(u"c.wav"_s)}));
        const TFileData &ra = row(0)->data;
        QCOMPARE(ra.Mono, true);
        QCOMPARE(ra.Priority, 4);
        QCOMPARE(ra.Bitrate, 320);
        QCOMPARE(ra.ExpectedBytes, expectedBytesAt(ra, 320));
        QVERIFY(ra.ExpectedBytes > expectedBytesAt(ra, 128));
        QCOMPARE(ra.HasTag, true);
        QCOMPARE(ra.TagTitle, u"Title"_s);
        QCOMPARE(ra.TagYear, u"1999"_s);
        QCOMPARE(ra.TagGenre, 7);
        QCOMPARE(row(0)->statePicture, int(PictureId3));
        const TFileData &rc = row(1)->data;
        QCOMPARE(rc.Checksums, true);
        QCOMPARE(rc.DeleteSource, true);
        QCOMPARE(rc.HasTag, false);
        QCOMPARE(row(1)->statePicture, int(NoPicture));
        QCOMPARE(row(1)->status, u"Queued"_s);
        QCOMPARE(saved(), records); // written anew from the restored rows
        QCOMPARE(w().Messages->text(), QString());
        checkInvariants();
    }

    void noFileLeftBehind_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("allCompleted");
        QTest::addColumn<QString>("doneStatus");
        const QString completed = u"Completed in 00:00:01"_s;
        QTest::newRow("all completed") << true << true << true << completed;
        // Done, but its MP3 stayed beside the source: finished all the same.
        QTest::newRow("done, not moved") << true << true << true << u"Not moved"_s;
        QTest::newRow("empty queue") << true << false << false << completed;
        QTest::newRow("toggle off") << false << true << false << completed;
    }
    void noFileLeftBehind()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, rows);
        QFETCH(bool, allCompleted);
        QFETCH(QString, doneStatus);
        writeList(encodeJobList({recordOf(u"old.wav"_s)})); // from an earlier run
        w().SaveListButton->setChecked(toggle);
        if (rows) {
            QueueRow *r = queue(u"a.wav"_s);
            if (allCompleted) {
                r->data.Done = 1;
                w().queueModel()->setStatus(r, doneStatus);
            }
        }
        QVERIFY(w().close());
        QVERIFY(!QFile::exists(listPath()));
    }

    // A list from an earlier run that cannot be taken away would bring its rows
    // back at the next start: the close says so.
    void listThatCannotGoIsSaid()
    {
        QVERIFY(QDir().mkpath(listPath() + u"/in the way"_s));
        start();
        QCOMPARE(w().queueModel()->count(), 0);
        QVERIFY(w().close());
        QCOMPARE(f().prompter.asked.size(), 1);
        QVERIFY2(f().prompter.asked[0].text.startsWith(
                     u"The unfinished job could not be saved in "_s + listPath()),
                 qPrintable(f().prompter.asked[0].text));
    }

    // A list saved with the toggle on is dropped when it is off at the next start.
    void toggleOffAtStartDropsTheList()
    {
        file(u"a.wav"_s);
        writeList(encodeJobList({recordOf(u"a.wav"_s)}));
        start(false);
        QCOMPARE(w().queueModel()->count(), 0);
        QVERIFY(!QFile::exists(listPath()));
    }

    // Settings that could not be read at all say nothing of the toggle: the list
    // stays as it is, unread and unwritten, also at the close.
    void unreadableSettingsKeepTheList()
    {
        file(u"a.wav"_s);
        const QByteArray bytes = encodeJobList({recordOf(u"a.wav"_s)});
        writeList(bytes);
        newWindow(false);
        m_fakes->settings.state = ISettingsStore::ReadState::NotAFile;
        w().LoadJobList();
        QTRY_VERIFY(w().intakeIdle());
        QCOMPARE(w().queueModel()->count(), 0);
        QVERIFY(w().close());
        QCOMPARE(readAll(listPath()), bytes);
    }

    // What the message bar said before the restore comes back after it.
    void messageBeforeTheRestoreStays()
    {
        file(u"a.wav"_s);
        writeList(encodeJobList({recordOf(u"a.wav"_s)}));
        newWindow();
        w().Messages->setText(u"Some settings could not be read"_s);
        w().LoadJobList();
        QTRY_VERIFY(w().jobListRestored() && w().intakeIdle());
        QCOMPARE(w().queueModel()->count(), 1);
        QCOMPARE(w().Messages->text(), u"Some settings could not be read"_s);
    }

    // A source gone since: skipped without a word, the rows after it as they were.
    void vanishedSourceIsSkipped()
    {
        file(u"a.wav"_s);
        file(u"c.wav"_s, wave(2822444));
        JobRecord c = recordOf(u"c.wav"_s, 320);
        c.Mono = true;
        writeList(encodeJobList({recordOf(u"a.wav"_s), recordOf(u"gone.wav"_s), c}));
        start();
        QCOMPARE(queuedPaths(),
                 (QStringList{m_dir->filePath(u"a.wav"_s), m_dir->filePath(u"c.wav"_s)}));
        QCOMPARE(row(1)->data.Mono, true);
        QCOMPARE(row(1)->data.ExpectedBytes, expectedBytesAt(row(1)->data, 320));
        QCOMPARE(w().Messages->text(), QString());
        QCOMPARE(w().Messages->toolTip(), QString());
        QVERIFY(f().prompter.asked.isEmpty());
    }

    // A hand-off while the list is read reports its own refusals, not the list's.
    void refusalsOfAHandOffAlone()
    {
        file(u"a.wav"_s);
        writeList(encodeJobList({recordOf(u"gone.wav"_s), recordOf(u"a.wav"_s)}));
        newWindow();
        const QString missing1 = m_dir->filePath(u"missing1.wav"_s);
        const QString missing2 = m_dir->filePath(u"missing2.wav"_s);
        QTimer::singleShot(0, &w(),
                           [&] { w().wendrowfilesExecuteMacro({intakeCommand(missing1)}); });
        w().LoadJobList();
        QTRY_VERIFY(w().jobListRestored() && w().intakeIdle());
        QCOMPARE(w().queueModel()->count(), 1);
        w().wendrowfilesExecuteMacro({intakeCommand(missing2)});
        QTRY_VERIFY(w().intakeIdle());
        QCOMPARE(w().Messages->toolTip(),
                 missing1 + u": does not exist\n"_s + missing2 + u": does not exist"_s);
    }

    void longTagTextsAreCut()
    {
        file(u"a.wav"_s);
        JobRecord r = recordOf(u"a.wav"_s);
        r.HasTag = true;
        r.TagTitle = QByteArray(40, 't');
        r.TagArtist = "Caf\xe9";
        r.TagYear = "199999";
        r.TagGenre = 147;
        writeList(encodeJobList({r}));
        start();
        const TFileData &d = row(0)->data;
        QCOMPARE(d.TagTitle, QString(30, u't'));
        QCOMPARE(d.TagArtist, u"Café"_s);
        QCOMPARE(d.TagYear, u"1999"_s);
        QCOMPARE(d.TagGenre, 147);
    }

    // With ID3v2 on (the default) a row's tag texts are kept whole: the list saved at
    // close carries them after its end marker, and the next start gives them back.
    void fullTagTextsComeBack()
    {
        QVERIFY(w().tagTextWidth() > TagTextWidth);
        const QString alphabet = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s;
        QString title;
        while (title.size() < 200)
            title += alphabet.at(title.size() % alphabet.size());
        const QString comment = u"Запись из зала, "_s.repeated(4);
        QueueRow *a = queue(u"a.wav"_s);
        w().assignTag(a, {.title = title, .artist = u"Оркестр"_s, .comment = comment});
        QCOMPARE(a->data.TagTitle, title);
        QVERIFY(w().close());
        QVERIFY(readAll(listPath()).contains(JobListTextsMagic));

        start();
        QCOMPARE(w().queueModel()->count(), 1);
        const TFileData &d = row(0)->data;
        QCOMPARE(d.HasTag, true);
        QCOMPARE(d.TagTitle, title);
        QCOMPARE(d.TagArtist, u"Оркестр"_s);
        QCOMPARE(d.TagComment, comment);
        QCOMPARE(row(0)->statePicture, int(PictureId3));
    }

    // A source with tags of its own: a record without a tag gives the row the source's
    // again, a record with one keeps the saved tag; the track comes from the source.
    void sourceTagsOnRestore_data()
    {
        QTest::addColumn<bool>("savedTag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<qint32>("genre");
        QTest::newRow("record without a tag")
            << false << u"Source title"_s << u"Source artist"_s << qint32(-1);
        QTest::newRow("record with a tag") << true << u"Saved title"_s << QString() << qint32(12);
    }
    void sourceTagsOnRestore()
    {
        QFETCH(bool, savedTag);
        file(u"tagged.wav"_s,
             infoWave({{"INAM", "Source title"}, {"IART", "Source artist"}, {"IPRT", "4"}}));
        JobRecord r = recordOf(u"tagged.wav"_s, 192);
        r.HasTag = savedTag;
        if (savedTag) {
            r.TagTitle = "Saved title";
            r.TagGenre = 12;
        }
        writeList(encodeJobList({r}));
        start();
        QCOMPARE(w().queueModel()->count(), 1);
        const TFileData &d = row(0)->data;
        QCOMPARE(d.Bitrate, 192);
        QCOMPARE(d.HasTag, true);
        QTEST(d.TagTitle, "title");
        QTEST(d.TagArtist, "artist");
        QTEST(d.TagGenre, "genre");
        QCOMPARE(d.TagTrack, 4);
        QCOMPARE(row(0)->statePicture, int(PictureId3));
    }

    // A damaged file: what was whole before the damage is queued, nothing made up,
    // and the file is replaced by a whole list of what was queued, or goes.
    void damagedFiles_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("queued");
        QTest::newRow("wrong magic") << 0 << 0;
        QTest::newRow("cut in the second record") << 1 << 1;
        QTest::newRow("no end marker") << 2 << 2;
        QTest::newRow("a length past the end") << 3 << 0;
        QTest::newRow("empty") << 4 << 0;
    }
    void damagedFiles()
    {
        QFETCH(int, damage);
        QFETCH(int, queued);
        file(u"a.wav"_s);
        file(u"b.wav"_s);
        QByteArray bytes = encodeJobList({recordOf(u"a.wav"_s), recordOf(u"b.wav"_s)});
        switch (damage) {
        case 0:
            bytes[6] = 'Z';
            break;
        case 1:
            bytes.chop(10);
            break;
        case 2:
            bytes.chop(4);
            break;
        case 3:
            bytes.replace(7, 4, QByteArray("\xff\xff\xff\x7f", 4));
            break;
        default:
            bytes.clear();
        }
        writeList(bytes);
        start();
        QCOMPARE(w().queueModel()->count(), queued);
        QCOMPARE(saved().size(), size_t(queued));
        QCOMPARE(QFile::exists(listPath()), queued > 0);
    }

    // A list that is there but cannot be read is said and kept as it is: neither
    // deleted nor written over by the rows queued meanwhile.
    void unreadableListIsKept()
    {
        file(u"a.wav"_s);
        const QByteArray bytes = encodeJobList({recordOf(u"a.wav"_s)});
        writeList(bytes);
        const QByteArray path = QFile::encodeName(listPath());
        QVERIFY(::chmod(path.constData(), 0600) == 0);
        QVERIFY(::chown(path.constData(), 65534, 65534) == 0 || ::geteuid() != 0);
        if (::geteuid() != 0)
            QVERIFY(::chmod(path.constData(), 0) == 0);
        {
            WithoutReadOverride unprivileged;
            if (::geteuid() == 0 && !unprivileged.dropped())
                QSKIP("the capabilities that pass over permissions could not be dropped");
            newWindow();
            w().LoadJobList();
            QTRY_VERIFY(w().intakeIdle());
            QCOMPARE(w().queueModel()->count(), 0);
            QVERIFY2(w().Messages->text().startsWith(
                         u"The unfinished job could not be read from %1: "_s.arg(listPath())),
                     qPrintable(w().Messages->text()));
            queue(u"b.wav"_s);
            w().SaveJobList();
            QVERIFY(w().close());
        }
        QCOMPARE(readAll(listPath()), bytes);
    }

    // A pipe where the list should be is not read: the first paint must not wait on it.
    void pipeInItsPlace()
    {
        QVERIFY(::mkfifo(QFile::encodeName(listPath()).constData(), 0600) == 0);
        start();
        QCOMPARE(w().queueModel()->count(), 0);
        QVERIFY(!QFileInfo::exists(listPath()));
    }

    // While it runs the list follows the queue within about a second, so a crash
    // loses little; until the saved rows are back it is left alone.
    void writtenWhileRunning()
    {
        QueueRow *a = queue(u"a.wav"_s);
        QTRY_COMPARE_WITH_TIMEOUT(saved().size(), size_t(1), 3000);
        w().assignTag(a, {.title = u"Later"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!saved().empty() && saved()[0].HasTag, 3000);
        QCOMPARE(saved()[0].TagTitle, QByteArray("Later"));
        w().queueModel()->setStatus(a, u"Completed in 00:00:01"_s);
        QueueRow *b = queue(u"b.wav"_s);
        QTRY_VERIFY_WITH_TIMEOUT(
            !saved().empty() && saved()[0].Path == QFile::encodeName(b->data.Path), 3000);
        QCOMPARE(saved().size(), size_t(1)); // the completed row has left it
        // Toggled off: the file goes.
        w().SaveListButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(listPath()), 3000);
    }

    void notWrittenBeforeItIsRead()
    {
        newWindow();
        file(u"saved.wav"_s);
        const QByteArray list = encodeJobList({recordOf(u"saved.wav"_s)});
        writeList(list);
        // Rows from the command line come before the list is read.
        queue(u"first.wav"_s);
        QTest::qWait(1300);
        QVERIFY(w().close());
        QCOMPARE(readAll(listPath()), list);
    }

    // A path both on the command line and in the list is queued once.
    void queuedOnce()
    {
        file(u"a.wav"_s);
        writeList(encodeJobList({recordOf(u"a.wav"_s), recordOf(u"b.wav"_s)}));
        file(u"b.wav"_s);
        newWindow();
        queue(u"a.wav"_s);
        w().LoadJobList();
        QTRY_VERIFY(w().jobListRestored());
        QCOMPARE(queuedPaths(),
                 (QStringList{m_dir->filePath(u"a.wav"_s), m_dir->filePath(u"b.wav"_s)}));
        checkInvariants();
    }

    // A full disk, at the close and for the running save: the list before it stays
    // whole, no scratch file is left beside it, and the failure is said. Once there
    // is room again the next write goes through and the message goes.
    void fullDiskKeepsTheList_data()
    {
        QTest::addColumn<bool>("smallDisk"); // else a file-size limit
        QTest::addColumn<bool>("atClose");
        QTest::newRow("small disk, at the close") << true << true;
        QTest::newRow("small disk, while running") << true << false;
        QTest::newRow("size limit, at the close") << false << true;
        QTest::newRow("size limit, while running") << false << false;
    }
    void fullDiskKeepsTheList()
    {
        QFETCH(bool, smallDisk);
        QFETCH(bool, atClose);
        std::unique_ptr<SmallTmpfs> disk;
        if (smallDisk) {
            disk = std::make_unique<SmallTmpfs>(64 * 1024);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
            m_listPath = disk->filePath(u"wendrow.dat"_s);
        }
        file(u"a.wav"_s);
        file(u"b.wav"_s);
        const QByteArray old = encodeJobList({recordOf(u"a.wav"_s), recordOf(u"b.wav"_s)});
        writeList(old);
        start();
        QCOMPARE(w().queueModel()->count(), 2);
        QCOMPARE(readAll(listPath()), old); // the restore's own rewrite
        queue(u"c.wav"_s);
        queue(u"d.wav"_s);
        const QString unsaved = u"The unfinished job could not be saved in "_s + listPath();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (smallDisk) {
                QFile filler(disk->filePath(u"filler"_s));
                QVERIFY(filler.open(QIODevice::WriteOnly));
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            } else {
                limit = std::make_unique<FileSizeLimit>(old.size());
                QVERIFY(limit->isSet());
            }
            if (atClose) {
                QVERIFY(w().close());
                QCOMPARE(f().prompter.asked.size(), 1);
                QVERIFY2(f().prompter.asked[0].text.startsWith(unsaved),
                         qPrintable(f().prompter.asked[0].text));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(w().Messages->text().startsWith(unsaved), 3000);
            }
            QCOMPARE(readAll(listPath()), old);
            const QStringList scratch =
                QDir(QFileInfo(listPath()).path())
                    .entryList({u".wendrow.dat*"_s}, QDir::Files | QDir::Hidden);
            QCOMPARE(scratch, QStringList());
            if (smallDisk)
                QVERIFY(QFile::remove(disk->filePath(u"filler"_s)));
        }
        if (atClose) {
            start(); // the next start has the list of before
            QCOMPARE(queuedPaths(),
                     (QStringList{m_dir->filePath(u"a.wav"_s), m_dir->filePath(u"b.wav"_s)}));
        } else {
            queue(u"e.wav"_s);
            QTRY_COMPARE_WITH_TIMEOUT(saved().size(), size_t(5), 3000);
            QCOMPARE(w().Messages->text(), QString());
        }
    }

    // The list read at the start is not given up before the restored rows are
    // written whole: when that write fails, the file is as it was.
    void keptUntilWrittenAnew()
    {
        file(u"a.wav"_s);
        file(u"b.wav"_s);
        JobRecord a = recordOf(u"a.wav"_s, 320);
        a.Mono = true; // so the rewrite differs from the file read
        const QByteArray list = encodeJobList({a, recordOf(u"b.wav"_s)});
        writeList(list);
        {
            const FileSizeLimit limit(0);
            QVERIFY(limit.isSet());
            start();
            QCOMPARE(w().queueModel()->count(), 2);
            QVERIFY(w().Messages->text().startsWith(u"The unfinished job could not be saved"_s));
        }
        QCOMPARE(readAll(listPath()), list);
        // A crash now: the next start still has every row.
        start();
        QCOMPARE(w().queueModel()->count(), 2);
        QCOMPARE(row(0)->data.Bitrate, 320);
    }

    // A link planted at the list's path is replaced by the list; what it pointed
    // to is left as it was, or never made.
    void linkAtThePathIsReplaced_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("dangling") << true;
    }
    void linkAtThePathIsReplaced()
    {
        QFETCH(bool, dangling);
        const QString target = m_dir->filePath(u"target"_s);
        if (!dangling)
            file(u"target"_s, "keep me");
        QVERIFY(QFile::link(target, listPath()));
        queue(u"a.wav"_s);
        QVERIFY(w().close());
        QVERIFY(!QFileInfo(listPath()).isSymLink());
        QCOMPARE(saved().size(), size_t(1));
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(readAll(target), QByteArray("keep me"));
    }

    // Closed while reading: the rows not read yet stay in the file for next time,
    // and no more rows come after the close.
    void closedWhileReading()
    {
        std::vector<JobRecord> records;
        for (int i = 0; i < 300; ++i) {
            const QString name = u"t%1.wav"_s.arg(i);
            file(name);
            records.push_back(recordOf(name));
        }
        const QByteArray list = encodeJobList(records);
        writeList(list);
        newWindow();
        // Closed with the first row, so the rest is surely unread.
        bool closed = false;
        connect(w().queueModel(), &QAbstractItemModel::rowsInserted, &w(), [&] {
            if (!std::exchange(closed, true))
                w().close();
        });
        w().LoadJobList();
        QTRY_VERIFY(closed);
        QTest::qWait(200);
        QCOMPARE(w().queueModel()->count(), 1);
        QVERIFY(!w().jobListRestored());
        QVERIFY(w().Queue->updatesEnabled());
        QCOMPARE(w().Messages->text(), QString());
        QCOMPARE(readAll(listPath()), list);
    }
};

QTEST_MAIN(JobListWindowTest)
#include "test_joblist_window.moc"
