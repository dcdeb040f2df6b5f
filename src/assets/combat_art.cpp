// Shots, blasts and what they leave behind. The shapes (sizes, origins,
// masks, sub-image counts) are the combat kinds' own table; this only paints
// them. Bullets are drawn pointing right with the head at the origin, since
// the runtime turns them to their flight.
#include <cmath>
#include <string_view>
#include <vector>

#include "assets/art.h"
#include "assets/blobs.h"
#include "combat/assets.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
using namespace blobs;
constexpr Colour kLine = pal::kOutline;

using pal::kFire;
using pal::kSmoke;
using pal::kBlood;
using pal::kHot;
constexpr Tone kBrass{rgb(0x7A5A1C), rgb(0xC0942E), rgb(0xF2D27A)};
constexpr Colour kTracerPlayer = rgb(0xFFE27A);
constexpr Colour kTracerEnemy = rgb(0xFF7A4A);

// ---- bullets ----

struct Tracer {
  double head;    // length of the bright slug at the head
  double r;       // its half thickness
  Colour core, trail;
  double trail_a;  // opacity of the trail where it meets the slug
};

void paint_tracer(Image& img, const Tracer& t) {
  const double h = img.height(), cy = h / 2, tip = img.width() - 1.5;
  const Vec tail{0.5, cy}, neck{tip - t.head, cy};
  fill_with(img, Taper{tail, neck, 0.2, t.r * 0.8},
            Ramp{tail, neck, with_alpha(t.trail, 0), with_alpha(t.trail, t.trail_a)});
  fill(img, Capsule{neck, {tip - t.r, cy}, t.r}, t.core);
  fill(img, Capsule{{neck.x + t.head * 0.35, cy}, {tip - t.r, cy}, t.r * 0.55}, kHot);
}

void paint_pellet(int, Image& img) {
  // A round ball with a short, faint streak: pellets fly in a cloud.
  const double cy = img.height() / 2.0, tip = img.width() - 2.0;
  fill_with(img, Taper{{tip - 12, cy}, {tip - 1, cy}, 0.2, 1.1},
            Ramp{{tip - 12, cy}, {tip - 1, cy}, with_alpha(kTracerPlayer, 0), with_alpha(kTracerPlayer, 0.6)});
  flat(img, Circle{{tip - 0.4, cy}, 1.3}, pal::kSteel.light, kLine, 0.5);
}

void paint_slug(int, Image& img) {
  // The twin's slug: a brass round rather than a streak of light.
  const double cy = img.height() / 2.0, tip = img.width() - 1.0;
  fill_with(img, Taper{{tip - 20, cy}, {tip - 6, cy}, 0.2, 1.0},
            Ramp{{tip - 20, cy}, {tip - 6, cy}, with_alpha(kTracerEnemy, 0), with_alpha(kTracerEnemy, 0.5)});
  toon(img, RoundRect{tip - 7, cy - 1.6, 6.5, 3.2, 1.5}, kBrass, kLine, 0.5, 0.8, 0.5);
}

// ---- grenades, shell, rocket ----

void paint_hand_grenade(int, Image& img) {
  toon(img, Ellipse{{5, 7}, 3.7, 4.3}, pal::kGrenade, kLine, 1.0, 1.2, 0.8);
  // Segments, the lever and the ring.
  fill(img, RoundRect{1.6, 6.6, 6.8, 0.8, 0.3}, pal::kGrenade.dark);
  toon(img, RoundRect{3.6, 1.2, 3.6, 2.6, 0.8}, pal::kSteel, kLine, 0.8, 0.8, 0.5);
  fill(img, minus(Circle{{2.4, 2.2}, 1.6}, Circle{{2.4, 2.2}, 0.9}), pal::kSteel.light);
}

void paint_stick_grenade(int, Image& img) {
  toon(img, RoundRect{3.6, 4.4, 2.8, 6.8, 1.0}, pal::kWood, kLine, 0.8, 1.0, 0.6);
  toon(img, RoundRect{1.6, 0.8, 6.8, 4.4, 1.4}, pal::kGunmetal, kLine, 1.0, 1.2, 0.7);
  fill(img, RoundRect{1.6, 3.0, 6.8, 0.7, 0.2}, pal::kOlive.mid);
}

void paint_shell(int, Image& img) {
  const Polygon nose{{{9.0, 1.6}, {11.2, 2.2}, {12.8, 4.0}, {11.2, 5.8}, {9.0, 6.4}}, 0.6};
  toon(img, RoundRect{2.0, 1.6, 8.0, 4.8, 0.8}, kBrass, kLine, 1.0, 1.0, 0.6);
  toon(img, nose, pal::kOlive, kLine, 1.0, 1.0, 0.6);
  fill(img, RoundRect{2.0, 1.6, 1.4, 4.8, 0.3}, kBrass.dark);
}

void paint_rocket(int, Image& img) {
  // Flame at the tail, fins, the tube and the warhead toward the nose at 25.
  glow(img, {2.6, 5}, 2.6, kFire.light, 0.95);
  fill(img, Polygon{{{4.0, 1.0}, {8.0, 3.2}, {8.0, 6.8}, {4.0, 9.0}}, 0.5}, pal::kOlive.dark);
  toon(img, RoundRect{5.0, 3.2, 12.0, 3.6, 1.0}, pal::kOlive, kLine, 1.0, 1.0, 0.6);
  const Polygon head{{{16.0, 2.2}, {21.0, 2.4}, {24.8, 5.0}, {21.0, 7.6}, {16.0, 7.8}}, 0.8};
  toon(img, head, pal::kGunmetal, kLine, 1.0, 1.2, 0.7);
  fill(img, RoundRect{15.2, 2.6, 1.2, 4.8, 0.3}, kFire.dark);
}

// ---- the explosion and the impact ----

void paint_explosion(int index, Image& img) {
  // Twelve frames: a white flash, a fireball that swells in three shades
  // under a dark rim, then smoke that swallows it, rises and thins. The
  // origin (48, 56) is the blast's foot.
  const double t = index / 11.0;
  const Vec c{48, 53 - 10 * t};
  const double r = 16 + 24 * std::sqrt(t);
  if (index == 0) {
    glow(img, c, 22, kFire.light, 0.9);
    toon(img, lumps(c, 16, 7, 0xF1A5), {kFire.light, kHot, kHot}, kFire.mid, 1.2, 1.4, 0);
    return;
  }
  const double smoke = std::clamp((index - 4) / 4.0, 0.0, 1.0);  // 0 all fire, 1 all smoke
  const double thin = index < 9 ? 1 : 1 - (index - 8) * 0.22;
  const Colour rim = mix(kFire.dark, kSmoke.dark, smoke);
  if (smoke > 0) {
    const Lumps puff = lumps({c.x, c.y - 2}, r, 9, 0x5E0C, 0.85);
    fill(img, grown(puff, 1.2), with_alpha(kLine, 0.8 * thin * smoke));
    fill(img, puff, with_alpha(kSmoke.dark, thin * smoke));
    fill(img, both(puff, shifted(puff, kLight * 2.5)), with_alpha(kSmoke.mid, thin * smoke));
    fill(img, minus(puff, shifted(puff, kLight * -1.5)), with_alpha(kSmoke.light, 0.8 * thin * smoke));
  }
  const double fire = 1 - smoke;
  if (fire <= 0) return;
  const double fr = r * (1 - 0.45 * smoke);
  const Lumps ball = lumps(c, fr, 8, 0xB1A5 + static_cast<uint32_t>(index), 0.9);
  fill(img, grown(ball, 1.2), with_alpha(rim, fire));
  fill(img, ball, with_alpha(kFire.dark, fire));
  fill(img, lumps({c.x - fr * 0.08, c.y - fr * 0.08}, fr * 0.78, 7, 0xC0DE, 0.9), with_alpha(kFire.mid, fire));
  fill(img, lumps({c.x - fr * 0.14, c.y - fr * 0.14}, fr * 0.48, 6, 0xFACE), with_alpha(kFire.light, fire));
  if (index < 3) glow(img, c, fr * 0.4, kHot, 1 - index / 3.0);
}

void paint_impact(int index, Image& img) {
  // A star of sparks that opens and dies, over a puff of dust. Drawn along
  // the bullet's flight, so it bursts back toward the shooter (the left).
  const double t = index / 5.0, fade = 1 - 0.8 * t;
  const Vec c{8, 8};
  glow(img, {c.x - 1.5 * t, c.y}, 3 + 4 * t, kSmoke.light, 0.55 * fade);
  for (int i = 0; i < 5; ++i) {
    const double a = 100 + 160.0 * i / 4;  // a fan facing back
    const Vec b = polar(c, 2 + 5 * std::sqrt(t), a);
    fill(img, Capsule{polar(c, 1 + 3 * t, a), b, 0.6 * fade + 0.2}, with_alpha(kFire.light, fade));
  }
  if (index < 2) glow(img, c, 3.5, kHot, 1 - index / 2.0);
}

// ---- particles ----

void paint_fragment(int, Image& img) {
  flat(img, Polygon{{{0.6, 1.2}, {2.8, 0.5}, {3.5, 2.4}, {1.6, 3.5}}, 0.3}, kSmoke.mid, kLine, 0.4);
}

void paint_droplet(int, Image& img) {
  // Long along its flight; the end step turns it to its direction.
  fill(img, Taper{{0.8, 2}, {4.6, 2}, 0.5, 1.4}, kBlood.mid);
  fill(img, Circle{{4.2, 1.5}, 0.5}, kBlood.light);
}

void paint_trail_drop(int, Image& img) {
  fill(img, Circle{{3, 3}, 2.2}, kBlood.dark);
  fill(img, Circle{{2.4, 2.4}, 0.8}, kBlood.mid);
}

void paint_spark(int index, Image& img) {
  const double t = index / 7.0;
  fill_with(img, Capsule{{1, 1}, {7, 1}, 0.8}, Ramp{{1, 1}, {7, 1}, with_alpha(kFire.mid, 0.2 * (1 - t)),
                                                    with_alpha(kFire.light, 1 - 0.7 * t)});
}

void paint_danger_puff(int index, Image& img) {
  // Drawn five times its size along a grenade's path: a faint warm haze.
  glow(img, {4, 4}, 3.8, kFire.mid, 0.12 * (1 - index / 8.0));
}

Painter painter_for(std::string_view name) {
  static constexpr Tracer kPistol{8, 1.2, kTracerPlayer, kTracerPlayer, 0.55};
  static constexpr Tracer kRifle{9, 1.2, kTracerPlayer, kTracerPlayer, 0.65};
  static constexpr Tracer kSniper{14, 1.3, kHot, kTracerPlayer, 0.8};
  static constexpr Tracer kHeavy{12, 2.0, kTracerEnemy, kTracerEnemy, 0.7};
  static constexpr Tracer kPlain{8, 1.2, kTracerPlayer, kTracerPlayer, 0.45};
  static constexpr Tracer kEnemy{9, 1.3, kTracerEnemy, kTracerEnemy, 0.6};
  auto tracer = [](const Tracer& t) { return [t](int, Image& img) { paint_tracer(img, t); }; };
  if (name == "sprite13") return tracer(kPistol);
  if (name == "sprite15") return tracer(kRifle);
  if (name == "sprite83") return tracer(kSniper);
  if (name == "sprite119") return tracer(kHeavy);
  if (name == "object5") return tracer(kPlain);
  if (name == "object7" || name == "object485") return tracer(kEnemy);
  if (name == "sprite19") return paint_pellet;
  if (name == "sanbullet") return paint_slug;
  if (name == "object12") return paint_hand_grenade;
  if (name == "object80") return paint_stick_grenade;
  if (name == "object38") return paint_shell;
  if (name == "object494") return paint_rocket;
  if (name == "object26") return paint_explosion;
  if (name == "object27") return paint_impact;
  if (name == "object28") return paint_fragment;
  if (name == "object11") return paint_droplet;
  if (name == "object78") return paint_trail_drop;
  if (name == "object79") return paint_spark;
  if (name == "object29") return [](int, Image& img) { cloud(img, kSmoke, 0.85, 0x5E0C); };
  if (name == "object34") return [](int, Image& img) { cloud(img, kBlood, 0.7, 0xB100D); };
  if (name == "object40") return [](int, Image& img) { cloud(img, {kSmoke.mid, kSmoke.light, rgb(0xD8DADE)}, 0.8, 0x40); };
  if (name == "object25") return paint_danger_puff;
  return nullptr;  // the probes and the empty mask are never drawn
}

}  // namespace

void describe_combat_art() {
  for (const combat::SpriteShape& s : combat::kSprites) {
    Painter p = painter_for(s.name);
    if (!p) continue;
    add_sprite(s.name, s.w, s.h, s.xo, s.yo, s.subimages, Mask{s.mask_l, s.mask_t, s.mask_r, s.mask_b},
               std::move(p));
  }
}

}  // namespace assets
