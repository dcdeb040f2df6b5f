#pragma once
#include "runtime/instance.h"

// The select room's two buttons: choose character 0 or 1 and go straight to
// the saved level. Only the first reads the save files, each time `sel` starts.
class select_button_base : public rt::Instance {
 public:
  using Base = rt::Instance;
 protected:
  void choose(double character);
};

class select1 : public select_button_base {
 public:
  using Base = select_button_base;
  void create() override;
  void pointer_pressed() override { choose(0); }
};

class select2 : public select_button_base {
 public:
  using Base = select_button_base;
  void pointer_pressed() override { choose(1); }
};

void register_select_button_kinds();
