#pragma once
#include "runtime/instance.h"

// Smoke that rises from fires and wrecks: its makers set how fast it fades
// and grows right after making it.
class obsmoke : public rt::Instance {
 public:
  using Base = rt::Instance;
  double alp = 0;  // fall of alpha per frame
  double scl = 0;  // growth of both scales per frame
  void create() override;
  void step() override;
  void outside_view() override { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("alp", alp);
    v.field("scl", scl);
  }
};

// A fire left burning on the ground: it only smokes, and goes once scrolled away.
class ogfire : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void timer(int n) override;
  void step() override;
};

// The machines' explosions: each plays once and is gone. They hurt nobody;
// the big ones but ocexp1 throw burning debris.
struct ExplosionShape {
  double anim_speed;
  int debris;
  const char* sound;  // restarted at creation, or none
};
inline constexpr ExplosionShape kExplosions[] = {
    {0.25, 8, "fexp2"},    // ocexp
    {0.25, 0, "fexp2"},    // ocexp1, which also sets off gas tanks and parked helicopters
    {0.25, 8, nullptr},    // ocexpn
    {0.5, 0, "fexp1"},     // ocexps
    {0.5, 0, nullptr},     // ocexpsn, the small silent puff
};

class MachineExplosion : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void animation_end() override { instance_destroy(); }

 protected:
  virtual const ExplosionShape& shape() const = 0;
};

template <int Row>
class ExplosionKind : public MachineExplosion {
 public:
  using Base = MachineExplosion;

 protected:
  const ExplosionShape& shape() const override { return kExplosions[Row]; }
};
class ocexp : public ExplosionKind<0> {};
class ocexp1 : public ExplosionKind<1> {};
class ocexpn : public ExplosionKind<2> {};
class ocexps : public ExplosionKind<3> {};
class ocexpsn : public ExplosionKind<4> {};

// Burning debris thrown up in a fan; on the main levels it falls through
// the ground and goes when it leaves the room.
class oedisp : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void timer(int n) override;
  void outside_room() override { instance_destroy(); }
};

// A gas tank: a shot, a rocket or a blast sets it off, once; it stays as its
// burnt shell.
class ogas : public rt::Instance {
 public:
  using Base = rt::Instance;
  void step() override;
  void on_hit(rt::Instance&);
};
class ogasb : public rt::Instance {
 public:
  using Base = rt::Instance;
};
