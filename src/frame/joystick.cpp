/*
 * Turns raw touches into a stick angle and that angle into a direction code. The stick's step
 * records where the touch began, measures how far the finger has moved and sets lad, which
 * stick_code passes through GetDirection. The codes live in the globals, so set_direction_codes
 * has to run before any result is compared with them.
 */
#include "frame/joystick.h"

#include <cmath>

#include "runtime/world.h"

void set_direction_codes(rt::Globals& g) {
  g.d_Left = 1;
  g.d_Right = 2;
  g.d_Up = 3;
  g.d_Down = 4;
  g.d_DownLeft = 5;
  g.d_DownRight = 6;
  g.d_UpLeft = 7;
  g.d_UpRight = 8;
}

double GetDirection(const rt::Globals& g, double a) {
  // The bands leave exactly 155 and 335 out, as the stick always has.
  if ((a >= 0 && a < 25) || a > 335) return g.d_Right;
  if (a >= 25 && a < 45) return g.d_UpRight;
  // 45 belongs to this band, so 44 gives d_UpRight and 45 gives d_Up.
  if (a >= 45 && a <= 135) return g.d_Up;
  if (a > 135 && a < 155) return g.d_UpLeft;
  if (a > 155 && a < 215) return g.d_Left;
  if (a >= 215 && a < 335) return g.d_Down;
  return -1;
}

void obj_GlobalJoystick::step() {
  auto& in = input();
  for (int i = 0; i < rt::kTouchDevices; ++i) {
    // Any new press on the left half takes the stick over, even from a held touch.
    if (in.touch_pressed(i) && in.touch_raw_x(i) < in.window_w() / 2) {
      left_device_id = i;
      left_start_x = in.touch_raw_x(i);
      left_start_y = in.touch_raw_y(i);
    }
  }
  const int dev = static_cast<int>(left_device_id);
  if (dev != -1)
    left_analog_distance =
        rt::point_distance(left_start_x, left_start_y, in.touch_raw_x(dev), in.touch_raw_y(dev));
  if (dev != -1 && in.touch_released(dev)) {
    left_device_id = -1;
    left_analog_distance = -1;
  }
  lad = -1;
  // An idle or just released stick has distance -1, which counts as 1 here and fails the test, so
  // dev is a real device index whenever the angle is taken.
  if (std::abs(left_analog_distance) > 15)
    lad = rt::point_direction(left_start_x, left_start_y, in.touch_raw_x(dev), in.touch_raw_y(dev));
}

void obj_GlobalJoystick::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("left_device_id", left_device_id);
  v.field("left_start_x", left_start_x);
  v.field("left_start_y", left_start_y);
  v.field("left_analog_distance", left_analog_distance);
  v.field("lad", lad);
}

double stick_code(rt::Instance& reader) {
  auto* stick = reader.world().first<obj_GlobalJoystick>();
  // Without a stick the angle is -1, which fits no band and gives -1, the same as an idle stick.
  return GetDirection(reader.globals(), stick ? stick->lad : -1);
}
