#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <optional>

// Frames of an intake conversation, both directions: one kind byte, the payload
// length as a 32-bit big-endian number, then the payload.
namespace intakeframe {

enum class Kind : quint8
{
    Topic = 1,   // client, always first: the topic name
    Execute = 2, // client: one execute command, UTF-8
    Restore = 3, // client: the activation token, possibly empty
    Ack = 4,     // server: the frame before has been carried out
};

// The one topic of the service; names compare without regard to letter case.
inline constexpr char topicName[] = "wendrowfiles";

inline constexpr qsizetype headerSize = 5;
// Far above any command (a path is at most a few KiB); a larger frame is not ours.
inline constexpr quint32 maxPayload = 64 * 1024;

struct Header
{
    Kind kind;
    quint32 length;
};

[[nodiscard]] inline QByteArray encode(Kind kind, const QByteArray &payload = {})
{
    QByteArray frame(headerSize, Qt::Uninitialized);
    frame[0] = char(kind);
    qToBigEndian(quint32(payload.size()), frame.data() + 1);
    return frame + payload;
}

// bytes holds at least headerSize bytes.
[[nodiscard]] inline Header decodeHeader(const char *bytes)
{
    return {Kind(quint8(bytes[0])), qFromBigEndian<quint32>(bytes + 1)};
}

// How many more bytes the frame begun in `frame` needs: the rest of the header, then
// the rest of the payload it announces; 0 when it is whole. Nothing when the header
// announces more than maxPayload. `frame` holds no more than the one frame.
[[nodiscard]] inline std::optional<qsizetype> bytesMissing(QByteArrayView frame)
{
    if (frame.size() < headerSize)
        return headerSize - frame.size();
    const Header header = decodeHeader(frame.data());
    if (header.length > maxPayload)
        return std::nullopt;
    return headerSize + qsizetype(header.length) - frame.size();
}

} // namespace intakeframe
