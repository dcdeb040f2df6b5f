// The touch stick and the direction codes it is read through.
#include <gtest/gtest.h>

#include <vector>

#include "frame/joystick.h"
#include "support/sim.h"

namespace {

struct Band {
  double angle;
  double code;  // as the codes are numbered; -1 for none
};

TEST(GetDirection, BandsAndTheirEdges) {
  const rt::Globals g;
  const std::vector<Band> bands{
      {0, 2},     {24.9, 2},  {335.1, 2}, {359.9, 2},              // Right
      {25, 8},    {44.9, 8},                                       // UpRight
      {45, 3},    {90, 3},    {135, 3},                            // Up
      {135.1, 7}, {154.9, 7},                                      // UpLeft
      {155.1, 1}, {180, 1},   {214.9, 1},                          // Left
      {215, 4},   {225, 4},   {270, 4},   {315, 4},   {334.9, 4},  // Down, the diagonals too
      {155, -1},  {335, -1},  {-1, -1},   {-0.5, -1},              // none
  };
  for (const Band& b : bands) EXPECT_EQ(GetDirection(g, b.angle), b.code) << b.angle;
}

TEST(GetDirection, ReadsTheCodesFromTheGlobals) {
  rt::Globals g;
  g.d_Up = 30;
  EXPECT_EQ(GetDirection(g, 90), 30);
  set_direction_codes(g);
  EXPECT_EQ(GetDirection(g, 90), 3);
  EXPECT_EQ(g.d_DownLeft, 5);
  EXPECT_EQ(g.d_DownRight, 6);
}

class StickTest : public ::testing::Test {
 protected:
  StickTest() : sim_(test::empty_room() + "obj_GlobalJoystick 0 0\n") {
    sim_.start();
    stick_ = sim_.world().first<obj_GlobalJoystick>();
  }
  rt::InputState& in() { return sim_.world().input; }
  double lad() {
    sim_.frames(1);
    return stick_->lad;
  }
  test::Sim sim_;
  obj_GlobalJoystick* stick_ = nullptr;
};

TEST_F(StickTest, IdleWithoutATouch) {
  EXPECT_EQ(lad(), -1);
  EXPECT_EQ(stick_->left_device_id, -1);
  EXPECT_EQ(stick_->left_analog_distance, -1);
}

TEST_F(StickTest, MoreThan15RawPixelsFromThePressPoint) {
  struct Drag {
    double dx, dy, lad;
  };
  for (const Drag& d : {Drag{15, 0, -1}, Drag{0, -15, -1}, Drag{9, 12, -1}, Drag{16, 0, 0}, Drag{0, -16, 90},
                        Drag{-20, 0, 180}, Drag{0, 30, 270}, Drag{12, -9, -1}}) {
    in().touch(0, true, 200, 300);
    EXPECT_EQ(lad(), -1);  // the press point itself
    in().touch(0, true, 200 + d.dx, 300 + d.dy);
    const double got = lad();
    if (d.lad < 0)
      EXPECT_EQ(got, -1) << d.dx << "," << d.dy;
    else
      EXPECT_NEAR(got, d.lad, 1e-9) << d.dx << "," << d.dy;
    in().touch(0, false, 0, 0);
    EXPECT_EQ(lad(), -1);  // already idle in the frame of the release
    EXPECT_EQ(stick_->left_device_id, -1);
  }
}

TEST_F(StickTest, OnlyAPressOnTheLeftHalfStartsIt) {
  // The window is the layer's 960 wide: half is 480.
  for (double x : {480.0, 700.0}) {
    in().touch(1, true, x, 300);
    lad();
    in().touch(1, true, x - 100, 300);
    EXPECT_EQ(lad(), -1) << x;
    EXPECT_EQ(stick_->left_device_id, -1);
    in().touch(1, false, 0, 0);
    lad();
  }
  // Pressed on the left and dragged into the right half it still drives.
  in().touch(1, true, 470, 300);
  lad();
  in().touch(1, true, 900, 300);
  EXPECT_EQ(lad(), 0);
  EXPECT_EQ(stick_->left_device_id, 1);
  EXPECT_EQ(stick_->left_analog_distance, 430);
}

TEST_F(StickTest, ASecondPressTakesItOver) {
  in().touch(0, true, 100, 300);
  lad();
  in().touch(0, true, 100, 200);  // first finger up the screen
  EXPECT_EQ(lad(), 90);
  in().touch(2, true, 300, 300);  // second finger: a new centre
  EXPECT_EQ(lad(), -1);
  EXPECT_EQ(stick_->left_device_id, 2);
  EXPECT_EQ(stick_->left_start_x, 300);
  in().touch(2, true, 250, 300);
  EXPECT_EQ(lad(), 180);
  in().touch(0, false, 0, 0);  // the first finger's release changes nothing
  EXPECT_EQ(lad(), 180);
  EXPECT_EQ(stick_->left_device_id, 2);
  in().touch(2, false, 0, 0);  // the second's makes it idle, the first still down or not
  EXPECT_EQ(lad(), -1);
  EXPECT_EQ(stick_->left_device_id, -1);
}

TEST_F(StickTest, ATouchButtonOnTheLeftHalfAlsoStartsIt) {
  // The weapon-cycle button lies at 10..90 x 340..420 of the layer.
  in().touch(3, true, 50, 380);
  lad();
  EXPECT_EQ(stick_->left_device_id, 3);
  EXPECT_EQ(stick_->left_start_x, 50);
}

TEST_F(StickTest, RawCoordinatesAndTheWindowsOwnHalf) {
  // A wide window: the stick works in raw pixels, not in layer pixels.
  in().set_window_size(2000, 600);
  in().touch(0, true, 900, 300);  // beyond the layer's 480, within the window's 1000
  lad();
  in().touch(0, true, 900, 330);
  EXPECT_EQ(lad(), 270);
}

}  // namespace
