// The mounted guns: alert, aim, bursts and cadence, the gunner's health,
// flinch, death and getting up, crew pickup, and the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/probe.h"
#include "combat/rockets.h"
#include "machines/guns.h"
#include "player/corpse.h"
#include "player/player_room.h"
#include "runtime/math.h"
#include "soldiers/members.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

constexpr double kGunY = 377;  // the sandbags rest on the ground

// Builds one object line of the room text: kind, x, y, then any field overrides such as "asl=100
// pur=1". The closing newline matters because callers join several of these lines into one room.
std::string gun_at(const std::string& kind, double x, const std::string& fields = "") {
  return kind + " " + std::to_string(x) + " " + std::to_string(kGunY) + (fields.empty() ? "" : " " + fields) + "\n";
}

std::string soldier_at(const std::string& kind, double x) {
  return kind + " " + std::to_string(x) + " " + std::to_string(kStandY) + "\n";
}

// Finds the first object of the kind and casts it without a check, so the name must be a kind
// built on GunCrew. Tests that need two guns at once give them different kinds, since a second gun
// of the same kind could not be reached this way.
GunCrew* gun(rt::World& w, const std::string& kind) {
  return static_cast<GunCrew*>(w.first(rt::KindTable::get().find(kind)));
}

rt::KindId kind(const std::string& name) { return rt::KindTable::get().find(name); }

// The frames (counted from 1) in which the gun fired, over `n` frames.
std::vector<int> shots(test::Sim& sim, GunCrew* g, int n) {
  std::vector<int> at;
  for (int f = 1; f <= n; ++f) {
    sim.frames(1);
    // img_shot is 2 only in the frame of a shot, so it has to be read after each single frame.
    // Advancing several frames at once would miss shots.
    if (g->img_shot == 2) at.push_back(f);
  }
  return at;
}

TEST(MountedGun, MembersButTheFullFormAnswerAsTheEmplacement) {
  test::Sim sim(test::empty_room());
  sim.start();
  const auto& t = rt::KindTable::get();
  EXPECT_FALSE(t.is_a(kind("hmg_obj"), kind("gunpost")));
  EXPECT_TRUE(t.is_a(kind("object471"), kind("gunpost")));
  EXPECT_TRUE(t.is_a(kind("object475"), kind("gunpost")));
}

TEST(MountedGun, StartsMannedAndIdleAndAimsThroughProbesAtTheOnePlayer) {
  test::Sim sim(ground_room(ptest::at(300, kStandY) + gun_at("hmg_obj", 900)));
  auto& w = sim.start();
  GunCrew* g = gun(w, "hmg_obj");
  EXPECT_EQ(g->use, 1);
  EXPECT_EQ(g->heal, 200);
  EXPECT_EQ(g->wer, 1);
  EXPECT_EQ(g->pur, 0);
  EXPECT_EQ(g->nt, 0);
  sim.frames(1);
  EXPECT_EQ(w.count<object10>(), 1);
  // The probe heads 8 px below the player, turned by 270: ax + 90 is the way to it.
  const double to_player = rt::point_direction(900, kGunY, 300, kStandY + 8);
  // fmod is needed because ax can sit a full turn higher. For a direction of 180, an ax of 450
  // gives 540, which must compare equal to 180.
  EXPECT_NEAR(std::fmod(g->ax + 90, 360), to_player, 1e-9);
  EXPECT_EQ(g->pur, 0);  // 600 away: out of range
  EXPECT_EQ(g->tim, 10);
  sim.frames(1);
  EXPECT_EQ(w.count<object10>(), 2);

  // No player, no probes.
  test::Sim alone(ground_room(gun_at("hmg_obj", 900)));
  auto& w2 = alone.start();
  alone.frames(3);
  EXPECT_EQ(w2.count<object10>(), 0);
  // The aim comes only from the probes, so with none made ax keeps its starting 0.
  EXPECT_EQ(gun(w2, "hmg_obj")->ax, 0);
}

TEST(MountedGun, IsAlertedStrictlyWithinItsRange) {
  struct Case {
    const char* kind;
    double gap;  // gun x - player x
    double pur;
  };
  // Each range is tried just inside and exactly on its limit: 300 for hmg_obj and 400 for
  // object471, where the limit itself does not alert. object475 stays at 0 even 100 away, because
  // its permission comes from a timer and not from distance.
  for (const Case c : {Case{"hmg_obj", 299.9, 1}, Case{"hmg_obj", 300, 0}, Case{"object471", 399.9, 1},
                       Case{"object471", 400, 0}, Case{"object475", 100, 0}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.gap));
    test::Sim sim(ground_room(ptest::at(500, kStandY) + gun_at(c.kind, 500 + c.gap), 1600));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(gun(w, c.kind)->pur, c.pur);
    EXPECT_EQ(gun(w, c.kind)->use, 1);
  }
}

TEST(MountedGun, FiresEverySecondFrameFromElevenFramesAfterTheAlert) {
  for (const char* k : {"hmg_obj", "object471"}) {
    SCOPED_TRACE(k);
    test::Sim sim(ground_room(ptest::at(300, kStandY) + gun_at(k, 550, "asl=100")));
    auto& w = sim.start(4);
    GunCrew* g = gun(w, k);
    // The alert falls in frame 1 and the first shot eleven frames later, in frame 12. Five shots
    // fit into the 20 frames and each takes one from asl, so 100 ends at 95.
    EXPECT_EQ(shots(sim, g, 20), (std::vector<int>{12, 14, 16, 18, 20}));
    EXPECT_EQ(g->asl, 95);
    EXPECT_EQ(g->tim, 1);
    // Speed 38 makes the enemy bullet's damage 5; it leaves within 5 degrees of ax + 90.
    object7* b = nullptr;
    w.each<object7>([&](object7& o) { b = &o; });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->speed(), 38);
    EXPECT_EQ(b->dam, 5);
    EXPECT_EQ(b->xstart, 550);
    const double off = rt::angle_difference(b->direction(), g->ax + 90);
    EXPECT_LE(std::abs(off), 5);
  }
}

TEST(MountedGun, TheFlinchTurnsTheShotsClockwise) {
  test::Sim sim(ground_room(ptest::at(300, kStandY) + gun_at("hmg_obj", 550, "asl=100 pur=1")));
  auto& w = sim.start(6);
  GunCrew* g = gun(w, "hmg_obj");
  for (int i = 0; i < 30; ++i) {
    // The flinch is set again before every frame because the step lowers it. 70 becomes 65, is cut
    // to 60, and a fifth of that, 12 degrees, is taken off the direction of the shot.
    g->hit = 70;  // falls by 5, then is cut to 60: 12 degrees
    const int before = w.count<object7>();
    const double ax = g->ax;  // the step fires before this frame's probe turns it
    sim.frames(1);
    // An unchanged count is read as no shot. A frame in which one bullet ends as another appears
    // is skipped too, which only costs a sample.
    if (w.count<object7>() == before) continue;
    object7* b = nullptr;
    w.each<object7>([&](object7& o) { b = &o; });
    const double off = rt::angle_difference(b->direction(), ax + 90 - 12);
    EXPECT_LE(std::abs(off), 5);
  }
  EXPECT_EQ(g->hit, 60);
}

TEST(MountedGun, TheTimedGunIsPermittedAtItsSixtiethFrameAndFiresEveryFourth) {
  // The player far to the right: it still may not get up.
  test::Sim sim(ground_room(ptest::at(1200, kStandY) + gun_at("object475", 200, "asl=100"), 1600));
  auto& w = sim.start();
  GunCrew* g = gun(w, "object475");
  sim.frames(59);
  EXPECT_EQ(g->pur, 0);
  EXPECT_EQ(g->img_shot, 0);
  sim.frames(1);
  EXPECT_EQ(g->pur, 1);
  // These frames are counted from the permission at frame 60, so the shots fall at frames 70, 74
  // and 78 of the run. Here asl is large enough that the burst cannot run out.
  EXPECT_EQ(shots(sim, g, 20), (std::vector<int>{10, 14, 18}));
  EXPECT_EQ(g->use, 1);
  // The player is 1000 px to the right, so the pass mark is set, yet use stays 1 and no soldier
  // appears: this kind keeps its gunner.
  EXPECT_EQ(g->nt, 1);
  EXPECT_EQ(w.count<object9>(), 0);
  EXPECT_GT(w.count<object10>(), 0);  // still aiming
}

TEST(MountedGun, ABurstIsTheWholeShotsNotBelowItsCount) {
  bool seen = false;
  // A new burst can be rolled at random while the old one is still running, which would spoil the
  // count. Seeds are tried until one run finishes its burst undisturbed, and the test fails if
  // none of the 29 does.
  for (uint64_t seed = 1; seed < 30 && !seen; ++seed) {
    test::Sim sim(ground_room(ptest::at(300, kStandY) + gun_at("hmg_obj", 550, "asl=5.3")));
    auto& w = sim.start(seed);
    GunCrew* g = gun(w, "hmg_obj");
    int fired = 0;
    bool rolled = false;
    double last = g->asl;
    for (int f = 0; f < 40 && !rolled; ++f) {
      sim.frames(1);
      if (g->img_shot == 2) ++fired;
      // A shot only lowers asl, so any rise means that a new burst was rolled.
      rolled = g->asl > last;
      last = g->asl;
    }
    if (rolled) continue;  // a new burst before the old one ended: another seed
    seen = true;
    // From 5.3 the count goes 4.3, 3.3, 2.3, 1.3, 0.3, -0.7. The shot taken at 0.3 still counts,
    // which makes six and not five.
    EXPECT_EQ(fired, 6);
    EXPECT_NEAR(g->asl, -0.7, 1e-9);
    // Spent: no shot until a new burst is rolled.
    for (int f = 0; f < 200 && g->asl < 0; ++f) {
      sim.frames(1);
      // The new burst may be rolled and fire within the same frame, so asl is looked at again
      // after the step. If no roll came in 200 frames, asl would still be -0.7 and the range check
      // below would fail.
      if (g->asl < 0) {
        EXPECT_NE(g->img_shot, 2);
      }
    }
    EXPECT_GE(g->asl, 4);  // rolled: 5 + [0, 10), less the shot of that frame at most
    EXPECT_LT(g->asl, 15);
  }
  EXPECT_TRUE(seen);
}

TEST(MountedGun, TheGunnerGetsUpAsItsTypeOnceThePlayerIsNear) {
  struct Case {
    double wer;
    const char* soldier;
  };
  // wer picks the kind of soldier that gets up: 0 gives object53, 1 gives object9 and 2 gives
  // object55. Counting object9 finds all three, so the exact kind is compared separately.
  for (const Case c : {Case{0, "object53"}, Case{1, "object9"}, Case{2, "object55"}}) {
    SCOPED_TRACE(c.soldier);
    test::Sim sim(
        ground_room(ptest::at(600, kStandY) + gun_at("hmg_obj", 649.9, "asl=100 wer=" + std::to_string(c.wer))));
    auto& w = sim.start(2);
    GunCrew* g = gun(w, "hmg_obj");
    sim.frames(1);
    EXPECT_EQ(g->use, 0);
    EXPECT_EQ(g->nt, 1);
    EXPECT_EQ(g->pur, 1);
    ASSERT_EQ(w.count<object9>(), 1);
    object9* s = w.first<object9>();
    EXPECT_EQ(s->kind(), kind(c.soldier));
    EXPECT_DOUBLE_EQ(s->xstart, 649.9 + 32);
    // Passed for good: it never fires and its own gunner, touching it, does not man it.
    for (int f = 0; f < 150; ++f) {
      sim.frames(1);
      ASSERT_EQ(g->use, 0);
      ASSERT_EQ(g->img_shot, 0);
    }
  }
}

TEST(MountedGun, GettingUpAndThePassMarkNeedThePlayerWithinFifty) {
  struct Case {
    const char* kind;
    double gap;
    double use, nt;
  };
  // The distance is signed, gun x minus player x, and has to be below 50. A player 200 px past the
  // gun therefore counts as well, while exactly 50 does not. object475 takes the pass mark but
  // keeps its gunner.
  for (const Case c : {Case{"hmg_obj", 50, 1, 0}, Case{"hmg_obj", 49.9, 0, 1}, Case{"object471", 49.9, 0, 1},
                       Case{"object471", -200, 0, 1}, Case{"object475", -200, 1, 1}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.gap));
    test::Sim sim(ground_room(ptest::at(600, kStandY) + gun_at(c.kind, 600 + c.gap)));
    auto& w = sim.start();
    sim.frames(1);
    GunCrew* g = gun(w, c.kind);
    EXPECT_EQ(g->use, c.use);
    EXPECT_EQ(g->nt, c.nt);
    EXPECT_EQ(w.count<object9>(), c.use == 0 ? 1 : 0);
  }
}

TEST(MountedGun, ASoldierWalkingIntoAnEmptyGunMansItWithItsChance) {
  // Many guns, each with a soldier on it, for one frame: each soldier's
  // handlers roll 1 in 10 apiece, so a pistol man or shotgunner meets two.
  constexpr int kPairs = 300;
  struct Case {
    const char* soldier;
    std::set<double> types;
    int lo, hi;  // manned guns, of kPairs
  };
  // One roll of 1 in 10 over 300 pairs gives about 30 manned guns. Two rolls give 1 - 0.9 * 0.9 =
  // 0.19, or about 57. The bounds leave room for chance around these means. The second roll also
  // explains the extra type 1 for object53 and object55.
  for (const Case& c : {Case{"object9", {1}, 15, 45}, Case{"object53", {0, 1}, 42, 75},
                        Case{"object55", {1, 2}, 42, 75}, Case{"object89", {1}, 15, 45}}) {
    SCOPED_TRACE(c.soldier);
    std::string lines;
    for (int i = 0; i < kPairs; ++i) {
      const double x = 100 + 160.0 * i;
      // The health of -3000 serves as a marker: an empty gun must keep it and a manned one must
      // show 200. Guns stand 160 px apart and each soldier 10 px from its own, so that pairs do
      // not mix.
      lines += gun_at("hmg_obj", x, "use=0 heal=-3000 asl=2 pur=1 hit=30") + soldier_at(c.soldier, x + 10);
    }
    test::Sim sim(ground_room(lines, 100 + 160 * kPairs + 200));
    auto& w = sim.start(11);
    sim.frames(1);
    int manned = 0;
    std::set<double> types;
    w.each<hmg_obj>([&](hmg_obj& g) {
      if (g.use != 1) {
        EXPECT_EQ(g.heal, -3000);
        return;
      }
      ++manned;
      types.insert(g.wer);
      EXPECT_EQ(g.heal, 200);
      // Pickup leaves the rest as it was (the step took its 5 off the flinch).
      EXPECT_EQ(g.asl, 2);
      EXPECT_EQ(g.pur, 1);
      EXPECT_EQ(g.hit, 25);
    });
    EXPECT_GE(manned, c.lo);
    EXPECT_LE(manned, c.hi);
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(w.count<object9>(), kPairs - manned);  // the crew left the field
  }
}

TEST(MountedGun, AGunnerTakenFromTheFieldLeavesItsDrops) {
  test::Sim sim(ground_room(gun_at("hmg_obj", 400, "use=0") + soldier_at("object9", 410)));
  auto& w = sim.start(3);
  GunCrew* g = gun(w, "hmg_obj");
  // With a chance of 1 in 10 for each frame of contact, 200 frames practically always bring a
  // pickup. The loop stops at the first one.
  for (int f = 0; f < 200 && g->use == 0; ++f) sim.frames(1);
  EXPECT_EQ(g->use, 1);
  EXPECT_EQ(w.count<object9>(), 0);
  EXPECT_EQ(w.count<object24>(), 1);  // the rifleman's sure drop
}

TEST(MountedGun, NoSoldierMansAPassedGunOrOneWithoutPickup) {
  struct Case {
    const char* kind;
    const char* fields;
  };
  for (const Case c : {Case{"hmg_obj", "use=0 nt=1"}, Case{"object471", "use=0 nt=1"}, Case{"object475", "use=0"}}) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(ground_room(gun_at(c.kind, 400, c.fields) + soldier_at("object53", 410)));
    auto& w = sim.start();
    // object53 would man an open gun with a chance of 0.19 a frame, so 120 frames without a pickup
    // show that it is barred and not just unlucky.
    sim.frames(120);
    EXPECT_EQ(gun(w, c.kind)->use, 0);
    EXPECT_EQ(w.count<object53>(), 1);
  }
  // object471 has the pickup too.
  test::Sim sim(ground_room(gun_at("object471", 400, "use=0") + soldier_at("object9", 410)));
  auto& w = sim.start();
  sim.frames(200);
  EXPECT_EQ(gun(w, "object471")->use, 1);
}

TEST(MountedGun, PlayerBulletsStopAtAMannedGunnerAndPassAnEmptyGun) {
  for (const char* k : {"hmg_obj", "object471", "object475"}) {
    for (const double use : {1.0, 0.0}) {
      SCOPED_TRACE(std::string(k) + (use == 1 ? " manned" : " empty"));
      test::Sim sim(ground_room(gun_at(k, 400, "use=" + std::to_string(use))));
      auto& w = sim.start(5);
      GunCrew* g = gun(w, k);
      auto* b = w.create_moving<object5>(g->x + 20, g->y - 10, 30, 180);  // damage 20
      sim.frames(1);
      if (use == 1) {
        EXPECT_EQ(w.count<object5>(), 0);
        // A bullet of damage 20 takes at least 20 and less than 60, so the health ends above 140
        // and at most at 180.
        EXPECT_GT(g->heal, 200 - 60);
        EXPECT_LE(g->heal, 200 - 20);
        // The values are the sums that 10, 15 and 30 can make, each added or not, from 0 up to 55.
        // They are seen whole because the step takes its 5 off before the bullet strikes.
        EXPECT_TRUE(std::set<double>({0, 10, 15, 25, 30, 40, 45, 55}).count(g->hit));
      } else {
        ASSERT_EQ(w.count<object5>(), 1);
        // The bullet starts at 420 and moves 30 to the left, so it is already past the gun at 390
        // and unharmed.
        EXPECT_EQ(b->x, 400 - 10);
        EXPECT_EQ(g->heal, 200);
        EXPECT_EQ(g->hit, 0);
      }
    }
  }
}

TEST(MountedGun, FlinchRisesWithHitsAndFallsByFiveUpToSixty) {
  test::Sim sim(ground_room(gun_at("hmg_obj", 400, "hit=200")));
  auto& w = sim.start();
  GunCrew* g = gun(w, "hmg_obj");
  sim.frames(1);
  EXPECT_EQ(g->hit, 60);
  sim.frames(1);
  EXPECT_EQ(g->hit, 55);
  // Eleven steps of 5 bring 55 down to exactly 0.
  sim.frames(11);
  EXPECT_EQ(g->hit, 0);
  int raised = 0;
  for (int i = 0; i < 40; ++i) {
    w.create_moving<object5>(g->x + 20, g->y - 10, 30, 180);
    sim.frames(1);
    if (g->hit > 0) ++raised;
    // Flinch and health are put back after each bullet, so that every hit is a trial of its own
    // and the gunner outlives all 40. About 20 raised flinches are expected.
    g->hit = 0;
    g->heal = 200;
  }
  EXPECT_GT(raised, 10);  // 1 - (2/3)(5/6)(9/10): half the hits
  EXPECT_LT(raised, 35);
}

TEST(MountedGun, ARocketTakesFifteenHundredMannedOrNot) {
  for (const double use : {1.0, 0.0}) {
    SCOPED_TRACE(use);
    test::Sim sim(ground_room(gun_at("hmg_obj", 400, "use=" + std::to_string(use))));
    auto& w = sim.start();
    GunCrew* g = gun(w, "hmg_obj");
    w.create_moving<pl1rocket>(g->x + 20, g->y - 10, 10, 180);
    sim.frames(1);
    // The rocket strikes after the gun's step, so this frame shows only the loss. The gunner's
    // death follows in the next step.
    EXPECT_EQ(g->heal, 200 - 1500);
    EXPECT_EQ(w.count<pl1rocket>(), 0);
    EXPECT_EQ(w.count<object26>(), 1);
    sim.frames(1);
    EXPECT_EQ(g->use, 0);
    EXPECT_EQ(w.count<object15>(), use == 1 ? 1 : 0);  // the gunner's death burst
  }
}

TEST(MountedGun, AnExplosionOnAnyFrameKillsTheGunnerAtTheNextStep) {
  for (const double at_frame : {0.0, 3.0}) {
    SCOPED_TRACE(at_frame);
    test::Sim sim(ground_room(gun_at("hmg_obj", 400, "asl=7")));
    auto& w = sim.start();
    GunCrew* g = gun(w, "hmg_obj");
    w.create<object26>(g->x, g->y)->frame = at_frame;
    sim.frames(1);
    EXPECT_EQ(g->heal, 0);
    EXPECT_EQ(g->use, 1);
    // The blast is removed so that the death in the next frame can come only from the health
    // already set to 0, not from a second touch.
    w.each<object26>([](object26& e) { e.instance_destroy(); });
    sim.frames(1);
    EXPECT_EQ(g->use, 0);
    EXPECT_EQ(g->asl, 0);
    ASSERT_EQ(w.count<object15>(), 1);
    // The death burst appears 32 px right of the gun, the same offset at which a living gunner
    // gets up.
    EXPECT_EQ(w.first<object15>()->xstart, 400 + 32);
    EXPECT_EQ(w.first<object15>()->ystart, kGunY);
  }
  // Empty, it has nobody to lose.
  test::Sim sim(ground_room(gun_at("hmg_obj", 400, "use=0")));
  auto& w = sim.start();
  w.create<object26>(400, kGunY);
  sim.frames(2);
  // The blast clears the health of an empty gun too, but no death burst may follow, since there is
  // no gunner.
  EXPECT_EQ(gun(w, "hmg_obj")->heal, 0);
  EXPECT_EQ(w.count<object15>(), 0);
}

TEST(MountedGun, TheGunnerDiesBelowOneHitPoint) {
  // The limit is strict: at exactly 1 the gunner lives, at 0.99 he dies in the first step.
  for (const double heal : {1.0, 0.99}) {
    SCOPED_TRACE(heal);
    test::Sim sim(ground_room(gun_at("object471", 400, "heal=" + std::to_string(heal))));
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(gun(w, "object471")->use, heal < 1 ? 0 : 1);
    EXPECT_EQ(w.count<object15>(), heal < 1 ? 1 : 0);
  }
}

TEST(MountedGun, StandsDownWhileThePlayerLiesDead) {
  test::Sim sim(ground_room(ptest::at(300, kStandY) + gun_at("hmg_obj", 550, "asl=100")));
  auto& w = sim.start();
  GunCrew* g = gun(w, "hmg_obj");
  sim.frames(15);
  EXPECT_EQ(g->pur, 1);
  // Two frames are allowed for the player to be replaced by the corpse and for the gun to drop its
  // alert and reset its delay to 10.
  ptest::player(sim)->heal = 0;
  sim.frames(2);
  ASSERT_EQ(w.count<pl1>(), 0);
  ASSERT_EQ(w.count<object30>(), 1);
  EXPECT_EQ(g->pur, 0);
  EXPECT_EQ(g->tim, 10);
  const int probes = w.count<object10>();
  sim.frames(5);
  EXPECT_LE(w.count<object10>(), probes);  // none made; the old ones run out
  EXPECT_EQ(g->img_shot, 0);
}

TEST(MountedGun, OutsideTheViewItLosesItsAlert) {
  // There is no player, so nothing can renew the alert given in the fields. The view covers x from
  // 0 to 640, with one gun inside at 300 and the other outside at 1200.
  const std::string room = "name t\nsize 1600 480\nview 0 0 0 640 480\n" + gun_at("hmg_obj", 300, "asl=100 pur=1") +
                           gun_at("object471", 1200, "asl=100 pur=1");
  test::Sim sim(room);
  auto& w = sim.start();
  GunCrew* in = gun(w, "hmg_obj");
  GunCrew* out = gun(w, "object471");
  sim.frames(1);  // both step once alert, then the one outside stands down
  EXPECT_EQ(in->pur, 1);
  EXPECT_EQ(out->pur, 0);
  int fired_in = 0, fired_out = 0;
  for (int f = 0; f < 30; ++f) {
    sim.frames(1);
    fired_in += in->img_shot == 2;
    fired_out += out->img_shot == 2;
  }
  EXPECT_GT(fired_in, 10);
  EXPECT_EQ(fired_out, 0);
  EXPECT_EQ(out->pur, 0);
  EXPECT_EQ(out->tim, 10);
}

TEST(MountedGun, DrawsItsGunnerOverTheMountTurnedWithTheAim) {
  test::Sim sim(ground_room(gun_at("hmg_obj", 400, "ax=120 hit=25") + gun_at("object475", 800)));
  auto& w = sim.start();
  sim.frames(1);  // hit falls to 20 in the step: 4 degrees
  auto named = [](const rt::DrawCall& c) { return rt::Catalogue::get().info(c.sprite).name; };
  std::vector<std::string> parts;
  std::vector<double> angles;
  for (const rt::DrawCall& c : w.canvas.calls(rt::Layer::Room)) {
    // Keeps only the sprites drawn close to the first gun, in drawing order, so that the gun at
    // 800 does not mix in.
    if (c.type != rt::DrawCall::Type::Sprite || c.x < 300 || c.x > 500 || std::abs(c.y - kGunY) > 20) continue;
    parts.push_back(named(c));
    angles.push_back(c.angle);
  }
  EXPECT_EQ(parts, (std::vector<std::string>{"sprite120", "soldier_trunk_rifle", "soldier_legs_idle", "sprite118",
                                             "soldier_head_rifle", "sprite117", "sprite120"}));
  // With ax 120 and a flinch of 4 degrees the angles are -49, 4, 0, 0, 26, 26 and -54. The legs
  // and sprite118 do not turn with the aim. No player means no probes, so ax stays at 120.
  EXPECT_EQ(angles, (std::vector<double>{-120 + 75 - 4, -20 + 24, 0, 0, 120 - 90 - 4, 120 - 90 - 4, -120 + 70 - 4}));
  // The timed gun has no drawing of its own: its sprite alone, gunner or none.
  int own = 0;
  for (const rt::DrawCall& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite && c.x == 800 && c.y == kGunY) {
      ++own;
      EXPECT_EQ(named(c), "hmg_obj");
    }
  EXPECT_EQ(own, 1);

  // With the gunner gone, the whole stack of seven sprites must give way to sprite116 alone.
  gun(w, "hmg_obj")->use = 0;
  sim.frames(1);
  parts.clear();
  for (const rt::DrawCall& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite && c.x > 300 && c.x < 500 && std::abs(c.y - kGunY) < 20)
      parts.push_back(named(c));
  EXPECT_EQ(parts, (std::vector<std::string>{"sprite116"}));
}

}  // namespace
