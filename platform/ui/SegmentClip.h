#pragma once
// Clipping a line segment to a rectangle (graph curves cut to their plot, text kept off lines).
#include "platform/ui/Values.h"

namespace ui {

// The part of the segment a-b inside the rectangle; false when none of it is.
bool ClipSegment(const Rect& r, Point& a, Point& b);

}  // namespace ui
