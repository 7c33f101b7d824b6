// Thinning and smoothing of a freehand wire path into a curve of cubic Bezier
// spans through the kept points.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/model.h"

namespace vt {

// Keeps the first point, every following point more than 40 px from the point
// kept last, and the last point; then smooth_polyline_bezier with step 5.
std::vector<Point> thin_and_smooth_wire_path(const std::vector<Point>& points);

// Holds every point of a wire within what a file keeps: a wire end or bend
// dragged, or a wire pulled by its component, stops at the edge of that
// range. `before` is the wire as it was: a wire that already reached beyond
// (a damaged file) is not pulled in.
void keep_wire_points_in_file(std::vector<Point>& points, const std::vector<Point>& before);

// Most samples smoothing adds to a path. A wire across the largest screen
// takes a few hundred; a longer path (a point far off the work area, read
// from a file) is sampled more coarsely, so that no wire ever grows into
// millions of points.
inline constexpr std::size_t MAX_WIRE_PATH_SAMPLES = 20000;

// The points Q with, between each pair of neighbours, the samples of a cubic
// Bezier span every `step` pixels of their straight distance (a larger step
// when that would add more than MAX_WIRE_PATH_SAMPLES samples). Empty when
// step < 0.1 or Q is empty.
std::vector<Point> smooth_polyline_bezier(const std::vector<Point>& q, double step);

// First and second control points of each span of a smooth curve through Q.
std::pair<std::vector<Point>, std::vector<Point>> compute_bezier_control_points(
    const std::vector<Point>& q);

// Solves the tridiagonal system with 1 on both off-diagonals and 2, 4, ..., 4,
// 3.5 on the main diagonal for the right-hand side r.
std::vector<double> solve_control_point_system(const std::vector<double>& r);

}  // namespace vt
