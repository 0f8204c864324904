#include "wendrow/wendrow.h"

#include "intake/handoff.h"
#include "intake/intakecommand.h"
#include "queue/folderscan.h"
#include "seams/fileintake.h"
#include "seams/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A path the intake service takes for a file: it opens for reading and is not a
// directory. Everything else is searched as a folder.
bool opensAsFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    const bool file = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return file;
}

} // namespace

void TWendrow::SingleAlreadyRunning()
{
    const std::optional<int> code =
        handOffToRunningCopy(*m_seams.single, m_pathList, QDir::currentPath());
    if (!code)
        return;
    std::fflush(nullptr);
    ::_exit(*code);
}

void TWendrow::sendOwnPaths()
{
    if (m_pathList.isEmpty() || !m_intake)
        return;
    // A search blocks the window: it is drawn first, so the user sees the folders
    // go by in the message bar rather than a black window.
    if (FirstPaintPending) {
        m_ownPathsWaiting = true;
        return;
    }
    m_ownPathsWaiting = false;
    const QString here = QDir::currentPath();
    QStringList commands;
    for (const QString &path : std::as_const(m_pathList))
        commands << intakeCommand(absolutePathFor(path, here));
    m_intake->postOwnCommands(commands);
    m_pathList.clear();
}

void TWendrow::wendrowfilesExecuteMacro(const QStringList &msg)
{
    const std::optional<QString> parsed = intakePathOf(msg);
    if (!parsed)
        return;
    QString path = queuePathOf(*parsed);
    m_addFlags = 0;
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        // Nothing there: neither a file nor a folder to search.
        const bool mangled = isMangledName(path);
        m_addFlags |= mangled ? AddBadName : AddUnsupported;
        noteRefused(path, mangled ? Refusal::BadName : Refusal::Missing);
    } else if (!opensAsFile(path)) {
        if (!path.endsWith(u'/'))
            path += u'/';
        repaint();
        AddFolder(path);
        Messages->clear();
    } else {
        m_addFlags |= QueueFile(path).flags;
    }
    // The summary is of the whole hand-off, so a folder command after a refused
    // file does not wipe it.
    m_conversationFlags |= m_addFlags;
    ReportAddResults(m_conversationFlags);
}

void TWendrow::wendrowfilesClose()
{
    m_conversationFlags = 0;
    forgetRefused();
    RefreshTotals();
    if (m_jobListAfterOwnPaths) {
        m_jobListAfterOwnPaths = false;
        LoadJobList();
    }
}

void TWendrow::AddFolder(const QString &folder)
{
    // A link back into a folder the scan is already inside would never end.
    const std::optional<FolderIdentity> id = folderIdentity(folder);
    if (!id && isMangledName(folder)) {
        m_addFlags |= AddBadName;
        noteRefused(folder, Refusal::BadName);
    }
    if (!id || m_scanChain.contains(*id))
        return;
    m_scanChain.insert(*id);

    Messages->setText(folder);
    Messages->repaint();
    for (const QString &name : listSubfolders(folder))
        AddFolder(folder + name + u'/');
    AddMatching(folder, u"*.wav"_s);
    AddMatching(folder, u"*.aif"_s);
    AddMatching(folder, u"*.aiff"_s);

    m_scanChain.remove(*id);
}

void TWendrow::AddMatching(const QString &folder, const QString &pattern)
{
    for (const QString &name : listMatching(folder, pattern))
        m_addFlags |= QueueFile(folder + name).flags;
}
