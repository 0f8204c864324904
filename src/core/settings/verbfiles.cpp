#include "settings/verbfiles.h"

#include "queue/probe.h"

#include <QFile>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions executableMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions plainMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The entry's texts in the languages the program speaks. Both file managers read
// Key[language] as the desktop entry rules say, so a regional locale (de_AT, fr_CA)
// finds the language's own text.
struct EntryText
{
    QByteArray language; // empty for the untranslated text
    QByteArray name;
    QByteArray comment;
};
const EntryText entryTexts[] = {
    {"", "Make mp3", "Add the selected files and folders to Wendrow's queue to encode them to MP3"},
    {"de", "MP3 erstellen",
     "Die ausgewählten Dateien und Ordner zur Warteschlange von Wendrow hinzufügen, um sie in "
     "MP3 umzuwandeln"},
    {"es", "Crear MP3",
     "Añadir los archivos y carpetas seleccionados a la cola de Wendrow para codificarlos a MP3"},
    {"fr", "Créer un MP3",
     "Ajouter les fichiers et dossiers sélectionnés à la file d’attente de Wendrow pour les "
     "encoder en MP3"},
};

// Key=text and Key[language]=text for each language.
QByteArrayList localized(const QByteArray &key, QByteArray EntryText::*text)
{
    QByteArrayList keys;
    for (const EntryText &each : entryTexts) {
        const QByteArray name = each.language.isEmpty() ? key : key + '[' + each.language + ']';
        keys << name + '=' + each.*text;
    }
    return keys;
}

QByteArray lines(const QByteArrayList &each)
{
    QByteArray text;
    for (const QByteArray &line : each)
        text += line + '\n';
    return text;
}

QByteArray mimeTypeList(const QStringList &classes)
{
    return (classes.join(u';') + u';').toUtf8();
}

// Dolphin wants MimeType and Actions in a service menu, which the desktop entry
// rules allow only for applications; the validator's two complaints about them are
// expected. A service menu in the user's folder must be executable to be used.
QByteArray dolphinServiceMenu(const QString &exec, const QStringList &classes)
{
    const QByteArrayList name = localized("Name", &EntryText::name);
    return lines(QByteArrayList{"[Desktop Entry]", "Type=Service"} + name +
                 QByteArrayList{"MimeType=" + mimeTypeList(classes), "Actions=make-mp3;", "",
                                "[Desktop Action make-mp3]"} +
                 name + QByteArrayList{"Exec=" + exec.toUtf8()});
}

// Nemo undoes the string escapes, expands "%%" and %F, then splits the line as
// GLib's shell parser does, whose double quotes take the same four escapes as a
// desktop entry's. Quote=double puts each selected path in double quotes, so one
// with spaces stays one argument in Nemo versions that do not escape them.
QByteArray nemoAction(const QString &exec, const QStringList &classes)
{
    return lines(QByteArrayList{"[Nemo Action]"} + localized("Name", &EntryText::name) +
                 localized("Comment", &EntryText::comment) +
                 QByteArrayList{"Exec=" + exec.toUtf8(), "Selection=notnone",
                                "Mimetypes=" + mimeTypeList(classes), "Quote=double"});
}

// Nautilus starts a script in the folder it shows, with the selected names as
// its arguments, relative to that folder. Its newline-separated list in the
// environment cannot carry a name that holds a newline, so it is not used. The
// folder is taken with a trailing mark, as command substitution would eat a
// newline at the end of its name.
QByteArray nautilusScript(const QString &executablePath)
{
    return lines({"#!/bin/sh", "# Make mp3: the files selected in Nautilus go to Wendrow.",
                  "set -f", "[ \"$#\" -gt 0 ] || exit 0", "here=$(pwd && echo .) || exit 1",
                  "here=${here%??}", "for name do", "    shift", "    case $name in",
                  "    /*) set -- \"$@\" \"$name\" ;;",
                  "    *) set -- \"$@\" \"${here%/}/$name\" ;;", "    esac", "done",
                  "exec " + shellWord(QFile::encodeName(executablePath)) + " -- \"$@\""});
}

} // namespace

QStringList shellVerbClasses()
{
    const QMimeDatabase database;
    QStringList classes = sourceMimeTypes();
    // File managers name Ogg files by their content, and not every one of them offers an
    // entry of audio/ogg for its subtypes.
    for (const QString &name : {u"audio/x-vorbis+ogg"_s, u"audio/x-opus+ogg"_s}) {
        if (database.mimeTypeForName(name).isValid())
            classes << name;
    }
    classes << u"inode/directory"_s << u"inode/mount-point"_s;
    classes.removeDuplicates();
    return classes;
}

QString desktopExecArgument(const QString &argument)
{
    QString quoted = u"\""_s;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

QString desktopStringValue(const QString &text)
{
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            value += u"\\\\";
            break;
        case u'\n':
            value += u"\\n";
            break;
        case u'\t':
            value += u"\\t";
            break;
        case u'\r':
            value += u"\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString shellVerbExec(const QString &executablePath)
{
    // The string escapes come last: a reader undoes them before the quoting.
    return desktopStringValue(desktopExecArgument(executablePath) + u" -- %F"_s);
}

QByteArray shellWord(const QByteArray &bytes)
{
    QByteArray word = "'";
    for (const char c : bytes) {
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + '\'';
}

std::vector<ShellVerbFile> shellVerbFiles(const QString &executablePath)
{
    const QStringList classes = shellVerbClasses();
    const QString exec = shellVerbExec(executablePath);
    const QStringList paths = shellVerbFilePaths();
    return {{paths[0], executableMode, dolphinServiceMenu(exec, classes)},
            {paths[1], plainMode, nemoAction(exec, classes)},
            {paths[2], executableMode, nautilusScript(executablePath)}};
}

QStringList shellVerbFilePaths()
{
    return {u"kio/servicemenus/wendrow-make-mp3.desktop"_s,
            u"nemo/actions/wendrow-make-mp3.nemo_action"_s, u"nautilus/scripts/Make mp3"_s};
}
