/*
 * Writes and copies files whole in temporary folders and checks what is left on disk: the bytes,
 * the mode, whether a link is still a link, and the folder's entries. Failures are provoked with a
 * file size limit and a small tmpfs, after which the old file must be intact. Each test makes its
 * own folder, so none depends on another's files.
 */
#include "files/wholefile.h"
#include "support/filebytes.h"
#include "support/fulldisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Uses lstat, so a link reports its own mode, not its target's. If the call fails, the zeroed
// struct gives 0, which matches no mode expected here.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

// Nothing but the named entries: no scratch file left behind.
QStringList entries(const QString &folder)
{
    // Hidden brings in dot files and System brings in broken links, so a leftover of either sort
    // shows up. Sorting by name gives the comparisons a fixed order.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.dat"_s);
        QVERIFY(writeFileWhole(path, QByteArray("first")));
        QCOMPARE(readAll(path), QByteArray("first"));
        // 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
        // that lost the old mode would show.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(writeFileWhole(path, QByteArray("second, longer")));
        QCOMPARE(readAll(path), QByteArray("second, longer"));
        QCOMPARE(modeOf(path) & 07777, mode_t(0640)); // an existing file keeps its mode
        QCOMPARE(entries(dir.path()), QStringList{u"list.dat"_s});

        const QString script = dir.filePath(u"script"_s);
        QVERIFY(writeFileWhole(script, QByteArray("#!/bin/sh\n"), {.mode = 0755}));
        QCOMPARE(modeOf(script) & 07777, mode_t(0755));
    }

    void newFileFollowsUmask()
    {
        QTemporaryDir dir;
        // The umask belongs to the whole process, and a failing QVERIFY returns at once, so it is
        // restored before the result is checked. 0666 without the bits of 027 gives 0640.
        const mode_t old = ::umask(027);
        const WholeFileResult r = writeFileWhole(dir.filePath(u"a"_s), QByteArray("x"));
        ::umask(old);
        QVERIFY(r);
        QCOMPARE(modeOf(dir.filePath(u"a"_s)) & 07777, mode_t(0640));
    }

    void links()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"real.conf"_s);
        const QString link = dir.filePath(u"link.conf"_s);
        QVERIFY(put(target, "old"));
        QVERIFY(QFile::link(target, link));

        QVERIFY(writeFileWhole(link, QByteArray("through"), {.followLink = true}));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("through"));

        // A link planted at the path is replaced, never written through.
        QVERIFY(writeFileWhole(link, QByteArray("planted")));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readAll(link), QByteArray("planted"));
        // The target still has the earlier text, so the second write did not reach it.
        QCOMPARE(readAll(target), QByteArray("through"));
    }

    void failuresKeepTheOldFile_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("write") << false;
        QTest::newRow("copy") << true;
    }

    void failuresKeepTheOldFile()
    {
        QFETCH(bool, copy);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"wendrow.dat"_s);
        const QByteArray old(3000, 'o');
        QVERIFY(put(path, old));
        const QByteArray big(200000, 'n');
        const QString source = dir.filePath(u"source"_s);
        QVERIFY(put(source, big));

        WholeFileResult r;
        {
            // The old 3000 bytes are below the limit and the new 200000 above it. The source is
            // written beforehand, and the block ends the limit's scope before the checks.
            const FileSizeLimit limit(100000);
            QVERIFY(limit.isSet());
            r = copy ? copyFileWhole(source, path) : writeFileWhole(path, big);
        }
        QVERIFY(!r);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(readAll(path), old);
        QCOMPARE(entries(dir.path()), (QStringList{u"source"_s, u"wendrow.dat"_s}));

        // A folder that is not there, a source that is not there.
        QVERIFY(!writeFileWhole(dir.filePath(u"none/x"_s), QByteArray("x")));
        QVERIFY(!copyFileWhole(dir.filePath(u"gone"_s), path));
        QCOMPARE(readAll(path), old);
    }

    void fullTmpfs()
    {
        SmallTmpfs disk(64 * 1024);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.filePath(u"song.mp3"_s);
        const QByteArray old(20000, 'o');
        QVERIFY(put(path, old));
        QTemporaryDir dir;
        const QString source = dir.filePath(u"new.mp3"_s);
        QVERIFY(put(source, QByteArray(60000, 'n')));

        // 60000 bytes would fit in the 65536 alone, but not beside the old 20000, which must stay
        // until the new file is complete.
        const WholeFileResult copied = copyFileWhole(source, path);
        QVERIFY(!copied);
        QCOMPARE(readAll(path), old);
        QVERIFY(!writeFileWhole(path, QByteArray(60000, 'n')));
        QCOMPARE(readAll(path), old);
        QCOMPARE(entries(disk.path()), QStringList{u"song.mp3"_s});

        // 20000 and 30000 bytes fit together, provided the failed attempts gave their space back.
        QVERIFY(put(source, QByteArray(30000, 'n')));
        QVERIFY(copyFileWhole(source, disk.filePath(u"fits.mp3"_s)));
        QCOMPARE(readAll(disk.filePath(u"fits.mp3"_s)), QByteArray(30000, 'n'));
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
