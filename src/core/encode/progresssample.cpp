#include "encode/progresssample.h"

#include "space/space.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The estimates' constants in extended precision, as the results depend on it.
constexpr long double perMille = 0.001L;
constexpr long double perCent = 0.01L;
constexpr long double perQuarter = 0.04L; // percent to picture steps of 25 %

template <typename Int> Int roundClamped(long double value)
{
    if (std::isnan(value))
        return 0;
    const long double low = std::numeric_limits<Int>::min();
    const long double high = std::numeric_limits<Int>::max();
    if (value <= low)
        return std::numeric_limits<Int>::min();
    if (value >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::nearbyintl(value));
}

// The projected whole time less the time spent, in seconds.
qint32 remainingSeconds(qint32 elapsedMs, long double percent)
{
    if (percent == 0)
        return 0;
    const long double e = elapsedMs;
    return roundTo32(e / (percent * 10) - e * perMille);
}

} // namespace

QString priorityName(qint32 priority)
{
    if (priority < 0 || priority >= qint32(PriorityNames.size()))
        return PriorityNames[3].toString();
    return PriorityNames[size_t(priority)].toString();
}

QStringList encoderArguments(const TFileData &file)
{
    QStringList args{u"-QUIT"_s};
    if (file.Checksums)
        args << u"-CRC"_s;
    if (file.Mono)
        args << u"-MONO"_s;
    if (file.DeleteSource)
        args << u"-DELETE"_s;
    if (file.PrivateBit)
        args << u"-PRIVATE"_s;
    if (file.CopyBit)
        args << u"-COPY"_s;
    if (file.CopyrightBit)
        args << u"-COPYRIGHT"_s;
    if (file.OriginalBit)
        args << u"-ORIGINAL"_s;
    args << u'-' + QString::number(file.Bitrate);
    args << u"-PRIO=" + priorityName(file.Priority);
    // A source named like a switch would be read as one.
    args << (file.Path.startsWith(u'-') ? u"./" + file.Path : file.Path);
    return args;
}

QString encoderArgumentString(const TFileData &file)
{
    QStringList args = encoderArguments(file);
    const QString path = args.takeLast();
    return args.join(u' ') + u" \"" + path + u'"';
}

QString mp3PathFor(const QString &sourcePath)
{
    const qsizetype slash = sourcePath.lastIndexOf(u'/');
    const qsizetype dot = sourcePath.lastIndexOf(u'.');
    if (dot <= slash) // no dot in the file name itself
        return sourcePath + u".mp3";
    return sourcePath.left(dot) + u".mp3";
}

QString targetPathFor(const QString &outputFolder, const QString &mp3Path)
{
    if (outputFolder.isEmpty())
        return {};
    const QString folder = outputFolder.endsWith(u'/') ? outputFolder : outputFolder + u'/';
    return folder + mp3Path.mid(mp3Path.lastIndexOf(u'/') + 1);
}

QString SecondsToHms(qint32 s)
{
    // C++ division truncates and % keeps the sign of s, so -1 gives 00:00:-1.
    const qint32 r = s % 3600;
    QString text = QString::number(r % 60);
    if (text.size() == 1)
        text.prepend(u'0');
    text.prepend(u':');
    text.prepend(QString::number(r / 60));
    if (text.size() == 4)
        text.prepend(u'0');
    text.prepend(u':');
    text.prepend(QString::number(s / 3600));
    if (text.size() == 7)
        text.prepend(u'0');
    return text;
}

qint32 roundTo32(long double value)
{
    return roundClamped<qint32>(value);
}

TickOutput progressSample(const TickInput &in)
{
    TickOutput out;
    const qint32 batchSeconds = in.batchElapsedMs / 1000;

    out.batchEncodedBytes = in.batchEncodedBytes - in.encodedBytes;
    // Play time written so far times the source's bytes per second. Sources of
    // 2 GiB and more are queued, so the count is rounded to 64 bits.
    const qint64 sourceBitsPerSecond = qint64(in.channels) * in.bitsPerSample * in.sampleRate;
    if (in.bitrate != 0) {
        out.encodedBytes = roundClamped<qint64>(static_cast<long double>(in.mp3Size) * perMille /
                                                in.bitrate * sourceBitsPerSecond);
    }
    out.batchEncodedBytes += out.encodedBytes;

    if (in.sourceSize != 0)
        out.percent = static_cast<long double>(out.encodedBytes) / in.sourceSize * 100;
    out.fileRemaining = remainingSeconds(in.fileElapsedMs, out.percent);
    if (out.fileRemaining != 0)
        out.speed = (100 - out.percent) * in.duration / out.fileRemaining * perCent;

    out.positionText = countText(qint64(in.rowIndex) + 1);
    out.statusText = QString::number(roundTo32(out.percent)) + u"% completed";
    // An MP3 a little longer than foreseen must not reach the ID3 mark.
    const long double steps = std::trunc(out.percent * perQuarter);
    out.picture = steps <= 0 ? PictureWaiting : steps >= 4 ? PictureFinished : int(steps);
    out.elapsedText = SecondsToHms(batchSeconds);
    out.speedText = QString::asprintf("%4.2f", double(out.speed)) + u'x';

    if (in.batchSourceBytes != 0)
        out.batchPercent = out.batchEncodedBytes / in.batchSourceBytes * 100;
    out.remaining = in.estimateMode != 0 ? remainingSeconds(in.batchElapsedMs, out.batchPercent)
                                         : out.fileRemaining;
    out.remainingText = SecondsToHms(out.remaining);
    out.batchPercentRounded = roundTo32(out.batchPercent);
    out.batchPercentText = QString::number(out.batchPercentRounded) + u'%';
    out.title = out.batchPercentText + u" -=- Wendrow";
    return out;
}

QString completedText(qint32 seconds)
{
    return u"Completed in " + SecondsToHms(seconds);
}

qint32 completionSeconds(qint32 elapsedMs)
{
    return roundTo32(elapsedMs * perMille);
}
