/*
 * Checks how a drive's free space and the space a batch needs are worked out, worded and compared.
 * A path is first matched to a mount root, expected sizes are then summed for the root that
 * receives them, block counts become free bytes with a text, and a last rule decides whether a
 * file leaves too little room. Qt Test calls a slot once for each row of the slot with the same
 * name plus "_data". The slots share only a constant mount list and build their own fake volumes,
 * so they can run in any order.
 */
#include "fakevolumes.h"
#include "space/space.h"
#include "space/textformats.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Typed as 64 bits so that products such as 16 * MiB in the rows stay qint64, the type of the size
// fields they fill.
constexpr qint64 MiB = 1024 * 1024;

// Builds a row with just the fields the totals are tested on. The three sizes have the same type,
// so the compiler will not notice swapped arguments: source size, bytes encoded so far, expected
// final size.
TFileData row(const QString &path, qint64 source, qint64 encoded, qint64 expected)
{
    TFileData d;
    d.Path = path;
    d.SourceSize = source;
    d.EncodedBytes = encoded;
    d.ExpectedBytes = expected;
    return d;
}

} // namespace

// The mount list is chosen for its traps: one mount inside another, two names where one begins
// with the other (disk and disk2), and one entry listed with a trailing slash. Results in
// driveRootOf and computeTotals depend on it, so changing an entry can shift expectations in both
// tables.
class SpaceTest : public QObject
{
    Q_OBJECT

    const QStringList m_mounts{
        u"/"_s,        u"/home"_s, u"/media/disk"_s, u"/media/disk/inner"_s, u"/media/disk2"_s,
        u"/mnt/usb/"_s};

private Q_SLOTS:
    // Numbers are padded with zeros to at least three digits and never cut: 7 gives 007, while
    // 1234 keeps its four digits.
    void countText_data()
    {
        // Values streamed into a row must have exactly the column's type, or Qt Test stops with a
        // type mismatch. That is why the plain numbers below are wrapped in qint64.
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << u"000"_s;
        QTest::newRow("7") << qint64(7) << u"007"_s;
        QTest::newRow("42") << qint64(42) << u"042"_s;
        QTest::newRow("999") << qint64(999) << u"999"_s;
        QTest::newRow("1234") << qint64(1234) << u"1234"_s;
    }
    // The slot hides the free function of the same name, so the leading :: is needed to reach the
    // tested one. QTEST fetches the expected column itself, which is why only the input is fetched
    // here.
    void countText()
    {
        QFETCH(qint64, rows);
        QTEST(::countText(rows), "text");
    }

    // Sizes are divided by 1024 * 1024 and rounded to a whole number, with exact halves going to
    // the even neighbour: 1572864 is 1.5 and gives 2, 2621440 is 2.5 and also gives 2. Rounding
    // halves up would turn the second into 3.
    void megabytesText_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0.0 << u"0mb"_s;
        QTest::newRow("1.5 MB to even") << 1572864.0 << u"2mb"_s;
        QTest::newRow("2.5 MB to even") << 2621440.0 << u"2mb"_s;
        QTest::newRow("3.5 MB to even") << 3670016.0 << u"4mb"_s;
        // 524287 bytes is one byte short of half a unit, so it must fall to 0 without help from
        // the even rule.
        QTest::newRow("just under a half") << double(MiB / 2 - 1) << u"0mb"_s;
        QTest::newRow("10 GiB") << 10737418240.0 << u"10240mb"_s;
    }
    void megabytesText()
    {
        QFETCH(double, bytes);
        QTEST(::megabytesText(bytes), "text");
    }

    // Sizes read as people read them, in the locale's digits.
    void dataSizeText_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0.0 << u"en_US"_s << u"0 bytes"_s;
        QTest::newRow("under a kilobyte") << 999.0 << u"en_US"_s << u"999 bytes"_s;
        // Units here are powers of 1000, unlike in megabytesText: 3273 * 1024 = 3351552 bytes,
        // which reads as 3.4 MB. Counting in 1024s would give 3.2.
        QTest::newRow("3273 KiB") << 3273.0 * 1024 << u"en_US"_s << u"3.4 MB"_s;
        QTest::newRow("German digits") << 3273.0 * 1024 << u"de_DE"_s << u"3,4 MB"_s;
        QTest::newRow("gigabytes") << 75.4e9 << u"en_US"_s << u"75.4 GB"_s;
    }
    void dataSizeText()
    {
        QFETCH(double, bytes);
        QFETCH(QString, locale);
        QTEST(::dataSizeText(bytes, QLocale(locale)), "text");
    }

    // Turns the compact "mb" figure into the readable form. The number is multiplied back by 1024
    // * 1024 first: 75402 * 1048576 is about 79.06e9 bytes, hence 79.1 GB. A leading "> " is kept,
    // and a text that holds no such figure comes back unchanged, without "free" added.
    void freeSpaceShown_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("free") << u"75402mb"_s << u"79.1 GB free"_s;
        QTest::newRow("all free") << u"> 2047mb"_s << u"> 2.1 GB free"_s;
        QTest::newRow("full") << u"0mb"_s << u"0 bytes free"_s;
        QTest::newRow("unknown") << u"Unknown"_s << u"Unknown"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("not a number") << u"xmb"_s << u"xmb"_s;
    }
    void freeSpaceShown()
    {
        QFETCH(QString, figure);
        QTEST(::freeSpaceShown(figure, QLocale(u"en_US"_s)), "shown");
    }

    // Only a number followed by "% completed" counts as progress. A value above 100 is held at
    // 100, so 104 gives 100, and a finished job's "Completed in" text has no percentage.
    void completedPercent_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("percent"); // -1: none
        QTest::newRow("running") << u"37% completed"_s << 37;
        QTest::newRow("start") << u"0% completed"_s << 0;
        QTest::newRow("end") << u"100% completed"_s << 100;
        QTest::newRow("past the end") << u"104% completed"_s << 100;
        QTest::newRow("queued") << u"Queued"_s << -1;
        QTest::newRow("preparing") << u"Preparing..."_s << -1;
        QTest::newRow("done") << u"Completed in 00:00:41"_s << -1;
        QTest::newRow("no number") << u"% completed"_s << -1;
    }
    void completedPercent()
    {
        QFETCH(QString, status);
        // The function returns an optional; -1 can stand for its empty state because no row
        // expects a negative percentage.
        QTEST(::completedPercent(status).value_or(-1), "percent");
    }

    // The longest mount that contains the path wins, and it must match whole folder names: /homes
    // does not lie under /home, nor innermost under inner. Paths are cleaned before matching, and
    // the answer carries no trailing slash except for "/" itself.
    void driveRootOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::newRow("home") << u"/home/u/a.wav"_s << u"/home"_s;
        QTest::newRow("name sharing a prefix") << u"/homes/a.wav"_s << u"/"_s;
        QTest::newRow("disk2 is not under disk") << u"/media/disk2/a.wav"_s << u"/media/disk2"_s;
        QTest::newRow("disk") << u"/media/disk/a.wav"_s << u"/media/disk"_s;
        QTest::newRow("nested mount wins")
            << u"/media/disk/inner/deep/a.wav"_s << u"/media/disk/inner"_s;
        QTest::newRow("beside the nested mount")
            << u"/media/disk/innermost/a.wav"_s << u"/media/disk"_s;
        QTest::newRow("the mount point itself") << u"/media/disk"_s << u"/media/disk"_s;
        QTest::newRow("trailing slash") << u"/media/disk/"_s << u"/media/disk"_s;
        QTest::newRow("folder that does not exist")
            << u"/media/disk/not/made/yet"_s << u"/media/disk"_s;
        // Each ".." removes one folder: /media/disk/../../home/x becomes /home/x. Matching the raw
        // text would wrongly pick /media/disk.
        QTest::newRow("dot-dot leaves the disk") << u"/media/disk/../../home/x"_s << u"/home"_s;
        QTest::newRow("doubled slashes") << u"//media//disk//a.wav"_s << u"/media/disk"_s;
        QTest::newRow("listed with a trailing slash") << u"/mnt/usb/a.wav"_s << u"/mnt/usb"_s;
        QTest::newRow("root") << u"/"_s << u"/"_s;
        QTest::newRow("elsewhere") << u"/srv/a.wav"_s << u"/"_s;
    }
    void driveRootOf()
    {
        QFETCH(QString, path);
        QTEST(::driveRootOf(path, m_mounts), "root");
    }

    // A relative path is taken from the process's current directory, so listing that directory as
    // a mount must make it the answer.
    void driveRootOfRelativePath()
    {
        const QString here = QDir::currentPath();
        QCOMPARE(::driveRootOf(u"sub/a.wav"_s, {u"/"_s, here}), here);
        QCOMPARE(::driveRootOf(u"a.wav"_s, {u"/"_s, here}), here);
        // A list without "/" still leaves every absolute path a root.
        QCOMPARE(::driveRootOf(u"/x/a.wav"_s, {u"/home"_s}), u"/"_s);
    }

    // The caption shown in the menu is also what the root is read back from, so the two functions
    // must stay inverse to each other. Changing the "on disk " wording in one alone breaks the
    // round trip.
    void captions()
    {
        QCOMPARE(driveCaption(u"/media/disk"_s), u"on disk /media/disk"_s);
        QCOMPARE(chosenDriveRoot(driveCaption(u"/media/disk"_s)), u"/media/disk"_s);
        QCOMPARE(chosenDriveRoot(driveCaption(u"/"_s)), u"/"_s);
        QCOMPARE(chosenDriveRoot(QString()), u"/"_s); // the menu is still empty
    }

    // With no output folder each file is charged to the drive of its own source. With one, the
    // whole batch goes to that folder's drive: all 31 MiB if it is the chosen root, otherwise 0.
    void computeTotals_data()
    {
        QTest::addColumn<QString>("driveRoot");
        QTest::addColumn<QString>("outputFolder");
        QTest::addColumn<double>("required");

        // Rows: /home 1 + 16 MiB, /media/disk 2 + 8 MiB, /media/disk2 4 MiB.
        QTest::newRow("root, beside the sources") << u"/"_s << QString() << 0.0;
        QTest::newRow("home, beside the sources") << u"/home"_s << QString() << 17.0 * MiB;
        QTest::newRow("disk, finished row included") << u"/media/disk"_s << QString() << 10.0 * MiB;
        QTest::newRow("disk2, not taken for disk") << u"/media/disk2"_s << QString() << 4.0 * MiB;
        QTest::newRow("folder on the chosen disk")
            << u"/media/disk"_s << u"/media/disk/mp3/not/made"_s << 31.0 * MiB;
        QTest::newRow("folder on another disk") << u"/home"_s << u"/media/disk/mp3"_s << 0.0;
        QTest::newRow("folder is the mount point")
            << u"/media/disk2"_s << u"/media/disk2/"_s << 31.0 * MiB;
        QTest::newRow("folder on root") << u"/"_s << u"/srv/mp3"_s << 31.0 * MiB;
    }
    void computeTotals()
    {
        QFETCH(QString, driveRoot);
        QFETCH(QString, outputFolder);
        QFETCH(double, required);

        // The folders alternate so a folder comes back after another.
        const std::vector<TFileData> data{
            row(u"/home/u/a.wav"_s, 1000, 100, 1 * MiB),
            row(u"/media/disk/b.wav"_s, 2000, 2000, 2 * MiB), // finished
            row(u"/media/disk2/c.wav"_s, 4000, 0, 4 * MiB),
            row(u"/media/disk/sub/d.wav"_s, 8000, 0, 8 * MiB),
            row(u"/home/u/e.wav"_s, 16000, 0, 16 * MiB),
        };
        // These pointers lead into data, which must neither grow nor go away before computeTotals
        // returns.
        std::vector<const TFileData *> rows;
        for (const TFileData &d : data)
            rows.push_back(&d);

        const Totals t = ::computeTotals(rows, driveRoot, outputFolder, m_mounts);
        QCOMPARE(t.required, required);
        // The batch sums do not depend on the drive or the folder, so they are the same for every
        // table row: 1000 + 2000 + 4000 + 8000 + 16000 = 31000 source bytes and 100 + 2000 = 2100
        // encoded.
        QCOMPARE(double(t.batchSourceBytes), 31000.0);
        QCOMPARE(double(t.batchEncodedBytes), 2100.0);
    }

    // An empty batch must give plain zeros that still format as a valid figure.
    void computeTotalsEmpty()
    {
        const Totals t = ::computeTotals({}, u"/"_s, QString(), m_mounts);
        QCOMPARE(t.required, 0.0);
        QCOMPARE(double(t.batchSourceBytes), 0.0);
        QCOMPARE(::megabytesText(t.required), u"0mb"_s);
    }

    void diskFreeFromCounts_data()
    {
        QTest::addColumn<quint64>("freeBlocks");
        QTest::addColumn<quint64>("totalBlocks");
        QTest::addColumn<quint64>("blockSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("bytes");
        // 2621440 blocks * 4096 = 10737418240 bytes, and divided by 1048576 that is 10240.
        QTest::newRow("10 GiB free") << quint64(2621440) << quint64(5242880) << quint64(4096)
                                     << u"10240mb"_s << 10737418240.0;
        // When free equals total the text gets a "> " in front. 1000 * 4096 = 4096000 bytes is
        // about 3.9 units, rounded to 4; the byte count itself stays exact.
        QTest::newRow("untouched volume")
            << quint64(1000) << quint64(1000) << quint64(4096) << u"> 4mb"_s << 4096000.0;
        QTest::newRow("full") << quint64(0) << quint64(1000) << quint64(4096) << u"0mb"_s << 0.0;
        // 2^62 blocks of 4 KiB would wrap 64 bits.
        QTest::newRow("beyond 64 bits") << (quint64(1) << 62) << (quint64(1) << 63) << quint64(4096)
                                        << u"18014398509481984mb"_s << 18889465931478580854784.0;
    }
    void diskFreeFromCounts()
    {
        QFETCH(quint64, freeBlocks);
        QFETCH(quint64, totalBlocks);
        QFETCH(quint64, blockSize);
        const DiskFree free = ::diskFreeFromCounts(freeBlocks, totalBlocks, blockSize);
        QTEST(free.text, "text");
        QTEST(free.bytes, "bytes");
    }

    // The free space is that of the one root holding the path, and only that root
    // is asked.
    void diskFreeOfTheRootOnly()
    {
        FakeVolumes volumes;
        volumes.mounts = m_mounts;
        // Only this root gets a figure. Asking another mount would return no free space and also
        // show up in the queried list.
        volumes.setFree(u"/media/disk"_s, quint64(3) * MiB);
        const DiskFree free = DiskFreeText(volumes, u"/media/disk/music/not/made/yet"_s);
        QCOMPARE(free.text, u"3mb"_s);
        QCOMPARE(free.bytes, 3.0 * MiB);
        QCOMPARE(volumes.queried, QStringList{u"/media/disk"_s});
    }

    // No figure is set for /home, so the query has no answer. The result is then the text
    // "Unknown" with 0 bytes, the value that spaceIsShort treats as not known.
    void diskFreeUnknown()
    {
        FakeVolumes volumes;
        volumes.mounts = m_mounts;
        const DiskFree free = DiskFreeText(volumes, u"/home/me/music"_s);
        QCOMPARE(free.text, u"Unknown"_s);
        QCOMPARE(free.bytes, 0.0);
    }

    // Space is short when the expected size plus a fifth reaches the free space, equality
    // included. A free figure of 0 gives false whatever the size.
    void spaceIsShort_data()
    {
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<double>("free");
        QTest::addColumn<bool>("isShort");
        // 1.2 × 1,000,000 = 1,200,000.
        QTest::newRow("a fifth more is exactly the free space")
            << qint64(1000000) << 1200000.0 << true;
        QTest::newRow("one byte more free") << qint64(1000000) << 1200001.0 << false;
        QTest::newRow("one byte less free") << qint64(1000000) << 1199999.0 << true;
        QTest::newRow("expected equals free") << qint64(1000000) << 1000000.0 << true;
        QTest::newRow("plenty") << qint64(1000000) << 1e12 << false;
        QTest::newRow("unknown free space never asks") << qint64(1000000) << 0.0 << false;
        QTest::newRow("unknown, huge file") << (qint64(1) << 62) << 0.0 << false;
        // 0 * 1.2 = 0 stays below the single free byte, so a file of no size is not short of
        // space.
        QTest::newRow("empty file on a full disk") << qint64(0) << 1.0 << false;
    }
    void spaceIsShort()
    {
        QFETCH(qint64, expected);
        QFETCH(double, free);
        QTEST(::spaceIsShort(expected, free), "isShort");
    }
};

QTEST_APPLESS_MAIN(SpaceTest)
#include "test_space.moc"
