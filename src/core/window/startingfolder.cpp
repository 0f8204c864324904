#include "window/startingfolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString startingFolder(const QString &text, const QString &currentFolder)
{
    if (text.isEmpty())
        return currentFolder;
    // Asked of the file system, not by entering the folder: the current directory
    // is the whole process's, and a chooser must not move it.
    if (QFileInfo(QDir(currentFolder).filePath(text)).isDir())
        return text;
    QString dir = text;
    while (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir.chop(1);
    return dir.isEmpty() ? currentFolder : dir;
}

QString folderPartOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? u"/"_s : path.left(slash);
}
