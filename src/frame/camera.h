#pragma once
#include "runtime/instance.h"

// The instance the level's view follows. It sits on the live player, leads
// with the scope, scrolls the two parallax layers and keeps the respawn point
// at which the corpse brings the player back.
// The two camera kinds share this, but neither answers as the other.
class camera_rig : public rt::Instance {
 public:
  using Base = rt::Instance;
  double checkpoint_x = 0, checkpoint_y = 0;
  double mb = 0;  // look-ahead added to the player's x

  void begin_step() override { follow(); }
  void end_step() override { follow(); }
  void fields(rt::FieldVisitor& v) override;

 protected:
  void follow();
  void look_ahead();
};

class cam : public camera_rig {
 public:
  using Base = camera_rig;
  void create() override;
  void step() override;
  void key_pressed(int key) override;
};

// A second camera no code makes: no view speed, no parallax, no R key.
class cammaster : public camera_rig {
 public:
  using Base = camera_rig;
  void create() override;
  void step() override;
};

// Shared by the strips and the camera: R leaves any level for `sel`.
constexpr int kKeyR = 82;
