#include "window/snapping.h"

namespace {

constexpr int snapDistance = 15; // strict: at 15 pixels the window stays

bool isNear(int distance)
{
    return -snapDistance < distance && distance < snapDistance;
}

} // namespace

QPoint snapToWorkArea(QRect proposed, QRect workArea)
{
    // QRect::right() is one pixel short of the edge; edges here are x + width.
    const int left = workArea.x();
    const int top = workArea.y();
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    const int w = proposed.width();
    const int h = proposed.height();
    int x = proposed.x();
    int y = proposed.y();

    if (isNear(x - left))
        x = left;
    if (isNear(y - top))
        y = top;
    // The right edge is measured after the left snap, so it can override it.
    if (isNear(right - (x + w)))
        x = right - w;
    if (isNear(bottom - (y + h)))
        y = bottom - h;
    return {x, y};
}
