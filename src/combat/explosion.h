#pragma once
#include "combat/shot.h"
#include "frame/terrain.h"
#include "runtime/instance.h"

// The blast every grenade, shell, rocket, bomb and barrel ends in. It hurts
// nothing itself: players and soldiers take its damage in their own handlers,
// only in the one collision stage in which its sub-image is 1.
class object26 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void animation_end() override { instance_destroy(); }
  // True in exactly one collision stage of its life: frame starts at 0 and
  // rises by 1 in each motion stage.
  bool damaging() const { return frame == 1; }
};

// What a bullet becomes on the ground, on crates and on armour: it goes on
// at a third of the bullet's speed and throws fragments back.
class object27 : public Shot {
 public:
  using Base = Shot;
  void create() override;
  void animation_end() override { instance_destroy(); }
  void on_ground(object1&);

 private:
  void throw_fragment();
};

// Impact fragment: falls; survives the ground for its first 4 frames.
class object28 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double ds = 0;  // 1 once the ground may end it
  void create() override;
  void timer(int i) override {
    if (i == 0) ds = 1;
  }
  void animation_end() override { instance_destroy(); }
  void on_ground(object1&) {
    if (ds == 1) instance_destroy();
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("ds", ds);
  }
};
