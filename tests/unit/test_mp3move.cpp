#include "encode/completiontexts.h"
#include "encode/mp3move.h"
#include "support/filebytes.h"
#include "support/fulldisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestMp3Move : public QObject
{
    Q_OBJECT

private slots:
    // Where the target lies decides rename or copy; either way the MP3 ends up
    // whole in the target, over an older one, and nothing else is left there.
    void moves_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("same file system") << false;
        QTest::newRow("small tmpfs") << true;
    }
    void moves()
    {
        QFETCH(bool, otherFileSystem);
        QTemporaryDir dir;
        std::unique_ptr<SmallTmpfs> tmpfs;
        QString target = dir.filePath(u"out"_s);
        if (otherFileSystem) {
            tmpfs = std::make_unique<SmallTmpfs>(1 << 20);
            if (!tmpfs->isMounted())
                QSKIP(qPrintable(tmpfs->why()));
            target = tmpfs->path();
        }
        QVERIFY(QDir().mkpath(target));
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const QByteArray audio(300000, 'm');
        QVERIFY(put(mp3, audio));
        QVERIFY(put(target + u"/a.mp3"_s, "older"));
        const Mp3Move move = moveMp3(mp3, target + u"/a.mp3"_s);
        QCOMPARE(int(move.result), int(Mp3Move::Result::Moved));
        QVERIFY(move.error.isEmpty());
        QCOMPARE(readAll(target + u"/a.mp3"_s), audio);
        QVERIFY(!QFile::exists(mp3));
        QCOMPARE(entries(target), QStringList{u"a.mp3"_s});
    }

    // The move that made 0-byte MP3s: a target file system with too little room.
    // The MP3 stays whole beside its source, the older MP3 in the target keeps
    // every byte, and the reason is the system's.
    void fullTargetKeepsBoth_data()
    {
        QTest::addColumn<QString>("limit"); // what stops the copy
        QTest::newRow("full tmpfs") << u"tmpfs"_s;
        QTest::newRow("file-size limit") << u"rlimit"_s;
    }
    void fullTargetKeepsBoth()
    {
        QFETCH(QString, limit);
        QTemporaryDir dir;
        SmallTmpfs tmpfs(limit == u"tmpfs" ? 64 * 1024 : 4 << 20);
        if (!tmpfs.isMounted())
            QSKIP(qPrintable(tmpfs.why()));
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const QByteArray audio(200000, 'm');
        QVERIFY(put(mp3, audio));
        const QString older = tmpfs.filePath(u"a.mp3"_s);
        QVERIFY(put(older, QByteArray(8000, 'o')));

        Mp3Move move;
        {
            std::unique_ptr<FileSizeLimit> fsize;
            if (limit == u"rlimit") {
                fsize = std::make_unique<FileSizeLimit>(100000);
                QVERIFY(fsize->isSet());
            }
            move = moveMp3(mp3, older);
        }
        QCOMPARE(int(move.result), int(Mp3Move::Result::NotMoved));
        QCOMPARE(move.error, qt_error_string(limit == u"tmpfs" ? ENOSPC : EFBIG));
        QCOMPARE(readAll(mp3), audio);
        QCOMPARE(readAll(older), QByteArray(8000, 'o'));
        QCOMPARE(entries(tmpfs.path()), QStringList{u"a.mp3"_s});
    }

    // What cannot be moved stays, with the reason; what is already there is left
    // alone, never deleted.
    void staysWhereItIs_data()
    {
        QTest::addColumn<QString>("target"); // relative to the temporary folder
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing folder")
            << u"gone/a.mp3"_s << int(Mp3Move::Result::NotMoved) << qt_error_string(ENOENT);
        QTest::newRow("a folder of that name")
            << u"out/a.mp3"_s << int(Mp3Move::Result::NotMoved) << qt_error_string(EISDIR);
        QTest::newRow("the MP3 itself") << u"a.mp3"_s << int(Mp3Move::Result::InPlace) << QString();
        QTest::newRow("the MP3 by another way")
            << u"out/../a.mp3"_s << int(Mp3Move::Result::InPlace) << QString();
        QTest::newRow("a hard link to it")
            << u"link.mp3"_s << int(Mp3Move::Result::InPlace) << QString();
    }
    void staysWhereItIs()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        QVERIFY(put(mp3, "audio"));
        QVERIFY(QDir(dir.path()).mkpath(u"out/a.mp3"_s));
        QCOMPARE(::link(QFile::encodeName(mp3).constData(),
                        QFile::encodeName(dir.filePath(u"link.mp3"_s)).constData()),
                 0);
        const Mp3Move move = moveMp3(mp3, dir.filePath(target));
        QTEST(int(move.result), "result");
        QTEST(move.error, "error");
        QCOMPARE(readAll(mp3), QByteArray("audio"));
    }

    // The folders of a kept tree are made on the way, with the modes the umask
    // gives; a target folder that has gone is not made again.
    void makesTheFolders()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"Album/CD 1/a.mp3"_s);
        QVERIFY(!makeTargetFolders(dir.filePath(u"gone"_s), dir.filePath(u"gone/CD 1/a.mp3"_s)));
        QVERIFY(!QFile::exists(dir.filePath(u"gone"_s)));
        const mode_t mask = ::umask(027);
        const bool made = makeTargetFolders(dir.path(), target);
        ::umask(mask);
        QVERIFY(made);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(u"Album/CD 1"_s)).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0750));
    }

    // The window deletes a source only while the path names the file encoded.
    void sourceDeletion()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"a.wav"_s);
        QVERIFY(put(source, "wave"));
        const std::optional<FileIdentity> encoded = fileIdentity(source);
        QVERIFY(encoded);

        // Replaced meanwhile: a new file under the old name is not what was encoded.
        // Made while the old file still holds its inode, so it cannot get it back.
        const QString fresh = dir.filePath(u"fresh.wav"_s);
        QVERIFY(put(fresh, "new recording"));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(),
                         QFile::encodeName(source).constData()) == 0);
        QCOMPARE(removeEncodedSource(source, encoded),
                 u"it was moved or replaced while encoding"_s);
        QCOMPARE(readAll(source), QByteArray("new recording"));

        const std::optional<FileIdentity> again = fileIdentity(source);
        QCOMPARE(removeEncodedSource(source, again), QString());
        QVERIFY(!QFile::exists(source));
        QVERIFY(!fileIdentity(source));
        QCOMPARE(removeEncodedSource(source, again), u"it was moved or replaced while encoding"_s);
    }

    void tagMarks_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("trouble");
        QTest::addColumn<QString>("marked");
        const QString done = u"Completed in 00:01:02"_s;
        QTest::newRow("written") << done << int(TagTrouble::None) << done;
        QTest::newRow("not written")
            << done << int(TagTrouble::NotWritten) << done + u", tag not written"_s;
        QTest::newRow("not removed")
            << done << int(TagTrouble::NotRemoved) << done + u", tag not removed"_s;
        QTest::newRow("replaced") << done + u", tag not written"_s << int(TagTrouble::NotRemoved)
                                  << done + u", tag not removed"_s;
        QTest::newRow("taken off")
            << done + u", tag not removed"_s << int(TagTrouble::None) << done;
        QTest::newRow("not moved")
            << u"Not moved"_s << int(TagTrouble::NotWritten) << u"Not moved, tag not written"_s;
    }
    void tagMarks()
    {
        QFETCH(QString, status);
        QFETCH(int, trouble);
        QFETCH(QString, marked);
        QCOMPARE(withTagMark(status, TagTrouble(trouble)), marked);
        QCOMPARE(int(tagMarkOf(marked)), trouble);
        // A marked status keeps what the runner and the lists select by.
        QCOMPARE(marked.startsWith(u"Completed"_s), status.startsWith(u"Completed"_s));
        QCOMPARE(isNotMoved(marked), isNotMoved(status));
    }

    void tagNotes()
    {
        const QString warning = u"bladeenc: cut off"_s;
        const QString one = withTagNote(warning, TagTrouble::NotWritten, u"No space left"_s);
        QCOMPARE(one, warning + u"\nTag not written: No space left"_s);
        QCOMPARE(withTagNote(one, TagTrouble::NotRemoved, u"gone"_s),
                 warning + u"\nTag not removed: gone"_s);
        QCOMPARE(withTagNote(one, TagTrouble::None, {}), warning);
        QCOMPARE(withTagNote({}, TagTrouble::None, {}), QString());
    }

    void signalTexts_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("text");
        QTest::newRow("kill") << int(SIGKILL) << u"Ended by signal 9 (SIGKILL)"_s;
        QTest::newRow("term") << int(SIGTERM) << u"Ended by signal 15 (SIGTERM)"_s;
        QTest::newRow("segv") << int(SIGSEGV) << u"Ended by signal 11 (SIGSEGV)"_s;
        QTest::newRow("file too large") << int(SIGXFSZ) << u"Ended by signal 25 (SIGXFSZ)"_s;
        QTest::newRow("no name") << 40 << u"Ended by signal 40"_s;
    }
    void signalTexts()
    {
        QFETCH(int, signal);
        QTEST(endedBySignalText(signal), "text");
    }
};

QTEST_GUILESS_MAIN(TestMp3Move)
#include "test_mp3move.moc"
