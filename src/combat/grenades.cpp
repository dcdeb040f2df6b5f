#include "combat/grenades.h"

#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/sounds.h"

void Grenade::create() {
  er = 0;
  set_vspeed(vspeed() - shape().lift);  // the throw's own motion plus the lift
  set_timer(0, shape().fuse);
}

void Grenade::step() {
  friction = vspeed() == 0 ? 3 : 0;  // skids on the ground, and for a frame at the top of the arc
  gravity = place_free(x, y + 2) ? 1 : 0;
  gravity_direction = 270;
  if (vspeed() > 50) set_vspeed(50);
  world().create<object25>(x, y);
}

void Grenade::end_step() {
  if (speed() > 0) er -= 15;
  angle = er;
  scale_x = scale_y = 1;
}

void Grenade::destroy() {
  world().create<object26>(x, y);
  play_sound(combat::sounds::explosion());
}

void Grenade::on_ground(object1&) {
  if (speed() > 10) play_sound(combat::sounds::clink());
  move_bounce_solid();
  set_vspeed(0);
  set_hspeed(hspeed() / 1.2);
  if (!place_free(x, y)) y -= 1;
}
