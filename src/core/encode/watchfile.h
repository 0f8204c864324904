#pragma once

#include <QString>

// The empty MP3 the encoder writes into, opened before the start so its size can
// be watched as it grows.
struct WatchFile
{
    enum class Result
    {
        Opened,          // fd is open for reading, the file is empty
        NotCreated,      // no file could be made there; the encoder will say why
        IsTheSource,     // the MP3 path leads to the source itself (a link)
        NotARegularFile, // a pipe, a device, a folder, a dangling link...
    };
    Result result = Result::NotCreated;
    int fd = -1;
};

// Creates or empties the MP3 at mp3Path. It never empties the source, whatever
// link leads there, never opens anything but a regular file, and never blocks.
[[nodiscard]] WatchFile openWatchFile(const QString &mp3Path, const QString &sourcePath);

// Removes the MP3 of an encoder that did not finish: it is incomplete, and a music
// library would take it for a real track. Anything but a regular file other than
// the source is left alone.
bool removeUnfinishedMp3(const QString &mp3Path, const QString &sourcePath);
