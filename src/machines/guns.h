#pragma once
// Mounted machine guns: a heavy gun with a gunner at it. The stand-alone
// members share one design and differ only in the numbers of GunParams.
#include <array>

#include "runtime/instance.h"

class object9;
class object10;
class object26;
class object53;
class object55;

// One member's numbers.
struct GunParams {
  double alert;   // alerted while the player is nearer than this, sideways; 0: never by distance
  double permit;  // timer 2 at creation and its period after: it alerts the gun; 0: none
  double first_permit;
  double shot_speed;  // the enemy bullet's speed, so its damage
  double cooldown;    // tim after a shot: one shot every cooldown + 1 frames
  bool gets_up;       // the gunner leaves the gun on foot once the player is near
  bool pickup;        // an empty gun may be manned by a soldier walking into it
  bool draws_crew;    // its own drawing of gun and gunner; else its sprite alone
};

inline constexpr GunParams kHmg{300, 0, 0, 38, 1, true, true, true};           // hmg_obj
inline constexpr GunParams kHmgFar{400, 0, 0, 38, 1, true, true, true};        // object471
inline constexpr GunParams kHmgTimed{0, 180, 60, 38, 3, false, false, false};  // object475

// What the player's bullets and rockets and the aim probes read and write,
// whatever gun they touch.
class GunCrew : public rt::Instance {
 public:
  using Base = rt::Instance;
  double use = 1;       // 1 while a gunner sits at the gun
  double heal = 200;    // the gunner's
  double hit = 0;       // the gunner's flinch, 0..60
  double wer = 1;       // the gunner's type: 0 object53, 1 object9, 2 object55
  double pur = 0;       // alerted: may fire
  double nt = 0;        // 1 once the player has come within 50 px: never manned anew
  double asl = 0;       // shots left in the burst
  double ax = 0;        // aim, from a probe: shots fly along ax + 90
  double tim = 0;       // shot delay
  double img_shot = 0;  // muzzle flash, the sub-image of the gun's parts
  void fields(rt::FieldVisitor& v) override;
};

// The emplacement every member but hmg_obj answers as, so the shots' handlers
// for it reach them. It has no handlers of its own.
class gunpost : public GunCrew {
 public:
  using Base = GunCrew;
};

// The handlers, over either root: hmg_obj is reached under its own name, the
// rest through gunpost.
template <class Root>
class MountedGun : public Root {
 public:
  using Base = Root;
  void create() override;
  void timer(int n) override;
  void step() override;
  void outside_view() override { this->pur = 0; }
  void draw() override;
  void on_blast(object26&) { this->heal = 0; }
  void on_probe(object10& p);
  // Crew pickup: a soldier of each kind rolls its own chance.
  void on_rifleman(object9& s);
  void on_pistol(object53& s);
  void on_shotgunner(object55& s);

  virtual const GunParams& params() const = 0;
};

class hmg_obj : public MountedGun<GunCrew> {
 public:
  using Base = MountedGun<GunCrew>;
  const GunParams& params() const override { return kHmg; }
};

class object471 : public MountedGun<gunpost> {
 public:
  using Base = MountedGun<gunpost>;
  const GunParams& params() const override { return kHmgFar; }
};

class object475 : public MountedGun<gunpost> {
 public:
  using Base = MountedGun<gunpost>;
  const GunParams& params() const override { return kHmgTimed; }
};

// Registers the guns' kinds.
void register_gun_kinds();
