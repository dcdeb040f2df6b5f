// The mounted guns: a water-cooled heavy gun on a tripod behind a nest of
// sandbags. The gun's parts are painted apart so the drawing can turn the gun
// with its aim while the nest stays put; the gunner is the enemy soldier's
// own parts, drawn by the gun.
#include <cmath>

#include "assets/art.h"
#include "assets/synth.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
constexpr Colour kLine = pal::kOutline;

// Sandbags a shade darker than the khaki shirts, so they read as cloth.
constexpr Tone kBag{rgb(0x6A5A3A), rgb(0x937F58), rgb(0xBBA77C)};

// The nest's frame: the gun's pivot at (46, 28), so the nest reaches 46 px
// left of the gun and 50 px right, under the gunner.
constexpr int kNestW = 96, kNestH = 68;
constexpr Vec kPivot{46, 28};

void bag(Image& img, double x, double y, double w, double h) {
  toon(img, RoundRect{x, y, w, h, h * 0.45}, kBag, kLine, 1.0, 1.4, 0.8);
  // The seam and the tie at one end.
  fill(img, Capsule{{x + w * 0.2, y + h * 0.55}, {x + w * 0.8, y + h * 0.5}, 0.35}, kBag.dark);
  fill(img, Circle{{x + w - 2.2, y + h * 0.5}, 0.9}, kBag.dark);
}

// Rows of bags, each row set half a bag over the one below.
void sandbags(Image& img, Vec p) {
  struct Row {
    double y, x0, x1;
  };
  constexpr Row rows[] = {{28, -38, 50}, {19, -34, 48}, {10, -8, 50}};
  for (const Row& r : rows) {
    const double w = 15, h = 10;
    const int n = static_cast<int>(std::floor((r.x1 - r.x0) / (w - 1)));
    for (int k = 0; k < n; ++k) bag(img, p.x + r.x0 + k * (w - 1), p.y + r.y, w, h);
  }
}

void tripod(Image& img, Vec p) {
  for (double dx : {-16.0, 14.0})
    toon(img, Capsule{p + Vec{0, 6}, p + Vec{dx, 30}, 1.4}, pal::kGunmetal, kLine, 1.0, 0.8, 0.4);
  toon(img, RoundRect{p.x - 2.4, p.y, 4.8, 14, 1.2}, pal::kGunmetal, kLine, 1.0, 1.0, 0.5);
}

// The gun pointing left from its pivot p: barrel in a vented jacket, a boxy
// receiver, spade grips at the back and the ammunition box under it.
void gun(Image& img, Vec p, int flash) {
  toon(img, RoundRect{p.x - 38, p.y - 1.6, 34, 3.2, 1.0}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{p.x - 41, p.y - 2.6, 4.5, 5.2, 1.0}, pal::kGunmetal, kLine);
  const RoundRect jacket{p.x - 30, p.y - 3.2, 23, 6.4, 2.4};
  toon(img, jacket, pal::kGunmetal, kLine, 1.0, 1.4, 0.8);
  for (int k = 0; k < 5; ++k) fill(img, Circle{{p.x - 27 + 4.2 * k, p.y}, 1.0}, pal::kGunmetal.dark);
  // The belt feeding in from the box, and the box.
  for (int k = 0; k < 3; ++k)
    flat(img, RoundRect{p.x - 3.8 + 2.2 * k, p.y + 2.2, 1.6, 4.2, 0.6}, pal::kBrass, kLine, 0.4);
  toon(img, RoundRect{p.x - 5, p.y + 5, 11, 7, 1.0}, pal::kOlive, kLine, 1.0, 1.2, 0.6);
  fill(img, RoundRect{p.x - 3, p.y + 7.6, 7, 1.2, 0.4}, pal::kOlive.dark);
  toon(img, RoundRect{p.x - 8, p.y - 4.6, 20, 9.2, 1.6}, pal::kGunmetal, kLine, 1.0, 1.6, 1.0);
  fill(img, RoundRect{p.x - 6, p.y - 2.2, 15, 0.9, 0.4}, pal::kGunmetal.dark);
  for (double dy : {-3.6, 1.4})
    toon(img, Capsule{{p.x + 13, p.y + dy}, {p.x + 16, p.y + dy + 2.2}, 1.2}, pal::kWood, kLine, 0.8, 0.6, 0.3);
  fill(img, Circle{p, 1.4}, pal::kSteel.light);
  if (flash == 0) return;
  // The muzzle flash: a star of fire with a white heart, bigger at its peak.
  const double k = flash == 2 ? 1.0 : 0.7;
  const Vec m{p.x - 42, p.y};
  fill(img,
       Polygon{{m + Vec{-10 * k, 0}, m + Vec{-3 * k, -2.6 * k}, m + Vec{-4 * k, -6 * k}, m + Vec{0, -2.4 * k},
                m + Vec{2, 0}, m + Vec{0, 2.4 * k}, m + Vec{-4 * k, 6 * k}, m + Vec{-3 * k, 2.6 * k}},
               0.6},
       pal::kFire.mid);
  fill(img, Ellipse{m + Vec{-2.4 * k, 0}, 3.2 * k, 1.8 * k}, pal::kFire.light);
  fill(img, Circle{m + Vec{-1.2 * k, 0}, 1.2 * k}, pal::kHot);
}

// The nest and tripod the gun turns on.
void paint_mount(int, Image& img) {
  tripod(img, kPivot);
  sandbags(img, kPivot);
}

// An empty gun, level on its mount.
void paint_empty(int index, Image& img) {
  paint_mount(index, img);
  gun(img, kPivot, index);
}

// The gun alone, to be turned about its pivot at (50, 9).
constexpr Vec kBarrelPivot{50, 9};
void paint_barrel(int index, Image& img) { gun(img, kBarrelPivot, index); }

// The gunner's arm from the shoulder at the origin, reaching down and
// forward to the grips; it shakes with the gun.
void paint_arm(int index, Image& img) {
  const Vec shoulder{24, 4};
  const double shake = index == 0 ? 0 : (index == 1 ? 0.8 : 1.4);
  const Vec elbow = shoulder + Vec{-8.5 + shake, 7.5};
  const Vec wrist = shoulder + Vec{-17 + shake, 12.5};
  toon(img, Taper{elbow, wrist, 2.5, 2.2}, pal::kEnemySkin, kLine, 1.0, 1.2, 0.6);
  toon(img, Taper{shoulder, elbow, 3.5, 2.9}, pal::kUniform, kLine, 1.0, 1.4, 0.8);
  toon(img, Circle{wrist, 2.5}, pal::kEnemySkin, kLine, 1.0, 1.0, 0.6);
}

// The gun's report: a short, heavy crack over a low thump.
std::vector<float> heavy_shot(int rate) {
  synth::Noise n(0x4A6);
  synth::LowPass lp, body;
  synth::Osc o;
  return synth::render(8, rate, 0.7, [=](double t, size_t) mutable {
    const double crack = (n.white() - lp.run(n.white(), 1800, rate)) * synth::decay(t, 0.012);
    const double thump = body.run(n.white(), 500, rate) * synth::hit(t, 0.002, 0.04) * 2.5;
    const double boom = o.sine(synth::glide(t, 150, 60, 0.03), rate) * synth::hit(t, 0.002, 0.05);
    return std::tanh(crack + thump + boom);
  });
}
}  // namespace

void describe_gun_art() {
  // The kinds' own sprite and mask: the gun and its gunner together.
  add_sprite("hmg_obj", kNestW, kNestH, kPivot.x, kPivot.y, 1, Mask{16, 4, 95, 66},
             [](int, Image& img) { paint_empty(0, img); });
  add_sprite("sprite116", kNestW, kNestH, kPivot.x, kPivot.y, 3, paint_empty);
  add_sprite("sprite118", kNestW, kNestH, kPivot.x, kPivot.y, 3, paint_mount);
  add_sprite("sprite117", 70, 22, kBarrelPivot.x, kBarrelPivot.y, 3, paint_barrel);
  add_sprite("sprite120", 28, 24, 24, 4, 3, paint_arm);
  add_sound("sound13", 8, heavy_shot);
}

}  // namespace assets
