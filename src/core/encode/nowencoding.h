#pragma once

#include "encode/mp3move.h"
#include "queue/filedata.h"

#include <QFile>
#include <QString>

// The file now being encoded. Overwritten field by field when the next one
// starts; the encoder process itself lives behind the launcher.
struct TNowEncoding
{
    QueueRow *CurrentItem = nullptr;
    TFileData *CurrentFile = nullptr;
    quint32 FileStartTick = 0;
    quint32 LastTick = 0;
    QString CurrentOutputPath;
    QString targetPath; // in the target folder; empty when the MP3 stays beside the source
    QFile OutputHandle; // read-only watch on the growing MP3
    // The source asks to be deleted and the MP3 goes into a target folder: the
    // window deletes the source once the MP3 is there, and only the file encoded.
    bool windowDeletesSource = false;
    std::optional<FileIdentity> sourceIdentity;
    QString statusBeforePause; // the row's, shown again on resume
};
