#pragma once
#include "runtime/instance.h"

// Danger puff: the marker a live grenade leaves every frame; soldiers that
// touch it run from it. It only lives for one run of its animation.
class object25 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override {
    scale_x = scale_y = 5;
    angle = 0;
  }
  void animation_end() override { instance_destroy(); }
};
