/*
 * Builds the texts of the batch figures and reads two kinds of them back. freeSpaceShown and
 * completedPercent take their input apart by exact spelling ("> ", "mb", "Unknown", "%
 * completed"), so those spellings must change together with the code that writes them. The written
 * figures are untranslated; translation and locale come in where a figure is turned into what
 * people read.
 */
#include "space/textformats.h"

#include "space/numbers.h"

#include <QCoreApplication>

QString countText(qint64 rows)
{
    QString text = QString::number(rows);
    while (text.size() < 3)
        text.prepend(u'0');
    return text;
}

QString megabytesText(long double bytes)
{
    // Binary megabytes, halves to even: 2621440 bytes are 2.5 and give "2mb".
    return QString::number(roundHalfEven(bytes / 1024 / 1024)) + u"mb";
}

QString SecondsToHms(qint32 s)
{
    // C++ division truncates and % keeps the sign of s, so -1 gives 00:00:-1.
    const qint32 r = s % 3600;
    // Built from the right, so the length tells whether the newest part needs a zero: 3725 grows
    // from "05" to "2:05" (4 characters, padded), then to "1:02:05" (7, padded) and ends as
    // "01:02:05".
    QString text = QString::number(r % 60);
    if (text.size() == 1)
        text.prepend(u'0');
    text.prepend(u':');
    text.prepend(QString::number(r / 60));
    if (text.size() == 4)
        text.prepend(u'0');
    text.prepend(u':');
    text.prepend(QString::number(s / 3600));
    if (text.size() == 7)
        text.prepend(u'0');
    return text;
}

QString completedText(qint32 seconds)
{
    return u"Completed in " + SecondsToHms(seconds);
}

QString dataSizeText(double bytes, const QLocale &locale)
{
    return locale.formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat);
}

QString freeSpaceShown(const QString &figure, const QLocale &locale)
{
    QString number = figure;
    const bool allFree = number.startsWith(u"> ");
    if (allFree)
        number.remove(0, 2);
    if (figure == u"Unknown")
        return QCoreApplication::translate("Space", "Unknown");
    if (!number.endsWith(u"mb"))
        return figure;
    number.chop(2);
    bool ok = false;
    // The figure counts units of 1024 * 1024 bytes, so it goes back to bytes before the decimal
    // format is applied.
    const qint64 megabytes = number.toLongLong(&ok);
    if (!ok || megabytes < 0)
        return figure;
    //: Free space on a drive; %1 is the size, as 3.4 GB
    const QString size = QCoreApplication::translate("Space", "%1 free")
                             .arg(dataSizeText(double(megabytes) * 1024 * 1024, locale));
    return allFree ? u"> " + size : size;
}

std::optional<int> completedPercent(const QString &status)
{
    static const QString suffix = QStringLiteral("% completed");
    if (!status.endsWith(suffix))
        return std::nullopt;
    bool ok = false;
    const int percent = QStringView(status).chopped(suffix.size()).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A figure outside the range is clamped: "250% completed" gives 100.
    return qBound(0, percent, 100);
}
