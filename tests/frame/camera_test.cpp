// The camera: following, look-ahead with the scope, parallax, checkpoints,
// the respawn point and the R key.
#include <gtest/gtest.h>

#include "combat/particles.h"
#include "frame/camera.h"
#include "frame/level_frame.h"
#include "player/corpse.h"
#include "player/pl1.h"
#include "support/sim.h"
#include "../player/player_room.h"

namespace {

// Runs small simulated rooms and checks the camera that comes with the first player: where it
// sits, how far it looks ahead, and what it does to the view, the parallax layers, the checkpoint
// and the current room. Tests set state on the live instances or hold keys, run whole frames, then
// read the results. The camera outlives the player, so a pointer to it stays good across a
// respawn, while the player has to be fetched again.
constexpr int kR = 82;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { game::register_all(); }
};

// The checks before the first frame show that start() alone makes the camera, sets its checkpoint
// to the player's position, sets the view speeds and starts the sound.
TEST_F(CameraTest, MadeByTheFirstPlayerAtItsPosition) {
  test::Sim sim(ptest::ground_room("pl1 300 381\n"));
  auto& w = sim.start();
  auto* c = w.first<cam>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(w.count<cam>(), 1);
  EXPECT_EQ(c->checkpoint_x, 300);
  EXPECT_EQ(c->checkpoint_y, 381);
  EXPECT_EQ(w.views[0].hspeed, 30);
  EXPECT_EQ(w.views[0].vspeed, 30);
  EXPECT_TRUE(w.sound.is_playing(rt::sound_id("sound14")));
  sim.frames(1);
  EXPECT_EQ(c->x, ptest::player(sim)->x);
  EXPECT_EQ(c->y, ptest::player(sim)->y);
}

TEST_F(CameraTest, LooksAheadWithTheScope) {
  test::Sim sim(ptest::ground_room("pl1 600 381\n", 2560));
  auto& w = sim.start();
  sim.frames(1);
  auto* c = w.first<cam>();
  auto* p = ptest::player(sim);
  p->wer = 3;  // the scope only stays up with the sniper rifle
  p->sniper = 1;
  p->dir = 0;
  for (int i = 1; i <= 25; ++i) {
    // The offset grows by 10 a frame: 220 after frame 22, 230 after frame 23. Frames 24 and 25
    // show that it stops there.
    sim.frames(1);
    p->sniper = 1;  // held as if the scope stays up
    EXPECT_EQ(c->mb, std::min(10 * i, 230)) << i;
  }
  EXPECT_EQ(c->x, p->x + 230);
  // Turning about sweeps it across in 46 frames.
  p->dir = 180;
  // From 230 to -230 is 460 pixels, which at 10 a frame takes 46 frames. The limit of 100 ends the
  // loop if the offset never gets there.
  int frames = 0;
  while (c->mb > -230 && frames < 100) {
    p->sniper = 1;
    p->dir = 180;
    p->ax = 90;  // aimed to the left, or the soldier faces right again
    sim.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 46);
  // Without the scope it comes back by 10 a frame.
  p->sniper = 0;
  // Five frames bring -230 to -180. Eighteen more reach 0, and the last two of the next twenty
  // show that it does not overshoot.
  sim.frames(5);
  EXPECT_EQ(c->mb, -180);
  sim.frames(20);
  EXPECT_EQ(c->mb, 0);
}

TEST_F(CameraTest, DrivesTheTwoParallaxLayers) {
  test::Sim sim(ptest::ground_room("pl1 1400 381\n", 2560) + "view 0 0 0 640 427 follow=cam hborder=320 vborder=213\n");
  auto& w = sim.start();
  sim.frames(120);
  const double left = w.views[0].x;
  // At 0 both layer checks below would compare 0 with 0 and prove nothing, so the view must have
  // moved first.
  ASSERT_GT(left, 0);
  sim.frames(1);
  // Set in the step from where the view stood before this frame's move.
  EXPECT_DOUBLE_EQ(w.backgrounds[0].x, left / 1.3);
  EXPECT_DOUBLE_EQ(w.backgrounds[1].x, left / 2);
}

TEST_F(CameraTest, RespawnsAtTheLastCheckpointWithTheFollowSpeedBack) {
  // A checkpoint ahead, then one behind it: the last one touched counts.
  test::Sim sim(ptest::ground_room("pl1 100 381\nobject69 400 416\nobject69 250 416\n", 1280));
  auto& w = sim.start();
  auto* c = w.first<cam>();
  EXPECT_EQ(c->checkpoint_x, 100);
  // Each walk ends when a strip disappears or the frame limit is reached, so a missed strip fails
  // the count check instead of hanging the test.
  w.input.key_down(rt::key::Right);
  while (w.count<object69>() == 2 && w.frame() < 200) sim.frames(1);
  w.input.key_up(rt::key::Right);
  ASSERT_EQ(w.count<object69>(), 1) << "the nearer one, at 250, is touched first";
  // The stored point is the player's own x at the moment of contact, not the strip's, hence the
  // tolerance of 20.
  EXPECT_NEAR(c->checkpoint_x, 250, 20);
  w.input.key_down(rt::key::Right);
  while (w.count<object69>() == 1 && w.frame() < 400) sim.frames(1);
  w.input.key_up(rt::key::Right);
  const double cx = c->checkpoint_x, cy = c->checkpoint_y;
  EXPECT_NEAR(cx, 400, 20);
  // Walk back: no more checkpoints, the point stays.
  w.input.key_down(rt::key::Left);
  sim.frames(30);
  w.input.key_up(rt::key::Left);
  EXPECT_EQ(c->checkpoint_x, cx);

  w.views[0].hspeed = 5;  // as a boss might leave it
  ptest::player(sim)->instance_destroy();
  // Copied before the frames run, since c goes on being updated and could not serve as its own
  // reference.
  const double cam_x = c->x, mb = c->mb;
  sim.frames(10);
  EXPECT_EQ(c->x, cam_x) << "between death and respawn the camera stays";
  EXPECT_EQ(c->mb, mb);
  sim.frames(25);
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(w.count<cam>(), 1) << "the new player finds the camera";
  EXPECT_EQ(w.views[0].hspeed, 30);
  // Fetched anew, because the player of the earlier frames was destroyed and this is another
  // instance.
  const pl1* p = ptest::player(sim);
  EXPECT_EQ(p->x, cx);
  EXPECT_NEAR(p->y, cy, 1);
}

TEST_F(CameraTest, CheckpointBehindMovesThePointBack) {
  test::Sim sim(ptest::ground_room("object69 250 416\npl1 300 381\nobject69 400 416\n"));
  auto& w = sim.start();
  auto* c = w.first<cam>();
  w.input.key_down(rt::key::Right);
  while (w.count<object69>() == 2 && w.frame() < 200) sim.frames(1);
  w.input.key_up(rt::key::Right);
  EXPECT_NEAR(c->checkpoint_x, 400, 20);
  w.input.key_down(rt::key::Left);
  while (w.count<object69>() == 1 && w.frame() < 400) sim.frames(1);
  w.input.key_up(rt::key::Left);
  EXPECT_NEAR(c->checkpoint_x, 250, 20);
  // No frame runs between the touch and this check, so the player still stands exactly where the
  // point was taken.
  EXPECT_EQ(c->checkpoint_x, ptest::player(sim)->x);
}

TEST_F(CameraTest, DeathBeforeAnyCheckpointComesBackAtTheStart) {
  test::Sim sim(ptest::ground_room("pl1 150 381\n"));
  auto& w = sim.start();
  // Walking off first makes the check count: a player dying where it started would come back at
  // 150 under either rule.
  w.input.key_down(rt::key::Right);
  sim.frames(20);
  w.input.key_up(rt::key::Right);
  ptest::player(sim)->instance_destroy();
  sim.frames(35);
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(ptest::player(sim)->x, 150);
}

TEST_F(CameraTest, RKeyGoesToSelectFromAnyLevel) {
  for (const char* extra : {"", "object69 900 416\n"}) {
    test::Sim sim(ptest::ground_room(std::string("pl1 150 381\n") + extra));
    sim.add_room(test::empty_room("sel"));
    auto& w = sim.start();
    sim.frames(1);
    w.input.key_down(kR);
    sim.frames(1);
    EXPECT_EQ(w.room_name(), "sel") << extra;
  }
}

TEST_F(CameraTest, SecondCameraKindFollowsButOwnsNoViewOrKey) {
  test::Sim sim(ptest::ground_room("pl1 150 381\ncammaster 0 0\n"));
  sim.add_room(test::empty_room("sel"));
  auto& w = sim.start();
  auto* m = w.first<cammaster>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(w.count<cam>(), 1) << "it does not answer as the camera";
  EXPECT_EQ(m->checkpoint_x, 150);
  sim.frames(1);
  EXPECT_EQ(m->x, 150);
  // With the real camera gone, just the second kind is left to answer the key. Room "sel" exists,
  // so staying in "t" is not for want of a target.
  w.first<cam>()->instance_destroy();
  w.input.key_down(kR);
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "t");
}

}  // namespace
