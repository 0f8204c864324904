/*
 * Leaves a row's style option as QStyledItemDelegate fills it from the index.
 */
#include "queue/queuedelegate.h"

void QueueDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
}
