#pragma once

#include <QString>
#include <QStringList>

// How one file of a headless run ended.
enum class Outcome
{
    Encoded,
    Kept,    // its MP3 was there and stays
    Skipped, // short space, or an MP3 path that cannot be written
    Failed,
    Refused, // never queued
    Stopped, // its encoder was stopped by a signal
};

struct OutcomeCounts
{
    int encoded = 0;
    int kept = 0;
    int skipped = 0;
    int failed = 0;
    int refused = 0;
    int stopped = 0; // stopped running, or never started before the stop
    void add(Outcome outcome);
    [[nodiscard]] int total() const
    {
        return encoded + kept + skipped + failed + refused + stopped;
    }
};

// A name as one line can hold it: control characters as C escapes (\n, \t, \xHH) and
// a backslash doubled, so a name holding a newline cannot split its line.
[[nodiscard]] QString printablePath(const QString &path);

// "encoded: SOURCE -> MP3", "kept: SOURCE -> MP3: why", "failed: SOURCE: why", ...
[[nodiscard]] QString fileLine(Outcome outcome, const QString &source, const QString &mp3,
                               const QString &reason);

// "summary: 6 files, 3 encoded, 1 kept, 0 skipped, 1 failed, 1 refused, 0 stopped, 00:00:12"
[[nodiscard]] QString summaryLine(const OutcomeCounts &counts, qint64 elapsedMs);

// 0 when every file was encoded (none at all counts as every one), else 1.
[[nodiscard]] int exitStatusFor(const OutcomeCounts &counts);

struct ProgressFigures
{
    int percent = 0;
    int done = 0; // files ended
    int all = 0;  // files queued
    qint64 elapsedMs = 0;
    QString remaining; // HH:MM:SS
    QString speed;     // "2.37x"
    QStringList running;
};

// One line for a terminal, never wider than columns - 1, so redrawing it with a
// carriage return never wraps.
[[nodiscard]] QString progressLine(const ProgressFigures &figures, int columns);
