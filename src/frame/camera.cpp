#include "frame/camera.h"

#include "player/pl1.h"
#include "runtime/world.h"

void cam::create() {
  if (count<pl1>() == 1) {
    const pl1* p = first<pl1>();
    checkpoint_x = p->x;
    checkpoint_y = p->y;
  }
  world().views[0].hspeed = 30;
  world().views[0].vspeed = 30;
  mb = 0;
}

// Only while exactly one player lives: between a death and the respawn the
// camera stays where it was.
void cam::follow() {
  if (count<pl1>() != 1) return;
  const pl1* p = first<pl1>();
  x = p->x + mb;
  y = p->y;
}

void cam::begin_step() { follow(); }
void cam::step() { follow(); }
void cam::end_step() { follow(); }

void cam::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("checkpoint_x", checkpoint_x);
  v.field("checkpoint_y", checkpoint_y);
  v.field("mb", mb);
}
