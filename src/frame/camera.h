#pragma once
#include "runtime/instance.h"

// The instance the level's view follows. It sits on the live player and keeps
// the respawn point at which the corpse brings the player back.
class cam : public rt::Instance {
 public:
  using Base = rt::Instance;
  double checkpoint_x = 0, checkpoint_y = 0;
  double mb = 0;  // look-ahead added to the player's x

  void create() override;
  void begin_step() override;
  void step() override;
  void end_step() override;
  void fields(rt::FieldVisitor& v) override;

 private:
  void follow();
};
