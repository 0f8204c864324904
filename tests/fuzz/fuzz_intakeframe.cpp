// The frames of the intake service as the server takes them from a socket: a few
// bytes at a time, never more than the frame it is reading still needs.
#include "fuzzcheck.h"
#include "intake/intakecommand.h"
#include "linux/intakeframe.h"

#include <QString>

#include <algorithm>
#include <cstdint>

using namespace intakeframe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte decides how the stream arrives, the rest is the stream.
    std::uint32_t arrival = data[0] * 2654435761u + 1;
    const char *stream = reinterpret_cast<const char *>(data + 1);
    const std::size_t length = size - 1;
    std::size_t at = 0;
    QByteArray frame;
    for (;;) {
        const std::optional<qsizetype> missing = bytesMissing(frame);
        if (!missing) {
            // Refused for its announced length, with only the header read.
            FUZZ_CHECK(frame.size() == headerSize);
            FUZZ_CHECK(decodeHeader(frame.constData()).length > maxPayload);
            return 0;
        }
        // Once the header is in, the frame it announces is one the server takes whole.
        if (frame.size() >= headerSize)
            FUZZ_CHECK(decodeHeader(frame.constData()).length <= maxPayload);
        FUZZ_CHECK(*missing >= 0 && *missing <= headerSize + qsizetype(maxPayload));
        if (*missing == 0) {
            const Header header = decodeHeader(frame.constData());
            const QByteArray payload = frame.sliced(headerSize);
            FUZZ_CHECK(payload.size() == qsizetype(header.length));
            FUZZ_CHECK(encode(header.kind, payload) == frame);
            // What the server does with it.
            if (header.kind == Kind::Topic)
                static_cast<void>(QString::fromUtf8(payload).compare(QLatin1String(topicName),
                                                                     Qt::CaseInsensitive));
            else if (header.kind == Kind::Execute)
                static_cast<void>(intakePathOf({QString::fromUtf8(payload)}));
            frame.clear();
            continue;
        }
        if (at == length)
            return 0;
        arrival = arrival * 1664525u + 1013904223u;
        const std::size_t burst = 1 + (arrival >> 24) % 64;
        const std::size_t take = std::min({std::size_t(*missing), burst, length - at});
        frame.append(stream + at, qsizetype(take));
        at += take;
    }
}
