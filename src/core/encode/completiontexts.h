#pragma once

#include <QString>
#include <QStringList>

// What a finished file's row says when its MP3 did not end up as asked.

// The status of a row whose MP3 is whole but still where the encoder wrote it, as
// the move into the target folder failed. It does not begin with "Completed", so it
// is neither counted nor removed as done, and it is not "Queued", so no batch takes
// the file again over the MP3 it left.
[[nodiscard]] QString notMovedText();
[[nodiscard]] bool isNotMoved(const QString &status);

enum class TagTrouble
{
    None,
    NotWritten, // the tag given to the file is not in its MP3
    NotRemoved, // the tag taken off the file is still in its MP3
};

// The status with the mark of a failed tag change (", tag not written"), or with
// none; a mark already there is replaced.
[[nodiscard]] QString withTagMark(const QString &status, TagTrouble trouble);
[[nodiscard]] TagTrouble tagMarkOf(const QString &status);

// The row's note (its status tooltip, one reason a line) with the line of the tag
// change in place of any earlier one: "Tag not written: " and why.
[[nodiscard]] QString withTagNote(const QString &note, TagTrouble trouble, const QString &why);

// The halt message, a line each: "BladeEnc halts!", then the lines of the file's
// name and why; also the note of a failed row.
[[nodiscard]] QString haltedNote(const QStringList &lines);

// "Ended by signal 9 (SIGKILL)"; a signal without a name gives its number alone.
[[nodiscard]] QString endedBySignalText(int signal);
