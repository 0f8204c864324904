#pragma once

#include "queue/filedata.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// What the estimate of the run display covers, by EstimateMode.
inline constexpr std::array<QStringView, 2> EstimateModeNames{u"current", u"batch"};

// The entries of the attribute menus: the thousands digit of a tag names the group
// (2 bit rate, 3 priority, 4 flag, 5 estimate mode), the rest its value.
struct MenuEntry
{
    int tag;
    QStringView caption; // "&" marks the access key
};
inline constexpr std::array<MenuEntry, 14> BitrateEntries{{
    {2032, u"32kbps"},
    {2040, u"40kbps"},
    {2048, u"48kbps"},
    {2056, u"56kbps"},
    {2064, u"64kbps"},
    {2080, u"80kbps"},
    {2096, u"96kbps"},
    {2112, u"112kbps"},
    {2128, u"128kbps"},
    {2160, u"160kbps"},
    {2192, u"192kbps"},
    {2224, u"224kbps"},
    {2256, u"256kbps"},
    {2320, u"320kbps"},
}};
inline constexpr std::array<MenuEntry, 6> PriorityEntries{{
    {3000, u"Idle"},
    {3001, u"Lowest"},
    {3002, u"Lower"},
    {3003, u"Normal"},
    {3004, u"Higher"},
    {3005, u"Highest"},
}};
// A separator stands between the first three and the header bits.
inline constexpr std::array<MenuEntry, 7> FlagEntries{{
    {4001, u"&Mono output"},
    {4002, u"&Delete source"},
    {4003, u"Check&sums"},
    {4005, u"&Private"},
    {4006, u"Copy&right"},
    {4007, u"&Original"},
    {4008, u"&Copy"},
}};
inline constexpr std::array<MenuEntry, 2> EstimateEntries{{
    {5001, u"Current"},
    {5002, u"Batch"},
}};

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
