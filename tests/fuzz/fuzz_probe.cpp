// The audio probe (WAVE, AIFF, FLAC, Ogg Vorbis and Opus headers) on a file's first bytes: as a
// pure function of the bytes, and on the same bytes in a file, which takes the buffered reads of
// the queue.
#include "fuzzcheck.h"
#include "memoryfile.h"
#include "queue/probe.h"
#include "tags/sourcetags.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool sameResult(const ProbeResult &a, const ProbeResult &b)
{
    return a.flags == b.flags && a.refusal == b.refusal &&
           a.header.sourceSize == b.header.sourceSize && a.header.channels == b.header.channels &&
           a.header.bitsPerSample == b.header.bitsPerSample &&
           a.header.sampleRate == b.header.sampleRate && a.header.fileSize == b.header.fileSize &&
           a.header.frames == b.header.frames;
}

void checkAccepted(const ProbeResult &result)
{
    if (result.flags != AddOk)
        return;
    const AudioHeader &h = result.header;
    FUZZ_CHECK(result.refusal == Refusal::None);
    FUZZ_CHECK(h.channels > 0 && h.bitsPerSample > 0 && encodedSampleRate(h.sampleRate) != 0);
    FUZZ_CHECK(expectedDuration(h) >= 0);
    // FLAC, Ogg and Opus count in their decoded PCM, WAV and AIFF in the whole file.
    FUZZ_CHECK(h.frames >= 0
                   ? h.frames > 0 && h.sourceSize == h.frames * h.channels * h.bitsPerSample / 8
                   : h.sourceSize == h.fileSize);
    for (const qint32 kbps : {32, 128, 320})
        FUZZ_CHECK(expectedMp3Bytes(h, kbps) >= 0);
}

// The bytes as a file of that name, for the readers that go by the extension.
QString asFile(QByteArrayView bytes, const QString &name)
{
    static const QTemporaryDir dir;
    QFile file(dir.filePath(name));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort(); // no finding: the machine is out of something
    return file.fileName();
}

bool sameTags(const SourceTags &a, const SourceTags &b)
{
    return a.title == b.title && a.artist == b.artist && a.album == b.album && a.year == b.year &&
           a.comment == b.comment && a.genre == b.genre && a.track == b.track;
}

// A FLAC's tags read from the comments the probe kept, as intake reads them, are what
// TagLib reads from the file; an AIFF's text chunks are read within their bounds.
void checkTags(QByteArrayView bytes, const ProbeResult &result)
{
    if (result.seenTags.kind == SeenTags::Kind::Flac) {
        const QString path = asFile(bytes, u"fuzz.flac"_s);
        FUZZ_CHECK(sameTags(readSourceTags(path, result.seenTags), readSourceTags(path)));
    } else if (bytes.startsWith("FORM")) {
        const SourceTags tags = readSourceTags(asFile(bytes, u"fuzz.aiff"_s));
        for (const QString *text : {&tags.title, &tags.artist, &tags.comment})
            FUZZ_CHECK(text->size() <= 4096 + 2);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ProbeResult result = probeAudioBytes(bytes, bytes.size());
    checkAccepted(result);
    checkTags(bytes, result);

    const MemoryFile file({reinterpret_cast<const char *>(data), size});
    const ProbeResult fromFile = probeAudioFile(QString::fromStdString(file.path()));
    FUZZ_CHECK(sameResult(result, fromFile));

    // The first bytes of a file much longer than they are, as a sparse file can be:
    // whatever lies beyond them counts as missing, and the sizes use the whole length.
    // The last bytes of the input say how much longer.
    quint64 more = 0;
    for (std::size_t i = size >= 8 ? size - 8 : 0; i < size; ++i)
        more = more << 8 | data[i];
    more = std::min<quint64>(more, quint64(std::numeric_limits<qint64>::max()) - size);
    const qint64 whole = bytes.size() + qint64(more);
    const ProbeResult longer = probeAudioBytes(bytes, whole);
    FUZZ_CHECK(longer.header.fileSize == whole);
    FUZZ_CHECK(longer.header.frames >= 0 || longer.header.sourceSize == whole);
    checkAccepted(longer);
    return 0;
}
