/*
 * Carries paths between copies of the program and brings what the user typed into a usable form.
 * intakeCommand() and intakePathOf() are a pair: one wraps a path in [" and "] without escaping
 * anything, the other cuts off just those outer marks. absolutePathFor() works on the text alone,
 * while the other path functions ask the file system or the current folder.
 */
#include "intake/intakecommand.h"

#include "queue/folderscan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    // The length test also turns down ["], where both marks share one quote and the cut below
    // would have a negative length.
    if (!text.startsWith(u"[\"") || !text.endsWith(u"\"]") || text.size() <= 4)
        return std::nullopt;
    return text.mid(2, text.size() - 4);
}

namespace {

// "*" any run of characters, a leading dot included; "?" one character. Nothing
// else is special: "[Live]" is a name, not a set.
bool wildcardMatches(QStringView pattern, QStringView name)
{
    // star is the last "*" met, and resume the place in name from which the pattern after it is
    // being tried.
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            // The star takes one character more and the rest is tried again: with "*ab" and "aab",
            // the b fails at index 1, so "ab" is tried from there and fits.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

QString pathFromArgument(const QString &argument)
{
    const QFileInfo info(argument);
    if (info.exists() || info.isSymLink())
        return argument;
    // Wildcards in the file name only; the folder part stays as typed.
    const qsizetype slash = argument.lastIndexOf(u'/');
    const QString folder = argument.left(slash + 1);
    const QStringView pattern = QStringView(argument).mid(slash + 1);
    if (!pattern.contains(u'*') && !pattern.contains(u'?'))
        return argument;
    QStringList matches;
    for (const QString &name : listEntries(folder.isEmpty() ? u"."_s : folder)) {
        if (wildcardMatches(pattern, name))
            matches << name;
    }
    if (matches.isEmpty())
        return argument;
    // For "take*.wav" this picks take2.wav before take10.wav.
    return folder + *std::min_element(matches.cbegin(), matches.cend(), fileManagerLess);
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
    // absoluteFilePath() would turn an empty path into the current folder.
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool isMangledName(const QString &path)
{
    const QFileInfo info(path);
    return path.contains(QChar::ReplacementCharacter) && !info.exists() && !info.isSymLink();
}
