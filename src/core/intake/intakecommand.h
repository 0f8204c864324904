#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The execute command that carries one path: ["path"].
[[nodiscard]] QString intakeCommand(const QString &path);

// The path of a command: the text between the leading [" and the last "], so
// names holding "]" survive. Nothing when the command has another form or names
// no path.
[[nodiscard]] std::optional<QString> intakePathOf(const QStringList &msg);

// A command-line argument as a path: an existing entry as typed; a pattern that
// names no entry becomes its first match in file-manager order; anything else
// unchanged.
[[nodiscard]] QString pathFromArgument(const QString &argument);

// A path as another process must read it: relative paths joined to the given
// working folder (a leading "./" dropped), absolute ones unchanged.
[[nodiscard]] QString absolutePathFor(const QString &path, const QString &workingFolder);

// The one spelling of a path in the queue: absolute, with ".", ".." and doubled
// slashes taken out by the text alone; links are kept as the user named them.
[[nodiscard]] QString queuePathOf(const QString &path);

// A name whose bytes were not UTF-8 arrives with replacement characters and names
// no entry at all.
[[nodiscard]] bool isMangledName(const QString &path);
