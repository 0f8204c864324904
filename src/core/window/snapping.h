#pragma once

#include <QPoint>
#include <QRect>

// The position of a window moved near the edges of the work area: within 14
// pixels of an edge it lies on that edge. Right wins over left, bottom over top.
[[nodiscard]] QPoint snapToWorkArea(QRect proposed, QRect workArea);
