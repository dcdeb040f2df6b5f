// Walking, turning, crouching, jumping, climbing and aiming, by keyboard,
// gamepad and touch stick, and the touch buttons on the screen layer.
#include <array>

#include "frame/terrain.h"
#include "player/pl1.h"
#include "player/poses.h"
#include "runtime/field_io.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace {

namespace key = ::rt::key;

// The walking step by key: the lighter characters take 7.
double key_walk_step(double character) { return character == 2 || character == 3 ? 7 : 6; }

struct TouchButton {
  int key;
  double left, top, size;
  const char* released;
  const char* pressed;
};
// In registration order; drawn jump, fire, grenade, weapon.
constexpr std::array<TouchButton, 4> kButtons{{
    {key::letter('Z'), 840, 510, 100, "A1", "A"},  // fire
    {key::letter('X'), 720, 460, 100, "X1", "X"},  // grenade or launcher shell
    {key::Space, 840, 400, 100, "B1", "B"},        // jump
    {key::letter('A'), 10, 340, 80, "Y1", "Y"},    // next weapon
}};
enum { kFire, kGrenade, kJump, kWeapon };

struct ButtonSprites {
  std::array<::rt::SpriteId, 4> released, pressed;
};
const ButtonSprites& button_sprites() {
  static const ButtonSprites s = [] {
    ButtonSprites b;
    for (size_t i = 0; i < kButtons.size(); ++i) {
      b.released[i] = ::rt::sprite_id(kButtons[i].released);
      b.pressed[i] = ::rt::sprite_id(kButtons[i].pressed);
    }
    return b;
  }();
  return s;
}

// The tutorial prompts belong to the level frame; the buttons only read a
// flag of the first one when it exists.
bool prompt_flag(::rt::World& w, std::string_view kind, std::string_view flag, bool& shown) {
  shown = false;
  const ::rt::KindId k = ::rt::KindTable::get().find(kind);
  if (!k.valid()) return false;
  ::rt::Instance* p = w.first(k);
  if (!p) return false;
  shown = true;
  double v = 0;
  ::rt::get_number(*p, flag, v);
  return v == 1;
}

}  // namespace

void pl1::key_held(int k) {
  switch (k) {
    case key::Left:
      walk(-1, key_walk_step(globals().character));
      break;
    case key::Right:
      walk(1, key_walk_step(globals().character));
      break;
    case key::Up:
      aim_up(traits().up_key_step);
      break;
    case key::Down:
      aim_down(10);
      break;
    case key::Space:
      jump_input(-15.5, -10);
      break;
    default:
      weapon_key_held(k);
      break;
  }
}

void pl1::button_held(int b) {
  if (b == 1)
    jump_input(-12.5, -8);
  else
    weapon_button_held(b);
}

void pl1::user_event(int n) {
  switch (n) {
    case 0:
      walk(-1, 6);
      break;
    case 1:
      walk(1, 6);
      break;
    case 2:
      aim_up(10);
      break;
    case 3:
      aim_down(traits().stick_air_step);
      break;
    case 4:
      aim_diagonal();
      break;
    default:
      break;
  }
}

// side -1 walks left, +1 right.
void pl1::walk(int side, double ground_step) {
  const double s = side;
  // A ladder is left sideways only once the last Up or Down is 5 frames old.
  if (ld == 0 && jump == 0 && leader == 1) {
    leader = 0;
    jump = 1;
    set_vspeed(-12.5);
    x += 10 * s;
  }
  if (leader != 0) return;
  if (sniper == 1) ax = side < 0 ? 90 : 270;
  sniper = 0;
  if (jump == 0) {
    dir = side < 0 ? 180 : 0;
    // An aim already on the new side, or straight up on it, stays.
    if (side < 0 && ax > 0 && ax >= 180) ax = 90;
    if (side > 0 && ax <= 180) ax = 270;
  }
  if (crawl != 0) return;  // crouched it turns but does not move
  if (jump == 1) {
    if (place_free(x + 12 * s, y)) x += 6 * s;
  } else {
    if (place_free(x + 12 * s, y)) {
      x += ground_step * s;
    } else if (one_way_pl == 0) {
      poses::lift_over(*this, s);
      poses::follow_ground_down(*this, s);
    }
  }
  if (jump == 0) {
    run = 1;
    set_timer(0, 2);
  }
}

// An upward input: asks for the ladder, climbs it, or nudges a scoped aim up.
void pl1::reach_up() {
  ld = 1;
  set_timer(10, 5);
  if (leader == 1) {
    y -= 5;
    ld_img += 0.8;
  }
  if (leader == 0 && sniper == 1) ax += dir == 0 ? 1 : -1;
}

void pl1::aim_up(double step) {
  reach_up();
  if (leader == 0 && sniper == 0) {
    if (run == 0) {
      // Equality stops: an aim that misses 360 or 0 goes past and wraps.
      if (dir == 0 && ax != 360) ax += step;
      if (dir == 180 && ax != 0) ax -= step;
    }
    if (run == 1) ax = dir == 0 ? 300 : 60;
    set_timer(4, 3);
    sg = 0;
  }
}

void pl1::aim_down(double air_step) {
  if (place_free(x, y + 5)) {
    ld = 1;
    set_timer(10, 5);
  }
  if (leader == 1 && !place_free(x, y + 5)) leader = 0;  // the foot of the ladder
  if (leader == 1) {
    y += 5;
    ld_img -= 0.8;
  }
  if (leader == 0 && sniper == 1) ax += dir == 0 ? -1 : 1;
  if (leader == 0 && sniper == 0) {
    // A one-way platform is not solid: no crouching on one.
    if (speed() == 0 && !place_free(x, y + 2)) {
      sight = 1;
      crawl = 1;
      set_timer(1, 2);
      set_timer(3, 5);
    }
    if (jump == 1 && run == 0) {
      if (dir == 0 && ax != 220) ax -= air_step;
      if (dir == 180 && ax != 140) ax += air_step;
    }
    if (jump == 1) {
      set_timer(4, 3);
      sg = 0;
    }
  }
}

void pl1::aim_diagonal() {
  reach_up();
  if (leader == 0 && sniper == 0) {
    ax = dir == 0 ? 300 : 60;
    set_timer(4, 3);
    sg = 0;
  }
}

// Neither the ladder nor the last frame's jump is tested: held, it jumps
// again as soon as solid ground is within 4 pixels below.
void pl1::jump_input(double from_ground, double from_platform) {
  if (one_way_pl == 0) {
    sniper = 0;
    if (!place_free(x, y + 4)) {
      jump = 1;
      set_vspeed(from_ground);
    }
  }
  if (one_way_pl == 1) {
    if (place_meeting<oneway>(x, y + 1) && jump == 0 && vspeed() >= 0) {
      sniper = 0;
      jump = 1;
      set_vspeed(from_platform);
    }
  }
}

void pl1::gui_draw_end() {
  // The screen layer is always gui_width by gui_height (960 by 640) here.
  auto& in = input();
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const TouchButton& b = kButtons[i];
    in.register_touch_rect(::rt::InputState::owner_key(id(), static_cast<int>(i)), b.left, b.top,
                           b.left + b.size, b.top + b.size, b.key);
  }
  const ButtonSprites& s = button_sprites();
  auto button = [&](size_t i, bool down) {
    canvas().sprite(down ? s.pressed[i] : s.released[i], 0, kButtons[i].left, kButtons[i].top);
  };
  button(kJump, in.held(kButtons[kJump].key));
  button(kFire, in.held(kButtons[kFire].key));
  if (globals().bomba >= 1) button(kGrenade, in.held(kButtons[kGrenade].key));
  if (globals().livello >= 1) button(kWeapon, in.held(kButtons[kWeapon].key));
  // While a tutorial prompt stands its button shows the prompt's state instead.
  if (!traits().tutorial_prompts) return;
  bool shown = false;
  const bool jump_on = prompt_flag(world(), "jumpa", "tempo", shown);
  if (shown) button(kJump, jump_on);
  const bool fire_on = prompt_flag(world(), "firesa", "tempos", shown);
  if (shown) button(kFire, fire_on);
}
