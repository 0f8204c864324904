#pragma once

#include "queue/filedata.h"

#include <QString>

#include <utility>
#include <vector>

// One sample of a running encoder.
struct TickInput
{
    qint64 mp3Size = 0; // bytes written so far
    qint64 sourceSize = 0;
    qint64 encodedBytes = 0; // of the previous sample
    qint32 bitrate = 0;      // kbit/s
    qint32 channels = 0;
    qint32 bitsPerSample = 0;
    qint32 sampleRate = 0;
    qint32 duration = 0;       // play time in seconds
    qint32 fileElapsedMs = 0;  // LastTick - FileStartTick
    qint32 batchElapsedMs = 0; // BatchLastTick - BatchStartTick
    long double batchEncodedBytes = 0;
    long double batchSourceBytes = 0;
    int estimateMode = 0; // 0 the current file, otherwise the batch
    int rowIndex = 0;
};

struct TickOutput
{
    qint64 encodedBytes = 0;
    long double batchEncodedBytes = 0;
    long double percent = 0;
    long double batchPercent = 0;
    qint32 fileRemaining = 0;
    qint32 remaining = 0; // the one shown, by the estimate mode
    long double speed = 0;
    QString positionText; // "007"
    QString statusText;   // "42% completed"
    int picture = PictureWaiting;
    QString elapsedText; // batch time, HH:MM:SS
    QString speedText;   // "2.37x"
    int batchPercentRounded = 0;
    QString batchPercentText; // "42%"
    QString remainingText;
    QString title; // "42% -=- Wendrow"
};

[[nodiscard]] TickOutput progressSample(const TickInput &in);

// "2.37x", with the decimal sign of the user's language.
[[nodiscard]] QString speedFigure(long double speed);

// The batch after one tick's samples, each with its row's position, in the order
// taken (the last one's batch totals count every file): the lowest position, the
// speeds summed, and for the current-file estimate the file that ends last.
[[nodiscard]] TickOutput batchOfSamples(const std::vector<std::pair<int, TickOutput>> &samples,
                                        int estimateMode);

// A finished file's encoding time in seconds.
[[nodiscard]] qint32 completionSeconds(qint32 elapsedMs);
