// The gun towers: an armoured column on a concrete footing whose head lies
// sunk into it, shuttered, until it rises and opens on a turret ring. The
// gun is painted apart so the drawing can turn it with its aim.
#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "machines/towers.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
constexpr Colour kLine = pal::kOutline;

// Concrete a touch warmer than the urban greys, so the footing reads as stone.
constexpr Tone kConcrete{rgb(0x5A5852), rgb(0x85827A), rgb(0xB2AEA4)};
constexpr Tone kLamp{rgb(0x5A1410), rgb(0xD8362B), rgb(0xFFB09A)};

// The tower's frame: the origin at the top middle, the gun's pivot 25 below
// it, the footing's bottom at 96.
constexpr int kTowerW = 60, kTowerH = 96;
constexpr double kMidX = 30, kPivotY = 25;
constexpr double kSink = 24;  // how deep the folded head lies in the column

double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

void footing(Image& img) {
  toon(img, Polygon{{{3, 95}, {57, 95}, {53, 85}, {7, 85}}, 1.0}, kConcrete, kLine, 1.0, 1.4, 0.8);
  // Hazard stripes along its top edge.
  for (int k = 0; k < 6; ++k) {
    const double sx = 10 + 7.4 * k;
    fill(img, Polygon{{{sx, 88.6}, {sx + 3.2, 88.6}, {sx + 1.6, 91.6}, {sx - 1.6, 91.6}}}, pal::kBuckle);
  }
}

void column(Image& img) {
  toon(img, Polygon{{{11, 86}, {49, 86}, {44, 44}, {16, 44}}, 1.2}, pal::kArmour, kLine, 1.0, 1.8, 1.0);
  // Bands and rivets where the plates meet.
  for (double by : {57.0, 71.0}) {
    const double inset = (86 - by) * 5 / 42;
    fill(img, RoundRect{11 + inset, by - 1, 38 - 2 * inset, 2.2, 0.8}, pal::kArmour.dark);
    for (double rx = 15 + inset; rx < 46 - inset; rx += 5) fill(img, Circle{{rx, by - 2.6}, 0.7}, pal::kArmour.light);
  }
  // The hatch at its foot.
  toon(img, RoundRect{24, 73, 12, 12, 2}, pal::kGunmetal, kLine, 1.0, 1.2, 0.6);
  fill(img, Capsule{{33, 78}, {33, 81}, 0.7}, pal::kSteel.light);
  // The collar the head rises out of.
  toon(img, RoundRect{14, 42, 32, 5, 1.6}, pal::kGunmetal, kLine, 1.0, 1.0, 0.6);
}

// The head, `lift` up from folded (0) to raised (1), its shutters `open`.
void head(Image& img, double lift, double open) {
  const double top = 12 + kSink * (1 - lift);
  const double py = kPivotY + kSink * (1 - lift);
  toon(img, RoundRect{13, top, 34, 31, 5}, pal::kArmour, kLine, 1.0, 1.8, 1.0);
  // The lamp on its roof: dark while folded, lit once it is open.
  toon(img, RoundRect{27, top - 4, 6, 5, 2}, pal::kGunmetal, kLine, 0.8, 0.8, 0.4);
  fill(img, Circle{{kMidX, top - 2.4}, 1.7}, open > 0.5 ? kLamp.light : kLamp.dark);
  // The turret ring behind the shutters.
  fill(img, Circle{{kMidX, py}, 10}, pal::kGunmetal.dark);
  toon(img, Circle{{kMidX, py}, 6}, pal::kSteel, kLine, 1.0, 1.0, 0.6);
  fill(img, Circle{{kMidX, py}, 2.4}, pal::kGunmetal.dark);
  // Two shutters hinged at the head's sides swing outward until edge-on.
  const double w = 17 * (1 - 0.78 * open);
  const double out = 3 * open;
  const double sy = top + 2, sh = 26;
  const RoundRect left{13 - out, sy, w, sh, 2}, right{47 + out - w, sy, w, sh, 2};
  for (const RoundRect& s : {left, right}) {
    toon(img, s, pal::kArmour, kLine, 1.0, 1.4, 0.8);
    if (s.w > 6) fill(img, RoundRect{s.x + 2, sy + sh * 0.5 - 0.6, s.w - 4, 1.2, 0.5}, pal::kArmour.dark);
  }
  // A view slit across the closed shutters.
  if (open < 0.2) fill(img, RoundRect{19, sy + 6, 22, 2, 1}, pal::kGunmetal.dark);
}

// Sub-image 0 folded; the head rises over the first half of the unfold and
// its shutters open over the second.
void paint_tower(int index, Image& img) {
  const double k = index;
  const double lift = smooth((k - 1) / 12);
  const double open = smooth((k - 12) / (kTowerOpen - 13));
  column(img);
  head(img, lift, open);
  footing(img);
}

// The turret's rifle, pointing left from its pivot at (48, 9): a breech
// block on the ring, a shrouded barrel and a slotted muzzle brake. Spent, it
// hangs open and smokes; sub-image 1 carries the muzzle flash.
constexpr int kGunW = 60, kGunH = 18;
constexpr Vec kGunPivot{48, 9};

void gun(Image& img, int flash, bool spent) {
  const Tone& body = spent ? pal::kBandana : pal::kGunmetal;
  const Vec p = kGunPivot;
  toon(img, RoundRect{p.x - 32, p.y - 1.8, 28, 3.6, 1.2}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{p.x - 36, p.y - 3, 5, 6, 1}, body, kLine);
  fill(img, RoundRect{p.x - 35, p.y - 0.5, 3, 1, 0.4}, body.dark);
  toon(img, RoundRect{p.x - 27, p.y - 3.2, 14, 6.4, 2.6}, body, kLine, 1.0, 1.4, 0.8);
  for (int k = 0; k < 3; ++k) fill(img, Circle{{p.x - 24 + 4 * k, p.y}, 0.9}, body.dark);
  toon(img, RoundRect{p.x - 14, p.y - 5.5, 20, 11, 3}, body, kLine, 1.0, 1.6, 1.0);
  if (spent) {
    // The breech thrown open: nothing left to feed.
    fill(img, RoundRect{p.x - 10, p.y - 4, 9, 3, 1}, pal::kOutline);
    for (int k = 0; k < 3; ++k)
      fill(img, Circle{{p.x - 40 - 3.5 * k, p.y - 2 - 2.2 * k}, 1.6 + 0.5 * k}, with_alpha(pal::kSmoke.light, 0.55));
  } else {
    fill(img, RoundRect{p.x - 11, p.y - 2, 13, 0.9, 0.4}, body.dark);
  }
  toon(img, Circle{p, 2.6}, pal::kSteel, kLine, 0.8, 0.8, 0.5);
  if (flash == 0) return;
  const Vec m{p.x - 37, p.y};
  fill(img, Polygon{{m + Vec{-11, 0}, m + Vec{-3, -2.4}, m + Vec{-4.5, -6}, m + Vec{0, -2.2}, m + Vec{2, 0},
                     m + Vec{0, 2.2}, m + Vec{-4.5, 6}, m + Vec{-3, 2.4}},
                    0.6},
       pal::kFire.mid);
  fill(img, Ellipse{m + Vec{-2.6, 0}, 3.2, 1.8}, pal::kFire.light);
  fill(img, Circle{m + Vec{-1.2, 0}, 1.2}, pal::kHot);
}
}  // namespace

void describe_tower_art() {
  add_sprite("object73", kTowerW, kTowerH, kMidX, 0, kTowerOpen + 1, Mask{10, 10, 50, 95}, paint_tower);
  add_sprite("sprite127", kGunW, kGunH, kGunPivot.x, kGunPivot.y, 2,
             [](int index, Image& img) { gun(img, index, false); });
  add_sprite("sprite128", kGunW, kGunH, kGunPivot.x, kGunPivot.y, 2,
             [](int index, Image& img) { gun(img, index, true); });
}

}  // namespace assets
