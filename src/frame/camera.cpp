#include "frame/camera.h"

#include "player/pl1.h"
#include "runtime/world.h"

// The other player kinds answer as pl1, and only one player lives at a time,
// so one lookup through pl1 stands for trying each player kind in turn.

void cam::create() {
  if (count<pl1>() == 1) {
    const pl1* p = first<pl1>();
    checkpoint_x = p->x;
    checkpoint_y = p->y;
  }
  world().views[0].hspeed = 30;
  world().views[0].vspeed = 30;
  mb = 0;
  static const rt::SoundId ready = rt::sound_id("sound14");
  world().sound.play(ready);
}

// Only while exactly one player lives: between a death and the respawn the
// camera stays where it was.
void camera_rig::follow() {
  if (count<pl1>() != 1) return;
  const pl1* p = first<pl1>();
  x = p->x + mb;
  y = p->y;
}

void camera_rig::look_ahead() {
  if (count<pl1>() != 1) return;
  const pl1* p = first<pl1>();
  if (p->sniper == 1) {
    if (mb < 230 && p->dir == 0) mb += 10;
    if (mb > -230 && p->dir == 180) mb -= 10;
  } else if (p->sniper == 0) {
    if (mb > 0) mb -= 10;
    if (mb < 0) mb += 10;
  }
}

void cam::step() {
  auto& w = world();
  const double left = w.views[0].x;
  w.backgrounds[0].x = left / 1.3;
  w.backgrounds[1].x = left / 2;
  follow();
  look_ahead();
}

void cam::key_pressed(int key) {
  if (key == kKeyR) world().goto_room("sel");
}

void camera_rig::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("checkpoint_x", checkpoint_x);
  v.field("checkpoint_y", checkpoint_y);
  v.field("mb", mb);
}

void cammaster::create() {
  // Takes the point from pl1 without asking whether one exists: with none
  // there is nothing to read, and the point stays where it was.
  if (const pl1* p = first<pl1>()) {
    checkpoint_x = p->x;
    checkpoint_y = p->y;
  }
  mb = 0;
}

void cammaster::step() {
  follow();
  look_ahead();
}
