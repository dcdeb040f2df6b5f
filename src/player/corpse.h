#pragma once
#include <array>
#include <string_view>

#include "frame/terrain.h"
#include "runtime/instance.h"

// The dead soldier: thrown up, spinning while it falls, and 30 frames later
// it brings the player back at the camera's checkpoint. The three corpse
// kinds differ only in the player kind they bring back.
class object30 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double er = 0;  // spin angle

  void create() override;
  void step() override;
  void timer(int i) override;
  void on_ground(object1& g);
  void fields(rt::FieldVisitor& v) override;

 protected:
  virtual std::string_view player_kind() const { return "pl1"; }
};

class object486 : public object30 {
 public:
  using Base = object30;

 protected:
  std::string_view player_kind() const override { return "pl2"; }
};

// Two characters fall into this one; the soldier that died into it says
// which of them it brings back (pl3 unless told).
class object487 : public object30 {
 public:
  using Base = object30;
  rt::KindId brings;

  void fields(rt::FieldVisitor& v) override;

 protected:
  std::string_view player_kind() const override;
};

// What a death scatters of the body; the corpse's timer clears it away.
struct Toss {
  double dir_lo, dir_span;  // thrown along dir_lo + a real in [0, dir_span)
  double speed_lo, speed_span;
  double spin;  // degrees a frame while airborne
};
inline constexpr std::array<Toss, 3> kRemains{{
    {60, 60, 4, 4, 12},   // object31
    {45, 90, 3, 5, -18},  // object32
    {30, 120, 2, 6, 24},  // object33
}};

class Remains : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void step() override;
  void on_ground(object1& g);

 protected:
  virtual const Toss& toss() const = 0;
};

class object31 : public Remains {
 public:
  using Base = Remains;

 protected:
  const Toss& toss() const override { return kRemains[0]; }
};
class object32 : public Remains {
 public:
  using Base = Remains;

 protected:
  const Toss& toss() const override { return kRemains[1]; }
};
class object33 : public Remains {
 public:
  using Base = Remains;

 protected:
  const Toss& toss() const override { return kRemains[2]; }
};
