#include "linux/mountvolumes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/statvfs.h>

using namespace Qt::StringLiterals;

namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// Mount points are written with space, tab, newline and backslash as \ooo.
QByteArray unescaped(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            const int value =
                (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            if (value < 256) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

MountVolumes::MountVolumes() : MountVolumes(u"/proc/self/mountinfo"_s) {}

MountVolumes::MountVolumes(QString mountInfoPath) : m_mountInfoPath(std::move(mountInfoPath)) {}

QList<MountVolumes::Mount> MountVolumes::parseMountInfo(const QByteArray &text)
{
    QList<Mount> mounts;
    for (const QByteArray &line : text.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source super
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 10)
            continue;
        const auto dash = std::find(fields.cbegin() + 6, fields.cend(), QByteArray("-"));
        if (dash == fields.cend() || fields.cend() - dash < 3)
            continue;
        const QByteArray point = unescaped(fields[4]);
        if (!point.startsWith('/'))
            continue;
        mounts.append({QFile::decodeName(point), dash[1], unescaped(dash[2])});
    }
    return mounts;
}

bool MountVolumes::isLocalDisk(const Mount &mount)
{
    // Loop-mounted package images are read-only and never a target.
    if (mount.type == "squashfs")
        return false;
    return mount.source.startsWith("/dev/") || mount.type == "zfs";
}

QList<MountVolumes::Mount> MountVolumes::mounts() const
{
    QFile file(m_mountInfoPath);
    // A file of /proc has no size to read up to; readAll reads to its end.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMountInfo(file.readAll());
}

QStringList MountVolumes::mountPoints()
{
    QStringList roots{u"/"_s};
    for (const Mount &m : mounts())
        roots << m.mountPoint;
    roots.removeDuplicates();
    return roots;
}

QStringList MountVolumes::localDisks()
{
    QStringList others;
    for (const Mount &m : mounts()) {
        // Containers bind-mount single files such as /etc/hosts.
        if (m.mountPoint != u"/" && isLocalDisk(m) && QFileInfo(m.mountPoint).isDir())
            others << m.mountPoint;
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    return QStringList{u"/"_s} + others;
}

std::optional<IVolumes::Space> MountVolumes::space(const QString &root)
{
    struct statvfs st
    {
    };
    if (::statvfs(QFile::encodeName(root).constData(), &st) != 0)
        return std::nullopt;
    // What this user may write: the blocks kept back for root do not count, or the
    // space check would pass while the encoder's writes fail.
    return Space{st.f_bavail, st.f_blocks, st.f_frsize};
}
