// The rifleman: alert, approach, regeneration and death, fire, crouch,
// grenades, flight, blasts, landing and drops.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/pickups.h"
#include "combat/probe.h"
#include "combat/props.h"
#include "combat/rockets.h"
#include "player/corpse.h"
#include "player/player_room.h"
#include "soldiers/soldier.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

std::string soldier_at(double x, double y = kStandY) {
  return "object9 " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A player standing at px and one rifleman at sx, both on the ground.
std::string duel(double px, double sx, const std::string& extra = "", int w = 2560) {
  return ground_room(ptest::at(px, kStandY) + soldier_at(sx) + extra, w);
}

object9* soldier(rt::World& w) { return w.first<object9>(); }

TEST(Rifleman, StartsIdleWithItsOwnHealthGrenadesAndAProbe) {
  test::Sim sim(ground_room(soldier_at(300)));
  auto& w = sim.start(3);
  object9* s = soldier(w);
  EXPECT_EQ(s->pur, 0);
  EXPECT_GE(s->heal, 200);
  EXPECT_LT(s->heal, 220);
  EXPECT_EQ(s->b_heal, s->heal);
  EXPECT_GE(s->ammo_gr, 1);
  EXPECT_LT(s->ammo_gr, 6);
  EXPECT_EQ(s->ax, 270);
  EXPECT_EQ(s->wer, 1);
  EXPECT_EQ(s->target, rt::kind_of<pl1>());
  EXPECT_EQ(w.count<object10>(), 1);
  EXPECT_DOUBLE_EQ(s->timer_left(1), 20);
}

TEST(Rifleman, IsAlertedStrictlyWithinFiveHundredPixels) {
  struct Case {
    double gap;
    double pur;
  };
  for (const Case c : {Case{500, 0}, Case{499.9, 1}, Case{-500, 0}, Case{-499.9, 1}}) {
    SCOPED_TRACE(c.gap);
    test::Sim sim(duel(1000, 1000 + c.gap));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, c.pur);
  }
}

TEST(Rifleman, RunsToWithinItsApproachDistanceThenFinishesItsOrderAndStands) {
  // Exactly 350 away: alerted, and no run ordered.
  {
    test::Sim sim(duel(1000, 1350));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, 1);
    EXPECT_EQ(soldier(w)->runx, 0);
  }
  // From 480 away it runs left at 6 a frame, ordered anew at every step
  // beyond 350, then finishes its last order inside 350 and stands.
  test::Sim sim(duel(1000, 1480));
  auto& w = sim.start(5);
  auto calm = [&](int n) {  // no dodges meanwhile
    for (int i = 0; i < n; ++i) {
      soldier(w)->hit = 1;
      sim.frames(1);
    }
  };
  calm(1);
  object9* s = soldier(w);
  EXPECT_GE(s->runx, 10);  // 10 + [0, 40), counted down once by the run
  EXPECT_LT(s->runx, 50);
  EXPECT_EQ(s->cr, -2);  // cancelled by the order, then counted down in the end step
  calm(80);
  s = soldier(w);
  EXPECT_LT(s->x, 1350);
  EXPECT_GT(s->x, 1350 - 50 * 6);
  EXPECT_EQ(s->runx, 0);
  const double rest = s->x;
  calm(10);
  EXPECT_EQ(soldier(w)->x, rest);
}

TEST(Rifleman, RegainsAFifthAFrameBeforeTheDeathTest) {
  struct Case {
    double heal;
    bool dies;
  };
  for (const Case c : {Case{-0.1, false}, Case{-0.3, true}}) {
    SCOPED_TRACE(c.heal);
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    soldier(w)->heal = c.heal;
    sim.frames(1);
    EXPECT_EQ(w.count<object9>(), c.dies ? 0 : 1);
    // The burst leaves its gore kind and the dropped piece always.
    EXPECT_EQ(w.count<object15>(), c.dies ? 1 : 0);
    EXPECT_EQ(w.count<object24>(), c.dies ? 1 : 0);
  }
}

TEST(Rifleman, ABulletAlertsItBeyondItsRangeUntilThePlayerDies) {
  test::Sim sim(duel(200, 1500));
  auto& w = sim.start();
  sim.frames(1);
  ASSERT_EQ(soldier(w)->pur, 0);
  w.create_moving<object5>(1460, kStandY, 30, 0);
  sim.frames(2);
  EXPECT_EQ(soldier(w)->pur, 1);
  sim.frames(20);
  EXPECT_EQ(soldier(w)->pur, 1);
  w.first<pl1>()->heal = 0;  // dies at its next step; its corpse waits
  sim.frames(1);
  ASSERT_EQ(w.count<object30>(), 1);
  EXPECT_EQ(soldier(w)->pur, 0);
  EXPECT_EQ(soldier(w)->target, rt::kind_of<object30>());
  EXPECT_EQ(soldier(w)->runx, 0);
}

TEST(Rifleman, NeverEndsAStepAlertedWhileTheCorpseWaits) {
  test::Sim sim(duel(1000, 1200, "object30 600 381\n"));
  auto& w = sim.start();
  for (int f = 0; f < 5; ++f) {
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, 0) << f;
    soldier(w)->pur = 1;  // an aura or a trigger in between
  }
}

TEST(Rifleman, IsNotAlertedByDistanceDuringAJumpButIsWhileFalling) {
  for (double jump : {1.0, 0.0}) {
    SCOPED_TRACE(jump);
    test::Sim sim(duel(1000, 1200));
    auto& w = sim.start();
    object9* s = soldier(w);
    s->y = 200;  // in the air
    s->jump = jump;
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, jump == 1 ? 0 : 1);
  }
}

TEST(Rifleman, NeverFiresThroughGroundAndItsSightIsOff) {
  // A wall two cells high between the two.
  test::Sim sim(duel(1000, 1300, "object1 1150 352\nobject1 1150 320\n"));
  auto& w = sim.start();
  object9* s = soldier(w);
  s->pur = 1;
  s->asl = 5;
  s->zml = -100;
  sim.frames(120);
  EXPECT_EQ(w.count<object7>(), 0);
  EXPECT_EQ(soldier(w)->efe, 0);
}

TEST(Rifleman, ABurstFiresItsShotsRoundedUpEverySixFrames) {
  for (double asl : {2.3, 3.0}) {
    SCOPED_TRACE(asl);
    test::Sim sim(duel(150, 450));
    auto& w = sim.start();
    sim.frames(1);
    object9* s = soldier(w);
    s->asl = asl;
    int shots = 0, last = -100, f = 0;
    int gaps_ok = 1;
    // Bullets are counted as they appear; each flies off within a few frames.
    for (; f < 40; ++f) {
      const int before = w.count<object7>();
      s->zml = 25;  // no new bursts or lone shots meanwhile
      sim.frames(1);
      s = soldier(w);
      if (w.count<object7>() > before) {
        ++shots;
        if (last >= 0 && f - last != 6) gaps_ok = 0;
        last = f;
      }
    }
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(gaps_ok, 1);
  }
}

TEST(Rifleman, OfTwoReadyRiflemenOnlyTheFirstFiresUnderTheCapOfTwo) {
  test::Sim sim(duel(150, 450, soldier_at(470)));
  auto& w = sim.start();
  sim.frames(1);
  w.create_moving<object7>(100, 100, 0, 0);  // one already in flight
  std::vector<object9*> s;
  w.each<object9>([&](object9& o) { s.push_back(&o); });
  ASSERT_EQ(s.size(), 2u);
  for (object9* o : s) {
    o->asl = 1;
    o->tim = -1;
    o->hit = 0;
    o->efx = 1;
    o->zml = 25;
  }
  sim.frames(1);
  EXPECT_EQ(w.count<object7>(), 2);
  EXPECT_EQ(s[0]->asl, 0);
  EXPECT_EQ(s[1]->asl, 1);
}

TEST(Rifleman, AtTheOnScreenBandsEdgeItKeepsItsFlag) {
  for (double start : {0.0, 1.0}) {
    test::Sim sim(ground_room(ptest::at(100, kStandY) + soldier_at(550), 2560));
    auto& w = sim.start();
    w.views[0].x = 600;  // the soldier stands at the view's left edge + 50
    soldier(w)->efx = start;
    sim.frames(1);
    EXPECT_EQ(soldier(w)->efx, start);
  }
}

TEST(Rifleman, LevelsItsAimUnlessHeldThenTakesTheProbes) {
  // The player stands on a ledge above and to the left.
  test::Sim sim(duel(150, 450, "object1 118 288\nobject1 150 288\n"));
  auto& w = sim.start(11);
  w.first<pl1>()->y = 288 - 35;
  sim.frames(3);
  object9* s = soldier(w);
  ASSERT_EQ(s->pur, 1);
  EXPECT_EQ(s->sight, 0);
  EXPECT_EQ(s->ax, 90);  // facing left, level
  s->sight = 1;
  s->set_timer(1, 100);
  sim.frames(3);
  s = soldier(w);
  // Shots leave along ax + 90: up and to the left, at the player.
  EXPECT_GT(s->ax, 0);
  EXPECT_LT(s->ax, 90);
}

TEST(Rifleman, ThrowsNoGrenadeOnceThreePiecesOfGoreLie) {
  auto throws = [](const std::string& gore) {
    test::Sim sim(duel(1000, 1300, gore));
    auto& w = sim.start(21);
    int thrown = 0;
    for (int f = 0; f < 12000; ++f) {
      if (pl1* p = w.first<pl1>()) p->heal = 100;
      object9* s = w.first<object9>();
      w.views[0].x = s->x - 320;  // on screen wherever it dodges
      s->heal = 1e6;  // its own grenades may land at its feet
      const double before = s->ammo_gr;
      sim.frames(1);
      if (w.first<object9>()->ammo_gr < before) ++thrown;
    }
    return thrown;
  };
  EXPECT_GT(throws("object21 1900 381\nobject21 1910 381\n"), 0);
  EXPECT_EQ(throws("object21 1900 381\nobject21 1910 381\nobject21 1920 381\n"), 0);
}

TEST(Rifleman, ABlastHurtsOnlyOnItsFrameOneAndTwoAtOnceKill) {
  {
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    object9* s = soldier(w);
    s->heal = s->b_heal = 5000;
    const double h = s->heal;
    auto* e = w.create<object26>(300, 381);
    e->anim_speed = 0;
    e->frame = 1;  // held at 1 for two frames
    sim.frames(2);
    s = soldier(w);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->heal, h - 1200 + 0.2, 1e-9);  // regains a fifth in the second step
    EXPECT_EQ(w.count<object34>(), 4);
  }
  {
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    const double h = soldier(w)->heal;
    auto* e = w.create<object26>(300, 381);
    e->anim_speed = 0;
    e->frame = 2;
    sim.frames(3);
    EXPECT_EQ(soldier(w)->heal, h);
  }
  {
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    soldier(w)->heal = soldier(w)->b_heal = 500;
    for (int i = 0; i < 2; ++i) {
      auto* e = w.create<object26>(300, 381);
      e->anim_speed = 0;
      e->frame = 1;
    }
    sim.frames(1);  // both hurt in the collision stage
    ASSERT_EQ(w.count<object9>(), 1);
    EXPECT_EQ(soldier(w)->hit, 40);
    sim.frames(1);
    EXPECT_EQ(w.count<object9>(), 0);
    EXPECT_EQ(w.count<object15>(), 1);
  }
}

TEST(Rifleman, GrenadePuffsEndItsCrouchEveryFrame) {
  test::Sim sim(duel(1000, 1300));
  auto& w = sim.start();
  sim.frames(1);
  for (int f = 0; f < 10; ++f) {
    object9* s = soldier(w);
    s->cr = 50;
    w.create<object25>(s->x, s->y);
    sim.frames(1);
    EXPECT_EQ(soldier(w)->crawl, 0) << f;
    EXPECT_LE(soldier(w)->cr, 0) << f;
  }
}

TEST(Rifleman, FleesFromAPuffAwayFromItForSixtyFrames) {
  test::Sim sim(duel(1000, 1300));
  auto& w = sim.start(4);
  sim.frames(1);
  int f = 0;
  while (soldier(w)->escape == 0 && f++ < 400) {
    w.create<object25>(soldier(w)->x - 5, soldier(w)->y);
    sim.frames(1);
  }
  object9* s = soldier(w);
  ASSERT_EQ(s->escape, 1);
  EXPECT_LT(s->runx, 0);  // the puff stood left: it runs right
  EXPECT_DOUBLE_EQ(s->timer_left(10), 60 - 0);
}

TEST(Rifleman, ARunRemainderKeepsAFleeingSoldierRunningLeft) {
  struct Case {
    double runx;
    int right;  // frames it first runs right
  };
  for (const Case c : {Case{7.3, 0}, Case{-7.3, 8}}) {
    SCOPED_TRACE(c.runx);
    test::Sim sim(duel(200, 1300));  // 1100 away: no approach, no alert change
    auto& w = sim.start();
    sim.frames(1);
    object9* s = soldier(w);
    s->pur = 1;
    s->escape = 1;
    s->set_timer(10, 30);
    s->runx = c.runx;
    int right = 0, left = 0;
    for (int f = 0; f < 20; ++f) {
      const double x0 = soldier(w)->x;
      soldier(w)->hit = 1;  // no dodge, burst or crouch rolls
      sim.frames(1);
      const double dx = soldier(w)->x - x0;
      if (dx > 0) ++right;
      if (dx < 0) ++left;
    }
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(left, 20 - c.right);
  }
}

TEST(Rifleman, LandsOnTheGroundWithItsJumpOver) {
  test::Sim sim(ground_room(soldier_at(300, 200)));
  auto& w = sim.start();
  soldier(w)->jump = 1;
  sim.frames(40);
  object9* s = soldier(w);
  EXPECT_EQ(s->jump, 0);
  EXPECT_EQ(s->vspeed(), 0);
  EXPECT_NEAR(s->y, kStandY, 1);
}

TEST(Rifleman, LeavesItsPieceAndPickupsWhereverItEnds) {
  // Fallen out of the room's bottom: its drops are made there.
  test::Sim sim(ground_room(soldier_at(300, 600), 1280, 480));
  auto& w = sim.start();
  sim.frames(1);
  EXPECT_EQ(w.count<object9>(), 0);
  EXPECT_EQ(w.count<object24>(), 1);
  // Over many deaths about a fifth drop rifle rounds and a tenth health.
  int rifle = 0, health = 0;
  for (int i = 0; i < 400; ++i) {
    rt::World& ww = sim.world();
    const int r0 = ww.count<object49>(), h0 = ww.count<object46>();
    ww.create<object9>(600, kStandY)->instance_destroy();
    rifle += ww.count<object49>() - r0;
    health += ww.count<object46>() - h0;
  }
  EXPECT_NEAR(rifle, 80, 30);
  EXPECT_NEAR(health, 40, 22);
}

TEST(Rifleman, JumpsAtAMarkerAndFromBelowRisesStraightUp) {
  struct Case {
    double marker_y;
    double jump_after_two;
  };
  for (const Case c : {Case{360, 0}, Case{381, 1}}) {
    SCOPED_TRACE(c.marker_y);
    test::Sim sim(duel(400, 700, "jumpmark 680 " + std::to_string(c.marker_y) + "\n"));
    auto& w = sim.start();
    sim.frames(1);
    object9* s = soldier(w);
    ASSERT_EQ(s->pur, 1);
    s->runx = 20;
    int f = 0;
    while (soldier(w)->jump == 0 && f++ < 30) sim.frames(1);
    s = soldier(w);
    ASSERT_EQ(s->jump, 1);
    EXPECT_EQ(s->jtimm, 35);
    sim.frames(2);
    EXPECT_EQ(soldier(w)->jump, c.jump_after_two);
  }
}

}  // namespace

namespace {

// What the player's weapons and the props do to a real soldier.
TEST(Rifleman, AnswersTheFightsKindsThroughObject9) {
  {  // a rocket takes 1500 and the soldier dies at its next step
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    w.create<pl1rocket>(300, 370);
    sim.frames(2);
    EXPECT_EQ(w.count<object9>(), 0);
  }
  {  // a bomb it walks into goes off
    test::Sim sim(ground_room(soldier_at(300) + "object48 300 405\n"));
    auto& w = sim.start();
    sim.frames(2);
    EXPECT_EQ(w.count<object48>(), 0);
    EXPECT_GE(w.count<object26>(), 1);
  }
  {  // a hand grenade rolling right stuns it
    test::Sim sim(ground_room(soldier_at(300)));
    auto& w = sim.start();
    auto* g = w.create<object12>(290, 400);
    g->set_motion(4, 0);
    sim.frames(1);
    EXPECT_EQ(soldier(w)->hit, 60);
    EXPECT_EQ(soldier(w)->runx, 0);
  }
  {  // the alert aura a death leaves alerts it, wherever the player is
    test::Sim sim(ground_room(soldier_at(300) + "object91 300 381\n"));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, 1);
  }
}

}  // namespace
