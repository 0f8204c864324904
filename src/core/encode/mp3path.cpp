/*
 * Works out paths as text alone, without looking at the disk. targetPathFor passes the relative
 * folder through safeRelativeFolder before joining it, and distinctPath leaves it to its caller's
 * function to say which names are taken.
 */
#include "encode/mp3path.h"

#include "encode/encodercontract.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString mp3PathFor(const QString &sourcePath)
{
    const std::u16string_view path(reinterpret_cast<const char16_t *>(sourcePath.utf16()),
                                   std::size_t(sourcePath.size()));
    // A dot in a folder name does not count: "/a.b/song" becomes "/a.b/song.mp3".
    return sourcePath.left(qsizetype(encodercontract::mp3StemLength(path))) +
           QLatin1StringView(encodercontract::mp3Extension.data(),
                             qsizetype(encodercontract::mp3Extension.size()));
}

QString targetPathFor(const QString &outputFolder, const QString &mp3Path,
                      const QString &relativeFolder)
{
    if (outputFolder.isEmpty())
        return {};
    const QString folder = outputFolder.endsWith(u'/') ? outputFolder : outputFolder + u'/';
    // "/out", "A/B" and "/in/x.mp3" give "/out/A/B/x.mp3".
    return folder + safeRelativeFolder(relativeFolder) + mp3Path.mid(mp3Path.lastIndexOf(u'/') + 1);
}

QString safeRelativeFolder(const QString &relativeFolder)
{
    if (relativeFolder.isEmpty() || relativeFolder.startsWith(u'/'))
        return {};
    QStringList parts = relativeFolder.split(u'/');
    // Drops the one empty part that a closing "/" leaves; "A//" still has another and is refused
    // below.
    if (parts.last().isEmpty())
        parts.removeLast();
    for (const QString &part : std::as_const(parts)) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return {};
    }
    return parts.join(u'/') + u'/';
}

QString distinctPath(const QString &path, const std::function<bool(const QString &)> &taken)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot that opens the name starts no extension, so ".mp3" becomes ".mp3 (2)".
    const qsizetype stemEnd = dot > slash + 1 ? dot : path.size();
    // Ends only once taken returns false.
    for (int n = 2;; ++n) {
        const QString candidate = path.left(stemEnd) + u" (%1)"_s.arg(n) + path.mid(stemEnd);
        if (!taken(candidate))
            return candidate;
    }
}
