/*
 * Holds the queue's rows for the views and tells them when rows come, go, move or look different.
 * Two lookups, by path and by file identity, point into the same row list and are kept in step
 * with it. Structural changes run between Qt's begin and end calls, or between the two layout
 * signals, and update the lookups and each Position inside that span, so a view that asks back
 * afterwards finds them agreeing. Changes to one row's display store the value first, then go
 * through rowChanged(), which takes the row's index from Position.
 */
#include "queue/queuemodel.h"

#include "queue/rowstatus.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

QueueModel::~QueueModel() = default;

// The table is flat: a valid parent is a cell, and cells have no children.
int QueueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int QueueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QueueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QueueRow &r = *m_rows[size_t(index.row())];
    // Built only for the two roles that show them: paints ask for every role.
    const auto notes = [&r] {
        // With both present the status note comes first and the tag note follows on its own line.
        return r.tagNote.isEmpty()      ? r.statusNote
               : r.statusNote.isEmpty() ? r.tagNote
                                        : r.statusNote + u'\n' + r.tagNote;
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (index.column() == NameColumn) {
            if (role != Qt::ToolTipRole)
                return r.caption;
            // Calling an empty std::function throws, so an unset m_targetOf is tested first; the
            // tooltip is then the source path alone.
            const QString target = m_targetOf ? m_targetOf(r.data) : QString();
            return target.isEmpty() ? r.data.Path : r.data.Path + u"\n→ "_s + target;
        }
        if (role == Qt::ToolTipRole) {
            // Without notes this falls through to the plain status, so the tooltip is never blank
            // merely for lack of a note.
            if (const QString n = notes(); !n.isEmpty())
                return QString(shownStatus(r.status) + u'\n' + n);
        }
        return shownStatus(r.status);
    case Qt::AccessibleDescriptionRole:
        if (index.column() == NameColumn) {
            // What the pictures say, where they say more than the status.
            QStringList said;
            if (r.picture == PictureFailed)
                said << QCoreApplication::translate("RowStatus", "Failed");
            if (r.statePicture == PictureId3)
                said << QCoreApplication::translate("QueueModel", "ID3 tag");
            return said.isEmpty() ? QVariant() : QVariant(said.join(u", "_s));
        }
        if (index.column() == StatusColumn) {
            if (const QString n = notes(); !n.isEmpty())
                return n;
        }
        return {};
    case StatusNoteRole:
        return r.statusNote;
    case StatusKeyRole:
        // The status as stored, not passed through shownStatus(), so callers can compare it
        // whatever language is shown.
        return r.status;
    case PictureRole:
        return r.picture;
    case StatePictureRole:
        return r.statePicture;
    case CutRole:
        return r.cut;
    default:
        return {};
    }
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == NameColumn ? QCoreApplication::translate("QueueModel", "Name")
                                 : QCoreApplication::translate("QueueModel", "Status");
}

// An identity can be reused after a deletion, so a hit is checked against what the path leads to
// now. A stale hit only loses its identity key: the row stays queued and findPath() still finds
// it.
QueueRow *QueueModel::findFile(const FileIdentity &identity)
{
    QueueRow *r = m_byFile.value(identity);
    if (r && fileIdentity(r->data.Path) != identity) {
        forget(r);
        return nullptr;
    }
    return r;
}

// m_fileOf is the reverse of m_byFile and gives the row's key without a scan. A row appended
// without an identity has no entry, and nothing happens.
void QueueModel::forget(const QueueRow *row)
{
    const auto at = m_fileOf.constFind(row);
    if (at == m_fileOf.cend())
        return;
    // This must precede the erase, because the key is read through the iterator that the erase
    // invalidates.
    m_byFile.remove(*at);
    m_fileOf.erase(at);
}

QueueRow *QueueModel::append(std::unique_ptr<QueueRow> row, std::optional<FileIdentity> identity)
{
    const int at = count();
    beginInsertRows({}, at, at);
    // The raw pointer is taken before ownership moves into m_rows. It stays good when the vector
    // grows, since only the unique_ptrs are relocated, and the lookups rely on that.
    QueueRow *r = row.get();
    r->data.Item = r;
    r->data.Position = at;
    r->caption = r->data.DisplayName;
    r->status = u"Queued"_s;
    m_byPath.insert(r->data.Path, r);
    if (identity) {
        m_byFile.insert(*identity, r);
        m_fileOf.insert(r, *identity);
    }
    m_rows.push_back(std::move(row));
    endInsertRows();
    return r;
}

// The index is not checked, so it must name an existing row.
void QueueModel::removeAt(int index)
{
    ++m_generation;
    beginRemoveRows({}, index, index);
    // Both lookups are cleared while the record still exists: its path is the key here, and the
    // erase below destroys it.
    m_byPath.remove(m_rows[size_t(index)]->data.Path);
    forget(m_rows[size_t(index)].get());
    m_rows.erase(m_rows.begin() + index);
    renumber(index, count());
    endRemoveRows();
}

void QueueModel::move(int first, int count, int to)
{
    const int rows = this->count();
    if (count <= 0 || first < 0 || first + count > rows || to < 0 || to + count > rows ||
        to == first)
        return;
    ++m_generation;
    // Qt names the destination by the row it goes before, in the old order.
    beginMoveRows({}, first, first + count - 1, {}, to > first ? to + count : to);
    const auto begin = m_rows.begin();
    if (to < first)
        std::rotate(begin + to, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + to + count);
    // Only rows from the lower start to the end of the higher block changed place; in that
    // example, 1 to 4.
    renumber(std::min(first, to), std::max(first, to) + count);
    endMoveRows();
}

void QueueModel::removeRows(std::vector<int> indexes)
{
    // Sorting and dropping repeats lets the loop below match the doomed rows in one pass, and
    // makes the size the true number of removals.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty())
        return;
    // The doomed rows are gathered at the end, so the views see one removal.
    const int rows = count();
    std::vector<int> order;
    order.reserve(size_t(rows));
    auto doomed = indexes.cbegin();
    for (int i = 0; i < rows; ++i) {
        if (doomed != indexes.cend() && *doomed == i)
            ++doomed;
        else
            order.push_back(i);
    }
    order.insert(order.end(), indexes.cbegin(), indexes.cend());
    // With five rows and indexes 3, 1, 3 the order is 0, 2, 4, 1, 3, so keep is 3 and rows 3 and 4
    // go. reorder() also raises the generation and renumbers, so the kept rows need nothing more.
    reorder(order);
    const int keep = rows - int(indexes.size());
    beginRemoveRows({}, keep, rows - 1);
    for (int i = keep; i < rows; ++i) {
        m_byPath.remove(m_rows[size_t(i)]->data.Path);
        forget(m_rows[size_t(i)].get());
    }
    m_rows.erase(m_rows.begin() + keep, m_rows.end());
    endRemoveRows();
}

void QueueModel::reorder(const std::vector<int> &order)
{
    const int rows = count();
    // Anything but a permutation would lose or repeat rows: it changes nothing.
    if (int(order.size()) != rows)
        return;
    // The size matches, so with no index out of range or repeated, each row is named exactly once.
    std::vector<char> seen(static_cast<size_t>(rows), 0);
    for (int old : order) {
        if (old < 0 || old >= rows || seen[size_t(old)])
            return;
        seen[size_t(old)] = 1;
    }
    ++m_generation;
    Q_EMIT layoutAboutToBeChanged();
    std::vector<int> newIndexOf(static_cast<size_t>(rows));
    std::vector<std::unique_ptr<QueueRow>> moved(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        // The inverse of order, needed to carry selections along: for order 2, 0, 1 the old row 2
        // maps to 0, row 0 to 1 and row 1 to 2.
        newIndexOf[size_t(order[size_t(i)])] = i;
        moved[size_t(i)] = std::move(m_rows[size_t(order[size_t(i)])]);
    }
    m_rows = std::move(moved);
    renumber(0, rows);
    // Persistent indexes still hold the old row numbers here, until changePersistentIndexList()
    // replaces them.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to << index(newIndexOf[size_t(old.row())], old.column());
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged();
}

std::vector<int>
QueueModel::sortedOrder(const std::function<bool(const QueueRow &, const QueueRow &)> &less) const
{
    std::vector<int> order(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i)
        order[size_t(i)] = i;
    // Rows that compare equal keep their queue order. The comparison must be a strict ordering,
    // false for equal rows, as std::stable_sort requires.
    std::stable_sort(order.begin(), order.end(), [this, &less](int a, int b) {
        return less(*m_rows[size_t(a)], *m_rows[size_t(b)]);
    });
    return order;
}

void QueueModel::clearCuts()
{
    // One signal covers the span from the first to the last cut row: cuts at 2 and 7 announce 2 to
    // 7, unchanged rows included. A last of -1 means none was cut, and no signal is sent.
    int first = count();
    int last = -1;
    for (int i = 0; i < count(); ++i) {
        if (m_rows[size_t(i)]->cut) {
            m_rows[size_t(i)]->cut = false;
            first = std::min(first, i);
            last = i;
        }
    }
    if (last >= 0)
        Q_EMIT dataChanged(index(first, NameColumn), index(last, NameColumn));
}

// The end is exclusive. Callers run this after the rows have shifted and before the views are told
// the change is over, since rowChanged() trusts Position.
void QueueModel::renumber(int from, int end)
{
    for (int i = from; i < end; ++i)
        m_rows[size_t(i)]->data.Position = qint32(i);
}

void QueueModel::clear()
{
    ++m_generation;
    beginResetModel();
    m_byPath.clear();
    m_byFile.clear();
    m_fileOf.clear();
    m_rows.clear();
    endResetModel();
}

void QueueModel::setStatus(QueueRow *row, const QString &status, const QString &note)
{
    row->status = status;
    row->statusNote = note;
    rowChanged(row, StatusColumn, StatusColumn);
}

void QueueModel::setPicture(QueueRow *row, int picture)
{
    row->picture = picture;
    rowChanged(row, NameColumn, NameColumn);
}

void QueueModel::setStatePicture(QueueRow *row, int statePicture)
{
    row->statePicture = statePicture;
    rowChanged(row, NameColumn, NameColumn);
}

// An unchanged note returns early and spares the views a repaint; the other setters signal every
// time.
void QueueModel::setTagNote(QueueRow *row, const QString &note)
{
    if (row->tagNote == note)
        return;
    row->tagNote = note;
    rowChanged(row, StatusColumn, StatusColumn);
}

void QueueModel::setCut(QueueRow *row, bool cut)
{
    row->cut = cut;
    rowChanged(row, NameColumn, NameColumn);
}

void QueueModel::rowChanged(QueueRow *row, int firstColumn, int lastColumn)
{
    const int r = row->data.Position;
    Q_EMIT dataChanged(index(r, firstColumn), index(r, lastColumn));
}
