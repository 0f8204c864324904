#pragma once

#include <QStyledItemDelegate>

// Draws a queue row's state picture before its picture, dimmed when the row is cut.
class QueueDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
