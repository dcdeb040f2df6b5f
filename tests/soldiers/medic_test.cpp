// The medic: its healing touch, its store, its medkit throws and the medkit
// itself, and the numbers that set it apart from the rifleman.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/probe.h"
#include "player/player_room.h"
#include "soldiers/auras.h"
#include "soldiers/medic.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

std::string line(const std::string& kind, double x, double y = kStandY) {
  return kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The player far off to the left, more than 2000 away: soldiers there stand,
// see nothing and never fire, but an alert given to them holds.
constexpr double kMedicX = 2300;
std::string ward(const std::string& patients) {
  return ground_room(ptest::at(100, kStandY) + line("object83", kMedicX) + patients, 2560);
}

object83* medic(rt::World& w) { return w.first<object83>(); }

// The soldiers that are not medics, in instance order.
std::vector<object9*> patients(rt::World& w) {
  std::vector<object9*> out;
  w.each<object9>([&](object9& s) {
    if (!s.is<object83>()) out.push_back(&s);
  });
  return out;
}

TEST(Medic, StartsWithItsOwnHealthAFullStoreNoGrenadesAndAProbe) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    test::Sim sim(ground_room(line("object83", 300)));
    auto& w = sim.start(seed);
    object83* m = medic(w);
    EXPECT_GE(m->heal, 900);
    EXPECT_LT(m->heal, 920);
    EXPECT_EQ(m->b_heal, m->heal);
    EXPECT_EQ(m->medical, 500);
    EXPECT_EQ(m->ammo_gr, 0);
    EXPECT_EQ(m->pur, 0);
    EXPECT_EQ(w.count<object10>(), 1);
    EXPECT_EQ(w.count<object9>(), 1);  // answers as a soldier
  }
}

TEST(Medic, IsAlertedWithinThreeHundredFiftyAndClosesInFromBeyondTwoHundredFifty) {
  struct Case {
    double gap;
    double pur;
    bool runs;
  };
  for (const Case c : {Case{350, 0, false}, Case{349.9, 1, true}, Case{-349.9, 1, true}, Case{250, 1, false}}) {
    SCOPED_TRACE(c.gap);
    test::Sim sim(ground_room(ptest::at(1000, kStandY) + line("object83", 1000 + c.gap), 2560));
    auto& w = sim.start();
    medic(w)->hit = 1;  // no dodge in the first begin step
    sim.frames(1);
    EXPECT_EQ(medic(w)->pur, c.pur);
    EXPECT_EQ(medic(w)->runx != 0, c.runs);
  }
}

TEST(Medic, HealsAPatientFiveAFrameUpToFourHundredAndStopsItsRun) {
  test::Sim sim(ward(line("object9", kMedicX + 10)));
  auto& w = sim.start();
  object9* p = patients(w).at(0);
  p->heal = 390;
  p->pur = 1;  // orders itself a run toward the far player at every step
  sim.frames(1);
  EXPECT_EQ(p->heal, 395);
  EXPECT_EQ(p->runx, 0);
  EXPECT_EQ(medic(w)->medical, 498);
  sim.frames(1);
  EXPECT_EQ(p->heal, 400);
  EXPECT_EQ(medic(w)->medical, 496);
  sim.frames(5);
  EXPECT_EQ(p->heal, 400);
  EXPECT_EQ(medic(w)->medical, 496);
  EXPECT_EQ(w.count<object86>(), 0);
}

TEST(Medic, HealsEveryTouchingSoldierAtOnceAndSpendsForEach) {
  // Three patients on the medic, a fourth out of reach keeps its run.
  test::Sim sim(ward(line("object9", kMedicX - 5) + line("object9", kMedicX + 5) + line("object53", kMedicX + 15) +
                     line("object9", kMedicX + 150)));
  auto& w = sim.start();
  const std::vector<object9*> ps = patients(w);
  ASSERT_EQ(ps.size(), 4u);
  for (object9* p : ps) {
    p->heal = p->b_heal = 300;
    p->pur = 1;
  }
  for (int f = 1; f <= 3; ++f) {
    sim.frames(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ps[i]->heal, 300 + 5 * f) << i;
      EXPECT_EQ(ps[i]->runx, 0) << i;
    }
    EXPECT_EQ(ps[3]->heal, 300);
    EXPECT_NE(ps[3]->runx, 0);
    EXPECT_EQ(medic(w)->medical, 500 - 6 * f);
  }
}

// Medkits thrown in `frames` by a medic whose patient is held at 100 health.
int throws_over(bool alerted, int frames, double* store = nullptr) {
  test::Sim sim(ward(line("object9", kMedicX + 10)));
  auto& w = sim.start(4);
  int thrown = 0;
  for (int f = 0; f < frames; ++f) {
    object9* p = patients(w).at(0);
    p->heal = 100;
    p->b_heal = 0;
    medic(w)->pur = alerted ? 1 : 0;
    sim.frames(1);
    // The throw counter falls in the step, before the touch: 6 means a throw.
    thrown += medic(w)->gr == 6 ? 1 : 0;
  }
  if (store) *store = medic(w)->medical;
  return thrown;
}

TEST(Medic, AnUnalertedMedicHealsButNeverThrows) {
  double store = 0;
  EXPECT_EQ(throws_over(false, 200, &store), 0);
  EXPECT_EQ(store, 500 - 2 * 200);  // it healed at every frame
  EXPECT_GT(throws_over(true, 200), 0);
}

TEST(Medic, AnUrgentThrowTurnsItFollowsTheAimAndItsMedkitMayHealTheThrower) {
  test::Sim sim(ward(line("object9", kMedicX + 10)));
  auto& w = sim.start(7);
  object83* m = medic(w);
  object9* p = patients(w).at(0);
  m->pur = 1;
  m->ax = 90;  // aims left, away from the patient on its right
  m->dir = 180;
  p->dir = 180;
  p->b_heal = 0;
  const double before = 100;
  bool urgent = false;
  for (int tries = 0; tries < 400 && !urgent; ++tries) {
    w.each<object86>([](object86& k) { k.instance_destroy(); });  // a spare throw's
    p->heal = before;
    p->runx = 20;
    m->gr = 0;
    m->dir = 180;
    m->medical = 500;
    m->on_patient(*p);
    // 5 for the touch, 10 more for the urgent throw.
    urgent = w.count<object86>() > 0 && p->heal == before + 15;
  }
  ASSERT_TRUE(urgent);
  EXPECT_EQ(w.count<object86>(), 1);  // no spare throw after it
  EXPECT_EQ(p->runx, 0);
  EXPECT_EQ(m->medical, 500 - 2 - 50);
  EXPECT_EQ(m->gr, 6);
  EXPECT_EQ(m->sight, 1);
  EXPECT_EQ(m->dir, 0);  // turned from a patient facing left
  object86* k = w.first<object86>();
  EXPECT_EQ(k->x, m->x);
  EXPECT_EQ(k->y, m->y - 13);
  EXPECT_DOUBLE_EQ(k->speed(), 10);
  EXPECT_DOUBLE_EQ(k->direction(), 180);  // along ax + 90, not at the patient

  // A frame later it has left the patient but still lies on the thrower.
  const double medic_heal = m->heal, patient_heal = p->heal;
  m->pur = 0;  // no more throws
  sim.frames(1);
  EXPECT_EQ(w.count<object86>(), 0);
  EXPECT_NEAR(m->heal, medic_heal + 150, 0.2 + 1e-9);  // beside any regeneration
  EXPECT_EQ(p->heal, patient_heal + 5);  // from the touch alone
}

TEST(Medic, ItsLastTenStillThrowAMedkitAndThenItNeitherHealsNorThrows) {
  test::Sim sim(ward(line("object9", kMedicX + 10)));
  auto& w = sim.start(5);
  object83* m = medic(w);
  object9* p = patients(w).at(0);
  p->b_heal = 0;  // no regeneration to blur its health
  for (int f = 0; f < 300 && m->gr != 6; ++f) {
    p->heal = 100;
    m->pur = 1;
    m->medical = 12;  // the touch leaves 10 before the throws are tried
    sim.frames(1);
  }
  ASSERT_EQ(m->gr, 6);
  EXPECT_EQ(m->medical, -40);
  w.each<object86>([](object86& k) { k.instance_destroy(); });
  p->heal = 100;
  for (int f = 0; f < 300; ++f) {
    m->pur = 1;
    sim.frames(1);
    ASSERT_NE(m->gr, 6) << f;
    ASSERT_EQ(w.count<object86>(), 0) << f;
  }
  EXPECT_EQ(p->heal, 100);
  EXPECT_EQ(m->medical, -40);
}

TEST(Medic, AStoreThatTheTouchEmptiesThrowsNothing) {
  test::Sim sim(ward(line("object9", kMedicX + 10)));
  auto& w = sim.start(5);
  object83* m = medic(w);
  object9* p = patients(w).at(0);
  p->b_heal = 0;
  for (int f = 0; f < 300; ++f) {
    p->heal = 100;
    m->pur = 1;
    m->medical = 2;  // spent on the touch: 0 is no store to throw from
    sim.frames(1);
    ASSERT_EQ(p->heal, 105) << f;
    ASSERT_NE(m->gr, 6) << f;
  }
  EXPECT_EQ(m->medical, 0);
}

TEST(Medic, ASoldierAtFourHundredIsNotTendedButAMedkitStillGivesItOneFifty) {
  test::Sim sim(ward(line("object9", kMedicX + 15)));
  auto& w = sim.start(8);
  object83* m = medic(w);
  object9* p = patients(w).at(0);
  p->heal = 400;
  ASSERT_LT(p->b_heal, 400);
  for (int f = 0; f < 300; ++f) {
    m->pur = 1;
    sim.frames(1);
  }
  EXPECT_EQ(p->heal, 400);
  EXPECT_EQ(m->medical, 500);
  EXPECT_EQ(w.count<object86>(), 0);
  // A medkit on the patient alone: 150 more, kept above its start health.
  w.create<object86>(p->x + 10, p->y);
  sim.frames(1);
  EXPECT_EQ(w.count<object86>(), 0);
  EXPECT_EQ(p->heal, 550);
  sim.frames(30);
  EXPECT_EQ(p->heal, 550);
}

TEST(Medkit, FallsThroughAOneWayPlatformRestsOnTheGroundAndVanishesAfterOneHundredFrames) {
  std::string platform;
  for (int x = 280; x < 408; x += 32) platform += line("oneway", x, 380);
  test::Sim sim(ground_room(platform));
  auto& w = sim.start();
  w.create_moving<object86>(250, 300, 10, 0);
  int f = 0;
  for (; f < 60 && w.first<object86>()->y + 8 <= 380; ++f) sim.frames(1);
  const double crossing = w.first<object86>()->x;
  EXPECT_GT(crossing, 280);  // over the platform as it went down through it
  EXPECT_LT(crossing, 408);
  sim.frames(60 - f);
  object86* k = w.first<object86>();
  ASSERT_NE(k, nullptr);
  EXPECT_DOUBLE_EQ(k->y, ptest::kGround - 8);  // its box rests on the ground, under the platform
  EXPECT_EQ(k->vspeed(), 0);
  EXPECT_EQ(k->hspeed(), 0);
  const double rest = k->x;
  sim.frames(39);
  ASSERT_EQ(w.count<object86>(), 1);
  EXPECT_EQ(w.first<object86>()->x, rest);
  sim.frames(1);
  EXPECT_EQ(w.count<object86>(), 0);
}

TEST(Medic, NeverThrowsAGrenadeWhateverItsState) {
  test::Sim sim(ground_room(ptest::at(150, kStandY) + line("object83", 450)));
  auto& w = sim.start(2);
  for (int f = 0; f < 2000 && medic(w); ++f) {
    object83* m = medic(w);
    m->heal = 1e6;
    m->hit = 0;
    m->pur = 1;
    m->gr = 0;
    if (f > 1000) m->ammo_gr = 3;  // even with a stock handed to it
    if (pl1* p = w.first<pl1>()) p->heal = 100;
    m->x = 450;  // dodges and flights would take it off the room's edge
    sim.frames(1);
    ASSERT_EQ(w.count<object80>(), 0) << f;
  }
  EXPECT_EQ(medic(w)->efx, 1);  // it stood on screen throughout
}

TEST(Medic, ABlastsFrameOneTakesSixHundredFlinchesSixtyAndStopsItsRun) {
  test::Sim sim(ground_room(ptest::at(250, kStandY) + line("object83", 300)));
  auto& w = sim.start();
  object83* m = medic(w);
  m->heal = m->b_heal = 5000;
  m->pur = 1;
  m->hit = 1;  // no dodge
  m->runx = 20;
  auto* e = w.create<object26>(300, 381);
  e->anim_speed = 0;
  e->frame = 1;
  sim.frames(1);
  EXPECT_EQ(m->heal, 5000 - 600);
  EXPECT_EQ(m->hit, 60);
  EXPECT_EQ(m->runx, 0);
}

TEST(Medic, DiesIntoItsOwnBurstAndLeavesItsPiece) {
  test::Sim sim(ground_room(line("object83", 300)));
  auto& w = sim.start();
  medic(w)->heal = -5;
  sim.frames(1);
  EXPECT_EQ(w.count<object9>(), 0);
  EXPECT_EQ(w.count<object84>(), 1);  // the medic's gore burst
  EXPECT_EQ(w.count<object24>(), 1);
}

}  // namespace
