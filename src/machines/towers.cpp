#include "machines/towers.h"

#include <cmath>

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/probe.h"
#include "combat/rockets.h"
#include "combat/sounds.h"
#include "player/corpse.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace {
constexpr double kDepthTowers = 3;  // behind the soldiers, shots and gore
constexpr double kRange = 250;      // the player nearer than this, on the kind's axis, alerts it
constexpr double kMuzzleY = 25;     // the gun's pivot below the origin: shots and probes start here
constexpr double kSparkY = 30;      // where the works spark and the tower blows up
constexpr int kBulletCap = 5;       // enemy bullets alive in the room, from every shooter
constexpr double kShotSpeed = 31;   // the rifle row of the bullet speed code

rt::SoundId rifle_sound() {
  static const rt::SoundId s = rt::sound_id("rifle");
  return s;
}
}  // namespace

void object73::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("heat", heat);
  v.field("heal", heal);
  v.field("pur", pur);
  v.field("target", target);
  v.field("ammo", ammo);
  v.field("tim", tim);
  v.field("efx", efx);
  v.field("ax", ax);
  v.field("img_shot", img_shot);
  v.field("dr", dr);
}

void object73::create() {
  heat = heal = params().heat;
  anim_speed = 0;  // folded until the player comes near
}

void object73::begin_step() {
  rt::World& w = world();
  // No shot while unfolding: anim_speed is 1 from the alert until the unfold ends.
  if (ammo <= 0 || anim_speed != 0 || pur != 1 || efx != 1 || tim >= 0) return;
  if (w.count<object7>() >= kBulletCap) return;
  ammo -= 1;
  w.create_moving<object7>(x, y + kMuzzleY, kShotSpeed, ax + 100 - random(20));
  tim = 1;
  img_shot = 1;
  set_timer(0, 2);
  play_sound(rifle_sound());
}

void object73::timer(int n) {
  if (n == 0) img_shot = 0;
}

void object73::step() {
  rt::World& w = world();
  if (chance(7)) w.create<object79>(x, y + kSparkY);

  // The target before the alert, so that a player who appears within range
  // (at the room's start, or respawned nearby) is aimed at from the first frame.
  const int players = w.count<pl1>();
  if (players == 1 && pur == 0) {
    target = rt::kind_of<pl1>();
  } else if (players == 0 && pur == 1) {
    target = rt::kind_of<object30>();
    pur = 0;
  }

  if (players == 1) {
    const pl1* p = w.first<pl1>();
    const double me = params().by_height ? y : x;
    const double them = params().by_height ? p->y : p->x;
    if (them - kRange < me && me < them + kRange) pur = 1;
  }
  if (std::floor(frame) == 0 && pur == 1) anim_speed = 1;
  if (w.count<object30>() == 1) pur = 0;  // the player lies dead: stand down

  tim -= 1;

  if (heat <= 0) {
    w.create<object26>(x, y + kSparkY);
    play_sound(combat::sounds::explosion());
    for (int i = 0; i < 4; ++i) w.create<object79>(x, y + kSparkY);
    instance_destroy();
  }
}

void object73::end_step() {
  // On screen by view 0's left edge; the bands just outside keep the last verdict.
  const double v = world().views[0].x;
  if (x < v - 50) efx = 0;
  if (x > v + 650) efx = 0;
  if (v < x && x < v + 600) efx = 1;

  if (ammo > 0 && pur == 1 && target == rt::kind_of<pl1>()) world().create<object10>(x, y + kMuzzleY);
}

void object73::animation_end() {
  // Unfolded: stay open.
  dr = 1;
  frame = kTowerOpen;
  anim_speed = 0;
}

void object73::draw() {
  static const rt::SpriteId live = rt::sprite_id("sprite127"), spent = rt::sprite_id("sprite128");
  rt::Canvas& c = canvas();
  c.sprite(sprite, frame, x, y);
  if (dr == 1) c.sprite(ammo > 0 ? live : spent, img_shot, x, y + kMuzzleY, 1, 1, ax - 90);
}

void object73::on_probe(object10& p) { ax = p.direction(); }

void register_tower_kinds() {
  rt::add_kind<object73>("object73")
      .sprite("object73")
      .depth(kDepthTowers)
      .collide(&object73::on_bullet)
      .collide(&object73::on_rocket)
      .collide(&object73::on_probe)
      .collide(&object73::on_blast);
  // Every handler is object73's own.
  rt::add_kind<object73_altezza, object73>("object73_altezza").sprite("object73").depth(kDepthTowers);
}
