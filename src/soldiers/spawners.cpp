#include "soldiers/spawners.h"

#include <string_view>

#include "player/pl1.h"
#include "runtime/catalogue.h"
#include "runtime/kinds.h"
#include "runtime/world.h"
#include "soldiers/medic.h"
#include "soldiers/members.h"
#include "soldiers/soldier.h"

namespace {

template <class K>
void release(rt::World& w, double x, double y) {
  w.create<K>(x, y);
}

constexpr int kBatch = 5;            // soldiers per spawner
constexpr double kSpacing = 30;      // frames between them
constexpr double kReach = 640;       // the view's width: a spawner wakes on screen
constexpr double kTriggerLife = 20;  // frames a trigger outlives its soldier

constexpr double kAhead = 800;    // fires once it lies less than this far ahead of the player
constexpr double kPassed = -700;  // fires once the player is more than 700 beyond it

// One row per kind.
constexpr SpawnerParams kRiflemen{release<object9>};
constexpr SpawnerParams kPistols{release<object53>};
constexpr SpawnerParams kShotguns{release<object55>};
constexpr SpawnerParams kMedics{release<object83>};

constexpr TriggerParams kPistolAhead{release<object53>, kAhead};
constexpr TriggerParams kPistolPassed{release<object53>, kPassed};
constexpr TriggerParams kRifleAhead{release<object9>, kAhead};
constexpr TriggerParams kRiflePassed{release<object9>, kPassed};
constexpr TriggerParams kShotgunAhead{release<object55>, kAhead};
constexpr TriggerParams kShotgunPassed{release<object55>, kPassed};

}  // namespace

const SpawnerParams& creanemici::params() const { return kRiflemen; }
const SpawnerParams& creanemici1::params() const { return kPistols; }
const SpawnerParams& creanemici2::params() const { return kShotguns; }
const SpawnerParams& creanemici3::params() const { return kMedics; }
const TriggerParams& e1_f53::params() const { return kPistolAhead; }
const TriggerParams& e1_b53::params() const { return kPistolPassed; }
const TriggerParams& e2_f9::params() const { return kRifleAhead; }
const TriggerParams& e2_b9::params() const { return kRiflePassed; }
const TriggerParams& e3_f55::params() const { return kShotgunAhead; }
const TriggerParams& e3_b55::params() const { return kShotgunPassed; }

// ---- spawners ----

void SoldierSpawner::create() {
  shoot = 0;
  n = 0;
  set_timer(0, random_range(60, 120));
}

// The clock runs from the room's start whether or not the view has come, so
// the first soldier waits for the next tick after the view arrives.
void SoldierSpawner::timer(int t) {
  if (t != 0) return;
  if (shoot == 1) {
    params().release(world(), x, y);
    n += 1;
  }
  set_timer(0, kSpacing);
}

void SoldierSpawner::step() {
  const double left = world().views[0].x;
  if (x < left + kReach) shoot = 1;
  if (x < left) {
    instance_destroy();
    return;
  }
  if (n >= kBatch) instance_destroy();
}

void SoldierSpawner::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("shoot", shoot);
  v.field("n", n);
}

// ---- triggers ----

void SpawnTrigger::create() {
  br = 0;
  pur = 0;
}

void SpawnTrigger::timer(int t) {
  if (t == 0) instance_destroy();
}

// Once it has held, the rule is never looked at again: a dead or retreating
// player doesn't undo it.
void SpawnTrigger::step() {
  if (count<pl1>() == 1 && x < first<pl1>()->x + params().reach) pur = 1;
  if (pur == 1 && br == 0) {
    set_timer(0, kTriggerLife);
    params().release(world(), x, y);
    br = 1;
  }
}

// Alive or spent, it wakes every soldier that touches it, the one it just
// released included.
void SpawnTrigger::on_soldier(object9& s) { s.pur = 1; }

void SpawnTrigger::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("pur", pur);
  v.field("br", br);
}

// ---- registration ----

namespace {

template <class K>
void add_spawner(std::string_view name) {
  rt::add_kind<K>(name).sprite("soldier_spawner").visible(false);
}

template <class K>
void add_trigger(std::string_view name) {
  rt::add_kind<K>(name).sprite("spawn_trigger").visible(false).collide(&SpawnTrigger::on_soldier);
}

}  // namespace

void register_spawner_kinds() {
  // Never seen. A soldier's height, centred on the marker, so the soldier a
  // trigger releases stands inside it and soldiers walking that floor cross it.
  rt::Catalogue& c = rt::Catalogue::get();
  c.describe_sprite("soldier_spawner", 32, 70, 16, 35);
  c.describe_sprite("spawn_trigger", 32, 70, 16, 35);

  add_spawner<creanemici>("creanemici");
  add_spawner<creanemici1>("creanemici1");
  add_spawner<creanemici2>("creanemici2");
  add_spawner<creanemici3>("creanemici3");
  add_trigger<e1_f53>("e1_f53");
  add_trigger<e1_b53>("e1_b53");
  add_trigger<e2_f9>("e2_f9");
  add_trigger<e2_b9>("e2_b9");
  add_trigger<e3_f55>("e3_f55");
  add_trigger<e3_b55>("e3_b55");
}
