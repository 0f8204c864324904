/*
 * Makes the texts an encode leaves behind: a short mark at the end of a status, and longer lines
 * in a note. The status itself stores the tag trouble, which tagMarkOf reads back from its ending.
 * withTagMark and withTagNote take off the earlier result before adding the new one, so repeated
 * calls replace it and do not pile up.
 */
#include "encode/completiontexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// These marks are both written and matched, so the same literal must serve both; unlike the note
// lines they are not translated.
constexpr auto notWrittenMark = u", tag not written";
constexpr auto notRemovedMark = u", tag not removed";
// The first words of a note's line, which a later change of the tag replaces.
QString notWrittenLine()
{
    //: The start of a line that says why; the reason follows
    return QCoreApplication::translate("Completion", "Tag not written: ");
}

QString notRemovedLine()
{
    return QCoreApplication::translate("Completion", "Tag not removed: ");
}

struct SignalName
{
    int number;
    const char16_t *name;
};

// The signals a process is commonly ended by; their numbers differ between
// architectures, so the table is made of the names.
constexpr SignalName signalNames[] = {
    {SIGHUP, u"SIGHUP"},   {SIGINT, u"SIGINT"},       {SIGQUIT, u"SIGQUIT"}, {SIGILL, u"SIGILL"},
    {SIGTRAP, u"SIGTRAP"}, {SIGABRT, u"SIGABRT"},     {SIGBUS, u"SIGBUS"},   {SIGFPE, u"SIGFPE"},
    {SIGKILL, u"SIGKILL"}, {SIGUSR1, u"SIGUSR1"},     {SIGSEGV, u"SIGSEGV"}, {SIGUSR2, u"SIGUSR2"},
    {SIGPIPE, u"SIGPIPE"}, {SIGALRM, u"SIGALRM"},     {SIGTERM, u"SIGTERM"}, {SIGXCPU, u"SIGXCPU"},
    {SIGXFSZ, u"SIGXFSZ"}, {SIGVTALRM, u"SIGVTALRM"}, {SIGPROF, u"SIGPROF"}, {SIGSYS, u"SIGSYS"},
};

} // namespace

QString notMovedText()
{
    return u"Not moved"_s;
}

bool isNotMoved(const QString &status)
{
    // Only the start is compared, because a tag mark may follow: "Not moved, tag not written"
    // still counts.
    return status.startsWith(notMovedText());
}

TagTrouble tagMarkOf(const QString &status)
{
    if (status.endsWith(notWrittenMark))
        return TagTrouble::NotWritten;
    if (status.endsWith(notRemovedMark))
        return TagTrouble::NotRemoved;
    return TagTrouble::None;
}

QString withTagMark(const QString &status, TagTrouble trouble)
{
    QString marked = status;
    // The old mark goes first: "Completed, tag not written" given NotRemoved becomes "Completed,
    // tag not removed", and given None just "Completed".
    switch (tagMarkOf(status)) {
    case TagTrouble::NotWritten:
        marked.chop(QStringView(notWrittenMark).size());
        break;
    case TagTrouble::NotRemoved:
        marked.chop(QStringView(notRemovedMark).size());
        break;
    case TagTrouble::None:
        break;
    }
    if (trouble == TagTrouble::NotWritten)
        marked += notWrittenMark;
    else if (trouble == TagTrouble::NotRemoved)
        marked += notRemovedMark;
    return marked;
}

QString withTagNote(const QString &note, TagTrouble trouble, const QString &why)
{
    QStringList lines = note.split(u'\n', Qt::SkipEmptyParts);
    const QString notWritten = notWrittenLine();
    const QString notRemoved = notRemovedLine();
    // Lines of both kinds go, whichever trouble is new, and other lines stay in order. None
    // therefore only clears. Removal works line by line, so the reason should be a single line.
    lines.removeIf([&](const QString &line) {
        return line.startsWith(notWritten) || line.startsWith(notRemoved);
    });
    if (trouble == TagTrouble::NotWritten)
        lines << notWritten + why;
    else if (trouble == TagTrouble::NotRemoved)
        lines << notRemoved + why;
    return lines.join(u'\n');
}

QString haltedNote(const QStringList &lines)
{
    return (QStringList{QCoreApplication::translate("Completion", "BladeEnc halts!")} + lines)
        .join(u'\n');
}

QString endedBySignalText(int signal)
{
    QString text = QCoreApplication::translate("Completion", "Ended by signal %1").arg(signal);
    // A number outside the table keeps the plain text; 11 gives "Ended by signal 11 (SIGSEGV)".
    for (const SignalName &s : signalNames) {
        if (s.number == signal)
            return text + u" ("_s + QString::fromUtf16(s.name) + u')';
    }
    return text;
}
