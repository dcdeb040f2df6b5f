#pragma once
#include "runtime/instance.h"

// What every attack of the o-series player carries; enemies read it on touch.
class opatkhit : public rt::Instance {
 public:
  using Base = rt::Instance;
  double weppw = 0;   // damage per frame of touch
  double wepatt = 0;  // how a ground soldier dies of it: 0 bullet ... 8 bomb
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("weppw", weppw);
    v.field("wepatt", wepatt);
  }
};

// The view-wide blast's damage box: covers the whole view for two frames.
class oabmbox : public opatkhit {
 public:
  using Base = opatkhit;
  void create() override;
  void timer(int n) override;
};

// The view-wide blast: its picture and sound where it was made, its damage
// box over the whole view.
class oaexbm : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void step() override;
  void animation_end() override { instance_destroy(); }
};

// A white flash over the whole view, gone in ten frames.
class oralp : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void end_step() override;
};
