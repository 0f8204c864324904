/*
 * Finds an encoder's version by reading its program file, without running it. probeEncoderVersion
 * opens the file, versionOffset scans it for the marker, and the four bytes behind the marker are
 * then read on their own and shown only if isDecimalNumber accepts them. Each read names its own
 * offset, so the descriptor's file position plays no part.
 */
#include "encode/encoderversion.h"

#include "files/regularfile.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView kMarker = "MP3 Encoder v";
constexpr qsizetype kChunk = 4096;
// Each chunk repeats the last bytes of the one before, so a marker cut by the
// boundary is seen whole in the next.
constexpr qsizetype kOverlap = kMarker.size();
constexpr qsizetype kVersionBytes = 4;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A read interrupted by a signal is tried again. The result may still be short, 0 at the end of
// the file, or -1 on an error.
ssize_t readAt(int fd, char *out, qsizetype count, qint64 offset)
{
    ssize_t got;
    do {
        got = ::pread(fd, out, size_t(count), off_t(offset));
    } while (got < 0 && errno == EINTR);
    return got;
}

// Where the version bytes begin: just after the first marker, or -1.
qint64 versionOffset(int fd)
{
    std::array<char, kChunk> buffer{};
    qint64 start = 0;
    for (;;) {
        const ssize_t got = readAt(fd, buffer.data(), kChunk, start);
        if (got <= 0)
            return -1;
        // Only the bytes just read are searched, as a short read leaves those of the chunk before
        // in the rest of the buffer.
        const qsizetype at = QByteArrayView(buffer.data(), got).indexOf(kMarker);
        if (at >= 0)
            return start + at + kMarker.size();
        // Only the overlap again: the end of the file.
        if (got <= kOverlap)
            return -1;
        // More than kOverlap bytes were read, so start grows by at least one and the loop ends.
        // After a full first chunk it is 4096 - 13 = 4083.
        start += got - kOverlap;
    }
}

} // namespace

bool isDecimalNumber(QByteArrayView text)
{
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text = text.first(nul);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    // Refuses an empty text, a lone sign and a lone point.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over refuses the text: "1.0b" stops at i = 3 with n = 4.
    return i == n;
}

QString probeEncoderVersion(const QString &path)
{
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0)
        return {};
    const int fd = file.fd;
    QString caption;
    const qint64 at = versionOffset(fd);
    std::array<char, kVersionBytes> version{};
    // A read of 0 bytes may pass here: version is then still all NUL, which isDecimalNumber
    // refuses as empty.
    if (at >= 0 && readAt(fd, version.data(), kVersionBytes, at) >= 0) {
        const QByteArrayView bytes(version.data(), kVersionBytes);
        const qsizetype nul = bytes.indexOf('\0');
        if (isDecimalNumber(bytes))
            caption = u"v "_s + QString::fromLatin1(nul < 0 ? bytes : bytes.first(nul));
    }
    ::close(fd);
    return caption;
}
