/*
 * Runs the mounted guns: aiming, burst fire, and the gunner's arrival, departure and death. While
 * the player lives, a manned gun sends out a probe each step, and a probe's touch sets ax for the
 * shots. Distance or timer 2 sets pur, which lets gun_step fire; the same step handles the gunner
 * leaving or dying. Soldiers who walk into an empty gun may man it through take_crew.
 */
#include "machines/guns.h"

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/probe.h"
#include "player/corpse.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"
#include "soldiers/members.h"
#include "soldiers/soldier.h"

namespace {
constexpr double kDepthGuns = kSoldierDepth + 0.1;  // just behind the soldiers who walk into them
constexpr double kGetUpRange = 50;  // the player this near (or past) and the gunner leaves
constexpr double kCrewX = 32;       // where the gunner sits, right of the gun

rt::SpriteId sprite(const char* name) { return rt::sprite_id(name); }

rt::SoundId burst_sound() {
  static const rt::SoundId s = rt::sound_id("sound13");
  return s;
}

// The gunner stands up as the soldier of its type.
void get_up(rt::World& w, double type, double x, double y) {
  if (type == 0)
    w.create<object53>(x, y);
  else if (type == 2)
    w.create<object55>(x, y);
  else
    w.create<object9>(x, y);
}
}  // namespace

void GunCrew::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("use", use);
  v.field("heal", heal);
  v.field("hit", hit);
  v.field("wer", wer);
  v.field("pur", pur);
  v.field("nt", nt);
  v.field("asl", asl);
  v.field("ax", ax);
  v.field("tim", tim);
  v.field("img_shot", img_shot);
}

namespace {
void gun_fire(GunCrew& g, const GunParams& p) {
  g.img_shot = 2;
  // The spread is 5 degrees either side of ax + 90, less the flinch: at ax 90 an unhurt gunner
  // fires between 175 and 185, at hit 60 between 163 and 173.
  const double dir = g.ax + 90 - g.hit / 5 - 5 + g.random(10);
  g.create_moving<object7>(g.x, g.y, p.shot_speed, dir);
  g.asl -= 1;
  g.tim = p.cooldown;
  g.world().sound.restart(burst_sound());
}

void gun_step(GunCrew& g, const GunParams& p) {
  rt::World& w = g.world();
  g.tim -= 1;
  // The player lies dead: stand down.
  if (w.count<object30>() == 1) g.pur = 0;
  if (g.hit > 0) g.hit -= 5;
  if (g.hit > 60) g.hit = 60;
  // Holding tim at 10 while unalerted delays the first shot: after the alert it takes eleven steps
  // to fall below 0.
  if (g.pur == 0) g.tim = 10;

  if (w.count<pl1>() == 1) {
    const double px = w.first<pl1>()->x;
    if (p.alert > 0 && px - p.alert < g.x && g.x < px + p.alert) g.pur = 1;
    // True for a player less than 50 pixels left of the gun or anywhere to its right. The nt test
    // below covers the same range, so a gunner who has just got up cannot be taken back.
    if (p.gets_up && g.use == 1 && g.x < px + kGetUpRange) {
      g.use = 0;
      get_up(w, g.wer, g.x + kCrewX, g.y);
    }
    if (g.x < px + kGetUpRange) g.nt = 1;
    if (g.use == 1) w.create<object10>(g.x, g.y);
  }

  if (g.img_shot > 0) g.img_shot -= 1;
  if (g.use == 1 && g.pur == 1 && g.tim < 0 && g.asl > 0) gun_fire(g, p);
  // asl may hold a fraction: 5.3 gives six shots, the last at 0.3, unless a new burst is rolled
  // first.
  if (g.asl < 1 && g.chance(30) && g.use == 1 && g.pur == 1) g.asl = 5 + g.random(10);

  // The gunner's death.
  if (g.use == 1 && g.heal < 1) {
    w.create<object13>(g.x + kCrewX, g.y);
    g.use = 0;
    g.asl = 0;
  }
}

void take_crew(GunCrew& g, rt::Instance& soldier, double type) {
  // Once one handler succeeds use is 1, so the same soldier's other handlers stop here.
  if (g.use != 0 || g.nt != 0) return;
  if (!g.chance(10)) return;
  // The last gunner may have left heal at 0, and gun_step would then kill the new one at once.
  g.heal = 200;
  g.use = 1;
  g.wer = type;
  soldier.instance_destroy();
}

void draw_crew(const GunCrew& g) {
  static const rt::SpriteId empty = sprite("sprite116"), barrel = sprite("sprite117"), mount = sprite("sprite118"),
                            arm = sprite("sprite120"), trunk = sprite("soldier_trunk_rifle"),
                            legs = sprite("soldier_legs_idle"), head = sprite("soldier_head_rifle");
  rt::Canvas& c = g.canvas();
  // flinch is the same hit / 5 that gun_fire takes off the shot, so picture and bullets tilt
  // together.
  const double x = g.x, y = g.y, ax = g.ax, f = g.img_shot, flinch = g.hit / 5;
  if (g.use == 0) {
    c.sprite(empty, f, x, y);
    return;
  }
  // The gunner sits behind the gun, facing left: sub-image 1 of the soldier's parts.
  c.sprite(arm, f, x + 30, y - 8, 1, 1, -ax + 75 - flinch);
  c.sprite(trunk, 1, x + 36, y + 3, 1, 1, -20 + ax / 5);
  c.sprite(legs, 1, x + 33, y + 8);
  c.sprite(mount, f, x, y);
  c.sprite(head, 1, x + 33, y - 2, 1, 1, ax - 90 - flinch);
  c.sprite(barrel, f, x, y, 1, 1, ax - 90 - flinch);
  c.sprite(arm, f, x + 33, y - 5, 1, 1, -ax + 70 - flinch);
}
}  // namespace

template <class Root>
void MountedGun<Root>::create() {
  this->anim_speed = 0;
  const GunParams& p = params();
  if (p.permit > 0) this->set_timer(2, p.first_permit);
}

template <class Root>
void MountedGun<Root>::timer(int n) {
  const GunParams& p = params();
  if (n == 2 && p.permit > 0) {
    this->pur = 1;
    // outside_view() clears pur, so the alert is renewed: first at 60 frames, then every 180 for
    // object475.
    this->set_timer(2, p.permit);
  }
}

template <class Root>
void MountedGun<Root>::step() {
  gun_step(*this, params());
}

template <class Root>
void MountedGun<Root>::draw() {
  if (params().draws_crew)
    draw_crew(*this);
  else
    rt::Instance::draw();
}

template <class Root>
void MountedGun<Root>::on_probe(object10& probe) {
  this->ax = probe.direction();
}

template <class Root>
void MountedGun<Root>::on_rifleman(object9& s) {
  take_crew(*this, s, 1);
}

template <class Root>
void MountedGun<Root>::on_pistol(object53& s) {
  take_crew(*this, s, 0);
}

template <class Root>
void MountedGun<Root>::on_shotgunner(object55& s) {
  take_crew(*this, s, 2);
}

// The template's members are defined in this source, not in the header, so both roots are
// instantiated here for other users to link.
template class MountedGun<GunCrew>;
template class MountedGun<gunpost>;

namespace {
template <class K, class Parent = void>
void add_gun(const char* name, const GunParams& p) {
  auto b = rt::add_kind<K, Parent>(name);
  b.sprite("hmg_obj").depth(kDepthGuns).collide(&K::on_blast).collide(&K::on_probe);
  // The rifleman's handler first: every soldier answers for it.
  if (p.pickup) b.collide(&K::on_rifleman).collide(&K::on_pistol).collide(&K::on_shotgunner);
}
}  // namespace

void register_gun_kinds() {
  rt::add_kind<gunpost>("gunpost").sprite("hmg_obj").depth(kDepthGuns);
  add_gun<hmg_obj>("hmg_obj", kHmg);
  add_gun<object471, gunpost>("object471", kHmgFar);
  add_gun<object475, gunpost>("object475", kHmgTimed);
}
