/*
 * Writes, changes and removes the tags of queued rows, and builds the settings that decide how
 * they are written. An edit goes into the row's record first; if the row is already done, its MP3
 * is rewritten at once and the outcome is shown in the row's status. The chosen ID3v2 version is
 * shared state: it sets the version written, whether the cover box is enabled and how long a
 * stored text may be. The remaining methods translate between queue rows, the selection and places
 * on the screen.
 */
#include "wendrow/wendrow.h"

#include "dialogs/idform.h"
#include "encode/completiontexts.h"
#include "encode/mp3path.h"
#include "queue/queuemodel.h"
#include "tags/cover.h"
#include "tags/id3v1.h"
#include "tags/id3v2.h"
#include "widgets/checkbox.h"
#include "widgets/dropdownbutton.h"

#include <QActionGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The MP3 of a record: where it ended up once done, beside the source before.
QString mp3Of(const TFileData &record)
{
    return record.mp3Path.isEmpty() ? mp3PathFor(record.Path) : record.mp3Path;
}

} // namespace

TagFileResult TWendrow::WriteTag(const TFileData &record)
{
    QString coverNote;
    const TagFileResult written =
        writeRowTags(mp3Of(record), record, id3v2Version(), coverArtOn(), &coverNote);
    // The cover note changes only after a successful write and only for a record with a queue
    // item; after a failure the former note stays.
    if (written && record.Item)
        m_queue->setTagNote(record.Item, coverNote);
    return written;
}

TagFileResult TWendrow::RemoveTag(const TFileData &record)
{
    const TagFileResult removed = removeTagsFile(mp3Of(record));
    if (removed && record.Item)
        m_queue->setTagNote(record.Item, {});
    return removed;
}

namespace {

struct Id3v2Choice
{
    Id3v2Version version;
    const char *caption; // of the button, in the context TWendrow
    const char *entry;   // of the menu
};

// The order here is the order in the menu. The captions "2.4" and "2.3" are not marked for
// translation, and tr() returns them unchanged.
constexpr Id3v2Choice id3v2Choices[] = {
    {Id3v2Version::V24, "2.4", QT_TRANSLATE_NOOP("TWendrow", "2.4 (UTF-8)")},
    {Id3v2Version::V23, "2.3",
     QT_TRANSLATE_NOOP("TWendrow", "2.3 (UTF-16, for old hardware players)")},
    //: No ID3v2 tag
    {Id3v2Version::None, QT_TRANSLATE_NOOP("TWendrow", "None"),
     QT_TRANSLATE_NOOP("TWendrow", "None: the ID3v1 block alone")},
};

} // namespace

QWidget *TWendrow::buildTagSettings(QWidget *page)
{
    auto *group = new QGroupBox(tr("Tags"), page);
    group->setObjectName(u"TagsGroup"_s);
    auto *layout = new QFormLayout(group);

    m_id3v2Menu = new QMenu(this);
    m_id3v2Menu->setObjectName(u"Id3v2Menu"_s);
    // An entry triggered through QAction::trigger(), not by mouse or key, would otherwise leave an
    // open menu standing.
    connect(m_id3v2Menu, &QMenu::triggered, m_id3v2Menu, &QWidget::hide);
    // The group is exclusive by default, so checking one version clears the others.
    auto *choices = new QActionGroup(m_id3v2Menu);
    for (const Id3v2Choice &choice : id3v2Choices) {
        QAction *entry = m_id3v2Menu->addAction(tr(choice.entry));
        entry->setCheckable(true);
        // Kept as a number because setId3v2Version() finds the entry to check by comparing this
        // value.
        entry->setData(qint32(choice.version));
        choices->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, version = choice.version] { setId3v2Version(version); });
    }
    m_id3v2Button = new DropDownButton(group);
    m_id3v2Button->setObjectName(u"Id3v2Button"_s);
    // A field of the form, framed as the bit rate and the priority are.
    m_id3v2Button->setAutoRaise(false);
    m_id3v2Button->setMinimumWidth(m_id3v2Button->fontMetrics().horizontalAdvance(u"320kbps"_s) +
                                   36);
    // Tab reaches the button, but a click leaves the focus where it was.
    m_id3v2Button->setFocusPolicy(Qt::TabFocus);
    m_id3v2Button->setMenu(m_id3v2Menu);
    m_id3v2Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_id3v2Button->setToolTip(tr("The tag written in front of the MP3, beside its ID3v1 block"));

    auto *cover = new CheckBox(tr("Turn off cover art"), group);
    cover->setObjectName(u"CoverArtButton"_s);
    cover->setToolTip(tr("Otherwise the source's picture, or cover.jpg, folder.jpg or front.jpg "
                         "beside it, goes in as the front cover (up to 1 MiB)"));
    m_coverArtButton = cover;
    auto *label = new QLabel(tr("&ID3v2 version"), group);
    // The mnemonic in the label's text works only through a buddy.
    label->setBuddy(m_id3v2Button);
    layout->addRow(label, m_id3v2Button);
    layout->addRow(m_coverArtButton);
    // Comes last, since it uses the button, the menu entries and the cover box made above.
    setId3v2Version(Id3v2Version::V24);
    return group;
}

void TWendrow::setId3v2Version(Id3v2Version version)
{
    m_id3v2Version = version;
    for (const Id3v2Choice &choice : id3v2Choices)
        if (choice.version == version)
            m_id3v2Button->setText(tr(choice.caption));
    // setChecked() emits no triggered(), so marking the entries does not call this method again.
    for (QAction *entry : m_id3v2Menu->actions())
        entry->setChecked(entry->data().toInt() == qint32(version));
    // Covers go only into an ID3v2 tag.
    m_coverArtButton->setEnabled(version != Id3v2Version::None);
}

bool TWendrow::coverArtOn() const
{
    // The box is worded in the negative: ticked means no cover. Its tick is kept while the box is
    // disabled, so this can return true even with version None.
    return !m_coverArtButton->isChecked();
}

int TWendrow::tagTextWidth() const
{
    // Read when assignTag() stores the fields. Changing the version later does not touch texts
    // already stored in the rows.
    return m_id3v2Version == Id3v2Version::None ? TagTextWidth : FullTagTextWidth;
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
    // A reference into the row, so the changes below are made in the queue's own record and
    // WriteTag() sees the new fields.
    TFileData &d = row->data;
    d.HasTag = true;
    storeTagFields(d, fields, tagTextWidth());
    jobListChanged();
    m_queue->setStatePicture(row, PictureId3);
    // Until the row is done only the record changes here, and no file is written.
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
    // The fields are blank by now, whether or not the file can be changed; a failure shows only as
    // a mark and a note in the status.
    if (d.Done) {
        const TagFileResult removed = RemoveTag(d);
        showTagResult(row, removed ? TagTrouble::None : TagTrouble::NotRemoved, removed.error);
    }
}

void TWendrow::IDButtonClick()
{
    // The form edits a single row, so nothing opens for an empty or a multiple selection.
    if (Queue->selectionModel()->selectedRows().size() != 1)
        return;
    IDForm->openAtSelectedRow();
}

int TWendrow::firstSelectedRow() const
{
    // The first in the order selectedRows() gives them; -1 stands for an empty selection.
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
    // Takes the top row's height for all rows, and the division drops a partly shown one: 250
    // pixels at 20 a row give 12. An empty queue has no valid index, so the height is 0 and so is
    // the result.
    const int height = Queue->visualRect(m_queue->index(topVisibleRow(), 0)).height();
    return height > 0 ? Queue->viewport()->height() / height : 0;
}

void TWendrow::scrollQueueLines(int lines)
{
    // With no rows the upper bound below would be -1, under the lower bound 0, which std::clamp()
    // does not allow. With 10 rows, the top at 8 and 5 lines to go, the target is held at 9.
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
    // Moves the current index as well as the selection, so the arrow keys go on from this row.
    Queue->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

QRect TWendrow::rowOnScreen(int row) const
{
    const QModelIndex index = m_queue->index(row, 0);
    if (!index.isValid())
        return {};
    const QRect cell = Queue->visualRect(index);
    // Widened from the first column's cell to the whole viewport, then turned into screen
    // coordinates.
    const QRect across(0, cell.top(), Queue->viewport()->width(), cell.height());
    return {Queue->viewport()->mapToGlobal(across.topLeft()), across.size()};
}
