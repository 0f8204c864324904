#include "batch/batchsummary.h"

#include "space/textformats.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString batchSummaryText(const BatchSummary &s)
{
    QStringList parts;
    parts << (s.encoded == 0   ? u"No files encoded"_s
              : s.encoded == 1 ? u"1 file encoded"_s
                               : u"%1 files encoded"_s.arg(s.encoded));
    if (s.skipped > 0)
        parts << u"%1 skipped"_s.arg(s.skipped);
    if (s.failed > 0)
        parts << u"%1 failed"_s.arg(s.failed);
    QString text = parts.join(u", "_s) + u" in "_s + SecondsToHms(qint32(s.elapsedMs / 1000));
    if (!s.targetFolder.isEmpty())
        text += u" → "_s + s.targetFolder;
    switch (s.end) {
    case BatchSummary::End::Done:
        return text;
    case BatchSummary::End::Stopped:
        return u"Stopped: "_s + text;
    case BatchSummary::End::Halted:
        return u"Halted: "_s + text;
    }
    return text;
}
