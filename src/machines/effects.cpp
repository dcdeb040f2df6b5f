/*
 * Makes smoke, fires, explosions, debris and the gas tank's end. Fires and debris work by timer 0,
 * which sets itself again at each firing, and makers overwrite fields that a new object's create()
 * has set. A hit tank adds a flash, a blast and a fire, and that fire then sends up smoke.
 */
#include "machines/effects.h"

#include "oseries/blasts.h"
#include "runtime/catalogue.h"
#include "runtime/world.h"

namespace {
constexpr int kSmokeEvery = 10;
}

void obsmoke::create() {
  anim_speed = 0.25;
  alp = 0;
  scl = 0;
}

void obsmoke::step() {
  alpha -= alp;
  scale_x += scl;
  scale_y += scl;
  if (alpha <= 0) instance_destroy();
}

void ogfire::create() {
  anim_speed = 0.25;
  set_timer(0, kSmokeEvery);
}

void ogfire::timer(int n) {
  if (n != 0) return;
  const double sx = x + random_range(-50, 50);
  const double sy = y - random_range(20, 50);
  obsmoke* s = world().create<obsmoke>(sx, sy);
  // Just in front of, behind or level with the fire.
  s->depth = depth + irandom_range(-1, 1);
  // create() zeroes alp and scl, so they are set after it; at 0.001 a frame, alpha 1 lasts about
  // 1000 frames.
  s->alp = 0.001;
  s->scl = 0.01;
  s->scale_x = s->scale_y = 0.4;
  s->set_motion(2, random_range(80, 100));
  set_timer(0, kSmokeEvery);
}

void ogfire::step() {
  if (past_view_left()) instance_destroy();
}

void MachineExplosion::create() {
  const ExplosionShape& e = shape();
  anim_speed = e.anim_speed;
  // Debris trails ocexpsn, whose own debris count is 0, so the chain ends there.
  for (int i = 0; i < e.debris; ++i) world().create<oedisp>(x, y);
  // One copy sounds at a time: a second blast starts it over.
  if (e.sound) world().sound.restart(rt::sound_id(e.sound));
}

void oedisp::create() {
  set_direction(random_range(35, 145));
  set_speed(random_range(8, 13));
  gravity = 0.3;
  gravity_direction = 270;
  set_timer(0, 3);
}

void oedisp::timer(int n) {
  if (n != 0) return;
  ocexpsn* trail = world().create<ocexpsn>(x, y);
  trail->scale_x = trail->scale_y = 0.4;
  set_timer(0, 3);
}

void ogas::step() {
  if (past_view_left()) instance_destroy();
}

void ogas::on_hit(rt::Instance&) {
  auto& w = world();
  w.create<oralp>(x, y);
  w.create<oaexbm>(x, y - 70);
  w.create<ogfire>(x, y - 120);
  change_kind<ogasb>(false);
}
