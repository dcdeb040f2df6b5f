// The muzzle flashes, one per gun. They share the gun arm's origin (the
// shoulder at 16, 12), so each flash sits on the end of its own barrel, and
// facing left the rig turns the same picture half about.
#include <array>

#include "assets/art.h"
#include "player/register.h"

namespace {

using paint::Image;

struct Muzzle {
  const char* sprite;
  double x;     // end of the barrel in the gun arm's picture
  double size;  // heavier guns blaze wider
};
constexpr std::array<Muzzle, 5> kMuzzles{{
    {"flash_pistol", 36.5, 0.8},
    {"flash_rifle", 51.5, 1.0},
    {"flash_shotgun", 51.0, 1.35},
    {"flash_sniper", 61.5, 1.1},
    {"flash_rpg", 57.0, 1.5},
}};
constexpr double kBarrelY = 11;

constexpr paint::Colour kFlame = paint::rgb(0xF08A1C);
constexpr paint::Colour kGlow = paint::rgb(0xFFD24A);

// Sub-image 1 is the one drawn in the frame of a shot; 0 is a smaller spark.
void paint_muzzle(const Muzzle& m, int index, Image& img) {
  const double s = m.size * (index == 1 ? 1.0 : 0.6);
  const double x = m.x, y = kBarrelY;
  using paint::Polygon;
  fill(img,
       Polygon{{{x, y - 3.5 * s},
                {x + 5 * s, y - 1.6 * s},
                {x + 13 * s, y},
                {x + 5 * s, y + 1.6 * s},
                {x, y + 3.5 * s},
                {x + 1.5 * s, y}},
               0.4},
       kFlame);
  fill(img, paint::Ellipse{{x + 3.5 * s, y}, 4.5 * s, 2.0 * s}, kGlow);
  fill(img, paint::Circle{{x + 1.8 * s, y}, 1.5 * s}, palette::kFlash);
}

}  // namespace

void describe_weapon_art() {
  for (const Muzzle& m : kMuzzles)
    assets::add_sprite(m.sprite, 80, 24, 16, 12, 2, [m](int i, Image& img) { paint_muzzle(m, i, img); });
}
