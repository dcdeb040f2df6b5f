// The parallax layers behind the level rooms: a far and a near picture per
// theme. The camera tiles them along x, so every painter draws shapes that
// repeat once per width (whole sine periods, shapes copied a width either
// side) and the two edges join without a seam. Colours stay dull and dark
// beside the foreground's, so soldiers, bullets and pickups read in front.
#include <cmath>
#include <vector>

#include "assets/art.h"

namespace assets {

namespace {
using namespace paint;
constexpr double kTau = 6.283185307179586;

// Far layer: a sky with pale mountains along the bottom.
void paint_far(int, Image& img) {
  const double w = img.width(), h = img.height();
  fill_with(img, RoundRect{0, 0, w, h, 0}, Ramp{{0, 0}, {0, h}, rgb(0x6FA8DC), rgb(0xD6E8F2)});
  // Past both edges, so no soft edge shows where the tiles meet.
  std::vector<Vec> ridge{{-4, h + 4}, {-4, h * 0.55 + 22 * std::sin(1.0)}};
  for (int i = 0; i <= 16; ++i) {
    const double x = w * i / 16.0;
    const double a = kTau * i / 16.0;  // whole waves, so the tiles join
    ridge.push_back({x, h * 0.55 + 40 * std::sin(3 * a) + 22 * std::sin(a + 1)});
  }
  ridge.push_back({w + 4, h * 0.55 + 22 * std::sin(1.0)});
  ridge.push_back({w + 4, h + 4});
  fill(img, Polygon{ridge}, rgb(0x9DB4C8));
}

// Near layer: dark hills with trees, see-through above them.
void paint_near(int, Image& img) {
  const double w = img.width(), h = img.height();
  std::vector<Vec> hill{{-4, h + 4}, {-4, h * 0.74}};
  for (int i = 0; i <= 20; ++i) {
    const double x = w * i / 20.0;
    const double a = kTau * i / 20.0;
    hill.push_back({x, h * 0.74 + 18 * std::sin(2 * a) + 10 * std::sin(5 * a)});
  }
  hill.push_back({w + 4, h * 0.74});
  hill.push_back({w + 4, h + 4});
  fill(img, Polygon{hill}, rgb(0x4E7A52));
  for (int i = 0; i < 9; ++i) {
    const double x = 30 + i * (w - 60) / 8.0, base = h * 0.8;
    fill(img, Polygon{{{x - 14, base}, {x, base - 46}, {x + 14, base}}}, rgb(0x36603E));
  }
}

// ---- shared by the themes ----

// Everything below the curve y = top(x), which must repeat every image
// width. The distance is the height above the curve scaled by its slope:
// exact enough within a pixel of the edge, and one sample of the curve per
// pixel where a polygon that long would test every edge.
template <class F>
struct Below {
  F top;
  double y0;  // no part of the curve lies above this
  double sd(Vec p) const {
    const double slope = top(p.x + 0.5) - top(p.x - 0.5);
    return (top(p.x) - p.y) / std::sqrt(1 + slope * slope);
  }
  Bounds bounds() const { return {-kFar, y0, kFar, kFar}; }
};
template <class F>
Below<F> ground_below(double y0, F top) {
  return {top, y0};
}

// Draws through `draw(dx)` three times, a width apart: whatever hangs over
// one edge comes back in at the other.
template <class F>
void tiled(const Image& img, F draw) {
  const double w = img.width();
  for (double dx : {-w, 0.0, w}) draw(dx);
}

// The top rim of a shape, `t` thick: snow lying on it.
template <class S>
Minus<S, Shifted<S>> cap(const S& s, double t) {
  return minus(s, shifted(s, {0, t}));
}

// A pine in three jagged tiers, standing on (x, base).
Polygon pine(double x, double base, double height, double width) {
  std::vector<Vec> left;
  left.push_back({x, base - height});
  for (int k = 1; k <= 3; ++k) {
    const double y = base - height * (1 - k / 3.0) * 0.92 - height * 0.04;
    const double half = width / 2 * (0.45 + 0.55 * k / 3.0);
    left.push_back({x - half, y});
    if (k < 3) left.push_back({x - half * 0.45, y - height * 0.03});
  }
  left.push_back({x - width * 0.06, base - height * 0.04});
  left.push_back({x - width * 0.06, base + 2});
  std::vector<Vec> pts = left;
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    if (it->x != x) pts.push_back({2 * x - it->x, it->y});
  return Polygon{pts};
}

// A row of pines on a wavy forest floor: the floor is one solid band, the
// pines vary by a fixed hash, so every painting of the row is the same.
void pine_row(Image& img, double base, double wave, int count, double tall, double wide, Colour c,
              uint32_t seed) {
  const double w = img.width();
  fill(img, ground_below(base - tall * 0.2 - wave * 1.5 - 2, [&](double x) {
         const double a = kTau * x / w;
         return base - tall * 0.2 + wave * std::sin(2 * a + seed) + wave * 0.5 * std::sin(5 * a);
       }),
       c);
  tiled(img, [&](double dx) {
    for (int i = 0; i < count; ++i) {
      const double jitter = hash01(i, 1, seed) - 0.5;
      const double x = (i + 0.5 + jitter * 0.6) * w / count + dx;
      const double a = kTau * (x - dx) / w;
      const double floor = base + wave * std::sin(2 * a + seed) + wave * 0.5 * std::sin(5 * a);
      const double t = tall * (0.7 + 0.6 * hash01(i, 2, seed));
      fill(img, pine(x, floor, t, wide * (0.8 + 0.4 * hash01(i, 3, seed))), c);
    }
  });
}

// ---- the deep forest ----

void paint_far_forest(int, Image& img) {
  const double w = img.width(), h = img.height();
  fill_with(img, RoundRect{0, 0, w, h, 0}, Ramp{{0, 0}, {0, h * 0.75}, rgb(0x86AC98), rgb(0xCFDDC2)});
  // A soft band of haze where the far trees fade into the sky.
  fill_with(img, RoundRect{-4, h * 0.30, w + 8, h * 0.25, 0},
            Ramp{{0, h * 0.30}, {0, h * 0.55}, rgb(0xDCE6D0, 0), rgb(0xDCE6D0, 150)});
  pine_row(img, h * 0.56, 6, 34, 44, 22, rgb(0x9DB8A2), 11);
  pine_row(img, h * 0.67, 8, 24, 66, 32, rgb(0x7B9C84), 23);
  pine_row(img, h * 0.80, 10, 16, 96, 46, rgb(0x5E8068), 37);
}

// Foliage as a clump of overlapping balls: dark underneath, lit on top-left.
void leaf_clump(Image& img, Vec c, double r, uint32_t seed, Colour dark, Colour lit) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 7; ++i) {
      const double a = kTau * (i / 7.0 + hash01(i, 4, seed) * 0.1);
      const double d = r * (i == 0 ? 0 : 0.55);
      const double rr = r * (0.45 + 0.2 * hash01(i, 5, seed));
      const Vec p = c + Vec{std::cos(a) * d * 1.2, std::sin(a) * d * 0.7};
      if (pass == 0)
        fill(img, Circle{p, rr}, dark);
      else
        fill(img, both(Circle{p, rr}, Circle{p + kLight * (rr * 0.35), rr * 0.9}), lit);
    }
  }
}

void paint_near_forest(int, Image& img) {
  const double w = img.width(), h = img.height();
  const Colour bark = rgb(0x463A30), bark_lit = rgb(0x56483A);
  const Colour leaf = rgb(0x2E4E36), leaf_lit = rgb(0x3A5E42), under = rgb(0x253F2C);
  // Big trunks, rising out of the top: the crowns are far above.
  struct Trunk {
    double x, r;
  };
  const Trunk trunks[] = {{70, 24}, {250, 17}, {395, 27}, {560, 20}};
  tiled(img, [&](double dx) {
    for (const Trunk& t : trunks) {
      const double x = t.x + dx, base = h * 0.84;
      fill(img, Polygon{{{x - t.r, -4}, {x + t.r, -4}, {x + t.r * 1.1, base - 30}, {x + t.r * 1.9, base},
                         {x - t.r * 1.9, base}, {x - t.r * 1.1, base - 30}}},
           bark);
      fill(img, Polygon{{{x - t.r, -4}, {x - t.r * 0.55, -4}, {x - t.r * 0.62, base - 30},
                         {x - t.r * 1.2, base}, {x - t.r * 1.9, base}, {x - t.r * 1.1, base - 30}}},
           bark_lit);
      // Bark grooves.
      for (int g = 0; g < 3; ++g) {
        const double gx = x - t.r * 0.2 + g * t.r * 0.45;
        const double y0 = 10 + 40 * hash01(g, 6, int(t.x)), y1 = base - 60 - 50 * hash01(g, 7, int(t.x));
        fill(img, Capsule{{gx, y0}, {gx + 2, y1}, 1.2}, rgb(0x3A3028));
      }
    }
    // Boughs reaching out of the trunks, with foliage at their ends.
    const struct {
      int trunk;
      double y, reach, r;
    } boughs[] = {{0, 95, 70, 34}, {0, 160, -60, 26}, {1, 70, 55, 28}, {2, 80, -75, 36}, {2, 165, 60, 24},
                  {3, 125, -55, 30}, {3, 60, 60, 28}};
    int n = 0;
    for (const auto& b : boughs) {
      const Trunk& t = trunks[b.trunk];
      const double x = t.x + dx;
      const Vec from{x, b.y + 30}, to{x + b.reach + (b.reach > 0 ? t.r : -t.r), b.y};
      fill(img, Taper{from, to, 7, 3}, bark);
      leaf_clump(img, to, b.r, 40 + n++, leaf, leaf_lit);
    }
    // Dense undergrowth along the floor: young trees behind, bushes in front.
    for (int i = 0; i < 9; ++i) {
      const double x = (i + 0.2) * w / 9 + dx + 16 * (hash01(i, 11, 3) - 0.5);
      const double y = h * 0.60 + 30 * hash01(i, 12, 3);
      fill(img, Taper{{x, h * 0.8}, {x, y}, 3, 2}, bark);
      leaf_clump(img, {x, y}, 26 + 12 * hash01(i, 13, 3), 80 + i, under, leaf);
    }
    for (int i = 0; i < 14; ++i) {
      const double x = (i + 0.5) * w / 14 + dx + 10 * (hash01(i, 8, 3) - 0.5);
      leaf_clump(img, {x, h * 0.74 + 8 * hash01(i, 9, 3)}, 22 + 10 * hash01(i, 10, 3), 60 + i, leaf, leaf_lit);
    }
  });
  fill(img, ground_below(h * 0.79 - 8, [&](double x) {
         const double a = kTau * x / w;
         return h * 0.79 + 4 * std::sin(3 * a) + 3 * std::sin(7 * a + 1);
       }),
       under);
  // Ferns in front of the floor's edge.
  tiled(img, [&](double dx) {
    for (int i = 0; i < 20; ++i) {
      const double x = (i + 0.3) * w / 20 + dx, y = h * 0.81;
      for (int f = -2; f <= 2; ++f)
        fill(img, Taper{{x, y}, polar({x, y}, 14 + 4 * hash01(i, f + 3, 5), 90 + f * 28), 2.2, 0.6}, under);
    }
  });
}

// ---- the frozen wasteland ----

// Jagged mountains from straight-sided triangle waves, whole periods across
// the width: 1 at a peak, 0 in the deepest valley.
double tri(double a) { return 1 - 2 * std::abs(std::asin(std::sin(a))) / 3.14159265358979323846; }
double peaks(double x, double w, int big, int small, double phase) {
  const double a = kTau * x / w;
  return 0.5 + 0.4 * tri(big * a + phase) + 0.1 * tri(small * a + 2 * phase);
}

void paint_far_waste(int, Image& img) {
  const double w = img.width(), h = img.height();
  fill_with(img, RoundRect{0, 0, w, h, 0}, Ramp{{0, 0}, {0, h * 0.7}, rgb(0x9AA3AE), rgb(0xD2D7DD)});
  // Low cloud streaks.
  tiled(img, [&](double dx) {
    for (int i = 0; i < 4; ++i) {
      const double x = (i + 0.5) * w / 4 + dx + 40 * hash01(i, 1, 7), y = 50 + 110 * hash01(i, 2, 7);
      fill(img, Ellipse{{x, y}, 100 + 70 * hash01(i, 3, 7), 7 + 5 * hash01(i, 4, 7)}, rgb(0xEEF0F2, 80));
      fill(img, Ellipse{{x + 40, y - 5}, 60, 5}, rgb(0xEEF0F2, 60));
    }
  });
  // Two rows of ridges, the nearer one darker, each under snow down its peaks.
  const struct {
    double base, height;
    int big, small;
    double phase;
    Colour rock, snow;
  } rows[] = {{h * 0.68, 180, 2, 5, 0.4, rgb(0x95A0AE), rgb(0xE4E9EF)},
              {h * 0.80, 100, 3, 8, 1.9, rgb(0x76818F), rgb(0xC6CED7)}};
  for (const auto& r : rows) {
    auto top = [&](double x) { return r.base - r.height * peaks(x, w, r.big, r.small, r.phase); };
    const auto ridge = ground_below(r.base - r.height - 2, top);
    fill(img, ridge, r.rock);
    // Snow down to a wandering line, so the caps do not look ruled.
    const auto below_snow = ground_below(r.base - r.height * 0.68 - 12, [&](double x) {
      return r.base - r.height * 0.68 + 6 * tri(kTau * x / w * 11 + r.phase) + 3 * tri(kTau * x / w * 29);
    });
    const RoundRect snow_band{-4, r.base - r.height - 2, w + 8, r.height * 0.32 + 16, 0};
    fill(img, both(minus(ridge, below_snow), snow_band), r.snow);
  }
  fill(img, ground_below(h * 0.86 - 4, [&](double x) { return h * 0.86 + 3 * std::sin(kTau * x / w * 2); }),
       rgb(0xC4CCD4));
}

// A leafless tree: a leaning trunk and a few forked branches.
void dead_tree(Image& img, Vec root, double height, double lean, uint32_t seed, Colour c, Colour snow) {
  const Vec top = root + Vec{lean, -height};
  fill(img, Taper{root + Vec{0, 4}, top, height * 0.07, 1.5}, c);
  for (int i = 0; i < 4; ++i) {
    const double t = 0.35 + 0.16 * i;
    const Vec from = root + (top - root) * t;
    const double side = (i % 2 ? 1 : -1);
    const double len = height * (0.42 - 0.07 * i) * (0.8 + 0.4 * hash01(i, 1, seed));
    const Vec to = polar(from, len, 90 - side * (45 + 20 * hash01(i, 2, seed)));
    fill(img, Taper{from, to, height * 0.03, 0.8}, c);
    const Vec twig = polar(to - (to - from) * 0.35, len * 0.4, 90 - side * 15);
    fill(img, Taper{to - (to - from) * 0.35, twig, 1.4, 0.5}, c);
    // A line of snow along the top of the branch.
    fill(img, Taper{from + Vec{0, -height * 0.03}, to + Vec{0, -1}, 1.3, 0.4}, snow);
  }
}

void paint_near_waste(int, Image& img) {
  const double w = img.width(), h = img.height();
  const Colour rock = rgb(0x59606A), rock_lit = rgb(0x6B737D), snow = rgb(0xC2CAD2);
  const Colour wood = rgb(0x4C4540), earth = rgb(0x5A5F66);
  tiled(img, [&](double dx) {
    // Dead trees behind everything else.
    dead_tree(img, {90 + dx, h * 0.80}, 150, 12, 1, wood, snow);
    dead_tree(img, {330 + dx, h * 0.80}, 110, -10, 2, wood, snow);
    dead_tree(img, {545 + dx, h * 0.80}, 175, 8, 3, wood, snow);
    // Bare rocks, each capped with snow.
    const struct {
      double x, wdt, ht;
    } rocks[] = {{20, 70, 46}, {180, 110, 64}, {260, 50, 30}, {430, 90, 52}, {600, 60, 36}};
    for (const auto& r : rocks) {
      const double x = r.x + dx, base = h * 0.82;
      const Polygon boulder{{{x - r.wdt / 2, base},
                             {x - r.wdt * 0.42, base - r.ht * 0.6},
                             {x - r.wdt * 0.15, base - r.ht},
                             {x + r.wdt * 0.2, base - r.ht * 0.9},
                             {x + r.wdt * 0.46, base - r.ht * 0.45},
                             {x + r.wdt / 2, base}},
                            4};
      fill(img, boulder, rock);
      fill(img, both(boulder, Polygon{{{x - r.wdt, base + 4}, {x - r.wdt, base - r.ht - 4},
                                       {x - r.wdt * 0.1, base - r.ht - 4}, {x - r.wdt * 0.25, base + 4}}}),
           rock_lit);
      fill(img, cap(boulder, 6), snow);
    }
    // A broken fence: leaning posts, snapped and hanging rails.
    const double fx = 350 + dx, base = h * 0.84;
    const double lean[] = {-2, 3, -6, 1, 9, -3};
    const double tall[] = {42, 38, 26, 40, 30, 36};
    for (int i = 0; i < 6; ++i) {
      const double x = fx + i * 34;
      const Polygon post{{{x - 3, base}, {x + 3, base}, {x + 3 + lean[i], base - tall[i]},
                          {x - 3 + lean[i], base - tall[i] + 2}}};
      fill(img, post, wood);
      fill(img, Ellipse{{x + lean[i], base - tall[i]}, 5, 2.5}, snow);
    }
    const struct {
      int a, b;
      double ya, yb;
    } rails[] = {{0, 1, 30, 28}, {1, 2, 30, 18}, {0, 1, 14, 14}, {3, 4, 32, 24}, {4, 5, 12, 26}, {2, 3, 10, 12}};
    for (const auto& r : rails) {
      const Vec a{fx + r.a * 34 + lean[r.a] * r.ya / tall[r.a], base - r.ya};
      const Vec b{fx + r.b * 34 + lean[r.b] * r.yb / tall[r.b], base - r.yb};
      fill(img, Capsule{a, b, 2.2}, wood);
      fill(img, Capsule{a + Vec{0, -2}, b + Vec{0, -2}, 0.9}, snow);
    }
  });
  // The frozen ground, snow drifted along its top.
  const auto ground = ground_below(h * 0.80 - 9, [&](double x) {
    const double a = kTau * x / w;
    return h * 0.80 + 5 * std::sin(2 * a + 0.5) + 3 * std::sin(9 * a);
  });
  fill(img, ground, earth);
  fill(img, cap(ground, 9), snow);
  tiled(img, [&](double dx) {
    for (int i = 0; i < 10; ++i) {
      const double x = (i + 0.5) * w / 10 + dx + 20 * hash01(i, 1, 9), y = h * 0.86 + 40 * hash01(i, 2, 9);
      fill(img, Ellipse{{x, y}, 10 + 14 * hash01(i, 3, 9), 3 + 2 * hash01(i, 4, 9)}, rgb(0x6A7078));
    }
  });
}

// ---- the ruined city at dusk ----

Colour dusk(double y, double h) {
  const double t = std::clamp(y / (h * 0.82), 0.0, 1.0);
  if (t < 0.55) return mix(rgb(0x3E3868), rgb(0x8E5A80), t / 0.55);
  return mix(rgb(0x8E5A80), rgb(0xD88A60), (t - 0.55) / 0.45);
}

// One row of tower blocks: `count` buildings across the width, with stepped
// tops and antennas; lit windows are few and picked by hash.
void skyline(Image& img, double base, double low, double high, int count, Colour c, Colour lit, double lit_share,
             uint32_t seed) {
  const double w = img.width(), h = img.height();
  fill(img, RoundRect{-4, base, w + 8, h - base + 4, 0}, c);
  tiled(img, [&](double dx) {
    for (int i = 0; i < count; ++i) {
      const double slot = w / count;
      const double bw = slot * (0.75 + 0.45 * hash01(i, 1, seed));
      const double x = i * slot + dx + (slot - bw) * hash01(i, 2, seed);
      const double top = base - (low + (high - low) * hash01(i, 3, seed));
      fill(img, RoundRect{x, top, bw, base - top + 2, 0}, c);
      const double style = hash01(i, 4, seed);
      if (style < 0.35) {  // a narrower block on the roof
        fill(img, RoundRect{x + bw * 0.2, top - 14, bw * 0.6, 16, 0}, c);
        fill(img, RoundRect{x + bw * 0.5 - 1, top - 40, 2, 28, 0}, c);
      } else if (style < 0.6) {  // a slanted roof
        fill(img, Polygon{{{x, top + 1}, {x + bw, top + 1}, {x + bw, top - 12}}}, c);
      } else if (style < 0.8) {  // a spire
        fill(img, Polygon{{{x + bw * 0.3, top + 1}, {x + bw * 0.5, top - 30}, {x + bw * 0.7, top + 1}}}, c);
      }
      if (lit_share <= 0) continue;
      const int cols = std::max(1, int((bw - 6) / 8));
      for (int row = 0; top + 8 + row * 11 < base - 6; ++row)
        for (int col = 0; col < cols; ++col)
          if (hash01(i * 64 + col, row, seed + 1) < lit_share)
            fill(img, RoundRect{x + 5 + col * 8, top + 8 + row * 11, 3.5, 5, 0}, lit);
    }
  });
}

void paint_far_city(int, Image& img) {
  const double w = img.width(), h = img.height();
  fill_with(img, RoundRect{0, 0, w, h, 0}, [h](Vec p) { return dusk(p.y, h); });
  // The low sun, half sunk behind the towers.
  const Vec sun{w * 0.3, h * 0.62};
  fill(img, Circle{sun, 70}, rgb(0xF0A870, 50));
  fill(img, Circle{sun, 48}, rgb(0xF0B478, 90));
  fill(img, Circle{sun, 34}, rgb(0xF6C88E, 200));
  tiled(img, [&](double dx) {
    for (int i = 0; i < 4; ++i) {
      const double x = (i + 0.3) * w / 4 + dx, y = 60 + 70 * hash01(i, 1, 17);
      fill(img, Ellipse{{x, y}, 110, 7}, rgb(0xB06A84, 90));
    }
  });
  skyline(img, h * 0.78, 90, 190, 20, rgb(0x7E5478), rgb(0xE8A868, 150), 0, 71);
  skyline(img, h * 0.86, 90, 230, 12, rgb(0x4A3658), rgb(0xF0C070, 220), 0.07, 83);
}

void paint_near_city(int, Image& img) {
  const double w = img.width(), h = img.height();
  const Colour wall = rgb(0x40344C), wall_lit = rgb(0x4C3E58), hole = rgb(0x241E2C);
  const Colour iron = rgb(0x362C40), lamp = rgb(0xC8905A);
  tiled(img, [&](double dx) {
    // A tower crane over the ruins, its jib across the sky.
    const double cx = 455 + dx, ctop = h * 0.2, cbase = h * 0.82;
    fill(img, RoundRect{cx - 9, ctop, 2.5, cbase - ctop, 0}, iron);
    fill(img, RoundRect{cx + 6.5, ctop, 2.5, cbase - ctop, 0}, iron);
    for (double y = ctop; y < cbase - 14; y += 16) {
      fill(img, Capsule{{cx - 8, y}, {cx + 8, y + 16}, 0.9}, iron);
      fill(img, Capsule{{cx - 8, y + 16}, {cx + 8, y + 16}, 0.9}, iron);
    }
    fill(img, RoundRect{cx - 210, ctop - 6, 290, 5, 0}, iron);
    for (double x = cx - 200; x < cx + 70; x += 14) fill(img, Capsule{{x, ctop - 4}, {x + 7, ctop - 1}, 0.7}, iron);
    fill(img, Polygon{{{cx - 10, ctop - 6}, {cx, ctop - 34}, {cx + 10, ctop - 6}}}, iron);
    fill(img, Capsule{{cx, ctop - 34}, {cx - 190, ctop - 6}, 0.8}, iron);
    fill(img, Capsule{{cx, ctop - 34}, {cx + 70, ctop - 6}, 0.8}, iron);
    fill(img, RoundRect{cx + 50, ctop - 1, 26, 18, 1}, iron);  // counterweight
    fill(img, RoundRect{cx + 10, ctop + 4, 18, 14, 2}, iron);  // cab
    fill(img, Capsule{{cx - 120, ctop - 1}, {cx - 120, ctop + 40}, 0.7}, iron);
    fill(img, minus(Circle{{cx - 120, ctop + 45}, 5}, Circle{{cx - 123, ctop + 43}, 3.6}), iron);

    // A water tower on a roof, clear of the crane.
    const double tx = 80 + dx, ty = h * 0.36 - 12;
    for (double lx : {-14.0, 14.0}) fill(img, Capsule{{tx + lx * 0.7, ty - 30}, {tx + lx, ty + 60}, 1.4}, iron);
    fill(img, Capsule{{tx - 11, ty - 4}, {tx + 13, ty + 14}, 0.8}, iron);
    fill(img, Capsule{{tx + 11, ty - 4}, {tx - 13, ty + 14}, 0.8}, iron);
    fill(img, RoundRect{tx - 18, ty - 58, 36, 32, 3}, iron);
    fill(img, Polygon{{{tx - 21, ty - 57}, {tx, ty - 74}, {tx + 21, ty - 57}}}, iron);
    fill(img, RoundRect{tx - 18, ty - 50, 36, 2, 0}, wall_lit);
    // Shelled tower blocks: broken tops, bites out of their walls.
    const struct {
      double x, bw, top;
      int seed;
    } blocks[] = {{-10, 120, 0.36, 1}, {150, 90, 0.50, 2}, {265, 130, 0.30, 3}, {520, 105, 0.44, 4}};
    for (const auto& b : blocks) {
      const double x = b.x + dx, top = h * b.top, base = h * 0.84;
      std::vector<Vec> outline{{x, base}, {x, top + 10}};
      const int teeth = 6;
      for (int k = 0; k <= teeth; ++k) {
        const double nx = x + b.bw * k / teeth;
        const double drop = (k == 0 || k == teeth) ? 10 : 30 * hash01(k, 1, b.seed);
        outline.push_back({nx, top + drop});
      }
      outline.push_back({x + b.bw, base});
      const Polygon shell{outline};
      const Vec hit{x + b.bw * (0.3 + 0.4 * hash01(0, 2, b.seed)), top + 20 + 40 * hash01(0, 3, b.seed)};
      const double hit_r = 16 + 10 * hash01(0, 4, b.seed);
      std::vector<Vec> torn;
      for (int k = 0; k < 11; ++k)
        torn.push_back(polar(hit, hit_r * (0.7 + 0.5 * hash01(k, 5, b.seed)), k * 360.0 / 11));
      const Polygon bite{torn};
      const auto ruin = minus(shell, bite);
      fill(img, ruin, wall);
      fill(img, both(ruin, RoundRect{x, top - 4, b.bw * 0.12, base - top + 8, 0}), wall_lit);
      // Window holes, a few still lit; none too near the broken top.
      for (double wy = top + 38; wy < base - 24; wy += 22)
        for (double wx = x + 10; wx < x + b.bw - 16; wx += 20) {
          const RoundRect win{wx, wy, 9, 12, 1};
          if (bite.sd({wx + 4.5, wy + 6}) < 6) continue;
          const double roll = hash01(int(wx - dx), int(wy), b.seed);
          if (roll > 0.85) continue;  // bricked up or blown in
          const bool on = roll < 0.07;
          fill(img, win, on ? lamp : hole);
        }
      // Bent bars sticking out of the torn edge.
      for (int k = 0; k < 3; ++k) {
        const Vec from = polar(hit, hit_r * 0.9, 120 + 50 * k);
        fill(img, Capsule{from, polar(from, 8, 100 + 55 * k), 0.8}, iron);
      }
    }
  });
  // Rubble heaped along the street.
  const auto rubble = ground_below(h * 0.80 - 6, [&](double x) {
    const double a = kTau * x / w;
    return h * 0.80 + 5 * std::sin(3 * a) + 4 * std::abs(std::sin(11 * a));
  });
  fill(img, rubble, rgb(0x30283A));
  tiled(img, [&](double dx) {
    for (int i = 0; i < 16; ++i) {
      const double x = (i + 0.5) * w / 16 + dx, y = h * 0.81 + 30 * hash01(i, 1, 29);
      const double s = 5 + 7 * hash01(i, 2, 29);
      const Polygon chunk{
          {{x - s, y + s * 0.6}, {x - s * 0.4, y - s * 0.5}, {x + s * 0.7, y - s * 0.3}, {x + s, y + s * 0.6}}, 1};
      fill(img, chunk, rgb(0x3C3248));
    }
  });
}

}  // namespace

void describe_backgrounds() {
  add_sprite("back_far", 640, 427, 0, 0, 1, paint_far);
  add_sprite("back_near", 640, 427, 0, 0, 1, paint_near);
  add_sprite("back_far_forest", 640, 427, 0, 0, 1, paint_far_forest);
  add_sprite("back_near_forest", 640, 427, 0, 0, 1, paint_near_forest);
  add_sprite("back_far_waste", 640, 427, 0, 0, 1, paint_far_waste);
  add_sprite("back_near_waste", 640, 427, 0, 0, 1, paint_near_waste);
  add_sprite("back_far_city", 640, 427, 0, 0, 1, paint_far_city);
  add_sprite("back_near_city", 640, 427, 0, 0, 1, paint_near_city);
}

}  // namespace assets
