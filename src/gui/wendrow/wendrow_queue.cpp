#include "wendrow/wendrow.h"

#include "queue/probe.h"
#include "queue/queuemodel.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QToolButton>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcQueue, "wendrow.queue", QtWarningMsg)

TWendrow::QueueResult TWendrow::QueueFile(const QString &path)
{
    const ProbeResult probe = probeAudioFile(path);
    QueueResult result{probe.flags, nullptr};
    if (m_queue->findPath(path))
        result.flags |= AddDuplicate;
    if (result.flags != AddOk)
        return result;

    auto row = std::make_unique<QueueRow>();
    TFileData &d = row->data;
    d.Path = path;
    d.DisplayName = displayNameOf(path);
    d.SourceSize = probe.header.sourceSize;
    d.Channels = probe.header.channels;
    d.BitsPerSample = probe.header.bitsPerSample;
    d.SampleRate = probe.header.sampleRate;
    d.Duration = expectedDuration(probe.header);
    d.ExpectedBytes = expectedMp3Bytes(probe.header, DefaultBitrate);
    d.Mono = MonoBit->isChecked();
    d.Bitrate = DefaultBitrate;
    d.Priority = DefaultPriority;
    d.CopyrightBit = CopyrightBit->isChecked();
    d.CopyBit = CopyBit->isChecked();
    d.OriginalBit = OriginalBit->isChecked();
    d.PrivateBit = PrivateBit->isChecked();
    d.Checksums = CRCBit->isChecked();
    d.DeleteSource = DeleteBit->isChecked();
    result.record = &m_queue->append(std::move(row))->data;
    qCDebug(lcQueue).noquote() << "queued" << path;
    return result;
}

void TWendrow::ReportAddResults(quint32 flags)
{
    if (flags & AddDuplicate)
        Messages->setText(u"There were duplicates, they were not queued."_s);
    if (flags & AddUnsupported)
        Messages->setText(u"There were unsupported files, they were not included."_s);
    if ((flags & AddDuplicate) && (flags & AddUnsupported))
        Messages->setText(
            u"There were unsupported files and duplicates, they were not included."_s);
    if (flags & (AddDuplicate | AddUnsupported)) {
        raise();
        activateWindow();
    }
    RefreshTotals();
}
