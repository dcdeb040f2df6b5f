#pragma once
#include <cmath>

namespace rt {

constexpr double kPi = 3.14159265358979323846;

// Cosine and sine of an angle in degrees, exact at multiples of 90 so that
// straight-line motion never picks up a stray 1e-16 on the other axis.
inline double dcos(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  return std::cos(r * kPi / 180.0);
}
inline double dsin(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0 || r == 180) return 0;
  if (r == 90) return 1;
  if (r == 270) return -1;
  return std::sin(r * kPi / 180.0);
}

// Horizontal and vertical parts of a vector of length `len` at `deg` (y down).
inline double lengthdir_x(double len, double deg) { return len * dcos(deg); }
inline double lengthdir_y(double len, double deg) { return -len * dsin(deg); }

// Direction from one point to another in degrees [0, 360), counter-clockwise, y down.
inline double point_direction(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1, dy = y1 - y2;
  if (dx == 0 && dy == 0) return 0;
  double d = std::atan2(dy, dx) * 180.0 / kPi;
  if (d < 0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}
inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Signed smallest difference b - a in degrees, in (-180, 180].
inline double angle_difference(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

inline double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;  // half-open: [left, right) x [top, bottom)
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool contains(double px, double py) const {
    return px >= left && px < right && py >= top && py < bottom;
  }
  bool empty() const { return !(left < right && top < bottom); }
  bool operator==(const Box&) const = default;
};

}  // namespace rt
