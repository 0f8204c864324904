/*
 * Turns a status kept in English into the text shown in the user's language. A tag mark at the end
 * is split off first, the remainder is matched as a percentage, a completion time or a fixed text,
 * and the translated mark is put back behind it.
 */
#include "queue/rowstatus.h"

#include "i18n/language.h"

#include <QCoreApplication>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

// The statuses that are not figures, for the translators; shown by their text.
[[maybe_unused]] constexpr const char *fixedStatuses[] = {
    QT_TRANSLATE_NOOP("RowStatus", "Queued"),    QT_TRANSLATE_NOOP("RowStatus", "Preparing..."),
    QT_TRANSLATE_NOOP("RowStatus", "Paused"),    QT_TRANSLATE_NOOP("RowStatus", "Skipped"),
    QT_TRANSLATE_NOOP("RowStatus", "Failed"),    QT_TRANSLATE_NOOP("RowStatus", "Completed above"),
    QT_TRANSLATE_NOOP("RowStatus", "Not moved"),
};

// The key is matched against the stored English status; the text is what the translation is looked
// up by.
struct Mark
{
    QStringView key;
    const char *text;
};

const Mark marks[] = {
    {u", tag not written", QT_TRANSLATE_NOOP("RowStatus", ", tag not written")},
    {u", tag not removed", QT_TRANSLATE_NOOP("RowStatus", ", tag not removed")},
};

} // namespace

QString shownStatus(const QString &status)
{
    QStringView rest(status);
    QString mark;
    // "Completed in 00:01:02, tag not written" leaves "Completed in 00:01:02" for the tests below.
    // At most one mark is taken off.
    for (const Mark &m : marks) {
        if (rest.endsWith(m.key)) {
            rest.chop(m.key.size());
            mark = QCoreApplication::translate("RowStatus", m.text);
            break;
        }
    }
    constexpr QStringView percentSuffix = u"% completed";
    constexpr QStringView completedPrefix = u"Completed in ";
    QString shown;
    bool ok = false;
    // "45% completed" gives 45. The flag, not the number, decides, so 0% counts as progress while
    // a non-number before the suffix goes on to the other cases.
    const int percent =
        rest.endsWith(percentSuffix) ? rest.chopped(percentSuffix.size()).toInt(&ok) : 0;
    if (ok) {
        //: A running file's progress; %1 is the percentage
        shown = QCoreApplication::translate("RowStatus", "%1% completed")
                    .arg(shownLocale().toString(percent));
    } else if (rest.startsWith(completedPrefix)) {
        //: %1 is the time the file took, as 00:01:02
        shown = QCoreApplication::translate("RowStatus", "Completed in %1")
                    .arg(rest.sliced(completedPrefix.size()));
    } else {
        // Qt returns the source text when it has no translation, so an unknown status is shown as
        // stored.
        shown = QCoreApplication::translate("RowStatus", rest.toUtf8().constData());
    }
    return shown + mark;
}
