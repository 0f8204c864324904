#pragma once

// How launchers read a command line from a key file, written from their rules and
// not from the program's quoting code, so the two can disagree in a test.

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace execwords {

using namespace Qt::StringLiterals;

// A key file's groups and their keys with the values as written.
using KeyFile = QMap<QString, QMap<QString, QString>>;

inline KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            groups[group];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            groups[group][line.left(equals).trimmed()] = line.mid(equals + 1);
    }
    return groups;
}

// The string escapes of a desktop entry (and of GLib's key files): \s \n \t \r \\.
inline QString unescapeString(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            text += c;
            text += next;
        }
    }
    return text;
}

// The Exec rule of the Desktop Entry Specification: arguments apart by spaces, an
// argument either plain or wholly in double quotes, inside which a backslash
// escapes '"', '`', '$' and '\' only. Nothing for a line that breaks the rule.
inline std::optional<QStringList> splitDesktopExec(const QString &command)
{
    QStringList args;
    qsizetype i = 0;
    while (i < command.size()) {
        if (command[i] == u' ') {
            ++i;
            continue;
        }
        QString arg;
        if (command[i] == u'"') {
            ++i;
            for (;; ++i) {
                if (i == command.size())
                    return std::nullopt;
                const QChar c = command[i];
                if (c == u'"')
                    break;
                if (c == u'\\') {
                    if (i + 1 == command.size())
                        return std::nullopt;
                    const QChar next = command[++i];
                    if (next != u'"' && next != u'`' && next != u'$' && next != u'\\')
                        return std::nullopt;
                    arg += next;
                    continue;
                }
                arg += c;
            }
            ++i;
            if (i < command.size() && command[i] != u' ')
                return std::nullopt;
        } else {
            static const QString reserved = u"\t\n\"'\\><~|&;$*?#()`"_s;
            for (; i < command.size() && command[i] != u' '; ++i) {
                if (reserved.contains(command[i]))
                    return std::nullopt;
                arg += command[i];
            }
        }
        args << arg;
    }
    return args;
}

// Field codes after the unquoting: %F stands alone for the files, "%%" is one '%'.
// Nothing for another code.
inline std::optional<QStringList> expandFieldCodes(const QStringList &args,
                                                   const QStringList &files)
{
    QStringList expanded;
    for (const QString &arg : args) {
        if (arg == u"%F") {
            expanded << files;
            continue;
        }
        QString text;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] != u'%') {
                text += arg[i];
                continue;
            }
            if (i + 1 == arg.size() || arg[i + 1] != u'%')
                return std::nullopt;
            text += u'%';
            ++i;
        }
        expanded << text;
    }
    return expanded;
}

// What Nemo does to its Exec after the string escapes: "%%" becomes '%' and %F the
// paths, each in double quotes with '\', '"', '$' and '`' escaped (its Quote=double);
// at a '%' it does not know it stops expanding.
inline QString nemoExpand(const QString &exec, const QStringList &paths)
{
    QString line;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'%' || i + 1 == exec.size()) {
            line += exec[i];
            continue;
        }
        const QChar code = exec[i + 1];
        if (code == u'%') {
            line += u'%';
        } else if (code == u'F') {
            QStringList quoted;
            for (const QString &path : paths) {
                QString q = u"\""_s;
                for (const QChar c : path) {
                    if (c == u'\\' || c == u'"' || c == u'$' || c == u'`')
                        q += u'\\';
                    q += c;
                }
                quoted << q + u'"';
            }
            line += quoted.join(u' ');
        } else {
            return line + exec.mid(i);
        }
        ++i;
    }
    return line;
}

// GLib's shell-like parser, which Nemo runs its command line through: words apart
// by blanks, single quotes literal, a backslash in double quotes escaping '$', '`',
// '"', '\' and a newline only, outside quotes any character. Nothing for an open
// quote.
inline std::optional<QStringList> splitShellWords(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\'') {
            const qsizetype end = line.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;
            word += line.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i == line.size())
                    return std::nullopt;
                if (line[i] == u'"')
                    break;
                if (line[i] == u'\\' && i + 1 < line.size() &&
                    QStringView(u"$`\"\\\n").contains(line[i + 1])) {
                    if (line[++i] != u'\n')
                        word += line[i];
                    continue;
                }
                word += line[i];
            }
        } else if (c == u'\\' && i + 1 < line.size()) {
            if (line[++i] != u'\n')
                word += line[i];
        } else {
            word += c;
        }
    }
    if (inWord)
        words << word;
    return words;
}

} // namespace execwords
