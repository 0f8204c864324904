#pragma once

#include "queue/filedata.h"
#include "queue/intakesearch.h"
#include "tags/id3v1.h"

#include <memory>

// What a new row takes from the defaults of the Settings page.
struct FileDefaults
{
    qint32 bitrate = 128;
    qint32 priority = 2;
    bool mono = false;
    bool checksums = false;
    bool deleteSource = false;
    bool privateBit = false;
    bool copyrightBit = false;
    bool copyBit = false;
    bool originalBit = false;
    int tagTextWidth = FullTagTextWidth; // what the tag written beside ID3v1 holds
};

// The row a probed file becomes in the queue: its header facts, the defaults, and the
// source's own tag until the user gives it another. Duplicates are the caller's check.
[[nodiscard]] std::unique_ptr<QueueRow> newQueueRow(const ProbedFile &probed,
                                                    const FileDefaults &defaults);
