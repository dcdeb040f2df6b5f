/*
 * Sets how blasts, impacts and fragments begin: a blast spawns smoke, and an impact throws
 * fragments back and slows down.
 */
#include "combat/explosion.h"

#include "combat/particles.h"
#include "runtime/world.h"

void object26::create() {
  for (int i = 0; i < 6; ++i) world().create<object29>(x, y);
}

void object27::create() {
  throw_fragment();
  set_speed(speed() / 3);
}

void object27::on_ground(object1&) {
  throw_fragment();
  throw_fragment();
  set_speed(0);
}

void object27::throw_fragment() {
  // A negative speed sends it back toward the shooter.
  const double s = -3 - random(5);
  // A 20-degree cone centred on the shot's line: direction 90 gives 80 up to 100.
  const double d = direction() - 10 + random(20);
  create_moving<object28>(x, y, s, d);
}

void object28::create() {
  gravity = 0.5;
  gravity_direction = 270;
  angle = random(360);
  scale_x = scale_y = 1;
  ds = 0;
  set_timer(0, 4);
}
