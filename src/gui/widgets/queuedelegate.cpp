/*
 * Paints the cells of the queue list and sets their minimum height. paint() sorts by column: the
 * status cell goes to paintStatus(), the name cell is drawn here with up to two pictures, and
 * other columns keep the stock look. Both custom paths fill a copy of the option from the model,
 * draw the panel first and lay their content over it. Picture numbers from the model index the
 * list behind m_pictures, which is not owned and must outlive the delegate's use.
 */
#include "widgets/queuedelegate.h"

#include "queue/queuemodel.h"
#include "space/textformats.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

namespace {
constexpr int PictureSize = 16;
constexpr int Gap = 2;
} // namespace

QueueDelegate::QueueDelegate(const QList<QIcon> *pictures, QObject *parent)
    : QStyledItemDelegate(parent), m_pictures(pictures)
{
}

void QueueDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    if (index.column() == QueueModel::StatusColumn) {
        paintStatus(painter, option, index);
        return;
    }
    if (index.column() != QueueModel::NameColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    // toInt() turns a missing value into 0, the first picture, so a row without one needs a number
    // outside the list, such as -1.
    const int picture = index.data(QueueModel::PictureRole).toInt();
    const int statePicture = index.data(QueueModel::StatePictureRole).toInt();
    const bool cut = index.data(QueueModel::CutRole).toBool();

    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (statePicture >= 0 && statePicture < m_pictures->size()) {
        // In a row 18 pixels high starting at y 0, center().y() is 8, so the picture takes rows 1
        // to 16.
        const QRect at(opt.rect.left() + Gap, opt.rect.center().y() - PictureSize / 2 + 1,
                       PictureSize, PictureSize);
        m_pictures->at(statePicture).paint(painter, at);
        // With left at 0 the state picture covers 2 to 17, so icon and text begin at 18. The
        // panel, drawn before this, keeps the full width.
        opt.rect.setLeft(at.right() + 1);
    }
    if (picture >= 0 && picture < m_pictures->size()) {
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(PictureSize, PictureSize);
        const QIcon &icon = m_pictures->at(picture);
        opt.icon = cut ? QIcon(icon.pixmap(opt.decorationSize,
                                           painter->device()->devicePixelRatioF(), QIcon::Disabled))
                       : icon;
    }
    // The panel is drawn already; the item draws icon, text and focus over it.
    opt.backgroundBrush = Qt::NoBrush;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

void QueueDelegate::paintStatus(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const std::optional<int> percent =
        completedPercent(index.data(QueueModel::StatusKeyRole).toString());
    // Without a percentage there is no bar and the cell is drawn as ordinary text.
    if (!percent) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's selection shows behind the bar.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    QStyleOptionProgressBar bar;
    bar.initFrom(widget);
    bar.rect = opt.rect.adjusted(1, 1, -1, -1);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = *percent;
    // initStyleOption already asked the model for the shown text.
    bar.text = opt.text;
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    bar.state |= QStyle::State_Horizontal;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
}

QSize QueueDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least 18 pixels, which leaves a picture one free pixel above and below.
    size.setHeight(qMax(size.height(), PictureSize + 2));
    return size;
}
