#include "window/startingfolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool isExistingFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

QString startingFolder(const QString &text, const QString &currentFolder,
                       const FolderTest &isFolder)
{
    if (text.isEmpty())
        return currentFolder;
    // Asked of the file system, not by entering the folder: the current directory
    // is the whole process's, and a chooser must not move it.
    if (isFolder(QDir(currentFolder).filePath(text)))
        return text;
    QString dir = text;
    while (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir.chop(1);
    return dir.isEmpty() ? currentFolder : dir;
}

QString nearestExistingFolder(const QString &absolutePath, const FolderTest &isFolder)
{
    QString path = absolutePath;
    while (path != u"/" && !path.isEmpty() && !isFolder(path))
        path = folderPartOf(path);
    return path.isEmpty() ? u"/"_s : path;
}

QString folderPartOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? u"/"_s : path.left(slash);
}
