/*
 * A tree view that, while its model is missing or has no top-level rows, paints a hint in the
 * empty area and offers the same text as its accessible description.
 */
#include "widgets/queueview.h"

#include <QPainter>

QueueView::QueueView(QWidget *parent) : QTreeView(parent) {}

void QueueView::setPlaceholderText(const QString &text)
{
    m_placeholder = text;
    describe();
    viewport()->update();
}

void QueueView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &QueueView::describe);
    connect(model, &QAbstractItemModel::modelReset, this, &QueueView::describe);
    // The new model may already hold rows, and no signal would report those.
    describe();
}

void QueueView::describe()
{
    const bool empty = !model() || model()->rowCount() == 0;
    setAccessibleDescription(empty ? m_placeholder : QString());
}

void QueueView::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the hint lies on top of its background.
    QTreeView::paintEvent(event);
    if (m_placeholder.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    QPainter painter(viewport());
    QColor colour = palette().color(QPalette::PlaceholderText);
    painter.setPen(colour);
    const QRect area = viewport()->rect().adjusted(12, 12, -12, -12);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
}
