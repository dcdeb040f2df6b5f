/*
 * Walks a hero by the stick's direction code and fires its shots through two timers. begin_step
 * stores x, step moves the hero and picks a sprite, and end_step compares x with the stored value
 * to see whether it stood still. start_shot only begins a shot; timer 0 makes the bullet later,
 * and the sprite worn at that moment decides its height.
 */
#include "frame/personaje.h"

#include "frame/joystick.h"
#include "frame/terrain.h"
#include "runtime/world.h"

namespace {
struct Looks {
  rt::SpriteId quieto, quieto_arma, corriendo_arma, saltando, cayendo;
};
// The ids are looked up on the first call and kept, not fetched while the program's statics are
// still being set up.
const Looks& looks() {
  static const Looks l{rt::sprite_id("spr_quieto"), rt::sprite_id("spr_quieto_arma"),
                       rt::sprite_id("spr_corriendo_arma"), rt::sprite_id("spr_saltando"),
                       rt::sprite_id("spr_cayendo")};
  return l;
}
}  // namespace

void obj_personaje::create() {
  set_direction_codes(globals());
  if (count<obj_GlobalJoystick>() == 0) world().create<obj_GlobalJoystick>(0, 0);
  bala = 1;
  direccion_bala = 0;
}

void obj_personaje::begin_step() { xinicio = x; }

void obj_personaje::step() {
  const Looks& s = looks();
  const auto& in = input();
  gravity_direction = 270;
  // Gravity is off while something blocks the pixel below, so a standing hero gathers no fall
  // speed.
  gravity = place_free(x, y + 1) ? 1 : 0;
  if (vspeed() > 22) set_vspeed(22);

  lad = stick_code(*this);
  if (lad == globals().d_Left) {
    direccion_bala = 1;
    scale_x = -1;
    // The step is taken whole or not at all: at x = 5 the test fails and the hero stays at 5.
    if (x - 5 > 0) x -= 5;
    if (in.held(rt::key::Space)) start_shot();
  } else if (lad == globals().d_Right) {
    direccion_bala = 0;
    scale_x = 1;
    if (x + 5 < world().room_width()) x += 5;
    if (in.held(rt::key::Space)) start_shot();
  }

  if (in.held(rt::key::Space)) {
    sprite = s.quieto_arma;
    anim_speed = 0;
    frame = 0;
    start_shot();
  } else {
    sprite = s.quieto;
    anim_speed = 0.1;
  }
  if (in.pressed(rt::key::Up) && !place_free(x, y + 1)) set_vspeed(-salto);
  if (in.pressed(rt::key::Space)) sprite = s.corriendo_arma;
  // The air sprites come last and replace the armed ones. Timer 0 knows only the armed sprites, so
  // a shot falling due in the air makes no bullet.
  if (vspeed() < 0) sprite = s.saltando;
  if (vspeed() > 0) sprite = s.cayendo;
}

void obj_personaje::end_step() {
  if (x != xinicio) return;
  const Looks& s = looks();
  if (sprite == s.corriendo_arma) {
    sprite = s.quieto_arma;
    start_shot();
  }
  if (sprite == s.quieto_arma && input().held(rt::key::Space)) start_shot();
}

void obj_personaje::start_shot() {
  // Several places call this on every step while Space is held; the check keeps them from setting
  // the timer again before it runs out.
  if (bala != 1) return;
  bala = 0;
  set_timer(0, 3);
}

void obj_personaje::timer(int i) {
  if (i == 0) {
    const Looks& s = looks();
    const double bx = direccion_bala == 1 ? x - 24 : x + 24;
    if (sprite == s.corriendo_arma)
      world().create<obj_bala>(bx, y + 13);
    else if (sprite == s.quieto_arma)
      world().create<obj_bala>(bx, y + 10);
    // Set whether or not a bullet was made, so bala returns 3 + 15 = 18 frames after start_shot
    // cleared it.
    set_timer(1, 15);
  } else if (i == 1) {
    bala = 1;
  }
}

void obj_personaje::outside_room() { world().restart_room(); }

void obj_personaje::on_pickup(obj_moneda& m) {
  world().create<obj_campo>(x, y);
  world().destroy(m);
}

// Its gravity alone would carry it on into the floor after a jump and out of
// the room; the ground stops it as it stops every other body.
void obj_personaje::on_ground(object1&) {
  move_contact_solid(direction(), speed());
  set_vspeed(0);
}

void obj_personaje::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("bala", bala);
  v.field("direccion_bala", direccion_bala);
  v.field("xinicio", xinicio);
  v.field("salto", salto);
  v.field("lad", lad);
}
