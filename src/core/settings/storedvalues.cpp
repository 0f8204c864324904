/*
 * Keeps integers, switches and text in an ISettingsStore, where each value is a string. Every
 * numeric read goes through parseStoredInteger, and a missing value and one that does not parse
 * both end in the fallback. The two default readers add their own limits on top, and none of the
 * readers writes a corrected value back to the store.
 */
#include "settings/storedvalues.h"

#include "seams/settingsstore.h"

using namespace Qt::StringLiterals;

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> parseStoredInteger(QStringView text)
{
    qsizetype i = 0;
    // Blanks are spaces only; a tab is "any other character".
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && text[i] == u'$') {
        ++i;
        if (i == text.size())
            return std::nullopt;
        quint64 value = 0;
        for (; i < text.size(); ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + quint64(d);
            // Checked after each digit, so value never needs more than 36 bits and cannot
            // overflow, however long the text.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // The 32 bits as they stand: $FFFFFFFF is -1.
        return qint32(quint32(value));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // The negative side reaches one further: 2147483648 passes after a "-" and fails without one.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

qint32 readInteger(ISettingsStore &store, const QString &name, qint32 fallback)
{
    const std::optional<QString> text = store.value(name);
    if (!text)
        return fallback;
    return parseStoredInteger(*text).value_or(fallback);
}

bool readOnOff(ISettingsStore &store, const QString &name, bool fallback)
{
    const std::optional<QString> text = store.value(name);
    if (!text)
        return fallback;
    // -1 and $10 are on, while text such as "true" is no number and gives the fallback.
    const std::optional<qint32> number = parseStoredInteger(*text);
    if (!number)
        return fallback;
    return *number != 0;
}

QString readText(ISettingsStore &store, const QString &name, const QString &fallback)
{
    // A stored empty text counts as a value and is returned as it is.
    return store.value(name).value_or(fallback);
}

void writeInteger(ISettingsStore &store, const QString &name, qint32 value)
{
    store.setValue(name, QString::number(value));
}

void writeOnOff(ISettingsStore &store, const QString &name, bool on)
{
    store.setValue(name, on ? u"1"_s : u"0"_s);
}

void writeText(ISettingsStore &store, const QString &name, const QString &text)
{
    store.setValue(name, text);
}

qint32 readDefaultBitrate(ISettingsStore &store, bool *corrected)
{
    const qint32 stored = readInteger(store, u"Bitrate"_s, 128);
    // A missing or unreadable value comes in as 128 and so leaves corrected false; a stored 8 sets
    // it and reads as 128.
    if (corrected)
        *corrected = stored < 15;
    return stored < 15 ? 128 : stored;
}

qint32 readDefaultPriority(ISettingsStore &store)
{
    const qint32 stored = readInteger(store, u"Priority"_s, 2);
    return stored < 0 || stored > 5 ? 2 : stored;
}
