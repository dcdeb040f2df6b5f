#pragma once
#include <array>

#include "frame/terrain.h"
#include "runtime/world.h"

// What sets the two grenades apart.
struct GrenadeShape {
  double lift;  // taken from vspeed at the throw
  double fuse;  // frames to the blast
};
inline constexpr std::array<GrenadeShape, 2> kGrenades{{
    {6, 40},  // object12, the player's and the mortar's
    {8, 60},  // object80, the soldiers'
}};

// A lobbed grenade: skids on the ground, spins while it moves, trails danger
// puffs and explodes when its fuse runs out.
class Grenade : public rt::Instance {
 public:
  using Base = rt::Instance;
  double er = 0;  // spin angle
  void create() override;
  void step() override;
  void end_step() override;
  void timer(int i) override {
    if (i == 0) instance_destroy();
  }
  void destroy() override;
  void on_ground(object1&);
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("er", er);
  }

 protected:
  virtual const GrenadeShape& shape() const = 0;
  // Stopped by a body while moving right: drops straight down from there.
  bool stopped_by_body() {
    if (!(hspeed() > 0)) return false;
    set_hspeed(0);
    return true;
  }
};

// Hand grenade.
class object12 : public Grenade {
 public:
  using Base = Grenade;
  // An enemy soldier: a grenade moving right stuns it; any other passes.
  template <class Soldier>
  void on_soldier(Soldier& s) {
    if (!stopped_by_body()) return;
    s.runx = 0;
    s.hit = 60;
  }
  // The launcher machine lanciam turns it back.
  template <class Launcher>
  void on_launcher(Launcher&);

 protected:
  const GrenadeShape& shape() const override { return kGrenades[0]; }
};

// Enemy grenade: a higher lob, a longer fuse; the player is what it stops on.
class object80 : public Grenade {
 public:
  using Base = Grenade;
  template <class Player>
  void on_player(Player& p) {
    if (!stopped_by_body()) return;
    p.hit = 60;
  }

 protected:
  const GrenadeShape& shape() const override { return kGrenades[1]; }
};

namespace combat {
// Reverses the parts of the motion that carried `o` into an instance of K,
// judged from where it stood before this frame's motion. Only the touched
// kind counts: the grenade's own danger puffs overlap it every frame and
// would turn it back all the time.
template <class K>
void bounce_off(rt::Instance& o) {
  const double h = o.hspeed(), v = o.vspeed();
  const double px = o.xprevious, py = o.yprevious;
  const bool hx = o.place_meeting<K>(px + h, py);
  const bool vy = o.place_meeting<K>(px, py + v);
  if (hx) o.set_hspeed(-h);
  if (vy) o.set_vspeed(-v);
  if (!hx && !vy) {  // met it corner first
    o.set_hspeed(-h);
    o.set_vspeed(-v);
  }
}
}  // namespace combat

template <class Launcher>
void object12::on_launcher(Launcher&) {
  combat::bounce_off<Launcher>(*this);
}
