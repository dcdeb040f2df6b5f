// The combat kinds against the real player kind: enemy bullets hurt it by
// exactly their damage, and probes aim at it.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullets.h"
#include "combat/probe.h"
#include "player/pl1.h"
#include "stand_ins.h"

namespace {

class PlayerContactTest : public ::testing::Test {
 protected:
  void SetUp() override { stand_in::register_kinds(); }
};

std::string level_with_player() {
  return stand_in::room(1280, 480, stand_in::ground_row(1280, 480) + "pl1 600 380\n");
}

TEST_F(PlayerContactTest, EnemyBulletTakesExactlyItsDamageFromThePlayer) {
  struct Case {
    double speed, dam;
  };
  for (const Case c : {Case{30, 2}, Case{38, 5}, Case{34, 4}}) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    test::Sim sim(level_with_player());
    auto& w = sim.start();
    sim.frames(70);  // past the invulnerable start, standing on the ground
    auto* p = w.first<pl1>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->heal, 100);
    w.create_moving<object7>(p->x - 200, p->y - 10, c.speed, 0);
    for (int f = 0; f < 12 && w.count<object7>() > 0; ++f) sim.frames(1);
    EXPECT_EQ(w.count<object7>(), 0);
    EXPECT_EQ(p->heal, 100 - c.dam);
  }
}

TEST_F(PlayerContactTest, ProbeAimsAtTheRealPlayer) {
  test::Sim sim(level_with_player());
  auto& w = sim.start();
  sim.frames(70);
  auto* p = w.first<pl1>();
  ASSERT_NE(p, nullptr);
  // Level with the aim point, 8 below the player's origin.
  auto* right = w.create<object10>(p->x - 200, p->y + 8);
  auto* left = w.create<object10>(p->x + 200, p->y + 8);
  EXPECT_EQ(right->direction(), 270);
  EXPECT_EQ(left->direction(), 90);
  EXPECT_EQ(right->speed(), 4);
  EXPECT_EQ(right->target_x, p->x);
  EXPECT_EQ(right->target_y, p->y);
}

}  // namespace
