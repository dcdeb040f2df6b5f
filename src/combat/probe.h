#pragma once
#include <array>

#include "runtime/math.h"
#include "runtime/world.h"

// Where on the player a probe kind aims: the player's origin plus dy, plus
// crawl_dy while the player crawls.
struct ProbeAim {
  double dy, crawl_dy;
};
inline constexpr std::array<ProbeAim, 2> kProbes{{
    {8, 0},    // object10
    {-4, 12},  // object10s
}};

// Aim probe: made at a shooter every frame it engages the player; its
// direction is the line to the player turned by 270, which the shooter copies
// into its ax, so its shots along ax + 90 fly at the player.
class Probe : public rt::Instance {
 public:
  using Base = rt::Instance;
  double target_x = 0, target_y = 0;  // the player's position when made
  void animation_end() override { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("target_x", target_x);
    v.field("target_y", target_y);
  }
  // The create handler, against the player kind. With no player, or more
  // than one, the probe stays where it was made with direction 0.
  template <class Player>
  void aim() {
    if (count<Player>() != 1) return;
    const Player* p = first<Player>();
    target_x = p->x;
    target_y = p->y;
    const ProbeAim& a = shape();
    set_speed(4);
    set_direction(rt::point_direction(x, y, target_x, target_y + a.dy + a.crawl_dy * p->crawl));
    set_direction(direction() + 270);  // kept in [0, 360)
  }

 protected:
  virtual const ProbeAim& shape() const = 0;
};

class object10 : public Probe {
 public:
  using Base = Probe;
  void create() override;

 protected:
  const ProbeAim& shape() const override { return kProbes[0]; }
};

// The twin no shooter makes: aims a little higher, lower while crawling.
class object10s : public Probe {
 public:
  using Base = Probe;
  void create() override;

 protected:
  const ProbeAim& shape() const override { return kProbes[1]; }
};
