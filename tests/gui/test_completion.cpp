// The end of a file: the MP3 into the target folder, the source deleted, the tag
// written, and what the row says when one of them fails; and the ends that come
// early (a close, a signal).

#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/fulldisk.h"
#include "tags/id3v1.h"
#include "tags/id3v2.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

using namespace fixtures;
using Answer = IPrompter::Answer;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class CompletionTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QString queue(const QString &name)
    {
        const QString path = write(QDir(m_dir->path()), name, wave(1411244));
        w().ReportAddResults(w().QueueFile(path).flags);
        return path;
    }
    // The encoder writes its MP3.
    void grow(const QByteArray &bytes)
    {
        QFile mp3(w().batch().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(mp3.write(bytes) == bytes.size());
    }
    void finish(qint32 code = 0)
    {
        f().ticks.advance(1000);
        f().launcher().finish(code);
        QCoreApplication::processEvents(); // the ended encoder is looked at at once
    }
    // The MP3 of row 0 as its tags leave it: the ID3v2 tag, the audio, the block.
    QByteArray tagged(const QByteArray &audio) const
    {
        const TFileData &d = row(0)->data;
        return id3v2TagBytes(d, Id3v2Version::V24) + audio + id3v1Block(d);
    }
    QString tooltip(int r) const
    {
        return w()
            .queueModel()
            ->index(r, QueueModel::StatusColumn)
            .data(Qt::ToolTipRole)
            .toString();
    }
    QString spoken(int r) const
    {
        return w()
            .queueModel()
            ->index(r, QueueModel::StatusColumn)
            .data(Qt::AccessibleDescriptionRole)
            .toString();
    }
    QStringList arguments() const { return f().launcher().starts.last().arguments; }
    QStringList hiddenAndMp3s(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        const QString encoder = write(QDir(m_dir->path()), u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
    }
    void cleanup() { tearDownWindow(); }

    // A target folder without room for the MP3: nothing the user had is lost (the
    // MP3 beside the source, the older MP3 in the target, the source with "Delete
    // source"), and the row says so instead of "Completed".
    void targetFolderWithoutRoom_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full tmpfs") << u"tmpfs"_s << qt_error_string(ENOSPC);
        QTest::newRow("file-size limit") << u"rlimit"_s << qt_error_string(EFBIG);
        QTest::newRow("target folder gone") << u"gone"_s << qt_error_string(ENOENT);
    }
    void targetFolderWithoutRoom()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        std::unique_ptr<SmallTmpfs> tmpfs;
        QString folder = m_dir->filePath(u"gone"_s);
        if (kind != u"gone") {
            tmpfs = std::make_unique<SmallTmpfs>(kind == u"tmpfs" ? 64 * 1024 : 4 << 20);
            if (!tmpfs->isMounted())
                QSKIP(qPrintable(tmpfs->why()));
            folder = tmpfs->path();
            QVERIFY(put(tmpfs->filePath(u"a.mp3"_s), QByteArray(8000, 'o')));
        }
        w().DeleteBit->setChecked(true);
        const QString source = queue(u"a.wav"_s);
        w().OutputFolder->setText(folder);
        w().OffOverWrite->setChecked(true);
        w().Encode->click();
        QVERIFY(!arguments().contains(u"-DELETE"_s)); // the source waits for the move
        const QByteArray audio(200000, 'm');
        grow(audio);
        w().applicationStateChanged(Qt::ApplicationInactive);
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (kind == u"rlimit")
                limit = std::make_unique<FileSizeLimit>(100000);
            finish();
        }

        QCOMPARE(row(0)->status, u"Not moved"_s);
        const QString target = QDir(folder).filePath(u"a.mp3"_s);
        const QString beside = m_dir->filePath(u"a.mp3"_s);
        QCOMPARE(tooltip(0), u"Not moved\nNot moved to "_s + target + u": "_s + reason +
                                 u"\nThe MP3 is at "_s + beside + u"\nThe source was kept."_s);
        QVERIFY(spoken(0).contains(reason));
        QCOMPARE(readAll(beside), audio);
        QVERIFY(QFile::exists(source));
        QCOMPARE(row(0)->data.mp3Path, beside);
        if (tmpfs) {
            QCOMPARE(readAll(target), QByteArray(8000, 'o'));
            QCOMPARE(hiddenAndMp3s(folder), QStringList{u"a.mp3"_s});
        }
        QCOMPARE(f().notifier.notes.size(), 1);
        QCOMPARE(f().notifier.notes.first().body,
                 u"1 file encoded in 00:00:01 → "_s + folder +
                     u"\n1 file in 00:00:01\n1 file not moved into the target folder"_s);

        // Done, so no batch takes it again over its MP3; and the user may remove it.
        QCOMPARE(row(0)->data.Done, quint8(1));
        w().Encode->click();
        QCOMPARE(questions(), QStringList{u"Nothing to do!"_s});
        w().Queue->selectionModel()->select(
            w().queueModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(w().selectionRemovable());
    }

    // Who deletes the source: with a target folder the window, once the MP3 is
    // there, and never a source the encoder found cut short or one replaced while
    // it was encoded; without one the encoder, as before.
    void sourceDeletion_data()
    {
        QTest::addColumn<bool>("deleteSource");
        QTest::addColumn<QString>("target"); // at the start; "" for none
        QTest::addColumn<QString>("targetAtEnd");
        QTest::addColumn<QString>("warning"); // the encoder's last line
        QTest::addColumn<bool>("replaced");   // the source, while it was encoded
        QTest::addColumn<bool>("encoderDeletes");
        QTest::addColumn<bool>("sourceStays");
        QTest::addColumn<QString>("note");
        const QString cut = u"bladeenc: a.wav is shorter than its header says (cut off?); what "
                            u"it holds was encoded"_s;
        QTest::newRow("no target: the encoder")
            << true << u""_s << u""_s << u""_s << false << true << true << QString();
        QTest::newRow("target: the window, after the move")
            << true << u"out"_s << u"out"_s << u""_s << false << false << false << QString();
        QTest::newRow("target cleared meanwhile: the MP3 is in place")
            << true << u"out"_s << u""_s << u""_s << false << false << false << QString();
        QTest::newRow("cut short") << true << u"out"_s << u"out"_s << cut << false << false << true
                                   << cut + u"\nThe source was not deleted."_s;
        QTest::newRow("replaced while encoding")
            << true << u"out"_s << u"out"_s << u""_s << true << false << true
            << u"The source was not deleted: it was moved or replaced while encoding"_s;
        QTest::newRow("not asked for")
            << false << u"out"_s << u"out"_s << u""_s << false << false << true << QString();
    }
    void sourceDeletion()
    {
        QFETCH(bool, deleteSource);
        QFETCH(QString, target);
        QFETCH(QString, targetAtEnd);
        QFETCH(QString, warning);
        QFETCH(bool, replaced);
        QFETCH(QString, note);
        QVERIFY(QDir(m_dir->path()).mkpath(u"out"_s));
        w().DeleteBit->setChecked(deleteSource);
        const QString source = queue(u"a.wav"_s);
        const auto folder = [this](const QString &name) {
            return name.isEmpty() ? QString() : m_dir->filePath(name);
        };
        w().OutputFolder->setText(folder(target));
        w().Encode->click();
        QTEST(arguments().contains(u"-DELETE"_s), "encoderDeletes");
        grow("mp3");
        if (replaced) {
            // Made while the old file still holds its inode, so the new one cannot
            // get it back; then renamed into its place.
            const QString fresh = m_dir->filePath(u"fresh.wav"_s);
            QVERIFY(put(fresh, "a new recording"));
            QVERIFY(::rename(QFile::encodeName(fresh).constData(),
                             QFile::encodeName(source).constData()) == 0);
        }
        w().OutputFolder->setText(folder(targetAtEnd));
        f().launcher().errorLine = warning;
        finish();

        QVERIFY2(row(0)->status.startsWith(u"Completed in "_s), qPrintable(row(0)->status));
        QCOMPARE(row(0)->statusNote, note.isNull() ? warning : note);
        QTEST(QFile::exists(source), "sourceStays");
        const QString mp3 =
            QDir(targetAtEnd.isEmpty() ? m_dir->path() : folder(targetAtEnd)).filePath(u"a.mp3"_s);
        QCOMPARE(readAll(mp3), QByteArray("mp3"));
        QCOMPARE(row(0)->data.mp3Path, mp3);
    }

    // The encoder's warning on a file it finished stays with the row, for the eye
    // and for the screen reader.
    void warningStaysWithTheRow()
    {
        queue(u"a.wav"_s);
        w().Encode->click();
        const QString warning = u"bladeenc: a.wav is shorter than its header says (cut off?); "
                                u"what it holds was encoded"_s;
        f().launcher().errorLine = warning;
        finish();
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        QCOMPARE(tooltip(0), u"Completed in 00:00:01\n"_s + warning);
        QCOMPARE(spoken(0), warning);
    }

    // Assign and Remove on a done row change the MP3 where it ended up, also in
    // the target folder, and make none beside the source.
    void tagsFollowTheMovedMp3()
    {
        QVERIFY(QDir(m_dir->path()).mkpath(u"out"_s));
        queue(u"a.wav"_s);
        w().OutputFolder->setText(m_dir->filePath(u"out"_s));
        TagFields first;
        first.title = u"First"_s;
        w().assignTag(row(0), first);
        w().Encode->click();
        const QByteArray audio(1234, 'm');
        grow(audio);
        finish();
        const QString moved = m_dir->filePath(u"out/a.mp3"_s);
        const QString beside = m_dir->filePath(u"a.mp3"_s);
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        QCOMPARE(readAll(moved), tagged(audio));

        TagFields second;
        second.title = u"Second"_s;
        w().assignTag(row(0), second);
        QCOMPARE(readAll(moved), tagged(audio));
        QVERIFY(readAll(moved).contains("Second"));
        QVERIFY(!QFile::exists(beside));
        w().removeTag(row(0));
        QCOMPARE(readAll(moved), audio);
        QVERIFY(!QFile::exists(beside));
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
    }

    // A cover too big to go in is left out and said in the row's tooltip, which
    // keeps saying it across status changes; one that fits goes in without a word.
    void coverLeftOutIsNoted()
    {
        QFile cover(m_dir->filePath(u"folder.jpg"_s));
        QVERIFY(cover.open(QIODevice::WriteOnly));
        cover.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2 << 20, 'c'));
        cover.close();
        queue(u"a.wav"_s);
        TagFields tag;
        tag.title = u"Title"_s;
        w().assignTag(row(0), tag);
        w().Encode->click();
        grow(QByteArray(1234, 'm'));
        finish();
        const QString note = u"Cover left out: folder.jpg is 2.0 MiB, more than 1 MiB"_s;
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        QCOMPARE(tooltip(0), row(0)->status + u'\n' + note);
        QCOMPARE(spoken(0), note);

        QVERIFY(cover.resize(5000));
        w().assignTag(row(0), tag);
        QCOMPARE(tooltip(0), row(0)->status);
        QVERIFY(readAll(m_dir->filePath(u"a.mp3"_s)).contains("APIC"));
    }

    // A tag that cannot be written keeps the MP3 whole and says so on the row, at
    // completion and on a later Assign; one that goes in later takes the mark away.
    void tagNotWritten()
    {
        queue(u"a.wav"_s);
        TagFields tag;
        tag.title = u"Title"_s;
        w().assignTag(row(0), tag);
        w().Encode->click();
        const QByteArray audio(1234, 'm');
        grow(audio);
        w().applicationStateChanged(Qt::ApplicationInactive);
        const QString mp3 = m_dir->filePath(u"a.mp3"_s);
        const QString tooLarge = qt_error_string(EFBIG);
        {
            FileSizeLimit limit(audio.size() + 10);
            QVERIFY(limit.isSet());
            finish();
        }
        QCOMPARE(row(0)->status, u"Completed in 00:00:01, tag not written"_s);
        QCOMPARE(tooltip(0), row(0)->status + u"\nTag not written: "_s + tooLarge);
        QCOMPARE(readAll(mp3), audio);
        QCOMPARE(f().notifier.notes.first().body,
                 u"1 file encoded in 00:00:01\n1 file in 00:00:01\n1 tag not written"_s);

        {
            FileSizeLimit limit(audio.size() + 10);
            w().assignTag(row(0), tag);
        }
        QCOMPARE(row(0)->status, u"Completed in 00:00:01, tag not written"_s);
        QCOMPARE(readAll(mp3), audio);
        w().assignTag(row(0), tag);
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        QCOMPARE(tooltip(0), row(0)->status);
        QCOMPARE(readAll(mp3), tagged(audio));

        // The MP3 gone from under the row: Remove says it could not.
        QVERIFY(QFile::remove(mp3));
        w().removeTag(row(0));
        QCOMPARE(row(0)->status, u"Completed in 00:00:01, tag not removed"_s);
        QCOMPARE(tooltip(0), row(0)->status + u"\nTag not removed: "_s + qt_error_string(ENOENT));
        QVERIFY(!QFile::exists(mp3));
    }

    // Every close during a batch ends the encoder and takes its half MP3 with it,
    // so the next Encode does not meet it as "already compressed".
    void closeRemovesTheHalfMp3_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("close box, agreed") << false;
        QTest::newRow("SIGTERM or SIGINT") << true;
    }
    void closeRemovesTheHalfMp3()
    {
        QFETCH(bool, bySignal);
        const QString source = queue(u"a.wav"_s);
        w().show();
        w().Encode->click();
        grow(QByteArray(5000, 'm'));
        const QString mp3 = w().batch().job(0).CurrentOutputPath;
        if (bySignal) {
            w().closeOnSignal();
        } else {
            f().prompter.answers = {Answer::Yes};
            QVERIFY(w().close());
        }
        QVERIFY(!w().isVisible());
        QCOMPARE(f().launcher().calls.last(), u"terminate"_s);
        QVERIFY(!QFile::exists(mp3));
        QVERIFY(QFile::exists(source));
    }

    // Closed between two files, while the next one's older MP3 is asked about: no
    // encoder runs, and that MP3 and the finished one stay.
    void closeBetweenFilesKeepsTheMp3s()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        const QString older = m_dir->filePath(u"b.mp3"_s);
        QVERIFY(put(older, "an older MP3 of b"));
        w().show();
        w().Encode->click();
        grow("a's MP3");
        f().prompter.whileAsking = [this] { w().closeOnSignal(); };
        finish();
        QVERIFY(questions().value(0).startsWith(u"File b.wav is already compressed."_s));
        QVERIFY(!w().isVisible());
        QCOMPARE(readAll(older), QByteArray("an older MP3 of b"));
        QCOMPARE(readAll(m_dir->filePath(u"a.mp3"_s)), QByteArray("a's MP3"));
    }

    // An encoder ended from outside: the message says by which signal.
    void haltBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("killed") << 9 << QString()
                                << u"BladeEnc halts!\ra.wav\rEnded by signal 9 (SIGKILL)"_s;
        QTest::newRow("crashed, having said something")
            << 11 << u"bladeenc: oops"_s
            << u"BladeEnc halts!\ra.wav\rEnded by signal 11 (SIGSEGV)\rbladeenc: oops"_s;
    }
    void haltBySignal()
    {
        QFETCH(int, signal);
        QFETCH(QString, errorLine);
        queue(u"a.wav"_s);
        w().Encode->click();
        grow("half");
        f().launcher().errorLine = errorLine;
        f().launcher().kill(signal);
        QCoreApplication::processEvents();
        QCOMPARE(questions().size(), 1);
        QTEST(questions().first(), "message");
        QCOMPARE(row(0)->status, u"Queued"_s);
        QVERIFY(!QFile::exists(m_dir->filePath(u"a.mp3"_s)));
    }
};

QTEST_MAIN(CompletionTest)
#include "test_completion.moc"
