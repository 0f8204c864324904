/*
 * Replaces a file in one step: the new content goes into a Scratch file beside the destination and
 * is renamed over it only once its size is confirmed. The public functions differ mainly in where
 * the bytes come from: memory, another file, or a range of the old file between two blocks of
 * memory. Each settles the destination name before it creates the scratch file, since the scratch
 * name, the mode and the rename all build on it, and ends in commit(). On an earlier return the
 * destructor of Scratch removes the unfinished file, and the destination keeps what it held.
 */
#include "files/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

WholeFileResult failed(int error)
{
    return {false, qt_error_string(error)};
}

// Reading the umask with umask() means setting it for a moment, which races with
// other threads creating files.
mode_t currentUmask()
{
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The kernel prints the mask in octal after the six characters of "Umask:", so
                // "0022" becomes 022.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    // The common default, for when /proc cannot be read or has no such line.
    return 022;
}

QByteArray destination(const QString &path, bool followLink)
{
    QByteArray name = QFile::encodeName(path);
    if (followLink) {
        // realpath names the file a link leads to; a dangling link is replaced.
        if (char *real = ::realpath(name.constData(), nullptr)) {
            name = real;
            ::free(real);
        }
    }
    return name;
}

bool writeAll(int fd, const char *data, qsizetype size, int *error)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        // write() may take only part of the data, so the loop goes on from the first byte not yet
        // written.
        data += put;
        size -= put;
    }
    return true;
}

// A temporary file in the destination's folder, so the rename stays on one file
// system; removed unless it is committed.
class Scratch
{
public:
    explicit Scratch(const QByteArray &target)
    {
        const qsizetype slash = target.lastIndexOf('/');
        // For "/m/a.mp3" this gives "/m/.a.mp3.XXXXXX"; mkostemp() then writes the characters it
        // chose over the X's, in m_name itself. Without a slash, lastIndexOf() gives -1 and the
        // folder part is empty.
        m_name = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
        if (m_fd < 0)
            m_error = errno;
        m_created = m_fd >= 0;
    }
    ~Scratch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_created && !m_committed)
            ::unlink(m_name.constData());
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    [[nodiscard]] int fd() const { return m_fd; }
    [[nodiscard]] int openError() const { return m_fd < 0 ? m_error : 0; }

    // Sync, size and close checked; then the rename.
    WholeFileResult commit(const QByteArray &target, qint64 expected, mode_t mode)
    {
        struct stat st
        {
        };
        // mkostemp() creates the file for its owner alone, so the mode is set here, and before
        // fsync() so that it is synced with the content.
        if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0 || ::fstat(m_fd, &st) != 0)
            return failed(errno);
        if (st.st_size != expected)
            return failed(ENOSPC);
        const int fd = m_fd;
        // Given up before close(), so the destructor does not close the same number again, which
        // by then may belong to another thread's file.
        m_fd = -1;
        if (::close(fd) != 0)
            return failed(errno);
        if (::rename(m_name.constData(), target.constData()) != 0)
            return failed(errno);
        m_committed = true;
        syncFolder(target);
        return {true, {}};
    }

private:
    static void syncFolder(const QByteArray &target)
    {
        const qsizetype slash = target.lastIndexOf('/');
        // For "/a.mp3" the slash is at 0, and qMax keeps one character, "/", instead of an empty
        // name.
        const QByteArray folder =
            slash < 0 ? QByteArray(".") : target.left(qMax<qsizetype>(slash, 1));
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd); // the rename is done; a failure here loses nothing already there
            ::close(fd);
        }
    }

    QByteArray m_name;
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_committed = false;
};

mode_t modeFor(const QByteArray &target, const WholeFileOptions &options)
{
    struct stat st
    {
    };
    // lstat() does not follow links: a link about to be replaced is no regular file, so its
    // replacement gets the mode of a new file.
    if (::lstat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    if (options.mode >= 0)
        return mode_t(options.mode);
    // With a umask of 022 this is 0644. The mask is taken off here because fchmod() does not apply
    // it.
    return 0666 & ~currentUmask();
}

// A regular file opened to be read; error is set when it is none.
struct Source
{
    Source(const QByteArray &name, int flags)
    {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags);
        struct stat st
        {
        };
        if (fd < 0 || ::fstat(fd, &st) != 0)
            error = errno;
        else if (!S_ISREG(st.st_mode))
            error = EINVAL;
        size = st.st_size;
        mode = st.st_mode & 07777;
    }
    ~Source()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Source(const Source &) = delete;
    Source &operator=(const Source &) = delete;

    int fd = -1;
    int error = 0;
    qint64 size = 0;
    mode_t mode = 0;
};

// length bytes of in from offset from, written to out; the error, or 0. A file
// that ends early has shrunk while it was read.
int copyRange(int in, qint64 from, qint64 length, int out)
{
    char buffer[1 << 16];
    for (qint64 done = 0; done < length;) {
        // With a length of 100000 the first pass asks for 65536 bytes and, if it gets them, the
        // second for 34464.
        const ssize_t got = ::pread(in, buffer, size_t(qMin<qint64>(sizeof buffer, length - done)),
                                    off_t(from + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        int error = 0;
        if (!writeAll(out, buffer, got, &error))
            return error;
        done += got;
    }
    return 0;
}

} // namespace

WholeFileResult writeFileWhole(const QString &path, QByteArrayView data,
                               const WholeFileOptions &options)
{
    const QByteArray target = destination(QFileInfo(path).absoluteFilePath(), options.followLink);
    Scratch scratch(target);
    if (scratch.fd() < 0)
        return failed(scratch.openError());
    int error = 0;
    if (!writeAll(scratch.fd(), data.data(), data.size(), &error))
        return failed(error);
    return scratch.commit(target, data.size(), modeFor(target, options));
}

WholeFileResult copyFileWhole(const QString &from, const QString &to,
                              const WholeFileOptions &options)
{
    const Source in(QFile::encodeName(from), 0);
    if (in.error)
        return failed(in.error);
    const QByteArray target = destination(QFileInfo(to).absoluteFilePath(), options.followLink);
    Scratch scratch(target);
    if (scratch.fd() < 0)
        return failed(scratch.openError());
    if (const int error = copyRange(in.fd, 0, in.size, scratch.fd()))
        return failed(error);
    // A source that grew while it was read is no whole copy of it.
    char more = 0;
    // At the end of the file pread() gives 0; a 1 means the source grew and -1 that the read
    // failed, so both are refused.
    if (::pread(in.fd, &more, 1, off_t(in.size)) != 0)
        return failed(EIO);
    return scratch.commit(target, in.size, modeFor(target, options));
}

WholeFileResult spliceFileWhole(const QString &path, QByteArrayView head, qint64 from,
                                qint64 length, QByteArrayView tail)
{
    const QByteArray target = destination(QFileInfo(path).absoluteFilePath(), true);
    const Source in(target, O_NONBLOCK);
    if (in.error)
        return failed(in.error);
    // Written as a subtraction because from + length could overflow. With size 100, from 90 and
    // length 20, the test is 20 > 10 and the call is refused.
    if (from < 0 || length < 0 || from > in.size || length > in.size - from)
        return failed(EINVAL);

    // The old file stays in place until the rename, so its middle part can still be read through
    // in while the new one is written.
    Scratch scratch(target);
    if (scratch.fd() < 0)
        return failed(scratch.openError());
    int error = 0;
    if (!writeAll(scratch.fd(), head.data(), head.size(), &error))
        return failed(error);
    if (const int copyError = copyRange(in.fd, from, length, scratch.fd()))
        return failed(copyError);
    if (!writeAll(scratch.fd(), tail.data(), tail.size(), &error))
        return failed(error);
    return scratch.commit(target, head.size() + length + tail.size(), in.mode);
}
