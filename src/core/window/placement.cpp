#include "window/placement.h"

#include <limits>

namespace {

// Enough of a window to see it and take hold of it.
constexpr int visiblePart = 48;

bool showsEnough(QRect window, QRect area)
{
    const QRect part = window.intersected(area);
    return part.width() >= qMin(visiblePart, window.width()) &&
           part.height() >= qMin(visiblePart, window.height()) && !part.isEmpty();
}

// Squared distance between the nearest points of two rectangles, 0 when they meet.
qint64 distance(QRect a, QRect b)
{
    const auto gap = [](int lowA, int highA, int lowB, int highB) -> qint64 {
        if (highA < lowB)
            return qint64(lowB) - highA;
        if (highB < lowA)
            return qint64(lowA) - highB;
        return 0;
    };
    const qint64 dx = gap(a.left(), a.right(), b.left(), b.right());
    const qint64 dy = gap(a.top(), a.bottom(), b.top(), b.bottom());
    return dx * dx + dy * dy;
}

int into(int position, int size, int low, int length)
{
    // Larger than the area: its top or left edge at the area's.
    return qMax(low, qMin(position, low + length - size));
}

} // namespace

QPoint placeOnScreen(QRect window, const QList<QRect> &areas, qsizetype primary)
{
    if (areas.isEmpty())
        return window.topLeft();
    for (const QRect &area : areas) {
        if (showsEnough(window, area))
            return window.topLeft();
    }
    qsizetype nearest = primary >= 0 && primary < areas.size() ? primary : 0;
    qint64 best = distance(window, areas[nearest]);
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const qint64 d = distance(window, areas[i]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const QRect area = areas[nearest];
    return {into(window.x(), window.width(), area.x(), area.width()),
            into(window.y(), window.height(), area.y(), area.height())};
}
