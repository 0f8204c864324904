#pragma once

#include <QString>
#include <QtGlobal>

// Texts of the batch figures.
[[nodiscard]] QString countText(qint64 rows);           // "000", "007", "1234"
[[nodiscard]] QString megabytesText(long double bytes); // "2mb"

// Whole seconds as HH:MM:SS, hours unlimited; the remainders keep the sign.
[[nodiscard]] QString SecondsToHms(qint32 s);

// A finished file's status.
[[nodiscard]] QString completedText(qint32 seconds);
