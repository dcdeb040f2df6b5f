// Walking, stepping over, turning, crouching, jumping and aiming by keyboard,
// gamepad and the touch stick's user events.
#include <gtest/gtest.h>

#include <vector>

#include "frame/joystick.h"
#include "player_room.h"

namespace {

using ptest::ground_room;
using ptest::hold;
using ptest::kGround;
using ptest::kStandY;
using ptest::at;
using ptest::player;

// ---- walking over steps ----

struct StepCase {
  int height;  // of the block in the way
  bool over;
};

class PlayerStepOver : public ::testing::TestWithParam<StepCase> {};

TEST_P(PlayerStepOver, WalksOverUpTo10Pixels) {
  const StepCase c = GetParam();
  // A 32-pixel block at x 300..332 standing `height` above the ground.
  const std::string block = "object1 300 " + std::to_string(static_cast<int>(kGround) - c.height) + "\n";
  // The starts mirror each other about the block's middle at 316: 200 and 432 are both 116 pixels
  // away.
  for (int side : {1, -1}) {
    test::Sim sim(ground_room(block + at(side > 0 ? 200 : 432, kStandY)));
    auto& w = sim.start();
    pl1* p = player(sim);
    sim.frames(2);
    const int key = side > 0 ? rt::key::Right : rt::key::Left;
    w.input.key_down(key);
    // Until the soldier stands over the middle of the block, or gives up.
    for (int f = 0; f < 40; ++f) {
      sim.frames(1);
      // Leaving the loop here keeps the soldier from walking off the far side. At 6 pixels a frame
      // the 112 pixels take 19 frames, so only a blocked soldier uses up all 40.
      if (side > 0 ? p->x >= 312 : p->x <= 320) break;
    }
    w.input.key_up(key);
    sim.frames(3);
    if (c.over) {
      // On the block, within the pixel a move toward contact can leave.
      EXPECT_LE(p->y, kStandY - c.height) << "side " << side;
      // For a height of 10, y must lie above kStandY - 11 and at or below kStandY - 10.
      EXPECT_GT(p->y, kStandY - c.height - 1) << "side " << side;
      EXPECT_GT(p->box_right(), 300) << "side " << side;
      EXPECT_LT(p->box_left(), 332) << "side " << side;
    } else {
      // A block too high must neither lift the soldier nor let the mask overlap it.
      EXPECT_EQ(p->y, kStandY) << "side " << side;
      if (side > 0)
        EXPECT_LE(p->box_right(), 300);
      else
        EXPECT_GE(p->box_left(), 332);
    }
  }
}

// 10 and 11 are the two sides of the limit.
INSTANTIATE_TEST_SUITE_P(Heights, PlayerStepOver,
                         ::testing::Values(StepCase{1, true}, StepCase{2, true}, StepCase{3, true},
                                           StepCase{6, true}, StepCase{10, true}, StepCase{11, false},
                                           StepCase{20, false}));

// By key, characters 0 and 1 walk 6 pixels a frame and 2 and 3 walk 7; the stick moves even
// character 2 by 6.
TEST(PlayerWalk, WalkingStepByKeyAndByStick) {
  struct Case {
    double character;
    bool stick;
    double per_frame;
  };
  for (const Case& c :
       {Case{0, false, 6}, Case{1, false, 6}, Case{2, false, 7}, Case{3, false, 7}, Case{2, true, 6}}) {
    test::Sim sim(ground_room(at(200, kStandY)));
    auto& w = sim.start();
    w.globals.character = c.character;
    pl1* p = player(sim);
    sim.frames(2);
    if (c.stick) {
      w.input.touch(0, true, 100, 300);
      sim.frames(1);
      w.input.touch(0, true, 140, 300);  // dragged right
      sim.frames(2);                     // the stick steps after the soldier
      // Measured only once the drag has reached the soldier, so all four frames counted are full
      // steps: 4 * 6 = 24.
      const double x0 = p->x;
      sim.frames(4);
      EXPECT_EQ(p->x - x0, 4 * c.per_frame);
    } else {
      hold(sim, rt::key::Right, 4);
      // Counted from the starting x, so the key has to act in the very frame it goes down: 28
      // pixels for character 2.
      EXPECT_EQ(p->x - 200, 4 * c.per_frame) << c.character;
    }
    EXPECT_EQ(p->run, 1);
    EXPECT_EQ(p->dir, 0);
  }
}

TEST(PlayerWalk, RunFlagHolds2FramesAndTheRunBobCycles) {
  test::Sim sim(ground_room(at(200, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  hold(sim, rt::key::Right, 3);
  EXPECT_EQ(p->run, 1);
  EXPECT_EQ(p->ty, 3);
  EXPECT_EQ(p->legs_R, rt::sprite_id("body0_legs_run_R"));
  // The last walking frame renews the flag: it survives the first frame without the key and falls
  // in the second, and the legs go idle with it.
  sim.frames(1);
  EXPECT_EQ(p->run, 1);
  sim.frames(1);
  EXPECT_EQ(p->run, 0);
  EXPECT_EQ(p->legs_R, rt::sprite_id("body0_legs_idle"));
}

// ---- turning ----

struct TurnCase {
  int key;
  double ax0, dir0;
  double ax, dir;
};

class PlayerTurn : public ::testing::TestWithParam<TurnCase> {};

// Left keeps an aim below 180 and turns any other to 90; Right keeps one above 180 and turns any
// other to 270. Straight up is therefore not symmetrical: Right changes 0 to 270 but leaves 360
// alone. The facing follows the key in every case.
TEST_P(PlayerTurn, WalkKeysSetTheAimOnTheGround) {
  const TurnCase c = GetParam();
  test::Sim sim(
      ground_room(at(200, kStandY, "ax=" + std::to_string(c.ax0) + " dir=" + std::to_string(c.dir0))));
  sim.start();
  pl1* p = player(sim);
  hold(sim, c.key, 1);
  EXPECT_EQ(p->ax, c.ax);
  EXPECT_EQ(p->dir, c.dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerTurn,
    ::testing::Values(TurnCase{rt::key::Left, 270, 0, 90, 180}, TurnCase{rt::key::Left, 300, 0, 90, 180},
                      TurnCase{rt::key::Left, 180, 180, 90, 180},  // 180 is not below 180
                      TurnCase{rt::key::Left, 0, 0, 0, 180},       // straight up stays up
                      TurnCase{rt::key::Left, 60, 180, 60, 180}, TurnCase{rt::key::Right, 90, 180, 270, 0},
                      TurnCase{rt::key::Right, 0, 180, 270, 0},
                      TurnCase{rt::key::Right, 360, 0, 360, 0},  // 360 is above 180
                      TurnCase{rt::key::Right, 300, 0, 300, 0}));

TEST(PlayerTurn, InTheAirSidewaysWithoutTurning) {
  test::Sim sim(ground_room(at(200, kStandY)));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Space, 1);
  // The rest means something only in the air; on the ground Left would turn the soldier.
  ASSERT_EQ(p->jump, 1);
  hold(sim, rt::key::Left, 3);
  // Three frames of 6 pixels, while facing, aim and run flag stay as they were.
  EXPECT_EQ(p->x, 200 - 18);
  EXPECT_EQ(p->dir, 0);
  EXPECT_EQ(p->ax, 270);
  EXPECT_EQ(p->run, 0);
}

TEST(PlayerTurn, TheScopeGoesDownWithAWalkKey) {
  test::Sim sim(ground_room(at(200, kStandY, "wer=3 sniper=1 ax=250")));
  sim.start();
  pl1* p = player(sim);
  // One frame both lowers the scope and applies the usual turn: 250 is not below 180, so the aim
  // becomes 90.
  hold(sim, rt::key::Left, 1);
  EXPECT_EQ(p->sniper, 0);
  EXPECT_EQ(p->ax, 90);
  EXPECT_EQ(p->dir, 180);
}

// ---- crouching ----

TEST(PlayerCrouch, DownCrouchesTurnsWithoutMovingAndHolds5Frames) {
  test::Sim sim(ground_room(at(200, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  auto& in = sim.world().input;
  in.key_down(rt::key::Down);
  sim.frames(1);
  EXPECT_EQ(p->crawl, 1);
  EXPECT_EQ(p->sight, 1);
  EXPECT_EQ(p->ru, 14);
  EXPECT_EQ(p->sprite, rt::sprite_id("sprite17"));
  EXPECT_EQ(p->legs_R, rt::sprite_id("body0_crawl_a"));
  // With Down still held, Left changes the facing but must not move x.
  in.key_down(rt::key::Left);
  sim.frames(2);
  EXPECT_EQ(p->x, 200);
  EXPECT_EQ(p->dir, 180);
  in.key_up(rt::key::Left);
  // Both keys go up before the next frame, so Left never acts on its own and starts a walk.
  in.key_up(rt::key::Down);
  std::vector<double> crawl;
  for (int i = 0; i < 6; ++i) {
    sim.frames(1);
    crawl.push_back(p->crawl);
  }
  // The last frame with Down renews the crouch: four more frames keep it and the fifth ends it.
  EXPECT_EQ(crawl, (std::vector<double>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(p->sprite, rt::sprite_id("sprite11"));
  // Changing to the crouching sprite and back must not shift the soldier off the ground.
  EXPECT_EQ(p->y, kStandY);
}

// ---- jumping ----

TEST(PlayerJump, SpaceFromTheGroundAndAgainOnLanding) {
  test::Sim sim(ground_room(at(200, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  auto& in = sim.world().input;
  in.key_down(rt::key::Space);
  sim.frames(1);
  EXPECT_EQ(p->jump, 1);
  EXPECT_EQ(p->vspeed(), -15.5);
  // The take-off speed is set before the frame's motion and is carried in full, with no gravity
  // taken off it yet.
  EXPECT_EQ(p->y, kStandY - 15.5);
  // Held, it jumps again as soon as the ground is within 4 pixels.
  int takeoffs = 1;
  // With gravity at 1.5 a frame, a flight lasts about 21 frames, so 60 leave room for another
  // take-off.
  for (int f = 0; f < 60; ++f) {
    const double before = p->vspeed();
    sim.frames(1);
    // A take-off is the speed changing to exactly -15.5. Checking the speed before the frame keeps
    // the first jump, already counted, from being counted again.
    if (p->vspeed() == -15.5 && before != -15.5) ++takeoffs;
  }
  in.key_up(rt::key::Space);
  EXPECT_GE(takeoffs, 2);
}

TEST(PlayerJump, NoJumpInTheAir) {
  test::Sim sim(ground_room(at(200, 200)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(3);
  hold(sim, rt::key::Space, 1);
  // A jump would have made the speed negative; a positive one shows the fall went on.
  EXPECT_GT(p->vspeed(), 0);
}

// ---- aiming ----

struct AimCase {
  std::string fields;
  int key;  // held for the frames listed
  // The aim and facing expected after each frame, the starting values left out.
  std::vector<std::pair<double, double>> ax_dir;
};

class PlayerAimUp : public ::testing::TestWithParam<AimCase> {};

// Up turns the aim by 10 a frame, rising when facing right and falling when facing left. It rests
// only on exactly 360 or 0, so a start that is not a multiple of 10 runs past the stop and wraps.
TEST_P(PlayerAimUp, StopsOnlyOnExactValues) {
  const AimCase& c = GetParam();
  test::Sim sim(ground_room(at(200, kStandY, c.fields)));
  sim.start();
  pl1* p = player(sim);
  auto& in = sim.world().input;
  in.key_down(c.key);
  for (size_t i = 0; i < c.ax_dir.size(); ++i) {
    sim.frames(1);
    EXPECT_EQ(p->ax, c.ax_dir[i].first) << "frame " << i + 1;
    EXPECT_EQ(p->dir, c.ax_dir[i].second) << "frame " << i + 1;
  }
  in.key_up(c.key);
}

// The n frames after the start, facing right: right_from(270, 9) is 280, 290 and so on to 360.
std::vector<std::pair<double, double>> right_from(double ax, int n) {
  std::vector<std::pair<double, double>> v;
  for (int i = 1; i <= n; ++i) v.push_back({ax + 10 * i, 0});
  return v;
}

AimCase wrap_through_1() {
  // From 268 Up passes 358 to 368, wrapped to 1 (facing left for a frame),
  // then -9, wrapped to 360 facing right, where it stops.
  AimCase c{"ax=268", rt::key::Up, right_from(268, 9)};
  c.ax_dir.push_back({1, 180});
  c.ax_dir.push_back({360, 0});
  // Repeated to show that the aim has come to rest.
  c.ax_dir.push_back({360, 0});
  return c;
}

AimCase left_to_0() {
  AimCase c{"ax=90 dir=180", rt::key::Up, {}};
  // Nine steps of 10 from 90 land exactly on 0, so nothing wraps here.
  for (int i = 1; i <= 9; ++i) c.ax_dir.push_back({90 - 10 * i, 180});
  c.ax_dir.push_back({0, 180});  // at 0 the facing stays
  return c;
}

AimCase left_wraps_to_360() {
  AimCase c{"ax=88 dir=180", rt::key::Up, {}};
  // Starting from 88, the eighth step gives 8 and the ninth misses 0.
  for (int i = 1; i <= 8; ++i) c.ax_dir.push_back({88 - 10 * i, 180});
  c.ax_dir.push_back({360, 0});  // -2 wraps to 360, which faces right
  c.ax_dir.push_back({360, 0});
  return c;
}

// With no fields given the soldier starts at 270 facing right, and nine steps reach 360 exactly.
AimCase straight_up() {
  AimCase c{"", rt::key::Up, right_from(270, 9)};
  c.ax_dir.push_back({360, 0});
  c.ax_dir.push_back({360, 0});
  return c;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerAimUp,
                         ::testing::Values(straight_up(), wrap_through_1(), left_to_0(),
                                           left_wraps_to_360()));

TEST(PlayerAim, UpRightAfterWalkingAimsAt300) {
  for (int side : {1, -1}) {
    test::Sim sim(ground_room(at(300, kStandY)));
    sim.start();
    pl1* p = player(sim);
    hold(sim, side > 0 ? rt::key::Right : rt::key::Left, 2);
    hold(sim, rt::key::Up, 1);  // run is still 1
    // The run flag left by the walk makes Up jump straight to the diagonal. Without it, one frame
    // would give 280 on the right or 80 on the left.
    EXPECT_EQ(p->ax, side > 0 ? 300 : 60);
  }
}

TEST(PlayerAim, TheScopeTurnsTheAimByOneDegree) {
  test::Sim sim(ground_room(at(300, kStandY, "wer=3 sniper=1")));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Up, 3);
  // 270 + 3, then 273 - 5 = 268: with the scope up the turn goes through 270 without stopping.
  EXPECT_EQ(p->ax, 273);
  hold(sim, rt::key::Down, 5);
  EXPECT_EQ(p->ax, 268);
  EXPECT_EQ(p->crawl, 0);  // no crouch with the scope up
}

// Down is held for the given number of frames from ax0, by key or by stick, and ax is the aim at
// the end.
struct AirDown {
  bool stick;
  double ax0;
  int frames;
  double ax;
};

class PlayerAimDownInTheAir : public ::testing::TestWithParam<AirDown> {};

// A tall room: the soldier falls for a long time.
TEST_P(PlayerAimDownInTheAir, StopsAt220OnlyOnEquality) {
  const AirDown c = GetParam();
  // The jump flag starts the soldier off as airborne. Falling at most 51.5 pixels a frame, it
  // stays far above the bottom for the 22 frames of the longest case.
  test::Sim sim(test::empty_room("t", 640, 20000) + at(200, 100, "jump=1 ax=" + std::to_string(c.ax0)));
  auto& w = sim.start();
  pl1* p = player(sim);
  if (c.stick) {
    w.input.touch(0, true, 100, 300);
    sim.frames(1);
    w.input.touch(0, true, 100, 340);  // dragged down
    sim.frames(1);                     // the stick takes the drag; the soldier reads it the frame after
    // No turn has happened yet, so the frames run below are exactly the number of turns.
    ASSERT_EQ(p->ax, c.ax0);
  } else {
    w.input.key_down(rt::key::Down);
  }
  sim.frames(c.frames);
  EXPECT_EQ(p->ax, c.ax);
  EXPECT_EQ(p->crawl, 0);
}

// The key turns by 10 a frame and the stick by 3. By key, 270 reaches 220 in 5 frames and stays,
// while 268 goes to 218 and on to 208. By stick, 268 - 16 * 3 = 220 stops, but 270 gives 222 and
// then 219, missing it.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerAimDownInTheAir,
                         ::testing::Values(AirDown{false, 270, 5, 220}, AirDown{false, 270, 9, 220},
                                           AirDown{false, 268, 5, 218},  // passes 220
                                           AirDown{false, 268, 6, 208}, AirDown{true, 268, 16, 220},
                                           AirDown{true, 268, 20, 220}, AirDown{true, 270, 16, 222},
                                           AirDown{true, 270, 17, 219}));

// Unlike Up after walking left, which aims at 60, the up-left drag neither mirrors the aim nor
// turns the soldier.
TEST(PlayerAim, DiagonalStickAimsAt300WhicheverDiagonal) {
  struct Case {
    double dx, dy;  // the drag, raw pixels
  };
  for (const Case& c : {Case{30, -20}, Case{-30, -20}}) {
    test::Sim sim(ground_room(at(300, kStandY)));
    auto& w = sim.start();
    pl1* p = player(sim);
    w.input.touch(1, true, 200, 300);
    sim.frames(1);
    w.input.touch(1, true, 200 + c.dx, 300 + c.dy);
    sim.frames(3);
    EXPECT_EQ(p->ax, 300) << c.dx;  // facing right either way
    EXPECT_EQ(p->ld, 1);
    // A diagonal drag aims without walking.
    EXPECT_EQ(p->x, 300);
  }
}

TEST(PlayerAim, KeyAndStickBothActInOneFrame) {
  test::Sim sim(ground_room(at(300, kStandY)));
  auto& w = sim.start();
  pl1* p = player(sim);
  w.input.touch(0, true, 200, 300);
  sim.frames(1);
  w.input.touch(0, true, 200, 260);  // stick Up
  sim.frames(1);
  // The soldier reads the stick a frame after the drag, which is the frame the key is held, so
  // both turns fall together: 270 + 10 + 10 = 290.
  hold(sim, rt::key::Up, 1);
  EXPECT_EQ(p->ax, 290);  // once by the key, once by the stick
  EXPECT_EQ(p->lad, w.globals.d_Up);
}

}  // namespace
