// The tags of real MP3s from bladeenc, read back by mutagen, an ID3 reader of its
// own: every field, its text encoding, the cover, and Remove.
#include "tags/cover.h"
#include "tags/genres.h"
#include "tags/id3v1.h"
#include "tags/id3v2.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes an MP3 with sox and bladeenc, tags it through writeTagsFile, and compares what mutagen
// reads in a separate Python process with lines built by hand. The field test goes on to check the
// raw bytes of the ID3v1 block, then removes the tags and expects the untagged MP3 back byte for
// byte. The cover test plants pictures in the source or its folder first, and hands what findCover
// picks to the writer. Both work in a temporary folder of their own, so the rows share no files.
// sox, python3 with mutagen, and the folder named by WENDROW_BIN_DIR must be there.
Q_DECLARE_METATYPE(Id3v2Version)

namespace {

bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    // waitForFinished is false for a program that never started as well as for one still running
    // after 60 seconds. The exit status comes before the exit code, because the code means nothing
    // after a crash.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << arguments << p.readAllStandardError();
        return false;
    }
    // On failure out keeps its old content, so callers must look at the result first.
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

// One second of a tone as sox makes it, in the format the name says.
bool tone(const QString &path)
{
    return run(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s, u"-b"_s, u"16"_s, path,
                          u"synth"_s, u"1"_s, u"sine"_s, u"440"_s});
}

// The MP3 bladeenc writes beside the source.
QString encode(const QString &source)
{
    // The source needs an extension: "song.flac" gives "song.mp3", but without a dot lastIndexOf
    // is -1 and left(-1) keeps the whole path.
    const QString mp3 = source.left(source.lastIndexOf(u'.')) + u".mp3"_s;
    QFile::remove(mp3);
    // The temporary QFile closes at the end of this statement, so bladeenc starts with an empty
    // file at that path and no bytes of an earlier MP3.
    QFile(mp3).open(QIODevice::WriteOnly);
    // An empty path tells the caller that encoding failed.
    if (!run(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s,
             {u"-QUIT"_s, u"-128"_s, source}))
        return {};
    return mp3;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What mutagen reads: the version, then each frame as "id encoding text".
QStringList mutagenRead(const QString &mp3)
{
    // translate=False keeps the frames as stored; otherwise mutagen would turn a 2.3 TYER into
    // TDRC. load_v1=False keeps the ID3v1 block from filling in for a missing ID3v2 frame. k[:4]
    // cuts the description and language that mutagen adds to keys such as COMM.
    QByteArray out;
    if (!run(u"/usr/bin/python3"_s,
             {u"-c"_s,
              u"import sys\n"
              u"from mutagen.id3 import ID3\n"
              u"t = ID3(sys.argv[1], translate=False, load_v1=False)\n"
              u"print('version', t.version[1])\n"
              u"for k in sorted(t.keys()):\n"
              u"    f = t[k]\n"
              u"    if k.startswith('APIC'):\n"
              u"        print('APIC', int(f.encoding), int(f.type), f.mime, len(f.data))\n"
              u"    else:\n"
              u"        print(k[:4], int(f.encoding), '/'.join(str(x) for x in f.text))\n"_s,
              mp3},
             &out))
        return {u"mutagen failed"_s};
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

TFileData record(const QString &title, const QString &artist, const QString &album)
{
    TFileData d;
    d.HasTag = true;
    // The genre is a position in sortedGenres(), not an ID3 genre number. FullTagTextWidth lets
    // the 200-character title through uncut.
    storeTagFields(d,
                   {.title = title,
                    .artist = artist,
                    .album = album,
                    .year = u"1997"_s,
                    .comment = u"Комментарий"_s,
                    .genre = qint32(sortedGenres().indexOf(u"Synthpop"_s))},
                   FullTagTextWidth);
    // Read back as one TRCK frame, "4/11".
    d.TagTrack = 4;
    d.TagTrackTotal = 11;
    return d;
}

} // namespace

class TagsEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldReadBack_data()
    {
        QTest::addColumn<Id3v2Version>("version");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QByteArray>("v1title");
        // 13 characters and 187 more make 200, far past the 30 bytes ID3v1 has for a title.
        const QString longTitle = u"Долгая песня "_s + QString(187, u'ё');
        for (const auto &[version, name, encoding] :
             {std::tuple{Id3v2Version::V24, "2.4", 3}, {Id3v2Version::V23, "2.3", 1}}) {
            // ID3v1 gets one question mark for a character outside Latin-1, not one per UTF-8
            // byte: 5, a space, then 6.
            QTest::addRow("%s Cyrillic", name)
                << version << u"Мумий Тролль"_s << u"Агата Кристи"_s << QByteArray("????? ??????");
            QTest::addRow("%s Japanese", name)
                << version << u"丸の内サディスティック"_s << u"椎名林檎"_s << QByteArray(11, '?');
            // The Latin-1 artist is still expected in UTF-16 or UTF-8, like the other texts. The
            // ID3v1 title is cut at 13 + 17 = 30 bytes.
            QTest::addRow("%s 200 characters", name)
                << version << longTitle << u"Latin-1 Ærø"_s
                << QByteArray("?????? ????? ") + QByteArray(17, '?');
        }
    }
    void everyFieldReadBack()
    {
        QFETCH(Id3v2Version, version);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QByteArray, v1title);
        QTemporaryDir dir;
        const QString wav = dir.filePath(u"song.wav"_s);
        QVERIFY(tone(wav));
        const QString mp3 = encode(wav);
        QVERIFY(!mp3.isEmpty());
        // Taken before tagging, as the measure for the removal at the end.
        const QByteArray audio = readBytes(mp3);
        const TFileData d = record(title, artist, u"Альбом"_s);
        QCOMPARE(d.TagTitle, title); // kept whole by the row
        QVERIFY(writeTagsFile(mp3, d, version));

        const int encoding = version == Id3v2Version::V23 ? 1 : 3; // UTF-16, UTF-8
        const QString e = QString::number(encoding) + u' ';
        const QString year = version == Id3v2Version::V23 ? u"TYER "_s : u"TDRC "_s;
        // TagLib puts the 2.3 genre and year, ASCII letters and digits, in ISO-8859-1.
        const QString ascii = version == Id3v2Version::V23 ? u"0 "_s : e;
        QStringList expected{u"version "_s + QString::number(int(version)),
                             u"COMM "_s + e + u"Комментарий"_s,
                             u"TALB "_s + e + u"Альбом"_s,
                             u"TCON "_s + ascii + u"Synthpop"_s,
                             year + ascii + u"1997"_s,
                             u"TIT2 "_s + e + title,
                             u"TPE1 "_s + e + artist,
                             u"TRCK "_s + e + u"4/11"_s};
        QStringList read = mutagenRead(mp3);
        // The year's place depends on the version: TDRC sorts before TIT2, TYER after TRCK.
        // Sorting both lists spares the expected one from following that.
        read.sort();
        expected.sort();
        // Comparing the common part first makes a failure show the differing frame; the sizes then
        // catch a missing or extra one.
        for (qsizetype i = 0; i < qMin(read.size(), expected.size()); ++i)
            QCOMPARE(read[i], expected[i]);
        QCOMPARE(read.size(), expected.size());

        // The ID3v1 block at the very end holds the cut texts.
        const QByteArray tagged = readBytes(mp3);
        const QByteArray block = tagged.right(Id3v1Size);
        QVERIFY(block.startsWith("TAG"));
        // The title field starts after the 3 bytes of "TAG" and is filled up with zeros: 12
        // characters leave 18. The year sits at 93, after three fields of 30 bytes.
        QCOMPARE(block.mid(3, 30), v1title + QByteArray(30 - v1title.size(), '\0'));
        QCOMPARE(block.mid(93, 4), QByteArray("1997"));

        QVERIFY(removeTagsFile(mp3));
        QCOMPARE(readBytes(mp3), audio);
    }

    // The cover: the source's own FLAC picture before a folder's file, a folder's
    // file for a source without one, none over 1 MiB.
    void covers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("flacPicture");   // bytes of a PICTURE block, 0 for none
        QTest::addColumn<int>("folderPicture"); // bytes of Folder.JPG, 0 for none
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("otherFirst"); // a picture of another kind before the front cover
        // The sizes differ so that the length read back tells which picture was taken.
        QTest::newRow("FLAC picture")
            << u"song.flac"_s << 5000 << 3000 << 5000 << QString() << false;
        // The other picture is 4 + 1996 = 2000 bytes, so 5000 can only be the front cover.
        QTest::newRow("FLAC front cover after another picture")
            << u"song.flac"_s << 5000 << 0 << 5000 << QString() << true;
        QTest::newRow("folder file") << u"song.wav"_s << 0 << 3000 << 3000 << QString() << false;
        // One byte over the limit is enough to pass over the FLAC picture. The note stays empty
        // because the folder's file takes its place.
        QTest::newRow("FLAC picture over 1 MiB, folder file")
            << u"song.flac"_s << int(CoverLimit + 1) << 3000 << 3000 << QString() << false;
        QTest::newRow("over 1 MiB")
            << u"song.wav"_s << 0 << int(CoverLimit * 2) << 0
            << u"Cover left out: Folder.JPG is 2.0 MiB, more than 1 MiB"_s << false;
    }
    void covers()
    {
        QFETCH(QString, source);
        QFETCH(int, flacPicture);
        QFETCH(int, folderPicture);
        QFETCH(bool, otherFirst);
        QTemporaryDir dir;
        const QString path = dir.filePath(source);
        QVERIFY(tone(path));
        // The size counts the 4 bytes of the JPEG start: 5000 gives 4 + 4996. The other picture
        // goes in first, with type 0 against the front cover's 3.
        if (flacPicture > 0)
            QVERIFY(run(u"/usr/bin/python3"_s,
                        {u"-c"_s,
                         u"import sys\n"
                         u"from mutagen.flac import FLAC, Picture\n"
                         u"f = FLAC(sys.argv[1])\n"
                         u"if sys.argv[3] == '1':\n"
                         u"    o = Picture()\n"
                         u"    o.type = 0\n"
                         u"    o.mime = 'image/jpeg'\n"
                         u"    o.data = b'\\xff\\xd8\\xff\\xe0' + b'o' * 1996\n"
                         u"    f.add_picture(o)\n"
                         u"p = Picture()\n"
                         u"p.type = 3\n"
                         u"p.mime = 'image/jpeg'\n"
                         u"p.data = b'\\xff\\xd8\\xff\\xe0' + b'j' * (int(sys.argv[2]) - 4)\n"
                         u"f.add_picture(p)\n"
                         u"f.save()\n"_s,
                         path, QString::number(flacPicture), otherFirst ? u"1"_s : u"0"_s}));
        if (folderPicture > 0) {
            // f closes at the end of this block, so the bytes are on file before findCover looks
            // for them.
            QFile f(dir.filePath(u"Folder.JPG"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xFF\xD8\xFF\xE1", 4) + QByteArray(folderPicture - 4, 'f'));
        }
        const QString mp3 = encode(path);
        QVERIFY(!mp3.isEmpty());
        // The search starts from the source, not from the MP3, which has no picture yet.
        const CoverArt cover = findCover(path);
        QTEST(cover.note, "note");
        QVERIFY(writeTagsFile(mp3, record(u"T"_s, u"A"_s, u"B"_s), Id3v2Version::V24, cover));
        const QStringList apic = mutagenRead(mp3).filter(u"APIC"_s);
        QFETCH(int, taken);
        // Encoding 3 is UTF-8, as the tag is 2.4, and type 3 is the front cover, expected for a
        // folder's file too. The last number is the picture's length in bytes.
        QCOMPARE(apic,
                 taken == 0 ? QStringList{} : QStringList{u"APIC 3 3 image/jpeg %1"_s.arg(taken)});
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TagsEndToEndTest)
#include "test_tags_e2e.moc"
