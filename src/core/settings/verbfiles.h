#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <vector>

// The context-menu entry "Make mp3" of the common file managers: the files that
// make it, as texts. Each starts the program with "--" and the selected paths.

// The MIME types the entry is offered for, in the order of sourcePatterns(), the Ogg
// subtypes, folders and drives. An extension the MIME database does not know is
// left out, and a type two extensions share is named once.
[[nodiscard]] QStringList shellVerbClasses();

// One argument of a desktop entry's Exec command line: in double quotes, with
// '"', '`', '$' and '\' escaped by a backslash and '%' written "%%". Exec is a
// string value as well, so its text in the file also goes through
// desktopStringValue().
[[nodiscard]] QString desktopExecArgument(const QString &argument);

// A text as a desktop entry's string value: a backslash, newline, tab or carriage
// return as its escape, so the value stays on its line.
[[nodiscard]] QString desktopStringValue(const QString &text);

// The entry's Exec value as it stands in the file: the program, "--" and the
// selected paths (%F).
[[nodiscard]] QString shellVerbExec(const QString &executablePath);

// Bytes as one word of a POSIX shell: in single quotes, each quote in them as '\''.
[[nodiscard]] QByteArray shellWord(const QByteArray &bytes);

struct ShellVerbFile
{
    QString path; // below the user's data folder
    QFileDevice::Permissions permissions;
    QByteArray contents;
};

// The Dolphin service menu, the Nemo action and the Nautilus script, in the order
// they are written, each starting executablePath. The first two name the entry (and
// Nemo's tooltip says what it does) in German, French and Spanish as well. The
// script's file name is its menu text and stays "Make mp3" in every language: a name
// that followed the locale would leave the old script behind when it changed.
[[nodiscard]] std::vector<ShellVerbFile> shellVerbFiles(const QString &executablePath);
// Their paths below the data folder, in the same order.
[[nodiscard]] QStringList shellVerbFilePaths();
