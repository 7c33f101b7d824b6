// Geometry helpers shared by every workbench's hit tests.
#pragma once

#include "core/model.h"

namespace vt {

// Euclidean distance between two points.
double point_distance(Point a, Point b);

// True when P lies within d of the segment A–B, ends included. Every
// comparison allows TOLERANCE (1e-7).
//   A = B:               |PA| <= d.
//   vertical segment:    |P.x - A.x| <= d and P.y between the ends.
//   horizontal segment:  |P.y - A.y| <= d and P.x between the ends.
//   otherwise:           the distance from P to the line through A and B is
//                        at most d and P lies between the perpendiculars to
//                        the segment through A and through B.
bool point_near_segment(Point p, Point a, Point b, double d);

}  // namespace vt
