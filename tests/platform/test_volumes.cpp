#include "linux/mountvolumes.h"
#include "space/space.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/statvfs.h>

using namespace Qt::StringLiterals;

namespace {

// Lines as the kernel writes them: optional fields before "-", octal escapes in
// mount points, pseudo file systems beside disks.
const QByteArray mountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid shared:12 - proc proc rw\n"
    "24 22 0:21 / /sys rw,nosuid - sysfs sysfs rw\n"
    "25 22 8:17 / /media/My\\040Disk rw,nosuid shared:30 master:2 - vfat /dev/sdb1 rw\n"
    "26 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "27 22 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
    "28 22 0:41 / /tank rw - zfs tank rw\n"
    "29 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
    "30 22 0:42 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "31 22 8:3 / /back\\134slash rw - ext4 /dev/sda3 rw\n"
    "truncated line\n"
    "32 22 8:4 / /no-dash rw ext4 /dev/sda4 rw\n";

} // namespace

class VolumesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesMountInfo()
    {
        const QList<MountVolumes::Mount> mounts = MountVolumes::parseMountInfo(mountInfo);
        QStringList points;
        for (const MountVolumes::Mount &m : mounts)
            points << m.mountPoint;
        QCOMPARE(points, (QStringList{u"/"_s, u"/proc"_s, u"/sys"_s, u"/media/My Disk"_s,
                                      u"/snap/core/1"_s, u"/mnt/share"_s, u"/tank"_s, u"/home"_s,
                                      u"/run/user/1000"_s, u"/back\\slash"_s}));
        QCOMPARE(mounts.at(3).type, QByteArray("vfat"));
        QCOMPARE(mounts.at(3).source, QByteArray("/dev/sdb1"));
    }

    // Disks only: no pseudo, memory, network or package-image file systems.
    void localDisksOfATable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"mountinfo"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mountInfo);
        file.close();
        MountVolumes volumes(path);
        QCOMPARE(volumes.mountPoints().first(), u"/"_s);
        QCOMPARE(volumes.mountPoints().size(), 10);
        // Mount points that are not folders on this machine are left out, "/" never.
        QStringList expected{u"/"_s};
        for (const QString &m : {u"/home"_s, u"/tank"_s})
            if (QFileInfo(m).isDir())
                expected << m;
        QCOMPARE(volumes.localDisks(), expected);
    }

    void realTable()
    {
        MountVolumes volumes;
        QVERIFY(volumes.mountPoints().contains(u"/"_s));
        const QStringList disks = volumes.localDisks();
        QCOMPARE(disks.first(), u"/"_s);
        const QStringList rest = disks.mid(1);
        QVERIFY(std::is_sorted(rest.cbegin(), rest.cend()));
        QVERIFY(std::adjacent_find(rest.cbegin(), rest.cend()) == rest.cend());
        for (const QString &m : rest)
            QVERIFY2(!m.startsWith(u"/proc") && !m.startsWith(u"/sys"), qPrintable(m));
    }

    // What this user may write: never more than the free blocks, of which root
    // keeps some back.
    void spaceOfARealFolder()
    {
        MountVolumes volumes;
        QTemporaryDir dir;
        const DiskFree free = DiskFreeText(volumes, dir.path());
        QVERIFY2(free.text.endsWith(u"mb"), qPrintable(free.text));
        QVERIFY(free.bytes > 0);
        // A folder yet to be made is measured on the disk that will hold it.
        const DiskFree later = DiskFreeText(volumes, dir.filePath(u"not/made/yet"_s));
        QVERIFY(later.bytes > 0);
        const std::optional<IVolumes::Space> space =
            volumes.space(driveRootOf(dir.path(), volumes.mountPoints()));
        QVERIFY(space);
        struct statvfs st
        {
        };
        QCOMPARE(::statvfs(QFile::encodeName(dir.path()).constData(), &st), 0);
        // Other programs write meanwhile: nearer the user's blocks than all free ones.
        const auto distance = [](quint64 a, quint64 b) { return a > b ? a - b : b - a; };
        if (st.f_bfree != st.f_bavail)
            QVERIFY(distance(space->availableBlocks, st.f_bavail) <
                    distance(space->availableBlocks, st.f_bfree));
        QVERIFY(space->availableBlocks <= space->totalBlocks);
    }

    void spaceOfAGoneRoot()
    {
        MountVolumes volumes;
        QVERIFY(!volumes.space(u"/nonexistent-wendrow-mount"_s));
    }
};

QTEST_APPLESS_MAIN(VolumesTest)
#include "test_volumes.moc"
