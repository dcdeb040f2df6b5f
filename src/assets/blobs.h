#pragma once
// Soft blobs and lumpy clouds: the stuff of fire, smoke and blasts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/paint.h"

namespace assets::blobs {
using namespace paint;
inline constexpr double kTau = 6.283185307179586;

// A soft round blob: opaque in the middle, fading to nothing at radius r.
inline void glow(Image& img, Vec c, double r, Colour col, double a) {
  fill_with(img, Circle{c, r}, [=](Vec p) {
    const double t = std::clamp(length(p - c) / r, 0.0, 1.0);
    return with_alpha(col, a * (1 - t * t));
  });
}

// A lumpy cloud: the union of a ring of circles about a centre.
struct Lumps {
  std::vector<Circle> c;
  double sd(Vec p) const {
    double d = kFar;
    for (const Circle& k : c) d = std::min(d, k.sd(p));
    return d;
  }
  Bounds bounds() const {
    Bounds b{kFar, kFar, -kFar, -kFar};
    for (const Circle& k : c) {
      const Bounds o = k.bounds();
      b = {std::min(b.x0, o.x0), std::min(b.y0, o.y0), std::max(b.x1, o.x1), std::max(b.y1, o.y1)};
    }
    return b;
  }
};

inline Lumps lumps(Vec c, double r, int n, uint32_t seed, double squash = 1) {
  Lumps l;
  l.c.push_back({c, r * 0.62});
  for (int i = 0; i < n; ++i) {
    const double a = kTau * i / n + 0.5 * hash01(i, 1, seed);
    const double d = r * (0.42 + 0.14 * hash01(i, 2, seed));
    l.c.push_back({{c.x + d * std::cos(a), c.y - d * std::sin(a) * squash}, r * (0.34 + 0.12 * hash01(i, 3, seed))});
  }
  return l;
}

// A cloud of a few lumps; the kind scales, turns and fades it.
inline void cloud(Image& img, const Tone& tone, double a, uint32_t seed) {
  const double s = img.width(), c = s / 2;
  for (int i = 0; i < 5; ++i) {
    const double ang = kTau * i / 5 + hash01(i, 1, seed);
    const Vec q{c + s * 0.16 * std::cos(ang), c + s * 0.16 * std::sin(ang)};
    glow(img, q, s * (0.26 + 0.06 * hash01(i, 2, seed)), tone.mid, a * 0.8);
  }
  glow(img, {c - s * 0.08, c - s * 0.08}, s * 0.28, tone.light, a * 0.6);
  glow(img, {c, c}, s * 0.4, tone.dark, a * 0.35);
}

}  // namespace assets::blobs
