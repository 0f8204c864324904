#include "wendrow/wendrow.h"

#include "dialogs/idform.h"
#include "encode/completiontexts.h"
#include "encode/mp3path.h"
#include "queue/queuemodel.h"
#include "tags/id3v1.h"

#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

namespace {

// The MP3 of a record: where it ended up once done, beside the source before.
QString mp3Of(const TFileData &record)
{
    return record.mp3Path.isEmpty() ? mp3PathFor(record.Path) : record.mp3Path;
}

} // namespace

TagFileResult TWendrow::WriteTag(const TFileData &record)
{
    return writeTagFile(mp3Of(record), record);
}

TagFileResult TWendrow::RemoveTag(const TFileData &record)
{
    return removeTagFile(mp3Of(record));
}

void TWendrow::showTagResult(QueueRow *row, TagTrouble trouble, const QString &why)
{
    m_queue->setStatus(row, withTagMark(row->status, trouble),
                       withTagNote(row->statusNote, trouble, why));
}

void TWendrow::assignTag(QueueRow *row, const TagFields &fields)
{
    if (!row)
        return;
    TFileData &d = row->data;
    d.HasTag = true;
    storeTagFields(d, fields);
    jobListChanged();
    m_queue->setStatePicture(row, PictureId3);
    if (d.Done) {
        const TagFileResult written = WriteTag(d);
        showTagResult(row, written ? TagTrouble::None : TagTrouble::NotWritten, written.error);
    }
}

void TWendrow::removeTag(QueueRow *row)
{
    if (!row)
        return;
    TFileData &d = row->data;
    blankTagFields(d);
    jobListChanged();
    m_queue->setStatePicture(row, NoPicture);
    if (d.Done) {
        const TagFileResult removed = RemoveTag(d);
        showTagResult(row, removed ? TagTrouble::None : TagTrouble::NotRemoved, removed.error);
    }
}

void TWendrow::IDButtonClick()
{
    if (Queue->selectionModel()->selectedRows().size() != 1)
        return;
    IDForm->openAtSelectedRow();
}

int TWendrow::firstSelectedRow() const
{
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

int TWendrow::topVisibleRow() const
{
    const QModelIndex top = Queue->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int TWendrow::fullyVisibleRows() const
{
    const int height = Queue->visualRect(m_queue->index(topVisibleRow(), 0)).height();
    return height > 0 ? Queue->viewport()->height() / height : 0;
}

void TWendrow::scrollQueueLines(int lines)
{
    if (m_queue->count() == 0)
        return;
    const int target = std::clamp(topVisibleRow() + lines, 0, m_queue->count() - 1);
    Queue->scrollTo(m_queue->index(target, 0), QAbstractItemView::PositionAtTop);
}

void TWendrow::selectOnlyRow(int row)
{
    const QModelIndex index = m_queue->index(row, 0);
    if (!index.isValid())
        return;
    Queue->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

QRect TWendrow::rowOnScreen(int row) const
{
    const QModelIndex index = m_queue->index(row, 0);
    if (!index.isValid())
        return {};
    const QRect cell = Queue->visualRect(index);
    const QRect across(0, cell.top(), Queue->viewport()->width(), cell.height());
    return {Queue->viewport()->mapToGlobal(across.topLeft()), across.size()};
}
