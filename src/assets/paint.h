#pragma once
// The painter library: every sprite is drawn from a few shapes described by
// signed distances, so one description paints crisp, anti-aliased pixels at
// any scale (the atlas is painted at the scale the screen shows it).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paint {

// 0xRRGGBBAA, straight alpha: the catalogue's RGBA layout.
using Colour = uint32_t;

constexpr Colour rgb(uint32_t hex, uint32_t a = 255) { return (hex << 8) | (a & 0xFFu); }
constexpr uint32_t red(Colour c) { return c >> 24; }
constexpr uint32_t green(Colour c) { return (c >> 16) & 0xFFu; }
constexpr uint32_t blue(Colour c) { return (c >> 8) & 0xFFu; }
constexpr uint32_t alpha(Colour c) { return c & 0xFFu; }
Colour with_alpha(Colour c, double a);
Colour mix(Colour a, Colour b, double t);  // every channel, alpha too

// Two or three shades of one colour, plus the outline every part shares.
struct Tone {
  Colour dark, mid, light;
};

struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// Point at `len` along `deg` (counter-clockwise, y down), from `from`.
Vec polar(Vec from, double len, double deg);

struct Bounds {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Bounds grown(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
  Bounds shifted(Vec o) const { return {x0 + o.x, y0 + o.y, x1 + o.x, y1 + o.y}; }
  Bounds clipped(const Bounds& b) const {
    return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
  }
};
constexpr double kFar = 1e6;

// ---- shapes: sd(p) < 0 inside, in logical pixels ----

struct Circle {
  Vec c;
  double r;
  double sd(Vec p) const { return length(p - c) - r; }
  Bounds bounds() const { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
};

struct Ellipse {
  Vec c;
  double rx, ry;
  double sd(Vec p) const;
  Bounds bounds() const { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
};

// Axis-aligned box at (x, y) of size w by h with corners rounded by r.
struct RoundRect {
  double x, y, w, h, r = 0;
  double sd(Vec p) const;
  Bounds bounds() const { return {x, y, x + w, y + h}; }
};

// A thick line with round ends: the limbs.
struct Capsule {
  Vec a, b;
  double r;
  double sd(Vec p) const;
  Bounds bounds() const {
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
            std::max(a.y, b.y) + r};
  }
};

// A line whose thickness tapers from ra at a to rb at b.
struct Taper {
  Vec a, b;
  double ra, rb;
  double sd(Vec p) const;
  Bounds bounds() const {
    const double r = std::max(ra, rb);
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
            std::max(a.y, b.y) + r};
  }
};

// Any simple polygon, corners optionally rounded by `round`.
struct Polygon {
  std::vector<Vec> pts;
  double round = 0;
  double sd(Vec p) const;
  Bounds bounds() const;
};

// Everything on one side of a line through p: the side `n` points away from.
struct HalfPlane {
  Vec p, n;
  double sd(Vec q) const { return dot(q - p, n) / length(n); }
  Bounds bounds() const { return {-kFar, -kFar, kFar, kFar}; }
};

template <class A>
struct Grown {  // the shape widened by d on every side: outlines
  A a;
  double d;
  double sd(Vec p) const { return a.sd(p) - d; }
  Bounds bounds() const { return a.bounds().grown(d); }
};
template <class A>
struct Shifted {
  A a;
  Vec o;
  double sd(Vec p) const { return a.sd(p - o); }
  Bounds bounds() const { return a.bounds().shifted(o); }
};
template <class A, class B>
struct Both {  // intersection
  A a;
  B b;
  double sd(Vec p) const { return std::max(a.sd(p), b.sd(p)); }
  Bounds bounds() const { return a.bounds().clipped(b.bounds()); }
};
template <class A, class B>
struct Minus {  // a with b cut away
  A a;
  B b;
  double sd(Vec p) const { return std::max(a.sd(p), -b.sd(p)); }
  Bounds bounds() const { return a.bounds(); }
};
template <class A, class B>
struct Either {  // union
  A a;
  B b;
  double sd(Vec p) const { return std::min(a.sd(p), b.sd(p)); }
  Bounds bounds() const {
    Bounds x = a.bounds(), y = b.bounds();
    return {std::min(x.x0, y.x0), std::min(x.y0, y.y0), std::max(x.x1, y.x1), std::max(x.y1, y.y1)};
  }
};
template <class A>
Grown<A> grown(A a, double d) {
  return {a, d};
}
template <class A>
Shifted<A> shifted(A a, Vec o) {
  return {a, o};
}
template <class A, class B>
Both<A, B> both(A a, B b) {
  return {a, b};
}
template <class A, class B>
Minus<A, B> minus(A a, B b) {
  return {a, b};
}
template <class A, class B>
Either<A, B> either(A a, B b) {
  return {a, b};
}

// A picture of w by h logical pixels held at `scale` device pixels per logical one.
class Image {
 public:
  Image(int w, int h, double scale);
  int width() const { return w_; }
  int height() const { return h_; }
  double scale() const { return scale_; }
  int pixel_width() const { return pw_; }
  int pixel_height() const { return ph_; }
  std::vector<Colour>& pixels() { return px_; }
  const std::vector<Colour>& pixels() const { return px_; }
  Colour at(int px, int py) const { return px_[static_cast<size_t>(py) * static_cast<size_t>(pw_) + static_cast<size_t>(px)]; }
  void blend(int px, int py, Colour c, double coverage);
  void mirror_x();
  void clear() { std::fill(px_.begin(), px_.end(), 0u); }
  // Colour mapped over every pixel, alpha kept (a tinted copy of a painting).
  template <class F>
  void recolour(F&& f) {
    for (auto& p : px_)
      if (alpha(p)) p = (f(p) & 0xFFFFFF00u) | alpha(p);
  }

 private:
  int w_, h_, pw_, ph_;
  double scale_;
  std::vector<Colour> px_;
};

// Fills a shape with a colour, or with a colour chosen per point.
template <class S, class ColourAt>
void fill_with(Image& img, const S& s, ColourAt&& colour_at) {
  const double k = img.scale();
  Bounds b = s.bounds().grown(1.0 / k).clipped({0, 0, double(img.width()), double(img.height())});
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
  const int px0 = std::max(0, static_cast<int>(std::floor(b.x0 * k)));
  const int py0 = std::max(0, static_cast<int>(std::floor(b.y0 * k)));
  const int px1 = std::min(img.pixel_width(), static_cast<int>(std::ceil(b.x1 * k)));
  const int py1 = std::min(img.pixel_height(), static_cast<int>(std::ceil(b.y1 * k)));
  for (int py = py0; py < py1; ++py) {
    for (int px = px0; px < px1; ++px) {
      const Vec p{(px + 0.5) / k, (py + 0.5) / k};
      // The distance in device pixels gives a one-pixel soft edge at any scale.
      const double cov = std::clamp(0.5 - s.sd(p) * k, 0.0, 1.0);
      if (cov > 0) img.blend(px, py, colour_at(p), cov);
    }
  }
}
template <class S>
void fill(Image& img, const S& s, Colour c) {
  fill_with(img, s, [c](Vec) { return c; });
}

// A linear ramp from c0 at a to c1 at b.
struct Ramp {
  Vec a, b;
  Colour c0, c1;
  Colour operator()(Vec p) const {
    const Vec d = b - a;
    const double t = std::clamp(dot(p - a, d) / std::max(1e-9, dot(d, d)), 0.0, 1.0);
    return mix(c0, c1, t);
  }
};

// Where the light comes from: the top left, for every sprite alike.
inline constexpr Vec kLight{-0.6, -0.8};

// The house style: an outline, then the shape in three shades lit from the top
// left (a dark rim away from the light, a thin highlight toward it).
template <class S>
void toon(Image& img, const S& s, const Tone& t, Colour outline, double outline_w = 1.0,
          double rim = 1.6, double highlight = 1.0) {
  if (outline_w > 0) fill(img, grown(s, outline_w), outline);
  fill(img, s, t.dark);
  fill(img, both(s, shifted(s, kLight * rim)), t.mid);
  if (highlight > 0) fill(img, minus(s, shifted(s, kLight * -highlight)), t.light);
}

// Just the outline and the fill, for flat shapes (straps, belts, eyes).
template <class S>
void flat(Image& img, const S& s, Colour c, Colour outline, double outline_w = 1.0) {
  if (outline_w > 0) fill(img, grown(s, outline_w), outline);
  fill(img, s, c);
}

// Copies colour into fully transparent pixels from their neighbours, so that
// filtering at the edge of a shape never pulls in black.
void bleed(std::vector<Colour>& px, int w, int h);

// Fixed-seed value noise in [0, 1): our own, never the gameplay generator.
double hash01(int x, int y, uint32_t seed);

}  // namespace paint
