#include "encode/progresssample.h"

#include "i18n/language.h"
#include "space/numbers.h"
#include "space/textformats.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The estimates' constants in extended precision, as the results depend on it.
constexpr long double perMille = 0.001L;
constexpr long double perCent = 0.01L;
constexpr long double perQuarter = 0.04L; // percent to picture steps of 25 %

// The projected whole time less the time spent, in seconds.
qint32 remainingSeconds(qint32 elapsedMs, long double percent)
{
    if (percent == 0)
        return 0;
    const long double e = elapsedMs;
    return roundTo32(e / (percent * 10) - e * perMille);
}

} // namespace

QString speedFigure(long double speed)
{
    return shownLocale().toString(double(speed), 'f', 2).rightJustified(4) + u'x';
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
    out.speedText = speedFigure(out.speed);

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

TickOutput batchOfSamples(const std::vector<std::pair<int, TickOutput>> &samples, int estimateMode)
{
    TickOutput out = samples.back().second;
    if (samples.size() == 1)
        return out;
    long double speed = 0;
    int lowest = samples.front().first;
    qint32 longest = 0;
    for (const auto &[position, sample] : samples) {
        speed += sample.speed;
        lowest = std::min(lowest, position);
        longest = std::max(longest, sample.fileRemaining);
    }
    out.speed = speed;
    out.speedText = speedFigure(speed);
    out.positionText = countText(qint64(lowest) + 1);
    out.fileRemaining = longest;
    if (estimateMode == 0) {
        out.remaining = longest;
        out.remainingText = SecondsToHms(longest);
    }
    return out;
}

qint32 completionSeconds(qint32 elapsedMs)
{
    return roundTo32(elapsedMs * perMille);
}
