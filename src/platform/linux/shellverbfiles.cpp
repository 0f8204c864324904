#include "linux/shellverbfiles.h"

#include "files/wholefile.h"
#include "linux/ownerfolders.h"
#include "settings/verbfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString failure(const QString &path, const QString &reason)
{
    return path + u": "_s + reason;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

mode_t toMode(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

QString writeFile(const QString &path, const ShellVerbFile &file)
{
    if (const auto failed = makeOwnerFolders(QFileInfo(path).absolutePath()))
        return failure(failed->folder, systemError(failed->error));
    // A link in the data folder (kept in a dotfiles tree, say) stays a link.
    WholeFileOptions options;
    options.mode = int(toMode(file.permissions));
    options.followLink = true;
    if (const WholeFileResult written = writeFileWhole(path, file.contents, options); !written)
        return failure(path, written.error);
    // A file that was there keeps its own mode through the write; a script that
    // is not executable is no entry at all.
    if (::chmod(QFile::encodeName(path).constData(), toMode(file.permissions)) != 0)
        return failure(path, systemError(errno));
    return {};
}

} // namespace

ShellVerbFiles::ShellVerbFiles(QString dataHome) : m_dataHome(std::move(dataHome)) {}

QString ShellVerbFiles::defaultDataHome()
{
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative value is to be ignored, says the base directory rule.
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QDir::cleanPath(QDir::homePath() + u"/.local/share"_s);
    return QDir::cleanPath(home);
}

QString ShellVerbFiles::add(const QString &executablePath)
{
    // A name that does not lead to the program (not absolute, or mangled on its way
    // from bytes) would make an entry that starts nothing.
    if (!QDir::isAbsolutePath(executablePath) || !QFileInfo(executablePath).isFile())
        return failure(executablePath, systemError(ENOENT));
    const QDir base(m_dataHome);
    for (const ShellVerbFile &file : shellVerbFiles(executablePath)) {
        if (const QString why = writeFile(base.filePath(file.path), file); !why.isEmpty())
            return why;
    }
    return {};
}

QString ShellVerbFiles::remove()
{
    const QDir base(m_dataHome);
    QString first;
    for (const QString &name : shellVerbFilePaths()) {
        const QString path = base.filePath(name);
        // unlink() never takes a folder; a folder on the way that is gone or is a
        // file means the file is not there.
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            continue;
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR && first.isEmpty())
            first = failure(path, systemError(error));
    }
    return first;
}
