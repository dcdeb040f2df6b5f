// The shell's art: title and select buttons, the level's strips, door, key,
// tutorial hint and the heads-up display's icons.
#include <cmath>

#include <utility>

#include "assets/art.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;

// Paints the menu buttons, character cards, level markers, door, key, hint and small item icons,
// and registers each under its sprite name. describe_shell ties the names to the painters, either
// handing over a painter directly, so that the sub-image index picks the variant, or wrapping it
// in a lambda that fixes the variant. paint_weapon and paint_grenade are used both ways, which
// keeps a pickup looking like its icon in the display. Painters draw back to front, so the order
// of their calls decides what covers what.
constexpr Tone kGold{rgb(0x9A6A10), rgb(0xE0A82A), rgb(0xFFE08A)};
constexpr Tone kDoor{rgb(0x3A2A1E), rgb(0x5E4430), rgb(0x8A6A4C)};
// The three tones from here on tint the strips, and paint_strip reads just their mid and light
// shades.
constexpr Tone kExit{rgb(0x1E6A2A), rgb(0x36B04A), rgb(0x9CF0A6)};
constexpr Tone kBack{rgb(0x6A4A1E), rgb(0xB07E36), rgb(0xF0C89C)};
constexpr Tone kCheck{rgb(0x1E4A8A), rgb(0x3A7AD8), rgb(0x9CC4FF)};

// A round button face with a play triangle, page glyph or number of dots.
void round_button(Image& img, const Tone& t) {
  // Lays down the shadow and face alone; the caller adds its glyph on top. At 72 pixels the shadow
  // is centred 2 below the middle with radius 34, so it ends exactly at the bottom edge.
  const double s = img.width();
  const Vec c{s / 2, s / 2};
  fill(img, Circle{c + Vec{0, 2}, s / 2 - 2}, pal::kShadow);
  toon(img, Circle{c, s / 2 - 4}, t, pal::kOutline, 2.0, 3.0, 1.5);
}

void paint_play(int, Image& img) {
  const RoundRect face{6, 6, img.width() - 12.0, img.height() - 12.0, 20};
  // The face ends 6 pixels above the image's bottom, so a shadow moved down by 4 still fits.
  fill(img, shifted(face, {0, 4}), pal::kShadow);
  toon(img, face, pal::kJumpButton, pal::kOutline, 3.0, 4.0, 2.0);
  const double cx = img.width() / 2.0, cy = img.height() / 2.0;
  fill(img, Polygon{{{cx - 18, cy - 24}, {cx + 26, cy}, {cx - 18, cy + 24}}, 3}, pal::kGlyph);
}

// Four link buttons, told apart by colour and glyph.
void paint_link(int which, Image& img) {
  // Indexed before the switch, so which must be 0 to 3; the default branch below is no guard for
  // other values.
  static const Tone kTones[] = {pal::kVest, pal::kCycleButton, pal::kOlive, pal::kThrowButton};
  round_button(img, kTones[which]);
  const double s = img.width();
  const Vec c{s / 2, s / 2};
  switch (which) {
    case 0:  // a speech bubble
      fill(img, RoundRect{c.x - 14, c.y - 12, 28, 20, 6}, pal::kGlyph);
      // The tail starts 2 pixels above the bubble's lower edge, so the two merge without a seam.
      fill(img, Polygon{{{c.x - 6, c.y + 6}, {c.x - 10, c.y + 16}, {c.x + 2, c.y + 6}}}, pal::kGlyph);
      break;
    case 1:  // a bird's wing
      fill(img, Polygon{{{c.x - 16, c.y + 2}, {c.x + 16, c.y - 14}, {c.x + 6, c.y + 12}}, 2}, pal::kGlyph);
      break;
    case 2:  // a globe
      // A disc of 15 less one of 12 leaves a 3-pixel rim, the same width as the two bars that
      // cross it.
      fill(img, minus(Circle{c, 15}, Circle{c, 12}), pal::kGlyph);
      fill(img, RoundRect{c.x - 14, c.y - 1.5, 28, 3, 1}, pal::kGlyph);
      fill(img, RoundRect{c.x - 1.5, c.y - 14, 3, 28, 1}, pal::kGlyph);
      break;
    default:  // three linked dots
      for (Vec d : {Vec{-10, 0}, Vec{9, -9}, Vec{9, 9}}) fill(img, Circle{c + d, 5}, pal::kGlyph);
      fill(img, Capsule{c + Vec{-10, 0}, c + Vec{9, -9}, 1.5}, pal::kGlyph);
      fill(img, Capsule{c + Vec{-10, 0}, c + Vec{9, 9}, 1.5}, pal::kGlyph);
      break;
  }
}

// A character card: a soldier's head and shoulders in the character's colour.
void paint_select(int which, Image& img) {
  const double w = img.width(), h = img.height();
  const RoundRect card{4, 4, w - 8, h - 8, 14};
  fill(img, shifted(card, {0, 4}), pal::kShadow);
  toon(img, card, which == 0 ? pal::kShirt : pal::kOlive, pal::kOutline, 3.0, 4.0, 2.0);
  const Vec c{w / 2, h * 0.42};
  // The shoulders start at c.y + 34, just where the head of radius 34 ends. Head, headband and
  // eyes follow in that order, each lying over the one before.
  toon(img, RoundRect{c.x - 44, c.y + 34, 88, 70, 24}, which == 0 ? pal::kVest : pal::kOlive, pal::kOutline, 2);
  toon(img, Circle{c, 34}, pal::kSkin, pal::kOutline, 2.0);
  toon(img, RoundRect{c.x - 36, c.y - 22, 72, 12, 5}, which == 0 ? pal::kBand : pal::kGrenade, pal::kOutline, 1.5);
  for (double dx : {-12.0, 12.0}) fill(img, Circle{c + Vec{dx, 4}, 4}, pal::kEye);
}

// Strips: a slim post with a flag, drawn 15 times taller, so kept faint.
void paint_strip(const Tone& t, Image& img) {
  // Both bars run the image's full 32 pixels without any detail along them, because the stretch to
  // 15 times that, 480 pixels, would distort it.
  fill(img, RoundRect{6, 0, 4, 32, 1.5}, with_alpha(t.mid, 0.35));
  fill(img, RoundRect{7, 0, 1.5, 32, 0.7}, with_alpha(t.light, 0.45));
}

void paint_door(int open, Image& img) {
  const double w = img.width(), h = img.height();
  // The frame runs down to the image's last row, where the sprite's origin lies, so the door
  // stands on its position.
  toon(img, RoundRect{2, 2, w - 4, h - 2, 6}, pal::kSteel, pal::kOutline, 2.0);
  if (open) {
    fill(img, RoundRect{10, 10, w - 20, h - 10, 3}, rgb(0x0C0E12));
    // The open leaf, seen nearly edge-on: its free side at x = 22 runs from 16 to h - 6, shorter
    // than the hinge side at x = 10, which makes it look swung away.
    fill(img, Polygon{{{10, 10}, {22, 16}, {22, h - 6}, {10, h}}}, kDoor.light);
  } else {
    toon(img, RoundRect{10, 10, w - 20, h - 10, 3}, kDoor, pal::kOutline, 1.0);
    fill(img, RoundRect{16, 22, w - 32, 3, 1}, kDoor.dark);
    fill(img, RoundRect{16, 52, w - 32, 3, 1}, kDoor.dark);
    toon(img, Circle{{w - 20, h / 2 + 6}, 4}, kGold, pal::kOutline, 1.0);
  }
}

void paint_key(int, Image& img) {
  // The ring goes first; the shaft starts at x = 13, inside the ring's outer edge at 15, so the
  // parts join without a gap.
  toon(img, minus(Circle{{8, 12}, 7}, Circle{{8, 12}, 3}), kGold, pal::kOutline, 1.2);
  toon(img, RoundRect{13, 10.5, 10, 3.5, 1}, kGold, pal::kOutline, 1.2);
  toon(img, RoundRect{18, 13, 2.5, 5, 0.8}, kGold, pal::kOutline, 1.0);
}

// The hint: a fire button pointing at a barrel.
void paint_hint(int, Image& img) {
  const double w = img.width(), h = img.height();
  const RoundRect panel{2, 2, w - 4, h - 4, 10};
  // A quarter see-through, so the scene still shows behind the hint.
  fill(img, panel, with_alpha(rgb(0xFFFFFF), 0.75));
  fill(img, minus(panel, grown(panel, -2)), pal::kOutline);
  toon(img, Circle{{40, h / 2}, 24}, pal::kFireButton, pal::kOutline, 2.0);
  fill(img, minus(Circle{{40, h / 2}, 11}, Circle{{40, h / 2}, 7}), pal::kGlyph);
  // The arrow spans 76 to 116, between the button's edge at 64 and the barrel's at 128, leaving 12
  // pixels free on either side.
  fill(img, Polygon{{{76, h / 2 - 8}, {100, h / 2 - 8}, {100, h / 2 - 16}, {116, h / 2}, {100, h / 2 + 16},
                     {100, h / 2 + 8}, {76, h / 2 + 8}}},
       pal::kOutline);
  toon(img, RoundRect{128, h / 2 - 26, 24, 52, 5}, pal::kBand, pal::kOutline, 2.0);
}

// Weapon icons for codes 0-4: pistol, rifle, shotgun, sniper rifle, launcher.
void paint_weapon(int code, Image& img) {
  static const double kLength[] = {18, 40, 36, 46, 44};
  // code must be 0 to 4, as nothing checks it against the table. The longest, 46, ends at x = 50
  // and so fits the 54-pixel icon.
  const double len = kLength[code];
  const double x0 = 4;
  // The launcher shares no part with the others, so it is finished here, before the common barrel
  // and stock.
  if (code == 4) {
    toon(img, RoundRect{x0, 5, len, 9, 4}, pal::kOlive, pal::kOutline, 1.2);
    toon(img, RoundRect{x0 + 14, 12, 5, 7, 1}, pal::kGunmetal, pal::kOutline, 1.0);
    return;
  }
  toon(img, RoundRect{x0, 6, len, code == 2 ? 6.0 : 5.0, 1.5}, pal::kGunmetal, pal::kOutline, 1.2);
  // The same block serves as a metal grip for the pistol and a wooden stock for the rest; the next
  // two lines add the sniper's scope and the rifle's magazine.
  toon(img, RoundRect{x0 + 2, 9, 6, 10, 1.5}, code == 0 ? pal::kGunmetal : pal::kWood, pal::kOutline, 1.0);
  if (code == 3) toon(img, RoundRect{x0 + 14, 2, 14, 4, 1.5}, pal::kSteel, pal::kOutline, 1.0);
  if (code == 1) toon(img, RoundRect{x0 + 16, 10, 5, 8, 1}, pal::kGunmetal, pal::kOutline, 1.0);
}

// Sub-image 0 a hand grenade, 1 a launcher shell.
void paint_grenade(int shell, Image& img) {
  if (shell) {
    toon(img, Capsule{{4, 10}, {14, 10}, 4.5}, kGold, pal::kOutline, 1.2);
    fill(img, RoundRect{4, 6, 3, 8, 1}, pal::kSteel.dark);
  } else {
    toon(img, Ellipse{{10, 11}, 6, 7}, pal::kGrenade, pal::kOutline, 1.2);
    // The cap is painted second, to cover the top of the body, which begins at y = 4 while the cap
    // reaches down to 6.
    toon(img, RoundRect{7, 2, 6, 4, 1}, pal::kSteel, pal::kOutline, 1.0);
  }
}

}  // namespace

// The sub-image counts given here must agree with what the painters accept: five weapon icons for
// the five lengths in paint_weapon, two for the door and the grenade.
void describe_shell() {
  add_sprite("playes", 240, 110, 0, 0, 1, paint_play);
  // The order matters: a name's position is the number paint_link uses to choose both tone and
  // glyph.
  static const char* kLinks[] = {"face", "twitter", "sito", "share"};
  for (int i = 0; i < 4; ++i)
    add_sprite(kLinks[i], 72, 72, 0, 0, 1, [i](int, Image& img) { paint_link(i, img); });
  add_sprite("select1", 200, 240, 0, 0, 1, [](int, Image& img) { paint_select(0, img); });
  add_sprite("select2", 200, 240, 0, 0, 1, [](int, Image& img) { paint_select(1, img); });

  // Strips stand on their position and reach up 15 times their height.
  add_sprite("object69", 16, 32, 8, 32, 1, [](int, Image& img) { paint_strip(kCheck, img); });
  add_sprite("object70", 16, 32, 8, 32, 1, [](int, Image& img) { paint_strip(kExit, img); });
  add_sprite("object74", 16, 32, 8, 32, 1, [](int, Image& img) { paint_strip(kBack, img); });
  add_sprite("porta", 64, 96, 32, 96, 2, paint_door);
  add_sprite("chiave", 26, 24, 13, 12, 1, paint_key);
  // Tutorial triggers are never seen: only their boxes matter.
  for (const char* n : {"jumpa", "firesa", "reset", "object503"}) add_sprite(n, 32, 96, 16, 96, 1, [](int, Image&) {});
  add_sprite("object504", 160, 70, 80, 70, 1, paint_hint);

  // Here the sub-image index is itself the weapon code, with the origin at the top left corner.
  add_sprite("hud_weapon", 54, 22, 0, 0, 5, paint_weapon);
  add_sprite("hud_grenade", 20, 22, 0, 0, 2, paint_grenade);
  // The unlock pickups show what they unlock, standing on the ground.
  constexpr std::pair<const char*, int> kUnlocks[] = {
      {"mitras", 1}, {"fucilepompa", 2}, {"mirinolaset", 3}, {"bazooka", 4}};
  // Each lambda captures a plain copy of the code, so a pickup's single sub-image shows its own
  // weapon whatever index it gets. The origin (27, 22) is the middle of the bottom edge. Code 0,
  // the pistol, has no entry in the list.
  for (const auto& u : kUnlocks) {
    const int gun = u.second;
    add_sprite(u.first, 54, 22, 27, 22, 1, [gun](int, Image& img) { paint_weapon(gun, img); });
  }
  add_sprite("bombas", 20, 22, 10, 22, 1, [](int, Image& img) { paint_grenade(0, img); });
}

}  // namespace assets
