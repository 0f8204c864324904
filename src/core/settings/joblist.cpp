/*
 * Turns queue rows into the bytes of the saved job list and back, and works out where that list is
 * kept. Saving goes from row to JobRecord to bytes: the plain records come first, then optional
 * extensions that refer to a record by its position. Loading walks the buffer once to collect the
 * extensions, then rewinds and hands out one record per call, joined with its extension entries by
 * a running index. Nothing in the bytes names a field, so writer and reader must keep the same
 * field order.
 */
#include "settings/joblist.h"

#include "encode/mp3path.h"
#include "queue/filedata.h"
#include "tags/id3v1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 EndMarker = -1;

// Writes the lowest byte first, whatever the machine's own order: a value of 320 goes out as 40 01
// 00 00 in hex.
void putInteger(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The length counts bytes, not characters, so callers encode the text before passing it.
void putText(QByteArray &out, const QByteArray &text)
{
    putInteger(out, qint32(text.size()));
    out += text;
}

// The extension's entries, whole and ending exactly with its marker, or none.
std::optional<QHash<qint32, QByteArray>> foldersSection(QByteArrayView bytes)
{
    QHash<qint32, QByteArray> folders;
    qsizetype at = 0;
    const auto integer = [&]() -> std::optional<qint32> {
        if (bytes.size() - at < 4)
            return std::nullopt;
        const qint32 value = qFromLittleEndian<qint32>(bytes.data() + at);
        at += 4;
        return value;
    };
    for (;;) {
        const std::optional<qint32> index = integer();
        // No record has a negative index, so -1 is free to close the section; other negative
        // values mean damage.
        if (!index || (*index < 0 && *index != EndMarker))
            return std::nullopt;
        if (*index == EndMarker)
            return at == bytes.size() ? std::optional(folders) : std::nullopt;
        const std::optional<qint32> length = integer();
        // The length is compared with what is left after its own four bytes, so the slice below
        // stays inside the view.
        if (!length || *length < 0 || *length > bytes.size() - at)
            return std::nullopt;
        // An index that comes twice keeps its last folder.
        folders.insert(*index, bytes.sliced(at, *length).toByteArray());
        at += *length;
    }
}

} // namespace

JobRecord jobRecordOf(const TFileData &row)
{
    JobRecord r;
    r.Path = QFile::encodeName(row.Path);
    r.Priority = row.Priority;
    r.Bitrate = row.Bitrate;
    r.PrivateBit = row.PrivateBit;
    r.CopyrightBit = row.CopyrightBit;
    r.CopyBit = row.CopyBit;
    r.OriginalBit = row.OriginalBit;
    r.Checksums = row.Checksums;
    r.DeleteSource = row.DeleteSource;
    r.Mono = row.Mono;
    r.HasTag = row.HasTag;
    // Without a tag the text fields stay empty and the genre stays -1, and encodeJobList writes
    // none of them.
    if (row.HasTag) {
        r.TagTitle = tagTextBytes(row.TagTitle, TagTextWidth);
        r.TagArtist = tagTextBytes(row.TagArtist, TagTextWidth);
        r.TagAlbum = tagTextBytes(row.TagAlbum, TagTextWidth);
        r.TagYear = tagTextBytes(row.TagYear, TagYearWidth);
        r.TagComment = tagTextBytes(row.TagComment, TagTextWidth);
        r.TagGenre = row.TagGenre;
        // The uncut texts travel along because the lines above may have shortened them; the reader
        // pairs the two by cutting these again.
        r.FullTexts = {row.TagTitle, row.TagArtist, row.TagAlbum, row.TagYear, row.TagComment};
    }
    r.RelativeFolder = QFile::encodeName(row.relativeFolder);
    return r;
}

QByteArray encodeJobList(const std::vector<JobRecord> &records)
{
    // The size is given because the array also holds a terminating zero, which is not part of the
    // file.
    QByteArray out(JobListMagic, JobListMagicSize);
    for (const JobRecord &r : records) {
        putText(out, r.Path);
        putInteger(out, r.Priority);
        putInteger(out, r.Bitrate);
        // One byte per flag, in the order in which record() reads them. HasTag comes last, as it
        // decides whether the tag part follows.
        for (const bool flag : {r.PrivateBit, r.CopyrightBit, r.CopyBit, r.OriginalBit, r.Checksums,
                                r.DeleteSource, r.Mono, r.HasTag})
            out += char(flag ? 1 : 0);
        if (r.HasTag) {
            for (const QByteArray *text :
                 {&r.TagTitle, &r.TagArtist, &r.TagAlbum, &r.TagYear, &r.TagComment})
                putText(out, *text);
            putInteger(out, r.TagGenre);
        }
    }
    putInteger(out, EndMarker);
    // Only rows with a tag have texts; a list without any stays as it always was.
    QByteArray texts(JobListTextsMagic, JobListMagicSize);
    bool any = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].HasTag || !records[i].FullTexts)
            continue;
        any = true;
        // The index is the position in the whole list, untagged records included: if only the
        // third row has a tag, 2 is written.
        putInteger(texts, qint32(i));
        for (const QString &text : *records[i].FullTexts)
            putText(texts, text.toUtf8());
    }
    if (any) {
        putInteger(texts, EndMarker);
        out += texts;
    }
    // A list of files queued on their own stays as it always was.
    QByteArray folders;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].RelativeFolder.isEmpty())
            continue;
        putInteger(folders, qint32(i));
        putText(folders, records[i].RelativeFolder);
    }
    // An entry adds at least its index and its length, so empty bytes mean that no record had a
    // folder.
    if (!folders.isEmpty()) {
        putInteger(folders, EndMarker);
        out.append(JobListPathsMagic, JobListMagicSize);
        // The length covers the entries and their marker: a single folder "a/" gives 4 + 4 + 2 + 4
        // = 14. The reader uses it to check that the section ends with the file.
        putInteger(out, qint32(folders.size()));
        out += folders;
    }
    return out;
}

JobListReader::JobListReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    m_magicMatched = m_bytes.startsWith(QByteArrayView(JobListMagic, JobListMagicSize));
    if (m_magicMatched) {
        m_at = JobListMagicSize;
        // Both tables must be filled before the first next(), which looks its record up in them.
        readExtensions();
    } else {
        m_end = End::WrongMagic;
    }
}

void JobListReader::readExtensions()
{
    // The records are walked once to find the marker; then reading starts over.
    while (record()) {
    }
    // Lower bound for the search below, so that the same seven bytes inside a record's path or tag
    // are not taken for the start of the extension.
    const qsizetype markerEnd = m_at;
    const bool marked = m_end == End::Marker;
    if (marked && m_bytes.size() - m_at >= JobListMagicSize &&
        QByteArrayView(m_bytes).sliced(m_at, JobListMagicSize) ==
            QByteArrayView(JobListTextsMagic, JobListMagicSize)) {
        m_at += JobListMagicSize;
        QHash<qint32, std::array<QString, 5>> texts;
        qint32 last = -1;
        for (;;) {
            const std::optional<qint32> index = integer();
            // Indexes must rise strictly: 0, 2, 5 is taken, while 0, 2, 2 drops all the texts. As
            // last starts at -1, this also rejects negative values other than the marker.
            if (!index || (*index != EndMarker && *index <= last))
                break;
            if (*index == EndMarker) {
                m_fullTexts = std::move(texts); // whole, or not taken at all
                break;
            }
            std::array<QString, 5> five;
            bool whole = true;
            for (QString &text : five) {
                const std::optional<QByteArray> bytes = this->text();
                if (!bytes) {
                    whole = false;
                    break;
                }
                text = QString::fromUtf8(*bytes);
            }
            if (!whole)
                break;
            texts.insert(*index, std::move(five));
            last = *index;
        }
    }
    // Back to the first record. m_end is reset too, because the walk and a damaged texts section
    // leave it set, and record() gives nothing unless it is NotYet. m_index needs no reset, as the
    // walk calls record() and not next().
    m_at = JobListMagicSize;
    m_end = End::NotYet;
    if (!marked)
        return;
    const QByteArrayView magic(JobListPathsMagic, JobListMagicSize);
    // Searched backwards, and more than once, since a folder's name may itself hold these bytes;
    // such a hit is passed over when the length read after it does not lead exactly to the end.
    for (qsizetype at = m_bytes.lastIndexOf(magic); at >= markerEnd;
         at = at > 0 ? m_bytes.lastIndexOf(magic, at - 1) : -1) {
        if (m_bytes.size() - at < JobListMagicSize + 4)
            continue;
        const qint32 length =
            qFromLittleEndian<qint32>(m_bytes.constData() + at + JobListMagicSize);
        // A section with nothing but its marker has length 4. With the magic at 100 and a length
        // of 14, the file must be 100 + 7 + 4 + 14 = 125 bytes long.
        if (length < 4 || at + JobListMagicSize + 4 + length != m_bytes.size())
            continue;
        if (std::optional<QHash<qint32, QByteArray>> folders =
                foldersSection(QByteArrayView(m_bytes).sliced(at + JobListMagicSize + 4)))
            m_relativeFolders = std::move(*folders);
        // The first hit whose length fits decides, even when its entries turn out damaged; then
        // the rows come back without folders.
        return;
    }
}

// A failed read leaves the position alone and puts the reason in m_end, which stops record() from
// then on.
std::optional<qint32> JobListReader::integer()
{
    if (m_bytes.size() - m_at < 4) {
        m_end = End::Truncated;
        return std::nullopt;
    }
    const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
    m_at += 4;
    return value;
}

std::optional<char> JobListReader::byte()
{
    if (m_at >= m_bytes.size()) {
        m_end = End::Truncated;
        return std::nullopt;
    }
    return m_bytes.at(m_at++);
}

std::optional<QByteArray> JobListReader::text()
{
    const std::optional<qint32> length = integer();
    if (!length)
        return std::nullopt;
    // record() looks for the end marker before it reads a path, so a -1 that gets here is a fault
    // like other negative lengths.
    if (*length < 0) {
        m_end = End::Malformed;
        return std::nullopt;
    }
    if (*length > m_bytes.size() - m_at) {
        m_end = End::Truncated;
        return std::nullopt;
    }
    const QByteArray bytes = m_bytes.mid(m_at, *length);
    m_at += *length;
    return bytes;
}

std::optional<JobRecord> JobListReader::next()
{
    std::optional<JobRecord> r = record();
    if (!r)
        return r;
    // Counted for whole records only, in file order: the same numbering that encodeJobList uses
    // for its indexes.
    const qint32 index = m_index++;
    r->RelativeFolder = m_relativeFolders.value(index);
    // Looked up, not searched: a list of thousands of tagged rows is read at the start.
    const auto texts = m_fullTexts.constFind(index);
    if (r->HasTag && texts != m_fullTexts.cend()) {
        // Texts that do not cut to the record's own bytes belong to another list.
        const std::array<QString, 5> &t = *texts;
        const int widths[] = {TagTextWidth, TagTextWidth, TagTextWidth, TagYearWidth, TagTextWidth};
        const QByteArray *bytes[] = {&r->TagTitle, &r->TagArtist, &r->TagAlbum, &r->TagYear,
                                     &r->TagComment};
        bool matches = true;
        for (std::size_t i = 0; i < t.size(); ++i)
            matches = matches && tagTextBytes(t[i], widths[i]) == *bytes[i];
        // On a mismatch the record still comes back, with its cut texts alone.
        if (matches)
            r->FullTexts = t;
    }
    return r;
}

std::optional<JobRecord> JobListReader::record()
{
    // Holds the reader at the marker or at its first fault: further calls give nothing and move
    // nothing.
    if (m_end != End::NotYet)
        return std::nullopt;
    // The marker stands where a path length would.
    if (m_bytes.size() - m_at >= 4 &&
        qFromLittleEndian<qint32>(m_bytes.constData() + m_at) == EndMarker) {
        m_at += 4;
        m_end = End::Marker;
        return std::nullopt;
    }
    JobRecord r;
    const std::optional<QByteArray> path = text();
    // Each read runs only when the one before it succeeded, so m_end keeps the first reason and
    // bitrate alone tells whether all three were read.
    const std::optional<qint32> priority = path ? integer() : std::nullopt;
    const std::optional<qint32> bitrate = priority ? integer() : std::nullopt;
    if (!bitrate)
        return std::nullopt;
    r.Path = *path;
    r.Priority = *priority;
    r.Bitrate = *bitrate;
    for (bool *flag : {&r.PrivateBit, &r.CopyrightBit, &r.CopyBit, &r.OriginalBit, &r.Checksums,
                       &r.DeleteSource, &r.Mono, &r.HasTag}) {
        const std::optional<char> b = byte();
        if (!b)
            return std::nullopt;
        *flag = *b != 0;
    }
    if (r.HasTag) {
        for (QByteArray *field :
             {&r.TagTitle, &r.TagArtist, &r.TagAlbum, &r.TagYear, &r.TagComment}) {
            std::optional<QByteArray> t = text();
            if (!t)
                return std::nullopt;
            *field = std::move(*t);
        }
        const std::optional<qint32> genre = integer();
        if (!genre)
            return std::nullopt;
        r.TagGenre = *genre;
    }
    return r;
}

void applyJobRecord(TFileData &row, const JobRecord &record, int textWidth)
{
    row.Priority = record.Priority;
    row.Bitrate = record.Bitrate;
    row.PrivateBit = record.PrivateBit;
    row.CopyrightBit = record.CopyrightBit;
    row.CopyBit = record.CopyBit;
    row.OriginalBit = record.OriginalBit;
    row.Checksums = record.Checksums;
    row.DeleteSource = record.DeleteSource;
    row.Mono = record.Mono;
    // Only folders that the row's own path ends in: a list from elsewhere cannot
    // send an MP3 out of the target folder, nor anywhere its source was not.
    const QString relative = safeRelativeFolder(QFile::decodeName(record.RelativeFolder));
    // For "/m/a/b/x.wav" this is "/m/a/b/", which ends in "/a/b/", so a kept "a/b/" is taken. The
    // slash put in front makes the match start at a whole folder name: "/m/xa/b/" does not fit.
    const QString folder = row.Path.left(row.Path.lastIndexOf(u'/') + 1);
    row.relativeFolder = folder.endsWith(u'/' + relative) ? relative : QString();
    // A record without a tag says nothing of the source's own, which the row has again.
    if (!record.HasTag)
        return;
    row.HasTag = true;
    if (record.FullTexts) {
        const std::array<QString, 5> &t = *record.FullTexts;
        storeTagFields(row,
                       {.title = t[0],
                        .artist = t[1],
                        .album = t[2],
                        .year = t[3],
                        .comment = t[4],
                        .genre = record.TagGenre},
                       textWidth);
    } else {
        // jobRecordOf cut these bytes to the ID3v1 widths when saving, so textWidth is not passed
        // on here.
        storeTagFields(row, {.title = QString::fromLatin1(record.TagTitle),
                             .artist = QString::fromLatin1(record.TagArtist),
                             .album = QString::fromLatin1(record.TagAlbum),
                             .year = QString::fromLatin1(record.TagYear),
                             .comment = QString::fromLatin1(record.TagComment),
                             .genre = record.TagGenre});
    }
}

QString jobListPath(const QString &executablePath, bool executableFolderOurs,
                    const QString &xdgStateHome, const QString &homePath)
{
    if (executableFolderOurs) {
        const qsizetype slash = executablePath.lastIndexOf(u'/');
        const QString folder = executablePath.left(slash + 1);
        QString name = executablePath.mid(slash + 1);
        // A leading dot marks a hidden file, not an extension.
        const qsizetype dot = name.lastIndexOf(u'.');
        // "tool.bin" and "tool" both give "tool.dat", while ".tool" gives ".tool.dat".
        if (dot > 0)
            name.truncate(dot);
        return folder + name + u".dat";
    }
    const QString stateHome =
        QDir::isAbsolutePath(xdgStateHome) ? xdgStateHome : homePath + u"/.local/state";
    // Cleaning removes the doubled slash that a state home ending in "/" would leave.
    return QDir::cleanPath(stateHome + u"/wendrow/wendrow.dat");
}

bool writableByUsAlone(const QString &folder)
{
    struct stat st
    {
    };
    const QByteArray name = QFile::encodeName(folder);
    // stat follows links, so a link is judged by the folder it leads to. A folder that cannot be
    // examined counts as not ours, which sends the list to the state home.
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // Mode 0755 passes, 0775 does not. The access call is needed besides the mode bits, as a file
    // system mounted read-only refuses writes that the bits allow; AT_EACCESS makes it ask for the
    // effective user, like the owner test.
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
}

QString jobListPath()
{
    const QString executable = QCoreApplication::applicationFilePath();
    return jobListPath(executable, writableByUsAlone(QFileInfo(executable).path()),
                       qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
}
