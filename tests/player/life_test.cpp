// The soldier's life: what a new soldier holds, invulnerability, death by
// health and by leaving the room, the corpse and the respawn.
#include <gtest/gtest.h>

#include "frame/camera.h"
#include "frame/joystick.h"
#include "frame/shell_stubs.h"
#include "player/corpse.h"
#include "player_room.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;
using ptest::player;

TEST(PlayerLife, ANewSoldierHoldsFullAmmunitionAfterItsFirstFrame) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  pl1* p = player(sim);
  ASSERT_NE(p, nullptr);
  // What the create handler leaves before any frame.
  EXPECT_EQ(p->granade, 10);
  EXPECT_EQ(p->shotgun_ammo, 200);
  EXPECT_EQ(p->ammo, 0);
  EXPECT_EQ(p->invc, 60);
  EXPECT_EQ(p->lad, -1);
  EXPECT_EQ(w.count<obj_GlobalJoystick>(), 1);
  EXPECT_EQ(w.count<pausa>(), 1);
  EXPECT_EQ(w.count<cam>(), 1);
  EXPECT_EQ(w.count<object37>(), 1);
  EXPECT_EQ(w.first<cam>()->checkpoint_x, 200);
  EXPECT_EQ(w.first<cam>()->checkpoint_y, 381);
  EXPECT_EQ(w.views[0].hspeed, 30);
  EXPECT_EQ(w.views[0].vspeed, 30);
  EXPECT_EQ(w.globals.d_UpRight, 8);
  EXPECT_EQ(p->legs_R, rt::sprite_id("body0_legs_idle"));
  EXPECT_EQ(p->wer_fire, rt::sprite_id("flash_pistol"));

  sim.frames(1);
  EXPECT_EQ(p->granade, 9);
  EXPECT_EQ(p->alt_rifle_ammo, 9);
  EXPECT_EQ(p->rifle_ammo, 200);
  EXPECT_EQ(p->shotgun_ammo, 50);
  EXPECT_EQ(p->sniper_ammo, 20);
  EXPECT_EQ(p->rocket_ammo, 5);
  EXPECT_EQ(p->ammo, 999);
  EXPECT_EQ(p->gunspeed, 2);
  EXPECT_EQ(p->wer, 0);
}

TEST(PlayerLife, InvulnerabilityResetsHealthAfterTheDeathTestFor59Steps) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  sim.start();
  pl1* p = player(sim);
  // Damage lands between steps, as a bullet's collision would leave it.
  for (int step = 1; step <= 61; ++step) {
    p->heal = 40;
    sim.frames(1);
    ASSERT_EQ(p->invc, 60 - step);
    EXPECT_EQ(p->heal, step <= 59 ? 100 : 40) << "step " << step;
    // The blink: 0.5 after the first step, then 1 and 0.5 in turn, 1 at the end.
    const double agr = step <= 59 ? (step % 2 == 1 ? 0.5 : 1) : 1;
    EXPECT_EQ(p->agr, agr) << "step " << step;
  }
}

struct DamageCase {
  int at_step;  // the damage lands just before this step
  double heal;  // health left by the damage
  bool dies;
};

class PlayerDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PlayerDamage, DeathTestComesBeforeTheReset) {
  const DamageCase c = GetParam();
  test::Sim sim(ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  sim.frames(c.at_step - 1);
  player(sim)->heal = c.heal;
  sim.frames(1);
  EXPECT_EQ(w.count<pl1>(), c.dies ? 0 : 1);
  EXPECT_EQ(w.count<object30>(), c.dies ? 1 : 0);
  EXPECT_EQ(w.count<Avvia_e_mostra>(), c.dies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerDamage,
                         ::testing::Values(DamageCase{10, 1, false},    // 1 is still alive
                                           DamageCase{10, 0.5, true},   // invulnerable, but below 1
                                           DamageCase{10, -300, true},  // far below 0 is no error
                                           DamageCase{59, 0, true},     // the last invulnerable step
                                           DamageCase{61, 1, false}, DamageCase{61, 0.99, true}));

TEST(PlayerLife, HealthAboveTheCapIsCutAtTheNextStep) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  sim.start();
  pl1* p = player(sim);
  sim.frames(70);
  p->heal = 175;
  p->granade = 30;
  p->alt_rifle_ammo = 12;
  p->rifle_ammo = 260;
  sim.frames(1);
  EXPECT_EQ(p->heal, 100);
  EXPECT_EQ(p->granade, 9);
  EXPECT_EQ(p->alt_rifle_ammo, 9);
  EXPECT_EQ(p->rifle_ammo, 200);
}

TEST(PlayerLife, TheCorpseIsThrownUpSpinsAndBringsThePlayerBackAtTheCheckpoint) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  sim.frames(70);
  pl1* p = player(sim);
  p->x = 600;  // walked on since the checkpoint
  w.first<cam>()->checkpoint_x = 500;
  w.views[0].hspeed = 3;  // as a boss would leave it
  p->heal = 0;
  sim.frames(1);
  ASSERT_EQ(w.count<pl1>(), 0);
  object30* corpse = w.first<object30>();
  ASSERT_NE(corpse, nullptr);
  EXPECT_EQ(corpse->xstart, 600);
  EXPECT_EQ(corpse->ystart, kStandY);
  EXPECT_EQ(w.count<object31>(), 2);
  EXPECT_EQ(w.count<object32>(), 2);
  EXPECT_EQ(w.count<object33>(), 2);
  EXPECT_EQ(w.count<Avvia_e_mostra>(), 1);
  // Thrown upward: 2 to 5 along any direction, then 10 less vertically.
  const double er0 = corpse->er;
  EXPECT_LT(corpse->y, kStandY);
  sim.frames(1);
  EXPECT_EQ(corpse->er, er0 + 15);  // spins while it flies
  EXPECT_EQ(corpse->angle, corpse->er);

  sim.frames(28);
  EXPECT_EQ(w.count<pl1>(), 0);
  sim.frames(1);  // 30 frames after the death
  ASSERT_EQ(w.count<pl1>(), 1);
  p = player(sim);
  EXPECT_EQ(p->x, 500);
  EXPECT_EQ(p->y, 381);
  EXPECT_EQ(p->heal, 100);
  EXPECT_EQ(p->invc, 59);  // made in the timer stage, it has run this frame's step
  EXPECT_EQ(w.views[0].hspeed, 30);
  EXPECT_EQ(w.count<object30>(), 0);
  EXPECT_EQ(w.count<object31>() + w.count<object32>() + w.count<object33>(), 0);
  // The camera and the stick stay; each creation adds a pause object and a display.
  EXPECT_EQ(w.count<cam>(), 1);
  EXPECT_EQ(w.count<obj_GlobalJoystick>(), 1);
  EXPECT_EQ(w.count<pausa>(), 2);
  EXPECT_EQ(w.count<object37>(), 2);
  EXPECT_EQ(p->ammo, 999);
  EXPECT_EQ(p->shotgun_ammo, 50);
}

TEST(PlayerLife, ThreeDeathsLeaveFourPauseObjectsAndFourDisplays) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  for (int death = 0; death < 3; ++death) {
    sim.frames(61);
    player(sim)->heal = 0;
    sim.frames(31);
    ASSERT_EQ(w.count<pl1>(), 1);
  }
  EXPECT_EQ(w.count<pausa>(), 4);
  EXPECT_EQ(w.count<object37>(), 4);
  EXPECT_EQ(w.count<cam>(), 1);
  EXPECT_EQ(w.count<Avvia_e_mostra>(), 3);
}

TEST(PlayerLife, LeavingTheRoomKillsEvenWhileInvulnerable) {
  // A pit at the far left of the ground.
  std::string room = test::empty_room("t", 640, 480) +
                     "legend # object1 merge\ngrid 32 32 0 416\n....################\nendgrid\n"
                     "pl1 300 381\n";
  test::Sim sim(room);
  auto& w = sim.start();
  pl1* p = player(sim);
  p->x = 60;  // over the pit, the checkpoint staying where it was made
  int frames = 0;
  while (w.count<pl1>() == 1 && frames < 40) {
    sim.frames(1);
    ++frames;
  }
  ASSERT_EQ(w.count<pl1>(), 0);
  EXPECT_LT(frames, 59);  // well within the invulnerability
  object30* corpse = w.first<object30>();
  ASSERT_NE(corpse, nullptr);
  EXPECT_GE(corpse->ystart - 34, 480);  // made where the soldier left the room
  EXPECT_EQ(w.count<Avvia_e_mostra>(), 1);
  // The corpse falls on out there, and the soldier comes back all the same.
  sim.frames(29);
  EXPECT_GT(corpse->y, corpse->ystart);
  sim.frames(1);
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(player(sim)->x, 300);
  EXPECT_EQ(player(sim)->y, 381);
}

TEST(PlayerLife, WithoutACameraTheCorpseBringsNoOneBack) {
  test::Sim sim(ground_room("pl1 200 381\n"));
  auto& w = sim.start();
  sim.frames(61);
  w.each<cam>([&](cam& c) { w.destroy(c); });
  player(sim)->heal = 0;
  sim.frames(40);
  EXPECT_EQ(w.count<pl1>(), 0);
  EXPECT_EQ(w.count<object30>(), 0);
}

}  // namespace
