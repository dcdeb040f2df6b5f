// The gun towers: folded until the player comes near, the unfold, the aim,
// cadence, rounds and the room-wide bullet cap, the on-screen bands, the
// losses to bullets and rockets, the death, and standing down.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/probe.h"
#include "combat/rockets.h"
#include "machines/towers.h"
#include "player/corpse.h"
#include "player/player_room.h"
#include "runtime/math.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

constexpr double kTowerY = 320;  // the footing rests on the ground
constexpr double kTowerX = 500;
constexpr int kUnfoldFrames = kTowerOpen + 1;

std::string tower_at(const std::string& kind, double x, double y = kTowerY, const std::string& fields = "") {
  return kind + " " + std::to_string(x) + " " + std::to_string(y) + (fields.empty() ? "" : " " + fields) + "\n";
}

// A player that bullets cannot kill, 100 px left of the tower.
std::string sturdy_player(double x = kTowerX - 100) { return ptest::at(x, kStandY, "invc=1000000"); }

object73* tower(rt::World& w) { return w.first<object73>(); }

// The frames (counted from 1) in which the tower fired, over `n` frames.
std::vector<int> shots(test::Sim& sim, object73* t, int n) {
  std::vector<int> at;
  for (int f = 1; f <= n; ++f) {
    const double before = t->ammo;
    sim.frames(1);
    if (t->ammo < before) at.push_back(f);
  }
  return at;
}

const rt::DrawCall* drawn(rt::World& w, const char* sprite) {
  const rt::SpriteId s = rt::sprite_id(sprite);
  for (const rt::DrawCall& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite && c.sprite == s) return &c;
  return nullptr;
}

TEST(GunTower, StartsFoldedAndOnlySparksWhileNoPlayerIsNear) {
  for (const char* k : {"object73", "object73_altezza"}) {
    SCOPED_TRACE(k);
    const double hp = std::string(k) == "object73" ? 600 : 400;
    test::Sim sim(ground_room(tower_at(k, kTowerX)));
    auto& w = sim.start(3);
    object73* t = tower(w);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->heat, hp);
    EXPECT_EQ(t->heal, hp);
    EXPECT_EQ(t->ammo, 600);
    EXPECT_EQ(t->anim_speed, 0);
    EXPECT_EQ(t->frame, 0);
    EXPECT_FALSE(t->target.valid());

    std::set<int64_t> sparks;
    for (int i = 0; i < 700; ++i) {
      sim.frames(1);
      w.each<object79>([&](object79& s) {
        if (s.xstart == kTowerX && s.ystart == kTowerY + 30) sparks.insert(s.id());
      });
    }
    EXPECT_GT(sparks.size(), 60u);  // 1 in 7 of 700
    EXPECT_LT(sparks.size(), 140u);
    EXPECT_EQ(t->frame, 0);
    EXPECT_EQ(t->pur, 0);
    EXPECT_EQ(t->dr, 0);
    EXPECT_EQ(w.count<object7>() + w.count<object10>(), 0);
    EXPECT_NE(drawn(w, "object73"), nullptr);
    EXPECT_EQ(drawn(w, "sprite127"), nullptr);
  }
  test::Sim sim(test::empty_room());
  sim.start();
  const auto& kinds = rt::KindTable::get();
  EXPECT_TRUE(kinds.is_a(kinds.find("object73_altezza"), kinds.find("object73")));
}

TEST(GunTower, IsAlertedStrictlyWithin250OnItsOwnAxis) {
  struct Case {
    const char* kind;
    double dx, dy;  // tower minus player
    double pur;
  };
  for (const Case c : {Case{"object73", 249.9, 0, 1}, Case{"object73", 250, 0, 0}, Case{"object73", -249.9, 0, 1},
                       Case{"object73", -250, 0, 0}, Case{"object73", 100, -300, 1},
                       Case{"object73_altezza", 0, -249.9, 1}, Case{"object73_altezza", 0, -250, 0},
                       Case{"object73_altezza", 400, -100, 1}, Case{"object73_altezza", 100, -300, 0}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.dx) + " " + std::to_string(c.dy));
    test::Sim sim(ground_room(ptest::at(600, kStandY) + tower_at(c.kind, 600 + c.dx, kStandY + c.dy), 1600));
    auto& w = sim.start();
    sim.frames(1);
    object73* t = tower(w);
    EXPECT_EQ(t->pur, c.pur);
    EXPECT_EQ(t->anim_speed, c.pur);  // the unfold starts in the same frame
  }
}

TEST(GunTower, UnfoldsAimedAndThenFiresEverySecondFrame) {
  test::Sim sim(ground_room(sturdy_player() + tower_at("object73", kTowerX)));
  auto& w = sim.start(5);
  object73* t = tower(w);
  sim.frames(1);
  // Aimed at from the first frame: the player stood within range at the start.
  EXPECT_EQ(t->target, rt::kind_of<pl1>());
  EXPECT_EQ(w.count<object10>(), 1);
  object10* probe = w.first<object10>();
  EXPECT_EQ(probe->xstart, kTowerX);
  EXPECT_EQ(probe->ystart, kTowerY + 25);

  sim.frames(kUnfoldFrames - 2);
  EXPECT_EQ(t->dr, 0);
  EXPECT_EQ(t->frame, kTowerOpen);
  EXPECT_EQ(drawn(w, "sprite127"), nullptr);
  sim.frames(1);  // the last sub-image wraps: open
  EXPECT_EQ(t->dr, 1);
  EXPECT_EQ(t->frame, kTowerOpen);
  EXPECT_EQ(t->anim_speed, 0);
  EXPECT_EQ(t->ammo, 600);  // nothing fired while unfolding
  EXPECT_EQ(w.count<object7>(), 0);
  const double to_player = rt::point_direction(kTowerX, kTowerY + 25, kTowerX - 100, kStandY + 8);
  EXPECT_NEAR(std::fmod(t->ax + 90, 360), to_player, 1e-9);

  // The delay kept falling: the first shot comes at the first begin step.
  EXPECT_EQ(shots(sim, t, 11), (std::vector<int>{1, 3, 5, 7, 9, 11}));
  EXPECT_EQ(t->ammo, 594);
  object7* b = nullptr;
  w.each<object7>([&](object7& o) { b = &o; });
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->xstart, kTowerX);
  EXPECT_EQ(b->ystart, kTowerY + 25);
  EXPECT_EQ(b->speed(), 31);
  EXPECT_EQ(b->dam, 3);
  EXPECT_LE(std::abs(rt::angle_difference(b->direction(), t->ax + 90)), 10);
  EXPECT_TRUE(w.sound.is_playing(rt::sound_id("rifle")));

  // The gun turns with the aim and flashes in the frame of a shot.
  EXPECT_EQ(t->img_shot, 1);
  const rt::DrawCall* gun = drawn(w, "sprite127");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->x, kTowerX);
  EXPECT_EQ(gun->y, kTowerY + 25);
  EXPECT_EQ(gun->subimage, 1);
  EXPECT_EQ(gun->angle, t->ax - 90);
  sim.frames(1);
  EXPECT_EQ(t->img_shot, 0);
  EXPECT_EQ(drawn(w, "sprite127")->subimage, 0);
}

TEST(GunTower, SixHundredRoundsLastTwelveHundredFramesAndLeaveASpentGun) {
  test::Sim sim(ground_room(sturdy_player() + tower_at("object73", kTowerX)));
  auto& w = sim.start(7);
  object73* t = tower(w);
  const std::vector<int> at = shots(sim, t, 1400);
  ASSERT_EQ(at.size(), 600u);
  EXPECT_EQ(at.front(), kUnfoldFrames + 1);
  EXPECT_GE(at.back() - at.front(), 1198);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 2);
  EXPECT_EQ(t->ammo, 0);

  // No more probes: the last ones drift off and end.
  EXPECT_EQ(w.count<object10>(), 0);
  EXPECT_EQ(drawn(w, "sprite127"), nullptr);
  ASSERT_NE(drawn(w, "sprite128"), nullptr);
  EXPECT_EQ(drawn(w, "sprite128")->y, kTowerY + 25);

  // Still destroyable.
  t->heat = 100;
  w.create_moving<object5>(kTowerX - 40, kTowerY + 40, 30, 0);
  sim.frames(2);
  EXPECT_EQ(w.count<object73>(), 0);
}

TEST(GunTower, HoldsFireWhileFiveEnemyBulletsExistInTheRoom) {
  struct Case {
    const char* kind;
    int resting;
    bool fires;
  };
  for (const Case c : {Case{"object7", 5, false}, Case{"object7", 4, true}, Case{"object485", 5, true}}) {
    SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(c.resting));
    std::string lines;
    for (int i = 0; i < c.resting; ++i) lines += std::string(c.kind) + " " + std::to_string(600 + 5 * i) + " 20\n";
    test::Sim sim(ground_room(sturdy_player() + tower_at("object73", kTowerX) + lines));
    auto& w = sim.start(9);
    object73* t = tower(w);
    sim.frames(kUnfoldFrames + 40);
    EXPECT_EQ(t->ammo < 600, c.fires);
    if (c.fires) continue;

    // One gone: one shot, and its own bullet fills the cap again.
    object7* any = w.first<object7>();
    w.destroy(*any);
    EXPECT_EQ(shots(sim, t, 2), std::vector<int>{1});
    EXPECT_EQ(w.count<object7>(), 5);
  }
}

TEST(GunTower, FiresOnlyOnceItHasBeenWellInsideTheView) {
  // No player here: the view stays where the test puts it.
  struct Step {
    double view_x;
    double efx;
  };
  test::Sim sim(ground_room(tower_at("object73", 800), 1600));
  auto& w = sim.start();
  object73* t = tower(w);
  for (const Step s : {Step{150, 0}, Step{851, 0}, Step{300, 1}, Step{150, 1}, Step{149, 0}, Step{150, 0},
                       Step{800, 0}, Step{799, 1}, Step{850, 1}, Step{851, 0}}) {
    SCOPED_TRACE(s.view_x);
    w.views[0].x = s.view_x;
    sim.frames(1);
    EXPECT_EQ(t->efx, s.efx);
  }

  // Alerted and open, but not yet strictly inside: silent until it has been.
  test::Sim near(ground_room(sturdy_player(420) + tower_at("object73", 620), 1600));
  auto& w2 = near.start();
  object73* t2 = tower(w2);
  near.frames(kUnfoldFrames + 30);
  EXPECT_EQ(t2->dr, 1);
  EXPECT_EQ(t2->ammo, 600);
  w2.views[0].x = 100;
  near.frames(10);
  EXPECT_LT(t2->ammo, 600);
  w2.views[0].x = -30;  // 650 right of the edge: still counts as on screen
  double before = t2->ammo;
  near.frames(10);
  EXPECT_LT(t2->ammo, before);
  w2.views[0].x = -31;
  near.frames(1);
  before = t2->ammo;
  near.frames(20);
  EXPECT_EQ(t2->ammo, before);
}

TEST(GunTower, PlayerBulletsTakeAHundredEachAndEndOnTheTower) {
  struct Case {
    const char* kind;
    int per_frame, frames;
    bool destroyed;
  };
  for (const Case c : {Case{"object73", 1, 5, false}, Case{"object73", 1, 6, true}, Case{"object73", 6, 1, true},
                       Case{"object73_altezza", 1, 3, false}, Case{"object73_altezza", 1, 4, true}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.per_frame) + "x" + std::to_string(c.frames));
    test::Sim sim(ground_room(tower_at(c.kind, kTowerX)));
    auto& w = sim.start(11);
    object73* t = tower(w);
    const double hp = t->heat;
    for (int f = 0; f < c.frames; ++f) {
      for (int i = 0; i < c.per_frame; ++i) w.create_moving<object5>(kTowerX - 40, kTowerY + 40 + 8 * i, 30, 0);
      sim.frames(1);
      // Each bullet made four sparks where it struck, and is gone.
      EXPECT_EQ(w.count<object5>(), 0);
      int struck = 0;
      w.each<object79>([&](object79& s) {
        if (s.x == kTowerX - 10 && s.y >= kTowerY + 40) ++struck;
      });
      EXPECT_EQ(struck, 4 * c.per_frame);
    }
    EXPECT_EQ(t->heat, hp - 100 * c.per_frame * c.frames);
    sim.frames(1);  // the loss is counted in the step
    EXPECT_EQ(w.count<object73>(), c.destroyed ? 0 : 1);
  }
}

TEST(GunTower, OnlyTheFirstCharactersRocketTakesFiveHundred) {
  struct Case {
    const char* tower;
    const char* rocket;
    double heat_left;  // 0: destroyed
  };
  auto rockets = [](rt::World& w) {
    return w.count<pl1rocket>() + w.count<pl3rocket>() + w.count<pl4rocket>() + w.count<object494>();
  };
  for (const Case c : {Case{"object73", "pl1rocket", 100}, Case{"object73_altezza", "pl1rocket", 0},
                       Case{"object73", "pl3rocket", 600}, Case{"object73", "pl4rocket", 600},
                       Case{"object73", "object494", 600}}) {
    SCOPED_TRACE(std::string(c.tower) + " " + c.rocket);
    test::Sim sim(ground_room(tower_at(c.tower, kTowerX)));
    auto& w = sim.start(13);
    object73* t = tower(w);
    w.create_kind(rt::KindTable::get().find(c.rocket), kTowerX - 40, kTowerY + 40)->set_motion(30, 0);
    ASSERT_EQ(rockets(w), 1);
    sim.frames(1);
    // The rocket ends on the tower and explodes there.
    EXPECT_EQ(rockets(w), 0);
    EXPECT_EQ(w.count<object26>(), 1);
    sim.frames(12);  // the blast takes nothing from heat, however long it touches
    if (c.heat_left == 0) {
      EXPECT_EQ(w.count<object73>(), 0);
      continue;
    }
    ASSERT_EQ(w.count<object73>(), 1);
    EXPECT_EQ(t->heat, c.heat_left);
    EXPECT_LT(t->heal, 600);
  }

  // One rocket and one bullet for the taller-lived kind.
  test::Sim sim(ground_room(tower_at("object73", kTowerX)));
  auto& w = sim.start(13);
  w.create_moving<pl1rocket>(kTowerX - 40, kTowerY + 40, 30, 0);
  sim.frames(3);
  w.create_moving<object5>(kTowerX - 40, kTowerY + 40, 30, 0);
  sim.frames(2);
  EXPECT_EQ(w.count<object73>(), 0);
}

TEST(GunTower, DiesAtZeroIntoAnOrdinaryExplosionAndFourSparks) {
  test::Sim sim(ground_room(ptest::at(kTowerX, kStandY, "invc=0") + tower_at("object73", kTowerX, kTowerY, "heat=0")));
  auto& w = sim.start(17);
  sim.frames(1);
  EXPECT_EQ(w.count<object73>(), 0);
  ASSERT_EQ(w.count<object26>(), 1);
  object26* blast = w.first<object26>();
  EXPECT_EQ(blast->x, kTowerX);
  EXPECT_EQ(blast->y, kTowerY + 30);
  EXPECT_TRUE(w.sound.is_playing(rt::sound_id("sound3")));
  int sparks = 0;
  w.each<object79>([&](object79& s) {
    if (s.id() > blast->id() && s.xstart == kTowerX && s.ystart == kTowerY + 30) ++sparks;
  });
  EXPECT_EQ(sparks, 4);
  // It hurts the player standing at the tower like any blast.
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(ptest::player(sim)->heal, 65);
  EXPECT_EQ(ptest::player(sim)->hit, 40);
}

TEST(GunTower, StandsDownWhileThePlayerLiesDeadAndTakesUpTheNextOne) {
  test::Sim sim(ground_room(ptest::at(kTowerX - 100, kStandY) + tower_at("object73", kTowerX)));
  auto& w = sim.start(19);
  object73* t = tower(w);
  sim.frames(kUnfoldFrames + 10);
  ASSERT_LT(t->ammo, 600);
  int64_t last_probe = 0;
  w.each<object10>([&](object10& p) { last_probe = std::max(last_probe, p.id()); });

  pl1* p = ptest::player(sim);
  p->invc = 0;
  p->heal = 0;
  sim.frames(1);
  ASSERT_EQ(w.count<pl1>(), 0);
  ASSERT_EQ(w.count<object30>(), 1);
  EXPECT_EQ(t->pur, 0);
  EXPECT_EQ(t->target, rt::kind_of<object30>());
  const double ammo = t->ammo;
  // The corpse lies 30 frames, then brings the player back at the checkpoint, within range.
  int dead = 1;
  for (; dead < 60 && w.count<object30>() == 1; ++dead) {
    EXPECT_EQ(t->pur, 0);
    w.each<object10>([&](object10& pr) { EXPECT_LE(pr.id(), last_probe); });
    sim.frames(1);
  }
  EXPECT_EQ(dead, 31);
  EXPECT_EQ(t->ammo, ammo);
  EXPECT_EQ(t->dr, 1);  // it does not fold again
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(t->pur, 1);
  EXPECT_EQ(t->target, rt::kind_of<pl1>());
  sim.frames(4);
  EXPECT_LT(t->ammo, ammo);
}

}  // namespace
