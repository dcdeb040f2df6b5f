// Pickups: taken only below the cap, and how they land.
#include <gtest/gtest.h>

#include <string>

#include "combat/pickups.h"
#include "player/pl1.h"
#include "stand_ins.h"

namespace {

using stand_in::ground_row;
using stand_in::room;

class PickupTest : public ::testing::Test {
 protected:
  void SetUp() override { stand_in::register_kinds(); }
};

// The player stands on the ground with its origin at 413 (ground top 448).
const std::string kPlayerRoom = room(640, 480, ground_row(640, 480) + "pl1 200 413\n");

pl1* ready_player(rt::World& w) {
  auto* p = w.first<pl1>();
  p->invc = -1000;  // past the start's invulnerability, which holds heal at 100
  return p;
}

template <class K>
void drop_on(rt::World& w, pl1& p) {
  w.create<K>(p.x, p.y - 10);
}

struct CapCase {
  const char* kind;
  double pl1::* field;
  double below, at_cap;
  double after_frame;  // below the cap, after the frame's clamps
  void (*make)(rt::World&, pl1&);
};

TEST_F(PickupTest, TakenOnlyBelowTheCapAndTheSumMayPassIt) {
  const CapCase cases[] = {
      {"object46", &pl1::heal, 99, 100, 124, drop_on<object46>},  // clamped at the next step
      {"object47", &pl1::heal, 99, 100, 149, drop_on<object47>},
      {"object49", &pl1::rifle_ammo, 199, 200, 200, drop_on<object49>},  // clamped at its end step
      {"object50", &pl1::shotgun_ammo, 49, 50, 50, drop_on<object50>},
      {"object51", &pl1::sniper_ammo, 19, 20, 20, drop_on<object51>},
      {"object52", &pl1::rocket_ammo, 4, 5, 5, drop_on<object52>},
      {"object81", &pl1::granade, 8, 9, 11, drop_on<object81>},
      {"object92", &pl1::alt_rifle_ammo, 8, 9, 11, drop_on<object92>},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.kind);
    {
      test::Sim sim(kPlayerRoom);
      auto& w = sim.start();
      auto* p = ready_player(w);
      p->*c.field = c.below;
      c.make(w, *p);
      sim.frames(1);
      EXPECT_EQ(p->*c.field, c.after_frame);
      const rt::KindId k = rt::KindTable::get().find(c.kind);
      EXPECT_EQ(w.count(k), 0);
      sim.frames(1);
      EXPECT_EQ(p->*c.field, c.at_cap);  // every clamp has run
    }
    {
      test::Sim sim(kPlayerRoom);
      auto& w = sim.start();
      auto* p = ready_player(w);
      p->*c.field = c.at_cap;
      c.make(w, *p);
      sim.frames(30);
      EXPECT_EQ(p->*c.field, c.at_cap);
      EXPECT_EQ(w.count(rt::KindTable::get().find(c.kind)), 1);
    }
  }
}

TEST_F(PickupTest, HealthAt99Gives124UntilTheClampAndRefusesASecondPack) {
  test::Sim sim(kPlayerRoom);
  auto& w = sim.start();
  auto* p = ready_player(w);
  p->heal = 99;
  w.create<object46>(p->x, p->y - 10);
  w.create<object46>(p->x, p->y - 10);
  sim.frames(1);
  EXPECT_EQ(p->heal, 124);
  EXPECT_EQ(w.count<object46>(), 1);
  sim.frames(1);
  EXPECT_EQ(p->heal, 100);
  EXPECT_EQ(w.count<object46>(), 1);  // 100 is not below 100
}

// Only the player collects: nothing else that touches a pickup changes it.
TEST_F(PickupTest, OtherKindsTouchingAPickupDoNothing) {
  test::Sim sim(room(640, 480, ground_row(640, 480) + "tk_soldier 200 448\n"));
  auto& w = sim.start();
  w.create<object46>(200, 430);
  sim.frames(30);
  EXPECT_EQ(w.count<object46>(), 1);
}

TEST_F(PickupTest, FirstFourSettleStraightDownTheOthersAlongTheirPath) {
  struct Case {
    const char* what;
    bool straight;
    rt::Instance* (*make)(rt::World&);
  };
  const Case cases[] = {
      {"object46", true, [](rt::World& w) -> rt::Instance* { return w.create<object46>(100, 420); }},
      {"object49", true, [](rt::World& w) -> rt::Instance* { return w.create<object49>(100, 420); }},
      {"object51", true, [](rt::World& w) -> rt::Instance* { return w.create<object51>(100, 420); }},
      {"object52", true, [](rt::World& w) -> rt::Instance* { return w.create<object52>(100, 420); }},
      {"object47", false, [](rt::World& w) -> rt::Instance* { return w.create<object47>(100, 420); }},
      {"object50", false, [](rt::World& w) -> rt::Instance* { return w.create<object50>(100, 420); }},
      {"object81", false, [](rt::World& w) -> rt::Instance* { return w.create<object81>(100, 420); }},
      {"object92", false, [](rt::World& w) -> rt::Instance* { return w.create<object92>(100, 420); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Sim sim(room(640, 480, ground_row(640, 480)));
    auto& w = sim.start();
    auto* o = c.make(w);
    // Falling onto the ground at a slant, 3 across and 5 down a frame.
    o->gravity = 0;
    o->set_hspeed(3);
    o->set_vspeed(5);
    double x_before = o->x;
    for (int f = 0; f < 20 && o->vspeed() != 0; ++f) {
      x_before = o->x;
      sim.frames(1);
    }
    ASSERT_EQ(o->vspeed(), 0);
    EXPECT_EQ(o->hspeed(), 0);  // all stop dead, no slide
    // Put back at its place before the motion, then at most 1 pixel along its flight.
    if (c.straight)
      EXPECT_EQ(o->x, x_before);
    else
      EXPECT_GT(o->x, x_before);
    EXPECT_LE(o->x, x_before + 1);
    // Left more than 2 above the ground it falls again, straight, and rests.
    const double rest_x = o->x;
    sim.frames(30);
    EXPECT_EQ(o->x, rest_x);
    EXPECT_EQ(o->vspeed(), 0);
    EXPECT_LE(o->box_bottom(), 448);
    EXPECT_GT(o->box_bottom(), 445);
  }
}

TEST_F(PickupTest, AOneWayPlatformHoldsAPickupForGoodEvenRising) {
  const std::string r = room(640, 480, "legend - oneway\ngrid 32 32 0 200\n" + std::string(20, '-') + "\nendgrid\n");
  test::Sim sim(r);
  auto& w = sim.start();
  auto* o = w.create<object50>(100, 250);  // below the platform, thrown up through it
  o->set_hspeed(2);
  o->set_vspeed(-12);
  double y_hit = -1;
  for (int f = 0; f < 10 && y_hit < 0; ++f) {
    sim.frames(1);
    if (o->one_way_pl == 1) y_hit = o->y;
  }
  ASSERT_GT(y_hit, 0);
  EXPECT_GT(y_hit, 200);  // still rising, stopped in mid-air at first contact
  EXPECT_EQ(o->speed(), 0);
  const double x_hit = o->x;
  sim.frames(60);
  EXPECT_EQ(o->y, y_hit);
  EXPECT_EQ(o->x, x_hit);
  EXPECT_EQ(o->gravity, 0);
}

TEST_F(PickupTest, WithNoGroundItFallsForeverAtFiftyAndStays) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* o = w.create<object81>(300, 100);
  sim.frames(200);
  EXPECT_EQ(w.count<object81>(), 1);
  EXPECT_GE(o->vspeed(), 50);
  EXPECT_LE(o->vspeed(), 51.5);
  EXPECT_GT(o->y, 480);
}

TEST_F(PickupTest, ThrownIntoTheUpperHalfAtSpeedThree) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start(11);
  for (int i = 0; i < 50; ++i) {
    auto* o = w.create<object92>(300, 100);
    EXPECT_DOUBLE_EQ(o->speed(), 3);
    EXPECT_GE(o->direction(), 0);
    EXPECT_LT(o->direction(), 180);
    EXPECT_EQ(o->one_way_pl, 0);
  }
}

}  // namespace
