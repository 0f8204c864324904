/*
 * Opens a path and keeps the descriptor only when fstat() on it shows a regular file, so the
 * answer is about the very file that was opened, not about whatever the path names a moment later.
 */
#include "files/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile openRegularFile(const QString &path, int flags)
{
    RegularFile file;
    const int fd =
        ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return file;
    file.opened = true;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return file;
    }
    // From here the descriptor is the caller's to close; RegularFile has no destructor that does
    // it.
    file.fd = fd;
    file.size = st.st_size;
    file.identity = {quint64(st.st_dev), quint64(st.st_ino)};
    return file;
}

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}
