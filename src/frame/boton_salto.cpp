#include "frame/boton_salto.h"

#include "runtime/world.h"

namespace {
constexpr double kW = 79, kH = 76;
}

// The offsets keep the button near the bottom-right corner only on phones;
// this build runs on the desktop, where they stay 0.
void obj_boton_salto::place() {
  relacionwith = 0;
  relacionheith = 0;
  const uint64_t owner = rt::InputState::owner_key(id(), 0);
  const double bx = x + relacionwith, by = y + relacionheith;
  input().register_touch_rect(owner, bx, by, bx + kW, by + kH, rt::key::Up);
  up = static_cast<double>(owner);
}

void obj_boton_salto::create() {
  place();
  anim_speed = 0;
  frame = 1;
}

void obj_boton_salto::step() { place(); }

void obj_boton_salto::gui_draw() {
  static const rt::SpriteId b1 = rt::sprite_id("B1");
  canvas().sprite(b1, 0, x + relacionwith, y + relacionheith);
}

void obj_boton_salto::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("relacionwith", relacionwith);
  v.field("relacionheith", relacionheith);
  v.field("up", up);
}
