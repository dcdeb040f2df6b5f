// The soldier kinds that are the rifleman with other numbers: alert ranges
// and bands, approach, bullet caps, spreads, grenades, blasts, drops and the
// heavies' support aura.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/probe.h"
#include "player/player_room.h"
#include "soldiers/auras.h"
#include "soldiers/members.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

// Puts one soldier kind after another into a room built from text, where each line gives a kind
// and its position, then forces the fields that decide the case, runs frames and reads the outcome
// through the base type object9. Tables hold the numbers in which the kinds differ, and each row
// gets a fresh room. Long runs refill health and reset state every frame, so that a death or a
// flinch does not end the behaviour being counted.
std::string line(const std::string& kind, double x, double y = kStandY) {
  return kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Looks the soldier up by base type, so one helper serves every kind. It suits rooms with a single
// soldier; the loops also use it as a test that the soldier still lives.
object9* soldier(rt::World& w) { return w.first<object9>(); }

TEST(SoldierKinds, EachIsAlertedStrictlyWithinItsOwnDistance) {
  struct Case {
    const char* kind;
    double gap;
    double pur;
  };
  // The gaps sit between the kinds' limits: 550 alerts object53 but not object9, and 380 alerts
  // object55 but not object89. The limit itself is outside: object89 stays idle at 350 and wakes
  // at 349.9.
  const Case cases[] = {
      {"object53", 550, 1},  {"object441", 550, 1}, {"object9", 550, 0},   {"object440", 550, 0},
      {"object484", 550, 0}, {"object55", 380, 1},  {"object89", 380, 0},  {"object483", 380, 0},
      {"object53", 600, 0},  {"object55", 400, 0},  {"object89", 350, 0},  {"object89", 349.9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.gap));
    test::Sim sim(ground_room(ptest::at(1000, kStandY) + line(c.kind, 1000 + c.gap), 2560));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, c.pur);
  }
}

TEST(SoldierKinds, AHeavyClosesInFromThreeHundredAPistolSoldierDoesNot) {
  for (const char* kind : {"object89", "object53"}) {
    SCOPED_TRACE(kind);
    test::Sim sim(ground_room(ptest::at(1000, kStandY) + line(kind, 1300), 2560));
    auto& w = sim.start();
    object9* s = soldier(w);
    // The alert is forced, so the kinds differ here only in whether a gap of 300 makes them
    // approach.
    s->pur = 1;
    s->hit = 1;  // no dodge in the first begin step
    sim.frames(1);
    if (std::string(kind) == "object89")
      EXPECT_GT(soldier(w)->runx, 0);  // runs left, toward the player
    else
      EXPECT_EQ(soldier(w)->runx, 0);
  }
}

TEST(SoldierKinds, EachHoldsItsFireAtItsOwnBulletCap) {
  struct Case {
    const char* kind;
    int bullets;
    bool fires;
  };
  const Case cases[] = {{"object89", 4, false}, {"object55", 4, true}, {"object483", 3, false},
                        {"object484", 3, false}, {"object440", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(ground_room(ptest::at(150, kStandY) + line(c.kind, 450)));
    auto& w = sim.start();
    sim.frames(1);
    // Motionless bullets parked near the top of the room fill the count that the cap is compared
    // with. At 3, object483 and object484 hold while object440 still fires; at 4, object89 holds
    // while object55 fires.
    for (int i = 0; i < c.bullets; ++i) w.create_moving<object7>(40 + 10 * i, 60, 0, 0);
    object9* s = soldier(w);
    s->asl = 1;
    s->tim = -1;
    s->hit = 0;
    s->efx = 1;
    s->zml = 100;
    sim.frames(1);
    EXPECT_EQ(w.count<object7>() > c.bullets, c.fires);
  }
}

// Every shot's direction relative to the aim it left along.
std::vector<double> spreads(const char* kind, int shots) {
  test::Sim sim(ground_room(ptest::at(150, kStandY) + line(kind, 450)));
  auto& w = sim.start(9);
  sim.frames(1);
  std::vector<double> out;
  for (int i = 0; i < shots; ++i) {
    object9* s = soldier(w);
    // Clearing the previous shot keeps each bullet from being measured twice and stops the count
    // from climbing to the cap.
    w.each<object7>([](object7& b) { b.instance_destroy(); });
    w.each<object485>([](object485& b) { b.instance_destroy(); });
    s->asl = 1;
    s->tim = -1;
    s->hit = 0;
    s->efx = 1;
    s->zml = 100;
    s->ax = 90;
    s->sight = 1;
    s->set_timer(1, 100);
    // With ax at 90 the aim is 180, to the left. Spreads of a few degrees then stay far from the
    // 0/360 seam, so a plain subtraction gives the signed offset. The aim is read before the step,
    // while ax still has the forced value.
    const double aim = s->ax + 90;
    s->begin_step();  // fires at once
    w.each<object7>([&](object7& b) { out.push_back(b.direction() - aim); });
    w.each<object485>([&](object485& b) { out.push_back(b.direction() - aim); });
  }
  return out;
}

TEST(SoldierKinds, OneSidedSpreadsLeaveOnTheirOwnSideOfTheAim) {
  // One bullet per shot, so 200 shots give 200 offsets, all above 0 and up to 10.
  const std::vector<double> shots = spreads("object484", 200);
  EXPECT_EQ(shots.size(), 200u);
  for (double d : shots) {
    EXPECT_GT(d, 0);
    EXPECT_LE(d, 10);
  }
  // Nine pellets per shot make 360 offsets. Around an aim of 180 they run from 168 up to, but not
  // including, 182.
  const std::vector<double> pellets = spreads("object483", 40);
  EXPECT_EQ(pellets.size(), 40u * 9);
  for (double d : pellets) {
    EXPECT_GE(d, -12);
    EXPECT_LT(d, 2);
  }
}

TEST(SoldierKinds, TheToughRiflemanThrowsItsWholeStockOneAtATime) {
  test::Sim sim(ground_room(ptest::at(150, kStandY) + line("object440", 450)));
  auto& w = sim.start(2);
  sim.frames(1);
  // A fractional stock shows that any remainder above 0 still buys a throw: 5.5, 4.5, 3.5, 2.5,
  // 1.5 and 0.5 make six, and the stock ends at or below 0.
  soldier(w)->ammo_gr = 5.5;
  int thrown = 0;
  for (int f = 0; f < 200 && soldier(w); ++f) {
    object9* s = soldier(w);
    s->heal = 1e6;
    s->hit = 0;
    s->pur = 1;
    if (pl1* p = w.first<pl1>()) p->heal = 100;
    const int before = w.count<object80>();
    sim.frames(1);
    thrown += w.count<object80>() > before ? 1 : 0;
  }
  EXPECT_EQ(thrown, 6);
  EXPECT_LE(soldier(w)->ammo_gr, 0);
}

TEST(SoldierKinds, ABlastTakesEachKindsOwnLossAndFlinch) {
  struct Case {
    const char* kind;
    double loss, flinch;
    bool stops;
  };
  const Case cases[] = {{"object89", 1000, 60, true}, {"object55", 600, 60, false}, {"object53", 600, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The player near enough for no approach run to change the order.
    test::Sim sim(ground_room(ptest::at(200, kStandY) + line(c.kind, 300)));
    auto& w = sim.start();
    object9* s = soldier(w);
    // Health far above either loss lets the soldier survive to be measured: 4000 is left after a
    // loss of 1000, 4400 after 600.
    s->heal = s->b_heal = 5000;
    s->pur = 1;
    s->hit = 1;  // no dodge
    s->hlv = 1;  // a heavy's own aura heals it no more
    s->runx = 20;
    auto* e = w.create<object26>(300, 381);
    // Freezing the animation on frame 1 pins the blast to the frame whose damage is being checked.
    e->anim_speed = 0;
    e->frame = 1;
    sim.frames(1);
    s = soldier(w);
    EXPECT_EQ(s->heal, 5000 - c.loss);
    EXPECT_EQ(s->hit, c.flinch);
    EXPECT_EQ(s->runx == 0, c.stops);
  }
}

TEST(SoldierKinds, AHeavyAlwaysLeavesItsPieceAndADangerPuff) {
  for (const char* kind : {"object89", "object483", "enemyialtezza2"}) {
    SCOPED_TRACE(kind);
    test::Sim sim(ground_room(line(kind, 300)));
    auto& w = sim.start();
    // Health is only set below zero here; the death and everything it leaves behind come in the
    // next frame.
    soldier(w)->heal = -5;
    sim.frames(1);
    EXPECT_EQ(w.count<object9>(), 0);
    EXPECT_EQ(w.count<object56>(), 1);
    EXPECT_EQ(w.count<object25>(), 1);
    EXPECT_EQ(w.count<object88>(), 1);  // its own gore burst
  }
}

TEST(SoldierKinds, AnAlertedHeavyFeedsItsOwnBurstsAndHealsItselfOnce) {
  test::Sim sim(ground_room(ptest::at(2400, kStandY) + line("object89", 300), 2560));
  auto& w = sim.start(6);
  sim.frames(1);
  EXPECT_GE(w.count<object90>(), 1);  // made alerted or not
  object9* s = soldier(w);
  EXPECT_EQ(s->hlv, 0);  // an idle soldier takes nothing from an aura
  s->pur = 1;
  const double h = s->heal;
  double asl_gained = 0;
  for (int f = 0; f < 30; ++f) {
    s = soldier(w);
    s->pur = 1;
    s->efx = 0;  // keeps its shots
    const double before = s->asl;
    sim.frames(1);
    // Gains are summed frame by frame. With its shots kept, spending does not offset them.
    asl_gained += soldier(w)->asl - before;
  }
  s = soldier(w);
  EXPECT_EQ(s->hlv, 1);
  // The tolerance is 6.2, so a second helping of 50 would land far outside it.
  EXPECT_NEAR(s->heal, h + 50, 0.2 * 31);  // once, beside its own regeneration
  // Several auras touch it every frame, each a 1 in 3 chance.
  EXPECT_GT(asl_gained, 10);
}

TEST(SoldierKinds, PostsAreAlertedByAHeightBandAtAnyDistanceAndNeverApproach) {
  struct Case {
    const char* kind;
    double dy;
    double pur;
  };
  // The player stands at height 200 and dy shifts the soldier from there. The band is open at its
  // edge: 50 is out and 49.9 is in, above as well as below, while nemicofermo has a narrower one
  // of 30.
  const Case cases[] = {{"enemyialtezza", 50, 0},  {"enemyialtezza", 49.9, 1}, {"enemyialtezza", -49.9, 1},
                        {"nemicofermo", 30, 0},    {"nemicofermo", 29.9, 1},   {"enemyialtezza1", 49.9, 1},
                        {"enemyialtezza2_1", 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.dy));
    // 1800 sideways: far beyond every distance rule.
    test::Sim sim(ground_room(ptest::at(100, 200) + line(c.kind, 1900, 200 + c.dy), 2560));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(soldier(w)->pur, c.pur);
    if (c.pur == 1) {
      EXPECT_EQ(soldier(w)->runx, 0);  // holds its post
    }
  }
}

TEST(SoldierKinds, TheWatchFiresOnlyTheShotsAnAuraHandsIt) {
  // Returns the number of frames, out of 300, in which the bullet count rose.
  auto bullets = [](const std::string& extra) {
    // The player stands behind a wall: the watch has no sight step to care.
    test::Sim sim(ground_room(ptest::at(150, kStandY) + line("nemicofermo", 450) + extra +
                              "object1 300 352\nobject1 300 320\n"));
    auto& w = sim.start(12);
    int fired = 0;
    for (int f = 0; f < 300; ++f) {
      if (pl1* p = w.first<pl1>()) p->heal = 100;
      // Fetched by its own type, because the room may also hold a heavy, which is an object9 too.
      object9* s = w.first<nemicofermo>();
      s->pur = 1;
      s->heal = 1e6;
      const int before = w.count<object7>();
      sim.frames(1);
      if (w.count<object7>() > before) ++fired;
    }
    return fired;
  };
  // Both runs use the same seed and room; the heavy standing on the watch's spot is the only
  // difference.
  EXPECT_EQ(bullets(""), 0);
  EXPECT_GT(bullets(line("object89", 450)), 0);
}

}  // namespace
