#include "machines/effects.h"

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
  s->alp = 0.001;
  s->scl = 0.01;
  s->scale_x = s->scale_y = 0.4;
  s->set_motion(2, random_range(80, 100));
  set_timer(0, kSmokeEvery);
}

void ogfire::step() {
  if (past_view_left()) instance_destroy();
}
