/*
 * Carries out what the level's placed objects do when the player touches them: move the respawn
 * point, change room, collect keys and run the tutorial prompts. The objects work together through
 * the world, by counting or destroying each other's kinds. porta waits until no chiave is left;
 * reset removes object503, whose destroy shows object504, and firesa removes object504 again. The
 * on_player methods run because the registration at the end hands them over as collision handlers.
 */
#include "frame/level_frame.h"

#include "assets/assets.h"
#include "frame/camera.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

void object69::on_player(pl1& p) {
  world().each<cam>([&](cam& c) {
    c.checkpoint_x = p.x;
    c.checkpoint_y = p.y;
  });
  // Gone after one touch, so walking back over the strip cannot move the respawn point back to it.
  instance_destroy();
}

void object69::key_pressed(int key) {
  if (key == kKeyR) world().goto_room("sel");
}

void object70::on_player(pl1&) {
  world().next_room();
  instance_destroy();
}

void object74::on_player(pl1&) {
  world().previous_room();
  instance_destroy();
}

void porta::create() {
  anim_speed = 0;
  frame = 0;
}

// The door opens once: the exit is made on the first step without keys and
// never again, where a door that kept checking would stack one every frame.
void porta::step() {
  if (opened || count<chiave>() > 0) return;
  opened = true;
  frame = 1;
  world().create<object70>(x, y);
}

void porta::draw_end() {
  // The text disappears with the last key, the same condition that lets step open the door.
  if (count<chiave>() == 0) return;
  auto& c = canvas();
  c.set_colour(0xFFFFFF);
  // Always "2 keys", however many are left.
  c.text(x - 30, y - 140, "Find the ");
  c.text(x - 30, y - 120, " 2 keys");
}

void porta::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("opened", opened);
}

void chiave::on_player(pl1&) { instance_destroy(); }

void jumpa::on_player(pl1&) {
  tempo = 1;
  // Set again on each contact, so the 30 frames count from the last touch and not the first.
  set_timer(0, 30);
}

void jumpa::timer(int i) {
  if (i == 0) tempo = 0;
}

// Only the prompt is drawn, never the trigger. It stands above the first
// prompt of its kind, wherever this one is.
void jumpa::draw() {
  auto& c = canvas();
  c.set_colour(0x000000);
  if (tempo != 1) return;
  // There is at least one jumpa to find, since this instance is one itself.
  const jumpa* lead = first<jumpa>();
  c.set_font(assets::font("font11"));
  c.text(lead->x, lead->y - 150, "PRESS JUMP");
}

void jumpa::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("tempo", tempo);
}

void firesa::on_player(pl1&) {
  world().each<object504>([](object504& o) { o.instance_destroy(); });
  // Nothing in this class puts tempos back to 0, so the prompt stays until the instance itself is
  // destroyed.
  tempos = 1;
}

void firesa::draw() {
  auto& c = canvas();
  c.set_colour(0x000000);
  if (tempos != 1) return;
  const firesa* lead = first<firesa>();
  c.set_font(assets::font("font11"));
  c.text(lead->x, lead->y - 150, "PRESS FIRE");
}

void firesa::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("tempos", tempos);
}

void reset::on_player(pl1&) {
  instance_destroy();
  world().each<object503>([](object503& o) { o.instance_destroy(); });
  world().each<jumpa>([](jumpa& o) { o.instance_destroy(); });
}

// The reveal hangs on the removal of object503, not on reset, so other code that destroys an
// object503 shows the hint too.
void object503::destroy() {
  world().each<object504>([](object504& o) { o.visible = true; });
}

void register_level_frame_kinds() {
  rt::add_kind<object69>("object69").sprite("object69").collide(&object69::on_player);
  rt::add_kind<object70>("object70").sprite("object70").collide(&object70::on_player);
  rt::add_kind<object74>("object74").sprite("object74").collide(&object74::on_player);
  rt::add_kind<porta>("porta").sprite("porta");
  rt::add_kind<chiave>("chiave").sprite("chiave").collide(&chiave::on_player);
  rt::add_kind<jumpa>("jumpa").sprite("jumpa").collide(&jumpa::on_player);
  rt::add_kind<firesa>("firesa").sprite("firesa").collide(&firesa::on_player);
  rt::add_kind<reset>("reset").sprite("reset").visible(false).collide(&reset::on_player);
  rt::add_kind<object503>("object503").sprite("object503").visible(false);
  rt::add_kind<object504>("object504").sprite("object504").visible(false);
}
