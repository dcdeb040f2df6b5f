// Ground, one-way platforms and ladders. Rooms merge runs of ground and
// platform cells into one instance stretched along x, so these two are painted
// in horizontal bands only (waves repeat exactly once or twice per cell):
// stretched, they still read as ground and planks.
#include <cmath>

#include "assets/art.h"

namespace assets {

namespace {
using namespace paint;
constexpr double kTau = 6.283185307179586;

// Everything above a wavy line y = y0 + a * sin(2 pi x / period).
struct Above {
  double y0, a, period;
  double sd(Vec p) const { return p.y - (y0 + a * std::sin(kTau * p.x / period)); }
  Bounds bounds() const { return {-kFar, -kFar, kFar, kFar}; }
};
// A wavy horizontal band of thickness t.
struct Band {
  double y0, a, period, t, phase = 0;
  double sd(Vec p) const {
    return std::abs(p.y - (y0 + a * std::sin(kTau * p.x / period + phase))) - t / 2;
  }
  Bounds bounds() const { return {-kFar, y0 - a - t, kFar, y0 + a + t}; }
};

void paint_ground(int, Image& img) {
  const double w = img.width();
  const RoundRect cell{0, 0, w, 32, 0};
  // Soil darkens with depth so stacked cells read as layers.
  fill_with(img, cell, Ramp{{0, 8}, {0, 32}, palette::kSoil.mid, palette::kSoil.dark});
  fill(img, both(cell, Band{13.5, 0.8, 32, 1.6}), palette::kSoil.dark);
  fill(img, both(cell, Band{17.0, 0.6, 32, 1.0, 2.0}), palette::kSoil.light);
  fill(img, both(cell, Band{23.5, 0.9, 32, 1.8, 3.5}), palette::kSoil.dark);
  fill(img, both(cell, Band{30.5, 0.5, 16, 3.0, 1.0}), palette::kSoilDeep);
  // Grass: a shadow under its wavy edge, the turf, a bright lip on top.
  fill(img, both(cell, Above{8.6, 1.3, 16}), with_alpha(palette::kSoilDeep, 0.85));
  fill_with(img, both(cell, Above{7.0, 1.3, 16}), Ramp{{0, 0}, {0, 8}, palette::kGrass.light, palette::kGrass.mid});
  fill(img, both(cell, Band{5.6, 1.3, 16, 1.0}), palette::kGrass.dark);
  fill(img, both(cell, Above{1.4, 0, 16}), palette::kGrass.light);
}

void paint_oneway(int, Image& img) {
  const double w = img.width();
  const RoundRect plank{0, 0, w, 8, 0};
  fill(img, plank, palette::kPlank.mid);
  fill(img, both(plank, Above{1.5, 0, 32}), palette::kPlank.light);
  fill(img, both(plank, Band{4.2, 0.4, 32, 0.8}), palette::kPlank.dark);
  fill(img, both(plank, minus(RoundRect{0, 0, w, 8, 0}, Above{6.2, 0, 32})), palette::kPlank.dark);
  fill(img, both(plank, minus(RoundRect{0, 0, w, 8, 0}, Above{7.2, 0, 32})), palette::kOutline);
}

void paint_ladder(int, Image& img) {
  // Rails centred on x 17, where a climber is held; rungs every 8 pixels so
  // stacked cells join up.
  for (double y : {4.0, 12.0, 20.0, 28.0}) {
    const RoundRect rung{9, y - 1.5, 16, 3, 1};
    toon(img, rung, palette::kLadder, palette::kOutline, 1.0, 1.0, 0.6);
  }
  for (double x : {5.5, 24.5}) {
    const RoundRect rail{x, -2, 5, 36, 0};
    toon(img, rail, palette::kLadder, palette::kOutline, 1.0, 1.4, 0.8);
  }
}

}  // namespace

void describe_terrain() {
  add_sprite("object1", 32, 32, 0, 0, 1, paint_ground);
  add_sprite("oneway", 32, 8, 0, 0, 1, paint_oneway);
  add_sprite("ladder", 32, 32, 0, 0, 1, paint_ladder);
}

}  // namespace assets
