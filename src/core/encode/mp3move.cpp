/*
 * Brings a finished MP3 to its target path and deletes sources that are done with. moveMp3 tries a
 * rename first and copies only when the two paths lie on different file systems.
 * removeEncodedSource compares the file's identity before it unlinks by path.
 */
#include "encode/mp3move.h"

#include "files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Mp3Move notMoved(int error)
{
    return {Mp3Move::Result::NotMoved, qt_error_string(error), {}};
}

} // namespace

Mp3Move moveMp3(const QString &mp3Path, const QString &targetPath)
{
    const QByteArray from = QFile::encodeName(mp3Path);
    const QByteArray to = QFile::encodeName(targetPath);
    struct stat mp3
    {
    }, target{};
    if (::stat(from.constData(), &mp3) != 0)
        return notMoved(errno);
    // Tested before the rename, which succeeds and does nothing when both names are hard links to
    // one file; that would be reported as Moved.
    if (::stat(to.constData(), &target) == 0 && mp3.st_dev == target.st_dev &&
        mp3.st_ino == target.st_ino)
        return {Mp3Move::Result::InPlace, {}, {}};
    if (::rename(from.constData(), to.constData()) == 0)
        return {Mp3Move::Result::Moved, {}, {}};
    // Only a target on another file system is worth a copy; any other error is final.
    if (errno != EXDEV)
        return notMoved(errno);

    WholeFileOptions options;
    // The copy is a new file, so it is given the MP3's permission bits, without set-ID or sticky
    // bits.
    options.mode = int(mp3.st_mode & 0777);
    if (const WholeFileResult copied = copyFileWhole(mp3Path, targetPath, options); !copied)
        return {Mp3Move::Result::NotMoved, copied.error, {}};
    Mp3Move moved{Mp3Move::Result::Moved, {}, {}};
    if (::unlink(from.constData()) != 0)
        moved.leftBehind = qt_error_string(errno);
    return moved;
}

QString removeEncodedSource(const QString &sourcePath, const std::optional<FileIdentity> &encoded)
{
    // A source whose identity was not recorded is kept too.
    if (!encoded || fileIdentity(sourcePath) != encoded)
        return QCoreApplication::translate("Mp3Move", "it was moved or replaced while encoding");
    if (::unlink(QFile::encodeName(sourcePath).constData()) != 0)
        return qt_error_string(errno);
    return {};
}

bool makeTargetFolders(const QString &outputFolder, const QString &targetPath)
{
    // A target folder that has gone may be a drive not mounted now: never made
    // again on the disk below its mount point.
    if (!QFileInfo(outputFolder).isDir())
        return false;
    // Also true when the folders already exist.
    return QDir().mkpath(QFileInfo(targetPath).path());
}
