#pragma once
#include "runtime/instance.h"

// A room-placed on-screen button that acts as the Up arrow key. Its position
// is the top-left corner on the screen layer, laid out for 640 by 480.
class obj_boton_salto : public rt::Instance {
 public:
  using Base = rt::Instance;
  double relacionwith = 0, relacionheith = 0;
  double up = -1;  // the owner key of its touch rectangle

  void create() override;
  void step() override;
  void gui_draw() override;
  void fields(rt::FieldVisitor& v) override;

 private:
  void place();
};
