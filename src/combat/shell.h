#pragma once
#include "combat/grenades.h"
#include "frame/terrain.h"
#include "runtime/instance.h"

// Launcher shell from the rifle: flies along the aim under a pull that grows
// every frame, and explodes on the ground or on a soldier.
class object38 : public rt::Instance {
 public:
  using Base = rt::Instance;
  double gr = 0;  // its gravity: +0.05 a frame, without limit
  void create() override;
  void step() override {
    gr += 0.05;
    gravity = gr;
  }
  void end_step() override { angle = direction(); }
  void destroy() override;
  void outside_room() override;
  void on_ground(object1&) { instance_destroy(); }
  template <class Soldier>
  void on_soldier(Soldier&) {
    instance_destroy();
  }
  template <class Launcher>
  void on_launcher(Launcher&) {
    combat::bounce_off<Launcher>(*this);
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("gr", gr);
  }

 private:
  bool lost_ = false;  // fell out of the room: goes without a blast
};
