// The tags of WAV, AIFF and FLAC sources, in chunks and blocks built byte by byte: a WAV's
// LIST/INFO and "id3 " chunks, an AIFF's "ID3 " and text chunks, a FLAC's Vorbis comments,
// read as intake reads them and, where the probe's shortcut stands in, as TagLib does.
#include "support/audiofixtures.h"
#include "tags/sourcetags.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace fixtures;

namespace {

// The tag chunks come after 4000 bytes of sound, so a reader has to step over the data chunk to
// find them.
QByteArray wavWith(const QByteArray &tagChunks)
{
    return riffWave(riffChunk("fmt ", fmtBody()) + riffChunk("data", QByteArray(4000, 0)) +
                    tagChunks);
}

// The two zero numbers at the start of SSND are its offset and block size, which the format puts
// before the samples.
QByteArray aiffWith(const QByteArray &tagChunks)
{
    return formAiff(aiffChunk("COMM", commBody()) +
                    aiffChunk("SSND", be32(0) + be32(0) + QByteArray(4000, 0)) + tagChunks);
}

// A FLAC stream of the given metadata blocks after STREAMINFO, then a frame's sync code
// and some audio.
QByteArray flacWith(const QList<std::pair<int, QByteArray>> &blocks, qsizetype audio = 400)
{
    // Builds a block header of four bytes: the top bit of the first marks the last block, its
    // other seven bits hold the type, and the body's size follows as 24 bits, high byte first. A
    // body of 20000 bytes gives 0x00 0x4E 0x20. A body of 16 MiB or more would not fit.
    const auto block = [](int type, const QByteArray &body, bool last) -> QByteArray {
        const quint32 n = quint32(body.size());
        return QByteArray(1, char(type | (last ? 0x80 : 0))) + char(n >> 16) + char(n >> 8) +
               char(n) + body;
    };
    // mid(8, 34) passes over the four letters of "fLaC" and the block's own header to take just
    // the 34 bytes of STREAMINFO. With no further blocks it must carry the last mark itself.
    QByteArray bytes = "fLaC" + block(0, flac().mid(8, 34), blocks.isEmpty());
    // Just the final block gets the last mark; a reader takes what follows it for audio.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        bytes += block(blocks[i].first, blocks[i].second, i + 1 == blocks.size());
    return bytes + QByteArray("\xff\xf8\x69\x08", 4) + QByteArray(audio, 'a');
}

// Lays out the block with low bytes first: the vendor's length at 0, "Vendor" at 4, the number of
// fields at 10, the first field's length at 14 and its text at 18. The tests that spoil a length
// write to these offsets, so another vendor text would shift them.
QByteArray vorbisComment(const QList<QByteArray> &fields)
{
    QByteArray body = le32(6) + "Vendor" + le32(quint32(fields.size()));
    for (const QByteArray &field : fields)
        body += le32(quint32(field.size())) + field;
    return body;
}

// The block type that the FLAC format gives to Vorbis comments.
constexpr int flacComment = 4;

// Adds up to the fixed 128 bytes: 3 + 30 + 60 + 4 + 30 + 1. Artist, album and comment stay blank,
// and 255 stands for no genre. leftJustified does not shorten, so a title over 30 bytes or a year
// over 4 would spoil the size.
QByteArray id3v1(const QByteArray &title, const QByteArray &year)
{
    return "TAG" + title.leftJustified(30, '\0') + QByteArray(60, '\0') +
           year.leftJustified(4, '\0') + QByteArray(30, '\0') + char(255);
}

// "(32)" is a genre given by its ID3 number and "3/12" a track with its total: the tests expect
// Classical and track 3 from them.
const QList<std::pair<QByteArray, QString>> id3Frames{
    {"TIT2", u"Café 日本"_s}, {"TPE1", u"Ensemble"_s}, {"TALB", u"Hall"_s},
    {"TYER", u"2019"_s},      {"TCON", u"(32)"_s},     {"TRCK", u"3/12"_s},
};

} // namespace

// Lets the type be a column of a data table, since addColumn and QFETCH handle values through
// their metatype.
Q_DECLARE_METATYPE(SourceTags)
Q_DECLARE_METATYPE(SeenTags::Kind)

class SourceTagsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row has a file name of its own, as the rows share one directory. The ending is part of
    // the test: it tells the reader which format to expect.
    void chunks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SourceTags>("want");

        const SourceTags fromId3{.title = u"Café 日本"_s,
                                 .artist = u"Ensemble"_s,
                                 .album = u"Hall"_s,
                                 .year = u"2019"_s,
                                 .genre = u"Classical"_s,
                                 .track = 3};
        // The full date in ICRD is cut to its year.
        QTest::newRow("wav INFO in UTF-8") << u"a.wav"_s
                                           << wavWith(infoList({{"INAM", u"Café 日本"_s.toUtf8()},
                                                                {"IART", "Ensemble"},
                                                                {"IPRD", "Hall"},
                                                                {"ICRD", "2001-05-01"},
                                                                {"IGNR", "Jazz"},
                                                                {"IPRT", "5"},
                                                                {"ICMT", "Take two"}}))
                                           << SourceTags{.title = u"Café 日本"_s,
                                                         .artist = u"Ensemble"_s,
                                                         .album = u"Hall"_s,
                                                         .year = u"2001"_s,
                                                         .comment = u"Take two"_s,
                                                         .genre = u"Jazz"_s,
                                                         .track = 5};
        // These bytes are not valid UTF-8, which makes the reader fall back to Latin-1.
        QTest::newRow("wav INFO in Latin-1")
            << u"b.wav"_s << wavWith(infoList({{"INAM", "Caf\xe9 au lait"}, {"IART", "Bj\xf6rk"}}))
            << SourceTags{.title = u"Café au lait"_s, .artist = u"Björk"_s};
        // The length of 8 keeps the three zero bytes in the array; without it the text would end
        // at the first one.
        QTest::newRow("wav INFO padded with zero bytes")
            << u"c.wav"_s << wavWith(infoList({{"INAM", QByteArray("Title\0\0\0", 8)}}))
            << SourceTags{.title = u"Title"_s};
        QTest::newRow("wav id3 chunk")
            << u"d.wav"_s << wavWith(riffChunk("id3 ", id3v23(id3Frames))) << fromId3;
        QTest::newRow("wav ID3 chunk in capitals")
            << u"e.wav"_s << wavWith(riffChunk("ID3 ", id3v23(id3Frames))) << fromId3;
        // The choice is made field by field: the title is in both and comes from ID3, the album is
        // in INFO alone and is still used.
        QTest::newRow("wav id3 first, INFO for what it lacks")
            << u"f.wav"_s
            << wavWith(riffChunk("id3 ", id3v23({{"TIT2", u"From ID3"_s}})) +
                       infoList({{"INAM", "From INFO"}, {"IPRD", "Album of INFO"}}))
            << SourceTags{.title = u"From ID3"_s, .album = u"Album of INFO"_s};
        QTest::newRow("aiff ID3 chunk")
            << u"g.aiff"_s << aiffWith(aiffChunk("ID3 ", id3v23(id3Frames))) << fromId3;
        QTest::newRow("aif ID3 chunk")
            << u"h.aif"_s << aiffWith(aiffChunk("ID3 ", id3v23({{"TPE1", u"Solo"_s}})))
            << SourceTags{.artist = u"Solo"_s};
        QTest::newRow("aiff NAME, AUTH and ANNO")
            << u"t1.aiff"_s
            << aiffWith(aiffChunk("NAME", u"Café 日本"_s.toUtf8()) + aiffChunk("AUTH", "Ensemble") +
                        aiffChunk("ANNO", "Take two"))
            << SourceTags{
                   .title = u"Café 日本"_s, .artist = u"Ensemble"_s, .comment = u"Take two"_s};
        // Built without aiffWith, which can only put chunks after the sound.
        QTest::newRow("aif text chunks before the sound")
            << u"t2.aif"_s
            << formAiff(aiffChunk("NAME", "Early") + aiffChunk("COMM", commBody()) +
                        aiffChunk("SSND", be32(0) + be32(0) + QByteArray(4000, 0)))
            << SourceTags{.title = u"Early"_s};
        // The ID3 chunk stands between the two text chunks, so the outcome depends on the kind of
        // chunk and not on its place.
        QTest::newRow("aiff ID3 first, text chunks for what it lacks")
            << u"t3.aiff"_s
            << aiffWith(aiffChunk("NAME", "From NAME") +
                        aiffChunk("ID3 ", id3v23({{"TIT2", u"From ID3"_s}})) +
                        aiffChunk("AUTH", "From AUTH"))
            << SourceTags{.title = u"From ID3"_s, .artist = u"From AUTH"_s};
        // AUTH is 7 bytes long with its two zeros, and an AIFF chunk of odd size is followed by a
        // pad byte. ANNO is found only if that byte is stepped over. The blanks around "Said" are
        // trimmed.
        QTest::newRow("aiff text in Latin-1, of odd size, padded with zero bytes")
            << u"t4.aiff"_s
            << aiffWith(aiffChunk("NAME", "Caf\xe9") +
                        aiffChunk("AUTH", QByteArray("Bj\xf6rk\0\0", 7)) +
                        aiffChunk("ANNO", "  Said  "))
            << SourceTags{.title = u"Café"_s, .artist = u"Björk"_s, .comment = u"Said"_s};
        QTest::newRow("aiff copyright for a missing comment")
            << u"t5.aiff"_s << aiffWith(aiffChunk("(c) ", "1991 Label"))
            << SourceTags{.comment = u"© 1991 Label"_s};
        // The sign is already there and must not be doubled.
        QTest::newRow("aiff copyright with its own sign")
            << u"t6.aiff"_s << aiffWith(aiffChunk("(c) ", u"© 1991 Label"_s.toUtf8()))
            << SourceTags{.comment = u"© 1991 Label"_s};
        // ANNO wins although it comes later in the file.
        QTest::newRow("aiff ANNO before the copyright")
            << u"t7.aiff"_s << aiffWith(aiffChunk("(c) ", "1991 Label") + aiffChunk("ANNO", "Note"))
            << SourceTags{.comment = u"Note"_s};
        // A blank ANNO and an empty NAME do not count as found, so the next chunk of the same name
        // gets its turn. After "First" the search for a comment is over.
        QTest::newRow("aiff the first ANNO with text")
            << u"t8.aiff"_s
            << aiffWith(aiffChunk("ANNO", "  ") + aiffChunk("ANNO", "First") +
                        aiffChunk("ANNO", "Second") + aiffChunk("NAME", "") +
                        aiffChunk("NAME", "Name"))
            << SourceTags{.title = u"Name"_s, .comment = u"First"_s};
        // AUTH claims 100000 bytes, far more than the file has; the title before it must survive.
        QTest::newRow("aiff chunk past the end costs itself only")
            << u"t9.aiff"_s
            << aiffWith(aiffChunk("NAME", "Kept") + aiffChunk("AUTH", "Lost", 100000))
            << SourceTags{.title = u"Kept"_s};
        QTest::newRow("aiff ID3 chunk before a chunk past the end")
            << u"t9b.aiff"_s
            << aiffWith(aiffChunk("ID3 ", id3v23(id3Frames)) + aiffChunk("ANNO", "Said") +
                        aiffChunk("AUTH", "Lost", 100000))
            << [&] {
                   // Starts from the ID3 values and adds the comment, which the ID3 frames lack
                   // and ANNO supplies.
                   SourceTags said = fromId3;
                   said.comment = u"Said"_s;
                   return said;
               }();
        // The chunk with a name of control characters must not end the search: AUTH comes after
        // it.
        QTest::newRow("aiff texts beside a chunk of an invalid name")
            << u"t9c.aiff"_s
            << aiffWith(aiffChunk("NAME", "Named") + aiffChunk("\x01\x02\x03\x04", "odd") +
                        aiffChunk("AUTH", "After"))
            << SourceTags{.title = u"Named"_s, .artist = u"After"_s};
        // The text has 20001 bytes, of which 4096 are read. The x takes one and each é two, so
        // 2047 of them fill 4095 bytes and the cut splits the next é. That half must be dropped
        // without making the whole text look like Latin-1, and AUTH behind the unread rest must
        // still be found.
        QTest::newRow("aiff long text read in part")
            << u"t10.aiff"_s
            << aiffWith(aiffChunk("NAME", "x" + u"é"_s.repeated(10000).toUtf8()) +
                        aiffChunk("AUTH", "After"))
            << SourceTags{.title = u"x"_s + u"é"_s.repeated(2047), .artist = u"After"_s};
        // In Latin-1 one byte is one character, so the same limit of 4096 bytes gives 4096
        // characters.
        QTest::newRow("aiff long Latin-1 text read in part")
            << u"t11.aiff"_s << aiffWith(aiffChunk("NAME", QByteArray(5000, '\xe9')))
            << SourceTags{.title = QString(4096, u'é')};
        // NAME has a meaning in AIFF only.
        QTest::newRow("aiff text chunks of a wav are no tags")
            << u"t12.wav"_s << wavWith(riffChunk("NAME", "Not read")) << SourceTags{};
        QTest::newRow("wav without tags") << u"i.wav"_s << wavWith({}) << SourceTags{};
        // A value of blanks is trimmed to nothing, and the tags as a whole must then report
        // themselves empty.
        QTest::newRow("wav INFO of blanks")
            << u"j.wav"_s << wavWith(infoList({{"INAM", "   "}})) << SourceTags{};
        QTest::newRow("aiff without tags") << u"k.aiff"_s << aiffWith({}) << SourceTags{};
        QTest::newRow("not audio at all") << u"l.wav"_s << QByteArray("text") << SourceTags{};
    }
    // Reads the file by its path alone, without a result from the probe. The total number of
    // tracks is not compared here.
    void chunks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(SourceTags, want);
        const QString path = write(QDir(m_dir.path()), name, bytes);
        QVERIFY(!path.isEmpty());
        const SourceTags got = readSourceTags(path);
        QCOMPARE(got.title, want.title);
        QCOMPARE(got.artist, want.artist);
        QCOMPARE(got.album, want.album);
        QCOMPARE(got.year, want.year);
        QCOMPARE(got.comment, want.comment);
        QCOMPARE(got.genre, want.genre);
        QCOMPARE(got.track, want.track);
        QCOMPARE(got.isEmpty(), want.isEmpty());
    }

    // What the probe saw stands in for TagLib only where TagLib would read the same.
    void seenByTheProbe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // What the probe is expected to report. Unknown means that it makes no claim about the
        // tags, so they have to come from the file itself.
        QTest::addColumn<SeenTags::Kind>("kind");
        QTest::addColumn<SourceTags>("want");
        using Kind = SeenTags::Kind;
        const QByteArray comments =
            vorbisComment({"TITLE=Caf\xc3\xa9", "ARTIST=Ensemble", "ALBUM=Hall", "DATE=2019",
                           "GENRE=Jazz", "TRACKNUMBER=7", "DESCRIPTION=Take two"});
        const SourceTags fromComments{.title = u"Café"_s,
                                      .artist = u"Ensemble"_s,
                                      .album = u"Hall"_s,
                                      .year = u"2019"_s,
                                      .comment = u"Take two"_s,
                                      .genre = u"Jazz"_s,
                                      .track = 7};
        QTest::newRow("flac comments")
            << u"a.flac"_s << flacWith({{flacComment, comments}}) << Kind::Flac << fromComments;
        QTest::newRow("flac in capitals")
            << u"b.FLAC"_s << flacWith({{flacComment, comments}}) << Kind::Flac << fromComments;
        // Still Flac and not Unknown: that there are no comments is a definite answer. Block type
        // 1 is padding.
        QTest::newRow("flac without comments")
            << u"c.flac"_s << flacWith({{1, QByteArray(100, 0)}}) << Kind::Flac << SourceTags{};
        // The probe has to follow the block sizes past 20000 bytes of picture to reach the
        // comments.
        QTest::newRow("flac comments after a large picture")
            << u"d.flac"_s << flacWith({{6, QByteArray(20000, 'p')}, {flacComment, comments}})
            << Kind::Flac << fromComments;
        // With 20000 bytes of lyrics the block is still kept whole; the next row, with 70000, is
        // past the limit and gives Unknown.
        QTest::newRow("flac comments larger than a read")
            << u"e.flac"_s
            << flacWith({{flacComment,
                          vorbisComment({"TITLE=Long", "LYRICS=" + QByteArray(20000, 'l')})}})
            << Kind::Flac << SourceTags{.title = u"Long"_s};
        QTest::newRow("flac comments larger than the probe keeps")
            << u"e2.flac"_s
            << flacWith({{flacComment,
                          vorbisComment({"TITLE=Longer", "LYRICS=" + QByteArray(70000, 'l')})}})
            << Kind::Unknown << SourceTags{.title = u"Longer"_s};
        // TagLib fills the missing year from the ID3v1 tag, which the comment block knows nothing
        // of. The block alone would lose 1999, so it may not stand in.
        QTest::newRow("flac with ID3v1 at its end")
            << u"f.flac"_s
            << flacWith({{flacComment, vorbisComment({"TITLE=Xiph"})}}) + id3v1("Old", "1999")
            << Kind::Unknown << SourceTags{.title = u"Xiph"_s, .year = u"1999"_s};
        // The first block counts, but the probe leaves that choice to TagLib.
        QTest::newRow("flac with two comment blocks")
            << u"g.flac"_s
            << flacWith({{flacComment, vorbisComment({"TITLE=First"})},
                         {flacComment, vorbisComment({"TITLE=Second"})}})
            << Kind::Unknown << SourceTags{.title = u"First"_s};
        // A block of size zero is enough for Unknown, even though the tags come out the same.
        QTest::newRow("flac with an empty block")
            << u"h.flac"_s << flacWith({{flacComment, comments}, {1, {}}}) << Kind::Unknown
            << fromComments;
        // The rules of TagLib's Vorbis comment reader, the same for the block the probe
        // kept as for the file.
        const auto flacOf = [](const QList<QByteArray> &fields) {
            return flacWith({{flacComment, vorbisComment(fields)}});
        };
        // Values of the same name are joined in file order, also when other fields stand between
        // them.
        QTest::newRow("flac repeated fields joined by a space")
            << u"r1.flac"_s
            << flacOf({"TITLE=One", "GENRE=Jazz", "TITLE=Two", "GENRE=Rock", "TITLE=Three"})
            << Kind::Flac << SourceTags{.title = u"One Two Three"_s, .genre = u"Jazz Rock"_s};
        QTest::newRow("flac field names in any case")
            << u"r2.flac"_s
            << flacOf({"title=Low", "Artist=Mixed", "aLbUm=Odd", "date=2001", "genre=Jazz",
                       "TrackNumber=2", "description=Said"})
            << Kind::Flac
            << SourceTags{.title = u"Low"_s,
                          .artist = u"Mixed"_s,
                          .album = u"Odd"_s,
                          .year = u"2001"_s,
                          .comment = u"Said"_s,
                          .genre = u"Jazz"_s,
                          .track = 2};
        // The name decides, not the order: DESCRIPTION wins though it comes second.
        QTest::newRow("flac DESCRIPTION before COMMENT")
            << u"r3.flac"_s << flacOf({"COMMENT=Second", "DESCRIPTION=First"}) << Kind::Flac
            << SourceTags{.comment = u"First"_s};
        // An empty DESCRIPTION counts as missing, so COMMENT is used.
        QTest::newRow("flac COMMENT alone")
            << u"r4.flac"_s << flacOf({"COMMENT=Only", "DESCRIPTION="}) << Kind::Flac
            << SourceTags{.comment = u"Only"_s};
        QTest::newRow("flac DATE before YEAR")
            << u"r5.flac"_s << flacOf({"YEAR=1999", "DATE=2019-05-01"}) << Kind::Flac
            << SourceTags{.year = u"2019"_s};
        QTest::newRow("flac YEAR alone")
            << u"r6.flac"_s << flacOf({"YEAR=1999"}) << Kind::Flac << SourceTags{.year = u"1999"_s};
        // Unlike an empty field, a DATE with text that is no number is present and keeps YEAR from
        // being asked.
        QTest::newRow("flac DATE without a number hides YEAR")
            << u"r7.flac"_s << flacOf({"DATE=unknown", "YEAR=1999", "TITLE=T"}) << Kind::Flac
            << SourceTags{.title = u"T"_s};
        // Blanks, tabs, line ends and a plus sign may stand before the digits.
        QTest::newRow("flac numbers after spaces and signs")
            << u"r8.flac"_s << flacOf({"DATE= \t+2019", "TRACKNUMBER=\n 04"}) << Kind::Flac
            << SourceTags{.year = u"2019"_s, .track = 4};
        // A year of five digits and a negative track are dropped, not cut to fit; the title shows
        // that the rest is still read.
        QTest::newRow("flac numbers out of range")
            << u"r9.flac"_s << flacOf({"DATE=10000", "TRACKNUMBER=-1", "TITLE=T"}) << Kind::Flac
            << SourceTags{.title = u"T"_s};
        // Held at the ends of a 64-bit long, these numbers have -1 and 0 as their low 32 bits, and
        // neither is a year or a track.
        QTest::newRow("flac numbers beyond a long")
            << u"r10.flac"_s
            << flacOf({"DATE=99999999999999999999999", "TRACKNUMBER=-99999999999999999999999",
                       "TITLE=T"})
            << Kind::Flac << SourceTags{.title = u"T"_s};
        // TagLib cuts the number to 32 bits.
        QTest::newRow("flac track beyond 32 bits")
            << u"r11.flac"_s << flacOf({"TRACKNUMBER=4294967299", "DATE=4294969315"}) << Kind::Flac
            << SourceTags{.year = u"2019"_s, .track = 3};
        QTest::newRow("flac zero year") << u"r12.flac"_s << flacOf({"DATE=0", "TITLE=T"})
                                        << Kind::Flac << SourceTags{.title = u"T"_s};
        // The total written behind the slash goes before TRACKTOTAL: 12, not 14.
        QTest::newRow("flac track n/total")
            << u"r13.flac"_s << flacOf({"TRACKNUMBER=3/12", "TRACKTOTAL=14"}) << Kind::Flac
            << SourceTags{.track = 3, .trackTotal = 12};
        // TRACKTOTAL goes before TOTALTRACKS, and the blanks around its number do not matter.
        QTest::newRow("flac TRACKTOTAL")
            << u"r14.flac"_s << flacOf({"TRACKNUMBER=3", "TRACKTOTAL= 14 ", "TOTALTRACKS=15"})
            << Kind::Flac << SourceTags{.track = 3, .trackTotal = 14};
        QTest::newRow("flac TOTALTRACKS and TRACKNUM")
            << u"r15.flac"_s << flacOf({"TRACKNUM=5", "TOTALTRACKS=15"}) << Kind::Flac
            << SourceTags{.track = 5, .trackTotal = 15};
        // TRACKNUM is only a fallback, even when it comes first.
        QTest::newRow("flac TRACKNUMBER before TRACKNUM")
            << u"r16.flac"_s << flacOf({"TRACKNUM=5", "TRACKNUMBER=6"}) << Kind::Flac
            << SourceTags{.track = 6};
        // The bad values are a lone Latin-1 byte, overlong forms, a surrogate, a character cut
        // short and a code point beyond U+10FFFF. Each is dropped whole, so "Good" has nothing
        // joined to it and no artist is left. The note, of four bytes, and U+FFFF are valid UTF-8
        // and stay.
        QTest::newRow("flac values of invalid UTF-8 dropped")
            << u"r17.flac"_s
            << flacOf({"TITLE=Caf\xe9", "TITLE=Good", "ARTIST=\xc0\xaf", "ARTIST=\xe0\x80\xaf",
                       "ARTIST=\xed\xa0\x80", "ARTIST=Caf\xc3", "ALBUM=\xf4\x90\x80\x80",
                       "ALBUM=\xf0\x9f\x8e\xb5", "GENRE=\xef\xbf\xbf"})
            << Kind::Flac << SourceTags{.title = u"Good"_s, .album = u"🎵"_s, .genre = u"\uffff"_s};
        // The next field's length, 169, would pass for the rest of the character.
        QTest::newRow("flac value cut inside a character")
            << u"r17c.flac"_s << flacOf({"ARTIST=Caf\xc3", "COMMENT=" + QByteArray(161, 'x')})
            << Kind::Flac << SourceTags{.comment = QString(161, u'x')};
        // Left to TagLib, whose number reading asks the locale about such a character.
        QTest::newRow("flac number after a character not ASCII")
            << u"r17b.flac"_s
            << flacOf({"DATE=\xff"
                       "2019",
                       "TITLE=T"})
            << Kind::Flac << SourceTags{.title = u"T"_s};
        // The lengths are given because the literals hold zero bytes. An artist that is empty
        // after the cut leaves no blank before "Next". The album is dropped for the invalid byte
        // behind its zero, so the UTF-8 check covers the whole value and not just the part that is
        // kept.
        QTest::newRow("flac values cut at a zero byte")
            << u"r18.flac"_s
            << flacOf({QByteArray("TITLE=Ti\0tle", 12), QByteArray("ARTIST=\0Gone", 12),
                       "ARTIST=Next", QByteArray("ALBUM=A\0\xff", 9)})
            << Kind::Flac << SourceTags{.title = u"Ti"_s, .artist = u"Next"_s};
        // The name ends at the zero byte as well, so this field counts as TITLE.
        QTest::newRow("flac names cut at a zero byte")
            << u"r19.flac"_s << flacOf({QByteArray("TITLE\0junk=Cut", 15)}) << Kind::Flac
            << SourceTags{.title = u"Cut"_s};
        // An empty name, a field without an equals sign, a name with an accent and a name with a
        // blank at its end are each something other than TITLE.
        QTest::newRow("flac fields without a name")
            << u"r20.flac"_s
            << flacOf({"=Nameless", "TITLE", "T\xc3\x8dTLE=Accent", "TITLE =Space", "TITLE=Named"})
            << Kind::Flac << SourceTags{.title = u"Named"_s};
        // The blank title adds nothing to the joined text, the blank after "Tune" is trimmed, and
        // an artist of blanks is no artist.
        QTest::newRow("flac spaces and blanks")
            << u"r21.flac"_s << flacOf({"TITLE=  ", "TITLE=Tune ", "ARTIST= \t "}) << Kind::Flac
            << SourceTags{.title = u"Tune"_s};
        QTest::newRow("flac byte order mark dropped")
            << u"r22.flac"_s << flacOf({"TITLE=\xef\xbb\xbfMarked"}) << Kind::Flac
            << SourceTags{.title = u"Marked"_s};
        // Broken picture data in the fields must not cost the title.
        QTest::newRow("flac pictures among the comments")
            << u"r23.flac"_s
            << flacOf({"METADATA_BLOCK_PICTURE=!!", "coverart=AAAA", "TITLE=Pictured"})
            << Kind::Flac << SourceTags{.title = u"Pictured"_s};
        // Stays as written, while the same text in an ID3 frame is turned into a genre name.
        QTest::newRow("flac genre in parentheses") << u"r24.flac"_s << flacOf({"GENRE=(32)"})
                                                   << Kind::Flac << SourceTags{.genre = u"(32)"_s};
        // Lengths that do not add up: TagLib's own reading of the block decides.
        QByteArray countBeyond = vorbisComment({"TITLE=Kept", "ARTIST=Also"});
        // Byte 10 is the low byte of the number of fields: it says 3 where there are 2. Both real
        // fields are still read.
        countBeyond[10] = 3;
        QTest::newRow("flac count beyond its fields")
            << u"r25.flac"_s << flacWith({{flacComment, countBeyond}}) << Kind::Flac
            << SourceTags{.title = u"Kept"_s, .artist = u"Also"_s};
        QByteArray fieldBeyond = vorbisComment({"TITLE=Kept", "ARTIST=Lost"});
        // 14 bytes up to the first field, 4 for its length and 10 for "TITLE=Kept" lead to the
        // second field's length, which goes from 11 to 100. Only that field is lost.
        fieldBeyond[14 + 4 + 10] = 100;
        QTest::newRow("flac field beyond the block")
            << u"r26.flac"_s << flacWith({{flacComment, fieldBeyond}}) << Kind::Flac
            << SourceTags{.title = u"Kept"_s};
        QByteArray countHuge = vorbisComment({"TITLE=Lost"});
        // Byte 13 is the high byte of the number of fields, so the count becomes 0x7f000001. Such
        // a count voids the whole block, including the field that is there.
        countHuge[13] = char(0x7f);
        QTest::newRow("flac count beyond the block")
            << u"r27.flac"_s << flacWith({{flacComment, countHuge}}) << Kind::Flac << SourceTags{};
        QByteArray vendorBeyond = vorbisComment({"TITLE=Lost"});
        // The vendor's length goes from 6 to 100 in a block of 28 bytes, so the place of the count
        // is lost and no field can be found.
        vendorBeyond[0] = 100;
        QTest::newRow("flac vendor beyond the block")
            << u"r28.flac"_s << flacWith({{flacComment, vendorBeyond}}) << Kind::Flac
            << SourceTags{};
        // Holds a vendor length of zero and then ends, without a number of fields.
        QTest::newRow("flac block too short")
            << u"r29.flac"_s << flacWith({{flacComment, le32(0)}}) << Kind::Flac << SourceTags{};
        // The probe goes by the content and reports Flac, but TagLib goes by the file's ending and
        // finds no tags in it. The reader must not use the probe's comments here, or the two
        // results would differ.
        QTest::newRow("flac named as a wav")
            << u"i.wav"_s << flacWith({{flacComment, comments}}) << Kind::Flac << SourceTags{};
        QTest::newRow("wav without tags")
            << u"j.wav"_s << wavWith({}) << Kind::WaveNone << SourceTags{};
        QTest::newRow("wav of a canonical header")
            << u"k.wav"_s << wave(44 + 400) << Kind::WaveNone << SourceTags{};
        // The probe makes no claim about a chunk behind the audio, so the title has to be read
        // from the file.
        QTest::newRow("wav with INFO after its audio")
            << u"l.wav"_s << wavWith(infoList({{"INAM", "Late"}})) << Kind::Unknown
            << SourceTags{.title = u"Late"_s};
        QTest::newRow("wav with an id3 chunk")
            << u"m.wav"_s << wavWith(riffChunk("id3 ", id3v23({{"TIT2", u"Id3"_s}})))
            << Kind::Unknown << SourceTags{.title = u"Id3"_s};
        // The header promises 8000 bytes of sound and 400 follow, so the chunks cannot be followed
        // to a proper end.
        QTest::newRow("wav whose audio runs past its end")
            << u"n.wav"_s << waveHeader(8000) + QByteArray(400, 0) << Kind::Unknown << SourceTags{};
        // The chunk of 3 bytes needs a pad byte, which a reader must step over to reach INFO. The
        // probe leaves this to TagLib.
        QTest::newRow("wav with a chunk of odd size")
            << u"o.wav"_s
            << wavWith(riffChunk("junk", QByteArray(3, 'j')) + infoList({{"INAM", "Odd"}}))
            << Kind::Unknown << SourceTags{.title = u"Odd"_s};
    }
    // A Vorbis comment block whose lengths run past its end, followed in memory by text
    // that would pass for more fields: only the block's own bytes are read.
    void commentsReadWithinTheirBlock_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("title");
        // The block has 43 bytes and its second text starts at 32. With a length of 64 that field
        // would run 53 bytes past the end.
        QByteArray field = vorbisComment({"TITLE=Kept", "ARTIST=Lost"});
        field[14 + 4 + 10] = char(0x40); // the second field's length, 64
        QTest::newRow("field") << field << u"Kept"_s;
        QByteArray vendor = vorbisComment({"TITLE=Lost"});
        // A vendor length of 64 ends at byte 68, and the block has 28.
        vendor[0] = char(0x40);
        QTest::newRow("vendor") << vendor << QString();
        QByteArray count = vorbisComment({"TITLE=Kept"});
        // One field is there and three are promised. The text placed after the block starts
        // exactly where the second field would, so a reader that passed the end would find a
        // well-formed artist.
        count[10] = 3;
        QTest::newRow("count") << count << u"Kept"_s;
        // More fields than the block could hold: TagLib reads none.
        count[10] = char(0x40);
        // Behind the count there are 14 bytes, room for three lengths of four bytes at most. The 3
        // above could just pass, 64 cannot.
        QTest::newRow("count beyond any") << count << QString();
    }
    void commentsReadWithinTheirBlock()
    {
        QFETCH(QByteArray, block);
        // A copy with 40 more fields behind it, each well formed: 12 is the size of
        // "ARTIST=Wrong".
        QByteArray bytes = block;
        for (int i = 0; i < 40; ++i)
            bytes += le32(12) + "ARTIST=Wrong";
        // fromRawData does not copy: the array ends where the block ends, but the false fields lie
        // right behind it in memory. bytes must therefore stay alive and unchanged until the
        // reading is done.
        const SeenTags seen{SeenTags::Kind::Flac,
                            QByteArray::fromRawData(bytes.constData(), block.size())};
        // There is no such file, so the title can only come from the block. The path still needs
        // its flac ending, since the comments are not used under another one.
        const SourceTags got = readSourceTags(u"/nonexistent/a.flac"_s, seen);
        QTEST(got.title, "title");
        QCOMPARE(got.artist, QString());
    }

    // Reads each file twice, with the probe's result and without it, and holds both to the same
    // expected tags. A wrong shortcut thus fails even where its result looks plausible.
    void seenByTheProbe()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(SeenTags::Kind, kind);
        QFETCH(SourceTags, want);
        const QString path = write(QDir(m_dir.path()), name, bytes);
        QVERIFY(!path.isEmpty());
        const ProbeResult probe = probeAudioFile(path);
        // Odd or damaged tags must not make the probe turn the audio down.
        QCOMPARE(probe.flags, quint32(AddOk));
        QCOMPARE(probe.seenTags.kind, kind);
        const SourceTags got = readSourceTags(path, probe.seenTags);
        const SourceTags taglib = readSourceTags(path);
        // When a row fails in this loop, comparing the kind and the path taken helps: the first
        // round is the probe's way, the second TagLib's.
        for (const SourceTags *tags : {&got, &taglib}) {
            QCOMPARE(tags->title, want.title);
            QCOMPARE(tags->artist, want.artist);
            QCOMPARE(tags->album, want.album);
            QCOMPARE(tags->year, want.year);
            QCOMPARE(tags->comment, want.comment);
            QCOMPARE(tags->genre, want.genre);
            QCOMPARE(tags->track, want.track);
        }
        // TagLib gives a FLAC's "n/total" only through its comments.
        QCOMPARE(got.trackTotal, want.trackTotal);
    }
};

QTEST_GUILESS_MAIN(SourceTagsTest)
#include "test_sourcetags.moc"
