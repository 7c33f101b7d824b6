// What lies under the pointer on any workbench: pen strokes, arrows and
// notes. The grid boards pass their grid origin as offsets.
#pragma once

#include <vector>

#include "core/model.h"

namespace vt {

// First and last point of a non-empty point list.
struct PolylineEnds {
    int first_x = 0, first_y = 0, last_x = 0, last_y = 0;
};
PolylineEnds polyline_end_points(const std::vector<Point>& points);

struct PenStrokeHit {
    int hit = 0;
    int drawing = 0;  // 1-based
    int stroke = 0;   // 1-based within the drawing
};
// A stroke is hit within 10 px of one of its segments, or of one of its
// interior points; a one-point stroke is never hit.
PenStrokeHit hit_test_pen_strokes(int px, int py, const std::vector<PenDrawing>& drawings,
                                  int ox, int oy);

// 1-based index of the first arrow whose shaft passes within 10 px, 0 none.
int hit_test_arrows(const std::vector<Arrow>& arrows, int px, int py, int ox, int oy);

// 1-based index of the topmost annotation whose box holds the point strictly, 0 none.
int hit_test_annotations(const std::vector<Annotation>& annotations, int px, int py);

}  // namespace vt
