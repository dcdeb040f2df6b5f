#pragma once
// Room markers that release enemy soldiers: the spawners, five of a kind once
// the view comes near, and the spawn triggers, one soldier as the player
// approaches or passes them.
#include "runtime/instance.h"

class object9;

namespace rt {
class World;
}

// What a spawner releases.
struct SpawnerParams {
  void (*release)(::rt::World&, double x, double y);
};

// What a trigger releases, and where the player must be: it fires once its x
// is below pl1.x + reach (800 ahead of the player, -700 once passed).
struct TriggerParams {
  void (*release)(::rt::World&, double x, double y);
  double reach;
};

// The spawners' shared life; each kind only names the soldier it releases.
// A plain base: the spawners never answer as each other.
class SoldierSpawner : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;

  double shoot = 0;  // the view has come within reach, for good
  double n = 0;      // soldiers released so far

  void create() override;
  void timer(int t) override;
  void step() override;
  void fields(::rt::FieldVisitor& v) override;

  virtual const SpawnerParams& params() const = 0;
};

// The triggers' shared life; each kind names its soldier and its reach.
class SpawnTrigger : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;

  double pur = 0;  // the rule has held, for good
  double br = 0;   // the soldier is out

  void create() override;
  void timer(int t) override;
  void step() override;
  void on_soldier(object9& s);
  void fields(::rt::FieldVisitor& v) override;

  virtual const TriggerParams& params() const = 0;
};

#define SOLDIER_MARKER(kind, family, record) \
  class kind : public family {               \
   public:                                   \
    using Base = family;                     \
    const record& params() const override;   \
  }

SOLDIER_MARKER(creanemici, SoldierSpawner, SpawnerParams);   // riflemen
SOLDIER_MARKER(creanemici1, SoldierSpawner, SpawnerParams);  // pistol soldiers
SOLDIER_MARKER(creanemici2, SoldierSpawner, SpawnerParams);  // shotgunners
SOLDIER_MARKER(creanemici3, SoldierSpawner, SpawnerParams);  // medics
SOLDIER_MARKER(e1_f53, SpawnTrigger, TriggerParams);         // pistol soldier, ahead of the player
SOLDIER_MARKER(e1_b53, SpawnTrigger, TriggerParams);         // pistol soldier, once passed
SOLDIER_MARKER(e2_f9, SpawnTrigger, TriggerParams);          // rifleman, ahead
SOLDIER_MARKER(e2_b9, SpawnTrigger, TriggerParams);          // rifleman, passed
SOLDIER_MARKER(e3_f55, SpawnTrigger, TriggerParams);         // shotgunner, ahead
SOLDIER_MARKER(e3_b55, SpawnTrigger, TriggerParams);         // shotgunner, passed

#undef SOLDIER_MARKER

// Registers the spawners and triggers and their unseen boxes.
void register_spawner_kinds();
