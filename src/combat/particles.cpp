#include "combat/particles.h"

#include "runtime/world.h"

void object11::create() {
  er = random_range(0.7, 1.2);
  gravity = 0.5;
  gravity_direction = 270;
}

void object11::end_step() {
  scale_x = scale_y = er;
  angle = direction();
}

void object78::create() {
  scale_x = random_range(0.5, 1);
  scale_y = random_range(0.5, 1);
  angle = random(360);
  const double d = random(360);
  set_motion(random(2), d);
  gravity = 0.2;
  gravity_direction = 270;
}

void object79::create() {
  const double d = random(360);
  set_motion(5 + random(3), d);
  angle = d;
}

void Puff::create() {
  const PuffShape& s = shape();
  // A constant draws nothing from the generator.
  sc = s.sc_rand > 0 ? s.sc + random(s.sc_rand) : s.sc;
  al = s.al_rand > 0 ? s.al + random(s.al_rand) : s.al;
  set_hspeed(s.h - random(s.h_rand));
  set_vspeed(-random(s.v_rand));
  rot = random(360);
  rt = 0;
  if (chance(2)) rt = 1;
}

void Puff::step() {
  if (rt == 0) rot += 1;
  if (rt == 1) rot -= 1;
  al -= 0.05;
  sc += 0.02;
  // Faded out, it draws nothing and nothing reads it: let it go rather than
  // drift for the rest of the room.
  if (al <= 0) instance_destroy();
}

void Puff::draw() {
  // Above 1 is fully opaque, so a fresh puff draws exactly as one at 1.
  canvas().sprite(sprite, 0, x, y, sc, sc, rot, 0xFFFFFF, al > 1 ? 1 : al);
}
