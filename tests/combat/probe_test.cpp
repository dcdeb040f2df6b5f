// The aim probe: its direction is the line to the player turned by 270, and a
// shooter that touches it takes that as its aim.
#include <gtest/gtest.h>

#include <string>

#include "combat/probe.h"
#include "stand_ins.h"

namespace {

using namespace stand_in;

class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override { register_kinds(); }
};

TEST_F(ProbeTest, ProbeTurnsTheLineToThePlayerBy270) {
  struct Case {
    const char* where;
    double px, py;  // the player, from the probe at (300, 300)
    double dir;
  };
  // object10 aims 8 below the player's origin.
  const Case cases[] = {
      {"level to the right", 400, 292, 270},
      {"level to the left", 200, 292, 90},
      {"straight above", 300, 92, 0},
      {"straight below", 300, 492, 180},
      {"up and to the right", 400, 192, 315},
      {"up and to the left", 200, 192, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    test::Sim sim(room(640, 640));
    auto& w = sim.start();
    w.create<tk_player>(c.px, c.py);
    auto* p = w.create<tk_probe>(300, 300);
    EXPECT_NEAR(p->direction(), c.dir, 1e-9);
    EXPECT_GE(p->direction(), 0);
    EXPECT_LT(p->direction(), 360);
    EXPECT_EQ(p->speed(), 4);
    EXPECT_EQ(p->target_x, c.px);
    EXPECT_EQ(p->target_y, c.py);
    // Shots along ax + 90 then fly along the line to the aim point.
    EXPECT_NEAR(rt::angle_difference(p->direction() + 90, rt::point_direction(300, 300, c.px, c.py + 8)), 0, 1e-9);
  }
}

TEST_F(ProbeTest, TwinProbeAimsAboveThePlayerAndLowerWhileItCrawls) {
  for (double crawl : {0.0, 1.0}) {
    SCOPED_TRACE("crawl " + std::to_string(crawl));
    test::Sim sim(room(640, 640));
    auto& w = sim.start();
    auto* pl = w.create<tk_player>(400, 304);
    pl->crawl = crawl;
    auto* p = w.create<tk_probe_s>(300, 300);
    // The aim point is 4 above the origin, or 8 below it while crawling.
    const double aim_y = crawl == 1 ? 312 : 300;
    EXPECT_NEAR(p->direction(), std::fmod(rt::point_direction(300, 300, 400, aim_y) + 270, 360), 1e-9);
    if (crawl == 0) {
      EXPECT_NEAR(p->direction(), 270, 1e-9);
    } else {
      EXPECT_LT(p->direction(), 270);  // a little lower than level
    }
  }
}

TEST_F(ProbeTest, ProbeMadeWithoutExactlyOnePlayerStaysPutAtDirectionZero) {
  for (int players : {0, 2}) {
    SCOPED_TRACE(std::to_string(players) + " players");
    test::Sim sim(room(640, 480));
    auto& w = sim.start();
    for (int i = 0; i < players; ++i) w.create<tk_player>(400 + i * 50, 292);
    auto* p = w.create<tk_probe>(300, 300);
    EXPECT_EQ(p->direction(), 0);
    EXPECT_EQ(p->speed(), 0);
    sim.frames(2);
    EXPECT_EQ(p->x, 300);
    EXPECT_EQ(p->y, 300);
  }
}

TEST_F(ProbeTest, ShooterTakesItsAimFromTheProbesOfTheFrameBefore) {
  // Soldier A probes every end step; B, beside it, only reads A's probes.
  test::Sim sim(room(640, 480, "tk_soldier 200 300 probing=1\ntk_soldier 206 300\ntk_player 400 292\n"));
  auto& w = sim.start();
  auto* a = w.first<tk_soldier>();
  tk_soldier* b = nullptr;
  w.each<tk_soldier>([&](tk_soldier& s) {
    if (&s != a) b = &s;
  });
  ASSERT_NE(b, nullptr);
  sim.frames(1);  // the first probe is made in this end step
  EXPECT_EQ(a->ax, -1);
  sim.frames(1);  // and read in the next collision stage
  EXPECT_EQ(a->ax, 270);
  EXPECT_EQ(b->ax, 270);  // a probe aims from where it was made, for anyone
  w.first<tk_player>()->x = 0;
  sim.frames(1);  // the probes read now were made with the player on the right
  EXPECT_EQ(a->ax, 270);
  sim.frames(1);  // the newest, made with it on the left, is read last
  EXPECT_EQ(a->ax, 90);
  EXPECT_EQ(b->ax, 90);
}

TEST_F(ProbeTest, ProbeSlidesAtRightAnglesToItsAimAndEndsWithItsAnimationUndrawn) {
  test::Sim sim(room(640, 480, "tk_player 400 292\n"));
  auto& w = sim.start();
  auto* p = w.create<tk_probe>(300, 300);
  const int life = rt::Catalogue::get().info(rt::sprite_id("object10")).subimages;
  const rt::SpriteId spr = rt::sprite_id("object10");
  for (int k = 1; k < life; ++k) {
    sim.frames(1);
    ASSERT_EQ(w.count<object10>(), 1);
    EXPECT_EQ(p->x, 300);
    EXPECT_EQ(p->y, 300 + 4.0 * k);  // aimed right, it slides down the screen
    for (const rt::DrawCall& d : w.canvas.calls(rt::Layer::Room)) EXPECT_FALSE(d.sprite == spr);
  }
  sim.frames(1);
  EXPECT_EQ(w.count<object10>(), 0);
}

}  // namespace
