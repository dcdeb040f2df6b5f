// Spawners releasing five soldiers once the view reaches them, and spawn
// triggers releasing one as the player approaches or passes them and waking
// the soldiers that touch them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "player/player_room.h"
#include "runtime/kinds.h"
#include "soldiers/members.h"
#include "soldiers/soldier.h"
#include "soldiers/spawners.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

// std::to_string writes six decimals, so positions such as 799.9 past the player keep their
// fraction in the room text. The trailing newline lets calls be joined with + into one room.
std::string line(const std::string& kind, double x, double y = kStandY) {
  return kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The names are registered by Sim's constructor, so call this after a Sim has been built.
rt::KindId kind(const std::string& name) { return rt::KindTable::get().find(name); }

// The cast is unchecked, so the name must be that of a spawner kind. A null result passes through
// the cast and is how the tests see that the spawner has ended.
SoldierSpawner* spawner(rt::World& w, const std::string& name) {
  return static_cast<SoldierSpawner*>(w.first(kind(name)));
}

SpawnTrigger* trigger(rt::World& w, const std::string& name) { return static_cast<SpawnTrigger*>(w.first(kind(name))); }

// ---- spawners ----

TEST(Spawner, OnScreenAtTheStartReleasesFiveOfItsKindThirtyFramesApartAndEnds) {
  struct Case {
    const char* spawner;
    const char* soldier;
    uint64_t seed;
  };
  // Each of the four spawners runs under two seeds because the wait before its first release is
  // random.
  const Case cases[] = {
      {"creanemici", "object9", 1},   {"creanemici1", "object53", 2}, {"creanemici2", "object55", 3},
      {"creanemici3", "object83", 4}, {"creanemici", "object9", 5},   {"creanemici1", "object53", 6},
      {"creanemici2", "object55", 7}, {"creanemici3", "object83", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spawner) + " seed " + std::to_string(c.seed));
    test::Sim sim(ground_room(line(c.spawner, 300)));
    auto& w = sim.start(c.seed);
    std::vector<int> at;  // frames that released a soldier
    bool gone_with_fifth = false;
    // The latest legal schedule ends at 120 + 4 * 30 = 240 frames, so 400 leave room to catch a
    // sixth soldier.
    for (int f = 1; f <= 400; ++f) {
      // object9 is the parent of the other soldier kinds here, so this one count covers whichever
      // kind the case releases.
      const int before = w.count<object9>();
      sim.frames(1);
      const int now = w.count<object9>();
      ASSERT_LE(now - before, 1) << f;
      if (now > before) {
        at.push_back(f);
        // Looked up in the very frame of the fifth release: a spawner that ended one frame later
        // would fail.
        if (at.size() == 5) gone_with_fifth = spawner(w, c.spawner) == nullptr;
      }
    }
    ASSERT_EQ(at.size(), 5u);
    EXPECT_GE(at[0], 60);
    EXPECT_LE(at[0], 120);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 30) << i;
    EXPECT_TRUE(gone_with_fifth);
    // The count above accepts any kind under object9, so the exact kind is checked here. The x
    // check runs after the whole 400 frames, so a soldier that wandered off would also fail.
    w.each<object9>([&](object9& s) {
      EXPECT_EQ(s.kind(), kind(c.soldier));
      EXPECT_EQ(s.x, 300);
    });
  }
}

TEST(Spawner, TheFirstClockRunsOutSomewhereInItsWindow) {
  // Over many seeds the first tick spreads across [60, 120] and never leaves it.
  int lo = 1000, hi = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    test::Sim sim(ground_room(line("creanemici", 300)));
    auto& w = sim.start(seed);
    int f = 0;
    // The limit of 200 ends the loop for a spawner that stays silent; f is then 200 and breaks the
    // upper bound of 120 below.
    while (w.count<object9>() == 0 && f < 200) {
      sim.frames(1);
      ++f;
    }
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_GE(lo, 60);
  EXPECT_LE(hi, 120);
  // The window checks alone would pass with a constant wait of 90. These two ask the 40 seeds to
  // come within 15 frames of either end.
  EXPECT_LT(lo, 75);
  EXPECT_GT(hi, 105);
}

TEST(Spawner, ReachedTenFramesAfterATickItWaitsForTheNextTick) {
  test::Sim sim(ground_room(line("creanemici", 1000), 2560));
  auto& w = sim.start(7);
  SoldierSpawner* s = spawner(w, "creanemici");
  ASSERT_NE(s, nullptr);
  // Off screen: its clock ticks and releases nothing.
  int f = 0;
  while (s->timer_left(0) != 30 && f++ < 200) sim.frames(1);
  // A reading of 30 puts the next tick 30 frames away. The steps below use up 9 + 1 + 19 = 29 of
  // them without a release, and the 30th releases.
  ASSERT_EQ(s->timer_left(0), 30);
  ASSERT_EQ(s->shoot, 0);
  ASSERT_EQ(w.count<object9>(), 0);
  sim.frames(9);
  w.views[0].x = 361;  // 1000 is now just inside the left edge + 640
  sim.frames(1);
  // The view wakes the spawner in the same frame but leaves its clock alone: a clock restarted
  // here would release 30 frames from now instead of 20.
  EXPECT_EQ(s->shoot, 1);
  sim.frames(19);
  EXPECT_EQ(w.count<object9>(), 0);
  sim.frames(1);
  EXPECT_EQ(w.count<object9>(), 1);
}

TEST(Spawner, KeepsReleasingWhenTheViewMovesBackAway) {
  test::Sim sim(ground_room(line("creanemici2", 1000), 2560));
  auto& w = sim.start(8);
  // The right edge is now 400 + 640 = 1040, past the spawner at 1000, which wakes it in one frame.
  w.views[0].x = 400;
  sim.frames(1);
  ASSERT_EQ(spawner(w, "creanemici2")->shoot, 1);
  w.views[0].x = 0;  // the spawner lies beyond the right edge again
  // Five releases take at most 240 frames from the start of the room, so 260 more are enough if
  // shoot stays set with the spawner off screen.
  sim.frames(260);
  EXPECT_EQ(w.count<object55>(), 5);
  EXPECT_EQ(spawner(w, "creanemici2"), nullptr);
}

// With a view 640 wide, 360 puts the right edge exactly on 1000 and doesn't wake the spawner,
// while 360.5 does. At 1000 the left edge lies on the spawner and it lives; at 1000.5 it has been
// passed and ends.
TEST(Spawner, WakesStrictlyInsideTheReachAndEndsStrictlyPastTheLeftEdge) {
  struct Case {
    double view_x;
    double shoot;
    bool alive;
  };
  // The spawner stands at 1000.
  for (const Case c : {Case{360, 0, true}, Case{360.5, 1, true}, Case{1000, 1, true}, Case{1000.5, 0, false}}) {
    SCOPED_TRACE(c.view_x);
    test::Sim sim(ground_room(line("creanemici1", 1000), 2560));
    auto& w = sim.start();
    w.views[0].x = c.view_x;
    sim.frames(1);
    SoldierSpawner* s = spawner(w, "creanemici1");
    ASSERT_EQ(s != nullptr, c.alive);
    // The case at 1000.5 leaves no spawner to read, so its shoot value isn't compared.
    if (s) {
      EXPECT_EQ(s->shoot, c.shoot);
    }
  }
}

TEST(Spawner, PassedByTheViewItIsGoneHoweverFewItReleased) {
  test::Sim sim(ground_room(line("creanemici", 300), 2560));
  auto& w = sim.start(9);
  while (w.count<object9>() < 2) sim.frames(1);
  // The spawner at 300 is now 1 px left of the view, with two of its five soldiers released.
  w.views[0].x = 301;
  sim.frames(1);
  EXPECT_EQ(spawner(w, "creanemici"), nullptr);
  // The three releases still owed would have needed 90 frames, so 200 show that they were dropped.
  sim.frames(200);
  EXPECT_EQ(w.count<object9>(), 2);
}

// ---- triggers ----

TEST(SpawnTrigger, FiresStrictlyInsideItsRuleWithItsOwnKind) {
  struct Case {
    const char* trigger;
    const char* soldier;
    // Positive is to the right of the player, negative to the left.
    double gap;  // trigger x - player x
    bool fires;
  };
  // The pairs 800 and 799.9, and -700 and -700.1, show that both limits are exclusive.
  const Case cases[] = {
      // f: less than 800 ahead of the player, or anywhere behind.
      {"e1_f53", "object53", 800, false},
      {"e1_f53", "object53", 799.9, true},
      {"e2_f9", "object9", -1200, true},
      {"e3_f55", "object55", 799.9, true},
      // b: the player more than 700 beyond it.
      {"e1_b53", "object53", -700, false},
      {"e1_b53", "object53", -700.1, true},
      {"e2_b9", "object9", -700.1, true},
      {"e3_b55", "object55", -700.1, true},
      {"e2_b9", "object9", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " at " + std::to_string(c.gap));
    // The player stands at 1300 so that the gaps fit the room: -1200 puts the trigger at 100, and
    // 799.9 puts it at 2099.9 of 2560.
    test::Sim sim(ground_room(ptest::at(1300, kStandY) + line(c.trigger, 1300 + c.gap), 2560));
    auto& w = sim.start();
    sim.frames(1);
    SpawnTrigger* t = trigger(w, c.trigger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pur, c.fires ? 1 : 0);
    EXPECT_EQ(t->br, c.fires ? 1 : 0);
    ASSERT_EQ(w.count<object9>(), c.fires ? 1 : 0);
    if (c.fires) {
      object9* s = w.first<object9>();
      EXPECT_EQ(s->kind(), kind(c.soldier));
      EXPECT_EQ(s->x, t->x);
      EXPECT_EQ(s->y, t->y);
      // The countdown to the trigger's own end starts at the full 20 in the frame it fires.
      EXPECT_DOUBLE_EQ(t->timer_left(0), 20);
    }
  }
}

TEST(SpawnTrigger, ReleasesOneSoldierAndLivesTwentyFramesMore) {
  test::Sim sim(ground_room(ptest::at(1300, kStandY) + line("e2_b9", 300), 2560));
  auto& w = sim.start();
  // The player is 1000 beyond the trigger, more than 700, so it fires in the first frame. It must
  // then survive 19 frames and be gone after the 20th.
  sim.frames(1);
  ASSERT_EQ(w.count<object9>(), 1);
  sim.frames(19);
  EXPECT_NE(trigger(w, "e2_b9"), nullptr);
  sim.frames(1);
  EXPECT_EQ(trigger(w, "e2_b9"), nullptr);
  EXPECT_EQ(w.count<object9>(), 1);
}

TEST(SpawnTrigger, ItsSoldierIsAlertedInItsFirstFrameAndStaysSo) {
  // 1000 from the player: far beyond any alert range by distance.
  test::Sim sim(ground_room(ptest::at(1300, kStandY) + line("e1_b53", 300), 2560));
  auto& w = sim.start();
  sim.frames(1);
  ASSERT_EQ(w.count<object53>(), 1);
  // Release and alert fall in the same frame: the soldier appears on the trigger and so touches it
  // at once.
  EXPECT_EQ(w.first<object53>()->pur, 1);
  for (int f = 0; f < 10; ++f) {
    sim.frames(1);
    ASSERT_NE(w.first<object53>(), nullptr) << f;
    EXPECT_EQ(w.first<object53>()->pur, 1) << f;
  }
}

TEST(SpawnTrigger, AlertsEverySoldierKindThatTouchesItButNotOneBeside) {
  // The player stands on a ledge far above the floor: no soldier is alerted
  // by distance or by height, and the triggers' rules don't hold.
  const std::string ledge =
      line("object1", 176, 200) + line("object1", 208, 200) + line("object1", 240, 200) + ptest::at(208, 200 - 35);
  for (const char* k : {"object9", "object53", "object55", "object89", "object440", "enemyialtezza", "nemicofermo",
                        "enemyialtezza1", "enemyialtezza2_1"}) {
    SCOPED_TRACE(k);
    // One soldier just inside the trigger's box, one 30 px beyond its edge.
    test::Sim sim(ground_room(ledge + line("e2_f9", 1400) + line(k, 1400 + 16 + 9) + line(k, 1400 + 16 + 40), 2560));
    auto& w = sim.start();
    // The checks on s[0] and s[1] rely on the soldiers being visited in the order of their room
    // lines: the touching one at 1425 first, then the one at 1456.
    std::vector<object9*> s;
    w.each<object9>([&](object9& o) { s.push_back(&o); });
    ASSERT_EQ(s.size(), 2u);
    sim.frames(3);
    ASSERT_NE(trigger(w, "e2_f9"), nullptr);
    // The trigger is 1192 ahead of the player, outside its 800, so it hasn't fired and the alert
    // can come only from the touch.
    EXPECT_EQ(trigger(w, "e2_f9")->br, 0);
    EXPECT_EQ(s[0]->pur, 1);
    EXPECT_EQ(s[1]->pur, 0);
  }
}

TEST(SpawnTrigger, AWalkerIsAlertedFromTheFrameItReachesTheBox) {
  const std::string ledge = line("object1", 176, 200) + line("object1", 208, 200) + ptest::at(192, 200 - 35);
  // The player is left of this b trigger, so it releases nothing and the first object9 found is
  // the walker. Starting at 1341 keeps its x odd, so it steps from 1373 to 1375 and skips 1374,
  // where the distance is exactly 26.
  test::Sim sim(ground_room(ledge + line("e3_b55", 1400) + line("object55", 1341), 2560));
  auto& w = sim.start();
  object9* s = w.first<object9>();
  // Carried right 2 px a frame: its box (10 each side) meets the trigger's
  // (16 each side) once their centres are less than 26 apart.
  bool met = false;
  for (int f = 0; f < 40; ++f) {
    s->x += 2;
    sim.frames(1);
    // met stays true once set, as the alert is expected to do.
    met = met || std::abs(s->x - 1400) < 26;
    EXPECT_EQ(s->pur, met ? 1 : 0) << s->x;
  }
  EXPECT_TRUE(met);
}

TEST(SpawnTrigger, StillAlertsAfterItsRelease) {
  test::Sim sim(ground_room(ptest::at(1300, kStandY) + line("e2_b9", 300), 2560));
  auto& w = sim.start();
  sim.frames(5);
  ASSERT_NE(trigger(w, "e2_b9"), nullptr);
  ASSERT_EQ(trigger(w, "e2_b9")->br, 1);
  // Placed on the trigger by hand four frames after the release, within its remaining life.
  object9* late = w.create<object9>(300, kStandY);
  ASSERT_EQ(late->pur, 0);
  sim.frames(1);
  EXPECT_EQ(late->pur, 1);
}

TEST(SpawnTrigger, FiresOnlyWhileExactlyOnePlayerExists) {
  for (int players : {0, 2}) {
    SCOPED_TRACE(players);
    // With players at 1300 and 1340 the distance rules of both triggers hold, so the number of
    // players is what stops them.
    std::string room = line("e2_f9", 300) + line("e1_b53", 300);
    for (int i = 0; i < players; ++i) room += ptest::at(1300 + 40 * i, kStandY);
    test::Sim sim(ground_room(room, 2560));
    auto& w = sim.start();
    sim.frames(30);
    EXPECT_EQ(w.count<object9>(), 0);
    for (const char* k : {"e2_f9", "e1_b53"}) {
      SpawnTrigger* t = trigger(w, k);
      ASSERT_NE(t, nullptr) << k;
      EXPECT_EQ(t->pur, 0) << k;
    }
  }
  // The player comes back: both fire in that frame.
  test::Sim sim(ground_room(line("e2_f9", 300) + line("e1_b53", 300), 2560));
  auto& w = sim.start();
  sim.frames(30);
  w.create<pl1>(1300, kStandY);
  sim.frames(1);
  EXPECT_EQ(w.count<object9>(), 2);
}

TEST(SpawnTrigger, OnceFiredThePlayersDeathOrRetreatUndoesNothing) {
  test::Sim sim(ground_room(ptest::at(1300, kStandY) + line("e2_b9", 300) + line("e3_f55", 1500), 2560));
  auto& w = sim.start();
  sim.frames(1);
  ASSERT_EQ(w.count<object9>(), 2);
  // The b trigger at 300 now has the player 200 to its left, and the f trigger at 1500 is 1400
  // ahead of him.
  w.first<pl1>()->x = 100;  // both rules fail now
  sim.frames(2);
  w.first<pl1>()->instance_destroy();
  // Only 12 frames have passed since the release, so both triggers are still inside their twenty
  // and can be read.
  sim.frames(10);
  for (const char* k : {"e2_b9", "e3_f55"}) {
    SCOPED_TRACE(k);
    SpawnTrigger* t = trigger(w, k);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pur, 1);
    EXPECT_EQ(t->br, 1);
  }
  EXPECT_EQ(w.count<object9>(), 2);
}

}  // namespace
