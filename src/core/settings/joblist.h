#pragma once

#include "tags/id3v1.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

class TFileData;

// The saved job list: "WRFILES", one record per unfinished row in queue order, then
// the 32-bit integer -1. Integers are 32-bit signed little-endian; a text is its
// length and its bytes, no terminator.
inline constexpr char JobListMagic[] = "WRFILES";
inline constexpr int JobListMagicSize = 7;

// One record as the file holds it. The path is the file system's bytes, so a name
// that is not UTF-8 comes back as it went in; the tag texts are ISO-8859-1 bytes,
// as the ID3v1 block holds them. The tag part is written only when HasTag is on.
struct JobRecord
{
    QByteArray Path;
    qint32 Priority = 0;
    qint32 Bitrate = 0;
    bool PrivateBit = false;
    bool CopyrightBit = false;
    bool CopyBit = false;
    bool OriginalBit = false;
    bool Checksums = false;
    bool DeleteSource = false;
    bool Mono = false;
    bool HasTag = false;
    QByteArray TagTitle;
    QByteArray TagArtist;
    QByteArray TagAlbum;
    QByteArray TagYear;
    QByteArray TagComment;
    qint32 TagGenre = -1;
    // The row's texts whole, from the list's extension: title, artist, album, year,
    // comment. Taken only where their ID3v1 cut is the record's bytes above.
    std::optional<std::array<QString, 5>> FullTexts;
    // The row's folders below the folder it was found in, from the list's extension
    // (file system bytes, "/"-ended); empty for a file queued on its own.
    QByteArray RelativeFolder;

    friend bool operator==(const JobRecord &, const JobRecord &) = default;
};

// The record of a queued row. Each tag text is cut to its ID3v1 field by the rule
// of the block itself, so the restored row writes the same block.
[[nodiscard]] JobRecord jobRecordOf(const TFileData &row);

// After the end marker, where a reader of the plain list never looks: "WRTEXTS", then
// for each record with a tag its index and its five texts whole in UTF-8, then -1.
inline constexpr char JobListTextsMagic[] = "WRTEXTS";

// After the end marker, where a reader of the plain list never looks, and last in
// the file: "WRPATHS", the byte length of what follows, then for each record with
// folders its index and its relative folder, then -1. Found from the file's end, so
// other extensions may stand between the marker and it.
inline constexpr char JobListPathsMagic[] = "WRPATHS";

// The whole file: magic, the records, the end marker, the extensions.
[[nodiscard]] QByteArray encodeJobList(const std::vector<JobRecord> &records);

// Reads the records one at a time, so the window can handle its events in between.
// A record comes back only when it was read whole; at the first fault reading
// stops for good, and what came before stays valid. Every length is checked
// against the bytes left before anything is taken from it.
class JobListReader
{
public:
    enum class End
    {
        NotYet,     // more records may follow
        Marker,     // the end marker was read; bytes after it are not looked at
        WrongMagic, // the first seven bytes are not the magic: nothing was read
        Truncated,  // the bytes ran out, or a length ran past them
        Malformed,  // a negative length other than the end marker
    };

    explicit JobListReader(QByteArray bytes);

    [[nodiscard]] bool magicMatched() const { return m_magicMatched; }
    // The next whole record, or nothing once the list has ended.
    [[nodiscard]] std::optional<JobRecord> next();
    [[nodiscard]] End end() const { return m_end; }

private:
    [[nodiscard]] std::optional<JobRecord> record();
    // The extensions' texts and folders by record index; none of either when it is
    // missing or damaged.
    void readExtensions();
    [[nodiscard]] std::optional<qint32> integer();
    [[nodiscard]] std::optional<QByteArray> text();
    [[nodiscard]] std::optional<char> byte();

    QByteArray m_bytes;
    qsizetype m_at = 0;
    bool m_magicMatched = false;
    End m_end = End::NotYet;
    QHash<qint32, std::array<QString, 5>> m_fullTexts;
    QHash<qint32, QByteArray> m_relativeFolders;
    qint32 m_index = 0; // of the next record
};

// Gives a row just queued for the record's path what the record kept: Priority,
// Bitrate, the seven flags, and with a tag HasTag, its texts (whole when the
// extension kept them, each cut to textWidth characters, the year to 4) and
// TagGenre, and its relative folder when it is a plain one below and the row's path
// ends in it. A record without a tag leaves the row's own, read from the source, as
// it is. ExpectedBytes is left alone: the window works it out again for the
// restored bit rate, as it does for any bit rate change.
void applyJobRecord(TFileData &row, const JobRecord &record, int textWidth = TagTextWidth);

// Where the list is kept: beside the executable, named after it with ".dat" for
// its extension, when that folder is writable by us alone; otherwise
// $XDG_STATE_HOME/wendrow/wendrow.dat, where a state home that is unset, empty or
// not absolute means ~/.local/state.
[[nodiscard]] QString jobListPath(const QString &executablePath, bool executableFolderOurs,
                                  const QString &xdgStateHome, const QString &homePath);
// A folder this user may write and no one else may: owned by the effective user,
// without write permission for its group or others. A sticky bit does not make a
// shared folder safe: anyone may still put a list of their own there before us,
// and the list says which files to delete after encoding.
[[nodiscard]] bool writableByUsAlone(const QString &folder);
// The same for this process, beside the executable only in a folder of our own.
[[nodiscard]] QString jobListPath();
