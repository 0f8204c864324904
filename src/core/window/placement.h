#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window stored at window.topLeft() opens, given the available areas of
// the screens there are now. A window with a part of at least 48 by 48 pixels
// (or the whole of a smaller one) inside an area is on that screen and stays
// exactly where it was. One off every screen (a monitor removed) is moved into
// the area of the nearest screen, the primary one among equally near ones, as far
// as it fits; its top-left corner stays in the area when it is larger. Without
// screens it stays.
[[nodiscard]] QPoint placeOnScreen(QRect window, const QList<QRect> &areas, qsizetype primary);
