// Touch devices: the frame sees each press and release once, as with keys.
#include <gtest/gtest.h>

#include "runtime/input.h"

namespace {

struct Edge {
  bool down, pressed, released;
};

Edge frame(rt::InputState& in, int d) {
  in.update();
  return {in.touch_down(d), in.touch_pressed(d), in.touch_released(d)};
}

void expect(const Edge& got, const Edge& want, const char* what) {
  EXPECT_EQ(got.down, want.down) << what;
  EXPECT_EQ(got.pressed, want.pressed) << what;
  EXPECT_EQ(got.released, want.released) << what;
}

TEST(TouchEdges, PressMoveRelease) {
  rt::InputState in;
  expect(frame(in, 2), {false, false, false}, "idle");
  in.touch(2, true, 10, 20);
  expect(frame(in, 2), {true, true, false}, "pressed");
  in.touch(2, true, 40, 20);  // a move is no new press
  expect(frame(in, 2), {true, false, false}, "moved");
  EXPECT_EQ(in.touch_raw_x(2), 40);
  in.touch(2, false, 0, 0);
  expect(frame(in, 2), {false, false, true}, "released");
  expect(frame(in, 2), {false, false, false}, "idle again");
  // The other devices saw nothing.
  for (int d : {0, 1, 3}) expect(frame(in, d), {false, false, false}, "other device");
}

TEST(TouchEdges, TapBetweenFramesAndLostTouches) {
  rt::InputState in;
  in.touch(0, true, 5, 5);
  in.touch(0, false, 0, 0);
  expect(frame(in, 0), {false, true, true}, "tap");
  expect(frame(in, 0), {false, false, false}, "after the tap");
  in.touch(1, true, 5, 5);
  frame(in, 1);
  in.release_all();  // the window lost the touches: they count as released
  expect(frame(in, 1), {false, false, true}, "lost");
  in.touch(7, true, 1, 1);  // no such device
  EXPECT_FALSE(in.touch_pressed(7));
  EXPECT_FALSE(in.touch_pressed(-1));
}

}  // namespace
