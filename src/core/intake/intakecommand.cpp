#include "intake/intakecommand.h"

#include "queue/folderscan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <glob.h>

QString intakeCommand(const QString &path)
{
    return u"[\"" + path + u"\"]";
}

std::optional<QString> intakePathOf(const QStringList &msg)
{
    QString text;
    for (const QString &line : msg)
        text += line + u"\r\n";
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (!text.startsWith(u"[\"") || !text.endsWith(u"\"]") || text.size() <= 4)
        return std::nullopt;
    return text.mid(2, text.size() - 4);
}

QString pathFromArgument(const QString &argument)
{
    const QFileInfo info(argument);
    if (info.exists() || info.isSymLink())
        return argument;
    if (!argument.contains(u'*') && !argument.contains(u'?') && !argument.contains(u'['))
        return argument;
    glob_t found{};
    QStringList matches;
    if (::glob(QFile::encodeName(argument).constData(), GLOB_NOSORT, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i)
            matches << QFile::decodeName(found.gl_pathv[i]);
    }
    ::globfree(&found);
    if (matches.isEmpty())
        return argument;
    return *std::min_element(matches.cbegin(), matches.cend(), fileManagerLess);
}

QString absolutePathFor(const QString &path, const QString &workingFolder)
{
    if (path.startsWith(u'/') || path.isEmpty())
        return path;
    QStringView rest(path);
    while (rest.startsWith(u"./"))
        rest = rest.mid(2);
    QString folder = workingFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + rest;
}

QString queuePathOf(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}
