#pragma once

#include <QString>
#include <QtGlobal>

struct QueueRow;

// One queued source file. Sizes are 64-bit so sources of 2 GiB and more are
// queued and counted like any other.
class TFileData
{
public:
    QueueRow *Item = nullptr;
    qint32 Position = 0;
    quint8 Busy = 0;
    quint8 Done = 0;
    qint32 Seconds = 0;
    QString DisplayName;
    QString Path;
    qint64 SourceSize = 0; // what the encoder reads: the decoded PCM of a FLAC, Ogg or Opus
    qint64 FileSize = 0;   // the bytes on disk
    qint64 EncodedBytes = 0;
    qint32 Channels = 0;
    qint32 BitsPerSample = 0;
    qint32 SampleRate = 0;
    qint32 Duration = 0;
    qint64 ExpectedBytes = 0;
    qint32 Bitrate = 0;
    qint32 Priority = 0;
    bool PrivateBit = false;
    bool CopyrightBit = false;
    bool CopyBit = false;
    bool OriginalBit = false;
    bool Checksums = false;
    bool DeleteSource = false;
    bool Mono = false;
    bool HasTag = false;
    QString TagTitle;         // at most 30 characters, 250 with an ID3v2 tag
    QString TagArtist;        // as the title
    QString TagAlbum;         // as the title
    QString TagComment;       // as the title
    QString TagYear;          // at most 4 characters
    qint32 TagGenre = -1;     // a position in sortedGenres(); none until a tag is given
    qint32 TagTrack = 0;      // the source's track number; 0 for none
    qint32 TagTrackTotal = 0; // the tracks of the source's album; 0 when not known
    // Where the finished MP3 is (in the target folder once moved there); empty
    // until the file is done.
    QString mp3Path;
    // The folders between the searched folder and the file, "/"-ended; empty for a
    // file queued on its own. The target folder gets the same folders.
    QString relativeFolder;
};

// Pictures of the image list Wav2mp3.
enum RowPicture : int
{
    PictureWaiting = 0,
    PictureEncoding1 = 1,
    PictureEncoding2 = 2,
    PictureEncoding3 = 3,
    PictureFinished = 4,
    PictureId3 = 5,
    PictureFailed = 6, // the encoder failed on the file; kept until it starts again
    NoPicture = -1,
};

// A row of the queue list; it owns its record.
struct QueueRow
{
    QString caption;
    QString status;
    QString statusNote; // why the status is what it is, a reason a line; often empty
    QString tagNote;    // what the MP3's tag left out (a cover too big); often empty
    int picture = PictureWaiting;
    int statePicture = NoPicture;
    bool cut = false;
    TFileData data;
};
