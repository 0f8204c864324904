#pragma once

#include "queue/filedata.h"

#include <QString>
#include <QStringList>

#include <span>

// Texts of the batch figures.
[[nodiscard]] QString countText(qint64 rows);           // "000", "007", "1234"
[[nodiscard]] QString megabytesText(long double bytes); // "2mb"

// Every mounted file system's mount point; the roots a path can have.
[[nodiscard]] QStringList mountedRoots();

// The mounted local disk file systems for the drives menu: "/" first, then the
// others in mount-point order. Pseudo, memory and network file systems are left out.
[[nodiscard]] QStringList localMountPoints();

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
    double bytes = 0; // every free byte, not only the user's; 0 when unknown
};

// Free space of the file system holding the path.
[[nodiscard]] DiskFree DiskFreeText(const QString &path);
[[nodiscard]] DiskFree DiskFreeText(const QString &path, const QStringList &mountPoints);
[[nodiscard]] DiskFree diskFreeFromCounts(quint64 freeBlocks, quint64 totalBlocks,
                                          quint64 blockSize);
