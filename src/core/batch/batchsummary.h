#pragma once

#include <QString>
#include <QtGlobal>

// What one batch did, for the message bar and the end-of-batch notification.
struct BatchSummary
{
    enum class End
    {
        Done,
        Stopped, // by the user, or a batch cancelled before its first file
        Halted,  // the encoder failed, or a check stopped the run
    };
    End end = End::Done;
    int encoded = 0;
    int skipped = 0; // kept, already encoded, short of space, or sharing an MP3
    int failed = 0;
    qint64 elapsedMs = 0;
    QString targetFolder; // empty: the MP3s lie beside their sources
    QString openFolder;   // the folder holding the batch's MP3s, when there is one
};

// "12 files encoded, 1 skipped, 1 failed in 00:04:31 → /home/me/Music-mp3"; counts
// that are 0 are left out, except the encoded one.
[[nodiscard]] QString batchSummaryText(const BatchSummary &summary);
