#pragma once

#include "queue/filedata.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

// What the estimate of the run display covers, by EstimateMode.
inline constexpr std::array<const char *, 2> EstimateModeNames{
    //: After "Estimated time for": the file being encoded
    QT_TRANSLATE_NOOP("Attributes", "current"),
    //: After "Estimated time for": the whole batch
    QT_TRANSLATE_NOOP("Attributes", "batch")};

// The entries of the attribute menus: the thousands digit of a tag names the group
// (2 bit rate, 3 priority, 4 flag, 5 estimate mode), the rest its value.
struct MenuEntry
{
    int tag;
    const char *caption; // "&" marks the access key; shown through attributeCaption()
};
inline constexpr std::array<MenuEntry, 14> BitrateEntries{{
    {2032, "32kbps"},
    {2040, "40kbps"},
    {2048, "48kbps"},
    {2056, "56kbps"},
    {2064, "64kbps"},
    {2080, "80kbps"},
    {2096, "96kbps"},
    {2112, "112kbps"},
    {2128, "128kbps"},
    {2160, "160kbps"},
    {2192, "192kbps"},
    {2224, "224kbps"},
    {2256, "256kbps"},
    {2320, "320kbps"},
}};
inline constexpr std::array<MenuEntry, 6> PriorityEntries{{
    {3000, QT_TRANSLATE_NOOP("Attributes", "Idle")},
    {3001, QT_TRANSLATE_NOOP("Attributes", "Lowest")},
    {3002, QT_TRANSLATE_NOOP("Attributes", "Lower")},
    {3003, QT_TRANSLATE_NOOP("Attributes", "Normal")},
    {3004, QT_TRANSLATE_NOOP("Attributes", "Higher")},
    {3005, QT_TRANSLATE_NOOP("Attributes", "Highest")},
}};
// A separator stands between the first three and the header bits.
inline constexpr std::array<MenuEntry, 7> FlagEntries{{
    {4001, QT_TRANSLATE_NOOP("Attributes", "&Mono output")},
    {4002, QT_TRANSLATE_NOOP("Attributes", "&Delete source")},
    {4003, QT_TRANSLATE_NOOP("Attributes", "Check&sums")},
    {4005, QT_TRANSLATE_NOOP("Attributes", "&Private")},
    {4006, QT_TRANSLATE_NOOP("Attributes", "Copy&right")},
    {4007, QT_TRANSLATE_NOOP("Attributes", "&Original")},
    {4008, QT_TRANSLATE_NOOP("Attributes", "&Copy")},
}};
inline constexpr std::array<MenuEntry, 2> EstimateEntries{{
    {5001, QT_TRANSLATE_NOOP("Attributes", "Current")},
    {5002, QT_TRANSLATE_NOOP("Attributes", "Batch")},
}};

// A caption of the tables above (or of EstimateModeNames, or a priority's name) in
// the user's language; the bit rates are figures and stay as they are.
[[nodiscard]] QString attributeCaption(const char *caption);
[[nodiscard]] QString shownPriorityName(qint32 priority);

// The flag of a record that a BitsMenu tag stands for; null for any other tag.
[[nodiscard]] bool *attributeFlag(TFileData &record, int tag);
[[nodiscard]] bool attributeFlag(const TFileData &record, int tag);

// The ten characters that stand for the seven flags: " m_s  _ro_".
[[nodiscard]] QString attributeCode(const TFileData &record);

// "Mono", "Stereo"; other counts as "3 ch".
[[nodiscard]] QString channelName(qint32 channels);
// Minutes (at least two digits, unlimited) and seconds: "01:05", "100:00".
[[nodiscard]] QString playTimeText(long double seconds);
// "44100Hz", or "96000→48000Hz" for a source the encoder resamples.
[[nodiscard]] QString sampleRateText(qint32 rate);
// Bytes in kilobytes, halves to even: 1536 and 2560 both give "2kb".
[[nodiscard]] QString kilobytesText(long double bytes);

// The MP3 size of a record at a bit rate, by the probe's rule.
[[nodiscard]] qint64 expectedBytesAt(const TFileData &record, qint32 bitrateKbps);

// What the strip under the queue and its buttons show for the selected rows.
struct SelectionSummary
{
    std::array<QString, 6> panels;
    bool framed = false;           // panels 0 and 1 sunken: exactly one row
    bool idEnabled = false;        // exactly one row, busy or not
    bool dropDownsEnabled = false; // some rows, none busy
    QString bitrateText;
    QString priorityText;
    QString bitsText;
};
[[nodiscard]] SelectionSummary summarizeSelection(std::span<const TFileData *const> rows);
