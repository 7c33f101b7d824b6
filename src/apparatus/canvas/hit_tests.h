// What lies under the pointer on the apparatus lab: pen strokes, arrows,
// annotations, component bodies, multimeter probes. The pen-stroke and arrow
// tests also serve the grid boards, which pass their grid origin as offsets.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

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
int hit_test_apparatus_annotations(const std::vector<Annotation>& annotations, int px, int py);

// 1 when the lab holds no component, wire, arrow or annotation (pen drawings do not count).
int is_apparatus_lab_empty(const ApparatusLab& lab);

// 1 when the point lies on the body box of component `index` (1-based).
int hit_test_component_body(const std::vector<Component>& components, int index, int px, int py);

// The instance name of a terminal's component: the mark (last character)
// dropped and every "左" and "右" removed.
std::string terminal_name_to_component_name(const std::string& terminal);

// 1 red probe, 2 black probe, 0 none, for the multimeter at `index` (1-based).
int hit_test_multimeter_probe(const std::vector<Component>& components, int index, int px, int py);

}  // namespace vt
