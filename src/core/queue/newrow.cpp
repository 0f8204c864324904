/*
 * Turns what the probe already read into a row the caller alone owns, deriving play time and MP3
 * size from the header.
 */
#include "queue/newrow.h"

#include "tags/id3v1.h"
#include "tags/sourcetags.h"

std::unique_ptr<QueueRow> newQueueRow(const ProbedFile &probed, const FileDefaults &defaults)
{
    auto row = std::make_unique<QueueRow>();
    TFileData &d = row->data;
    d.Path = probed.path;
    d.DisplayName = displayNameOf(probed.path);
    // For FLAC and Ogg this is the decoded PCM size, while FileSize stays the size on disk.
    d.SourceSize = probed.header.sourceSize;
    d.FileSize = probed.header.fileSize;
    d.Channels = probed.header.channels;
    d.BitsPerSample = probed.header.bitsPerSample;
    d.SampleRate = probed.header.sampleRate;
    // Channels, bits and rate must be nonzero, as their product divides; 10584000 bytes of 16-bit
    // stereo at 44100 give 7.5, rounded to 8, times 8: 64.
    d.Duration = expectedDuration(probed.header);
    // Uses the unrounded quotient: 7.5 at 128 kbit/s gives 960000 bytes.
    d.ExpectedBytes = expectedMp3Bytes(probed.header, defaults.bitrate);
    d.Mono = defaults.mono;
    d.Bitrate = defaults.bitrate;
    d.Priority = defaults.priority;
    d.CopyrightBit = defaults.copyrightBit;
    d.CopyBit = defaults.copyBit;
    d.OriginalBit = defaults.originalBit;
    d.PrivateBit = defaults.privateBit;
    d.Checksums = defaults.checksums;
    d.DeleteSource = defaults.deleteSource;
    // Without tags, the row keeps its initial tag fields and picture.
    if (!probed.tags.isEmpty()) {
        storeTagFields(d, tagFieldsOf(probed.tags), defaults.tagTextWidth);
        d.TagTrack = probed.tags.track;
        d.TagTrackTotal = probed.tags.trackTotal;
        d.HasTag = true;
        row->statePicture = PictureId3;
    }
    return row;
}
