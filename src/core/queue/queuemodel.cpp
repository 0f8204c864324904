#include "queue/queuemodel.h"

QueueModel::~QueueModel() = default;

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
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (index.column() == NameColumn)
            return role == Qt::ToolTipRole ? r.data.Path : r.caption;
        return r.status;
    case Qt::AccessibleDescriptionRole:
        if (index.column() == NameColumn && r.statePicture == PictureId3)
            return QStringLiteral("ID3 tag");
        return {};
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
    return section == NameColumn ? QStringLiteral("Name") : QStringLiteral("Status");
}

QueueRow *QueueModel::append(std::unique_ptr<QueueRow> row)
{
    const int at = count();
    beginInsertRows({}, at, at);
    QueueRow *r = row.get();
    r->data.Item = r;
    r->data.Position = at;
    r->caption = r->data.DisplayName;
    r->status = QStringLiteral("Queued");
    m_byPath.insert(r->data.Path, r);
    m_rows.push_back(std::move(row));
    endInsertRows();
    return r;
}

void QueueModel::removeAt(int index)
{
    ++m_generation;
    beginRemoveRows({}, index, index);
    m_byPath.remove(m_rows[size_t(index)]->data.Path);
    m_rows.erase(m_rows.begin() + index);
    for (size_t i = size_t(index); i < m_rows.size(); ++i)
        m_rows[i]->data.Position = qint32(i);
    endRemoveRows();
}

void QueueModel::clear()
{
    ++m_generation;
    beginResetModel();
    m_byPath.clear();
    m_rows.clear();
    endResetModel();
}

void QueueModel::setStatus(QueueRow *row, const QString &status)
{
    row->status = status;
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
