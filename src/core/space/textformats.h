#pragma once

#include "i18n/language.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

// Texts of the batch figures.
[[nodiscard]] QString countText(qint64 rows);           // "000", "007", "1234"
[[nodiscard]] QString megabytesText(long double bytes); // "2mb"

// Whole seconds as HH:MM:SS, hours unlimited; the remainders keep the sign.
[[nodiscard]] QString SecondsToHms(qint32 s);

// A finished file's status.
[[nodiscard]] QString completedText(qint32 seconds);

// A size as people read it, in decimal units and the locale's digits: "3.4 MB".
[[nodiscard]] QString dataSizeText(double bytes, const QLocale &locale = shownLocale());
// The free-space figure ("75402mb", "> 2047mb", "Unknown") as people read it:
// "79.1 GB free", "> 2.1 GB free"; a text it does not know stays as it is.
[[nodiscard]] QString freeSpaceShown(const QString &figure, const QLocale &locale = shownLocale());

// The percentage of a running row's status ("37% completed"), none for another.
[[nodiscard]] std::optional<int> completedPercent(const QString &status);
