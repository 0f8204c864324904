#pragma once

#include "files/regularfile.h"
#include "queue/filedata.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

// The queue: rows in Position order, each owning its record. Paths, and the files
// they lead to, are indexed so the duplicate check stays exact without comparing
// against every row. This model is the only writer of Position: it always equals
// the row's index.
class QueueModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        NameColumn = 0,
        StatusColumn = 1,
        ColumnCount
    };
    enum Role
    {
        PictureRole = Qt::UserRole + 1, // int, index into Wav2mp3
        StatePictureRole,               // int, NoPicture or PictureId3
        CutRole,                        // bool
        StatusNoteRole,                 // QString, the row's statusNote
        StatusKeyRole,                  // QString, the status as kept, in English
    };

    using QAbstractTableModel::QAbstractTableModel;
    ~QueueModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Where a row's MP3 will go, for the name's tooltip; none shows the source only.
    void setTargetOf(std::function<QString(const TFileData &)> targetOf)
    {
        m_targetOf = std::move(targetOf);
    }

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] QueueRow *row(int index) const { return m_rows[size_t(index)].get(); }
    [[nodiscard]] QueueRow *findPath(const QString &path) const { return m_byPath.value(path); }
    // The row queued for the same file under any spelling (a link, a hard link).
    // A row whose path no longer leads to that file (it was deleted, and the inode
    // went to a new one) is no match, and loses the key.
    [[nodiscard]] QueueRow *findFile(const FileIdentity &identity);

    // Appends a row for the record; Path must not be queued yet. Sets Item and
    // Position, caption and status "Queued". identity is the file's, when known.
    QueueRow *append(std::unique_ptr<QueueRow> row,
                     std::optional<FileIdentity> identity = std::nullopt);
    // Deletes the row and its record and renumbers the rows after it.
    void removeAt(int index);
    // Moves count rows from first on so that the first of them ends at index to;
    // the rows between are renumbered. Nothing happens when the range is not
    // inside the queue.
    void move(int first, int count, int to);
    // Deletes the rows at the given indexes (any order, repeats allowed) and
    // their records in one pass.
    void removeRows(std::vector<int> indexes);
    // Puts the rows in a new order: order[i] is the old index of the row that ends
    // at index i. Selections follow their rows. An order that does not name
    // every row exactly once is refused.
    void reorder(const std::vector<int> &order);
    // The permutation for reorder() that sorts the rows stably by the comparison.
    [[nodiscard]] std::vector<int>
    sortedOrder(const std::function<bool(const QueueRow &, const QueueRow &)> &less) const;
    void clearCuts();
    void clear();

    // Bumped by every change other than an append: removals, and edits of rows'
    // sizes, which their editors announce with noteRowsEdited(). Totals kept
    // across appends stay exact while it stands still.
    [[nodiscard]] quint64 generation() const { return m_generation; }
    void noteRowsEdited() { ++m_generation; }

    // Writers of the row's display; each tells the views. A status replaces the
    // note of the one before.
    void setStatus(QueueRow *row, const QString &status, const QString &note = {});
    void setPicture(QueueRow *row, int picture);
    void setStatePicture(QueueRow *row, int statePicture);
    // Outlives status changes: it is the tag's, and the tag stays.
    void setTagNote(QueueRow *row, const QString &note);
    void setCut(QueueRow *row, bool cut);

private:
    void renumber(int from, int end);
    void forget(const QueueRow *row);
    void rowChanged(QueueRow *row, int firstColumn, int lastColumn);

    std::vector<std::unique_ptr<QueueRow>> m_rows;
    QHash<QString, QueueRow *> m_byPath;
    QHash<FileIdentity, QueueRow *> m_byFile;
    QHash<const QueueRow *, FileIdentity> m_fileOf;
    quint64 m_generation = 0;
    std::function<QString(const TFileData &)> m_targetOf;
};
