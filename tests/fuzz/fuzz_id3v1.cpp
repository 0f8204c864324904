// The ID3v1 block made of tag fields, and cutting and writing it at the end of an
// MP3 held in memory. Input: an operation byte, a genre position, the length of the
// fields, the fields (UTF-8, title, artist, album, year and comment apart by 0x1F),
// then the MP3.
#include "fuzzcheck.h"
#include "memoryfile.h"
#include "tags/genres.h"
#include "tags/id3v1.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace {

// The file without the block that a cut would take off: one block, no more.
std::string withoutBlock(const std::string &file)
{
    if (file.size() >= std::size_t(Id3v1Size) &&
        file.compare(file.size() - Id3v1Size, 3, "TAG") == 0)
        return file.substr(0, file.size() - Id3v1Size);
    return file;
}

bool fits(const QString &text, int width)
{
    return text.toUcs4().size() <= width;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t operation = data[0];
    const qint32 genre = qint32(data[1]) - 1;
    const std::size_t fieldsLength = std::min<std::size_t>(data[2], size - 3);
    const char *fieldBytes = reinterpret_cast<const char *>(data + 3);
    const std::string before(fieldBytes + fieldsLength, size - 3 - fieldsLength);

    const QStringList texts =
        QString::fromUtf8(fieldBytes, qsizetype(fieldsLength)).split(QChar(0x1f));
    const auto text = [&](qsizetype i) { return i < texts.size() ? texts[i] : QString(); };
    TFileData record;
    storeTagFields(record, {text(0), text(1), text(2), text(3), text(4), genre});
    FUZZ_CHECK(fits(record.TagTitle, TagTextWidth) && fits(record.TagArtist, TagTextWidth) &&
               fits(record.TagAlbum, TagTextWidth) && fits(record.TagComment, TagTextWidth) &&
               fits(record.TagYear, TagYearWidth));
    const QByteArray block = id3v1Block(record);
    FUZZ_CHECK(block.size() == Id3v1Size && block.startsWith("TAG"));
    FUZZ_CHECK(quint8(block.back()) == genreNumberOfSorted(genre));

    const MemoryFile file(before);
    const std::string audio = withoutBlock(before);
    if (operation & 1) {
        FUZZ_CHECK(removeId3v1(file.fd()));
        FUZZ_CHECK(file.contents() == audio);
        return 0;
    }
    // Written over the block of another program, or appended; written again in place.
    const std::string tagged = audio + block.toStdString();
    FUZZ_CHECK(appendId3v1(file.fd(), block));
    FUZZ_CHECK(file.contents() == tagged);
    if (operation & 2) {
        FUZZ_CHECK(appendId3v1(file.fd(), block));
        FUZZ_CHECK(file.contents() == tagged);
    }
    FUZZ_CHECK(removeId3v1(file.fd()));
    FUZZ_CHECK(file.contents() == audio);
    return 0;
}
