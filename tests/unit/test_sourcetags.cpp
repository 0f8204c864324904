// The tags of WAV and AIFF sources, in chunks built byte by byte: a WAV's LIST/INFO and
// "id3 " chunks, an AIFF's "ID3 " chunk, read through TagLib as intake reads them.
#include "support/audiofixtures.h"
#include "tags/sourcetags.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace fixtures;

namespace {

QByteArray wavWith(const QByteArray &tagChunks)
{
    return riffWave(riffChunk("fmt ", fmtBody()) + riffChunk("data", QByteArray(4000, 0)) +
                    tagChunks);
}

QByteArray aiffWith(const QByteArray &tagChunks)
{
    return formAiff(aiffChunk("COMM", commBody()) +
                    aiffChunk("SSND", be32(0) + be32(0) + QByteArray(4000, 0)) + tagChunks);
}

// A FLAC stream of the given metadata blocks after STREAMINFO, then a frame's sync code
// and some audio.
QByteArray flacWith(const QList<std::pair<int, QByteArray>> &blocks, qsizetype audio = 400)
{
    const auto block = [](int type, const QByteArray &body, bool last) -> QByteArray {
        const quint32 n = quint32(body.size());
        return QByteArray(1, char(type | (last ? 0x80 : 0))) + char(n >> 16) + char(n >> 8) +
               char(n) + body;
    };
    QByteArray bytes = "fLaC" + block(0, flac().mid(8, 34), blocks.isEmpty());
    for (qsizetype i = 0; i < blocks.size(); ++i)
        bytes += block(blocks[i].first, blocks[i].second, i + 1 == blocks.size());
    return bytes + QByteArray("\xff\xf8\x69\x08", 4) + QByteArray(audio, 'a');
}

QByteArray vorbisComment(const QList<QByteArray> &fields)
{
    QByteArray body = le32(6) + "Vendor" + le32(quint32(fields.size()));
    for (const QByteArray &field : fields)
        body += le32(quint32(field.size())) + field;
    return body;
}

constexpr int flacComment = 4;

QByteArray id3v1(const QByteArray &title, const QByteArray &year)
{
    return "TAG" + title.leftJustified(30, '\0') + QByteArray(60, '\0') +
           year.leftJustified(4, '\0') + QByteArray(30, '\0') + char(255);
}

const QList<std::pair<QByteArray, QString>> id3Frames{
    {"TIT2", u"Café 日本"_s}, {"TPE1", u"Ensemble"_s}, {"TALB", u"Hall"_s},
    {"TYER", u"2019"_s},      {"TCON", u"(32)"_s},     {"TRCK", u"3/12"_s},
};

} // namespace

Q_DECLARE_METATYPE(SourceTags)
Q_DECLARE_METATYPE(SeenTags::Kind)

class SourceTagsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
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
        QTest::newRow("wav INFO in Latin-1")
            << u"b.wav"_s << wavWith(infoList({{"INAM", "Caf\xe9 au lait"}, {"IART", "Bj\xf6rk"}}))
            << SourceTags{.title = u"Café au lait"_s, .artist = u"Björk"_s};
        QTest::newRow("wav INFO padded with zero bytes")
            << u"c.wav"_s << wavWith(infoList({{"INAM", QByteArray("Title\0\0\0", 8)}}))
            << SourceTags{.title = u"Title"_s};
        QTest::newRow("wav id3 chunk")
            << u"d.wav"_s << wavWith(riffChunk("id3 ", id3v23(id3Frames))) << fromId3;
        QTest::newRow("wav ID3 chunk in capitals")
            << u"e.wav"_s << wavWith(riffChunk("ID3 ", id3v23(id3Frames))) << fromId3;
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
        QTest::newRow("wav without tags") << u"i.wav"_s << wavWith({}) << SourceTags{};
        QTest::newRow("wav INFO of blanks")
            << u"j.wav"_s << wavWith(infoList({{"INAM", "   "}})) << SourceTags{};
        QTest::newRow("aiff without tags") << u"k.aiff"_s << aiffWith({}) << SourceTags{};
        QTest::newRow("not audio at all") << u"l.wav"_s << QByteArray("text") << SourceTags{};
    }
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
        QTest::newRow("flac without comments")
            << u"c.flac"_s << flacWith({{1, QByteArray(100, 0)}}) << Kind::Flac << SourceTags{};
        QTest::newRow("flac comments after a large picture")
            << u"d.flac"_s << flacWith({{6, QByteArray(20000, 'p')}, {flacComment, comments}})
            << Kind::Flac << fromComments;
        QTest::newRow("flac comments larger than a read")
            << u"e.flac"_s
            << flacWith({{flacComment,
                          vorbisComment({"TITLE=Long", "LYRICS=" + QByteArray(20000, 'l')})}})
            << Kind::Flac << SourceTags{.title = u"Long"_s};
        QTest::newRow("flac with ID3v1 at its end")
            << u"f.flac"_s
            << flacWith({{flacComment, vorbisComment({"TITLE=Xiph"})}}) + id3v1("Old", "1999")
            << Kind::Unknown << SourceTags{.title = u"Xiph"_s, .year = u"1999"_s};
        QTest::newRow("flac with two comment blocks")
            << u"g.flac"_s
            << flacWith({{flacComment, vorbisComment({"TITLE=First"})},
                         {flacComment, vorbisComment({"TITLE=Second"})}})
            << Kind::Unknown << SourceTags{.title = u"First"_s};
        QTest::newRow("flac with an empty block")
            << u"h.flac"_s << flacWith({{flacComment, comments}, {1, {}}}) << Kind::Unknown
            << fromComments;
        QTest::newRow("flac named as a wav")
            << u"i.wav"_s << flacWith({{flacComment, comments}}) << Kind::Flac << SourceTags{};
        QTest::newRow("wav without tags")
            << u"j.wav"_s << wavWith({}) << Kind::WaveNone << SourceTags{};
        QTest::newRow("wav of a canonical header")
            << u"k.wav"_s << wave(44 + 400) << Kind::WaveNone << SourceTags{};
        QTest::newRow("wav with INFO after its audio")
            << u"l.wav"_s << wavWith(infoList({{"INAM", "Late"}})) << Kind::Unknown
            << SourceTags{.title = u"Late"_s};
        QTest::newRow("wav with an id3 chunk")
            << u"m.wav"_s << wavWith(riffChunk("id3 ", id3v23({{"TIT2", u"Id3"_s}})))
            << Kind::Unknown << SourceTags{.title = u"Id3"_s};
        QTest::newRow("wav whose audio runs past its end")
            << u"n.wav"_s << waveHeader(8000) + QByteArray(400, 0) << Kind::Unknown << SourceTags{};
        QTest::newRow("wav with a chunk of odd size")
            << u"o.wav"_s
            << wavWith(riffChunk("junk", QByteArray(3, 'j')) + infoList({{"INAM", "Odd"}}))
            << Kind::Unknown << SourceTags{.title = u"Odd"_s};
    }
    void seenByTheProbe()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(SeenTags::Kind, kind);
        QFETCH(SourceTags, want);
        const QString path = write(QDir(m_dir.path()), name, bytes);
        QVERIFY(!path.isEmpty());
        const ProbeResult probe = probeAudioFile(path);
        QCOMPARE(probe.flags, quint32(AddOk));
        QCOMPARE(probe.seenTags.kind, kind);
        const SourceTags got = readSourceTags(path, probe.seenTags);
        const SourceTags taglib = readSourceTags(path);
        for (const SourceTags *tags : {&got, &taglib}) {
            QCOMPARE(tags->title, want.title);
            QCOMPARE(tags->artist, want.artist);
            QCOMPARE(tags->album, want.album);
            QCOMPARE(tags->year, want.year);
            QCOMPARE(tags->comment, want.comment);
            QCOMPARE(tags->genre, want.genre);
            QCOMPARE(tags->track, want.track);
        }
    }
};

QTEST_GUILESS_MAIN(SourceTagsTest)
#include "test_sourcetags.moc"
