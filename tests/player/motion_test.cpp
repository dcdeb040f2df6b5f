// The soldier's own frame: the aim's swing back to level, falling and
// landing, one-way platforms, ladders and the blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/explosion.h"
#include "frame/shell_stubs.h"
#include "frame/terrain.h"
#include "player_room.h"

namespace {

using ptest::ground_room;
using ptest::hold;
using ptest::kGround;
using ptest::kStandY;
using ptest::at;
using ptest::player;

// ---- the aim return ----

struct AimReturn {
  double dir, ax;
  std::vector<double> then;  // ax after each step
  double idle_at_rest;       // the gun lowers only at exactly level
};

class PlayerAimReturn : public ::testing::TestWithParam<AimReturn> {};

TEST_P(PlayerAimReturn, SwingsBackBy4AndMayRestShortOfLevel) {
  const AimReturn c = GetParam();
  test::Sim sim(ground_room(
      at(200, kStandY, "ax=" + std::to_string(c.ax) + " dir=" + std::to_string(c.dir) + " sg=1")));
  sim.start();
  pl1* p = player(sim);
  for (size_t i = 0; i < c.then.size(); ++i) {
    sim.frames(1);
    EXPECT_EQ(p->ax, c.then[i]) << "step " << i + 1;
    EXPECT_EQ(p->dir, c.dir);
  }
  sim.frames(6);
  EXPECT_EQ(p->ax, c.then.back());
  EXPECT_EQ(p->idle, c.idle_at_rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerAimReturn,
    ::testing::Values(AimReturn{0, 280, {276, 272, 268, 268, 268}, 0},
                      AimReturn{0, 290, {286, 282, 278, 274, 270, 270}, 35},
                      AimReturn{0, 230, {234, 238, 242, 246, 250, 254, 258, 262, 266, 270, 270}, 35},
                      AimReturn{180, 100, {96, 92, 88, 88}, 0},
                      AimReturn{180, 110, {106, 102, 98, 94, 90, 90}, 35},
                      AimReturn{
                          180, 140, {136, 132, 128, 124, 120, 116, 112, 108, 104, 100, 96, 92, 88}, 0}));

TEST(PlayerAim, TheReturnStarts3FramesAfterTheLastAimInput) {
  test::Sim sim(ground_room(at(200, kStandY)));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Up, 1);
  EXPECT_EQ(p->ax, 280);
  std::vector<double> seen;
  for (int i = 0; i < 5; ++i) {
    sim.frames(1);
    seen.push_back(p->ax);
  }
  EXPECT_EQ(seen, (std::vector<double>{280, 280, 276, 272, 268}));
}

TEST(PlayerAim, NoDriftWhileScoped) {
  test::Sim sim(ground_room(at(200, kStandY, "ax=300 sg=1 wer=3 sniper=1")));
  sim.start();
  pl1* p = player(sim);
  sim.frames(10);
  EXPECT_EQ(p->ax, 300);
  EXPECT_EQ(p->sg, 0);
  p->wer = 0;  // the scope goes down with any other weapon
  sim.frames(3);
  EXPECT_EQ(p->ax, 300);
  sim.frames(1);
  EXPECT_EQ(p->ax, 296);
}

// ---- falling and landing ----

struct Fall {
  double gap;  // pixels between the soldier's mask and the ground
  double start_jump;
  bool flinch;
};

class PlayerFall : public ::testing::TestWithParam<Fall> {};

TEST_P(PlayerFall, OnlyALongFallLandsWithTheFlinch) {
  const Fall c = GetParam();
  test::Sim sim(ground_room(at(200, kStandY - c.gap, "jump=" + std::to_string(c.start_jump))));
  sim.start();
  pl1* p = player(sim);
  std::vector<double> hits;
  bool armed = false;
  for (int i = 0; i < 60; ++i) {
    sim.frames(1);
    hits.push_back(p->hit);
    armed = armed || p->timer_left(0) > 0;  // only a landing arms it here
  }
  EXPECT_EQ(std::count(hits.begin(), hits.end(), -20), c.flinch ? 1 : 0);
  EXPECT_EQ(armed, c.flinch);
  if (c.flinch) {
    const auto i = std::find(hits.begin(), hits.end(), -20);
    ASSERT_LE(i + 5, hits.end());
    EXPECT_EQ(std::vector<double>(i, i + 5), (std::vector<double>{-20, -15, -10, -5, 0}));
  }
  EXPECT_EQ(p->jump, 0);
  EXPECT_EQ(p->vspeed(), 0);
  // At rest less than 2 pixels up: gravity needs the position 2 lower free.
  EXPECT_GT(p->y, kStandY - 2);
  EXPECT_LE(p->y, kStandY);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerFall,
                         ::testing::Values(Fall{2, 1, false},  // within 3 pixels: settles, even in a jump
                                           Fall{3, 0, false}, Fall{12, 0, false},
                                           // Already in a jump: from a reset 3 pixels up it flinches,
                                           // from 2.5 it does not.
                                           Fall{7.5, 1, true}, Fall{7, 1, false}, Fall{40, 0, true},
                                           Fall{200, 0, true}));

TEST(PlayerFall, TheJumpFlagRisesInTheFirstStepFasterThan5) {
  test::Sim sim(ground_room(at(200, 100)));
  sim.start();
  pl1* p = player(sim);
  std::vector<double> jumps, speeds;
  for (int i = 0; i < 6; ++i) {
    speeds.push_back(p->vspeed());
    sim.frames(1);
    jumps.push_back(p->jump);
  }
  // The step sees the speed the last motion left: 0, 1.5, 3, 4.5, 6.
  EXPECT_EQ(speeds, (std::vector<double>{0, 1.5, 3, 4.5, 6, 7.5}));
  EXPECT_EQ(jumps, (std::vector<double>{0, 0, 0, 0, 1, 1}));
}

TEST(PlayerFall, SpeedIsCappedAt50) {
  test::Sim sim(test::empty_room("t", 640, 8000) + at(200, 100));
  sim.start();
  pl1* p = player(sim);
  double top = 0;
  for (int i = 0; i < 50; ++i) {
    sim.frames(1);
    if (p->vspeed() > top) top = p->vspeed();
  }
  // The cap comes before this frame's gravity: 50 + 1.5 is the most the motion carries.
  EXPECT_EQ(top, 51.5);
}

// ---- one-way platforms ----

// A platform 96 wide, its top at 300; a soldier standing on it has y 266.
std::string platform_room(const std::string& extra) {
  return ground_room("oneway 320 300 scale_x=3\n" + extra);
}

TEST(PlayerPlatform, LandsOnItFromAboveWithTheFlinch) {
  test::Sim sim(platform_room(at(360, 150)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(30);
  EXPECT_EQ(p->y, 266);
  EXPECT_EQ(p->one_way_pl, 1);
  EXPECT_EQ(p->jump, 0);
  EXPECT_EQ(p->gravity, 0);
  EXPECT_EQ(p->vspeed(), 0);
}

TEST(PlayerPlatform, PassedThroughFromBelowAndLandedOnFromAbove) {
  // Low enough to reach: a jump lifts the soldier 88 pixels.
  test::Sim sim(ground_room("oneway 320 340 scale_x=3\n" + at(360, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  hold(sim, rt::key::Space, 1);
  double top = p->y;
  for (int i = 0; i < 40; ++i) {
    sim.frames(1);
    if (p->y < top) top = p->y;
  }
  EXPECT_LT(top, 306);   // rose past the platform's top
  EXPECT_EQ(p->y, 306);  // and came down on it
  EXPECT_EQ(p->one_way_pl, 1);
}

TEST(PlayerPlatform, TooHighToLandOnFromAJumpBelow) {
  // The apex (y 293) is not more than 10 above the platform's top: no landing.
  test::Sim sim(platform_room(at(360, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  hold(sim, rt::key::Space, 1);
  sim.frames(40);
  EXPECT_EQ(p->one_way_pl, 0);
  EXPECT_GT(p->y, kStandY - 1);
}

TEST(PlayerPlatform, WalkingOffTheEdgeHangs5Frames) {
  test::Sim sim(platform_room(at(400, 266)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(3);
  ASSERT_EQ(p->one_way_pl, 1);
  auto& in = sim.world().input;
  in.key_down(rt::key::Right);
  int last_contact = -1;
  for (int f = 0; f < 10 && last_contact < 0; ++f) {
    sim.frames(1);
    if (!p->place_meeting<oneway>(p->x, p->y)) last_contact = f;
  }
  in.key_up(rt::key::Right);
  ASSERT_GE(last_contact, 0);
  // The last contact armed timer 11 with 5: the flag holds through four more
  // steps, and the fifth frame's step applies gravity.
  std::vector<double> flags{p->one_way_pl}, ys{p->y};
  for (int f = 0; f < 5; ++f) {
    sim.frames(1);
    flags.push_back(p->one_way_pl);
    ys.push_back(p->y);
  }
  EXPECT_EQ(flags, (std::vector<double>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(ys, (std::vector<double>{266, 266, 266, 266, 267.5, 270.5}));
}

TEST(PlayerPlatform, AJumpFromItRisesWithoutGravityUntilTheFlagFalls) {
  test::Sim sim(platform_room(at(360, 266)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(3);
  hold(sim, rt::key::Space, 1);
  EXPECT_EQ(p->jump, 1);
  std::vector<double> speeds{p->vspeed()};
  for (int f = 0; f < 6; ++f) {
    sim.frames(1);
    speeds.push_back(p->vspeed());
  }
  EXPECT_EQ(speeds, (std::vector<double>{-10, -10, -10, -10, -8.5, -7, -5.5}));
}

TEST(PlayerPlatform, GamepadJumpsAreLower) {
  struct Case {
    std::string room;
    double want;
  };
  for (const Case& c : {Case{platform_room(at(360, 266)), -8}, Case{ground_room(at(200, kStandY)), -12.5}}) {
    test::Sim sim(c.room);
    auto& w = sim.start();
    pl1* p = player(sim);
    sim.frames(3);
    w.input.button_down(1);
    sim.frames(1);
    w.input.button_up(1);
    EXPECT_EQ(p->jump, 1);
    EXPECT_EQ(p->vspeed(), c.want);
  }
}

TEST(PlayerPlatform, NoCrouchOnAPlatform) {
  test::Sim sim(platform_room(at(360, 266)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(3);
  hold(sim, rt::key::Down, 4);
  EXPECT_EQ(p->crawl, 0);
  EXPECT_EQ(p->y, 266);
}

// ---- ladders ----

// A ladder of 6 cells whose top is at 224 and foot on the ground.
std::string ladder_room(const std::string& extra) {
  return ground_room("legend H ladder\ngrid 32 32 320 224\nH\nH\nH\nH\nH\nH\nendgrid\n" + extra);
}

TEST(PlayerLadder, GrabbedWithin5FramesOfAnUpInput) {
  for (int wait = 0; wait <= 6; ++wait) {
    // Up once, then a ladder comes to the soldier `wait` frames later.
    test::Sim sim(ground_room(at(200, kStandY)));
    auto& w = sim.start();
    pl1* p = player(sim);
    sim.frames(2);
    w.input.key_down(rt::key::Up);
    for (int f = 0; f <= wait; ++f) {
      if (f == wait) w.create<ladder>(190, 352);
      sim.frames(1);
      if (f == 0) w.input.key_up(rt::key::Up);
    }
    const bool grabbed = wait < 5;
    EXPECT_EQ(p->leader, grabbed ? 1 : 0) << "wait " << wait;
    EXPECT_EQ(p->x, grabbed ? 190 + 17 : 200) << "wait " << wait;
  }
}

TEST(PlayerLadder, ClimbsHoldsAndLetsGo5FramesAfterTheLastContact) {
  test::Sim sim(ladder_room(at(330, kStandY)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(2);
  auto& in = sim.world().input;
  in.key_down(rt::key::Up);
  sim.frames(1);
  ASSERT_EQ(p->leader, 1);
  EXPECT_EQ(p->x, 337);
  const double y0 = p->y;
  sim.frames(4);
  EXPECT_EQ(p->y, y0 - 20);  // 5 pixels a frame
  EXPECT_DOUBLE_EQ(p->ld_img, 4 * 0.8);
  in.key_up(rt::key::Up);
  // Resting on the ladder: no fall.
  sim.frames(20);
  EXPECT_EQ(p->y, y0 - 20);
  EXPECT_EQ(p->leader, 1);
  // Climb out over the top; Up keeps climbing while the flag holds.
  in.key_down(rt::key::Up);
  int last_contact = -1;
  for (int f = 0; f < 60 && last_contact < 0; ++f) {
    sim.frames(1);
    if (!p->place_meeting<ladder>(p->x, p->y)) last_contact = f;
  }
  ASSERT_GE(last_contact, 0);
  std::vector<double> flags{p->leader}, ys{p->y};
  for (int f = 0; f < 5; ++f) {
    sim.frames(1);
    flags.push_back(p->leader);
    ys.push_back(p->y);
  }
  in.key_up(rt::key::Up);
  EXPECT_EQ(flags, (std::vector<double>{1, 1, 1, 1, 0, 0}));
  // Up climbs on past the top while the flag holds; then gravity takes over.
  EXPECT_EQ(ys[1], ys[0] - 5);
  EXPECT_EQ(ys[3], ys[0] - 15);
  EXPECT_GT(ys[5], ys[4]);
}

TEST(PlayerLadder, DownAtTheFootLetsGoAndCrouchesInTheSameFrame) {
  test::Sim sim(ladder_room(at(330, kStandY)));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Up, 1);
  ASSERT_EQ(p->leader, 1);
  sim.frames(6);  // the request is over, the contact holds the soldier
  ASSERT_EQ(p->ld, 0);
  ASSERT_EQ(p->leader, 1);
  hold(sim, rt::key::Down, 1);
  EXPECT_EQ(p->leader, 0);
  EXPECT_EQ(p->crawl, 1);
  EXPECT_EQ(p->y, kStandY);
}

TEST(PlayerLadder, ARecentUpGrabsItAgainAtTheFoot) {
  test::Sim sim(ladder_room(at(330, kStandY)));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Up, 1);
  hold(sim, rt::key::Down, 1);
  // Down let go and crouched, but the Up of the frame before still asks for the ladder.
  EXPECT_EQ(p->crawl, 1);
  EXPECT_EQ(p->leader, 1);
}

TEST(PlayerLadder, DownFromAPlatformGrabsTheLadderBelow) {
  // The platform covers the ladder's top.
  test::Sim sim(ladder_room("oneway 288 224 scale_x=3\n" + at(337, 190)));
  sim.start();
  pl1* p = player(sim);
  sim.frames(3);
  ASSERT_EQ(p->one_way_pl, 1);
  hold(sim, rt::key::Down, 1);
  EXPECT_EQ(p->leader, 1);
  EXPECT_EQ(p->crawl, 0);
  hold(sim, rt::key::Down, 4);
  EXPECT_EQ(p->y, 190 + 20);
}

TEST(PlayerLadder, JumpsOffSidewaysOnlyOnceTheRequestIsOver) {
  test::Sim sim(ladder_room(at(330, 300)));
  sim.start();
  pl1* p = player(sim);
  hold(sim, rt::key::Up, 1);
  ASSERT_EQ(p->leader, 1);
  const double x0 = p->x;
  // Within 5 frames of the Up, Left does nothing on a ladder.
  hold(sim, rt::key::Left, 2);
  EXPECT_EQ(p->x, x0);
  EXPECT_EQ(p->leader, 1);
  sim.frames(3);
  ASSERT_EQ(p->ld, 0);
  hold(sim, rt::key::Left, 1);
  EXPECT_EQ(p->leader, 0);
  EXPECT_EQ(p->jump, 1);
  EXPECT_EQ(p->x, x0 - 16);             // 10 off the ladder and 6 in the air
  EXPECT_EQ(p->vspeed(), -12.5 + 1.5);  // gravity is back in the same step
}

// ---- the blast ----

TEST(PlayerBlast, HurtsOnlyWhileItsFrameIs1) {
  for (int made_at : {0, 1}) {
    test::Sim sim(ground_room(at(200, kStandY)));
    auto& w = sim.start();
    pl1* p = player(sim);
    sim.frames(61);  // past the invulnerability
    w.create<object26>(200, 380);
    // Made a frame late, its damaging frame is already past when the soldier walks in.
    if (made_at == 1) {
      p->x = 900;
      sim.frames(1);
      p->x = 200;
    }
    sim.frames(1);
    const double heal = made_at == 0 ? 65 : 100;
    EXPECT_EQ(p->heal, heal) << made_at;
    EXPECT_EQ(p->hit, made_at == 0 ? 40 : 0);
    EXPECT_EQ(w.first<object37>()->frame, made_at == 0 ? 7 : 0);
    sim.frames(3);
    EXPECT_EQ(p->heal, heal);
  }
}

TEST(PlayerBlast, AtLowHealthItKillsInTheNextStep) {
  test::Sim sim(ground_room(at(200, kStandY)));
  auto& w = sim.start();
  pl1* p = player(sim);
  sim.frames(61);
  p->heal = 30;
  w.create<object26>(200, 380);
  sim.frames(1);
  EXPECT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(p->heal, -5);
  sim.frames(1);
  EXPECT_EQ(w.count<pl1>(), 0);
}

}  // namespace
