#pragma once
// The support aura the heavies leave, and the medic's and the heavies' own
// death bursts.
#include "combat/gore.h"
#include "runtime/world.h"

// Support aura: each frame it touches an alerted soldier it may hand it one
// more shot, and it heals every soldier once in its life.
class object90 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override {
    scale_x = 7;
    scale_y = 5;
    angle = 0;
  }
  void animation_end() override { instance_destroy(); }
  template <class Soldier>
  void on_soldier(Soldier& s) {
    if (s.pur != 1) return;
    if (chance(3)) s.asl += 1;
    if (s.hlv == 0) {
      s.heal += 50;
      s.hlv = 1;
    }
  }
};

// The medic's gore burst: its alert aura comes before its pieces.
class object84 : public object15 {
 public:
  using Base = object15;

 protected:
  bool aura_first() const override { return true; }
};

// The heavies' gore burst: a burst like any other.
class object88 : public object15 {
 public:
  using Base = object15;
};

class object85 : public DeathBurst {
 public:
  using Base = DeathBurst;

 protected:
  void make_gore() override { world().create<object84>(x, y); }
};

class object87 : public DeathBurst {
 public:
  using Base = DeathBurst;

 protected:
  void make_gore() override { world().create<object88>(x, y); }
};
