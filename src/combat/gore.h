#pragma once
#include <array>

#include "frame/terrain.h"
#include "runtime/instance.h"

// What sets the thrown pieces apart: their throw, look and how they rest.
struct GoreShape {
  double speed, speed_rand;  // speed + a real in [0, speed_rand)
  double lift;               // added to vspeed after the throw
  double start_frame;
  bool still;  // anim_speed 0
  bool trail;  // bleeds while faster than 5
  bool reset;  // lies level once it stops falling
  double rest_friction;
};

// One row per kind that moves as a piece. object19, object22 and object23
// have no handlers of their own; they are thrown and rest as object18.
inline constexpr std::array<GoreShape, 9> kGore{{
    {2, 3, -10, 0, false, true, false, 0.6},  // object15 gore burst
    {5, 5, -8, 0, true, true, false, 0.6},    // object16
    {5, 5, -8, 1, false, true, false, 0.6},   // object17
    {5, 5, -8, 0, false, false, true, 0.6},   // object18, 19, 22, 23
    {5, 5, -8, 1, false, true, true, 0.6},    // object20
    {5, 5, -8, 1, false, false, true, 0.6},   // object21
    {5, 5, -8, 0, true, false, true, 1},      // object43, object44 crate debris
    {2, 1, -12, 1, false, false, true, 1},    // object24
    {2, 1, -12, 1, false, false, true, 1},    // object54
}};
enum GoreRow { kBurst, kPiece16, kPiece17, kPiece18, kPiece20, kPiece21, kDebris, kDrop24, kDrop54 };

// A thrown body piece: leaps, spins, lands on the main ground and stays. It
// never moves a pixel once at rest, so thousands of them cost the grid nothing.
class GorePiece : public rt::Instance {
 public:
  using Base = rt::Instance;
  double er = 0;  // spin angle
  void create() override;
  void step() override;
  virtual void on_ground(object1&) { set_vspeed(0); }
  // Fallen below the room into a pit, it would fall for the rest of the room.
  void outside_room() override;
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("er", er);
  }

 protected:
  virtual const GoreShape& shape() const = 0;
};

template <int Row>
class GoreKind : public GorePiece {
 public:
  using Base = GorePiece;

 protected:
  const GoreShape& shape() const override { return kGore[Row]; }
};

class object16 : public GoreKind<kPiece16> {};
class object17 : public GoreKind<kPiece17> {};
class object18 : public GoreKind<kPiece18> {};
class object19 : public GoreKind<kPiece18> {};
class object20 : public GoreKind<kPiece20> {};
// Counted room-wide by the soldiers' grenade rule; never removed.
class object21 : public GoreKind<kPiece21> {};
class object22 : public GoreKind<kPiece18> {};
class object23 : public GoreKind<kPiece18> {};
class object43 : public GoreKind<kDebris> {};
class object44 : public GoreKind<kDebris> {};
class object54 : public GoreKind<kDrop54> {};
// The shotgunners' dropped piece: thrown up like the pistol soldiers' and kept.
class object56 : public GoreKind<kDrop54> {};

// The piece that goes: gone on its second frame of ground contact.
class object24 : public GoreKind<kDrop24> {
 public:
  using Base = GoreKind<kDrop24>;
  double fade = 1;
  void create() override {
    Base::create();
    fade = 1;
  }
  void on_ground(object1&) override {
    set_vspeed(0);
    fade -= 0.5;
    if (fade == 0) instance_destroy();
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("fade", fade);
  }
};

// The body that carries the pieces away, leaving the pieces, mist, the death
// sound and an alert aura where it started.
class object15 : public GoreKind<kBurst> {
 public:
  using Base = GoreKind<kBurst>;
  void create() override;

 protected:
  virtual bool aura_first() const { return false; }
};

// Death burst: blood, its gore burst and maybe a health pickup, then gone.
class DeathBurst : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;

 protected:
  virtual void make_gore() = 0;
};

// Every soldier's but the medic's and the heavies'.
class object13 : public DeathBurst {
 public:
  using Base = DeathBurst;

 protected:
  void make_gore() override;
};

// Alert aura: wakes every soldier it touches (their handler), for one run of
// its animation.
class object91 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override {
    scale_x = scale_y = 3;
    angle = 0;
  }
  void animation_end() override { instance_destroy(); }
  // Every soldier that touches it while it lasts joins the fight.
  template <class Soldier>
  void on_soldier(Soldier& s) {
    s.pur = 1;
  }
};

namespace combat {
// The health drop of a death burst by the player's health h; at most one
// band holds. Returns the 1-in-n chance, 0 for no drop.
constexpr double health_drop_odds(double h) {
  if (h < 30) return 5;
  if (h > 60 && h < 100) return 40;
  if (h > 30 && h < 60) return 20;
  return 0;
}
}  // namespace combat
