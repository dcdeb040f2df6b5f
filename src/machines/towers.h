#pragma once
// Gun towers: an emplacement that lies folded until the player comes near,
// then unfolds into a turret and fires rifle rounds at the player while it
// is on screen. The two kinds differ only in the numbers of TowerParams.
#include "runtime/instance.h"

class object5;
class object10;
class object26;
class pl1rocket;

struct TowerParams {
  double heat;       // hit points, and the second counter beside them
  bool by_height;    // alerted by vertical distance rather than horizontal
};

inline constexpr TowerParams kTower{600, false};        // object73
inline constexpr TowerParams kTowerHeight{400, true};   // object73_altezza

// The tower's sprite: sub-image 0 folded, then the unfold, ending on this one.
inline constexpr int kTowerOpen = 26;

class object73 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heat = 600;   // hit points: the tower goes at 0 or less
  double heal = 600;   // lowered by blasts; nothing decides by it
  double pur = 0;      // 1 while alert
  rt::KindId target;   // the player kind, or the corpse kind once it died under fire
  double ammo = 600;   // rounds left
  double tim = 0;      // shot delay: a shot needs it below 0
  double efx = 0;      // 1 while counted as on screen
  double ax = 0;       // aim from a probe: shots fly along ax + 90
  double img_shot = 0; // the gun's muzzle-flash sub-image
  double dr = 0;       // 1 once unfolded: only then is the gun drawn

  void create() override;
  void begin_step() override;
  void timer(int n) override;
  void step() override;
  void end_step() override;
  void animation_end() override;
  void draw() override;
  void on_bullet(object5&) { heat -= 100; }
  void on_rocket(pl1rocket&) { heat -= 500; }
  void on_probe(object10& p);
  void on_blast(object26&) { heal -= 500; }
  void fields(rt::FieldVisitor& v) override;

  virtual const TowerParams& params() const { return kTower; }
};

// Answers as object73, so the player's bullets and rockets end on it too.
class object73_altezza : public object73 {
 public:
  using Base = object73;
  const TowerParams& params() const override { return kTowerHeight; }
};

// Registers the towers' kinds.
void register_tower_kinds();
