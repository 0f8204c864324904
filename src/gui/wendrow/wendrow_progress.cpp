#include "wendrow/wendrow.h"

#include "batch/batchsummary.h"
#include "encode/completiontexts.h"
#include "queue/queuemodel.h"
#include "seams/folderopener.h"
#include "seams/notifier.h"
#include "seams/taskbarprogress.h"
#include "space/space.h"
#include "space/textformats.h"
#include "widgets/panelstrip.h"

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A progress bar whose text changes paints itself at once; after each file that holds
// the next one back. It is painted with the rest of the window instead.
void setBarPercent(QProgressBar *bar, qint32 percent)
{
    bar->setUpdatesEnabled(false);
    bar->setValue(percent);
    bar->setUpdatesEnabled(true);
}

} // namespace

void TWendrow::ProgressTick()
{
    m_batch->ProgressTick();
}

void TWendrow::showElapsed(bool shown)
{
    if (shown) {
        if (!m_elapsedText.isNull())
            AllBar3->setText(1, m_elapsedText);
        m_elapsedText = QString();
    } else if (m_elapsedText.isNull()) {
        m_elapsedText = AllBar3->text(1);
        AllBar3->setText(1, QString());
    }
}

void TWendrow::showSample(const TickOutput &out)
{
    TotalBar->setText(1, diskFreeOfRoot(*m_seams.volumes, chosenDriveRoot()).text);
    AllBar1->setText(0, out.positionText);
    AllBar3->setText(1, out.elapsedText);
    AllBar2->setText(2, out.speedText);
    AllBar2->setText(0, out.remainingText);
    // The encoder's padding can take the batch past 100 %; the panel says so, the
    // bar cannot.
    const qint32 barPercent = qBound(0, out.batchPercentRounded, 100);
    setBarPercent(Completed, barPercent);
    showTaskbarProgress(barPercent);
    AllBar3->setText(4, out.batchPercentText);
    if (inBackground() && applicationTitle() != out.title)
        setApplicationTitle(out.title);
}

void TWendrow::showBatchSample(const QString &elapsedText, qint32 percent)
{
    showElapsed(true);
    AllBar3->setText(1, elapsedText);
    if (percent >= 0) {
        setBarPercent(Completed, qBound(0, percent, 100));
        showTaskbarProgress(qBound(0, percent, 100));
        AllBar3->setText(4, QString::number(percent) + u'%');
    }
}

void TWendrow::endOfBatch()
{
    afterBatch();

    if (inBackground()) {
        // The batch clock holds the time of exactly the finished rows still queued.
        qint32 files = 0;
        qint32 notMoved = 0;
        qint32 untagged = 0;
        for (int i = 0; i < m_queue->count(); ++i) {
            const QueueRow *row = m_queue->row(i);
            if (!row->data.Done)
                continue;
            ++files;
            notMoved += isNotMoved(row->status);
            untagged += tagMarkOf(row->status) == TagTrouble::NotWritten;
        }
        // The batch's own account first, as the message bar says it; then the rows
        // the batch clock holds.
        QStringList lines{batchSummaryText(m_batch->lastSummary()),
                          //: %1 is the elapsed time of the batch, as 00:12:34
                          tr("%n file(s) in %1", nullptr, files).arg(AllBar3->text(1))};
        if (notMoved > 0)
            lines << tr("%n file(s) not moved into the target folder", nullptr, notMoved);
        if (untagged > 0)
            lines << tr("%n tag(s) not written", nullptr, untagged);
        m_seams.notifier->notify(tr("Batch done"), lines.join(u'\n'));
    }
}

void TWendrow::showBatchSummary()
{
    const BatchSummary &summary = m_batch->lastSummary();
    // A batch cancelled at its question, or with nothing queued, did nothing to tell.
    if (summary.encoded + summary.skipped + summary.failed == 0)
        return;
    Messages->setText(batchSummaryText(summary));
    Messages->setToolTip(QString());
    m_summaryFolder = summary.openFolder;
    OpenFolder->setVisible(!m_summaryFolder.isEmpty());
    OpenFolder->setToolTip(m_summaryFolder);
}

void TWendrow::OpenFolderClick()
{
    if (!m_summaryFolder.isEmpty() && !m_seams.folderOpener->openFolder(m_summaryFolder))
        Messages->setText(
            tr("The file manager could not be started to show %1").arg(m_summaryFolder));
}

bool TWendrow::inBackground() const
{
    return AppMinimized == 1 || AppActive == 0;
}

void TWendrow::showTaskbarProgress(qint32 percent)
{
    if (percent == m_taskbarPercent)
        return;
    m_taskbarPercent = percent;
    m_seams.taskbar->setProgress(percent / 100.0);
}

void TWendrow::hideTaskbarProgress()
{
    if (m_taskbarPercent < 0)
        return;
    m_taskbarPercent = -1;
    m_seams.taskbar->hideProgress();
}
