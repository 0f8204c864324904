/*
 * Checks that a job list survives being written and read back, byte for byte and record by record,
 * and that rows of the queue turn into records and back without losing what the list can hold.
 * Queue rows pass through jobRecordOf to a JobRecord and encodeJobList to bytes; readAll drives a
 * JobListReader over those bytes, and applyJobRecord puts the result into a row. Most layout
 * checks build on the records untagged() and tagged(), whose sizes the offset sums rely on. The
 * later tests settle where the list is kept, from the executable's path, the folder's permissions
 * and the state home.
 */
#include "queue/filedata.h"
#include "settings/joblist.h"
#include "tags/id3v1.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

using End = JobListReader::End;
using Records = std::vector<JobRecord>;

// Needed so that the types can be columns of a data table: addColumn and QFETCH carry values in a
// QVariant, which requires a registered metatype.
Q_DECLARE_METATYPE(JobRecord)
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(End)

// Names in a failure's log in place of numbers.
char *toString(End end)
{
    // Indexed by the enumerator's number, so the names must stand in the order of
    // JobListReader::End; a new enumerator without a name here would read past the array.
    static const char *const names[] = {"NotYet", "Marker", "WrongMagic", "Truncated", "Malformed"};
    // Qt Test frees the returned text with delete[], so it must be a heap copy and not the literal
    // itself.
    return qstrdup(names[int(end)]);
}

namespace {

// The two records of the independent writer's file below.
JobRecord untagged()
{
    // The path has 17 bytes, a length that flagBytesOtherThanOne() counts on. The record takes 4 +
    // 17 for the path, 8 for the two integers and 8 for the flags, 37 bytes in all. A changed
    // value must be changed in the Python script too.
    JobRecord r;
    r.Path = "/music/Take 1.wav";
    r.Priority = 2;
    r.Bitrate = 128;
    r.PrivateBit = true;
    r.CopyBit = true;
    r.Checksums = true;
    r.Mono = true;
    return r;
}

// Takes 104 bytes in the list: 4 + 19 for the path, 16 for integers and flags, 61 for the five
// texts with their lengths (4, 3, 0, 4 and 30 bytes of text), and 4 for the genre. Its flags are
// the reverse of those in untagged(), so that two swapped flags show up.
JobRecord tagged()
{
    JobRecord r;
    r.Path = "/m\xe9nage/song \xff.aiff"; // not UTF-8
    r.Priority = 5;
    r.Bitrate = 320;
    r.CopyrightBit = true;
    r.OriginalBit = true;
    r.DeleteSource = true;
    r.HasTag = true;
    r.TagTitle = "Caf\xe9";
    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // just "A".
    r.TagArtist = QByteArray("A\0B", 3);
    r.TagAlbum = "";
    r.TagYear = "1999";
    r.TagComment = QByteArray(30, 'c');
    r.TagGenre = 147;
    return r;
}

// The same two records, laid out by hand with Python's struct module.
constexpr char PythonWriter[] = R"(
import struct, sys
def i(v): return struct.pack('<i', v)
def t(b): return i(len(b)) + b
out = b'WRFILES'
out += t(b'/music/Take 1.wav') + i(2) + i(128) + bytes([1, 0, 1, 0, 1, 0, 1]) + bytes([0])
out += t(b'/m\xe9nage/song \xff.aiff') + i(5) + i(320) + bytes([0, 1, 0, 1, 0, 1, 0]) + bytes([1])
out += t(b'Caf\xe9') + t(b'A\x00B') + t(b'') + t(b'1999') + t(b'c' * 30) + i(147)
out += i(-1)
with open(sys.argv[1], 'wb') as f:
    f.write(out)
)";

// NotYet doubles as the mark of a reader that misbehaved, since no test expects it as a result.
struct ReadResult
{
    Records records;
    End end = End::NotYet;
};

// Gathers records until next() gives none, then asks for the reason. The loop allows size + 1
// calls, so empty input still gets one. If the limit is reached with records still coming, or
// next() gives one after the end, the result is NotYet and the caller's check of the end fails.
ReadResult readAll(const QByteArray &bytes)
{
    JobListReader reader(bytes);
    ReadResult result;
    // A record takes more than one byte, so a reader still giving records after
    // this many calls is not consuming its input.
    for (qsizetype calls = 0; calls <= bytes.size(); ++calls) {
        std::optional<JobRecord> r = reader.next();
        if (!r)
            break;
        result.records.push_back(*r);
    }
    result.end = reader.end();
    // Once ended, ended for good.
    if (reader.next())
        result.end = End::NotYet;
    return result;
}

// Overwrites four bytes with the value in little-endian order, as the file stores integers: -2
// becomes fe ff ff ff. The array comes in by value, so the caller's stays as it was. The cast to
// unsigned keeps the bits of a negative value and shifts in zeros. All four bytes from the offset
// on must exist.
QByteArray withInteger(QByteArray bytes, qsizetype at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(quint32(value) >> (8 * i));
    return bytes;
}

// A row queued with a tag, as the tag dialog leaves it.
TFileData taggedRow(const QString &title)
{
    TFileData row;
    row.Path = u"/music/song.wav"_s;
    row.HasTag = true;
    row.TagTitle = title;
    row.TagArtist = u"Artist"_s;
    row.TagAlbum = u"Album"_s;
    row.TagYear = u"2001"_s;
    row.TagComment = u"Note"_s;
    row.TagGenre = 12;
    return row;
}

} // namespace

class JobListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<Records>("records");
        // The tag is switched on with its texts left empty, so five zero lengths must still be
        // written and read; leaving them out would shift whatever follows.
        JobRecord emptyTexts;
        emptyTexts.Path = "/a.wav";
        emptyTexts.HasTag = true;
        JobRecord zeros = emptyTexts;
        // Zero bytes at both ends and in the middle catch code that treats a text as
        // zero-terminated or trims it.
        zeros.TagTitle = QByteArray("\0a\0", 3);
        zeros.TagYear = QByteArray(4, '\0');
        zeros.TagComment = QByteArray(30, '\0');
        zeros.TagGenre = 0;
        JobRecord noGenre = tagged();
        // In a genre field, -1 is an ordinary value, though the same four bytes in place of a path
        // length end the list.
        noGenre.TagGenre = -1;
        JobRecord oddNumbers = untagged();
        // An empty path has length 0, which must not be mistaken for the end marker. The priority
        // of -7 and the largest 32-bit bitrate must come back as they are, neither clamped nor
        // refused.
        oddNumbers.Path.clear();
        oddNumbers.Priority = -7;
        oddNumbers.Bitrate = 0x7fffffff;

        QTest::newRow("empty list") << Records{};
        QTest::newRow("no tag") << Records{untagged()};
        QTest::newRow("tag with all fields, genre 147") << Records{tagged()};
        QTest::newRow("tag with empty texts") << Records{emptyTexts};
        QTest::newRow("zero bytes inside texts") << Records{zeros};
        QTest::newRow("genre -1") << Records{noGenre};
        QTest::newRow("empty path, numbers at their limits") << Records{oddNumbers};
        // Tagged and untagged records alternate here, so a record read one byte too long or too
        // short spoils the one behind it.
        QTest::newRow("all in order")
            << Records{tagged(), untagged(), emptyTexts, zeros, noGenre, oddNumbers};
    }
    void roundTrip()
    {
        QFETCH(Records, records);
        const ReadResult read = readAll(encodeJobList(records));
        QCOMPARE(read.end, End::Marker);
        QVERIFY(read.records == records);
    }

    // A round trip alone would pass if writer and reader shared the same mistake. Here bytes made
    // without either are compared with the encoder's output and then given to the reader, which
    // pins down the format from both sides.
    void independentWriter()
    {
        if (!QFile::exists(u"/usr/bin/python3"_s))
            QSKIP("/usr/bin/python3 is missing");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"list.dat"_s);
        QProcess python;
        // With -c the first argument after the script is sys.argv[1], the file to write. The
        // script sits in a raw literal, so Python and not the C++ compiler interprets its
        // backslash escapes.
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(PythonWriter), path});
        // False also when the interpreter could not be started, so that case stops here as well.
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 python.readAllStandardError().constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected = file.readAll();

        // Must keep the order in which the script writes the two records.
        const Records records{untagged(), tagged()};
        QCOMPARE(encodeJobList(records), expected);
        const ReadResult read = readAll(expected);
        QCOMPARE(read.end, End::Marker);
        QVERIFY(read.records == records);
    }

    // Each flag has its own byte, in the order of the file.
    void flagPlaces_data()
    {
        QTest::addColumn<int>("place");
        for (int place = 0; place < 8; ++place)
            QTest::addRow("%d", place) << place;
    }
    void flagPlaces()
    {
        QFETCH(int, place);
        JobRecord r;
        r.Path = "p";
        // The order of these pointers is the order of the flag bytes in the file, and the row's
        // number picks one of them.
        bool *flags[] = {&r.PrivateBit, &r.CopyrightBit, &r.CopyBit, &r.OriginalBit,
                         &r.Checksums,  &r.DeleteSource, &r.Mono,    &r.HasTag};
        *flags[place] = true;
        QByteArray expected(8, '\0');
        expected[place] = 1;
        const QByteArray bytes = encodeJobList({r});
        // The flags begin at byte 20: 7 for the magic, 4 for the path length, 1 for the path "p"
        // and 8 for priority and bitrate. All eight are compared, so a flag that also set a
        // neighbour's byte would fail.
        QCOMPARE(bytes.mid(7 + 4 + 1 + 8, 8), expected);
        const ReadResult read = readAll(bytes);
        QCOMPARE(read.end, End::Marker);
        QVERIFY(read.records == Records{r});
    }

    // Any byte other than 0 is on, as it is for HasTag.
    void flagBytesOtherThanOne()
    {
        QByteArray bytes = encodeJobList({untagged()});
        // Byte 36. Where char is signed 0x80 is negative, so a reader testing for more than 0
        // would miss it.
        bytes[7 + 4 + 17 + 8] = char(0x80); // PrivateBit
        bytes[7 + 4 + 17 + 8 + 1] = 2;      // CopyrightBit
        const ReadResult read = readAll(bytes);
        QCOMPARE(read.records.size(), size_t(1));
        QVERIFY(read.records[0].PrivateBit);
        QVERIFY(read.records[0].CopyrightBit);
    }

    // Cut short anywhere: the records read whole before the cut, nothing more.
    void truncatedEverywhere()
    {
        const QByteArray full = encodeJobList({untagged(), tagged()});
        // The 4 bytes taken off are the end marker, which leaves the offset where the first record
        // ends: 48 - 4 = 44.
        const qsizetype firstEnd = encodeJobList({untagged()}).size() - 4;
        // The whole list has 152 bytes, so the second record ends at 148. Cuts from 44 to 147 give
        // one record; cuts from 148 to 151 give both, yet still count as truncated because the
        // marker is incomplete.
        const qsizetype secondEnd = full.size() - 4;
        for (qsizetype cut = 0; cut < full.size(); ++cut) {
            const ReadResult read = readAll(full.left(cut));
            Records expected;
            if (cut >= firstEnd)
                expected.push_back(untagged());
            if (cut >= secondEnd)
                expected.push_back(tagged());
            const QByteArray where = "cut at " + QByteArray::number(cut);
            QVERIFY2(read.records == expected, where.constData());
            // Fewer than 7 bytes cannot hold the magic, so they are reported as the wrong magic.
            // With exactly 7 the magic matches and the list is merely cut short.
            QVERIFY2(read.end == (cut < 7 ? End::WrongMagic : End::Truncated), where.constData());
        }
    }

    // Each length field of the two-record file, and the marker that stands where a
    // path length would, replaced by a bad value.
    void badLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("recordsBefore");
        QTest::addColumn<End>("end");
        const JobRecord t = tagged();
        const QByteArray full = encodeJobList({untagged(), t});
        struct Field
        {
            const char *name;
            qsizetype at;
            int recordsBefore;
        };
        // Each offset below is that of a length field and is worked out from the one before: its 4
        // bytes, then its text. The first record ends at 44, where the second path's length
        // stands.
        const qsizetype second = encodeJobList({untagged()}).size() - 4;
        // Past the path come 16 bytes, the two integers and eight flags: 44 + 4 + 19 + 16 = 83.
        // The artist then follows at 91, the album at 98, the year at 102 and the comment at 110.
        const qsizetype title = second + 4 + t.Path.size() + 16;
        const qsizetype artist = title + 4 + t.TagTitle.size();
        const qsizetype album = artist + 4 + t.TagArtist.size();
        const qsizetype year = album + 4 + t.TagAlbum.size();
        const qsizetype comment = year + 4 + t.TagYear.size();
        const Field fields[] = {
            {"first path", 7, 0},    {"second path", second, 1},
            {"title", title, 1},     {"artist", artist, 1},
            {"album", album, 1},     {"year", year, 1},
            {"comment", comment, 1}, {"marker", full.size() - 4, 2},
        };
        for (const Field &f : fields) {
            // The bytes that follow this length field, and so the largest length that would still
            // fit: 152 - 83 - 4 = 65 for the title, 0 for the marker. One more than that must
            // already be refused.
            const qint32 left = qint32(full.size() - f.at - 4);
            // A negative length other than the marker's -1 is malformed, in a text and in a path
            // alike.
            QTest::addRow("%s, -2", f.name)
                << withInteger(full, f.at, -2) << f.recordsBefore << End::Malformed;
            // The largest positive length. Added to an offset in 32 bits it would overflow and
            // could slip past a check of the bounds.
            QTest::addRow("%s, 0x7fffffff", f.name)
                << withInteger(full, f.at, 0x7fffffff) << f.recordsBefore << End::Truncated;
            QTest::addRow("%s, one past the end", f.name)
                << withInteger(full, f.at, left + 1) << f.recordsBefore << End::Truncated;
        }
        // Only a path length may be the marker.
        QTest::newRow("title, -1") << withInteger(full, title, -1) << 1 << End::Malformed;
    }
    void badLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, recordsBefore);
        const Records expected = Records{untagged(), tagged()};
        const ReadResult read = readAll(bytes);
        // Records read before the bad field are kept. A bad text length inside the second record
        // drops that whole record, so just the first remains.
        QVERIFY(read.records == Records(expected.begin(), expected.begin() + recordsBefore));
        QTEST(read.end, "end");
    }

    void magic_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<End>("end");
        // A complete record and marker without the 7 letters, so the rows built from it differ in
        // nothing but the magic.
        const QByteArray rest = encodeJobList({untagged()}).mid(7);
        QTest::newRow("empty") << QByteArray() << false << End::WrongMagic;
        QTest::newRow("six letters") << QByteArray("WRFILE") << false << End::WrongMagic;
        QTest::newRow("lower case") << "wrfiles" + rest << false << End::WrongMagic;
        QTest::newRow("one letter off") << "WRFILEZ" + rest << false << End::WrongMagic;
        QTest::newRow("records without magic") << rest << false << End::WrongMagic;
        QTest::newRow("magic alone") << QByteArray("WRFILES") << true << End::Truncated;
        QTest::newRow("magic and marker") << encodeJobList({}) << true << End::Marker;
    }
    void magic()
    {
        QFETCH(QByteArray, bytes);
        JobListReader reader(bytes);
        // Asked before the first next(), so the answer must be settled once the reader is
        // constructed.
        QTEST(reader.magicMatched(), "matched");
        QVERIFY(!reader.next());
        QTEST(reader.end(), "end");
    }

    // A row's texts come back whole through the extension after the marker, while
    // the records before it are byte for byte what an earlier version wrote and
    // reads: it stops at the marker.
    void fullTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        // The title has 13 + 187 = 200 characters, far more than the 30 an ID3v1 field holds and
        // none of its letters in ISO-8859-1.
        QTest::newRow("200 Cyrillic characters")
            << u"Мумий Тролль "_s + QString(187, u'ж') << u"Мумий Тролль"_s;
        QTest::newRow("Japanese") << u"丸の内サディスティック"_s << u"椎名林檎"_s;
        QTest::newRow("ISO-8859-1") << u"Café"_s << u"Ærø"_s;
    }
    void fullTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, artist);
        TFileData row;
        row.Path = u"/music/a.wav"_s;
        row.HasTag = true;
        // The comment lies outside ISO-8859-1 in every row, so even the row with a Latin title has
        // a text that the plain record cannot hold, and the extension must be written.
        storeTagFields(row, {.title = title, .artist = artist, .comment = u"ё"_s, .genre = 3},
                       FullTagTextWidth);
        QCOMPARE(row.TagTitle, title);
        const JobRecord record = jobRecordOf(row);
        const QByteArray bytes = encodeJobList({untagged(), record});
        JobRecord plain = record;
        // Without the full texts the record encodes as a plain list, which serves as the earlier
        // version's output.
        plain.FullTexts.reset();
        const QByteArray earlier = encodeJobList({untagged(), plain});
        // The plain list ends with its marker, so this also shows that the extension starts behind
        // it.
        QVERIFY(bytes.startsWith(earlier));
        QVERIFY(bytes.size() > earlier.size());

        const ReadResult read = readAll(bytes);
        QCOMPARE(read.end, End::Marker);
        QCOMPARE(read.records.size(), size_t(2));
        // The first record has no tag, so the texts must find their way to the second one and not
        // simply to the first in the list.
        QVERIFY(!read.records[0].FullTexts);
        TFileData restored;
        applyJobRecord(restored, read.records[1], FullTagTextWidth);
        QCOMPARE(restored.TagTitle, title);
        QCOMPARE(restored.TagArtist, artist);
        QCOMPARE(restored.TagComment, u"ё"_s);
        QCOMPARE(restored.TagGenre, 3);
        // Without an ID3v2 tag the row keeps what the ID3v1 field holds.
        TFileData cut;
        applyJobRecord(cut, read.records[1]);
        // The width is left out here and the default cuts to 30 characters. They are still the
        // Cyrillic or Japanese ones, taken from the full texts and not from the record's question
        // marks.
        QCOMPARE(cut.TagTitle, title.left(30));

        // A list of the earlier version reads as it always did.
        const ReadResult old = readAll(earlier);
        QVERIFY(old.records == (Records{untagged(), plain}));
        TFileData oldRow;
        applyJobRecord(oldRow, old.records[1], FullTagTextWidth);
        // What is left without the extension: characters outside ISO-8859-1 were stored as
        // question marks, so the Japanese title comes back as eleven of them.
        QCOMPARE(oldRow.TagTitle, QString::fromLatin1(record.TagTitle));
    }

    // An extension cut short or damaged anywhere is not taken at all; the records
    // stay as the plain list has them.
    void damagedTexts()
    {
        TFileData row;
        row.Path = u"/a.wav"_s;
        row.HasTag = true;
        storeTagFields(row, {.title = u"Мумий Тролль"_s}, FullTagTextWidth);
        JobRecord plain = jobRecordOf(row);
        plain.FullTexts.reset();
        const QByteArray full = encodeJobList({jobRecordOf(row)});
        // The offset just behind the end marker. Cuts start here, with the extension gone
        // entirely, and run to one byte short of the whole; the list proper is complete in each
        // case, so the end stays Marker and not Truncated.
        const qsizetype marker = encodeJobList({plain}).size();
        for (qsizetype cut = marker; cut < full.size(); ++cut) {
            const ReadResult read = readAll(full.left(cut));
            const QByteArray where = "cut at " + QByteArray::number(cut);
            QVERIFY2(read.records == Records{plain}, where.constData());
            QVERIFY2(read.end == End::Marker, where.constData());
        }
        // Texts whose cut is not the record's own belong to another list.
        JobRecord other = jobRecordOf(row);
        // The full texts still belong to the old title. The reader finds that they do not shorten
        // to the title in the record and drops them, while the record itself is kept.
        other.TagTitle = "Something else";
        const ReadResult read = readAll(encodeJobList({other}));
        QCOMPARE(read.records.size(), size_t(1));
        QVERIFY(!read.records[0].FullTexts);
    }

    void recordOfRow()
    {
        TFileData row;
        row.Path = u"/música/ä b.wav"_s;
        row.Priority = 4;
        row.Bitrate = 192;
        row.CopyBit = true;
        row.DeleteSource = true;
        // A removed tag leaves its fields behind; none of them is written.
        blankTagFields(row);
        JobRecord expected;
        // The path is stored as UTF-8, so ú takes the two bytes c3 ba, unlike the tag texts, where
        // a letter of ISO-8859-1 takes one.
        expected.Path = "/m\xc3\xbasica/\xc3\xa4 b.wav";
        expected.Priority = 4;
        expected.Bitrate = 192;
        expected.CopyBit = true;
        expected.DeleteSource = true;
        QVERIFY(jobRecordOf(row) == expected);
        // Nothing follows the flags but the marker: 7 + 4 + 17 + 16 + 4 = 48 bytes, so neither tag
        // fields nor an extension were written.
        QCOMPARE(encodeJobList({jobRecordOf(row)}).size(), 7 + 4 + expected.Path.size() + 16 + 4);
    }

    // The tag texts take the block's bytes, so a restored row writes the same block.
    void tagTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << u"Title"_s << QByteArray("Title");
        QTest::newRow("ISO-8859-1 letters") << u"Ångström ÿ"_s << QByteArray("\xc5ngstr\xf6m \xff");
        // The letter and its accent are two characters in the string but must become the single
        // byte e9; converted without composing first, the accent would turn into a question mark.
        QTest::newRow("combining accent composed") << u"e\u0301"_s << QByteArray("\xe9");
        QTest::newRow("outside ISO-8859-1") << u"日本"_s << QByteArray("??");
        // The note is a surrogate pair, two QChars that must give one question mark and not two.
        QTest::newRow("outside the BMP, one character") << u"a🎵b"_s << QByteArray("a?b");
        QTest::newRow("zero characters") << QString(3, QChar(0)) << QByteArray(3, '\0');
        QTest::newRow("cut to 30") << QString(40, u'x') << QByteArray(30, 'x');
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void tagTexts()
    {
        QFETCH(QString, title);
        const TFileData row = taggedRow(title);
        const JobRecord record = jobRecordOf(row);
        QTEST(record.TagTitle, "bytes");
        QCOMPARE(record.TagYear, QByteArray("2001"));
        QCOMPARE(record.TagGenre, 12);

        TFileData restored;
        restored.Path = row.Path;
        // The record goes through the bytes of a list on its way, and at() throws if the reader
        // gave none.
        applyJobRecord(restored, readAll(encodeJobList({record})).records.at(0));
        QCOMPARE(id3v1Block(restored), id3v1Block(row));
    }

    // The folders below the searched one go after the end marker: a list with them
    // reads back whole, and a reader that stops at the marker sees the list as ever.
    void relativeFolders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("folders");
        JobRecord alone = untagged();
        JobRecord inTree = tagged();
        inTree.RelativeFolder = "Album/CD 1/F\xc3\xbcr/";
        const QByteArray plain = encodeJobList({untagged(), tagged()});
        const QByteArray withFolders = encodeJobList({alone, inTree});
        // The plain list ends with the marker, so whatever lies from this offset on in the longer
        // list is the extension.
        const qsizetype markerEnd = plain.size();
        QTest::newRow("none: the list as it always was") << plain << QList<QByteArray>{{}, {}};
        QTest::newRow("round trip") << withFolders << QList<QByteArray>{{}, inTree.RelativeFolder};
        // Another extension between the marker and this one is stepped over.
        QTest::newRow("after another extension")
            << plain + QByteArray("WRTEXTS\x00\x00\x00\x00\xff\xff\xff\xff", 15) +
                   withFolders.mid(markerEnd)
            << QList<QByteArray>{{}, inTree.RelativeFolder};
        // A single missing byte discards the folders but leaves both records and the end marker
        // valid.
        QTest::newRow("cut short: not taken")
            << withFolders.left(withFolders.size() - 1) << QList<QByteArray>{{}, {}};
        QByteArray longer = withFolders;
        // Raises the lowest byte of the length behind the extension's seven-letter name, so the
        // extension claims one byte more than there is.
        longer[markerEnd + 7] = char(longer[markerEnd + 7] + 1);
        QTest::newRow("length past the end: not taken") << longer << QList<QByteArray>{{}, {}};
    }
    void relativeFolders()
    {
        QFETCH(QByteArray, bytes);
        const ReadResult read = readAll(bytes);
        QCOMPARE(read.end, End::Marker);
        // Both records are collected, an empty entry standing for no folder, so a folder given to
        // the wrong record shows as well.
        QList<QByteArray> folders;
        for (const JobRecord &r : read.records)
            folders << r.RelativeFolder;
        QTEST(folders, "folders");
    }

    // A row takes folders only when they are plain names its own path ends in.
    void applyRelativeFolder_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("applied");
        QTest::newRow("its own") << QByteArray("Album/CD1/") << u"Album/CD1/"_s;
        // Fewer folders than the path has are accepted as long as they are its last ones: "CD1/"
        // is how /m/Album/CD1/ ends.
        QTest::newRow("part of its own") << QByteArray("CD1/") << u"CD1/"_s;
        QTest::newRow("not its own") << QByteArray("Other/") << QString();
        QTest::newRow("a way out") << QByteArray("../CD1/") << QString();
        // This is exactly the row's own folder, but the leading slash makes it no relative path
        // and it is dropped.
        QTest::newRow("absolute") << QByteArray("/m/Album/CD1/") << QString();
        QTest::newRow("none") << QByteArray() << QString();
    }
    void applyRelativeFolder()
    {
        QFETCH(QByteArray, stored);
        JobRecord r = untagged();
        r.RelativeFolder = stored;
        TFileData row;
        row.Path = u"/m/Album/CD1/01.wav"_s;
        applyJobRecord(row, r);
        QTEST(row.relativeFolder, "applied");
        // The way back: a row's folder goes into the record unchanged.
        row.relativeFolder = u"Album/CD1/"_s;
        QCOMPARE(jobRecordOf(row).RelativeFolder, QByteArray("Album/CD1/"));
    }

    void apply()
    {
        JobRecord r;
        r.Path = "/music/song.wav";
        r.Priority = 4;
        r.Bitrate = 320;
        r.CopyrightBit = true;
        r.OriginalBit = true;
        r.Checksums = true;
        r.Mono = true;
        r.HasTag = true;
        // The texts are longer than their fields, as a damaged or foreign list may have them: 40
        // and 31 bytes for 30, six for the year's four. Applying the record must cut them.
        r.TagTitle = QByteArray(40, 't');
        r.TagArtist = "Caf\xe9";
        r.TagAlbum = QByteArray(31, 'a');
        r.TagYear = "199912";
        // 43 bytes, cut to 30: x, the zero byte, y and 27 times c. The zero byte counts as a
        // character and does not end the text.
        r.TagComment = QByteArray("x\0y", 3) + QByteArray(40, 'c');
        r.TagGenre = 7;

        TFileData row;
        // The row starts with values that differ from the record's, and with three flags on that
        // the record has off, so a field left unassigned or a flag merely added would be noticed.
        row.Bitrate = 128;
        row.Priority = 2;
        row.PrivateBit = true;
        row.CopyBit = true;
        row.DeleteSource = true;
        row.ExpectedBytes = 960004;
        applyJobRecord(row, r);

        QCOMPARE(row.Priority, 4);
        QCOMPARE(row.Bitrate, 320);
        const bool flags[] = {row.PrivateBit, row.CopyrightBit, row.CopyBit, row.OriginalBit,
                              row.Checksums,  row.DeleteSource, row.Mono,    row.HasTag};
        // In the order of the array above; PrivateBit, CopyBit and DeleteSource must have been
        // cleared.
        const bool expectedFlags[] = {false, true, false, true, true, false, true, true};
        QVERIFY(std::equal(std::begin(flags), std::end(flags), std::begin(expectedFlags)));
        QCOMPARE(row.TagTitle, QString(30, u't'));
        QCOMPARE(row.TagArtist, u"Café"_s);
        QCOMPARE(row.TagAlbum, QString(30, u'a'));
        QCOMPARE(row.TagYear, u"1999"_s);
        QCOMPARE(row.TagComment, QString(u"x"_s + QChar(0) + u"y" + QString(27, u'c')));
        QCOMPARE(row.TagGenre, 7);
        QCOMPARE(row.ExpectedBytes, qint64(960004)); // the window's to work out again
    }

    void applyWithoutTag()
    {
        JobRecord r = untagged();
        TFileData row;
        // The record carries no tag, so its genre must not reach the row.
        row.TagGenre = -1;
        applyJobRecord(row, r);
        QCOMPARE(row.HasTag, false);
        QVERIFY(row.TagTitle.isEmpty() && row.TagYear.isEmpty() && row.TagComment.isEmpty());
        QCOMPARE(row.TagGenre, -1);
        QCOMPARE(row.Bitrate, 128);
        QVERIFY(row.PrivateBit && row.CopyBit && row.Checksums && row.Mono);
        QVERIFY(!row.CopyrightBit && !row.OriginalBit && !row.DeleteSource);
    }

    // The row's tag came from its source; a record without one leaves it be.
    void applyWithoutTagKeepsTheSourceTag()
    {
        TFileData row;
        row.HasTag = true;
        storeTagFields(row, {.title = u"From the source"_s, .genre = 3});
        // Set after the tag is stored, to show that applying the record does not clear the track
        // either.
        row.TagTrack = 9;
        applyJobRecord(row, untagged());
        QCOMPARE(row.HasTag, true);
        QCOMPARE(row.TagTitle, u"From the source"_s);
        QCOMPARE(row.TagGenre, 3);
        QCOMPARE(row.TagTrack, 9);
        // The record was applied all the same: its encoding settings are taken even though the tag
        // is left alone.
        QCOMPARE(row.Bitrate, 128);
    }

    void path_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("stateHome");
        QTest::addColumn<QString>("expected");
        const QString exe = u"/opt/wendrow/bin/wendrow"_s;
        QTest::newRow("beside, no extension")
            << exe << true << QString() << u"/opt/wendrow/bin/wendrow.dat"_s;
        QTest::newRow("beside, state home set")
            << exe << true << u"/state"_s << u"/opt/wendrow/bin/wendrow.dat"_s;
        QTest::newRow("beside, extension replaced")
            << u"/opt/w/wendrow.bin"_s << true << QString() << u"/opt/w/wendrow.dat"_s;
        // The name keeps its first dot: wendrow.2.92 loses .92 and becomes wendrow.2.dat.
        QTest::newRow("beside, last extension only")
            << u"/opt/w/wendrow.2.92"_s << true << QString() << u"/opt/w/wendrow.2.dat"_s;
        // A search for the last dot in the whole path would cut at /opt/w and lose the program's
        // name.
        QTest::newRow("beside, dot in a folder only")
            << u"/opt/w.d/wendrow"_s << true << QString() << u"/opt/w.d/wendrow.dat"_s;
        QTest::newRow("beside, name cased as it is")
            << u"/opt/w/Wendrow"_s << true << QString() << u"/opt/w/Wendrow.dat"_s;
        QTest::newRow("unwritable, state home set")
            << exe << false << u"/var/state"_s << u"/var/state/wendrow/wendrow.dat"_s;
        QTest::newRow("unwritable, state home with a slash")
            << exe << false << u"/var/state/"_s << u"/var/state/wendrow/wendrow.dat"_s;
        QTest::newRow("unwritable, no state home")
            << exe << false << QString() << u"/home/u/.local/state/wendrow/wendrow.dat"_s;
        // A relative state home would make the place depend on the working directory, so the
        // default below the home folder is used.
        QTest::newRow("unwritable, relative state home ignored")
            << exe << false << u"state"_s << u"/home/u/.local/state/wendrow/wendrow.dat"_s;
        // Away from the program the file has a fixed name, whatever the executable is called.
        QTest::newRow("unwritable, other executable name")
            << u"/usr/bin/other.bin"_s << false << QString()
            << u"/home/u/.local/state/wendrow/wendrow.dat"_s;
    }
    void path()
    {
        QFETCH(QString, executable);
        QFETCH(bool, writable);
        QFETCH(QString, stateHome);
        QTEST(jobListPath(executable, writable, stateHome, u"/home/u"_s), "expected");
    }

    // Beside the program only in a folder no one else can put a list in; the list
    // names files to delete after encoding.
    void programFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("beside");
        QTest::newRow("0755") << 0755 << false << true;
        QTest::newRow("0700") << 0700 << false << true;
        QTest::newRow("group may write") << 0775 << false << false;
        QTest::newRow("others may write") << 0757 << false << false;
        QTest::newRow("anyone may write") << 0777 << false << false;
        // The sticky bit keeps others from removing files but not from adding one, so the folder
        // is refused like any that others may write to.
        QTest::newRow("anyone may write, sticky") << 01777 << false << false;
        QTest::newRow("another user's") << 0755 << true << false;
    }
    void programFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(bool, beside);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // chmod sets the mode as given, whereas a mode passed when creating a folder would be
        // reduced by the umask.
        QVERIFY(::chmod(folder.constData(), mode_t(mode)) == 0);
        // Needs root, which can write to the folder whoever owns it; the refusal must therefore
        // come from comparing the owner, as the mode 0755 is accepted in the first row.
        if (otherOwner && ::chown(folder.constData(), ::geteuid() + 1, ::getegid()) != 0)
            QSKIP("giving the folder to another user needs root");
        const QString executable = dir.path() + u"/wendrow"_s;
        QCOMPARE(jobListPath(executable, writableByUsAlone(dir.path()), u"/state"_s, u"/home/u"_s),
                 beside ? dir.path() + u"/wendrow.dat"_s : u"/state/wendrow/wendrow.dat"_s);
    }

    void notAFolder()
    {
        QTemporaryDir dir;
        QVERIFY(!writableByUsAlone(dir.filePath(u"gone"_s)));
        QFile file(dir.filePath(u"file"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists and could be written to, but no list can be put inside it.
        QVERIFY(!writableByUsAlone(file.fileName()));
    }

    // This test's own folder in the build tree is writable.
    void pathOfThisProcess()
    {
        // Without arguments the path is worked out from the running program: the executable
        // test_joblist has no extension, so .dat is appended.
        QCOMPARE(jobListPath(),
                 QString(QCoreApplication::applicationDirPath() + u"/test_joblist.dat"));
    }
};

// Provides a QCoreApplication, which applicationDirPath() needs, without requiring a display.
QTEST_GUILESS_MAIN(JobListTest)
#include "test_joblist.moc"
