#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

class ISettingsStore;

// A stored integer: leading blanks, then decimal digits after an optional + or -,
// or "$" and hexadecimal digits in either case. Nothing for anything else, for a
// decimal outside the signed 32-bit range, or for hexadecimal beyond 32 bits;
// $80000000 and above read as negative numbers.
[[nodiscard]] std::optional<qint32> parseStoredInteger(QStringView text);

// Each read gives the fallback when the value is missing or, for numbers, not one.
[[nodiscard]] qint32 readInteger(ISettingsStore &store, const QString &name, qint32 fallback);
// A number: any other than 0 is on.
[[nodiscard]] bool readOnOff(ISettingsStore &store, const QString &name, bool fallback);
[[nodiscard]] QString readText(ISettingsStore &store, const QString &name, const QString &fallback);

// The default bit rate as stored: below 15 is no rate and reads as 128 (corrected
// says so, for the window to store 128 back).
[[nodiscard]] qint32 readDefaultBitrate(ISettingsStore &store, bool *corrected = nullptr);
// The default priority as stored; one outside 0..5 names no priority and reads as 2.
[[nodiscard]] qint32 readDefaultPriority(ISettingsStore &store);

// Decimal digits, with a minus sign when negative.
void writeInteger(ISettingsStore &store, const QString &name, qint32 value);
// "1" or "0".
void writeOnOff(ISettingsStore &store, const QString &name, bool on);
void writeText(ISettingsStore &store, const QString &name, const QString &text);
