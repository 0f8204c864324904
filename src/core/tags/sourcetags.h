#pragma once

#include "queue/probe.h"
#include "tags/id3v1.h"

#include <QString>

// The tags a source brings with it: Vorbis comments of FLAC, Ogg Vorbis and Opus, the
// LIST/INFO and "id3 " chunks of WAV, the ID3 chunk of AIFF and, for what that lacks,
// its NAME, AUTH, ANNO and "(c) " chunks.
struct SourceTags
{
    QString title{}, artist{}, album{}, year{}, comment{}, genre{};
    qint32 track = 0;
    qint32 trackTotal = 0; // 0 when the source does not say

    [[nodiscard]] bool isEmpty() const;
};

// Read with TagLib; none when the file holds none or cannot be read.
[[nodiscard]] SourceTags readSourceTags(const QString &path);
// The same from what the probe saw, without opening the file again where that shows
// everything TagLib would read; otherwise as above.
[[nodiscard]] SourceTags readSourceTags(const QString &path, const SeenTags &seen);

// The row's tag fields: the texts as they are (storeTagFields cuts them), the genre the
// position of the sorted genre named alike, without regard to case, or -1.
[[nodiscard]] TagFields tagFieldsOf(const SourceTags &tags);
