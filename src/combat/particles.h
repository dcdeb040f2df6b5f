#pragma once
#include <array>

#include "frame/terrain.h"
#include "runtime/instance.h"

// Blood droplet: thrown by bullet hits and death bursts, falls, dies on the ground.
class object11 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double er = 0;  // drawing scale
  void create() override;
  void end_step() override;
  void animation_end() override { instance_destroy(); }
  void on_ground(object1&) { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("er", er);
  }
};

// Blood trail drop behind gore and corpses; passes through the ground.
class object78 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void animation_end() override { instance_destroy(); }
};

// Spark off metal; flies straight and passes through the ground.
class object79 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void animation_end() override { instance_destroy(); }
};

// Start values of a puff kind: base plus a real in [0, rand) for each.
struct PuffShape {
  double sc, sc_rand;
  double al, al_rand;
  double h, h_rand;  // hspeed = h - a real in [0, h_rand)
  double v_rand;     // vspeed = - a real in [0, v_rand)
};

// Smoke and mist puffs: drift at their starting velocity, turn, grow and fade.
class Puff : public rt::Instance {
 public:
  using Base = rt::Instance;
  double sc = 1;   // drawing scale
  double rot = 0;  // drawing rotation
  double rt = 0;   // 0 turns counter-clockwise, 1 clockwise
  double al = 1;   // opacity; above 1 draws opaque
  void create() override;
  void step() override;
  void draw() override;
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("sc", sc);
    v.field("rot", rot);
    v.field("rt", rt);
    v.field("al", al);
  }

 protected:
  virtual const PuffShape& shape() const = 0;
};

inline constexpr std::array<PuffShape, 3> kPuffs{{
    {1, 1, 1, 1, 2, 4, 5},    // object29 smoke
    {1, 0.5, 1, 0, 3, 6, 5},  // object34 blood mist
    {0.5, 0, 1, 1, 2, 4, 2},  // object40 rocket trail
}};

class object29 : public Puff {
 public:
  using Base = Puff;

 protected:
  const PuffShape& shape() const override { return kPuffs[0]; }
};
class object34 : public Puff {
 public:
  using Base = Puff;

 protected:
  const PuffShape& shape() const override { return kPuffs[1]; }
};
class object40 : public Puff {
 public:
  using Base = Puff;

 protected:
  const PuffShape& shape() const override { return kPuffs[2]; }
};
