// The player soldier's life: creation, timers, the frame's own handlers, the
// terrain it touches, death and the weapon table's bookkeeping.
#include "player/pl1.h"

#include <array>

#include "assets/assets.h"
#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/rockets.h"
#include "frame/camera.h"
#include "frame/joystick.h"
#include "frame/shell_stubs.h"
#include "frame/terrain.h"
#include "player/corpse.h"
#include "player/poses.h"
#include "runtime/world.h"

namespace {

struct Gun {
  const char* flash;  // muzzle-flash sprite
  double gunspeed;    // fire cooldown
};
// Indexed by the gun sub-image, which equals the weapon code.
constexpr std::array<Gun, 5> kGuns{{
    {"flash_pistol", 2},
    {"flash_rifle", 5},
    {"flash_shotgun", 13},
    {"flash_sniper", 25},
    {"flash_rpg", 35},
}};

::rt::SpriteId flash_of(int gun) {
  static const std::array<::rt::SpriteId, kGuns.size()> ids = [] {
    std::array<::rt::SpriteId, kGuns.size()> a{};
    for (size_t i = 0; i < kGuns.size(); ++i) a[i] = ::rt::sprite_id(kGuns[i].flash);
    return a;
  }();
  return ids[static_cast<size_t>(gun)];
}

// Truncates and clamps to 0..4 so that the result is a valid index into kGuns: 2.9 gives 2, 7
// gives 4. The lookups themselves do no range check.
int gun_index(double img_gun) {
  const int g = static_cast<int>(img_gun);
  return g < 0 ? 0 : (g > 4 ? 4 : g);
}

// A character's part sprites, field by field as the art names them.
void take_body_set(pl1& p, const std::array<assets::BodyPart, 10>& set) {
  struct Slot {
    std::string_view field;
    ::rt::SpriteId pl1::*member;
  };
  static constexpr std::array<Slot, 10> slots{{
      {"trunk", &pl1::trunk},
      {"head", &pl1::head},
      {"hands_R", &pl1::hands_R},
      {"hands_L", &pl1::hands_L},
      {"legs_idle", &pl1::legs_idle},
      {"legs_run_R", &pl1::legs_run_R},
      {"legs_run_L", &pl1::legs_run_L},
      {"legs_jump", &pl1::legs_jump},
      {"crawl_a", &pl1::crawl_a},
      {"hands_gr", &pl1::hands_gr},
  }};
  // Parts are matched by name, so the order of the set does not matter. A part without a slot is
  // skipped, and a slot that no part names keeps its sprite.
  for (const auto& part : set)
    for (const auto& s : slots)
      if (s.field == part.field) p.*(s.member) = ::rt::sprite_id(part.sprite);
}

}  // namespace

const CharacterTraits& pl1::traits() const {
  static constexpr CharacterTraits kFirst{
      0, &assets::kBodySet0, &make_at<object30>, {6, 14, 12, 15, &make_moving<pl1rocket>}, 10, 3, true};
  return kFirst;
}

void pl1::create() {
  if (count<obj_GlobalJoystick>() == 0) world().create<obj_GlobalJoystick>(0, 0);
  gui_width = 960;
  gui_height = 640;
  set_direction_codes(globals());
  lad = -1;
  // One more at every creation: after n respawns n + 1 of them exist.
  world().create<pausa>(0, 0);
  ld_img = 0;
  sg = 0;
  // A camera left from before a death stays, and keeps its checkpoint.
  if (count<cam>() == 0) world().create<cam>(x, y);
  one_way_pl = 0;
  wr_timm = 0;
  // Several stocks start above their caps. step trims grenades and alt rifle rounds to 9; end_step
  // trims shotgun, sniper and rocket ammo to 50, 20 and 5.
  granade = 10;
  shotgun_ammo = 200;
  rifle_ammo = 200;
  sniper_ammo = 200;
  rocket_ammo = 200;
  alt_rifle_ammo = 10;
  wer = 0;
  gun_pistol = 0;
  gun_rifle = 1;
  gun_shotgun = 2;
  gun_sniper = 3;
  gun_rpg = 4;
  img_shot = 0;
  // Has to run before legs_L and legs_R copy legs_idle below. With another character number the
  // part sprites stay as they were.
  if (globals().character == traits().number) take_body_set(*this, *traits().body);
  heal = 100;
  dir = 0;
  ax = 270;
  rt = 0;
  run = 0;
  jump = 0;
  ty = 0;
  img_legs = 0;
  legs_L = legs_idle;
  legs_R = legs_idle;
  idle_tim = 0;
  tim = 0;
  hit = 0;
  idle = 0;
  crawl = 0;
  ru = 0;
  sight = 0;
  jump_ry = 0;
  img_gun = gun_pistol;
  fire_img = 0;
  wer_fire = flash_of(0);
  idle_ru = 0;
  idl = 0;
  gunspeed = 0;
  tt = 0;
  gr = 0;
  world().create<object37>(x, y);
  sniper = 0;
  ammo = 0;
  invc = 60;
  agr = 1;
  leader = 0;
  ld = 0;
}

void pl1::destroy() {
  traits().corpse(*this, x, y);
  world().create<Avvia_e_mostra>(0, 0);
}

// Timers 1, 9 and 11 end states that are re-armed while their cause lasts, so aiming, climbing and
// platform support outlive it by a few frames. Timer 4 works the other way round: it starts the
// aim's return to level.
void pl1::timer(int i) {
  switch (i) {
    case 0:
      run = 0;
      break;
    case 1:
      sight = 0;
      break;
    case 3:
      crawl = 0;
      break;
    case 4:
      sg = 1;
      break;
    case 5:
      tt = 0;
      break;
    case 6:
      wr_timm = 0;
      break;
    case 9:
      leader = 0;
      break;
    case 10:
      ld = 0;
      break;
    case 11:
      one_way_pl = 0;
      break;
    default:
      break;
  }
}

void pl1::begin_step() {
  // Breathing: one breath is 28 frames; at exactly 7 the offset holds.
  if (idl < 7) idle_ru = idl / 4;
  // The offset climbs to 1.625 at idl 6.5 and holds there at 7, then runs from 0.375 at 7.5
  // through zero at 9 to -1.125 at 13.5. The wrap below can test equality because steps of 0.5 are
  // exact.
  if (idl > 7) idle_ru = -(idl - 9) / 4;
  idl += 0.5;
  if (idl == 14) idl = 0;
  if (crawl == 1) {
    sight = 1;
    set_timer(1, 3);
  }
  fire_img -= 1;
  if (fire_img < 0) fire_img = 0;
  // The clamp comes before the decay, so a recoil that is not a multiple of 5 spends a frame below
  // zero: 3 becomes -2 now and 0 in the next begin_step.
  if (img_shot < 0) img_shot = 0;
  if (img_shot > 0) img_shot -= 5;
}

// The order matters: the controls act first, the legs are posed with the old facing, the facing is
// then taken from the aim, and the gun droop reads the new one. The death test and the refill of
// health come last.
void pl1::step() {
  static const ::rt::SpriteId standing = ::rt::sprite_id("sprite11");
  static const ::rt::SpriteId crouching = ::rt::sprite_id("sprite17");
  const auto& g = globals();

  // The stick acts after this frame's keys, so both can act in one frame.
  lad = stick_code(*this);
  if (lad == g.d_Left)
    user_event(0);
  else if (lad == g.d_Right)
    user_event(1);
  else if (lad == g.d_Up)
    user_event(2);
  else if (lad == g.d_Down)
    user_event(3);
  else if (lad == g.d_UpLeft || lad == g.d_UpRight)
    user_event(4);

  // Re-arming timer 4 on every scoped step holds the aim still; its return to level starts 3
  // frames after the scope is dropped.
  if (sniper == 1) {
    set_timer(4, 3);
    sg = 0;
  }
  // Each test sees what the one before left, so the aim can come to rest
  // up to 3 degrees short of level.
  if (sg == 1) {
    // Facing right, an aim of 265 goes to 269. On the next step this line lifts it to 273 and the
    // third test brings it back to 269, where it stays.
    if (dir == 0 && ax < 270) ax += 4;
    if (dir == 180 && ax < 90) ax += 4;
    if (dir == 0 && ax > 270) ax -= 4;
    if (dir == 180 && ax > 90) ax -= 4;
  }
  invc -= 1;
  if (alt_rifle_ammo > 9) alt_rifle_ammo = 9;
  if (granade > 9) granade = 9;
  if (heal > 100) heal = 100;
  if (wer != 3) sniper = 0;

  // Walking off a ledge counts as a jump once the fall passes 5 a frame.
  if (vspeed() > 5 && !place_free(x, y + 2)) jump = 0;
  if (vspeed() > 5 && place_free(x, y + 6)) jump = 1;
  if (gr > 0) gr -= 1;

  sprite = crawl == 1 ? crouching : standing;
  frame = 0;
  anim_speed = 1;
  if (jump == 1) run = 0;
  // Both tests run in one step, so hit only settles at zero from multiples of 5: a value of 3
  // would go to -2 and back to 3. The 40 of a blast is gone after 8 steps.
  if (hit > 0) hit -= 5;
  if (hit < 0) hit += 5;
  // gun_droop takes a second tick, so tim falls by 2 a step and a cooldown of 35 is used up in 18
  // steps.
  tim -= 1;

  // Ladders and platforms leave gravity and speed as their handlers set them.
  if (leader == 0 && one_way_pl == 0) {
    gravity_direction = 270;
    gravity = place_free(x, y + 2) ? 1.5 : 0;
    if (vspeed() > 50) set_vspeed(50);
  }

  poses::run_bob_and_legs(*this);

  if (ax > 360) ax = 1;
  if (ax < 0) ax = 360;
  // At exactly 0 or 180 neither test holds and the soldier keeps the facing it had.
  if (ax > 0 && ax < 180) dir = 180;
  if (ax > 180) dir = 0;

  poses::gun_droop(*this);
  poses::crouch_drop_and_jump_tilt(*this);

  // The death test comes before the reset: damage of 100 or more between two
  // steps kills even while invulnerable.
  if (heal < 1) instance_destroy();
  if (invc > 0) heal = 100;
  // Makes the invulnerable soldier blink: full opacity drops to 0 and the next line lifts it to
  // 0.5, then the following step brings it back to 1. Once invc runs out, agr climbs to 1 and
  // stays there.
  if (invc > 0 && agr == 1) agr = 0;
  if (agr != 1) agr += 0.5;
}

void pl1::end_step() {
  if (wer == 0 || wer == 1 || wer == 2 || wer == 3 || wer == 4) img_gun = wer;
  const int gun = gun_index(img_gun);
  wer_fire = flash_of(gun);
  gunspeed = kGuns[static_cast<size_t>(gun)].gunspeed;
  if (rifle_ammo > 200) rifle_ammo = 200;
  if (shotgun_ammo > 50) shotgun_ammo = 50;
  if (sniper_ammo > 20) sniper_ammo = 20;
  if (rocket_ammo > 5) rocket_ammo = 5;
  if (sniper == 1) {
    idle = 0;
    sight = 1;
    set_timer(1, 7);
  }
  if (wer == 0)
    ammo = 999;
  else if (wer == 1)
    ammo = rifle_ammo;
  else if (wer == 2)
    ammo = shotgun_ammo;
  else if (wer == 3)
    ammo = sniper_ammo;
  else if (wer == 4)
    ammo = rocket_ammo;
  // Selecting past the last weapon wraps to the pistol. With wer at 5, img_gun and ammo keep the
  // previous weapon's values for this frame and change in the next end_step.
  if (wer > 4) wer = 0;
}

void pl1::outside_room() { instance_destroy(); }

void pl1::set_facing_legs(::rt::SpriteId s) {
  if (dir == 0)
    legs_R = s;
  else if (dir == 180)
    legs_L = s;
}

void pl1::land() {
  hit = -20;
  jump_ry = 0;
  jump = 0;
  set_facing_legs(legs_idle);
  set_timer(0, 2);
}

void pl1::on_ground(object1&) {
  // Within 3 pixels of the ground a body settles without the flinch.
  if (!place_free(x, y + 3)) {
    jump = 0;
    jump_ry = 0;
  }
  // The direction of motion has to be used before the vertical speed is zeroed, since zeroing it
  // changes that direction. The probe above may already have cleared jump, so land() runs only for
  // a body that was still clear of the ground 3 pixels down.
  move_contact_solid(direction(), 1);
  set_vspeed(0);
  if (!place_free(x, y)) y -= 1;
  if (jump == 1) land();
}

void pl1::on_oneway(oneway& p) {
  // Holds only a soldier who is off the ladder, not rising, and has its origin more than 10 pixels
  // above the platform's. For a platform at y 300 that means above 290, and a falling soldier is
  // set to 266.
  if (!(leader == 0 && y < p.y - 10 && vspeed() >= 0 && place_meeting<oneway>(x, y + 2))) return;
  if (vspeed() > 0) y = p.y - 34;
  one_way_pl = 1;
  set_timer(11, 5);
  gravity = 0;
  set_vspeed(0);
  if (jump == 1) land();
}

void pl1::on_ladder(ladder& l) {
  // Touching a ladder is not enough: ld must be set to grab it. After that, contact alone keeps
  // re-arming timer 9, and leader keeps step from restoring gravity.
  if (ld == 1) {
    jump = 0;
    leader = 1;
    x = l.x + 17;
  }
  if (leader == 1) {
    set_timer(9, 5);
    set_vspeed(0);
    gravity = 0;
  }
}

void pl1::on_blast(object26& blast) {
  if (!blast.damaging()) return;
  world().each<object37>([](object37& hud) { hud.frame += 7; });
  for (int i = 0; i < 2; ++i) world().create<object34>(x, y);
  // From full health the third blast kills: 65, 30, -5. While invc runs, step refills heal between
  // blasts.
  heal -= 35;
  hit = 40;
}

void pl1::fields(::rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("heal", heal);
  v.field("hit", hit);
  v.field("dir", dir);
  v.field("crawl", crawl);
  v.field("sniper", sniper);
  v.field("wer", wer);
  v.field("ammo", ammo);
  v.field("rifle_ammo", rifle_ammo);
  v.field("shotgun_ammo", shotgun_ammo);
  v.field("sniper_ammo", sniper_ammo);
  v.field("rocket_ammo", rocket_ammo);
  v.field("granade", granade);
  v.field("alt_rifle_ammo", alt_rifle_ammo);
  v.field("ax", ax);
  v.field("jump", jump);
  v.field("run", run);
  v.field("leader", leader);
  v.field("ld", ld);
  v.field("one_way_pl", one_way_pl);
  v.field("sg", sg);
  v.field("sight", sight);
  v.field("lad", lad);
  v.field("invc", invc);
  v.field("agr", agr);
  v.field("tim", tim);
  v.field("gunspeed", gunspeed);
  v.field("tt", tt);
  v.field("wr_timm", wr_timm);
  v.field("img_gun", img_gun);
  v.field("gun_pistol", gun_pistol);
  v.field("gun_rifle", gun_rifle);
  v.field("gun_shotgun", gun_shotgun);
  v.field("gun_sniper", gun_sniper);
  v.field("gun_rpg", gun_rpg);
  v.field("wer_fire", wer_fire);
  v.field("fire_img", fire_img);
  v.field("img_shot", img_shot);
  v.field("gr", gr);
  v.field("idle", idle);
  v.field("idle_tim", idle_tim);
  v.field("idl", idl);
  v.field("idle_ru", idle_ru);
  v.field("ty", ty);
  v.field("rt", rt);
  v.field("ru", ru);
  v.field("jump_ry", jump_ry);
  v.field("img_legs", img_legs);
  v.field("legs_R", legs_R);
  v.field("legs_L", legs_L);
  v.field("ld_img", ld_img);
  v.field("gui_width", gui_width);
  v.field("gui_height", gui_height);
  v.field("trunk", trunk);
  v.field("head", head);
  v.field("hands_R", hands_R);
  v.field("hands_L", hands_L);
  v.field("legs_idle", legs_idle);
  v.field("legs_run_R", legs_run_R);
  v.field("legs_run_L", legs_run_L);
  v.field("legs_jump", legs_jump);
  v.field("crawl_a", crawl_a);
  v.field("hands_gr", hands_gr);
}
