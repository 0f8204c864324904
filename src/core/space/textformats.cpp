#include "space/textformats.h"

#include "space/numbers.h"

QString countText(qint64 rows)
{
    QString text = QString::number(rows);
    while (text.size() < 3)
        text.prepend(u'0');
    return text;
}

QString megabytesText(long double bytes)
{
    return QString::number(roundHalfEven(bytes / 1024 / 1024)) + u"mb";
}

QString SecondsToHms(qint32 s)
{
    // C++ division truncates and % keeps the sign of s, so -1 gives 00:00:-1.
    const qint32 r = s % 3600;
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
