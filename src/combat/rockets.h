#pragma once
#include "frame/terrain.h"
#include "runtime/instance.h"

// A rocket flies straight and smoking for as long as its launch sound plays
// (at least until armed, at most 43 steps), and explodes at its end.
class Rocket : public rt::Instance {
 public:
  using Base = rt::Instance;
  double tr = 0;   // 1 once armed: from then on the end of the sound ends it
  double vol = 1;  // the launch sound's volume, fading every step
  void create() override;
  void timer(int i) override {
    if (i == 0) tr = 1;
  }
  void step() override;
  void end_step() override { angle = direction(); }
  void destroy() override;
  void on_ground(object1&) { instance_destroy(); }
  // A soldier or a gun crew (hmg_obj, gunpost): 1500 off its heal.
  template <class Body>
  void on_body(Body& b) {
    b.heal -= 1500;
    instance_destroy();
  }
  // The tower object73, ocannon, elicottero: they take their own loss.
  void on_stop(rt::Instance&) { instance_destroy(); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("tr", tr);
    v.field("vol", vol);
  }
};

// Four kinds of one rocket: each stays a kind of its own, since the player's
// fire counts its own and the machines answer pl1rocket.
class object494 : public Rocket {
 public:
  using Base = Rocket;
};
class pl1rocket : public Rocket {
 public:
  using Base = Rocket;
};
class pl3rocket : public Rocket {
 public:
  using Base = Rocket;
};
class pl4rocket : public Rocket {
 public:
  using Base = Rocket;
};
