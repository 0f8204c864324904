#pragma once

#include "seams/volumes.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The volumes of /proc/self/mountinfo. Reading the table stats nothing; only the
// root asked about is measured, by statvfs.
class MountVolumes final : public IVolumes
{
public:
    struct Mount
    {
        QString mountPoint;
        QByteArray type;
        QByteArray source;
    };

    MountVolumes();
    // Reads another file of the same form, for tests.
    explicit MountVolumes(QString mountInfoPath);

    [[nodiscard]] QStringList mountPoints() override;
    [[nodiscard]] QStringList localDisks() override;
    [[nodiscard]] std::optional<Space> space(const QString &root) override;

    // The lines of a mountinfo file; mount points with their octal escapes undone.
    [[nodiscard]] static QList<Mount> parseMountInfo(const QByteArray &text);
    // A file system with a block device behind it, which is what a user calls a
    // disk. Pseudo, memory and network file systems are not.
    [[nodiscard]] static bool isLocalDisk(const Mount &mount);

private:
    [[nodiscard]] QList<Mount> mounts() const;
    QString m_mountInfoPath;
};
