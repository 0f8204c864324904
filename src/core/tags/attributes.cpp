/*
 * Maps the flags of a record between menu tags, bool members and letters, and condenses the
 * selected rows into the texts of the strip. A tag is looked up in FlagEntries, and its index
 * there picks the entry of flagMembers and flagLetters, so the three tables must keep the same
 * order and length. summarizeSelection measures each row against the first one, then shows either
 * that single row's own figures or the sums over several.
 */
#include "tags/attributes.h"

#include "encode/encoderargs.h"
#include "queue/probe.h"
#include "space/numbers.h"
#include "space/textformats.h"

using namespace Qt::StringLiterals;

namespace {

// The flags in the order of the attribute code and of FlagEntries.
constexpr std::array<bool TFileData::*, 7> flagMembers{
    &TFileData::Mono,       &TFileData::DeleteSource, &TFileData::Checksums,
    &TFileData::PrivateBit, &TFileData::CopyrightBit, &TFileData::OriginalBit,
    &TFileData::CopyBit};
constexpr char16_t flagLetters[] = u"mdsproc";

// Searched rather than computed from the tag, because the tags have a gap: 4003 is index 2 and
// 4005 is index 3. An unknown tag gives -1, which callers must test before indexing.
int flagIndex(int tag)
{
    for (std::size_t i = 0; i < FlagEntries.size(); ++i) {
        if (FlagEntries[i].tag == tag)
            return int(i);
    }
    return -1;
}

bool sameFlags(const TFileData &a, const TFileData &b)
{
    for (const auto member : flagMembers) {
        if (a.*member != b.*member)
            return false;
    }
    return true;
}

} // namespace

bool *attributeFlag(TFileData &record, int tag)
{
    const int i = flagIndex(tag);
    // Points into the record itself: writing through it changes the flag, and it is valid only as
    // long as the record stays in place.
    return i < 0 ? nullptr : &(record.*flagMembers[size_t(i)]);
}

bool attributeFlag(const TFileData &record, int tag)
{
    const int i = flagIndex(tag);
    // The index test comes first, so an unknown tag reads as false and -1 does not reach the
    // table.
    return i >= 0 && record.*flagMembers[size_t(i)];
}

QString attributeCode(const TFileData &record)
{
    QString code(10, u' ');
    const int positions[] = {1, 2, 3, 6, 7, 8, 9};
    for (std::size_t i = 0; i < flagMembers.size(); ++i)
        code[positions[i]] = record.*flagMembers[i] ? QChar(flagLetters[i]) : u'_';
    return code;
}

QString attributeCaption(const char *caption)
{
    return QCoreApplication::translate("Attributes", caption);
}

QString shownPriorityName(qint32 priority)
{
    // The UTF-8 bytes are a temporary that lives until the end of this statement, long enough for
    // the lookup; the pointer must not be kept.
    return attributeCaption(priorityName(priority).toUtf8().constData());
}

QString channelName(qint32 channels)
{
    if (channels == 1)
        return QCoreApplication::translate("Attributes", "Mono");
    if (channels == 2)
        return QCoreApplication::translate("Attributes", "Stereo");
    //: A number of channels other than one or two, as "6 ch"
    return QCoreApplication::translate("Attributes", "%1 ch").arg(channels);
}

QString playTimeText(long double seconds)
{
    // Rounded once, before the split, so that the seconds carry into the minutes: 59.7 becomes 60
    // and shows "01:00", not "00:60".
    const qint64 whole = roundHalfEven(seconds);
    QString minutes = QString::number(whole / 60);
    if (minutes.size() < 2)
        minutes.prepend(u'0');
    QString rest = QString::number(whole % 60);
    if (rest.size() < 2)
        rest.prepend(u'0');
    return minutes + u':' + rest;
}

QString sampleRateText(qint32 rate)
{
    const qint32 encoded = encodedSampleRate(rate);
    // A result of 0 is shown like an unchanged rate, without the arrow.
    if (encoded == 0 || encoded == rate)
        return QString::number(rate) + u"Hz";
    return QString::number(rate) + u'\u2192' + QString::number(encoded) + u"Hz";
}

QString kilobytesText(long double bytes)
{
    return QString::number(roundHalfEven(bytes / 1024)) + u"kb";
}

qint64 expectedBytesAt(const TFileData &record, qint32 bitrateKbps)
{
    // Only these four fields are filled in from the record; the rest of the header keeps its
    // defaults.
    AudioHeader header;
    header.sourceSize = record.SourceSize;
    header.channels = record.Channels;
    header.bitsPerSample = record.BitsPerSample;
    header.sampleRate = record.SampleRate;
    return expectedMp3Bytes(header, bitrateKbps);
}

SelectionSummary summarizeSelection(std::span<const TFileData *const> rows)
{
    SelectionSummary s;
    // Must come before rows.front(), which needs at least one row. The panels stay empty and the
    // three switches false.
    if (rows.empty()) {
        s.bitsText = QCoreApplication::translate("Attributes", "Attributes");
        return s;
    }
    const TFileData &first = *rows.front();
    bool anyBusy = false;
    // Each starts true and is cleared by the first row that differs from the first; a single row
    // matches itself, so it shows its own values.
    bool sameBitrate = true, samePriority = true, sameBits = true;
    long double duration = 0, source = 0, expected = 0;
    for (const TFileData *row : rows) {
        anyBusy = anyBusy || row->Busy;
        sameBitrate = sameBitrate && row->Bitrate == first.Bitrate;
        samePriority = samePriority && row->Priority == first.Priority;
        sameBits = sameBits && sameFlags(*row, first);
        duration += row->Duration;
        source += static_cast<long double>(row->FileSize);
        expected += static_cast<long double>(row->ExpectedBytes);
    }
    s.dropDownsEnabled = !anyBusy;
    //: Selected files that differ in their bit rate or priority
    const QString various = QCoreApplication::translate("Attributes", "Various");
    // The bit rate, priority and flags are judged separately, so one may read "Various" while the
    // others still show the shared value.
    s.bitrateText = sameBitrate ? QString::number(first.Bitrate) + u"kbps" : various;
    s.priorityText = samePriority ? shownPriorityName(first.Priority) : various;
    //: %1 is the flag letters of the selected files, as "m__p_oc", or "various"
    s.bitsText = QCoreApplication::translate("Attributes", "Attributes : %1")
                     .arg(sameBits ? attributeCode(first)
                                   //: Selected files that differ in their flags
                                   : QCoreApplication::translate("Attributes", "various"));
    // The panels change meaning with the number of rows: panel 2 holds the bits per sample of one
    // row, but the row count of several ("003"). Sizes go from kilobytes to megabytes, and the
    // channels and sample rate are left blank for several rows.
    if (rows.size() == 1) {
        s.framed = true;
        s.idEnabled = true;
        s.panels = {channelName(first.Channels),
                    sampleRateText(first.SampleRate),
                    QString::number(first.BitsPerSample) + u"-bit",
                    playTimeText(first.Duration),
                    kilobytesText(first.FileSize),
                    kilobytesText(first.ExpectedBytes)};
    } else {
        s.panels = {QString(),
                    QString(),
                    countText(qint64(rows.size())),
                    playTimeText(duration),
                    megabytesText(source),
                    megabytesText(expected)};
    }
    return s;
}
