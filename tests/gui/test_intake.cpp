/*
 * Checks how paths turn into queue rows, whether they come as commands, drops, picks from the Add
 * dialog or command-line arguments. Many tests use send(), which hands the window one command and
 * waits for intakeIdle(), because a search goes on in the event loop after the call has returned.
 * The result is read in three places: the rows, the one-line message, and its tooltip with each
 * refused path and the reason. Refusals gather over several commands until wendrowfilesClose()
 * ends the hand-off. Tests about timing use the fake service, whose held and released lists show
 * which commands still wait for their acknowledgement.
 */
#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "tags/genres.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace fixtures;

class IntakeTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // One command, carried out to its end.
    void send(const QString &path)
    {
        // Returns before the search is done, so without the wait below a test would look at a
        // half-filled queue.
        m_window->wendrowfilesExecuteMacro({intakeCommand(path)});
        QTRY_VERIFY(m_window->intakeIdle());
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // Does not show the window. Tests that need geometry, painting or mouse clicks call show()
    // themselves.
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void queuesOneFile()
    {
        // The figures below fit 176400 bytes a second, 16-bit stereo at 44.1 kHz. The size is then
        // just over 60 seconds, which gives 64 in steps of 8. At 128 kbps, 16000 bytes a second,
        // it comes to 960004 bytes.
        const QString path = file(u"Take 1.wav"_s, wave(10584044));
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        const QueueRow *r = m_window->queueModel()->row(0);
        QCOMPARE(r->caption, u"Take 1"_s);
        QCOMPARE(r->status, u"Queued"_s);
        QCOMPARE(r->picture, int(PictureWaiting));
        QCOMPARE(r->statePicture, int(NoPicture));
        QCOMPARE(r->data.Duration, 64);
        QCOMPARE(r->data.ExpectedBytes, qint64(960004));
        QCOMPARE(r->data.Bitrate, 128);
        QCOMPARE(r->data.Priority, 2);
        QCOMPARE(r->data.Busy, quint8(0));
        QCOMPARE(m_window->messageText(), QString());
    }

    // A file handed over lands at the end of a long queue, and comes into view.
    void handedRowComesIntoView()
    {
        for (int i = 0; i < 60; ++i)
            QVERIFY(m_window->QueueFile(file(u"%1.wav"_s.arg(i, 2, 10, QChar(u'0')))).record);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QTreeView *view = m_window->Queue;
        // True only if the whole row lies inside the viewport. A row cut off at the edge does not
        // count as in view.
        const auto inView = [view](int row) {
            return view->viewport()->rect().contains(
                view->visualRect(view->model()->index(row, 0)));
        };
        // The list has to start at its top, or the check on row 60 could pass without any
        // scrolling.
        QVERIFY(inView(0));
        send(file(u"handed.wav"_s));
        QCOMPARE(m_window->queueModel()->count(), 61);
        QVERIFY(inView(60));
        // Shows that the list is longer than the view, so the new row came into sight by scrolling
        // and not because all rows fit.
        QVERIFY(!inView(0));
    }

    void takesTheDefaultAttributes()
    {
        m_window->MonoBit->setChecked(true);
        m_window->CRCBit->setChecked(true);
        m_window->OriginalBit->setChecked(true);
        m_window->DefaultBitrate = 320;
        m_window->DefaultPriority = 5;
        // 3528000 bytes are 20 seconds at 176400 bytes a second. At 320 kbps, 40000 bytes a
        // second, that makes the 800000 expected below.
        send(file(u"a.wav"_s, wave(3528000)));
        const TFileData &d = m_window->queueModel()->row(0)->data;
        QVERIFY(d.Mono && d.Checksums && d.OriginalBit);
        // The options left off must stay off, so one default cannot end up in the field of
        // another.
        QVERIFY(!d.PrivateBit && !d.CopyrightBit && !d.CopyBit && !d.DeleteSource);
        QCOMPARE(d.Bitrate, 320);
        QCOMPARE(d.Priority, 5);
        QCOMPARE(d.ExpectedBytes, qint64(800000));
    }

    // FLAC, Ogg and Opus files in any letter case, after the WAV and AIFF files, each
    // counted in its decoded PCM; a .flac that is none is refused.
    void compressedSources()
    {
        const QString t = m_dir->path() + u"/c/"_s;
        file(u"c/b.Oga"_s, oggVorbis(48000, 1, 480000));
        // 70 seconds of 24-bit stereo at 96 kHz, a length that is no multiple of 8 so that the
        // rounding of the duration shows.
        file(u"c/a.FLAC"_s, flac(96000, 2, 24, 96000 * 70));
        file(u"c/c.ogg"_s, oggVorbis());
        file(u"c/d.OPUS"_s, oggOpus());
        file(u"c/e.wav"_s);
        file(u"c/f.flac"_s, "text");
        send(t);
        // The extension decides before the name: c.ogg comes ahead of b.Oga, although b sorts
        // before c. Letter case plays no part in either.
        QCOMPARE(queuedPaths(), (QStringList{t + u"e.wav"_s, t + u"a.FLAC"_s, t + u"c.ogg"_s,
                                             t + u"b.Oga"_s, t + u"d.OPUS"_s}));
        QCOMPARE(m_window->Messages->toolTip(), t + u"f.flac: not a supported format"_s);
        const TFileData &a = m_window->queueModel()->row(1)->data;
        QCOMPARE(a.SampleRate, 96000);
        QCOMPARE(a.BitsPerSample, 24);
        // The size of the decoded sound, 96000 × 70 × 2 channels × 3 bytes, or 40320000. FileSize
        // below it is the much smaller file on disk.
        QCOMPARE(a.SourceSize, qint64(96000) * 70 * 2 * 3);
        QCOMPARE(a.FileSize, QFileInfo(t + u"a.FLAC"_s).size());
        QCOMPARE(a.Duration, 72); // 70 seconds, in steps of 8
        QCOMPARE(a.ExpectedBytes, qint64(70) * 16000);
        checkInvariants();
    }

    // The tag a source brings becomes its row's: the texts cut to their ID3v1 fields,
    // the genre by name, the track, and the tag's picture.
    void sourceTagsBecomeTheRowsTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasTag");
        QTest::addColumn<QStringList>("texts"); // title, artist, album, year, comment
        QTest::addColumn<QString>("genre");
        QTest::addColumn<qint32>("track");

        // The date is cut to its year, 2019, and the lower-case jazz has to find the listed Jazz.
        const QByteArray info = infoWave({{"INAM", u"Café 日本"_s.toUtf8()},
                                          {"IART", "Ensemble"},
                                          {"IPRD", "Hall"},
                                          {"ICRD", "2019-05-01"},
                                          {"IGNR", "jazz"},
                                          {"ICMT", "Take two"},
                                          {"IPRT", "5"}});
        QTest::newRow("wav INFO") << u"info.wav"_s << info << true
                                  << QStringList{u"Café 日本"_s, u"Ensemble"_s, u"Hall"_s,
                                                 u"2019"_s, u"Take two"_s}
                                  << u"Jazz"_s << 5;
        // The track is written as 2/9, number and total, and only the 2 is kept. Fields the tag
        // does not have are expected as empty texts. In SSND the first 8 bytes are the chunk's
        // offset and block size, and the other 800 are silence.
        QTest::newRow("aiff ID3") << u"id3.aiff"_s
                                  << formAiff(aiffChunk("COMM", commBody()) +
                                              aiffChunk("SSND", QByteArray(808, 0)) +
                                              aiffChunk("ID3 ", id3v23({{"TIT2", u"Air"_s},
                                                                        {"TPE1", u"Bach"_s},
                                                                        {"TCON", u"Classical"_s},
                                                                        {"TRCK", u"2/9"_s}})))
                                  << true
                                  << QStringList{u"Air"_s, u"Bach"_s, QString(), QString(),
                                                 QString()}
                                  << u"Classical"_s << 2;
        // These three text chunks have no field for album, year, genre or track, so those stay
        // empty. ANNO becomes the comment.
        QTest::newRow("aiff NAME, AUTH and ANNO")
            << u"texts.aiff"_s
            << formAiff(aiffChunk("COMM", commBody()) + aiffChunk("SSND", QByteArray(808, 0)) +
                        aiffChunk("NAME", u"Café 日本"_s.toUtf8()) + aiffChunk("AUTH", "Bach") +
                        aiffChunk("ANNO", "Take two"))
            << true << QStringList{u"Café 日本"_s, u"Bach"_s, QString(), QString(), u"Take two"_s}
            << QString() << 0;
        // The row keeps what an ID3v2 tag holds, longer than ID3v1's fields.
        QTest::newRow("texts longer than their fields")
            << u"long.wav"_s
            << infoWave({{"INAM", QByteArray(260, 't')},
                         {"IART", "Ensemble with a name too long"
                                  " for ID3v1"}})
            << true
            << QStringList{QString(250, u't'), u"Ensemble with a name too long for ID3v1"_s,
                           QString(), QString(), QString()}
            << QString() << 0;
        // An unlisted genre is dropped by itself. The title beside it still makes the row a tagged
        // one.
        QTest::newRow("a genre ID3v1 does not list")
            << u"odd.wav"_s << infoWave({{"INAM", "Tune"}, {"IGNR", "Chiptune Noise"}}) << true
            << QStringList{u"Tune"_s, QString(), QString(), QString(), QString()} << QString() << 0;
        QTest::newRow("no tags") << u"plain.wav"_s << wave(4044) << false
                                 << QStringList{QString(), QString(), QString(), QString(),
                                                QString()}
                                 << QString() << 0;
    }
    void sourceTagsBecomeTheRowsTag()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        QFETCH(QString, genre);
        send(file(name, bytes));
        QCOMPARE(m_window->queueModel()->count(), 1);
        const QueueRow *r = row(0);
        const TFileData &d = r->data;
        // QTEST compares with the named column directly, which is why hasTag and track are not
        // fetched above.
        QTEST(d.HasTag, "hasTag");
        QCOMPARE(r->statePicture, d.HasTag ? int(PictureId3) : int(NoPicture));
        // The list follows the order noted at the texts column. A title of 260 letters comes back
        // as 250, the same limit the boxes of the tag dialog have with an ID3v2 tag.
        QCOMPARE((QStringList{d.TagTitle, d.TagArtist, d.TagAlbum, d.TagYear, d.TagComment}),
                 texts);
        // An empty name in the table stands for no genre, stored as -1. Otherwise the row holds
        // the position in the sorted list and not the number ID3v1 uses.
        QCOMPARE(d.TagGenre, genre.isEmpty() ? -1 : int(sortedGenres().indexOf(genre)));
        QTEST(d.TagTrack, "track");
    }

    // A tag given in the dialog takes the source's place; the track, which the dialog
    // does not show, stays the source's.
    void givenTagWinsOverTheSources()
    {
        send(file(u"info.wav"_s, infoWave({{"INAM", "Source"}, {"IPRD", "Hall"}, {"IPRT", "5"}})));
        QueueRow *r = row(0);
        QCOMPARE(r->data.TagTitle, u"Source"_s);
        // Only three members are named and the others stay empty. The whole tag is replaced, not
        // merged, so the source's album Hall must be gone afterwards.
        m_window->assignTag(r, {.title = u"Mine"_s, .artist = u"Me"_s, .genre = 4});
        const TFileData &d = r->data;
        QCOMPARE(d.HasTag, true);
        QCOMPARE(d.TagTitle, u"Mine"_s);
        QCOMPARE(d.TagArtist, u"Me"_s);
        QCOMPARE(d.TagAlbum, QString());
        QCOMPARE(d.TagGenre, 4);
        // The assigned tag names no track, so the 5 read from the source has to survive the
        // replacement.
        QCOMPARE(d.TagTrack, 5);
        QCOMPARE(r->statePicture, int(PictureId3));
        m_window->removeTag(r);
        QCOMPARE(d.HasTag, false);
        QCOMPARE(r->statePicture, int(NoPicture));
    }

    // Subfolders first, depth first, in file-manager order; a folder's .wav files
    // before its .aif and .aiff files.
    void folderOrder()
    {
        const QString root = m_dir->path();
        file(u"top/z.aiff"_s, aiff());
        file(u"top/b.aif"_s, aiff());
        // Numbers in names count as numbers, so a 9 comes before a 10, and letter case is ignored,
        // so sub 1 comes before Sub 2.
        file(u"top/a 10.wav"_s);
        file(u"top/a 9.WAV"_s);
        file(u"top/Sub 2/deep/x.wav"_s);
        file(u"top/Sub 2/m.wav"_s);
        file(u"top/sub 1/k.aif"_s, aiff());
        file(u"top/sub 1/j.wav"_s);
        file(u"top/sub 1/readme.txt"_s, "text");
        // With and without the closing slash the folder must give the same paths, with no doubled
        // slash in them.
        for (const QString &folder : QStringList{root + u"/top"_s, root + u"/top/"_s}) {
            // Without this the second pass would find all its files queued already and refuse them
            // as duplicates.
            m_window->queueModel()->clear();
            send(folder);
            const QString t = root + u"/top/"_s;
            QCOMPARE(queuedPaths(),
                     (QStringList{t + u"sub 1/j.wav"_s, t + u"sub 1/k.aif"_s,
                                  t + u"Sub 2/deep/x.wav"_s, t + u"Sub 2/m.wav"_s, t + u"a 9.WAV"_s,
                                  t + u"a 10.wav"_s, t + u"b.aif"_s, t + u"z.aiff"_s}));
            // readme.txt is passed over in silence. A refusal is reported only for a file whose
            // name asks for it, such as a .wav that holds text.
            QCOMPARE(m_window->messageText(), QString());
            checkInvariants();
        }
    }

    // A path from outside that names nothing to queue gives no row, and says so
    // with the path and why, whichever way it came: the command line, another
    // copy, the file manager's entry.
    void nothingUsableIsSaid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty folder") << u"empty"_s << u"no audio files in it"_s;
        // An .mp3 does not count as audio to queue, so this folder, subfolder included, has
        // nothing to offer.
        QTest::newRow("folder of other files") << u"other"_s << u"no audio files in it"_s;
        QTest::newRow("link to an empty folder") << u"to empty"_s << u"no audio files in it"_s;
        QTest::newRow("dangling link") << u"dangling"_s << u"does not exist"_s;
        QTest::newRow("nothing there") << u"missing"_s << u"does not exist"_s;
    }
    void nothingUsableIsSaid()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        // The whole tree is built for each row of the table, and the name picks the one entry to
        // hand over.
        QVERIFY(QDir(m_dir->path()).mkdir(u"empty"_s));
        file(u"other/sub/notes.txt"_s, "x");
        file(u"other/song.mp3"_s, "x");
        QVERIFY(QFile::link(m_dir->filePath(u"empty"_s), m_dir->filePath(u"to empty"_s)));
        // The first argument is the target and the second the link. The target is not created, so
        // this link leads nowhere.
        QVERIFY(QFile::link(m_dir->filePath(u"gone.wav"_s), m_dir->filePath(u"dangling"_s)));
        const QString path = m_dir->filePath(name);
        const QString unsupported = u"There were unsupported files, they were not included."_s;
        for (const QString &route : {u"command line"_s, u"another copy"_s}) {
            // Declared inside the loop, so the second window lives for its own pass only. The
            // plain pointer beside it refers to that window or to the one of the fixture.
            std::unique_ptr<TWendrow> own;
            TWendrow *window = m_window.get();
            if (route == u"command line") {
                own = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{path});
                window = own.get();
                window->sendOwnPaths();
                window->show();
                // Both conditions are needed: before the first paint no path has been sent yet,
                // and the window would count as idle with its work still to come.
                QTRY_VERIFY(!window->FirstPaintPending && window->intakeIdle());
                QTRY_COMPARE(window->messageText(), unsupported);
            } else {
                // This route goes to the fixture's window, which must come out with the same
                // message and tooltip.
                f().single.service.deliver(intakeCommand(path));
                QTRY_VERIFY(window->intakeIdle());
            }
            QCOMPARE(window->queueModel()->count(), 0);
            QCOMPARE(window->messageText(), unsupported);
            QCOMPARE(window->Messages->toolTip(), path + u": "_s + why);
        }
    }

    // A folder whose audio files were all refused says so, and no more.
    void folderOfRefusedFilesSaysWhyOnce()
    {
        const QString notes = file(u"f/notes.wav"_s, "not audio");
        send(m_dir->filePath(u"f"_s));
        // The folder did hold a file with an audio name, so no second line about a folder without
        // audio files may follow.
        QCOMPARE(m_window->Messages->toolTip(), notes + u": not a supported format"_s);
    }

    void folderNamedLikeAudioIsUnsupported()
    {
        file(u"f/ok.wav"_s);
        // A directory whose name fits the .wav pattern, with an empty one inside it. It must be
        // refused as a file and must not keep ok.wav from being queued.
        QVERIFY(QDir(m_dir->path()).mkpath(u"f/album.wav/inner"_s));
        send(m_dir->path() + u"/f"_s);
        QCOMPARE(queuedPaths(), QStringList{m_dir->path() + u"/f/ok.wav"_s});
        QCOMPARE(m_window->messageText(),
                 u"There were unsupported files, they were not included."_s);
        // It opens, but it is no file: not a format, rather than unopenable.
        QCOMPARE(m_window->Messages->toolTip(),
                 m_dir->path() + u"/f/album.wav: not a supported format"_s);
    }

    void linkLoopEnds()
    {
        file(u"loop/a.wav"_s);
        // The folder now contains itself, and a.wav can be reached as loop/again/a.wav,
        // loop/again/again/a.wav and so on. The search has to end and keep the one plain path.
        QVERIFY(QFile::link(m_dir->path() + u"/loop"_s, m_dir->path() + u"/loop/again"_s));
        send(m_dir->path() + u"/loop"_s);
        QCOMPARE(queuedPaths(), QStringList{m_dir->path() + u"/loop/a.wav"_s});
    }

    void duplicates()
    {
        const QString path = file(u"a.wav"_s);
        send(path);
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        QCOMPARE(m_window->messageText(), u"There were duplicates, they were not queued."_s);
        // Letter case makes another path.
        const QString upper = file(u"A.WAV"_s);
        // These are two files only where the file system tells upper from lower case, which the
        // test relies on.
        send(upper);
        QCOMPARE(queuedPaths(), (QStringList{path, upper}));
        checkInvariants();
    }

    // One file reached by two spellings is queued once, under the first one: a
    // folder also given through a link to it, a hard link, a link dropped.
    void sameFileUnderTwoSpellings_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("folder through a link") << u"alias"_s;
        QTest::newRow("hard link in another folder") << u"hard"_s;
        QTest::newRow("link to the file, dropped") << u"drop"_s;
        QTest::newRow("link to the file, from the Add dialog") << u"dialog"_s;
    }
    void sameFileUnderTwoSpellings()
    {
        QFETCH(QString, second);
        const QString a = file(u"music/a.wav"_s), b = file(u"music/b.wav"_s);
        send(m_dir->filePath(u"music"_s));
        QCOMPARE(queuedPaths(), (QStringList{a, b}));
        QVERIFY(QFile::link(m_dir->filePath(u"music"_s), m_dir->filePath(u"alias"_s)));
        QVERIFY(QDir(m_dir->path()).mkdir(u"hard"_s));
        // A hard link has no target that could be resolved to the first path. Only the identity of
        // the file on disk shows that both names are one file. The POSIX call is used because
        // QFile::link() makes a symbolic link.
        QVERIFY(::link(QFile::encodeName(a).constData(),
                       QFile::encodeName(m_dir->filePath(u"hard/a.wav"_s)).constData()) == 0);
        const QString linked = m_dir->filePath(u"alias/a.wav"_s);
        if (second == u"drop") {
            m_window->FilesDropped({QUrl::fromLocalFile(linked)});
        } else if (second == u"dialog") {
            f().chooser.answers << QStringList{linked};
            m_window->OpenClick();
        } else {
            send(m_dir->filePath(second));
        }
        // Through the alias both files come in again, through the other ways only a.wav. In each
        // case the first spelling stays and no row is added.
        QCOMPARE(queuedPaths(), (QStringList{a, b}));
        QCOMPARE(m_window->messageText(), u"There were duplicates, they were not queued."_s);
        checkInvariants();
        // Once its row is gone the file may be queued again, by the other spelling.
        m_window->queueModel()->removeAt(0);
        const QString again = second == u"hard" ? m_dir->filePath(u"hard/a.wav"_s) : linked;
        // Flags of 0 mean the file was accepted. The removal must also have dropped the record of
        // the file's identity, or the other name would still be refused.
        QCOMPARE(m_window->QueueFile(again).flags, 0u);
        QCOMPARE(queuedPaths(), (QStringList{b, again}));
    }

    void queuedPathThatNoLongerOpens()
    {
        const QString path = file(u"gone.wav"_s);
        QCOMPARE(m_window->QueueFile(path).flags, 0u);
        QVERIFY(QFile::remove(path));
        const TWendrow::QueueResult again = m_window->QueueFile(path);
        // Both bits are set, 1 because the file no longer opens and 2 because its path is still in
        // the queue.
        QCOMPARE(again.flags, 3u);
        QVERIFY(!again.record);
        m_window->ReportAddResults(again.flags);
        QCOMPARE(m_window->messageText(),
                 u"There were unsupported files and duplicates, they were not included."_s);
    }

    void bracketsInNames()
    {
        const QString path = file(u"Track [Live].wav"_s);
        // The name has to come through the command unchanged, brackets included.
        send(path);
        QCOMPARE(queuedPaths(), QStringList{path});
        QCOMPARE(m_window->queueModel()->row(0)->caption, u"Track [Live]"_s);
    }

    void malformedCommandsAreIgnored()
    {
        const QString path = file(u"a.wav"_s);
        // A bare path is no command. It is dropped without a row and without a message, even
        // though the file exists and could be queued.
        m_window->wendrowfilesExecuteMacro({path});
        // Has the brackets and quotes but no path between them.
        m_window->wendrowfilesExecuteMacro({u"[\"\"]"_s});
        QCOMPARE(queuedPaths(), QStringList());
        QCOMPARE(m_window->messageText(), QString());
    }

    void reportMessages_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("text");
        // Without a flag the text already in the bar stays, which is why the expected text here is
        // the one set beforehand.
        QTest::newRow("none") << 0u << u"before"_s;
        QTest::newRow("unsupported")
            << 1u << u"There were unsupported files, they were not included."_s;
        QTest::newRow("duplicate") << 2u << u"There were duplicates, they were not queued."_s;
        // 3 is 1 and 2 together and has a text of its own, not the two single ones joined.
        QTest::newRow("both")
            << 3u << u"There were unsupported files and duplicates, they were not included."_s;
    }
    void reportMessages()
    {
        QFETCH(quint32, flags);
        m_window->Messages->setText(u"before"_s);
        m_window->ReportAddResults(flags);
        QTEST(m_window->messageText(), "text");
    }

    // The window is drawn before its own command-line paths are searched.
    void ownCommandLinePathsArriveInOrder()
    {
        // The names run against the order given, so rows sorted by name would fail the checks
        // below.
        const QString a = file(u"b.wav"_s), b = file(u"a.wav"_s);
        // The third argument repeats the first and gives the duplicate message at the end.
        TWendrow window(m_fakes->seams(), {a, b, a});
        window.sendOwnPaths();
        // Runs the pending events while the window is still hidden. Anything posted too early
        // would show up in the next check.
        QCoreApplication::processEvents();
        QVERIFY(m_fakes->single.service.posted.isEmpty()); // not before the first paint
        window.show();
        QTRY_COMPARE(window.queueModel()->count(), 2);
        QCOMPARE(window.FirstPaintPending, quint8(0));
        QCOMPARE(window.queueModel()->row(0)->data.Path, a);
        QCOMPARE(window.queueModel()->row(1)->data.Path, b);
        QCOMPARE(window.messageText(), u"There were duplicates, they were not queued."_s);
    }

    // A path enters the queue absolute, whatever route it took, so the same file
    // is never queued twice under two spellings.
    void pathsAreMadeAbsolute()
    {
        const QString path = file(u"music/a.wav"_s);
        // The current directory belongs to the whole process, so it has to be put back for the
        // tests that follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        send(u"music/a.wav"_s);
        // Has a dot, a step up and a doubled slash in it, all of which must be gone before the
        // path is compared with those in the queue.
        send(u"./music/../music//a.wav"_s);
        m_window->FilesDropped({QUrl::fromLocalFile(path)});
        m_window->QueueFile(u"music/a.wav"_s);
        // Comes before the comparisons, because a failed one leaves the function at once and would
        // skip it.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(queuedPaths(), QStringList{path});
        QCOMPARE(m_window->messageText(), u"There were duplicates, they were not queued."_s);
    }

    // One hand-off, one summary: a folder command later on does not wipe it, and
    // the tooltip says what was refused and why.
    void summaryOfAHandOff()
    {
        const QString text = file(u"notes.wav"_s, "not audio");
        // The sample rate of 7999 is refused with a reason of its own, distinct from that of a
        // file that is no audio.
        const QString rate = file(u"slow.wav"_s, wave(1000, 2, 7999));
        const QString missing = m_dir->filePath(u"gone.wav"_s);
        file(u"more/ok.wav"_s);
        send(text);
        send(rate);
        send(missing);
        // This command succeeds. It must neither clear the three refusals before it nor add a line
        // of its own.
        send(m_dir->filePath(u"more"_s));
        send(m_dir->filePath(u"more/ok.wav"_s));
        QCOMPARE(m_window->messageText(),
                 u"There were unsupported files and duplicates, they were not included."_s);
        // One line for each refusal, in the order they happened. The duplicate is listed under the
        // path that was handed over second.
        QCOMPARE(m_window->Messages->toolTip(),
                 (QStringList{text + u": not a supported format"_s,
                              rate + u": a sample rate that cannot be encoded"_s,
                              missing + u": does not exist"_s,
                              m_dir->filePath(u"more/ok.wav"_s) + u": already queued"_s})
                     .join(u'\n'));
        // The next hand-off starts a new list.
        m_window->wendrowfilesClose();
        send(missing);
        // Only the new refusal is left. The four lines of the hand-off before must not stand above
        // it.
        QCOMPARE(m_window->Messages->toolTip(), missing + u": does not exist"_s);
    }

    void refusalListIsBounded()
    {
        for (int i = 0; i < 40; ++i)
            file(u"many/%1.wav"_s.arg(i, 2, 10, QChar(u'0')), "x");
        send(m_dir->filePath(u"many"_s));
        const QStringList lines = m_window->Messages->toolTip().split(u'\n');
        // 40 files are refused, 30 of them are listed and one last line counts the other 10, which
        // makes 31.
        QCOMPARE(lines.size(), 31);
        QCOMPARE(lines.last(), u"... and 10 more"_s);
    }

    // A name that is not UTF-8 cannot be carried into a path we could open: it is
    // refused, said so, and never called "unsupported".
    void namesThatAreNotUtf8()
    {
        const QByteArray folder = QFile::encodeName(m_dir->filePath(u"old"_s));
        QVERIFY(QDir(m_dir->path()).mkdir(u"old"_s));
        // Put together as bytes: the lone 0xE9 is é in ISO-8859-1 but no valid UTF-8, so it would
        // be lost on the way through a QString.
        const QByteArray bad = folder + "/caf\xe9.wav";
        // The POSIX call takes the raw bytes of the name, while QFile would need it as a QString.
        const int fd = ::open(bad.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const QByteArray bytes = wave(1000);
        // The contents are a proper wave, so the name is the only thing left to refuse.
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
        file(u"old/fine.wav"_s);
        send(m_dir->filePath(u"old"_s));
        QCOMPARE(queuedPaths(), QStringList{m_dir->filePath(u"old/fine.wav"_s)});
        QCOMPARE(m_window->messageText(),
                 u"Names that are not valid UTF-8 cannot be queued, such as caf\ufffd.wav."_s);
        QVERIFY(m_window->Messages->toolTip().endsWith(u": its name is not valid UTF-8"_s));
        // The same name handed over from another copy arrives mangled the same way.
        m_window->wendrowfilesClose();
        // decodeName() turns the bad byte into the replacement character, so this path names no
        // file on disk. The message must still speak of the name and not of a missing file.
        send(QFile::decodeName(bad));
        QCOMPARE(m_window->messageText(),
                 u"Names that are not valid UTF-8 cannot be queued, such as caf\ufffd.wav."_s);
    }

    // The rows, the message and the list of refusals of a search, with the temporary
    // folder written as "<root>", recorded from the search as it ran on the window's
    // thread alone.
    QString outcome() const
    {
        QString text;
        // Cuts off the temporary folder, whose name changes from run to run. The message and
        // tooltip can hold it anywhere, so the replacement below deals with those.
        for (const QString &path : queuedPaths())
            text += path.mid(m_dir->path().size()) + u'\n';
        text += u'|' + m_window->messageText() + u'|' + m_window->Messages->toolTip();
        return text.replace(m_dir->path(), u"<root>"_s);
    }
    QByteArray fingerprint() const
    {
        // One short value stands for the whole outcome. A change in the order of rows, in the
        // wording of a message or in a reason changes it, and the expected value then has to be
        // recorded anew.
        return QCryptographicHash::hash(outcome().toUtf8(), QCryptographicHash::Sha1).toHex();
    }
    // A nested tree with everything a search meets: subfolders in file-manager order,
    // the three patterns in any case, a folder named like audio, files that are not
    // audio, a loop, a link to a file, and a file queued before.
    void nestedTree()
    {
        file(u"t/Zed.AIFF"_s, aiff());
        file(u"t/alpha.aif"_s, aiff());
        file(u"t/track 10.wav"_s);
        file(u"t/track 9.Wav"_s);
        file(u"t/notes.wav"_s, "text");
        file(u"t/readme.txt"_s, "text");
        file(u"t/disc 2/b.wav"_s);
        file(u"t/disc 2/inner/deep/x.aif"_s, aiff());
        file(u"t/Disc 10/a.wav"_s);
        file(u"t/disc 1/slow.wav"_s, wave(1000, 2, 7999));
        file(u"t/disc 1/c.wav"_s);
        QVERIFY(QDir(m_dir->path()).mkpath(u"t/disc 1/folder.wav/in"_s));
        // Lies below a folder that is refused as a file, so it is found only if the search still
        // goes into that folder.
        file(u"t/disc 1/folder.wav/in/y.wav"_s);
        QVERIFY(QFile::link(m_dir->filePath(u"t"_s), m_dir->filePath(u"t/disc 2/inner/up"_s)));
        QVERIFY(QFile::link(m_dir->filePath(u"t/track 9.Wav"_s),
                            m_dir->filePath(u"t/Disc 10/link.wav"_s)));
        // Queued ahead of the search, so b.wav becomes row 0 and the search meets it as a
        // duplicate.
        m_window->QueueFile(m_dir->filePath(u"t/disc 2/b.wav"_s));
    }
    // 50 folders in two levels of 100 files each, one in fifty not audio.
    void bigTree()
    {
        const QByteArray audio = wave(1000);
        // 5 × 10 folders of 100 files make 5000. In each folder numbers 7 and 57 hold text, 100 in
        // all, which leaves the 4900 rows expected. The parts are numbered 0, 3, 6 up to 27, so
        // sorting them as plain text would give another order than sorting by number.
        for (int d = 0; d < 5; ++d) {
            for (int s = 0; s < 10; ++s) {
                for (int i = 0; i < 100; ++i) {
                    // The extension repeats every four files, two spellings of wav and then the
                    // two of AIFF, and the contents below follow the same count.
                    const QString ext = QStringList{u"wav"_s, u"WAV"_s, u"aif"_s, u"aiff"_s}[i % 4];
                    file(u"big/Disc %1/part %2/take %3.%4"_s.arg(d).arg(s * 3).arg(i).arg(ext),
                         i % 50 == 7 ? QByteArray("text") : (i % 4 < 2 ? audio : aiff()));
                }
            }
        }
    }

    void sameAsBlockingSearch_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("expected");
        // Nine rows: b.wav from before, then x.aif, a.wav, c.wav, y.wav, alpha.aif, Zed.AIFF and
        // track 10.wav, and a single one for track 9.Wav and the link to it.
        QTest::newRow("nested") << u"t"_s << 9
                                << QByteArray("d82a2f5ff90b963f9ee6c4fecc63c6f3e33889d3");
        QTest::newRow("5000 files")
            << u"big"_s << 4900 << QByteArray("993f67835f96f252e31a41ef651d59051f1060af");
    }
    void sameAsBlockingSearch()
    {
        QFETCH(QString, folder);
        QFETCH(int, rows);
        QFETCH(QByteArray, expected);
        if (folder == u"t"_s)
            nestedTree();
        else
            bigTree();
        send(m_dir->filePath(folder));
        QCOMPARE(m_window->queueModel()->count(), rows);
        checkInvariants();
        // A differing hash says nothing about what changed, so the beginning of the text behind it
        // is printed before the comparison fails.
        if (fingerprint() != expected)
            qInfo().noquote() << outcome().left(2000);
        QCOMPARE(fingerprint(), expected);
    }

    // What comes while a command searches is carried out after it, in its turn: a
    // drop, files from the Add dialog, another copy's command (acknowledged only
    // once carried out).
    void workDuringASearchWaitsItsTurn_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("drop") << u"drop"_s;
        QTest::newRow("Add dialog") << u"dialog"_s;
        QTest::newRow("second copy") << u"command"_s;
    }
    void workDuringASearchWaitsItsTurn()
    {
        QFETCH(QString, via);
        const QString a = file(u"t/a.wav"_s), b = file(u"t/sub/b.wav"_s);
        const QString extra = file(u"extra.wav"_s);
        FakeIntake &intake = f().single.service;
        intake.deliver(intakeCommand(m_dir->filePath(u"t"_s)));
        // The command stays held after delivery, because its search has only been started and goes
        // on in the event loop.
        QCOMPARE(intake.held, QList<quint64>{1});
        if (via == u"drop"_s) {
            // Hands over a.wav a second time beside the new file. It is part of the folder being
            // searched, so the order of the work decides which of the two is refused.
            m_window->FilesDropped({QUrl::fromLocalFile(extra), QUrl::fromLocalFile(a)});
        } else if (via == u"dialog"_s) {
            f().chooser.answers << QStringList{extra, a};
            m_window->OpenClick();
        } else {
            intake.deliver(intakeCommand(extra));
            intake.deliver(intakeCommand(a));
        }
        // No event has been processed since the delivery, so neither the search nor the later work
        // may have added a row.
        QCOMPARE(queuedPaths(), QStringList());
        QTRY_VERIFY(m_window->intakeIdle());
        // The folder comes first, with its subfolder ahead of its own file. Had the later work
        // overtaken the search, extra.wav would stand at the top.
        QCOMPARE(queuedPaths(), (QStringList{b, a, extra}));
        QCOMPARE(m_window->messageText(), u"There were duplicates, they were not queued."_s);
        QCOMPARE(m_window->Messages->toolTip(), a + u": already queued"_s);
        QVERIFY(intake.held.isEmpty());
        // Only commands carry a number to be acknowledged. A drop or the Add dialog releases
        // nothing, so there just the folder's command is listed.
        QCOMPARE(intake.released,
                 via == u"command"_s ? (QList<quint64>{1, 2, 3}) : QList<quint64>{1});
        checkInvariants();
    }

    // The message bar follows the search; closing stops it at once, adds no row
    // afterwards and leaves the other copy's command unacknowledged.
    void closingDuringASearch()
    {
        bigTree();
        m_window->show();
        FakeIntake &intake = f().single.service;
        intake.deliver(intakeCommand(m_dir->filePath(u"big"_s)));
        // Puts an end to the loop below after 20 seconds, so a search that brings no rows fails
        // the test instead of hanging it.
        QDeadlineTimer patience(20000);
        // Handles events in slices of about 5 milliseconds and stops as soon as the first rows are
        // in, to catch the search halfway.
        while (m_window->queueModel()->count() == 0 && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int rows = m_window->queueModel()->count();
        // The search must have begun and not ended. With no rows or all 4900, closing the window
        // would prove nothing.
        QVERIFY2(rows > 0 && rows < 4900, qPrintable(QString::number(rows)));
        QVERIFY(m_window->messageText().startsWith(m_dir->filePath(u"big/Disc"_s)));
        QVERIFY(m_window->messageText().endsWith(u" found)"_s));
        QVERIFY(m_window->close());
        // A drop after closing must be turned away as well, and the row count below covers both
        // this and the search.
        m_window->FilesDropped({QUrl::fromLocalFile(file(u"late.wav"_s))});
        QTest::qWait(300); // time enough for the rest of the tree to arrive, were it let
        QCOMPARE(m_window->queueModel()->count(), rows);
        // The sender is not told that its command was carried out, since part of the folder was
        // not queued.
        QVERIFY(intake.released.isEmpty());
        checkInvariants();
    }

    void messageBarClickClears()
    {
        m_window->Messages->setText(u"x"_s);
        m_window->show();
        QTest::mouseClick(m_window->Messages, Qt::LeftButton);
        QCOMPARE(m_window->messageText(), QString());
    }

    // What a screen reader reads through the accessibility bridge.
    void accessibleQueue()
    {
        send(file(u"Take 1.wav"_s));
        m_window->show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_window->Queue);
        // The queue is a tree view, but it has to offer the table interface, through which a
        // screen reader moves by row and column.
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->text(QAccessible::Name), u"Queue"_s);
        QAccessibleTableInterface *table = iface->tableInterface();
        // One file gives one row, so the header is not counted among the rows.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"Take 1"_s);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"Queued"_s);
        QCOMPARE(table->columnDescription(1), u"Status"_s);
        m_window->Messages->setText(u"There were duplicates, they were not queued."_s);
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_window->Messages);
        // The bar's name is the text it shows at the moment. A fixed accessible name would keep
        // the messages from being read out.
        QCOMPARE(bar->text(QAccessible::Name), u"There were duplicates, they were not queued."_s);
    }
};

QTEST_MAIN(IntakeTest)
#include "test_intake.moc"
