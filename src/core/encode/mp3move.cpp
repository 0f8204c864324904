#include "encode/mp3move.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat sa
    {
    }, sb{};
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool copyAcross(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // A temporary file beside the target, synced and renamed into place on commit.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

} // namespace

bool moveMp3(const QString &mp3Path, const QString &targetPath)
{
    const QByteArray from = QFile::encodeName(mp3Path);
    const QByteArray to = QFile::encodeName(targetPath);
    if (sameFile(from, to))
        return false;
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    if (!copyAcross(mp3Path, targetPath))
        return false;
    return QFile::remove(mp3Path);
}
