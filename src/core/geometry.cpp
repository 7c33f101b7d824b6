/*
 * Distance and segment-proximity tests for hit testing, with every coordinate converted to double
 * before it is used.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>

namespace vt {

double point_distance(Point a, Point b) {
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool point_near_segment(Point p, Point a, Point b, double d) {
    const double limit = d + TOLERANCE;
    const double px = p.x, py = p.y, ax = a.x, ay = a.y, bx = b.x, by = b.y;
    // A segment that is a single point reduces to a distance check against that point.
    if (a == b) return point_distance(p, a) <= limit;
    // Vertical and horizontal segments are handled separately so that the slope k below is never
    // computed with a zero denominator.
    if (a.x == b.x) {
        return std::abs(px - ax) <= limit && py >= std::min(ay, by) - TOLERANCE &&
               py <= std::max(ay, by) + TOLERANCE;
    }
    if (a.y == b.y) {
        return std::abs(py - ay) <= limit && px >= std::min(ax, bx) - TOLERANCE &&
               px <= std::max(ax, bx) + TOLERANCE;
    }
    const double k = (by - ay) / (bx - ax);
    // This is the perpendicular distance from P to the line y = ay + k(x - ax).
    const double line_distance = std::abs(k * px - py + ay - k * ax) / std::sqrt(k * k + 1);
    if (line_distance > limit) return false;
    // Between the perpendiculars through A and B: the projection of AP onto AB
    // falls inside the segment.
    const double ux = bx - ax, uy = by - ay;
    const double along_a = (px - ax) * ux + (py - ay) * uy;
    const double along_b = (px - bx) * -ux + (py - by) * -uy;
    // along_a is AP·AB and along_b is BP·BA, and both are non-negative only between the two
    // perpendiculars. For example, with A(0,0), B(4,4) and P(5,5), along_a = 40 and along_b = -8,
    // so the result is false.
    return along_a >= -TOLERANCE && along_b >= -TOLERANCE;
}

}  // namespace vt
