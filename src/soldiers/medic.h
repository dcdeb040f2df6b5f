#pragma once
// The medic: a sturdier rifleman that patches up every soldier it touches
// while its store lasts and, once alerted, throws medkits; it never throws a
// grenade.
#include "soldiers/params.h"
#include "soldiers/soldier.h"

class object1;

namespace soldiers {

inline constexpr SoldierParams kMedic = [] {  // object83
  SoldierParams p = kRifleman;
  p.heal = 900;
  p.alert = 350;
  p.approach = 250;
  p.bullet_cap = 3;
  p.shot.recoil = 15;
  // No grenade rule at all: nothing is rolled, and its create empties the stock.
  p.grenade = {0, 0, 0, 0};
  p.blast = {600, 60, true};
  p.drops = {{{1, drop<object24>}, {15, drop<object47>}, {10, drop<object46>}, {5, drop<object49>}}};
  p.corpse = corpse<object85>;
  p.body = {body("soldier_trunk_medic", "soldier_head_medic", "medic"),
            body("soldier_trunk_medic", "soldier_head_medic", "medic")};
  return p;
}();

}  // namespace soldiers

class object83 : public object9 {
 public:
  using Base = object9;

  double medical = 500;  // store of healing; only ever falls

  void create() override;
  void on_patient(object9& s);
  void fields(::rt::FieldVisitor& v) override;
  const SoldierParams& params() const override;

 private:
  void throw_medkit(object9& patient);
};

// A medkit: falls (through one-way platforms), rests on the ground, and
// gives 150 to the first soldier it touches; gone 100 frames after the throw.
class object86 : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;

  void create() override;
  void timer(int n) override;
  void step() override;
  void on_ground(object1&);
  void on_soldier(object9& s);
};

// Registers the medic and its medkit.
void register_medic_kinds();
