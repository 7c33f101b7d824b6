/*
 * Finds what lies under a pointer position and reports it as a 1-based index, with 0 or an empty
 * result for no hit. Pen strokes and arrows are stored relative to an origin, so their points are
 * shifted by ox and oy before testing, while annotation boxes are compared as stored. Strokes and
 * arrows are searched front to back; annotations are searched back to front.
 */
#include "workbench/hit_tests.h"

#include "core/geometry.h"

namespace vt {

PolylineEnds polyline_end_points(const std::vector<Point>& points) {
    PolylineEnds e;
    // An empty list leaves all four coordinates at 0.
    if (points.empty()) return e;
    e.first_x = points.front().x;
    e.first_y = points.front().y;
    e.last_x = points.back().x;
    e.last_y = points.back().y;
    return e;
}

PenStrokeHit hit_test_pen_strokes(int px, int py, const std::vector<PenDrawing>& drawings, int ox,
                                  int oy) {
    const Point p{px, py};
    for (std::size_t d = 0; d < drawings.size(); ++d) {
        const auto& strokes = drawings[d].strokes;
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            const auto& pts = strokes[s].points;
            const std::size_t n = pts.size();
            // Point k (1-based): the segment to it from point k-1, then the point
            // itself when it is an interior point.
            for (std::size_t k = 2; k <= n; ++k) {
                // k starts at 2, so a stroke of fewer than two points is never tested. For three
                // points, k=2 tests segment 1-2 and point 2, and k=3 tests segment 2-3 only, since
                // the last point is not interior.
                const Point a{pts[k - 2].x + ox, pts[k - 2].y + oy};
                const Point b{pts[k - 1].x + ox, pts[k - 1].y + oy};
                if (point_near_segment(p, a, b, 10) ||
                    (k < n && point_distance(p, b) <= 10 + TOLERANCE))
                    return {1, static_cast<int>(d) + 1, static_cast<int>(s) + 1};
            }
        }
    }
    return {};
}

int hit_test_arrows(const std::vector<Arrow>& arrows, int px, int py, int ox, int oy) {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Arrow& a = arrows[i];
        const Point s{a.start_x + ox, a.start_y + oy};
        const Point e{s.x + a.dx, s.y + a.dy};
        if (point_near_segment({px, py}, s, e, 10)) return static_cast<int>(i) + 1;
    }
    return 0;
}

int hit_test_annotations(const std::vector<Annotation>& annotations, int px, int py) {
    // Walking from the end lets the last-listed annotation, the topmost, win where boxes overlap.
    for (std::size_t i = annotations.size(); i-- > 0;) {
        const Annotation& a = annotations[i];
        if (a.x < px && px < a.x + a.width && a.y < py && py < a.y + a.height)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace vt
