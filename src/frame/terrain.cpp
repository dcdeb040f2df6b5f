/*
 * Turns a body's gravity on or off and caps its fall.
 */
#include "frame/terrain.h"

#include "runtime/world.h"

void fall_like_a_body(rt::Instance& o) {
  o.gravity_direction = 270;
  o.gravity = o.place_free(o.x, o.y + 2) ? 1.5 : 0;
  if (o.vspeed() > 50) o.set_vspeed(50);
}
