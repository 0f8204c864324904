#include "space/space.h"

#include "space/numbers.h"
#include "space/textformats.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QString rootFolder = u"/"_s;
const QString captionPrefix = u"on disk "_s;

QString absoluteOf(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// A mount point as written in a list, without a trailing "/"; empty when it is
// not absolute.
QStringView normalMountPoint(const QString &mountPoint)
{
    QStringView m(mountPoint);
    if (!m.startsWith(u'/'))
        return {};
    while (m.size() > 1 && m.endsWith(u'/'))
        m.chop(1);
    return m;
}

// Whole components: "/media/disk2" is not under "/media/disk".
bool isUnder(QStringView path, QStringView mountPoint)
{
    if (mountPoint == u"/")
        return true;
    return path.startsWith(mountPoint) &&
           (path.size() == mountPoint.size() || path.at(mountPoint.size()) == u'/');
}

// The folder an MP3 beside this source lands in; empty for a bare name, which
// lies in the current folder.
QStringView folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return QStringView(path).left(slash == 0 ? 1 : slash);
}

} // namespace

QString driveRootOf(const QString &path, const QStringList &mountPoints)
{
    const QString absolute = absoluteOf(path);
    QStringView best(rootFolder);
    for (const QString &entry : mountPoints) {
        const QStringView m = normalMountPoint(entry);
        if (m.size() > best.size() && isUnder(absolute, m))
            best = m;
    }
    return best.toString();
}

QString driveCaption(const QString &mountPoint)
{
    //: An entry of the drives menu; %1 is where the file system is mounted, as /home
    return QCoreApplication::translate("Space", "on disk %1").arg(mountPoint);
}

QString chosenDriveRoot(const QString &checkedCaption)
{
    if (!checkedCaption.startsWith(captionPrefix))
        return rootFolder;
    return checkedCaption.mid(captionPrefix.size());
}

Totals computeTotals(std::span<const TFileData *const> rows, const QString &driveRoot,
                     const QString &outputFolder, const QStringList &mountPoints)
{
    Totals totals;
    const bool toOutputFolder = !outputFolder.isEmpty();
    const bool outputFolderCounts =
        toOutputFolder && driveRoot == driveRootOf(outputFolder, mountPoints);

    // Rows come in runs from one folder, so the previous folder answers most rows
    // and the table the rest; a mount-table search happens once per folder.
    QHash<QString, bool> folderCounts;
    QString lastFolder;
    bool lastCounts = false;
    bool haveLast = false;

    for (const TFileData *row : rows) {
        totals.batchSourceBytes += row->SourceSize;
        totals.batchEncodedBytes += row->EncodedBytes;

        bool counts = outputFolderCounts;
        if (!toOutputFolder) {
            const QStringView folder = folderOf(row->Path);
            if (!haveLast || folder != lastFolder) {
                lastFolder = folder.toString();
                const auto found = folderCounts.constFind(lastFolder);
                if (found != folderCounts.cend()) {
                    lastCounts = *found;
                } else {
                    lastCounts = driveRoot == driveRootOf(lastFolder, mountPoints);
                    folderCounts.insert(lastFolder, lastCounts);
                }
                haveLast = true;
            }
            counts = lastCounts;
        }
        if (counts)
            totals.required += double(row->ExpectedBytes);
    }
    return totals;
}

DiskFree diskFreeFromCounts(quint64 freeBlocks, quint64 totalBlocks, quint64 blockSize)
{
    // In extended precision, so no block count times block size can wrap.
    const long double bytes = static_cast<long double>(freeBlocks) * blockSize;
    DiskFree result;
    result.bytes = double(bytes);
    result.text = (freeBlocks == totalBlocks ? u"> "_s : QString()) + megabytesText(result.bytes);
    return result;
}

DiskFree DiskFreeText(IVolumes &volumes, const QString &path)
{
    return diskFreeOfRoot(volumes, driveRootOf(path, volumes.mountPoints()));
}

DiskFree diskFreeOfRoot(IVolumes &volumes, const QString &root)
{
    const std::optional<IVolumes::Space> space = volumes.space(root);
    if (!space)
        return {u"Unknown"_s, 0};
    return diskFreeFromCounts(space->availableBlocks, space->totalBlocks, space->blockSize);
}

bool spaceIsShort(qint64 expectedBytes, double freeBytes, qint64 reservedBytes)
{
    return freeBytes > 0 && static_cast<long double>(expectedBytes) * 1.2L >=
                                static_cast<long double>(freeBytes) - reservedBytes;
}
