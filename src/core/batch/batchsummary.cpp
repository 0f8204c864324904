/*
 * Joins a batch's counts, time and target folder into one translated line, then wraps it by how
 * the run ended. Time is cut to whole seconds, so 61999 ms shows as 61 seconds.
 */
#include "batch/batchsummary.h"

#include "space/textformats.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

QString batchSummaryText(const BatchSummary &s)
{
    QStringList parts;
    // A count of zero has its own wording, so the line has a first part even when nothing was
    // encoded.
    parts << (s.encoded == 0 ? QCoreApplication::translate("BatchSummary", "No files encoded")
                             : QCoreApplication::translate("BatchSummary", "%n file(s) encoded",
                                                           nullptr, int(s.encoded)));
    if (s.skipped > 0)
        parts << QCoreApplication::translate("BatchSummary", "%1 skipped").arg(s.skipped);
    if (s.failed > 0)
        parts << QCoreApplication::translate("BatchSummary", "%1 failed").arg(s.failed);
    //: %1 is what the batch did, as "3 files encoded, 1 failed"; %2 its time, as 00:01:02
    QString text = QCoreApplication::translate("BatchSummary", "%1 in %2")
                       .arg(parts.join(QCoreApplication::translate("BatchSummary", ", ")),
                            SecondsToHms(qint32(s.elapsedMs / 1000)));
    if (!s.targetFolder.isEmpty())
        text += u" → "_s + s.targetFolder;
    // The finished line goes in as an argument, so a percent sign in the folder name is not read
    // as a placeholder.
    switch (s.end) {
    case BatchSummary::End::Done:
        return text;
    case BatchSummary::End::Stopped:
        return QCoreApplication::translate("BatchSummary", "Stopped: %1").arg(text);
    case BatchSummary::End::Halted:
        return QCoreApplication::translate("BatchSummary", "Halted: %1").arg(text);
    }
    return text;
}
