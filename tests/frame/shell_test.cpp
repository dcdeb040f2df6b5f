// Pause, the interstitial show request at every death, and the spawner.
#include <gtest/gtest.h>

#include "frame/shell.h"
#include "player/pl1.h"
#include "runtime/ads.h"
#include "runtime/services.h"
#include "support/sim.h"
#include "../player/player_room.h"

namespace {

constexpr int kP = 80;

// Wires a desktop ad service into the services. The fixture keeps both, because services holds
// only a pointer to ads. A test sees them only after it assigns sim.services.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    services.ads = &ads;
  }
  rt::DesktopAdService ads;
  rt::Services services;
};

// Four pause objects, as after three deaths; a counting kind shows whether
// the room still runs.
TEST_F(ShellTest, OnePressFlipsOnceWithFourPauseObjects) {
  test::Sim sim(ptest::ground_room("pausa 0 0\npausa 0 0\npausa 0 0\npausa 0 0\npl1 200 381\n"));
  auto& w = sim.start();
  ASSERT_EQ(w.count<pausa>(), 5);  // the player made one more
  sim.frames(2);
  auto* p = ptest::player(sim);

  // Each press is one frame down and one frame up, so the next pass counts as a new press. Odd
  // presses pause and even ones resume. The count falls to 1 and comes back to 5, so the other
  // four are deactivated, not destroyed, and p stays usable throughout.
  for (int press = 1; press <= 4; ++press) {
    w.input.key_down(kP);
    sim.frames(1);
    w.input.key_up(kP);
    sim.frames(1);
    const bool paused = press % 2 == 1;
    EXPECT_EQ(w.globals.pausas, paused ? 1 : 0) << "press " << press;
    EXPECT_EQ(w.count<pausa>(), paused ? 1 : 5) << "only the pause object that paused runs";
    EXPECT_EQ(p->active(), !paused) << "press " << press;
  }
}

TEST_F(ShellTest, PausedRoomDoesNotMoveAndTheTouchButtonResumes) {
  test::Sim sim(ptest::ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  sim.frames(2);
  auto* p = ptest::player(sim);
  w.input.key_down(kP);
  sim.frames(1);
  w.input.key_up(kP);
  const double x = p->x;
  // Right stays held through the pause and after it, so the later movement comes from the resume
  // alone.
  w.input.key_down(rt::key::Right);
  sim.frames(10);
  EXPECT_EQ(p->x, x);
  // The button at (870, 40) on the screen layer, 100 by 100.
  w.input.touch(0, true, 900, 80);
  sim.frames(1);
  w.input.touch(0, false, 900, 80);
  EXPECT_EQ(w.globals.pausas, 0);
  sim.frames(5);
  EXPECT_GT(p->x, x);
}

TEST_F(ShellTest, NewPauseObjectClearsTheFlag) {
  test::Sim sim(test::empty_room());
  auto& w = sim.start();
  w.globals.pausas = 1;
  w.create<pausa>(0, 0);
  EXPECT_EQ(w.globals.pausas, 0);
}

TEST_F(ShellTest, EveryDeathMakesOneShowRequest) {
  test::Sim sim(ptest::ground_room("object69 200 416\npl1 200 381\n"));
  sim.services = &services;
  auto& w = sim.start();
  sim.frames(2);
  // The player is looked up again on each pass, since the last one was destroyed. The ad log is
  // never cleared, so the total equals the death number: 2 after the second death.
  for (int death = 1; death <= 3; ++death) {
    ptest::player(sim)->instance_destroy();
    sim.frames(40);  // the corpse brings the player back after 30
    ASSERT_EQ(w.count<pl1>(), 1);
    int shows = 0;
    for (const auto& c : ads.calls()) shows += c.what == "show";
    EXPECT_EQ(shows, death);
  }
}

TEST_F(ShellTest, ShowRequestWithoutServicesDoesNothing) {
  test::Sim sim(test::empty_room());
  auto& w = sim.start();
  EXPECT_NE(w.create<Avvia_e_mostra>(0, 0), nullptr);
}

TEST_F(ShellTest, SpawnerMakesTheChosenSoldier) {
  struct Case {
    // The character is a double and must match exactly: 0.5 makes no player, so it is not cut down
    // to 0.
    double character;
    int players;
  } cases[] = {{0, 1}, {4, 0}, {-1, 0}, {0.5, 0}};
  for (const auto& c : cases) {
    test::Sim sim(ptest::ground_room(""));
    auto& w = sim.start();
    w.globals.character = c.character;
    w.create<formapersonaggi>(96, 381);
    EXPECT_EQ(w.count<pl1>(), c.players) << "character " << c.character;
    if (c.players) {
      EXPECT_EQ(w.first<pl1>()->x, 96);
    }
  }
}

}  // namespace
