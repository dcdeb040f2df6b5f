// Bullets: the speed code, the head start, what each bullet does to what it
// touches, and what it passes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/assets.h"
#include "combat/bullets.h"
#include "combat/sounds.h"
#include "stand_ins.h"

namespace {

using namespace stand_in;

class BulletTest : public ::testing::Test {
 protected:
  void SetUp() override { register_kinds(); }
};

std::string sprite_name(const rt::Instance& o) { return rt::Catalogue::get().info(o.sprite).name; }

template <class K>
int count(rt::World& w) {
  return w.count<K>();
}

// One row of expected results for a speed. The fields ending in 5 belong to object5; dam7 holds
// for both object7 and object485, which differ only in their sprite.
struct CodeCase {
  double speed;
  double dam5;
  const char* sprite5;
  double dam7;
  const char* sprite7;
  const char* sprite485;
  int hidden;  // frames an enemy bullet stays invisible
  bool head_start;
};

TEST_F(BulletTest, SpeedCodeByExactEquality) {
  const CodeCase cases[] = {
      {30, 20, "sprite13", 2, "sprite13", "sanbullet", 2, false},
      {31, 27, "sprite15", 3, "sprite15", "sanbullet", 2, false},
      {35, 30, "sprite19", 3, "sprite19", "sprite19", 2, true},
      {38, 0, "object5", 5, "sprite119", "sprite119", 1, false},
      {40, 500, "sprite83", 4, "object7", "object485", 2, false},
      {33, 0, "object5", 4, "object7", "object485", 2, false},  // mitra, mitrar
      {34, 0, "object5", 4, "object7", "object485", 2, false},  // the fast pistol soldiers
      {32, 0, "object5", 4, "object7", "object485", 2, false},  // the rig prototype's pellets
      {3, 0, "object5", 4, "object7", "object485", 2, false},
      {30.000000001, 0, "object5", 4, "object7", "object485", 2, false},
      {34.999999, 0, "object5", 4, "object7", "object485", 2, false},
  };
  // The rows at 30.000000001 and 34.999999 expect the fallback values, so a comparison with a
  // tolerance would fail here.
  for (const CodeCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    test::Sim sim(room(1280, 480));
    auto& w = sim.start();
    const double dir = 20;
    auto* p = w.create_moving<object5>(100, 100, c.speed, dir);
    auto* e = w.create_moving<object7>(100, 200, c.speed, dir);
    auto* t = w.create_moving<object485>(100, 300, c.speed, dir);
    EXPECT_EQ(p->dam, c.dam5);
    EXPECT_EQ(sprite_name(*p), c.sprite5);
    EXPECT_EQ(e->dam, c.dam7);
    EXPECT_EQ(sprite_name(*e), c.sprite7);
    EXPECT_EQ(t->dam, c.dam7);
    EXPECT_EQ(sprite_name(*t), c.sprite485);
    for (Shot* b : {static_cast<Shot*>(p), static_cast<Shot*>(e), static_cast<Shot*>(t)}) {
      EXPECT_EQ(b->angle, dir);
      EXPECT_EQ(b->frame, 0);
      EXPECT_EQ(b->anim_speed, 1);
      EXPECT_FALSE(b->visible);
      EXPECT_GE(b->ex, 0);
      EXPECT_LT(b->ex, 2);
      EXPECT_EQ(b->speed(), c.speed);  // nothing else moves a bullet
      // The head start is ex frames of the bullet's own travel, or nothing.
      const double ahead = c.head_start ? b->ex : 0;
      // xstart keeps the creation point: at speed 35 an ex of 1.5 puts the bullet 52.5 pixels
      // along its path. The comparison is exact, with no rounding allowed for.
      EXPECT_EQ(b->x, b->xstart + b->hspeed() * ahead);
      EXPECT_EQ(b->y, b->ystart + b->vspeed() * ahead);
    }
    sim.frames(1);
    EXPECT_TRUE(p->visible);  // the player bullet hides for its first frame only
    // A bullet hidden for 1 frame shows after this first step, one hidden for 2 only after the
    // next.
    EXPECT_EQ(e->visible, c.hidden == 1);
    EXPECT_EQ(t->visible, c.hidden == 1);
    sim.frames(1);
    EXPECT_TRUE(e->visible);
    EXPECT_TRUE(t->visible);
    EXPECT_EQ(p->gravity, 0);
    EXPECT_EQ(p->friction, 0);
  }
}

TEST_F(BulletTest, BulletMadeAtRestTakesTheLastRowAndKeepsAngleZero) {
  // The gunner mech makes both bullets at rest, then gives them speed 3.
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* p = w.create<object5>(100, 100);
  auto* e = w.create<object7>(100, 200);
  p->set_motion(3, 135);
  e->set_motion(3, 135);
  EXPECT_EQ(p->dam, 0);
  EXPECT_EQ(e->dam, 4);
  EXPECT_EQ(sprite_name(*p), "object5");
  sim.frames(3);
  // The direction of 135 came after creation, and the angle is not taken from it later.
  EXPECT_EQ(p->angle, 0);
  EXPECT_EQ(e->angle, 0);
}

TEST_F(BulletTest, PelletsStartUpToSeventyPixelsAheadAlongTheirPath) {
  test::Sim sim(room(1280, 480));
  auto& w = sim.start(7);
  std::vector<double> ahead;
  for (int i = 0; i < 200; ++i) {
    Shot* b = i % 2 ? static_cast<Shot*>(w.create_moving<object5>(100, 240, 35, 0))
                    : static_cast<Shot*>(w.create_moving<object7>(100, 240, 35, 0));
    // No frame is stepped in this test, so the distance from 100 is the head start alone.
    ahead.push_back(b->x - 100);
    EXPECT_EQ(b->y, 240);
  }
  const auto [lo, hi] = std::minmax_element(ahead.begin(), ahead.end());
  EXPECT_GE(*lo, 0);
  // ex stays below 2, and 2 frames at 35 make 70, a limit that is never reached.
  EXPECT_LT(*hi, 70);
  EXPECT_LT(*lo, 5);  // they spread over the whole range
  EXPECT_GT(*hi, 65);
}

TEST_F(BulletTest, EveryBulletSpriteCoversAFrameOfItsTravel) {
  // Longer than the speed it flies at, so a bullet never steps over a body.
  for (const SpeedCode& c : kSpeedCode) {
    for (std::string_view name : {c.player_sprite, c.enemy_sprite[0], c.enemy_sprite[1]}) {
      // An empty name leaves nothing to look up; the kinds' own sprites are checked further down.
      if (name.empty()) continue;
      const auto& s = rt::Catalogue::get().info(rt::sprite_id(name));
      // Both mask edges are inclusive, hence the 1: a mask from 0 to 31 is 32 wide and just covers
      // a speed of 32.
      EXPECT_GE(s.mask_right - s.mask_left + 1, c.speed) << name;
    }
  }
  // The kinds' own sprites: the rig prototype's pellets at 32, the enemy
  // bullets at 33, 34 and 40.
  const std::pair<std::string_view, double> own[] = {{"object5", 32}, {"object7", 40}, {"object485", 40}};
  for (const auto& [name, fastest] : own) {
    const auto& s = rt::Catalogue::get().info(rt::sprite_id(name));
    EXPECT_GE(s.mask_right - s.mask_left + 1, fastest) << name;
  }
}

TEST_F(BulletTest, PlayerBulletOnSoldierBleedsHurtsFlinchesAndStops) {
  struct Case {
    double speed, dam;
  };
  const Case cases[] = {{30, 20}, {31, 27}, {35, 30}, {40, 500}, {32, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    test::Sim sim(room(1280, 2000));
    auto& w = sim.start(3);
    // Forty separate lanes give enough random outcomes to judge the spread. They lie 48 apart, so
    // the last soldier stands at 1932, inside the room's height of 2000.
    constexpr int kLanes = 40;
    std::vector<tk_soldier*> soldiers;
    for (int i = 0; i < kLanes; ++i) {
      const double y = 60 + i * 48.0;
      soldiers.push_back(w.create<tk_soldier>(300, y));
      w.create_moving<object5>(100, y - 20, c.speed, 0);
    }
    int droplets_max = 0;
    // The 200 pixels take about 7 steps at speed 30. The limit of 10 makes a bullet that misses
    // fail the check below instead of looping forever.
    for (int f = 0; f < 10 && count<object5>(w) > 0; ++f) {
      sim.frames(1);
      // The peak is kept because the count can fall again. It must reach 5 for each lane, so
      // droplets of the first hits have to be alive when the last bullets land.
      droplets_max = std::max(droplets_max, count<object11>(w));
    }
    EXPECT_EQ(count<object5>(w), 0);  // every one stopped in its soldier
    // A soldier removes the bullet outright; no impact is left behind.
    EXPECT_EQ(count<object27>(w), 0);
    EXPECT_EQ(droplets_max, 5 * kLanes);
    int stopped = 0;
    for (tk_soldier* s : soldiers) {
      const double loss = 2000 - s->heal;
      EXPECT_GE(loss, c.dam);
      if (c.dam > 0) {
        // Damage spreads from dam up to, but not including, three times dam: a value of 20 takes
        // at least 20 and less than 60.
        EXPECT_LT(loss, 3 * c.dam);
      } else {
        EXPECT_EQ(loss, 0);  // a bullet with no damage value still hits
      }
      // The flinch is 10 plus nought to three steps of 15.
      EXPECT_TRUE(s->hit == 10 || s->hit == 25 || s->hit == 40 || s->hit == 55) << s->hit;
      if (s->runx == 0) {
        ++stopped;
      } else {
        EXPECT_EQ(s->runx, 7);
      }
    }
    EXPECT_GT(stopped, 0);  // one in four stops its run
    EXPECT_LT(stopped, kLanes);
    EXPECT_TRUE(w.sound.is_playing(combat::sounds::hit()));
  }
}

TEST_F(BulletTest, SniperRoundTakesFiveHundredToFifteenHundred) {
  test::Sim sim(room(1280, 480));
  auto& w = sim.start(11);
  auto* s = w.create<tk_soldier>(300, 300);
  w.create_moving<object5>(100, 280, 40, 0);
  // The soldier is 200 pixels away, 5 steps at speed 40, so 8 frames leave room to spare.
  sim.frames(8);
  EXPECT_GE(2000 - s->heal, 500);
  EXPECT_LT(2000 - s->heal, 1500);
}

TEST_F(BulletTest, BloodSprayStartsAtTheVictimsXAndTheBulletsY) {
  test::Sim sim(room(1280, 480));
  auto& w = sim.start();
  w.create<tk_soldier>(300, 300);
  auto* b = w.create_moving<object5>(260, 280, 30, 0);
  // Read before the step, because the hit removes the bullet.
  const double by = b->y;
  sim.frames(1);
  ASSERT_EQ(count<object5>(w), 0);
  std::vector<double> speeds;
  // The checks by index below rely on the droplets being visited in the order they were made.
  // xstart and ystart hold where each was created, even if it has moved since.
  w.each<object11>([&](object11& d) {
    EXPECT_EQ(d.xstart, 300);
    EXPECT_EQ(d.ystart, by);
    speeds.push_back(d.speed());
  });
  ASSERT_EQ(speeds.size(), 5u);
  // One drifting back, one carried on, three scattered at 2 to 5; the
  // droplets have fallen for no frame yet.
  EXPECT_EQ(speeds[0], -2);
  EXPECT_EQ(speeds[1], 10);
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_GE(speeds[i], 2);
    EXPECT_LT(speeds[i], 5);
  }
}

TEST_F(BulletTest, OnlyAMannedGunStopsAPlayerBullet) {
  for (double use : {1.0, 0.0}) {
    SCOPED_TRACE("use " + std::to_string(use));
    test::Sim sim(room(1280, 480));
    auto& w = sim.start();
    auto* g = w.create<tk_gun>(300, 300);
    g->use = use;
    auto* b = w.create_moving<object5>(200, 280, 31, 0);
    // The id is kept to prove that the bullet found afterwards is this one and not a replacement.
    const int64_t id = b->id();
    sim.frames(4);
    if (use == 1) {
      EXPECT_EQ(count<object5>(w), 0);
      // With dam 27 at speed 31 the loss is at least 27 and below 81, the same spread as on a
      // soldier.
      EXPECT_GE(200 - g->heal, 27);
      EXPECT_LT(200 - g->heal, 81);
      EXPECT_EQ(std::fmod(g->hit, 5), 0);
      w.each<object11>([&](object11& d) { EXPECT_EQ(d.xstart, 330); });  // the crew sits 30 right
      EXPECT_EQ(count<object11>(w), 5);
    } else {
      ASSERT_EQ(count<object5>(w), 1);  // flew on through
      EXPECT_EQ(w.first<object5>()->id(), id);
      EXPECT_EQ(g->heal, 200);
      EXPECT_EQ(g->hit, 0);
      EXPECT_EQ(count<object11>(w), 0);
    }
  }
}

TEST_F(BulletTest, TowerTakesABulletInFourSparks) {
  test::Sim sim(room(1280, 480));
  auto& w = sim.start();
  w.create<tk_tower>(300, 300);
  w.create_moving<object5>(270, 280, 30, 0);
  sim.frames(1);
  EXPECT_EQ(count<object5>(w), 0);
  EXPECT_EQ(count<object79>(w), 4);
  // The tower removes the bullet instead of turning it into an impact.
  EXPECT_EQ(count<object27>(w), 0);
}

TEST_F(BulletTest, CrateChipsTakesSpreadDamageAndTurnsEitherBulletIntoAnImpact) {
  struct Case {
    bool enemy;
    double speed, dam;
  };
  for (const Case c : {Case{false, 30, 20}, Case{true, 31, 3}}) {
    SCOPED_TRACE(c.enemy ? "enemy bullet" : "player bullet");
    test::Sim sim(room(1280, 480));
    auto& w = sim.start(5);
    auto* crate = w.create<tk_crate>(300, 280);
    if (c.enemy) w.create_moving<object7>(270, 290, c.speed, 0);
    else w.create_moving<object5>(270, 290, c.speed, 0);
    sim.frames(1);
    // Counting both kinds lets one check serve either bullet: whichever was fired must no longer
    // exist under its old kind.
    EXPECT_EQ(count<object5>(w) + count<object7>(w), 0);
    ASSERT_EQ(count<object27>(w), 1);
    EXPECT_EQ(w.first<object27>()->dam, c.dam);  // the impact keeps the bullet's fields
    EXPECT_GE(1000 - crate->heal, c.dam);
    // The enemy bullet's 3 spreads here as well, to at least 3 and below 9, while a player loses
    // exactly dam.
    EXPECT_LT(1000 - crate->heal, 3 * c.dam);
    EXPECT_EQ(count<tk_chip>(w), 2);
    // Chips start at random points in an area 64 wide and 30 high, measured from the crate's
    // position.
    w.each<tk_chip>([&](tk_chip& chip) {
      EXPECT_GE(chip.x, 300);
      EXPECT_LT(chip.x, 364);
      EXPECT_GE(chip.y, 280);
      EXPECT_LT(chip.y, 310);
    });
  }
}

TEST_F(BulletTest, BarrelIsSetOffAndTheBulletBecomesAnImpact) {
  test::Sim sim(room(1280, 480));
  auto& w = sim.start();
  w.create<tk_barrel>(300, 300);
  w.create_moving<object5>(270, 280, 30, 0);
  sim.frames(1);
  // The barrel goes in the same step as the hit, while the bullet lives on as an object27.
  EXPECT_EQ(count<tk_barrel>(w), 0);
  EXPECT_EQ(count<object5>(w), 0);
  EXPECT_EQ(count<object27>(w), 1);
}

TEST_F(BulletTest, ImpactGoesOnAtAThirdOfTheBulletsSpeed) {
  // On armour (passed through) and on the solid ground (put back first).
  struct Case {
    const char* what;
    std::string layout;
    double dir;
  };
  const Case cases[] = {
      {"armour", "tk_armour 300 270\n", 0},
      {"ground", "object1 300 270\n", 0},
      {"ground from above", ground_row(640, 480), 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Sim sim(room(640, 480, c.layout));
    auto& w = sim.start(9);
    // Level shots start 60 pixels left of the block and 15 below its top. The falling shot starts
    // above the ground row, and direction 270 points down the screen.
    const double x0 = c.dir == 0 ? 240 : 200, y0 = c.dir == 0 ? 285 : 300;
    auto* b = w.create_moving<object5>(x0, y0, 30, c.dir);
    // id and ex are noted before the hit, because the instance is an object27 afterwards and is
    // fetched anew.
    const int64_t id = b->id();
    const double ex = b->ex;
    // Stops on the very frame the impact appears, before later steps can change its speed or add
    // fragments.
    for (int f = 0; f < 10 && count<object27>(w) == 0; ++f) sim.frames(1);
    ASSERT_EQ(count<object27>(w), 1);
    object27* imp = w.first<object27>();
    EXPECT_EQ(imp->id(), id);  // the same instance, changed in place
    EXPECT_DOUBLE_EQ(imp->speed(), 10);
    EXPECT_DOUBLE_EQ(imp->direction(), c.dir);
    EXPECT_EQ(imp->dam, 20);
    EXPECT_EQ(imp->ex, ex);
    ASSERT_EQ(count<object28>(w), 1);
    object28* frag = w.first<object28>();
    // The fragment keeps roughly the bullet's direction and gets a negative speed, which moves it
    // backwards.
    EXPECT_LE(frag->speed(), -3);  // flung back toward the shooter
    EXPECT_GT(frag->speed(), -8);
    // angle_difference copes with the wrap at 360, so 355 counts as 5 away from 0.
    EXPECT_LT(std::abs(rt::angle_difference(c.dir, frag->direction())), 10.0 + 1e-9);
  }
}

TEST_F(BulletTest, ImpactOnTheGroundThrowsTwoMoreFragmentsAndStands) {
  test::Sim sim(room(640, 480, ground_row(640, 480)));
  auto& w = sim.start(4);
  w.create_moving<object5>(200, 300, 30, 270);
  for (int f = 0; f < 10 && count<object27>(w) == 0; ++f) sim.frames(1);
  ASSERT_EQ(count<object27>(w), 1);
  object27* imp = w.first<object27>();
  int frames = 0;
  // Waits for the impact to come to rest, with a limit so that one that never stops fails instead
  // of hanging.
  while (imp->speed() != 0 && frames < 10) {
    sim.frames(1);
    ++frames;
  }
  EXPECT_EQ(imp->speed(), 0);
  // One fragment comes from the bullet's own hit and two more from the impact meeting the ground.
  EXPECT_EQ(count<object28>(w), 3);
  const double y = imp->y;
  sim.frames(1);
  EXPECT_EQ(imp->y, y);  // stands where the ground put it back
  sim.frames(10);
  EXPECT_EQ(count<object27>(w), 0);  // gone with its animation
}

TEST_F(BulletTest, EnemyBulletOnPlayerTakesExactlyDamFlashesEveryDisplayAndFlinches) {
  struct Case {
    double speed, dam;
  };
  const Case cases[] = {{30, 2}, {31, 3}, {33, 4}, {34, 4}, {35, 3}, {38, 5}, {40, 4}};
  // Both enemy kinds run through the same rows and must treat the player alike.
  for (bool twin : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(twin ? "object485" : "object7") + " at " + std::to_string(c.speed));
      test::Sim sim(room(1280, 480));
      auto& w = sim.start();
      auto* h1 = w.create<tk_hud>(0, 0);
      auto* h2 = w.create<tk_hud>(0, 0);  // one more display per respawn
      // Starting the second display at another frame shows that a hit adds 2 to each, 0 to 2 and 3
      // to 5, and does not set a fixed frame.
      h2->frame = 3;
      auto* p = w.create<tk_player>(300, 300);
      if (twin) w.create_moving<object485>(200, 280, c.speed, 0);
      else w.create_moving<object7>(200, 280, c.speed, 0);
      sim.frames(4);
      EXPECT_EQ(count<object7>(w) + count<object485>(w), 0);
      // There is no random spread on a player: a bullet at speed 30 leaves exactly 98.
      EXPECT_EQ(p->heal, 100 - c.dam);
      EXPECT_EQ(p->hit, 10);
      EXPECT_EQ(h1->frame, 2);
      EXPECT_EQ(h2->frame, 5);
      EXPECT_EQ(count<object11>(w), 5);
    }
  }
}

TEST_F(BulletTest, EnemyBulletFlinchesOnlyWhileSomePlayerIsBelowThirty) {
  struct Case {
    double hit, other_hit;  // other_hit < 0: no second player
    double want;
  };
  // At 30 a lone player gains nothing, but in the last row another player at 0 opens the
  // condition, and the one who was hit goes from 30 to 40.
  const Case cases[] = {{29.9, -1, 39.9}, {30, -1, 30}, {45, -1, 45}, {30, 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("hit " + std::to_string(c.hit) + " other " + std::to_string(c.other_hit));
    test::Sim sim(room(1280, 480));
    auto& w = sim.start();
    // The second player stands far from the bullet's lane at y 280, so it can affect the condition
    // without being hit.
    if (c.other_hit >= 0) w.create<tk_player>(900, 100)->hit = c.other_hit;
    auto* p = w.create<tk_player>(300, 300);
    p->hit = c.hit;
    w.create_moving<object7>(200, 280, 31, 0);
    sim.frames(4);
    EXPECT_DOUBLE_EQ(p->hit, c.want);
    EXPECT_EQ(p->heal, 97);  // the damage lands all the same
  }
}

TEST_F(BulletTest, EnemyBulletOnTheGroundBecomesAnImpact) {
  test::Sim sim(room(640, 480, ground_row(640, 480)));
  auto& w = sim.start();
  w.create_moving<object7>(200, 300, 38, 270);
  for (int f = 0; f < 10 && count<object27>(w) == 0; ++f) sim.frames(1);
  ASSERT_EQ(count<object27>(w), 1);
  EXPECT_EQ(count<object7>(w), 0);
  // The damage of 5 for speed 38 survives the change into an impact.
  EXPECT_EQ(w.first<object27>()->dam, 5);
}

TEST_F(BulletTest, BulletsFlyThroughPlatformsLaddersAndWhatTheyHaveNoHandlerFor) {
  const std::string layout =
      "oneway 300 270\noneway 332 270\nladder 400 260\ntk_hud 450 280\ntk_soldier 500 320\n";
  test::Sim sim(room(1280, 480, layout));
  auto& w = sim.start();
  auto* p = w.create_moving<object5>(250, 272, 30, 0);
  auto* e = w.create_moving<object7>(250, 280, 30, 0);  // enemy bullets pass soldiers
  sim.frames(12);
  ASSERT_EQ(count<object5>(w), 1);
  ASSERT_EQ(count<object7>(w), 1);
  EXPECT_EQ(p->speed(), 30);
  EXPECT_EQ(e->speed(), 30);
  // Twelve frames at 30 carry it from 250 to 610, past the soldier standing at 500.
  EXPECT_GT(e->x, 550);
  EXPECT_EQ(w.first<tk_soldier>()->heal, 2000);
}

TEST_F(BulletTest, BulletsVanishOnLeavingViewZero) {
  // The view is 640 wide in a room of 2000, so bullets that vanish just past 640 do so because of
  // the view and not the room's edge.
  test::Sim sim("name t\nsize 2000 480\nview 0 0 0 640 480\n");
  auto& w = sim.start();
  w.create_moving<object5>(600, 200, 30, 0);   // box [x - 30, x + 2)
  w.create_moving<object7>(40, 300, 31, 180);  // leaving by the left edge
  sim.frames(2);
  // At x 660 the box spans 630 to 662 and still overlaps the view; one step later it starts at 660
  // and is wholly outside.
  EXPECT_EQ(count<object5>(w), 1);  // at 660 its tail still shows
  sim.frames(1);
  EXPECT_EQ(count<object5>(w), 0);
  EXPECT_EQ(count<object7>(w), 0);
  // Leaving the view is a plain removal, with no impact made.
  EXPECT_EQ(count<object27>(w), 0);
}

}  // namespace
