// Gore, pickups, props, hazards and decorations: their shapes and paint.
// Sub-image counts set the lives of the kinds that end with their animation
// (the alert aura, the one-shot animations, the breakable decoration).
#include <cmath>
#include <string_view>
#include <vector>

#include "assets/art.h"
#include "combat/props.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
constexpr Colour kLine = pal::kOutline;
using pal::kBlood;
constexpr Tone kFlesh{rgb(0x8A3A2E), rgb(0xB85A46), rgb(0xE08A70)};
using pal::kFire;
constexpr Tone kCrate{rgb(0x6A4420), rgb(0x9C6A34), rgb(0xCFA064)};
constexpr Tone kBarrel{rgb(0x7A1E14), rgb(0xB83A22), rgb(0xE8724A)};
constexpr Tone kWater{rgb(0x1C4A7A), rgb(0x2E74B4), rgb(0x7AB8F0)};
constexpr Tone kRock{rgb(0x4A4440), rgb(0x6E6660), rgb(0x9E968E)};
constexpr Tone kMedic{rgb(0xB8B8B8), rgb(0xE8E8E8), rgb(0xFFFFFF)};
// Holds the same value as pal::kCross but is a separate constant, so changing one leaves the other
// alone.
constexpr Colour kCross = rgb(0xD8262A);

// ---- gore ----

// A lump of the body: a rounded blob with a bloody end, turned by the kind's index.
Painter chunk(double w, double h, double round) {
  // The sizes are captured by value because the painter runs after chunk has returned.
  return [=](int index, Image& img) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    // Even sub-images wear shirt colours and odd ones flesh, so a two-image piece flickers between
    // cloth and meat as it animates.
    toon(img, RoundRect{cx - w / 2, cy - h / 2, w, h, round}, index % 2 ? kFlesh : pal::kShirt, kLine, 0.6, 0.8, 0.5);
    // The circle sits one pixel inside the right end and may reach past the image, where the fill
    // clips it.
    fill(img, Circle{{cx + w / 2 - 1, cy}, h / 2.6}, kBlood.mid);
  };
}

void paint_burst(int index, Image& img) {
  // The torso flying off, a red smear growing behind it.
  const double t = index / 3.0;
  // Painted first so the torso covers its middle. Over indices 0 to 3 it grows from radii 6 by 4
  // to 8 by 5, while the torso itself stays put.
  fill(img, Ellipse{{10, 8}, 6 + 2 * t, 4 + t}, with_alpha(kBlood.dark, 0.8));
  toon(img, RoundRect{5, 4, 10, 8, 3}, pal::kShirt, kLine, 0.7, 1.0, 0.6);
  fill(img, Circle{{14, 8}, 2.5}, kBlood.light);
}

// ---- pickups ----

void paint_medkit(double big, Image& img) {
  toon(img, RoundRect{1, 2, 18, 13, 2}, kMedic, kLine, 1.0, 1.0, 0.6);
  fill(img, RoundRect{8.5, 4, 3, 9, 0.5}, kCross);
  fill(img, RoundRect{5.5, 7, 9, 3, 0.5}, kCross);
  // big acts as a flag: a value above zero adds a red bar across the lid.
  if (big > 0) fill(img, RoundRect{1, 2, 18, 2, 1}, kCross);
}

// An ammunition box: the colour band tells the weapon.
Painter ammo_box(Colour band, int rounds) {
  return [=](int, Image& img) {
    toon(img, RoundRect{1, 4, 18, 11, 1.5}, pal::kOlive, kLine, 1.0, 1.0, 0.6);
    fill(img, RoundRect{1, 8, 18, 3, 0}, band);
    // Rounds stand 4 pixels apart from x = 3, and their lower ends overlap the box's top edge.
    // Four fit, the last ending at 17.4; a fifth would start at 19, the box's right side.
    for (int i = 0; i < rounds; ++i)
      toon(img, RoundRect{3.0 + i * 4, 0.8, 2.4, 4, 1}, Tone{rgb(0x7A5A1C), rgb(0xC0942E), rgb(0xF2D27A)}, kLine, 0.5, 0.5, 0.4);
  };
}

void paint_grenades(int, Image& img) {
  // Centres 5 apart with a radius of 3 make neighbours overlap by a pixel, the later one in front.
  for (int i = 0; i < 3; ++i) toon(img, Ellipse{{5.0 + i * 5, 10}, 3, 4}, pal::kGrenade, kLine, 0.8, 0.8, 0.6);
}

// ---- props ----

void paint_crate(int, Image& img) {
  toon(img, RoundRect{1, 1, 62, 62, 2}, kCrate, kLine, 1.5, 2.0, 1.0);
  for (int i = 0; i < 4; ++i) fill(img, RoundRect{4, 4.0 + i * 15, 56, 1.2, 0}, kCrate.dark);
  // The wide light brace must come before the narrow dark one, which leaves a light strip 1.3
  // pixels wide along both sides.
  fill(img, Capsule{{6, 6}, {58, 58}, 2.5}, kCrate.light);
  fill(img, Capsule{{6, 6}, {58, 58}, 1.2}, kCrate.dark);
}

void paint_plank(int, Image& img) {
  // Sized from the image, so one painter serves planks of different dimensions; the one-pixel
  // margin holds the 0.7 outline.
  toon(img, RoundRect{1, 1, img.width() - 2.0, img.height() - 2.0, 1}, kCrate, kLine, 0.7, 0.8, 0.5);
}

void paint_barrel(int, Image& img) {
  toon(img, RoundRect{2, 2, 28, 44, 5}, kBarrel, kLine, 1.4, 2.0, 1.0);
  for (double y : {8.0, 24.0, 40.0}) fill(img, RoundRect{2, y - 1, 28, 2.2, 0}, kBarrel.dark);
  // A flame mark: it burns.
  fill(img, Polygon{{{16, 14}, {21, 24}, {16, 30}, {11, 24}}, 1}, kFire.light);
}

void paint_bomb(int, Image& img) {
  toon(img, Ellipse{{6, 12}, 5, 7.5}, pal::kGunmetal, kLine, 1.0, 1.2, 0.8);
  // The tail fins reach y = 5, just over the body's top at 4.5, so no gap shows between them.
  fill(img, Polygon{{{1, 0.5}, {11, 0.5}, {8, 5}, {4, 5}}}, pal::kSteel.mid);
}

void paint_mine(int, Image& img) {
  // The body's lowest point is y = 8, the image's bottom edge and also the sprite's origin, so the
  // mine rests on its position.
  toon(img, Ellipse{{12, 5}, 11, 3}, pal::kOlive, kLine, 0.8, 1.0, 0.6);
  toon(img, RoundRect{9, 0.5, 6, 3, 1}, pal::kSteel, kLine, 0.5, 0.6, 0.4);
}

void paint_fire(int index, Image& img) {
  // Three tongues that lick up in turn.
  for (int i = 0; i < 3; ++i) {
    // The tongues run three steps apart on a cycle of eight, matching the sprite's eight
    // sub-images, so the last leads back into the first without a jump.
    const double ph = (index + i * 3) % 8 / 8.0 * 6.283185307179586;
    // y grows downward, so a smaller top is a taller flame. For the first tongue, index 2 gives a
    // sine of 1 and top 12, its lowest; index 6 gives top 6, its tallest.
    const double cx = 8.0 + i * 8, top = 6 + 6 * (0.5 + 0.5 * std::sin(ph));
    fill(img, Polygon{{{cx - 6, 40}, {cx, top}, {cx + 6, 40}}, 2}, kFire.dark);
    // The inner layers share the base but start 8 and 18 pixels further down, so darker fire shows
    // around them. They must follow the dark layer or be hidden by it.
    fill(img, Polygon{{{cx - 4, 40}, {cx, top + 8}, {cx + 4, 40}}, 2}, kFire.mid);
    fill(img, Polygon{{{cx - 2, 40}, {cx, top + 18}, {cx + 2, 40}}, 1}, kFire.light);
  }
}

void paint_helicopter(int, Image& img) {
  // Parked: skids on the ground, rotor at rest.
  fill(img, Capsule{{20, 54}, {100, 54}, 1.5}, pal::kGunmetal.dark);
  // The struts and the tail boom are painted before the body, whose ellipse hides where they join
  // it.
  fill(img, Capsule{{40, 48}, {36, 54}, 1.2}, pal::kGunmetal.dark);
  fill(img, Capsule{{80, 48}, {84, 54}, 1.2}, pal::kGunmetal.dark);
  toon(img, Capsule{{70, 26}, {124, 24}, 4}, pal::kOlive, kLine, 1.0, 1.2, 0.7);
  toon(img, Ellipse{{56, 34}, 34, 15}, pal::kOlive, kLine, 1.4, 2.0, 1.0);
  toon(img, Ellipse{{32, 30}, 10, 8}, Tone{rgb(0x3A7AA0), rgb(0x60A8D0), pal::kLens}, kLine, 0.8, 1.0, 0.6);
  fill(img, RoundRect{6, 12, 110, 3, 1.5}, pal::kGunmetal.mid);
  // The mast runs from the rotor at y = 12 to y = 20, one pixel into the body's top at 19.
  fill(img, RoundRect{52, 12, 8, 8, 1}, pal::kGunmetal.dark);
}

void paint_water(int index, Image& img) {
  fill(img, RoundRect{0, 0, 32, 32, 0}, with_alpha(kWater.mid, 0.7));
  for (int i = 0; i < 3; ++i) {
    // Ripples move 8 pixels per sub-image, so four sub-images cover the 32-pixel width and the
    // loop closes. fmod wraps them: index 3 with i = 1 gives 35, which becomes 3.
    const double x0 = std::fmod(index * 8.0 + i * 11, 32.0);
    fill(img, Capsule{{x0, 3.0 + i * 9}, {x0 + 6, 3.0 + i * 9}, 0.8}, with_alpha(kWater.light, 0.8));
  }
  fill(img, RoundRect{0, 0, 32, 2, 0}, kWater.light);
}

void paint_flash(bool dust, int index, Image& img) {
  // A puff of dust or a spray of sparks opening and fading in one go.
  const double t = index / 15.0, a = 1 - t;
  const Vec c{16, 16};
  for (int i = 0; i < 6; ++i) {
    const Vec p = polar(c, 4 + 10 * t, i * 60.0 + 15);
    // Dust puffs double their radius from 3 to 6 as they spread, while sparks keep theirs.
    fill(img, Circle{p, dust ? 3 + 3 * t : 1.2}, with_alpha(dust ? kRock.light : kFire.light, a));
  }
}

void paint_rock(int, Image& img) {
  fill(img, Polygon{{{0, 96}, {30, 30}, {64, 8}, {104, 20}, {140, 56}, {160, 96}}, 6}, kLine);
  // The outline is made by hand, as a slightly smaller body over a dark one. Rounding pushes both
  // past the bottom edge, so the rock meets the ground without a line beneath it.
  fill(img, Polygon{{{3, 95}, {32, 33}, {64, 11}, {102, 23}, {137, 57}, {157, 95}}, 6}, kRock.mid);
  fill(img, Polygon{{{32, 33}, {64, 11}, {70, 40}, {40, 60}}, 4}, kRock.light);
  fill(img, Polygon{{{102, 23}, {137, 57}, {157, 95}, {110, 90}}, 4}, kRock.dark);
}

void paint_slab(int, Image& img) {
  toon(img, RoundRect{1, 1, 62, 30, 2}, kRock, kLine, 1.2, 1.6, 0.8);
}

void paint_breakable(int index, Image& img) {
  // A post that splits and falls apart over its animation.
  const double t = index / 5.0;
  // The top drops as fast as the height shrinks, so the foot stays at y = 46 while the halves
  // slide apart. At t = 1 this half is 22 high and the other 16.
  toon(img, RoundRect{10 - 6 * t, 4 + 20 * t, 6, 42 - 20 * t, 1}, kCrate, kLine, 0.8, 1.0, 0.6);
  toon(img, RoundRect{16 + 6 * t, 4 + 26 * t, 6, 42 - 26 * t, 1}, kCrate, kLine, 0.8, 1.0, 0.6);
}

void paint_speck(int, Image& img) { toon(img, Circle{{4, 4}, 3}, kRock, kLine, 0.6, 0.8, 0.5); }
// Leaves the image transparent, yet the sprite is still registered with its size and sub-image
// count.
void paint_none(int, Image&) {}

struct Shape {
  std::string_view name;
  int w, h;
  // Origin in pixels from the image's top-left corner: the fire's 16, 40 in a 32 by 40 image is
  // the middle of its base.
  double xo, yo;
  // Painters are written for indices from 0 to one less than this. paint_burst, paint_flash and
  // paint_breakable divide by that last index, and paint_fire and paint_water loop over their
  // count, so change count and painter together.
  int subimages;
  Painter paint;
};
}  // namespace

void describe_props_art() {
  // Makes repeated calls harmless: after the first, nothing is registered again.
  static bool done = false;
  if (done) return;
  done = true;
  const Shape shapes[] = {
      // Gore: the pieces with the default animation have two sub-images, so
      // the starting frame 1 exists; they tumble between them while they fly.
      {"object15", 20, 16, 10, 8, 4, paint_burst},
      {"object16", 12, 8, 6, 4, 1, chunk(10, 6, 3)},
      {"object17", 8, 8, 4, 4, 2, chunk(6, 6, 3)},
      {"object18", 14, 6, 7, 3, 2, chunk(12, 4, 2)},
      {"object19", 6, 6, 3, 3, 2, chunk(4, 4, 2)},
      {"object20", 10, 6, 5, 3, 2, chunk(8, 4, 2)},
      {"object21", 8, 6, 4, 3, 2, chunk(6, 4, 2)},
      {"object22", 12, 4, 6, 2, 2, chunk(11, 3, 1.5)},
      {"object23", 6, 10, 3, 5, 2, chunk(4, 8, 2)},
      {"object24", 16, 6, 8, 3, 2, chunk(14, 4, 1)},
      {"object54", 16, 6, 8, 3, 2, chunk(14, 4, 1)},
      {"object56", 16, 6, 8, 3, 2, chunk(14, 4, 1)},
      {"object90", 32, 32, 16, 16, 20, paint_none},  // areas: never shown
      {"object91", 32, 32, 16, 16, 20, paint_none},
      // Pickups: origin at the middle of the box.
      {"object46", 20, 16, 10, 8, 1, [](int, Image& img) { paint_medkit(0, img); }},
      {"object47", 20, 16, 10, 8, 1, [](int, Image& img) { paint_medkit(1, img); }},
      {"object49", 20, 16, 10, 8, 1, ammo_box(rgb(0xE8B840), 4)},
      {"object50", 20, 16, 10, 8, 1, ammo_box(rgb(0xD8342A), 3)},
      {"object51", 20, 16, 10, 8, 1, ammo_box(rgb(0x3A78D8), 2)},
      {"object52", 20, 16, 10, 8, 1, ammo_box(rgb(0x34B83A), 1)},
      {"object81", 20, 16, 10, 8, 1, paint_grenades},
      {"object92", 20, 16, 10, 8, 1, ammo_box(rgb(0xF39A2A), 3)},
      // Props: the crate's and the barrel's origins are their top-left corners.
      {"object42", 64, 64, 0, 0, 1, paint_crate},
      {"object43", 16, 6, 8, 3, 1, paint_plank},
      {"object44", 10, 6, 5, 3, 1, paint_plank},
      {"object45", 8, 8, 4, 4, 1, paint_plank},
      {"object72", 32, 48, 0, 0, 1, paint_barrel},
      {"object48", 12, 20, 6, 10, 1, paint_bomb},
      {"object400", 24, 8, 12, 8, 1, paint_mine},
      {"fuoco", 32, 40, 16, 40, 8, paint_fire},
      {"elifermo1", 128, 58, 64, 58, 1, paint_helicopter},
      {"obj_water", 32, 32, 0, 0, 4, paint_water},
      {"object369", 32, 32, 16, 16, 16, [](int i, Image& img) { paint_flash(true, i, img); }},
      {"object371", 32, 32, 16, 16, 16, [](int i, Image& img) { paint_flash(false, i, img); }},
      {"mountarotta", 160, 96, 0, 0, 1, paint_rock},
      {"L1", 64, 32, 0, 0, 1, paint_slab},
      {"object77", 32, 48, 0, 0, 6, paint_breakable},
      {"object63", 8, 8, 4, 4, 1, paint_speck},
  };
  for (const Shape& s : shapes) add_sprite(s.name, s.w, s.h, s.xo, s.yo, s.subimages, s.paint);
}

}  // namespace assets

// Forwards to the guarded function above, so calling both still registers the sprites once.
void combat::describe_prop_sprites() { assets::describe_props_art(); }
