/*
 * Draws the player's weapon, ammunition and health at the top of view 0, reading them from the one
 * live pl1 on every draw. The display keeps no copy of them; the only thing it counts itself is
 * its own sub-image, which step runs down to 0 and draw uses for the health bar.
 */
#include "frame/hud.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "assets/assets.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace {
constexpr uint32_t kFigures = 0xE8E8E8;
constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000;

std::string number(double v) {
  char buf[32];
  // Whole values print without decimals and others as %g gives them, so 12.5 stays 12.5. The 1e15
  // limit keeps the %.0f text well inside buf.
  if (v == std::floor(v) && std::abs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

void object37::create() {
  anim_speed = 0;
  frame = 0;
  depth = -10000;  // in front of the level
}

void object37::step() {
  // The cap comes before the decrement, so a raise to 20 leaves this step as 6.
  if (frame > 7) frame = 7;
  if (frame > 0) frame -= 1;
}

void object37::draw() {
  if (count<pl1>() != 1) return;
  const pl1* p = first<pl1>();
  auto& w = world();
  auto& c = canvas();
  const double vx = w.views[0].x, vy = w.views[0].y;
  static const rt::SpriteId frame_spr = rt::sprite_id("hud_frame");
  static const rt::SpriteId weapon = rt::sprite_id("hud_weapon");
  static const rt::SpriteId grenade = rt::sprite_id("hud_grenade");
  static const rt::SpriteId bar = rt::sprite_id("sprite82");
  // Decides both the icon and the count of the grenade slot, so the two cannot disagree.
  const bool shells = p->wer == 1 && p->alt_rifle_ammo > 0;

  c.sprite(frame_spr, 0, vx, vy + 5);
  c.sprite(weapon, p->wer, vx + 463, vy + 5);
  c.sprite(grenade, shells ? 1 : 0, vx + 320, vy + 5);
  c.sprite(bar, frame, vx + 63, vy + 7.5, p->heal / 100, 1, 0, 0xFFFFFF, 1);

  c.set_font(assets::font("font_hud"));
  c.set_halign(rt::HAlign::Left);
  c.set_colour(kFigures);
  c.text(vx + 525, vy + 5, number(p->ammo));
  c.text(vx + 435, vy + 5, number(shells ? p->alt_rifle_ammo : p->granade));
  // At exactly 30 the figure keeps the grey of the figures before it.
  if (p->heal > 30) c.set_colour(kGreen);
  if (p->heal < 30) c.set_colour(kRed);
  c.text(vx + 20, vy + 6, number(p->heal));
}

void register_hud_kinds() { rt::add_kind<object37>("object37"); }
