#pragma once

#include "queue/filedata.h"
#include "seams/volumes.h"

#include <QString>
#include <QStringList>

#include <span>

// The mount point of the longest mounted prefix of the path's absolute form,
// compared by whole components. The path need not exist; "/" when nothing else
// matches.
[[nodiscard]] QString driveRootOf(const QString &path, const QStringList &mountPoints);

// "on disk " + mount point, and back; "/" when no entry is checked.
[[nodiscard]] QString driveCaption(const QString &mountPoint);
[[nodiscard]] QString chosenDriveRoot(const QString &checkedCaption);

struct Totals
{
    long double batchSourceBytes = 0;
    long double batchEncodedBytes = 0;
    double required = 0; // ExpectedBytes of the MP3s that land on the chosen drive
};

// Sums over every row whatever its status. An MP3 lands in the output folder when
// one is set, otherwise beside its source.
[[nodiscard]] Totals computeTotals(std::span<const TFileData *const> rows, const QString &driveRoot,
                                   const QString &outputFolder, const QStringList &mountPoints);

struct DiskFree
{
    QString text;     // "2048mb", "> 2047mb" or "Unknown"
    double bytes = 0; // 0 when unknown
};

// Free space of the file system holding the path.
[[nodiscard]] DiskFree DiskFreeText(IVolumes &volumes, const QString &path);
// The same for a mount point known as such, without reading the mount table.
[[nodiscard]] DiskFree diskFreeOfRoot(IVolumes &volumes, const QString &root);
[[nodiscard]] DiskFree diskFreeFromCounts(quint64 freeBlocks, quint64 totalBlocks,
                                          quint64 blockSize);

// Whether a file's MP3 may not fit: its expected size and a fifth more reach the
// free space less what is reserved for files already writing there. An unknown
// free space (0) is never short.
[[nodiscard]] bool spaceIsShort(qint64 expectedBytes, double freeBytes, qint64 reservedBytes = 0);
