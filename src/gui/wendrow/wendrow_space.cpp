/*
 * Shows how much space the queue needs and how much the chosen drive has free. The checked entry
 * of the drives menu supplies the root for both figures. The totals are cached with the drive,
 * output folder and queue generation they were summed for, so a refresh normally computes only the
 * rows appended since the last one.
 */
#include "wendrow/wendrow.h"

#include "queue/queuemodel.h"
#include "seams/volumes.h"
#include "space/space.h"
#include "space/textformats.h"
#include "wendrow/totalscache.h"
#include "widgets/panelstrip.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

QString TWendrow::chosenDriveRoot() const
{
    const QAction *checked = m_drives->checkedAction();
    // The entry holds its mount point: its caption is in the user's language.
    return checked ? checked->data().toString() : u"/"_s;
}

void TWendrow::RefreshTotals()
{
    AllBar1->setText(2, countText(m_queue->count()));

    // Sums are of whole byte counts, exact in either order, so rows appended since
    // the last refresh are simply added; anything else starts over.
    TotalsCache &cache = *m_totalsCache;
    const QString driveRoot = chosenDriveRoot();
    const QString outputFolder = OutputFolder->text();
    int from = cache.rows;
    // With 5 rows cached and 8 queued, only rows 5 to 7 are summed. A cached count above the
    // queue's would make the reserve() below negative.
    if (cache.generation != m_queue->generation() || cache.driveRoot != driveRoot ||
        cache.outputFolder != outputFolder || from > m_queue->count() || cache.rows == 0) {
        cache = TotalsCache{m_queue->generation(),          driveRoot, outputFolder,
                            m_seams.volumes->mountPoints(), 0,         {}};
        from = 0;
    }
    std::vector<const TFileData *> rows;
    rows.reserve(size_t(m_queue->count() - from));
    for (int i = from; i < m_queue->count(); ++i)
        rows.push_back(&m_queue->row(i)->data);
    const Totals added = computeTotals(rows, driveRoot, outputFolder, cache.mountPoints);
    cache.totals.batchSourceBytes += added.batchSourceBytes;
    cache.totals.batchEncodedBytes += added.batchEncodedBytes;
    cache.totals.required += added.required;
    cache.rows = m_queue->count();

    m_batch->setBatchBytes(cache.totals.batchSourceBytes, cache.totals.batchEncodedBytes);
    TotalBar->setText(0, megabytesText(cache.totals.required), dataSizeText(cache.totals.required));
}

void TWendrow::DriveClick(QAction *entry)
{
    // Checked first, because chosenDriveRoot() reads the checked entry for both the free space and
    // the totals.
    entry->setChecked(true);
    TotalBar->setText(1, diskFreeOfRoot(*m_seams.volumes, chosenDriveRoot()).text);
    RefreshTotals();
}

void TWendrow::fillDrivesMenu(const QStringList &mountPoints)
{
    // actions() returns its list by value, so deleting an entry, which also leaves the group and
    // the menu, does not disturb the loop.
    for (QAction *old : m_drives->actions())
        delete old;
    for (const QString &mountPoint : mountPoints) {
        QAction *entry = DrivesMenu->addAction(driveCaption(mountPoint));
        entry->setData(mountPoint);
        entry->setCheckable(true);
        m_drives->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, entry] { DriveClick(entry); });
    }
    // setChecked() does not emit triggered(), so DriveClick() does not run and the figures stay as
    // they were.
    if (!m_drives->actions().isEmpty())
        m_drives->actions().constFirst()->setChecked(true);
}
