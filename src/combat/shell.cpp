#include "combat/shell.h"

#include "combat/explosion.h"
#include "combat/sounds.h"
#include "runtime/world.h"

void object38::create() {
  gr = 0;
  friction = 0.05;
  gravity_direction = 270;
  set_vspeed(vspeed() - 2);
}

void object38::destroy() {
  if (lost_) return;
  world().create<object26>(x, y);
  play_sound(combat::sounds::explosion());
}

void object38::outside_room() {
  // Nothing brings it back once it is below the room: its pull only grows.
  // Above or beside the room it may still come down into play.
  if (box_top() < world().room_height()) return;
  lost_ = true;
  instance_destroy();
}
