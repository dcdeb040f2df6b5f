/*
 * Moves the props and debris and carries out what happens when they go. Crates, barrels and
 * charges make their blast, sound or debris in the destroy handler, so a contact or a step test
 * only has to call instance_destroy. elifermo1 instead bursts from its own method, which lets it
 * leave the view without effects.
 */
#include "combat/props.h"

#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/sounds.h"
#include "frame/level_frame.h"
#include "machines/effects.h"
#include "oseries/blasts.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace {
// What crates and barrels share: they fall like bodies and settle on the ground.
void fall(rt::Instance& o) { fall_like_a_body(o); }
// Moves at most one pixel along the heading to meet the ground, stops the fall, then lifts the
// prop a pixel if it still overlaps. Unlike Pickup::on_ground it leaves hspeed alone.
void land(rt::Instance& o) {
  o.move_contact_solid(o.direction(), 1);
  o.set_vspeed(0);
  if (!o.place_free(o.x, o.y)) o.y -= 1;
}
}  // namespace

void object42::step() {
  fall(*this);
  // Strictly below zero: a crate at exactly 0 still stands.
  if (heal < 0) instance_destroy();
}

void object42::on_ground(object1&) { land(*this); }

void object42::destroy() {
  auto& w = world();
  const double cx = x + 32, cy = y + 32;
  w.create<object44>(cx, cy);
  w.create<object44>(cx, cy);
  for (int i = 0; i < 3; ++i) w.create<object43>(cx, cy);
  // Splintered wood: red 169, green 150, blue 120.
  w.add_effect(rt::EffectKind::Explosion, cx, cy, 1, 0xA99678, true);
}

void object45::create() {
  // yy keeps the random size, which step writes back to both scales every frame.
  yy = random(1);
  scale_x = scale_y = yy;
  er = random(360);
  const double d = random(360);
  set_motion(3 + random(3), d);
  set_vspeed(vspeed() - 3);
  anim_speed = 0;
  set_timer(0, 20);
}

void object45::step() {
  // With no vertical motion the chip lies flat at angle 0 and friction slows its slide; otherwise
  // it turns 15 degrees a frame.
  if (vspeed() == 0) er = 0;
  gravity = place_free(x, y + 2) ? 1.2 : 0;
  gravity_direction = 270;
  if (vspeed() > 50) set_vspeed(50);
  if (vspeed() != 0) er += 15;
  angle = er;
  scale_x = scale_y = yy;
  friction = vspeed() == 0 ? 0.5 : 0;
}

void object72::step() { fall(*this); }
void object72::on_ground(object1&) { land(*this); }

void object72::destroy() {
  world().create<object26>(x + 16, y + 32);
  play_sound(combat::sounds::explosion());
  world().each<firesa>([](firesa& f) { f.instance_destroy(); });
}

void Charge::destroy() {
  world().create<object26>(x, y);
  play_sound(combat::sounds::explosion());
}

// Both destroy handlers create an object26, so the pair gives two blasts.
void Charge::on_grenade(object12& g) {
  instance_destroy();
  g.instance_destroy();
}

void fuoco::on_player(pl1& p) {
  p.heal -= 1;
  world().create<object21>(p.x, p.y);
}

void elifermo1::step() {
  if (past_view_left()) instance_destroy();
}

void elifermo1::burst() {
  world().create<oralp>(x, y);
  world().create<oaexbm>(x, y);
  world().create<ogfire>(x, y);
  instance_destroy();
}

void neve::draw() { world().add_effect(rt::EffectKind::Snow, x, y, 0, 0xFFFFFF, false); }

void mountarotta::step() {
  if (past_view_left()) instance_destroy();
}

void object63::create() {
  yy = random(1);
  scale_x = scale_y = yy;
  const double d = random(360);
  set_motion(3 + random(6), d);
  // y grows downward, so taking 5 from vspeed tilts the random throw upward.
  set_vspeed(vspeed() - 5);
  anim_speed = 0;
}

void object63::step() {
  gravity = place_free(x, y + 2) ? 1.2 : 0;
  gravity_direction = 270;
  if (vspeed() > 50) set_vspeed(50);
  scale_x = scale_y = yy;
  angle = direction();
}
