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

const QList<std::pair<QByteArray, QString>> id3Frames{
    {"TIT2", u"Café 日本"_s}, {"TPE1", u"Ensemble"_s}, {"TALB", u"Hall"_s},
    {"TYER", u"2019"_s},      {"TCON", u"(32)"_s},     {"TRCK", u"3/12"_s},
};

} // namespace

Q_DECLARE_METATYPE(SourceTags)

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
};

QTEST_GUILESS_MAIN(SourceTagsTest)
#include "test_sourcetags.moc"
