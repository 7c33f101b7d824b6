/*
 * Turns a freehand wire path into a smooth curve and keeps wire points inside the range a file
 * stores. The path is thinned, and each coordinate gets its own tridiagonal solve that yields the
 * first control points of the Bezier spans. The second control points are derived from the first
 * so that neighbouring spans meet with matching tangents. Each span is then sampled at a fixed
 * pixel step, coarsened when the whole path would exceed MAX_WIRE_PATH_SAMPLES.
 */
#include "apparatus/canvas/wire_path.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "catalogue/file_limits.h"
#include "core/geometry.h"

namespace vt {

namespace {

// Truncated toward zero; a value beyond int (a control point far off the
// work area) is pinned to its end.
int trunc_int(double v) {
    // A NaN also fails this comparison and lands at INT_MIN.
    if (!(v > INT_MIN)) return INT_MIN;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::trunc(v));
}

}  // namespace

std::vector<double> solve_control_point_system(const std::vector<double>& r) {
    const std::size_t k = r.size();
    std::vector<double> x(k);
    if (k == 0) return x;  // nothing to solve (a path of fewer than three points never gets here)
    std::vector<double> tmp(k);
    // The diagonal entries stay at least 2 - 1/2 after elimination, so b never reaches zero.
    double b = 2.0;
    x[0] = r[0] / b;
    // Forward sweep of the Thomas algorithm: tmp[i] keeps each elimination ratio for the back
    // substitution below.
    for (std::size_t i = 1; i < k; ++i) {
        tmp[i] = 1.0 / b;
        b = (i < k - 1 ? 4.0 : 3.5) - tmp[i];
        x[i] = (r[i] - x[i - 1]) / b;
    }
    // Back substitution from the last unknown upward, using the ratios stored in tmp.
    for (std::size_t i = 1; i < k; ++i) x[k - 1 - i] -= tmp[k - i] * x[k - i];
    return x;
}

std::pair<std::vector<Point>, std::vector<Point>> compute_bezier_control_points(
    const std::vector<Point>& q) {
    std::vector<Point> c1, c2;
    if (q.size() < 2) return {c1, c2};
    const std::size_t n = q.size() - 1;  // number of spans
    // A single span is a straight line: for q0 (0,0) and q1 (9,3), c1 is (3,1), one third along,
    // and c2 is 2·c1 − q0 = (6,2), two thirds along.
    if (n == 1) {
        Point a{trunc_int((2.0 * q[0].x + q[1].x) / 3.0), trunc_int((2.0 * q[0].y + q[1].y) / 3.0)};
        c1.push_back(a);
        c2.push_back({2 * a.x - q[0].x, 2 * a.y - q[0].y});
        return {c1, c2};
    }
    auto rhs = [&](auto coord) {
        std::vector<double> r(n);
        r[0] = coord(q[0]) + 2.0 * coord(q[1]);
        for (std::size_t i = 1; i + 1 < n; ++i) r[i] = 4.0 * coord(q[i]) + 2.0 * coord(q[i + 1]);
        r[n - 1] = (8.0 * coord(q[n - 1]) + coord(q[n])) / 2.0;
        return r;
    };
    const auto xs = solve_control_point_system(rhs([](Point p) { return double(p.x); }));
    const auto ys = solve_control_point_system(rhs([](Point p) { return double(p.y); }));
    c1.resize(n);
    c2.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        c1[i] = {trunc_int(xs[i]), trunc_int(ys[i])};
        // An inner span's second control point mirrors the next span's first one about their
        // shared point, so the tangent is continuous there; the last span instead averages its end
        // point with its first control point.
        if (i + 1 < n)
            c2[i] = {trunc_int(2.0 * q[i + 1].x - xs[i + 1]), trunc_int(2.0 * q[i + 1].y - ys[i + 1])};
        else
            c2[i] = {trunc_int((q[n].x + xs[n - 1]) / 2.0), trunc_int((q[n].y + ys[n - 1]) / 2.0)};
    }
    return {c1, c2};
}

std::vector<Point> smooth_polyline_bezier(const std::vector<Point>& q, double step) {
    std::vector<Point> out;
    if (step < 0.1 || q.empty()) return out;
    const auto [c1, c2] = compute_bezier_control_points(q);
    double samples = 0;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) samples += std::trunc(point_distance(q[i], q[i + 1]) / step);
    // For example, 40000 planned samples double the step, so the total falls back to about 20000.
    if (samples > double(MAX_WIRE_PATH_SAMPLES)) step *= samples / double(MAX_WIRE_PATH_SAMPLES);
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        out.push_back(q[i]);
        // Two equal neighbours give n = 0: the span adds no samples, and the
        // parameter t = (j - 1) / n is only formed for n >= 2.
        const int n = trunc_int(point_distance(q[i], q[i + 1]) / step);
        // With a span distance of 23 and step 5, n is 4 and the span adds samples at t = 1/4, 2/4
        // and 3/4; its end point comes from the next span or the final push.
        for (int j = 2; j <= n; ++j) {
            const double t = double(j - 1) / n, u = 1.0 - t;
            auto at = [&](int p0, int p1, int p2, int p3) {
                return trunc_int(u * u * u * p0 + 3.0 * t * u * u * p1 + 3.0 * u * t * t * p2 + t * t * t * p3);
            };
            out.push_back({at(q[i].x, c1[i].x, c2[i].x, q[i + 1].x), at(q[i].y, c1[i].y, c2[i].y, q[i + 1].y)});
        }
    }
    out.push_back(q.back());
    return out;
}

std::vector<Point> thin_and_smooth_wire_path(const std::vector<Point>& points) {
    if (points.empty()) return {};
    std::vector<Point> kept{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point& k = kept.back();
        const long long dx = points[i].x - k.x, dy = points[i].y - k.y;
        // 1600 is 40 squared; the squares are formed in long long so that far-off points cannot
        // overflow.
        if (dx * dx + dy * dy > 1600) kept.push_back(points[i]);
    }
    if (points.size() > 1) kept.push_back(points.back());  // the last point is always kept
    return smooth_polyline_bezier(kept, 5.0);
}

void keep_wire_points_in_file(std::vector<Point>& points, const std::vector<Point>& before) {
    PositionLimits limits = position_limits(LabType::Apparatus, FileRecord::Wire);
    // The limits widen to cover the old points: if a bend already lay at x = −500, points can
    // still go that far left.
    for (const Point& p : before) {
        limits.x = {std::min<double>(limits.x.min, p.x), std::max<double>(limits.x.max, p.x)};
        limits.y = {std::min<double>(limits.y.min, p.y), std::max<double>(limits.y.max, p.y)};
    }
    for (Point& p : points) p = limits.held(p.x, p.y);
}

}  // namespace vt
