/*
 * Runs the tag writer, the tag remover and the cover lookup against real files in temporary
 * folders and looks at what is on the disk afterwards. Made-up audio bytes and one filled-in
 * record are the shared input. The expected MP3 is put together from id3v2TagBytes, the audio and
 * id3v1Block, so the comparisons prove where the parts go rather than how a tag is encoded inside.
 * Writes that must fail are tried too, and may change or create nothing. A slot ending in _data
 * fills the rows that the slot of the same name then runs with.
 */
#include "support/filebytes.h"
#include "support/fulldisk.h"
#include "tags/cover.h"
#include "tags/genres.h"
#include "tags/id3v1.h"
#include "tags/id3v2.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// QTest carries column values through the meta-type system, so the version needs this to be used
// in addColumn and QFETCH.
Q_DECLARE_METATYPE(Id3v2Version)

namespace {

// Stands for the encoder's frames: no tag reader may take it for one.
QByteArray audioBytes(qsizetype size)
{
    QByteArray audio(size, '\0');
    // The values run from 0x21 to 0x7A and start again. So 0xFF, which opens an MPEG frame, does
    // not occur, and neither "ID3" nor "TAG" can turn up by chance.
    for (qsizetype i = 0; i < size; ++i)
        audio[i] = char(0x21 + i % 90);
    return audio;
}

// The title is 14 characters and then 200 more, far over the 30 bytes ID3v1 has for it. The block
// keeps the first 14, with '?' for the Cyrillic letters, and 16 of the run: 14 + 16 = 30.
TFileData taggedRecord()
{
    TFileData d;
    d.HasTag = true;
    // The genre goes in as a position in sortedGenres(), so it is looked up by name and not
    // written as a number.
    storeTagFields(d,
                   {.title = u"Мумий Тролль: "_s + QString(200, u'т'),
                    .artist = u"椎名林檎"_s,
                    .album = u"Album"_s,
                    .year = u"2001"_s,
                    .comment = u"a comment"_s,
                    .genre = qint32(sortedGenres().indexOf(u"Rock"_s))},
                   FullTagTextWidth);
    d.TagTrack = 3;
    d.TagTrackTotal = 12;
    return d;
}

} // namespace

class Id3v2Test : public QObject
{
    Q_OBJECT

private slots:
    // The tag goes in front, the block at the end, the audio between unchanged;
    // written again it replaces both, and Remove gives the audio back.
    void writeReplaceRemove_data()
    {
        QTest::addColumn<Id3v2Version>("version");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("2.4") << Id3v2Version::V24 << QByteArray("ID3\x04", 4);
        QTest::newRow("2.3") << Id3v2Version::V23 << QByteArray("ID3\x03", 4);
    }
    void writeReplaceRemove()
    {
        QFETCH(Id3v2Version, version);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const QByteArray audio = audioBytes(5000);
        QVERIFY(put(mp3, audio));
        TFileData d = taggedRecord();
        QVERIFY(writeTagsFile(mp3, d, version));
        const QByteArray once = readAll(mp3);
        const QByteArray front = id3v2TagBytes(d, version);
        QVERIFY(once.startsWith(magic));
        QCOMPARE(once, front + audio + id3v1Block(d));
        // The block's texts are the ID3v1 cut of the row's full ones.
        QCOMPARE(once.mid(once.size() - Id3v1Size + 3, 30),
                 QByteArray("????? ??????: ") + QByteArray(16, '?'));

        // A title of 5 characters instead of 214: bytes left over from the longer text, or a
        // second block at the end, would break the exact comparison.
        d.TagTitle = u"Short"_s;
        QVERIFY(writeTagsFile(mp3, d, version));
        QCOMPARE(readAll(mp3), id3v2TagBytes(d, version) + audio + id3v1Block(d));
        // One call takes off both the tag and the block. On bare audio the call still counts as a
        // success and leaves the bytes alone.
        QVERIFY(removeTagsFile(mp3));
        QCOMPARE(readAll(mp3), audio);
        QVERIFY(removeTagsFile(mp3)); // nothing left to take off
        QCOMPARE(readAll(mp3), audio);
    }

    // With no ID3v2 tag wanted an old one is taken off, and the block is written as
    // it always was.
    void noId3v2TakesAnOldOneOff()
    {
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const QByteArray audio = audioBytes(3000);
        QVERIFY(put(mp3, audio));
        const TFileData d = taggedRecord();
        // Puts a tag there first, so that None is seen to remove it and not just to skip writing
        // one. The block from this write must be replaced, not doubled.
        QVERIFY(writeTagsFile(mp3, d, Id3v2Version::V24));
        QVERIFY(writeTagsFile(mp3, d, Id3v2Version::None));
        QCOMPARE(readAll(mp3), audio + id3v1Block(d));
    }

    // The layout a later change goes by: a tag of TagLib's own size, a block only
    // where "TAG" stands exactly.
    void layoutOfTheMp3_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        const QByteArray audio = audioBytes(400);
        const QByteArray block = id3v1Block(taggedRecord());
        // Differs from the real block in its first three letters alone, so the row shows that the
        // marker is compared with its case.
        QByteArray lower = block;
        lower.replace(0, 3, "tag");
        const QByteArray front = id3v2TagBytes(taggedRecord(), Id3v2Version::V24);
        QTest::newRow("bare") << audio << qint64(0) << qint64(400);
        QTest::newRow("block") << audio + block << qint64(0) << qint64(400);
        // The 128 bytes of the unrecognised block count as audio: 400 + 128 = 528.
        QTest::newRow("lower-case block is audio") << audio + lower << qint64(0) << qint64(528);
        QTest::newRow("both") << front + audio + block << qint64(front.size())
                              << qint64(front.size() + 400);
        // The length 10 is passed because the literal holds zero bytes, where QByteArray would
        // otherwise stop. With a size of zero the header is not taken for a tag, and the end is 10
        // + 400 = 410.
        QTest::newRow("ID3 without a size is audio")
            << QByteArray("ID3\x04\0\0\0\0\0\0", 10) + audio << qint64(0) << qint64(410);
        // Four size bytes of 0x7F, seven bits each, claim 268,435,455 bytes. The file has 410, so
        // the audio must start at 0 and not beyond the end.
        QTest::newRow("tag longer than the file")
            << QByteArray("ID3\x04\0\0\x7f\x7f\x7f\x7f", 10) + audio << qint64(0) << qint64(410);
    }
    void layoutOfTheMp3()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        QVERIFY(put(mp3, bytes));
        QFile f(mp3);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The layout is read through the open file's descriptor, so f has to stay open here.
        // audioEnd is the offset just past the last audio byte.
        const Mp3Layout layout = mp3Layout(f.handle(), f.size());
        QTEST(layout.audioStart, "start");
        QTEST(layout.audioEnd, "end");
    }

    // Whatever stops the new file, the old one stays as it was and the reason is said.
    void fullDiskLeavesTheMp3AsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file-size limit") << u"limit"_s;
        QTest::newRow("full tmpfs") << u"tmpfs"_s;
    }
    void fullDiskLeavesTheMp3AsItWas()
    {
        QFETCH(QString, kind);
        const QByteArray audio = audioBytes(40000);
        std::unique_ptr<SmallTmpfs> disk;
        QTemporaryDir dir;
        QString mp3 = dir.filePath(u"a.mp3"_s);
        if (kind == u"tmpfs") {
            // 128 KiB has room for the tagged 40,000-byte MP3; the filler below takes what
            // remains.
            disk = std::make_unique<SmallTmpfs>(128 * 1024);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
            mp3 = disk->filePath(u"a.mp3"_s);
        }
        QVERIFY(put(mp3, audio));
        TFileData d = taggedRecord();
        QVERIFY(writeTagsFile(mp3, d, Id3v2Version::V24));
        const QByteArray before = readAll(mp3);
        d.TagTitle = u"Changed"_s;
        std::unique_ptr<FileSizeLimit> limit;
        if (kind == u"limit") {
            // 39,990 bytes is less than the audio alone, so removing the tags, which would still
            // write 40,000 bytes, has to fail as well as writing them.
            limit = std::make_unique<FileSizeLimit>(audio.size() - 10);
            QVERIFY(limit->isSet());
        } else {
            // What is left of the disk goes to another file.
            QFile filler(disk->filePath(u"filler"_s));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray chunk(4096, 'f');
            // QFile buffers its writes, so write() can succeed on a full disk; flush() makes the
            // shortage show and ends the loop. The filler is closed after this block but keeps its
            // space.
            while (filler.write(chunk) == chunk.size() && filler.flush()) {
            }
        }
        // Both results are collected first and checked only after the limit is lifted, so the
        // checks themselves do not run under it.
        const TagFileResult written = writeTagsFile(mp3, d, Id3v2Version::V24);
        const TagFileResult removed = removeTagsFile(mp3);
        limit.reset();
        QVERIFY(!written);
        // The message has to be the system's own text for the cause: file too big under the limit,
        // no space left on the tmpfs.
        QCOMPARE(written.error, qt_error_string(kind == u"limit" ? EFBIG : ENOSPC));
        QVERIFY(!removed);
        QCOMPARE(readAll(mp3), before);
        // Hidden files are listed too, or a leftover whose name starts with a dot would go unseen.
        QStringList left = QDir(QFileInfo(mp3).path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(u"filler"_s);
        QCOMPARE(left, QStringList{u"a.mp3"_s}); // no temporary file stays behind
    }

    // A link to the MP3 stays a link, and the file keeps its permission bits.
    void linkAndModeKept()
    {
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"a.mp3"_s);
        const QString link = dir.filePath(u"link.mp3"_s);
        QVERIFY(put(mp3, audioBytes(100)));
        // Others may read but the group may not. That is an unusual mode, so a new file put in
        // place with default bits would be noticed.
        QVERIFY(
            QFile::setPermissions(mp3, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        // Read back instead of reusing the flags set above, because Qt can also report bits for
        // the current user.
        const QFile::Permissions mode = QFile::permissions(mp3);
        QVERIFY(QFile::link(mp3, link));
        // Writing goes through the link's path. Renaming a new file over that path would leave a
        // plain file there and the MP3 untagged, which the next two checks would catch.
        QVERIFY(writeTagsFile(link, taggedRecord(), Id3v2Version::V24));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readAll(mp3).startsWith("ID3"));
        QCOMPARE(QFile::permissions(mp3), mode);
    }

    // Both calls have to fail on a path that does not exist, and the write must not make a file
    // holding nothing but tags.
    void missingMp3IsNotCreated()
    {
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"gone.mp3"_s);
        const TagFileResult written = writeTagsFile(mp3, taggedRecord(), Id3v2Version::V24);
        QVERIFY(!written);
        QCOMPARE(written.error, qt_error_string(ENOENT));
        QVERIFY(!removeTagsFile(mp3));
        QVERIFY(!QFile::exists(mp3));
    }

    void coverFilesInTheirOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("found");
        // A GIF does not count, and "cover" has to be the whole base name, not its end.
        QTest::newRow("none") << QStringList{u"a.wav"_s, u"cover.gif"_s, u"mycover.jpg"_s}
                              << QStringList{};
        QTest::newRow("any case") << QStringList{u"FOLDER.JPG"_s} << QStringList{u"FOLDER.JPG"_s};
        // The input is the exact reverse of the result: cover before folder before front, and for
        // the same base name JPEG before PNG. Names come back spelled as given.
        QTest::newRow("cover, folder, front")
            << QStringList{u"front.jpg"_s, u"Folder.jpg"_s, u"cover.png"_s, u"Cover.jpg"_s}
            << QStringList{u"Cover.jpg"_s, u"cover.png"_s, u"Folder.jpg"_s, u"front.jpg"_s};
    }
    void coverFilesInTheirOrder()
    {
        QFETCH(QStringList, names);
        QTEST(coverFileNames(names), "found");
    }

    // A folder's cover: the first that fits and is a picture; a note for one left out.
    void coverFromTheFolder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("note");
        const QString jpeg = u"image/jpeg"_s;
        QTest::newRow("jpeg") << QStringList{u"cover.jpg"_s} << QList<qint64>{2000} << jpeg
                              << QString();
        // The limit is inclusive: a picture of exactly CoverLimit bytes is still taken.
        QTest::newRow("at the limit")
            << QStringList{u"Folder.JPG"_s} << QList<qint64>{CoverLimit} << jpeg << QString();
        QTest::newRow("over the limit")
            << QStringList{u"folder.jpg"_s} << QList<qint64>{CoverLimit * 3 / 2} << QString()
            << u"Cover left out: folder.jpg is 1.5 MiB, more than 1 MiB"_s;
        // One byte over the limit rules out the first file, and the 300-byte PNG is used. As a
        // cover was found, there is no note about the one passed over.
        QTest::newRow("a smaller one after it")
            << QStringList{u"cover.jpg"_s, u"front.png"_s} << QList<qint64>{CoverLimit + 1, 300}
            << u"image/png"_s << QString();
        // A negative size asks for that many bytes without a picture signature: -100 gives 100
        // times 'x'.
        QTest::newRow("not a picture")
            << QStringList{u"cover.jpg"_s} << QList<qint64>{-100} << QString()
            << u"Cover left out: cover.jpg is not a JPEG or PNG picture"_s;
    }
    void coverFromTheFolder()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, sizes);
        QTemporaryDir dir;
        const QString source = dir.filePath(u"song.wav"_s);
        QVERIFY(put(source, QByteArray("RIFF")));
        // Ends up as the bytes of the last name in the row. Rows that expect a cover must
        // therefore list the one to be taken last.
        QByteArray last;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const bool png = names[i].endsWith(u"png"_s, Qt::CaseInsensitive);
            QByteArray bytes = sizes[i] < 0 ? QByteArray(-sizes[i], 'x')
                               : png        ? QByteArray("\x89PNG\r\n\x1A\n", 8)
                                            : QByteArray("\xFF\xD8\xFF\xE0", 4);
            // Pads the signature to the wanted size, as with 8 + 292 = 300 for the PNG. For a
            // negative size qMax gives 0 and nothing is added.
            bytes.append(qMax<qint64>(0, sizes[i] - bytes.size()), 'p');
            QVERIFY(put(dir.filePath(names[i]), bytes));
            last = bytes;
        }
        const CoverArt cover = findCover(source);
        QTEST(cover.mimeType, "taken");
        QTEST(cover.note, "note");
        if (!cover.mimeType.isEmpty())
            QCOMPARE(cover.data, last);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(Id3v2Test)
#include "test_id3v2.moc"
