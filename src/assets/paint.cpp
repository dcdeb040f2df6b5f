/*
 * Does the arithmetic behind the painter: colour mixing, signed distances, pixel blending and a
 * coordinate hash. A fill takes a shape's bounds, samples sd at pixel centres, turns each distance
 * into coverage and hands that to Image::blend, so sd must be negative inside and measured in
 * logical pixels. Colours are straight alpha, and results computed in doubles go back through
 * pack, which rounds and clamps them. bleed works on a plain pixel vector once painting is done.
 */
#include "assets/paint.h"

#include <limits>

namespace paint {

namespace {
uint32_t channel(double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }
Colour pack(double r, double g, double b, double a) {
  return (channel(r) << 24) | (channel(g) << 16) | (channel(b) << 8) | channel(a);
}
}  // namespace

// Replaces the alpha rather than scaling it: 0.8 gives 204 whatever c held before.
Colour with_alpha(Colour c, double a) { return (c & 0xFFFFFF00u) | channel(a * 255.0); }

Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // The channels become doubles before subtracting, because an unsigned y - x would wrap when y is
  // smaller.
  auto m = [t](uint32_t x, uint32_t y) { return double(x) + (double(y) - double(x)) * t; };
  return pack(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)), m(alpha(a), alpha(b)));
}

Vec polar(Vec from, double len, double deg) {
  const double r = deg * 3.14159265358979323846 / 180.0;
  // Sine is subtracted because y grows downward, so 90 degrees points up the image.
  return {from.x + len * std::cos(r), from.y - len * std::sin(r)};
}

double Ellipse::sd(Vec p) const {
  // Not exact, but exact enough within a pixel of the edge for the sizes we paint.
  const Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
  const double l = length(q);
  // At the centre the gradient below would divide by zero; the nearest edge is the shorter radius
  // away.
  if (l < 1e-9) return -std::min(rx, ry);
  const Vec g{q.x / (rx * l), q.y / (ry * l)};
  // Dividing by the gradient's length turns the scaled value into pixels. With rx 3 and a point 6
  // to the right, l is 2 and the gradient 1/3, giving 3.
  return (l - 1) / std::max(1e-9, length(g));
}

double RoundRect::sd(Vec p) const {
  const double hw = w / 2, hh = h / 2;
  const double rr = std::min(r, std::min(hw, hh));
  const double qx = std::abs(p.x - (x + hw)) - (hw - rr);
  const double qy = std::abs(p.y - (y + hh)) - (hh - rr);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  // The first term measures outside the corner centres' box, the second inside it; at most one is
  // nonzero.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - rr;
}

double Capsule::sd(Vec p) const {
  const Vec pa = p - a, ba = b - a;
  // h is the nearest point's fraction along the line. The floor on the divisor lets a equal b,
  // which gives a circle.
  const double h = std::clamp(dot(pa, ba) / std::max(1e-9, dot(ba, ba)), 0.0, 1.0);
  return length(pa - ba * h) - r;
}

double Taper::sd(Vec p) const {
  const Vec pa = p - a, ba = b - a;
  const double h = std::clamp(dot(pa, ba) / std::max(1e-9, dot(ba, ba)), 0.0, 1.0);
  return length(pa - ba * h) - (ra + (rb - ra) * h);
}

double Polygon::sd(Vec p) const {
  const size_t n = pts.size();
  if (n < 3) return kFar;
  double d = std::numeric_limits<double>::max();
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec e = pts[j] - pts[i], w = p - pts[i];
    const double h = std::clamp(dot(w, e) / std::max(1e-12, dot(e, e)), 0.0, 1.0);
    const Vec b = w - e * h;
    // Squared distances are compared, leaving one square root for the end.
    d = std::min(d, dot(b, b));
    // Crossing test for the sign.
    const bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
    // One end of the edge is tested with >= and the other with <, so a vertex level with p is not
    // counted twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -std::sqrt(d) : std::sqrt(d)) - round;
}

Bounds Polygon::bounds() const {
  if (pts.empty()) return {};
  Bounds b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Vec& v : pts) {
    b.x0 = std::min(b.x0, v.x);
    b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x);
    b.y1 = std::max(b.y1, v.y);
  }
  return b.grown(round);
}

Image::Image(int w, int h, double scale)
    : w_(std::max(1, w)),
      h_(std::max(1, h)),
      pw_(std::max(1, static_cast<int>(std::lround(w_ * scale)))),
      ph_(std::max(1, static_cast<int>(std::lround(h_ * scale)))),
      scale_(double(pw_) / double(w_)),
      px_(static_cast<size_t>(pw_) * static_cast<size_t>(ph_), 0u) {}

void Image::blend(int px, int py, Colour c, double coverage) {
  Colour& d = px_[static_cast<size_t>(py) * static_cast<size_t>(pw_) + static_cast<size_t>(px)];
  const double sa = alpha(c) / 255.0 * coverage;
  if (sa <= 0) return;
  const double da = alpha(d) / 255.0;
  const double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  // Source-over for straight alpha, hence the division by oa: red at half coverage over an empty
  // pixel stays full red with alpha 128.
  auto ch = [&](uint32_t s, uint32_t t) { return (s * sa + t * da * (1 - sa)) / oa; };
  d = pack(ch(red(c), red(d)), ch(green(c), green(d)), ch(blue(c), blue(d)), oa * 255.0);
}

void Image::mirror_x() {
  for (int y = 0; y < ph_; ++y) {
    auto row = px_.begin() + static_cast<std::ptrdiff_t>(y) * pw_;
    std::reverse(row, row + pw_);
  }
}

void bleed(std::vector<Colour>& px, int w, int h) {
  // Reading from a copy keeps the spread to one pixel; in place, freshly filled colours would feed
  // later neighbours.
  std::vector<Colour> src = px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (alpha(src[i]) != 0) continue;
      double r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const Colour c = src[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)];
          if (alpha(c) == 0) continue;
          r += red(c);
          g += green(c);
          b += blue(c);
          n += 1;
        }
      if (n > 0) px[i] = pack(r / n, g / n, b / n, 0);
    }
  }
}

double hash01(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits over 2^24 stay below 1.
  return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace paint
