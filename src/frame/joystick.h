#pragma once
#include "runtime/instance.h"

namespace rt {
struct Globals;
}

// The eight direction codes, set by every kind that reads the stick.
void set_direction_codes(rt::Globals& g);

// Sorts a stick angle (degrees, or -1 while idle) into a direction code:
// Right, UpRight, Up, UpLeft, Left or Down, never a down diagonal; -1 for none.
double GetDirection(const rt::Globals& g, double a);

// The analog touch stick: a press on the left half of the window becomes its
// centre, and once the finger is more than 15 raw pixels away `lad` is the
// direction from the centre to the finger. Draws nothing.
class obj_GlobalJoystick : public rt::Instance {
 public:
  using Base = rt::Instance;
  double left_device_id = -1;
  double left_start_x = -1, left_start_y = -1;
  double left_analog_distance = -1;
  double lad = -1;

  void step() override;
  void fields(rt::FieldVisitor& v) override;
};

// The stick's direction code as the kinds that read it see it this frame.
double stick_code(rt::Instance& reader);
