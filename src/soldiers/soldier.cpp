// The enemy soldier's life: it waits until the player comes near, then runs
// at it, dodges, crouches, aims by probe, fires bursts under the room-wide
// cap, throws grenades, flees, and at death leaves its burst and drops.
#include "soldiers/soldier.h"

#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/particles.h"
#include "combat/pickups.h"
#include "combat/probe.h"
#include "frame/terrain.h"
#include "player/corpse.h"
#include "player/pl1.h"
#include "player/poses.h"
#include "runtime/catalogue.h"
#include "runtime/field_io.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "soldiers/auras.h"
#include "soldiers/params.h"

namespace {
// A rule with chance 0 is absent: nothing is drawn for it.
bool roll(const object9& s, double n) { return n > 0 && s.chance(n); }

constexpr double kFar = 2000;  // beyond it a soldier only stands
constexpr double kBandLeft = 50, kBandRight = 650;  // the on-screen band about the view's left edge

::rt::SpriteId flash_sprite(double img_gun) {
  static const ::rt::SpriteId pistol = ::rt::sprite_id("flash_pistol");
  static const ::rt::SpriteId rifle = ::rt::sprite_id("flash_rifle");
  static const ::rt::SpriteId shotgun = ::rt::sprite_id("flash_shotgun");
  if (img_gun == 1) return rifle;
  if (img_gun == 2) return shotgun;
  return pistol;
}
}  // namespace

const SoldierParams& object9::params() const { return soldiers::kRifleman; }

bool object9::player_alone() const { return count<pl1>() == 1; }

// After a jump-marker jump the soldier stands from its landing until 20
// frames after the jump began.
void object9::clear_spent_run() {
  // jtimm starts at 35 and loses 1 a step, so after 20 steps it is 15 and runs are allowed again.
  // All three step events call this, so an order given in between is wiped too.
  if (jump == 0 && jtimm > 15) runx = 0;
}

void object9::apply_target() {
  const int players = count<pl1>();
  if (players == 0 && pur == 1) target = ::rt::kind_of<object30>();
  if (players == 1 && pur == 0) target = ::rt::kind_of<pl1>();
}

void object9::create() {
  const SoldierParams& p = params();
  hlv = 0;
  set_timer(1, 20);
  target = ::rt::kind_of<pl1>();
  character = p.character;
  const SoldierParams::Body& body = p.body[character == 1 ? 1 : 0];
  trunk = ::rt::sprite_id(body.trunk);
  head = ::rt::sprite_id(body.head);
  hands_R = ::rt::sprite_id(body.hands_R);
  hands_L = ::rt::sprite_id(body.hands_L);
  legs_idle = ::rt::sprite_id(kSoldierLegs.legs_idle);
  legs_run_R = ::rt::sprite_id(kSoldierLegs.legs_run_R);
  legs_run_L = ::rt::sprite_id(kSoldierLegs.legs_run_L);
  legs_jump = ::rt::sprite_id(kSoldierLegs.legs_jump);
  crawl_a = ::rt::sprite_id(kSoldierLegs.crawl_a);
  hands_gr = ::rt::sprite_id(kSoldierLegs.hands_gr);
  legs_R = legs_L = legs_idle;
  wer_fire = ::rt::sprite_id(p.flash);
  idle = p.idle;
  heal = p.heal + random(20);
  b_heal = heal;
  // The random part may be a fraction, and a throw needs only more than 0: a stock of 3.4 gives
  // four throws, at 3.4, 2.4, 1.4 and 0.4.
  ammo_gr = p.grenade.stock + random(5);
  idl = random(10);
  if (p.probe_at_create) world().create<object10>(x, y);
  static const ::rt::SpriteId standing = ::rt::sprite_id("sprite11");
  mask = standing;
}

// Rolls each entry by itself, so one death may leave several drops. The first entry without a
// function ends the list.
void object9::destroy() {
  for (const SoldierParams::Drop& d : params().drops) {
    if (!d.make) break;
    if (d.chance == 1 || chance(d.chance)) d.make(world(), x, y);
  }
}

// Each timer ends a state that other events start: the run pose, the held aim, the crouch, the
// lowered aim, the flight, and a jump from below a marker. Ending that jump while jtimm is above
// 15 makes clear_spent_run drop the run as well.
void object9::timer(int n) {
  switch (n) {
    case 0: run = 0; break;
    case 1: sight = 0; break;
    case 3: crawl = 0; break;
    // Aim angles are 90 less than the shot's direction: 270 shoots towards 360, right, and 90
    // towards 180, left.
    case 4: ax = dir == 0 ? 270 : 90; break;
    case 10: escape = 0; break;
    case 11: jump = 0; break;
    default: break;
  }
}

// ---- begin step: range and sight, choices, fire, the run ----

void object9::begin_step() {
  const SoldierParams& p = params();
  clear_spent_run();
  apply_target();

  if (player_alone()) {
    if (p.sight_step) {
      // A pursuer whose target kind has no instance any more (alerted just
      // before the new player came) takes it as out of range.
      ::rt::Instance* t = world().first(target);
      // A missing target gives 2001, so the return below is taken before t is read again.
      const double d = t ? ::rt::point_distance(x, y, t->x, t->y) : kFar + 1;
      if (d > kFar) {
        set_speed(0);
        return;
      }
      // Both returns leave the whole event, so a soldier out of range or behind a wall neither
      // fires nor runs, and runx is not counted down.
      if (world().collision_line(x, y, t->x, t->y, ::rt::kind_of<object1>())) {
        efe = 0;
        return;
      }
      if (d < kFar) efe = 1;
    }
    // A fraction would never reach 0: count_down_run takes 0.4 to -0.6 and back to 0.4, and the
    // soldier would run on. While escape is set this is skipped, so a flight can last until timer
    // 10.
    if (escape == 0 && ((runx > -1 && runx < 0) || (runx > 0 && runx < 1))) runx = 0;
    if (escape == 0 && hit == 0) {
      if (crawl == 0 && jtimm < 20 && jump == 0 && pur == 1 && runx == 0) {
        // A negative runx runs right and a positive one left, one frame per unit: here 5 to 45
        // frames at up to 6 pixels each. If both rolls succeed, the second wins.
        if (roll(*this, p.dodge)) runx = -5 - random(40);
        if (roll(*this, p.dodge)) runx = 5 + random(40);
      }
      // zml is held at the row's value until the alert and then drops by 1 a step, so a rifleman
      // with 25 waits 26 steps. A later roll replaces asl instead of adding to it.
      if (zml < 0 && pur == 1 && efe == 1) {
        if (roll(*this, p.burst1.chance)) asl = p.burst1.base + random(p.burst1.rand);
        if (roll(*this, p.burst2.chance)) asl = p.burst2.base + random(p.burst2.rand);
      }
      // The count covers every soldier's object7, so a lone shot is ordered only when none is in
      // flight.
      if (pur == 1 && efe == 1 && count<object7>() == 0 && zml < 0) {
        if (roll(*this, p.lone.chance)) asl = p.lone.base + random(p.lone.rand);
      }
    }
  }

  if (efx == 1 && hit == 0 && tim < 0 && asl > 0 && count<object7>() < p.bullet_cap) fire();
  if (crawl == 0 && pur == 1) run_order();
  count_down_run();

  // Breathing: a 29-frame cycle, out of step between soldiers.
  if (idl < 7) idle_ru = idl / 4;
  if (idl > 7) idle_ru = -(idl - 9) / 4;
  idl += 0.5;
  if (idl > 14) idl = 0;

  if (crawl == 1) {
    // Holding sight at 1 keeps end_step from levelling the aim during the crouch.
    sight = 1;
    set_timer(1, 3);
  }
  if (fire_img < 0) fire_img = 0;
  if (img_shot < 0) img_shot = 0;
  if (img_shot > 0) img_shot -= 5;
  if (runx == 0) run = 0;
}

void object9::fire() {
  const SoldierParams::Shot& s = params().shot;
  idle = 0;
  sight = 1;
  set_timer(1, 35);
  fire_img = 2;
  img_shot = s.recoil;
  const double mx = x, my = y - 15 + ru + vspeed();
  for (int i = 0; i < s.pellets; ++i) {
    const double d = ax + 90 + s.spread_from + s.spread_sign * random(s.spread_rand);
    if (s.own_bullet)
      world().create_moving<object485>(mx, my, s.speed, d);
    else
      world().create_moving<object7>(mx, my, s.speed, d);
  }
  // step takes 1 off each frame and the next shot needs a value below 0, so a cooldown of 10 puts
  // 11 frames between shots.
  tim = params().cooldown;
  // A fraction still counts as a shot: an order of 2.3 fires three times.
  asl -= 1;
  play_sound(::rt::sound_id(s.sound));
}

// The run: jumps what blocks it, climbs small steps, follows the ground down.
void object9::run_order() {
  // The test sits 5 pixels up, so low steps are left to lift_over. jm_tim is held at 5 during a
  // jump and must fall below 0, which keeps about six steps between landing and the next jump.
  if (jump == 0 && jm_tim < 0 &&
      ((runx < 0 && !place_free(x + 17, y - 5)) || (runx > 0 && !place_free(x - 17, y - 5)))) {
    set_vspeed(-14);
    jump = 1;
  }
  if (runx == 0) return;
  const double s = runx > 0 ? -1 : 1;  // the side it runs to
  if (jump == 1) {
    if (place_free(x + 12 * s, y)) x += 6 * s;
    return;
  }
  if (place_free(x + 12 * s, y))
    x += 6 * s;
  else
    poses::lift_over(*this, s);
  poses::follow_ground_down(*this, s);
}

// Whole orders reach 0; a remainder is cleared by the begin step's range test.
void object9::count_down_run() {
  // A jump does not use up the order, so the rest of the run is still there at landing.
  if (jump != 0) return;
  if (runx > 0) runx -= 1;
  if (runx < 0) runx += 1;
}

// ---- step: target, alert, approach, regeneration, death ----

void object9::step() {
  static const ::rt::SpriteId standing = ::rt::sprite_id("sprite11");
  static const ::rt::SpriteId crouching = ::rt::sprite_id("sprite17");
  const SoldierParams& p = params();
  if (p.early_reset) {
    // These members stop their run before they stand down.
    if (pur == 0) runx = 0;
    if (count<object30>() == 1) pur = 0;
  }
  clear_spent_run();
  if (heal < b_heal) heal += 0.2;
  const int players = count<pl1>();
  if (players == 1 && pur == 0) target = ::rt::kind_of<pl1>();
  // Clearing pur also makes the test further down refill zml, so the wait before firing starts
  // afresh at the next alert.
  if (players == 0 && pur == 1) {
    target = ::rt::kind_of<object30>();
    pur = 0;
    runx = 0;
    set_hspeed(0);
    fire_img = 0;
    jump = 0;
    run = 0;
  }
  jm_tim -= 1;
  zml -= 1;
  if (pur == 0) zml = p.zml;

  if (players == 1 && jump == 0 && escape == 0) {
    const pl1* pl = first<pl1>();
    const double own = p.by_height ? y : x, theirs = p.by_height ? pl->y : pl->x;
    // Moving out of range does not clear pur: an alerted soldier stays so until the player is gone
    // or a corpse waits.
    if (theirs - p.alert < own && own < theirs + p.alert) pur = 1;
    if (pur == 1 && p.approach > 0) {
      // While it is too far off, a new order replaces the old one each step, so a rifleman runs on
      // 10 to 50 frames after coming within range. Setting cr to -1 calls off a crouch.
      if (x < pl->x - p.approach) {
        runx = -p.approach_run - random(40);
        cr = -1;
      }
      if (x > pl->x + p.approach) {
        runx = p.approach_run + random(40);
        cr = -1;
      }
    }
  }

  if (gr > 0) gr -= 1;
  if (hit < 0) hit = std::min(hit + 5, 0.0);
  if (hit > 60) hit = 60;
  // Contacts only lower heal; death is decided here, and exactly 0 still lives.
  if (heal < 0) {
    p.corpse(world(), x, y, dir == 0 ? 180 : 0);
    instance_destroy();
  }
  fire_img -= 1;
  mask = crawl == 1 ? crouching : standing;
  frame = 0;
  anim_speed = 1;
  if (jump == 1) run = 0;
  // A flinch of 40 fades in eight steps, and until it is 0 the soldier orders no shots, fires none
  // and throws nothing.
  if (hit > 0) hit -= 5;
  if (hit < 0) hit = 0;
  tim -= 1;

  fall_like_a_body(*this);
  poses::run_bob_and_legs(*this);
  if (ax > 360) ax = 1;
  if (ax < 1) ax = 360;
  if (ax > 0 && ax < 180) dir = 180;
  if (ax > 180) dir = 0;
  poses::gun_droop(*this);
  poses::crouch_drop_and_jump_tilt(*this);

  if (runx != 0) {
    run = 1;
    set_timer(0, 3);
  }
  if (jump == 1) jm_tim = 5;
  jtimm -= 1;
  if (!p.early_reset) {
    // Nobody is pursued while the player's corpse waits; idle, nobody runs.
    if (count<object30>() == 1) pur = 0;
    if (pur == 0) runx = 0;
  }
  if (p.aura) world().create<object90>(x, y);
}

// ---- end step: facing, probe, crouch, grenade ----

void object9::face_target() {
  if (::rt::Instance* t = world().first(target)) {
    if (t->x > x) dir = 0;
    if (t->x < x) dir = 180;
  }
  ax = dir == 0 ? 270 : 90;
}

void object9::end_step() {
  const SoldierParams& p = params();
  clear_spent_run();
  apply_target();
  if (!player_alone()) return;

  if (sight == 0) face_target();
  const double left = world().views[0].x;
  if (x < left - kBandLeft) efx = 0;
  if (x > left + kBandRight) efx = 0;
  if (left - kBandLeft < x && x < left + kBandRight) efx = 1;
  if (pur == 1 && target == ::rt::kind_of<pl1>()) world().create<object10>(x, y);

  if (cr > 0) {
    // Needs a standstill and ground within 2 pixels. The timers are set anew each frame, so the
    // crouch outlasts cr by a few frames.
    if (speed() == 0 && !place_free(x, y + 2)) {
      sight = 1;
      crawl = 1;
      runx = 0;
      set_timer(1, 2);
      set_timer(3, 5);
    }
    if (jump == 1) {
      // 225 plus 90 sends a shot towards 315, down and right; timer 4 levels the aim again.
      if (run == 0) ax = dir == 0 ? 225 : 135;  // down and forward
      set_timer(4, 3);
    }
  }
  cr -= 1;
  if (pur == 1 && hit == 0 && efe == 1 && roll(*this, p.crouch)) cr = 40 + random(30);

  if (p.maps_gun) {
    if (wer == 0) img_gun = gun_pistol;
    if (wer == 1) img_gun = gun_rifle;
    if (wer == 2) img_gun = gun_shotgun;
    wer_fire = flash_sprite(img_gun);
  }

  if (count<object21>() < 3 && efx == 1 && hit == 0 && pur == 1 && ammo_gr > 0 && gr < 1 &&
      roll(*this, p.grenade.chance)) {
    // step counts gr down to 0, which shows the throwing arm and blocks a second throw for six
    // steps. A rifleman's grenade leaves at a speed of 6 to 16.
    gr = 6;
    world().create_moving<object80>(x, y - 13, p.grenade.speed + random(p.grenade.speed_rand), ax + 90);
    ammo_gr -= 1;
    sight = 1;
  }
}

// ---- contacts ----

void object9::on_jumpmark(jumpmark& m) {
  if (pur != 1 || jtimm >= 0 || jump != 0) return;
  set_vspeed(-15);
  jump = 1;
  jtimm = 35;
  // From below it rises straight up: two frames in, its run is cleared.
  if (y > m.y) set_timer(11, 2);
}

void object9::on_blast(object26& e) {
  if (!e.damaging()) return;
  const SoldierParams::Blast& b = params().blast;
  heal -= b.damage;
  for (int i = 0; i < 2; ++i) world().create<object34>(x, y);
  hit = b.flinch;
  if (b.stops_run) runx = 0;
}

void object9::on_danger(object25& puff) {
  // Only the flight is left to chance; the last two lines end a crouch at each contact. While
  // escape is set the soldier neither approaches, dodges nor orders new shots.
  if (chance(20)) {
    if (puff.x < x) runx = -10 - random(20);
    if (puff.x > x) runx = 10 + random(20);
    escape = 1;
    set_timer(10, 60);
  }
  cr = 0;
  crawl = 0;
}

void object9::on_player(pl1& p) {
  if (!chance(params().flee_player)) return;
  if (p.x < x) runx = -5 - random(5);
  if (p.x > x) runx = 5 + random(5);
  escape = 1;
  set_timer(10, 10);
}

void object9::on_probe(object10& p) { ax = p.direction(); }

// Moves along its motion up to the ground, stops the fall and, if still stuck, rises 1 pixel.
void object9::settle_on_ground() {
  move_contact_solid(direction(), 1);
  set_vspeed(0);
  if (!place_free(x, y)) y -= 1;
}

void object9::on_ground(object1&) {
  settle_on_ground();
  if (jump == 1) {
    jump = 0;
    if (dir == 0) legs_R = legs_idle;
    if (dir == 180) legs_L = legs_idle;
    set_timer(0, 3);
  }
  if (!place_free(x, y + 3)) jump = 0;
  // The second pass lets a body sunk in the ground rise by up to 2 pixels per contact.
  settle_on_ground();
}

// Hands the fields to the visitor by name, the base's first; the medic's override calls this and
// adds its own. A new field that visitors must see needs a line here.
void object9::fields(::rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("target", target);
  v.field("pur", pur);
  v.field("zml", zml);
  v.field("efe", efe);
  v.field("efx", efx);
  v.field("heal", heal);
  v.field("b_heal", b_heal);
  v.field("hlv", hlv);
  v.field("hit", hit);
  v.field("runx", runx);
  v.field("run", run);
  v.field("escape", escape);
  v.field("jump", jump);
  v.field("jtimm", jtimm);
  v.field("jm_tim", jm_tim);
  v.field("asl", asl);
  v.field("tim", tim);
  v.field("ax", ax);
  v.field("dir", dir);
  v.field("sight", sight);
  v.field("cr", cr);
  v.field("crawl", crawl);
  v.field("ammo_gr", ammo_gr);
  v.field("gr", gr);
  v.field("wer", wer);
  v.field("img_gun", img_gun);
  v.field("gun_pistol", gun_pistol);
  v.field("gun_rifle", gun_rifle);
  v.field("gun_shotgun", gun_shotgun);
  v.field("wer_fire", wer_fire);
  v.field("fire_img", fire_img);
  v.field("img_shot", img_shot);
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
  v.field("character", character);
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
