#pragma once

#include <QIcon>
#include <QList>
#include <QStyledItemDelegate>

// Draws a queue row's picture beside its name, the state picture before it, and
// the picture dimmed while the row is cut; a running row's status as a bar with
// its percentage.
class QueueDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    QueueDelegate(const QList<QIcon> *pictures, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintStatus(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;
    const QList<QIcon> *m_pictures;
};
