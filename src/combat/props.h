#pragma once
#include <array>
#include <string_view>

#include "frame/terrain.h"
#include "runtime/instance.h"
#include "runtime/world.h"

class pl1;
class object5;
class object12;
class object26;
class pl1rocket;

// ---- breakable props ----

// Wooden crate: soaks up shots (the bullets' handler takes its heal) and
// always bursts into debris, however it goes.
class object42 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heal = 1000;
  void create() override { heal = 1000; }
  void step() override;
  void destroy() override;
  void on_ground(object1&);
  void on_blast(object26&) { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("heal", heal);
  }
};

// Chip a bullet knocks off a crate; falls through everything for 20 frames.
class object45 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double er = 0, yy = 0;
  void create() override;
  void step() override;
  void timer(int i) override {
    if (i == 0) instance_destroy();
  }
  void outside_room() override { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("er", er);
    v.field("yy", yy);
  }
};

// The tutorial barrel: a player bullet (its handler) or a blast sets it off,
// and with it goes every "PRESS FIRE" prompt.
class object72 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void step() override;
  void destroy() override;
  void on_ground(object1&);
  void on_blast(object26&) { instance_destroy(); }
};

// ---- hazards ----

// Bomb and mine: explode on the first contact that sets them off. A bullet
// flies on; a hand grenade goes with them and makes its own blast.
class Charge : public rt::Instance {
 public:
  using Base = rt::Instance;
  void destroy() override;
  void on_ground(object1&) { set_vspeed(0); }
  void on_grenade(object12& g);
  void on_trigger(rt::Instance&) { instance_destroy(); }
};

class object48 : public Charge {  // bomb: drops at a fixed 12
 public:
  using Base = Charge;
  void create() override { set_vspeed(vspeed() + 12); }
};

class object400 : public Charge {  // land mine
 public:
  using Base = Charge;
  void create() override { set_vspeed(2); }
  // Nothing solid within 5 pixels below: it goes off.
  void step() override {
    if (place_free(x, y + 5)) instance_destroy();
  }
};

// Fire: burns the player a point a frame and leaves gore where it stands.
class fuoco : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_player(pl1& p);
};

// Parked helicopter: a shot, rocket or blast bursts it into a flash, a big
// blast and a standing fire; scrolling past the view's left edge just drops it.
class elifermo1 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void step() override;
  void on_hit(rt::Instance&) { burst(); }

 private:
  void burst();
};

// ---- decorations ----

class obj_water : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { anim_speed = 0.25; }
};

// Snowfall: only the runtime's snow effect, asked for every frame.
class neve : public rt::Instance {
 public:
  using Base = rt::Instance;
  void draw() override;
};

// A short animation that plays once at 4 sub-images a frame.
class OneShot : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { anim_speed = 4; }
  void step() override {
    if (mirrored()) scale_x = -1;
  }
  void animation_end() override { instance_destroy(); }

 protected:
  virtual bool mirrored() const = 0;
};
class object369 : public OneShot {
 protected:
  bool mirrored() const override { return true; }
};
class object371 : public OneShot {
 protected:
  bool mirrored() const override { return false; }
};

// Scenery that goes once it has scrolled past the view's left edge.
class mountarotta : public rt::Instance {
 public:
  using Base = rt::Instance;
  void step() override;
};

// Still for 40 frames, then slides down for good.
class L1 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { set_timer(0, 40); }
  void timer(int i) override {
    if (i == 0) set_vspeed(8);
  }
};

// Holds its first sub-image until shot or touched, then plays once and goes.
class object77 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { anim_speed = 0; }
  void on_touch(rt::Instance&) { anim_speed = 1; }
  void animation_end() override { instance_destroy(); }
};

// A lone debris particle: falls through everything and is never removed.
class object63 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double yy = 0;
  void create() override;
  void step() override;
  void outside_room() override {  // below the room it would fall for good
    if (box_top() > world().room_height()) instance_destroy();
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("yy", yy);
  }
};

namespace combat {
// The sprites of the gore, pickups and props, described with their painters.
void describe_prop_sprites();
}  // namespace combat

namespace assets {
void describe_props_art();  // src/assets/props_art.cpp
}  // namespace assets
