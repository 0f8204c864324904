/*
 * Prepares the empty MP3 before an encoding and removes it when the encoding did not finish. Both
 * functions compare the MP3 with the source by device and inode rather than by path, so a second
 * name for the source leads neither to its emptying nor to its removal.
 */
#include "encode/watchfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Inode numbers are unique only within one device, so both must match.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

WatchFile openWatchFile(const QString &mp3Path, const QString &sourcePath)
{
    const QByteArray mp3 = QFile::encodeName(mp3Path);
    struct stat link
    {
    };
    // A link to nowhere would make its target appear wherever it points.
    if (::lstat(mp3.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        struct stat target
        {
        };
        if (::stat(mp3.constData(), &target) != 0)
            return {WatchFile::Result::NotARegularFile, -1};
    }
    // No O_TRUNC: what is there is looked at before anything is emptied. A pipe
    // opened for reading and writing without blocking returns at once.
    const int fd =
        ::open(mp3.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    // A folder cannot be opened for writing and fails with EISDIR.
    if (fd < 0)
        return {errno == EISDIR ? WatchFile::Result::NotARegularFile
                                : WatchFile::Result::NotCreated,
                -1};
    struct stat opened
    {
    }, source{};
    WatchFile::Result refusal = WatchFile::Result::Opened;
    // The open descriptor is examined, not the path, so the file checked is the one emptied even
    // if the path changes meanwhile. Emptying comes last, after both checks.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        refusal = WatchFile::Result::NotARegularFile;
    else if (::stat(QFile::encodeName(sourcePath).constData(), &source) == 0 &&
             sameFile(opened, source))
        refusal = WatchFile::Result::IsTheSource;
    else if (::ftruncate(fd, 0) != 0)
        refusal = WatchFile::Result::NotCreated;
    if (refusal != WatchFile::Result::Opened) {
        ::close(fd);
        return {refusal, -1};
    }
    // The descriptor now belongs to the caller; the refusals above have closed it.
    return {WatchFile::Result::Opened, fd};
}

bool removeUnfinishedMp3(const QString &mp3Path, const QString &sourcePath)
{
    const QByteArray mp3 = QFile::encodeName(mp3Path);
    struct stat st
    {
    }, source{};
    // lstat does not follow a symbolic link, so a link is left in place.
    if (::lstat(mp3.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (::stat(QFile::encodeName(sourcePath).constData(), &source) == 0 && sameFile(st, source))
        return false;
    return ::unlink(mp3.constData()) == 0;
}
