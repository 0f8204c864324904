/*
 * Exercises QSettingsStore on real files: opening, reading, writing, erasing and writes that fail
 * halfway. Tests take numbered config homes in one temporary directory, or a small mounted disk
 * for the disk-full case. Changes made with setValue or erase show in the store at once but reach
 * the disk only through sync, so the file is checked after that call. Results are often read back
 * by a second store on a copied home, because QSettings caches files by path. Tests that alter
 * process limits, signals or environment variables restore them before comparing results, since a
 * failed check returns at once.
 */
#include "linux/qsettingsstore.h"
#include "settings/storedvalues.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened; a caller that
// must tell them apart needs a separate check.
QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncating rewrites the same inode and follows a symbolic link, unlike a replacement by
    // rename. brokenAfterOpening uses this to change a file under an open store.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky:
    // a folder's 040700 becomes 0700. A failed stat gives 0 instead.
    return st.st_mode & 07777;
}

ino_t inodeOf(const QString &path)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so for a link this is the inode of its target. 0 stands for
    // failure.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

// Every value of a store, by the names given.
QStringList valuesOf(QSettingsStore &store, const QStringList &names)
{
    QStringList out;
    // The marker keeps a missing value apart from an empty one: "Mono=(none)" against "Mono=".
    for (const QString &name : names)
        out << name + u'=' + store.value(name).value_or(u"(none)"_s);
    return out;
}

} // namespace

// QtTest runs the private slots on one object, so m_root and m_homes live through the whole run
// and the number keeps growing. Each test gets paths that no earlier one has used.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

    // A fresh config home for each use.
    QTemporaryDir m_root;
    // Also used by tests to number files placed beside the homes, so those names are unique as
    // long as newHome was called first in the same test.
    int m_homes = 0;

    // Only a path is made up, such as home1/config; nothing is created. firstStart depends on that
    // to see the store make the folders itself.
    QString newHome() { return m_root.filePath(u"home%1/config"_s.arg(++m_homes)); }
    static QString folderOf(const QString &home) { return home + u"/Ulvesk"_s; }
    static QString fileOf(const QString &home) { return home + u"/Ulvesk/Wendrow.conf"_s; }

    // The file of home in a config home of its own, so QSettings, which keeps the
    // files it has read in this process, parses what is on the disk.
    QString copiedHome(const QString &home)
    {
        // A new path is needed twice over: QSettings has nothing cached for it, and QFile::copy
        // refuses to overwrite an existing file. The source must have been synced before. An empty
        // string reports failure.
        const QString other = newHome();
        if (!QDir().mkpath(folderOf(other)) || !QFile::copy(fileOf(home), fileOf(other)))
            return {};
        return other;
    }

    // A config home whose file holds bytes, as a hand or another program left it.
    QString homeWith(const QByteArray &bytes)
    {
        // The bytes go to disk untranslated, so a test can plant a byte order mark, broken lines
        // or binary data. An empty string reports failure.
        const QString home = newHome();
        if (!QDir().mkpath(folderOf(home)) || !put(fileOf(home), bytes))
            return {};
        return home;
    }

private Q_SLOTS:
    // The key is the folder, made when the store is opened; the subkey is the file,
    // made by the first write.
    void firstStart()
    {
        const QString home = newHome();
        QVERIFY(!QFileInfo::exists(home));
        QSettingsStore store(home);
        QCOMPARE(store.fileName(), fileOf(home));
        QVERIFY(QFileInfo(folderOf(home)).isDir());
        QCOMPARE(modeOf(folderOf(home)), mode_t(0700));
        // The config home was missing too, so both levels are made by the store and both must be
        // private to the owner.
        QCOMPARE(modeOf(home), mode_t(0700));
        QVERIFY(!QFileInfo::exists(fileOf(home)));
        // A file that does not exist yet counts as whole, not as damaged.
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Whole);
        QVERIFY(!store.value(u"Bitrate"_s));
        QCOMPARE(readInteger(store, u"Bitrate"_s, 128), 128);

        // Nothing set: nothing written.
        QVERIFY(store.sync());
        QVERIFY(!QFileInfo::exists(fileOf(home)));

        store.setValue(u"Bitrate"_s, u"160"_s);
        QCOMPARE(store.value(u"Bitrate"_s), std::optional(u"160"_s));
        // The new value is readable from the store at once, yet only sync may create the file.
        QVERIFY(!QFileInfo::exists(fileOf(home)));
        QVERIFY(store.sync());
        QVERIFY(QFileInfo(fileOf(home)).isFile());
        // Hidden entries are listed as well, so a temporary or lock file left behind by the write
        // would fail this.
        QCOMPARE(
            QDir(folderOf(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{u"Wendrow.conf"_s});
    }

    // An existing folder keeps its mode.
    void existingFolder()
    {
        const QString home = newHome();
        QVERIFY(QDir().mkpath(folderOf(home)));
        // Set explicitly, as the mode mkpath gives depends on the umask. These flags add up to
        // 0755, which differs from the 0700 of a folder the store makes itself.
        QVERIFY(QFile::setPermissions(folderOf(home), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadGroup |
                                                          QFile::ExeGroup | QFile::ReadOther |
                                                          QFile::ExeOther));
        QSettingsStore store(home);
        store.setValue(u"CRC"_s, u"1"_s);
        QVERIFY(store.sync());
        QCOMPARE(modeOf(folderOf(home)), mode_t(0755));
    }

    // Texts come back as they went in, through the file on the disk.
    void roundTrip_data()
    {
        // Many rows hold text that means something in an INI file or to QSettings: separators,
        // comment signs, quotes, escapes, a section header, a leading @. Each must be stored as
        // plain text and come back unchanged.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain path") << u"/home/me/Music"_s;
        QTest::newRow("equals") << u"a=b"_s;
        QTest::newRow("equals alone") << u"="_s;
        QTest::newRow("hash") << u"#not a comment"_s;
        QTest::newRow("semicolon") << u";not a comment"_s;
        QTest::newRow("semicolon inside") << u"a;b"_s;
        QTest::newRow("leading blanks") << u"  lead"_s;
        QTest::newRow("trailing blanks") << u"trail  "_s;
        QTest::newRow("a blank") << u" "_s;
        QTest::newRow("unicode") << u"/home/jörg/Müsik ✓ 𝄞"_s;
        // Must come back as a value that is present but empty, not as a missing one.
        QTest::newRow("empty") << QString();
        QTest::newRow("comma") << u"a,b"_s;
        QTest::newRow("comma and blank") << u"Rock, Pop"_s;
        QTest::newRow("quotes") << u"\"quoted\""_s;
        QTest::newRow("backslash") << u"C:\\Tools\\BladeEnc.exe"_s;
        QTest::newRow("at sign") << u"@Variant(x)"_s;
        QTest::newRow("section header") << u"[General]"_s;
        QTest::newRow("tab and line break") << u"a\tb\nc\r\nd"_s;
        QTest::newRow("percent") << u"100%20"_s;
        // readInteger takes this notation as a number, as handWritten shows, but the stored text
        // itself must stay "$A0".
        QTest::newRow("hex number") << u"$A0"_s;
        QTest::newRow("long") << QString(5000, u'w');
        // 1 + 4094 makes 4095 characters, the longest path Linux accepts in a 4096-byte buffer
        // with its closing null.
        QTest::newRow("longest path") << u"/"_s + QString(4094, u'p');
        // Each ö takes two bytes in UTF-8, so these 5000 characters are 10000 bytes when encoded.
        QTest::newRow("long beyond ASCII") << QString(5000, u'ö');
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString home = newHome();
        {
            QSettingsStore store(home);
            store.setValue(u"Output"_s, text);
            // A neighbour that must survive: a line break or header not escaped in Output would
            // spill into the lines around it.
            store.setValue(u"Bitrate"_s, u"160"_s);
            QCOMPARE(store.value(u"Output"_s), std::optional(text));
            QVERIFY(store.sync());
        }
        // The first store is already gone here, and the copied path makes QSettings parse the
        // written bytes instead of answering from its cache.
        QSettingsStore again(copiedHome(home));
        QCOMPARE(again.readState(), ISettingsStore::ReadState::Whole);
        QCOMPARE(again.value(u"Output"_s), std::optional(text));
        QCOMPARE(again.value(u"Bitrate"_s), std::optional(u"160"_s));
    }

    // Plain lines a person can read and edit: no type wrappers, numbers as digits.
    void plainFile()
    {
        const QString home = newHome();
        {
            QSettingsStore store(home);
            // The typed helpers all end up as text in the store: 160 as "160", -12 as "-12" and
            // true as "1", which the line checks below spell out.
            writeInteger(store, u"Bitrate"_s, 160);
            writeInteger(store, u"Top"_s, -12);
            writeOnOff(store, u"OffOverwrite"_s, true);
            writeText(store, u"BladePath"_s, u"/usr/bin/bladeenc"_s);
            writeText(store, u"Output"_s, u"/home/jörg"_s);
            QVERIFY(store.sync());
        }
        const QByteArray text = contents(fileOf(home));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.first(), QByteArray("[General]"));
        for (const QByteArray &line :
             {QByteArray("Bitrate=160"), QByteArray("Top=-12"), QByteArray("OffOverwrite=1"),
              QByteArray("BladePath=/usr/bin/bladeenc"), QByteArray("Output=/home/j\xC3\xB6rg")})
            QVERIFY2(lines.contains(line), text.constData());
        QVERIFY(!text.contains("@Variant"));
        QVERIFY(!text.contains('"'));
        // Readable by others only as the folder allows.
        QVERIFY(modeOf(fileOf(home)) & S_IRUSR);
        QVERIFY(modeOf(fileOf(home)) & S_IWUSR);
    }

    // What a person may have typed.
    void handWritten()
    {
        // Starts with a UTF-8 byte order mark and has no [General] header, so the lines before the
        // first section must still count as that group. Blanks around the equals sign and a
        // comment line are also to be accepted.
        const QString home = homeWith("\xEF\xBB\xBF"
                                      "Bitrate = $A0 \n"
                                      "; edited by hand\n"
                                      "offoverwrite=1\n"
                                      "Output=\"/music/Rock, Pop\"\n"
                                      "List=Rock, Pop\n"
                                      "Blob=@ByteArray(xyz)\n"
                                      "Path=/home/j\xC3\xB6rg\n"
                                      "\n"
                                      "[Other]\n"
                                      "Mono=1\n");
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Whole);
        // $A0 is hexadecimal: 10 × 16 + 0 = 160. Getting 128 would mean the text was not
        // understood and the default was used.
        QCOMPARE(readInteger(store, u"Bitrate"_s, 128), 160);
        QCOMPARE(readOnOff(store, u"OffOverwrite"_s, false), true);
        QCOMPARE(store.value(u"Output"_s), std::optional(u"/music/Rock, Pop"_s));
        // QSettings splits an unquoted comma into a list; the store must still hand it out as one
        // text, the same as the quoted line above.
        QCOMPARE(store.value(u"List"_s), std::optional(u"Rock, Pop"_s));
        QCOMPARE(store.value(u"Path"_s), std::optional(u"/home/jörg"_s));
        // A typed wrapper is not plain text, so the value counts as missing and its reader falls
        // back to a default.
        QVERIFY(!store.value(u"Blob"_s));
        // Only the one group is ours.
        QVERIFY(!store.value(u"Mono"_s));
        QVERIFY(!store.value(u"Other/Mono"_s));
    }

    // Names match in any letter case; a value keeps the name it was first written as.
    void letterCase()
    {
        const QString home = newHome();
        {
            QSettingsStore store(home);
            store.setValue(u"OffOverwrite"_s, u"1"_s);
            // These lookups come before the first sync, so letter case must not matter for values
            // still held in memory either.
            QCOMPARE(store.value(u"OffOverWrite"_s), std::optional(u"1"_s));
            QCOMPARE(store.value(u"offoverwrite"_s), std::optional(u"1"_s));
            QVERIFY(store.sync());
        }
        const QString copy = copiedHome(home);
        {
            QSettingsStore store(copy);
            QCOMPARE(readOnOff(store, u"OffOverWrite"_s, false), true);
            // A third spelling, on a value that came from the disk. It must update the existing
            // entry and not add one beside it.
            store.setValue(u"OFFOVERWRITE"_s, u"0"_s);
            QCOMPARE(store.value(u"OffOverwrite"_s), std::optional(u"0"_s));
            QVERIFY(store.sync());
        }
        const QByteArray text = contents(fileOf(copy));
        // "OffOverwrite" contains "ffOverwrite" with a capital O, so a match here could only come
        // from another spelling. The lowered count two lines on also rules out an OFFOVERWRITE
        // entry.
        QCOMPARE(text.count("ffoverwrite"), 0);
        QCOMPARE(text.count("OffOverwrite=0"), 1);
        QCOMPARE(text.toLower().count("offoverwrite"), 1);
        QSettingsStore again(copiedHome(copy));
        QCOMPARE(again.value(u"offoverwrite"_s), std::optional(u"0"_s));
    }

    // Two copies of a name typed by hand become one at the next write.
    void letterCaseTwiceInTheFile()
    {
        const QString home = homeWith("[General]\noffoverwrite=1\nOffOverwrite=0\nCRC=1\n");
        {
            QSettingsStore store(home);
            // Of two lines that differ only in letter case the later one wins, so this reads 0 and
            // not 1.
            QCOMPARE(store.value(u"OffOverWrite"_s), std::optional(u"0"_s));
            store.setValue(u"offOverwrite"_s, u"1"_s);
            QVERIFY(store.sync());
        }
        const QByteArray text = contents(fileOf(home));
        QCOMPARE(text.toLower().count("offoverwrite"), 1);
        // The entry keeps a spelling from the file, not the "offOverwrite" used to set it, and the
        // unrelated CRC line is carried over.
        QVERIFY(text.contains("OffOverwrite=1"));
        QVERIFY(text.contains("CRC=1"));
    }

    // Every value goes, the file with them; the folder stays.
    void erase()
    {
        const QString home = newHome();
        QSettingsStore store(home);
        store.setValue(u"BladePath"_s, u"/opt/bladeenc"_s);
        store.setValue(u"Path"_s, u"/music"_s);
        QVERIFY(store.sync());
        QVERIFY(QFileInfo::exists(fileOf(home)));
        store.erase();
        QVERIFY(!store.value(u"BladePath"_s));
        QVERIFY(!store.value(u"Path"_s));
        // erase empties only the store's view; the file is still there until sync carries the
        // erase out.
        QVERIFY(QFileInfo::exists(fileOf(home)));
        QVERIFY(store.sync());
        QVERIFY(!QFileInfo::exists(fileOf(home)));
        QVERIFY(QFileInfo(folderOf(home)).isDir());
        // With the file gone and nothing new set, another sync has to succeed as well.
        QVERIFY(store.sync());

        // Written again after the erase: only what came after it.
        store.setValue(u"Bitrate"_s, u"128"_s);
        QVERIFY(store.sync());
        // Shows that the erase does not linger: the later write brings back neither the old values
        // nor removes the new one.
        QSettingsStore again(copiedHome(home));
        QCOMPARE(valuesOf(again, {u"Bitrate"_s, u"BladePath"_s, u"Path"_s}),
                 (QStringList{u"Bitrate=128"_s, u"BladePath=(none)"_s, u"Path=(none)"_s}));
    }

    void eraseThenSetBeforeSync()
    {
        const QString home = homeWith("[General]\nCRC=1\nMono=1\n");
        QSettingsStore store(home);
        QCOMPARE(store.value(u"CRC"_s), std::optional(u"1"_s));
        store.erase();
        // Set after the erase but before any sync, so both reach the disk in one write. Order
        // counts: CRC must not be merged back from the old file, while Mono must survive as 0.
        store.setValue(u"Mono"_s, u"0"_s);
        QVERIFY(store.sync());
        QSettingsStore again(copiedHome(home));
        QCOMPARE(valuesOf(again, {u"CRC"_s, u"Mono"_s}),
                 (QStringList{u"CRC=(none)"_s, u"Mono=0"_s}));
    }

    // A damaged file: each line that parses counts, each value of a line that does
    // not falls back to its default. The file is kept as Wendrow.conf.bad before
    // the first write replaces it.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("read");
        // Mono is missing from every row and must stay the last entry, because damaged sets it
        // later and replaces the last expected text.
        const QStringList both{u"Savelist=1"_s, u"Bitrate=160"_s, u"Mono=(none)"_s};
        QTest::newRow("a note") << QByteArray("[General]\nSavelist=1\n# note\nBitrate=160\n")
                                << both;
        QTest::newRow("a word") << QByteArray("[General]\nSavelist=1\noops\nBitrate=160\n") << both;
        // The header cannot be parsed, but the lines under it must still be read as values of the
        // store's group.
        QTest::newRow("a section not closed")
            << QByteArray("[General\nSavelist=1\nBitrate=160\n") << both;
        // "Outp" has no equals sign, so it is the one line that does not parse; the complete lines
        // before it count.
        QTest::newRow("cut in the middle of a line")
            << QByteArray("[General]\nSavelist=1\nBitrate=160\nOutp") << both;
        QByteArray garbage;
        // 167 is odd and so shares no factor with 256: the sequence 13, 180, 91 and so on passes
        // through all 256 byte values before it repeats, and 512 steps give each of them twice.
        for (int i = 0; i < 512; ++i)
            garbage += char((i * 167 + 13) % 256);
        // Without an equals sign no line can pass for a name and a value, so the row is certain to
        // yield nothing.
        garbage.replace('=', '-');
        QTest::newRow("binary garbage")
            << garbage << QStringList{u"Savelist=(none)"_s, u"Bitrate=(none)"_s, u"Mono=(none)"_s};
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, read);
        const QString home = homeWith(bytes);
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Damaged);
        QCOMPARE(valuesOf(store, {u"Savelist"_s, u"Bitrate"_s, u"Mono"_s}), read);
        // Kept aside at once; the file itself stays until something is written.
        QCOMPARE(store.keptFileName(), fileOf(home) + u".bad"_s);
        // The copy must match byte for byte, including the lines the parser rejected, as the
        // rewritten file will no longer hold them.
        QCOMPARE(contents(store.keptFileName()), bytes);
        QCOMPARE(contents(fileOf(home)), bytes);

        store.setValue(u"Mono"_s, u"1"_s);
        QVERIFY2(store.sync(), qPrintable(store.syncError()));
        // A successful sync rewrites the file from what parsed, so the same store now reports it
        // as whole without being reopened.
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Whole);
        // Checked again after the write: the kept copy must still hold the damaged original and
        // not the repaired text.
        QCOMPARE(contents(store.keptFileName()), bytes);
        QSettingsStore again(home);
        QCOMPARE(again.readState(), ISettingsStore::ReadState::Whole);
        QStringList expected = read;
        // Values rescued from the damaged file must be written along with the new one, so only the
        // Mono entry differs from the first reading.
        expected.last() = u"Mono=1"_s;
        QCOMPARE(valuesOf(again, {u"Savelist"_s, u"Bitrate"_s, u"Mono"_s}), expected);
    }

    // A damaged file that is a link: the link stays, the copy is of what it named.
    void damagedLink()
    {
        const QString home = newHome();
        QVERIFY(QDir().mkpath(folderOf(home)));
        const QString elsewhere = m_root.filePath(u"dotfiles-%1.conf"_s.arg(m_homes));
        const QByteArray bytes = "[General]\nCRC=1\noops\n";
        QVERIFY(put(elsewhere, bytes));
        QVERIFY(QFile::link(elsewhere, fileOf(home)));
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Damaged);
        store.setValue(u"Mono"_s, u"1"_s);
        QVERIFY(store.sync());
        QCOMPARE(QFileInfo(fileOf(home)).symLinkTarget(), elsewhere);
        // The kept file has to be a copy with content of its own. Moving the link aside would
        // leave it pointing at the file that is about to be rewritten.
        QVERIFY(!QFileInfo(store.keptFileName()).isSymLink());
        QCOMPARE(contents(store.keptFileName()), bytes);
        // The link's target is the file that gets rewritten: CRC is carried over, Mono is added
        // and the line that did not parse is gone.
        QCOMPARE(contents(elsewhere), QByteArray("[General]\nCRC=1\nMono=1\n"));
    }

    // Damaged by someone else after it was read: kept too before it is replaced,
    // and what still reads on the disk stays.
    void brokenAfterOpening()
    {
        const QString home = homeWith("[General]\nBitrate=160\n");
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Whole);
        const QByteArray broken = "[General]\nBitrate=192\nhalf a line";
        // Changed behind the store's back after it had read 160, so sync cannot rely on what it
        // saw at opening.
        QVERIFY(put(fileOf(home), broken));
        store.setValue(u"Mono"_s, u"1"_s);
        QVERIFY(store.sync());
        QCOMPARE(contents(store.keptFileName()), broken);
        // 192 comes from the disk and beats the 160 read earlier, as the store itself set only
        // Mono. Sync therefore merges its own changes into the current file and does not write
        // back an old snapshot.
        QCOMPARE(contents(fileOf(home)), QByteArray("[General]\nBitrate=192\nMono=1\n"));
    }

    // Something else in the file's place: no values, never removed or replaced, and
    // a pipe is not waited on.
    void notAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("pipe") << u"pipe"_s;
    }
    void notAFile()
    {
        QFETCH(QString, kind);
        const QString home = newHome();
        QVERIFY(QDir().mkpath(folderOf(home)));
        // The other kind is a pipe with no writer. A plain blocking open for reading would wait
        // there forever, so the constructor and both syncs must look at the type of the file
        // first.
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(fileOf(home)));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(fileOf(home)).constData(), 0600), 0);
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::NotAFile);
        QVERIFY(!store.value(u"Bitrate"_s));
        store.setValue(u"Bitrate"_s, u"192"_s);
        QVERIFY(!store.sync());
        QCOMPARE(store.syncError(), fileOf(home) + u": not a regular file"_s);
        // An erase normally removes the file at the next sync; here that must fail too and leave
        // the folder or pipe in place.
        store.erase();
        QVERIFY(!store.sync());
        // There is no content to rescue, so no .bad copy may appear, unlike with a damaged file.
        QVERIFY(!QFileInfo::exists(store.keptFileName()));
        const QFileInfo after(fileOf(home));
        QVERIFY(kind == u"folder" ? after.isDir() : after.exists() && !after.isFile());
    }

    // Kept aside, then replaced by a file the next start can read.
    void notReadableByUs()
    {
        if (::geteuid() == 0)
            QSKIP("root reads a file of mode 0000");
        const QByteArray bytes = "[General]\nBitrate=160\n";
        const QString home = homeWith(bytes);
        // Write permission alone gives mode 0200: the file exists but the store cannot read its
        // lines, which counts as damaged. Bitrate is therefore not expected in the new file.
        QVERIFY(QFile::setPermissions(fileOf(home), QFile::WriteOwner));
        QSettingsStore store(home);
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Damaged);
        store.setValue(u"Mono"_s, u"1"_s);
        QVERIFY(store.sync());
        QSettingsStore again(home);
        QCOMPARE(again.value(u"Mono"_s), std::optional(u"1"_s));
        // The kept file may still carry the unreadable mode, and contents would then return
        // nothing; reading is allowed first so that the bytes can be compared.
        QVERIFY(QFile::setPermissions(store.keptFileName(), QFile::ReadOwner));
        QCOMPARE(contents(store.keptFileName()), bytes);
    }

    // A write that cannot finish (here: the file size limit, as a full disk would)
    // leaves the old file whole, and what was set is written by a later sync.
    void failingWriteKeepsTheOldFile_data()
    {
        // Every row exceeds the limit of 8192 bytes set below. The values alone come to 40 × 300 =
        // 12000 bytes in the smallest row and 12 × 4095 = 49140 in the largest.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        // Held in the write buffer until the file is closed, or flushed on the way.
        QTest::newRow("within the buffer") << 40 << 300;
        QTest::newRow("beyond the buffer") << 150 << 300;
        QTest::newRow("lines of 4 KiB") << 12 << 4095;
        // Written past the buffer, straight to the file.
        QTest::newRow("a line longer than the buffer") << 1 << 40000;
    }
    void failingWriteKeepsTheOldFile()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        const QString home = newHome();
        QSettingsStore store(home);
        store.setValue(u"Bitrate"_s, u"160"_s);
        QVERIFY(store.sync());
        const QByteArray before = contents(fileOf(home));
        QVERIFY(!before.isEmpty());

        // The letter changes with the index, 0 giving a, 25 giving z and 26 giving a again, so
        // neighbouring values that got swapped would be noticed.
        for (int i = 0; i < count; ++i)
            store.setValue(u"Value%1"_s.arg(i), QString(length, QChar(u'a' + i % 26)));
        // Now 192 waits in memory while the file says 160, so a partial replacement would show up
        // in the comparison with before.
        store.setValue(u"Bitrate"_s, u"192"_s);
        struct rlimit old
        {
        };
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged
        // process may raise the soft one again afterwards.
        small.rlim_cur = 8192;
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with EFBIG instead, so this has to come before the limit is
        // set.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is only stored here. The limit holds for the whole process, and a failing
        // QVERIFY would return before it was lifted, so the checks wait until limit and handler
        // are back.
        const bool synced = store.sync();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!synced);
        QCOMPARE(store.syncError(), fileOf(home) + u": "_s + qt_error_string(EFBIG));
        QCOMPARE(contents(fileOf(home)), before);
        // The half-written file must be cleaned away, hidden names included, with no .bad copy
        // either, since the old file was never damaged.
        QCOMPARE(
            QDir(folderOf(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{u"Wendrow.conf"_s});
        QCOMPARE(store.readState(), ISettingsStore::ReadState::Whole);

        // Nothing is set again: the failed sync must have kept all pending values, and this one
        // has to write the whole set.
        QVERIFY(store.sync());
        QSettingsStore again(copiedHome(home));
        QCOMPARE(again.value(u"Bitrate"_s), std::optional(u"192"_s));
        for (int i = 0; i < count; ++i)
            QCOMPARE(again.value(u"Value%1"_s.arg(i)),
                     std::optional(QString(length, QChar(u'a' + i % 26))));
    }

    // A disk that is really full: the old file stays whole, the failure says why,
    // and once there is room again the same sync writes everything.
    void fullDisk_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("whole") << QByteArray("[General]\nBitrate=160\n");
        QTest::newRow("damaged") << QByteArray("[General]\nBitrate=160\noops\n");
    }
    void fullDisk()
    {
        QFETCH(QByteArray, before);
        // A file system of its own, 64 KiB in size, so the full disk is real and nothing outside
        // it is affected. Without a mount the test is skipped with the reason.
        SmallTmpfs disk(64 * 1024);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const QString home = disk.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(folderOf(home)));
        QVERIFY(put(fileOf(home), before));
        // Opened while there is still room, so the damaged row can have its .bad copy made before
        // the disk is filled.
        QSettingsStore store(home);
        // Everything else the disk can hold, taken.
        const QString filler = disk.filePath(u"filler"_s);
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            // flush is what makes the lack of space visible: write alone may only fill the buffer
            // and report success. The loop ends at the first block that does not fit.
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        }
        store.setValue(u"Output"_s, QString(3000, u'o'));
        QVERIFY(!store.sync());
        QCOMPARE(store.syncError(), fileOf(home) + u": "_s + qt_error_string(ENOSPC));
        // Neither row may lose its old text: a damaged file, too, stays as it was until a complete
        // new one can take its place.
        QCOMPARE(contents(fileOf(home)), before);
        QStringList left =
            QDir(folderOf(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Only the damaged row can have a kept copy; taking it off the list lets both rows share
        // the check that no temporary file is left.
        left.removeAll(u"Wendrow.conf.bad"_s);
        QCOMPARE(left.join(u' '), u"Wendrow.conf"_s);

        // Deleting the filler frees the space, and the same store then completes the write it
        // could not finish.
        QVERIFY(QFile::remove(filler));
        QVERIFY(store.sync());
        QSettingsStore again(home);
        QCOMPARE(again.readState(), ISettingsStore::ReadState::Whole);
        QCOMPARE(again.value(u"Output"_s), std::optional(QString(3000, u'o')));
        QCOMPARE(again.value(u"Bitrate"_s), std::optional(u"160"_s));
    }

    // The new file is written beside the old one and renamed over it: the old
    // file's inode, seen through a second link, keeps the old text whole.
    void replacedByRename()
    {
        const QString home = newHome();
        QSettingsStore store(home);
        store.setValue(u"Bitrate"_s, u"160"_s);
        QVERIFY(store.sync());
        const QByteArray before = contents(fileOf(home));
        const ino_t inode = inodeOf(fileOf(home));
        const QString link = m_root.filePath(u"old-link-%1"_s.arg(m_homes));
        // A hard link gives the same inode a second name. A rewrite in place would change the text
        // seen through it; a rename leaves it alone.
        QCOMPARE(::link(QFile::encodeName(fileOf(home)).constData(),
                        QFile::encodeName(link).constData()),
                 0);

        store.setValue(u"Bitrate"_s, u"192"_s);
        QVERIFY(store.sync());
        // The link keeps the old inode in use, so its number cannot be handed out again and a
        // different number proves that there is a new file.
        QVERIFY(inodeOf(fileOf(home)) != inode);
        QCOMPARE(inodeOf(link), inode);
        QCOMPARE(contents(link), before);
        QVERIFY(contents(fileOf(home)).contains("Bitrate=192"));
    }

    // A settings file kept elsewhere and linked in stays linked.
    void symbolicLink()
    {
        const QString home = newHome();
        QVERIFY(QDir().mkpath(folderOf(home)));
        const QString elsewhere = m_root.filePath(u"dotfiles-%1.conf"_s.arg(m_homes));
        QVERIFY(put(elsewhere, "[General]\nCRC=1\n"));
        QVERIFY(QFile::link(elsewhere, fileOf(home)));
        QSettingsStore store(home);
        QCOMPARE(store.value(u"CRC"_s), std::optional(u"1"_s));
        store.setValue(u"Mono"_s, u"1"_s);
        QVERIFY(store.sync());
        // Renaming a new file over the link itself would turn it into a regular file and leave the
        // linked one out of date, so the write has to land on the target.
        QCOMPARE(QFileInfo(fileOf(home)).symLinkTarget(), elsewhere);
        const QByteArray text = contents(elsewhere);
        QVERIFY(text.contains("CRC=1"));
        QVERIFY(text.contains("Mono=1"));

        // Erased, with nothing set after: still a link, to a file with no values.
        store.erase();
        QVERIFY(store.sync());
        QCOMPARE(QFileInfo(fileOf(home)).symLinkTarget(), elsewhere);
        // A regular settings file is removed by an erase, as the erase test shows. Through a link
        // the target is emptied instead, so the link does not end up dangling.
        QCOMPARE(contents(elsewhere), QByteArray());
        store.setValue(u"Bitrate"_s, u"192"_s);
        QVERIFY(store.sync());
        QCOMPARE(QFileInfo(fileOf(home)).symLinkTarget(), elsewhere);
        // The exact text shows that CRC and Mono do not return after the erase.
        QCOMPARE(contents(elsewhere), QByteArray("[General]\nBitrate=192\n"));
    }

    void defaultConfigHome_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << QByteArray("/srv/cfg") << true << u"/srv/cfg"_s;
        QTest::newRow("trailing slash") << QByteArray("/srv/cfg/") << true << u"/srv/cfg"_s;
        // The XDG base directory rules accept absolute paths only, so a relative one falls back to
        // .config under HOME, as do an empty and an unset variable.
        QTest::newRow("relative is ignored")
            << QByteArray("rel/cfg") << true << u"/home/tester/.config"_s;
        QTest::newRow("empty") << QByteArray() << true << u"/home/tester/.config"_s;
        QTest::newRow("unset") << QByteArray() << false << u"/home/tester/.config"_s;
    }
    void defaultConfigHome()
    {
        QFETCH(QByteArray, variable);
        QFETCH(bool, set);
        QFETCH(QString, expected);
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // qgetenv returns an empty array for an unset variable and for an empty one, so whether it
        // was set must be remembered separately to restore it properly.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        // A fixed HOME makes the fallback rows independent of the user who runs the test.
        qputenv("HOME", "/home/tester");
        if (set)
            qputenv("XDG_CONFIG_HOME", variable);
        else
            qunsetenv("XDG_CONFIG_HOME");
        // Taken while the changed environment is in force and compared only after it is restored,
        // so a failing row cannot pass its variables on to the next.
        const QString home = QSettingsStore::defaultConfigHome();
        qputenv("HOME", oldHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(home, expected);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settingsstore.moc"
