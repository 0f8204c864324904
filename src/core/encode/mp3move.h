#pragma once

#include "files/regularfile.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What became of a finished MP3 that was to go into the target folder.
struct Mp3Move
{
    enum class Result
    {
        Moved,    // it is at the target path, whole
        InPlace,  // the target path is the MP3 itself (the same device and inode)
        NotMoved, // it stays where the encoder wrote it; error says why
    };
    Result result = Result::NotMoved;
    QString error; // NotMoved: in the system's words
    // Moved across file systems, but the MP3 beside the source could not be
    // removed afterwards: why. Empty otherwise.
    QString leftBehind;
};

// Moves a finished MP3 to its place in the target folder, replacing what is
// there. Within one file system it is renamed; across file systems it is copied
// whole beside the target first, and the MP3 is removed only once the copy is
// in place, so a full or failing target keeps both the MP3 and any older file
// of that name. A target that is the MP3 itself is left alone.
[[nodiscard]] Mp3Move moveMp3(const QString &mp3Path, const QString &targetPath);

// The folders between an existing target folder and a target path below it, made
// with the modes the user's umask gives; false when there are none now.
bool makeTargetFolders(const QString &outputFolder, const QString &targetPath);

// Deletes a source once its MP3 is whole in its place, unless the path no longer
// names the file that was encoded (moved or replaced meanwhile). Empty when it is
// gone; otherwise why it is kept.
[[nodiscard]] QString removeEncodedSource(const QString &sourcePath,
                                          const std::optional<FileIdentity> &encoded);
