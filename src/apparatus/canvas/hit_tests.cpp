#include "apparatus/canvas/hit_tests.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "catalogue/kinds.h"
#include "core/geometry.h"
#include "core/text.h"

namespace vt {

PolylineEnds polyline_end_points(const std::vector<Point>& points) {
    PolylineEnds e;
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

int hit_test_apparatus_annotations(const std::vector<Annotation>& annotations, int px, int py) {
    for (std::size_t i = annotations.size(); i-- > 0;) {
        const Annotation& a = annotations[i];
        if (a.x < px && px < a.x + a.width && a.y < py && py < a.y + a.height)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int is_apparatus_lab_empty(const ApparatusLab& lab) {
    return lab.components.empty() && lab.wires.empty() && lab.arrows.empty() &&
                   lab.annotations.empty()
               ? 1
               : 0;
}

int hit_test_component_body(const std::vector<Component>& components, int index, int px, int py) {
    if (index < 1 || index > static_cast<int>(components.size())) return 0;
    const Component& c = components[static_cast<std::size_t>(index - 1)];
    // A kind the lab does not know, or a supply of no known type, has no body.
    if (find_kind(LabType::Apparatus, c.kind) == nullptr) return 0;
    if (c.kind == KindId::Supply && (c.state_a < 0 || c.state_a > 7)) return 0;
    const BodyBox b = apparatus_body_box(c);
    return px >= c.x && px <= c.x + b.width && py >= c.y + b.top && py <= c.y + b.height ? 1 : 0;
}

std::string terminal_name_to_component_name(const std::string& terminal) {
    std::string s = drop_last_chars(terminal, 1);
    for (std::string_view side : {std::string_view("左"), std::string_view("右")}) {
        for (std::size_t pos; (pos = s.find(side)) != std::string::npos;) s.erase(pos, side.size());
    }
    return s;
}

int hit_test_multimeter_probe(const std::vector<Component>& components, int index, int px, int py) {
    if (index < 1 || index > static_cast<int>(components.size())) return 0;
    const Component& m = components[static_cast<std::size_t>(index - 1)];
    const double c = 5.0 * std::cos(0.785398163375);
    // The probe's body: the square turned by 45 degrees with T and B as opposite corners.
    auto inside = [&](Point t, Point b) {
        return py - t.y >= std::abs(px - t.x) && b.y - py >= std::abs(px - b.x);
    };
    auto fl = [](double v) { return static_cast<int>(std::floor(v)); };
    const int x1 = m.ints[0], y1 = m.ints[1], x2 = m.ints[2], y2 = m.ints[3];
    if (inside({fl(x1 + 80 - c), fl(y1 - 80 - c)}, {fl(x1 + 12 + c), fl(y1 - 12 + c)})) return 1;
    if (inside({fl(x2 - 80 + c), fl(y2 - 80 - c)}, {fl(x2 - 12 - c), fl(y2 - 12 + c)})) return 2;
    return 0;
}

}  // namespace vt
