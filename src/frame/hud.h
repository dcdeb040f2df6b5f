#pragma once
#include "runtime/instance.h"

// The heads-up display along the top of the view. Its `frame` is the hit
// flash: wounds raise it, each step lowers it, and it picks the health bar's
// sub-image.
class object37 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
  void step() override;
  void draw() override;
};

void register_hud_kinds();
