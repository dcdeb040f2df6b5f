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
