#pragma once
#include <cstdint>

#include "runtime/instance.h"

// Freezes the room on P or its touch button. Every player creation adds one,
// so several may be alive; only one of them acts on a press.
class pausa : public rt::Instance {
 public:
  using Base = rt::Instance;
  double gui_width = 960, gui_height = 640;
  int64_t flipped_at = -1;  // frame of the last flip this object saw

  void create() override;
  void gui_draw() override;
  void key_pressed(int key) override;
  void fields(rt::FieldVisitor& v) override;
};

// One show request of the interstitial; the player's death makes one.
class Avvia_e_mostra : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
};

// The level's start: makes the soldier of the chosen character.
class formapersonaggi : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
};

void register_shell_kinds();
