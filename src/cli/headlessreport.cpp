/*
 * Turns the results of a headless run into the text it prints and the status it exits with.
 * OutcomeCounts tallies one Outcome for each file, and both the summary and the exit status are
 * worked out from that tally. Paths and reasons pass through printablePath on their way into a
 * file's line or the progress line, so each of those stays a single line.
 */
#include "headlessreport.h"

#include "encode/progresssample.h"
#include "space/textformats.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

void OutcomeCounts::add(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Encoded:
        ++encoded;
        break;
    case Outcome::Kept:
        ++kept;
        break;
    case Outcome::Skipped:
        ++skipped;
        break;
    case Outcome::Failed:
        ++failed;
        break;
    case Outcome::Refused:
        ++refused;
        break;
    case Outcome::Stopped:
        ++stopped;
        break;
    }
}

// Doubling the backslash keeps the result unambiguous: a real newline gives \n, while a backslash
// followed by the letter n gives \\n. An escape character (0x1b) comes out as \x1b and so cannot
// steer the terminal.
QString printablePath(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += u"\\\\"_s;
        else if (u == u'\n')
            out += u"\\n"_s;
        else if (u == u'\t')
            out += u"\\t"_s;
        else if (u == u'\r')
            out += u"\\r"_s;
        else if (u < 0x20 || u == 0x7f)
            out += u"\\x%1"_s.arg(int(u), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

QString fileLine(Outcome outcome, const QString &source, const QString &mp3, const QString &reason)
{
    //: How a file ended, at the start of its line
    static const char *const words[] = {QT_TRANSLATE_NOOP("HeadlessReport", "encoded"),
                                        QT_TRANSLATE_NOOP("HeadlessReport", "kept"),
                                        QT_TRANSLATE_NOOP("HeadlessReport", "skipped"),
                                        QT_TRANSLATE_NOOP("HeadlessReport", "failed"),
                                        QT_TRANSLATE_NOOP("HeadlessReport", "refused"),
                                        QT_TRANSLATE_NOOP("HeadlessReport", "stopped")};
    // The outcome's value is the index into words, so that table must keep the order of the
    // Outcome enum.
    QString line = QCoreApplication::translate("HeadlessReport", words[int(outcome)]) + u": "_s +
                   printablePath(source);
    if (!mp3.isEmpty())
        line += u" -> "_s + printablePath(mp3);
    if (!reason.isEmpty()) {
        // Newlines become "; " before the escaping, which would otherwise show them as \n: "a" and
        // "b" on two lines read "a; b".
        QString flat = reason;
        flat.replace(u'\n', u"; "_s);
        line += u": "_s + printablePath(flat);
    }
    return line;
}

QString summaryLine(const OutcomeCounts &c, qint64 elapsedMs)
{
    //: The last line of a run; %8 is its time, as 00:01:02
    return QCoreApplication::translate(
               "HeadlessReport", "summary: %1 files, %2 encoded, %3 kept, %4 skipped, %5 failed, "
                                 "%6 refused, %7 stopped, %8")
        .arg(QString::number(c.total()), QString::number(c.encoded), QString::number(c.kept),
             QString::number(c.skipped), QString::number(c.failed), QString::number(c.refused),
             QString::number(c.stopped), SecondsToHms(qint32(elapsedMs / 1000)));
}

// A kept or skipped file counts against the run too: 3 encoded and 1 kept make a total of 4, so
// the status is 1.
int exitStatusFor(const OutcomeCounts &counts)
{
    return counts.encoded == counts.total() ? 0 : 1;
}

QString progressLine(const ProgressFigures &f, int columns)
{
    //: The progress line: percent done, files done of all, times and speed
    QString line =
        QCoreApplication::translate("HeadlessReport", "%1% %2/%3 files, %4 elapsed, %5 left, %6")
            .arg(f.percent, 3)
            .arg(f.done)
            .arg(f.all)
            .arg(SecondsToHms(qint32(f.elapsedMs / 1000)),
                 f.remaining.isEmpty() ? u"--:--:--"_s : f.remaining,
                 f.speed.isEmpty() ? speedFigure(0) : f.speed.trimmed());
    // Names are added after the last arg(), so a "%1" inside a file name is not taken for a place
    // marker.
    if (!f.running.isEmpty()) {
        QStringList names;
        for (const QString &name : f.running)
            names << printablePath(name);
        line += u": "_s + names.join(u", "_s);
    }
    // With 80 columns at most 79 characters stay; a width of 1 or less turns the cutting off.
    if (columns > 1 && line.size() > columns - 1)
        line = line.left(columns - 1);
    return line;
}
