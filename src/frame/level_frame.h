#pragma once
#include "runtime/instance.h"

class pl1;

// Strips placed in the level: each is its sprite stretched 15 times upward,
// so the player meets it whatever height it passes at.
class strip : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { scale_x = 1, scale_y = 15; }
};

// Checkpoint: moves the respawn point of every camera to the player.
class object69 : public strip {
 public:
  using Base = strip;
  void on_player(pl1& p);
  void key_pressed(int key) override;
};

// Exit to the next room.
class object70 : public strip {
 public:
  using Base = strip;
  void on_player(pl1& p);
};

// Back exit to the previous room.
class object74 : public strip {
 public:
  using Base = strip;
  void on_player(pl1& p);
};

// The door: shut while any key lies in the room, then it opens into an exit.
class porta : public rt::Instance {
 public:
  using Base = rt::Instance;
  bool opened = false;
  void create() override;
  void step() override;
  void draw_end() override;
  void fields(rt::FieldVisitor& v) override;
};

class chiave : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_player(pl1& p);
};

// "PRESS JUMP" while the player touches it and for 30 frames after.
class jumpa : public rt::Instance {
 public:
  using Base = rt::Instance;
  double tempo = 0;
  void create() override { tempo = 0; }
  void on_player(pl1& p);
  void timer(int i) override;
  void draw() override;
  void fields(rt::FieldVisitor& v) override;
};

// "PRESS FIRE" from the first touch until the tutorial barrel goes.
class firesa : public rt::Instance {
 public:
  using Base = rt::Instance;
  double tempos = 0;
  void create() override { tempos = 0; }
  void on_player(pl1& p);
  void draw() override;
  void fields(rt::FieldVisitor& v) override;
};

// Past the jump: clears the jump prompt and reveals the hint.
class reset : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_player(pl1& p);
};

class object503 : public rt::Instance {
 public:
  using Base = rt::Instance;
  void destroy() override;
};

// The hint picture; starts hidden, the tutorial shows it.
class object504 : public rt::Instance {
 public:
  using Base = rt::Instance;
};

void register_level_frame_kinds();
