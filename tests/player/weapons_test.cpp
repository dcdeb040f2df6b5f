// Firing, the scope, throws and the choice of weapon, by keys, touch buttons
// and gamepad.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "combat/bullets.h"
#include "combat/grenades.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "player_room.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;
using ptest::player;

// Key codes as constants: Z fires, X throws, A steps to the next weapon and N leaves the room.
constexpr int kZ = rt::key::letter('Z');
constexpr int kX = rt::key::letter('X');
constexpr int kA = rt::key::letter('A');
constexpr int kN = rt::key::letter('N');

// The fire input of one path: the Z key or gamepad button 2.
struct Path {
  // The name labels failures. Many tests run both paths because the results differ between them,
  // for example in pellets per shell, rifle spread and throwing speed.
  const char* name;
  bool pad;
  void down(rt::World& w) const { pad ? w.input.button_down(2) : w.input.key_down(kZ); }
  void up(rt::World& w) const { pad ? w.input.button_up(2) : w.input.key_up(kZ); }
};
constexpr Path kKey{"key", false}, kPad{"pad", true};

// A soldier standing on flat ground, settled, facing `dir`, holding weapon `wer`.
struct Fixture {
  // The order of these members matters: w and p are initialised from sim, and members are built in
  // the order they are declared. The player pointer refers to an instance held by the world, so it
  // is good only while the soldier exists.
  test::Sim sim;
  rt::World& w;
  pl1* p;
  explicit Fixture(double wer = 0, double dir = 0, const std::string& room = ground_room("pl1 600 381\n"))
      : sim(room), w(sim.start()), p(player(sim)) {
    // Two frames get past the frame of creation, in which no shot is possible, and let the soldier
    // settle. The weapon and facing are written only afterwards.
    sim.frames(2);
    p->wer = wer;
    if (dir == 180) {
      // Facing and aim are separate fields, so both are set: 90 is the level aim to the left. With
      // dir alone, the aim would still be the one for facing right.
      p->dir = 180;
      p->ax = 90;
    }
    sim.frames(1);  // the end step takes the weapon into ammo and gunspeed
  }
  // Holds the fire input for one frame and lets it go.
  void tap(const Path& path) {
    // The release comes after the frame, so the game first sees it in the following one. A second
    // tap with no frame between gives the game no frame with the input up.
    path.down(w);
    sim.frames(1);
    path.up(w);
  }
  // Firing sets fire_img to 2 and the same frame lowers it to 1, so it reads 1 only right after
  // the frame of the shot. Ask after each frame, as a later one has already cleared it.
  bool shot() const { return p->fire_img == 1; }  // a shot in the last frame
  bool playing(const char* s) const { return w.sound.is_playing(rt::sound_id(s)); }
  // Raises the scope and waits until a shot is possible.
  void raise_scope(const Path& path) {
    // The first press only raises the scope, and a shot is refused for the next five frames. Eight
    // idle frames leave a margin, so the next tap fires.
    tap(path);
    sim.frames(8);
  }
};

// Signed difference of two directions, in (-180, 180].
double turn(double a, double b) {
  // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and one
  // correction is enough. For a = -175 and b = 180 it gives -355, which becomes 5.
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The pointers refer to live instances of the world. The tests use them before running another
// frame, as a bullet may be gone by then.
std::vector<object5*> bullets(rt::World& w) {
  std::vector<object5*> v;
  w.each<object5>([&v](object5& b) { v.push_back(&b); });
  return v;
}

// ---- cadence ----

struct Cadence {
  // One row per weapon. The next column follows from gunspeed, which is used up at 2 a frame: the
  // shotgun's 13 has 1 left after six frames and is spent in the seventh.
  double wer;
  int next;  // frames from a shot to the earliest next one
  const char* sound;
  double recoil;
};

class WeaponCadence : public ::testing::TestWithParam<Cadence> {};

TEST_P(WeaponCadence, NextShotComesExactlyThatManyFramesLater) {
  const Cadence c = GetParam();
  for (const Path& path : {kKey, kPad}) {
    // Each weapon is tried one frame too early and then exactly on time, so a cooldown that is a
    // frame too long fails as well as one that is too short.
    for (int gap : {c.next - 1, c.next}) {
      SCOPED_TRACE(std::string(path.name) + " gap " + std::to_string(gap));
      Fixture f(c.wer);
      if (c.wer == 3) f.raise_scope(path);
      ASSERT_FALSE(f.shot());
      f.tap(path);
      ASSERT_TRUE(f.shot());
      EXPECT_TRUE(f.playing(c.sound));
      EXPECT_EQ(f.p->img_shot, c.recoil);
      // For the shotgun that is 13 - 2 = 11 when the frame of the shot ends.
      EXPECT_EQ(f.p->tim, f.p->gunspeed - 2);  // set in the input stage, lowered twice by the step
      // A rocket still flying would block the next one on its own account.
      f.w.each<pl1rocket>([](pl1rocket& r) {
        // Moved far outside the 1280 wide room first, so that its end takes place nowhere near the
        // soldier.
        r.x = 5000;
        r.instance_destroy();
      });
      // The tap runs a frame of its own, so gap - 1 frames here put the second press exactly gap
      // frames after the shot. For a gap of 1 nothing runs in between.
      f.sim.frames(gap - 1);
      f.tap(path);
      EXPECT_EQ(f.shot(), gap == c.next);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponCadence,
                         ::testing::Values(Cadence{0, 2, "pistol", 10}, Cadence{1, 3, "rifle", 10},
                                           Cadence{2, 7, "shotgun", 25}, Cadence{3, 13, "sniper_shot", 20},
                                           Cadence{4, 18, "rocket", 30}),
                         [](const ::testing::TestParamInfo<Cadence>& i) { return std::string(i.param.sound); });

TEST(WeaponFire, RocketPlaysItsLaunchSoundWhichItLivesBy) {
  Fixture f(4);
  f.tap(kKey);
  EXPECT_TRUE(f.playing("sound8"));
  EXPECT_TRUE(f.playing("rocket"));
  ASSERT_EQ(f.w.count<pl1rocket>(), 1);
  pl1rocket* r = f.w.first<pl1rocket>();
  EXPECT_EQ(r->speed(), 20);
  // The launch direction may stray by up to 2 degrees from level. Measuring with turn lets 359
  // count as -1 rather than as a large difference.
  EXPECT_LT(std::abs(turn(r->direction(), 360)), 2.0001);
  EXPECT_EQ(f.p->rocket_ammo, 4);
}

// ---- held fire ----

struct Held {
  double wer;
  int frames;
  int shots;
};

// With three frames between shots, the held rifle fires in frames 1, 4, up to 28, which makes 10
// in 30 frames. Frame 31 adds the eleventh. The other weapons listed fire once and stay latched,
// with tt at 1 until the input is let go.
TEST(WeaponFire, HeldOnlyTheRifleRepeats) {
  for (const Path& path : {kKey, kPad}) {
    for (const Held& c : {Held{0, 30, 1}, Held{1, 30, 10}, Held{1, 31, 11}, Held{2, 30, 1}, Held{4, 60, 1}}) {
      SCOPED_TRACE(std::string(path.name) + " wer " + std::to_string(c.wer));
      Fixture f(c.wer);
      path.down(f.w);
      int shots = 0;
      for (int i = 0; i < c.frames; ++i) {
        f.sim.frames(1);
        if (f.shot()) ++shots;
      }
      EXPECT_EQ(shots, c.shots);
      EXPECT_EQ(f.p->tt, 1);
    }
  }
}

// Thirty held frames are far more than the scope's waiting time, so it is the missing release that
// keeps the shot back. No round is spent.
TEST(WeaponFire, HeldScopeNeverShootsUntilLetGo) {
  Fixture f(3);
  f.w.input.key_down(kZ);
  for (int i = 0; i < 30; ++i) {
    f.sim.frames(1);
    EXPECT_FALSE(f.shot()) << i;
  }
  EXPECT_EQ(f.p->sniper, 1);
  EXPECT_EQ(f.p->sniper_ammo, 20);
}

TEST(WeaponFire, RifleHeldFiresUntilItsRoundsRunOut) {
  Fixture f(1);
  f.p->rifle_ammo = 4;
  // The end step copies the weapon's count into ammo. Without this frame the first shots would go
  // by the old count.
  f.sim.frames(1);
  f.w.input.key_down(kZ);
  int shots = 0;
  // Forty frames have room for 14 rifle shots, so the total of 4 comes from the rounds and not
  // from the time.
  for (int i = 0; i < 40; ++i) {
    f.sim.frames(1);
    if (f.shot()) ++shots;
  }
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(f.p->rifle_ammo, 0);
  EXPECT_EQ(f.p->ammo, 0);
}

// One frame with the key up is enough to drop the latch. The pistol's count stays at 999, so its
// shots cost nothing.
TEST(WeaponFire, PistolLetGoForOneFrameFiresAgainTwoFramesLater) {
  Fixture f(0);
  f.tap(kKey);
  ASSERT_TRUE(f.shot());
  f.sim.frames(1);
  f.tap(kKey);
  EXPECT_TRUE(f.shot());
  EXPECT_EQ(f.p->ammo, 999);
}

// ---- ammunition and projectiles ----

struct Spend {
  double wer;
  // A pointer to the field that holds this weapon's rounds, so one loop can read a different count
  // in each row through f.p->*c.count.
  double pl1::*count;
  int bullets;  // object5 made by one key-path shot
  double speed;
};

TEST(WeaponFire, EachShotSpendsOneOfItsWeaponsCount) {
  for (const Spend& c : {Spend{1, &pl1::rifle_ammo, 1, 31}, Spend{2, &pl1::shotgun_ammo, 6, 35},
                         Spend{3, &pl1::sniper_ammo, 1, 40}}) {
    SCOPED_TRACE(c.wer);
    Fixture f(c.wer);
    if (c.wer == 3) f.raise_scope(kKey);
    const double before = f.p->*c.count;
    f.tap(kKey);
    // One shell costs one round although it makes six bullets on the key path.
    EXPECT_EQ(f.p->*c.count, before - 1);
    const auto b = bullets(f.w);
    ASSERT_EQ(static_cast<int>(b.size()), c.bullets);
    for (object5* o : b) EXPECT_EQ(o->speed(), c.speed);
  }
}

TEST(WeaponFire, ShotgunPelletsPerShellByPath) {
  // The same shell gives 6 pellets by key and 9 by gamepad, and costs one round either way: the
  // count goes from 50 to 49.
  for (const auto& [path, pellets] : {std::pair{kKey, 6}, std::pair{kPad, 9}}) {
    SCOPED_TRACE(path.name);
    Fixture f(2, 180);
    f.tap(path);
    EXPECT_EQ(f.p->shotgun_ammo, 49);
    const auto b = bullets(f.w);
    ASSERT_EQ(static_cast<int>(b.size()), pellets);
    for (object5* o : b) {
      EXPECT_EQ(o->speed(), 35);
      EXPECT_GE(turn(o->direction(), 180), -12);
      EXPECT_LT(turn(o->direction(), 180), 12);
    }
  }
}

TEST(WeaponFire, RifleSpreadLeansUpOnTheKeyPathOnly) {
  for (const auto& [path, lo, hi] : {std::tuple{kKey, -4.0, 10.0}, std::tuple{kPad, -4.0, 4.0}}) {
    SCOPED_TRACE(path.name);
    Fixture f(1, 180);
    // Keyed by instance id, because a bullet lives for several frames and is met again in each.
    // emplace keeps the first entry, so each bullet counts once, with the direction it had when
    // first seen.
    std::map<int64_t, double> seen;
    path.down(f.w);
    for (int i = 0; i < 90; ++i) {
      f.sim.frames(1);
      for (object5* o : bullets(f.w)) seen.emplace(o->id(), turn(o->direction(), 180));
    }
    // At one shot in three frames, 90 held frames give 30 bullets. A smaller number would mean
    // that a bullet came and went without being seen.
    ASSERT_EQ(seen.size(), 30u);
    double top = -100;
    for (const auto& [id, d] : seen) {
      EXPECT_GE(d, lo);
      EXPECT_LT(d, hi);
      top = std::max(top, d);
    }
    // The key path's upper part of its range is reached in 30 shots.
    if (!path.pad) {
      // The bounds alone would also pass for a spread as narrow as the gamepad's, so at least one
      // key shot has to land above that path's limit of 4.
      EXPECT_GT(top, 4);
    }
  }
}

struct Muzzle {
  double dir;
  bool crouched;
  bool airborne;
  double dx;  // of the muzzle from the soldier
};

TEST(WeaponFire, BulletsLeaveBehindTheOriginAtTheGunsHeight) {
  for (const Muzzle& c : {Muzzle{0, false, false, -10}, Muzzle{180, false, false, 10}, Muzzle{0, true, false, -10},
                          Muzzle{180, false, true, 10}}) {
    SCOPED_TRACE(std::to_string(c.dir) + (c.crouched ? " crouched" : "") + (c.airborne ? " airborne" : ""));
    Fixture f(0, c.dir);
    if (c.crouched) {
      // Down stays held through the shot, so the soldier is still crouched, and ru at 14 is how
      // far the gun has been lowered.
      f.w.input.key_down(rt::key::Down);
      f.sim.frames(2);
      ASSERT_EQ(f.p->ru, 14);
    }
    if (c.airborne) {
      f.w.input.key_down(rt::key::Space);
      f.sim.frames(1);
      f.w.input.key_up(rt::key::Space);
      f.sim.frames(2);
      // A fatal check: with no vertical speed the airborne case would test the same thing as
      // standing.
      ASSERT_NE(f.p->vspeed(), 0);
    }
    // Taken before the shot, because the tap moves the soldier as well. The muzzle goes along with
    // him by vy in that frame, which is why the expected height adds it.
    const double x = f.p->x, y = f.p->y, vy = f.p->vspeed();
    f.tap(kKey);
    const auto b = bullets(f.w);
    ASSERT_EQ(b.size(), 1u);
    // xprevious and yprevious hold where the bullet was before its first move, which is the
    // muzzle. Its x is 10 behind the soldier's origin whichever way he faces.
    EXPECT_EQ(b[0]->xprevious, x + c.dx);
    EXPECT_EQ(b[0]->yprevious, y - 15 + (c.crouched ? 14 : 0) + vy);
  }
}

TEST(WeaponFire, NoAmmunitionMeansNoShotNoLatchNoSound) {
  Fixture f(1);
  f.p->rifle_ammo = 0;
  // Brings the empty count into ammo before the key goes down. With the old value still there, the
  // first press would fire.
  f.sim.frames(1);
  ASSERT_EQ(f.p->ammo, 0);
  f.w.input.key_down(kZ);
  f.sim.frames(3);
  EXPECT_FALSE(f.shot());
  // The latch stays open and timer 5 is not running, so a press without rounds leaves no trace
  // that could hold back a later shot.
  EXPECT_EQ(f.p->tt, 0);
  EXPECT_EQ(f.p->timer_left(5), -1);
  EXPECT_EQ(f.w.count<object5>(), 0);
  EXPECT_FALSE(f.playing("rifle"));
}

TEST(WeaponFire, NoShotInTheFrameOfCreation) {
  test::Sim sim(ground_room("pl1 600 381\n"));
  auto& w = sim.start();
  // The key is already down when the soldier's first frame runs. By the end of that frame ammo is
  // filled, yet no bullet has been made.
  w.input.key_down(kZ);
  sim.frames(1);
  EXPECT_EQ(w.count<object5>(), 0);
  EXPECT_EQ(player(sim)->ammo, 999);
}

TEST(WeaponFire, RocketAliveBlocksTheNextButTheAttemptStillLatches) {
  Fixture f(4);
  f.tap(kKey);
  ASSERT_EQ(f.w.count<pl1rocket>(), 1);
  // The rocket launcher needs 18 frames between shots, so after 25 only the living rocket can
  // stand in the way.
  f.sim.frames(25);  // past the cooldown, the rocket still flying
  ASSERT_EQ(f.w.count<pl1rocket>(), 1);
  // Lowers the arm by hand, so that the refused attempt can be seen to raise it again: sight
  // returns to 1 and timer 1 is started anew. No round is spent.
  f.p->sight = 0;
  f.p->idle = 20;
  f.tap(kKey);
  EXPECT_FALSE(f.shot());
  EXPECT_EQ(f.w.count<pl1rocket>(), 1);
  EXPECT_EQ(f.p->rocket_ammo, 4);
  EXPECT_EQ(f.p->tt, 1);
  EXPECT_EQ(f.p->sight, 1);
  EXPECT_EQ(f.p->timer_left(1), 12);
}

TEST(WeaponFire, NothingOnALadder) {
  // A key or button of 0 means that this row does not use it. The rows cover a shot, raising the
  // scope, a grenade and a rifle shell, each by the input that would otherwise cause it.
  for (const auto& [wer, key, button] : {std::tuple{0.0, kZ, 0}, std::tuple{3.0, kZ, 0}, std::tuple{0.0, 0, 2},
                                          std::tuple{0.0, 0, 6}, std::tuple{1.0, 0, 6}}) {
    SCOPED_TRACE(std::to_string(wer) + " " + std::to_string(key) + " " + std::to_string(button));
    Fixture f(wer);
    // Sets the climbing state directly, without a ladder in the room, and is read by the very next
    // frame.
    f.p->leader = 1;
    f.p->sniper = 0;
    if (key) f.w.input.key_down(key);
    if (button) f.w.input.button_down(button);
    f.sim.frames(1);
    EXPECT_FALSE(f.shot());
    EXPECT_EQ(f.p->sniper, 0);
    EXPECT_EQ(f.w.count<object5>() + f.w.count<object12>() + f.w.count<object38>(), 0);
    EXPECT_EQ(f.p->granade, 9);
  }
}

TEST(WeaponFire, TheFireButtonActsAsZ) {
  Fixture f(0);
  // The touch position is in window pixels, so the size has to be fixed first for 890, 560 to fall
  // on the fire button.
  f.w.input.set_window_size(960, 640);
  f.w.input.touch(0, true, 890, 560);
  int shots = 0;
  for (int i = 0; i < 10; ++i) {
    f.sim.frames(1);
    if (f.shot()) ++shots;
  }
  EXPECT_EQ(shots, 1);  // held, the latch keeps it to one
  f.w.input.touch(0, false, 890, 560);
  f.sim.frames(2);
  f.w.input.touch(0, true, 890, 560);
  f.sim.frames(1);
  EXPECT_TRUE(f.shot());
}

// ---- scope ----

TEST(WeaponScope, FirstInputOnlyRaisesTheScopeEvenWithoutRounds) {
  // An empty count must not stop the scope from going up, since raising it is not a shot and
  // spends nothing.
  for (double rounds : {20.0, 0.0}) {
    SCOPED_TRACE(rounds);
    Fixture f(3);
    f.p->sniper_ammo = rounds;
    f.sim.frames(1);
    f.tap(kKey);
    EXPECT_EQ(f.p->sniper, 1);
    EXPECT_EQ(f.p->tim, 8);
    EXPECT_FALSE(f.shot());
    EXPECT_EQ(f.w.count<object5>(), 0);
    EXPECT_EQ(f.p->sniper_ammo, rounds);
    // The end step keeps the arm raised while it is on.
    f.p->sight = 0;
    // The arm is put into its lowered state by hand. One frame with the scope up has to undo that,
    // and it also restarts timer 1, which would otherwise let the arm sink.
    f.p->idle = 20;
    f.sim.frames(1);
    EXPECT_EQ(f.p->sight, 1);
    EXPECT_EQ(f.p->idle, 0);
    EXPECT_EQ(f.p->timer_left(1), 7);
  }
}

// Gap 5 must still be refused and gap 6 must fire, which fixes the waiting time to the frame. The
// direction is compared exactly, as this shot has no spread at all.
TEST(WeaponScope, FirstScopedShotSixFramesAfterEnteringFliesStraight) {
  for (int gap : {5, 6}) {
    SCOPED_TRACE(gap);
    Fixture f(3, 180);
    f.tap(kKey);
    f.sim.frames(gap - 1);
    f.tap(kKey);
    ASSERT_EQ(f.shot(), gap == 6);
    if (gap != 6) continue;
    const auto b = bullets(f.w);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->speed(), 40);
    EXPECT_EQ(b[0]->direction(), 180);
  }
}

TEST(WeaponScope, ThrowInputsLowerItButALockedGrenadeKeyDoesNot) {
  struct Case {
    int key, button;
    double bomba;
    double sniper_after;
  };
  // With bomba at 0 the X key is locked and leaves the scope up; with 1 it lowers it. Gamepad
  // button 6 does not look at bomba and lowers it either way.
  for (const Case& c : {Case{kX, 0, 0, 1}, Case{kX, 0, 1, 0}, Case{0, 6, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.button) + " " + std::to_string(c.bomba));
    Fixture f(3);
    f.w.globals.bomba = c.bomba;
    f.p->granade = 0;  // nothing to throw: only the scope changes
    f.raise_scope(kKey);
    ASSERT_EQ(f.p->sniper, 1);
    if (c.key) f.w.input.key_down(c.key);
    if (c.button) f.w.input.button_down(c.button);
    f.sim.frames(1);
    EXPECT_EQ(f.p->sniper, c.sniper_after);
    EXPECT_EQ(f.w.count<object12>(), 0);
  }
}

// ---- throws ----

struct Throw {
  bool pad;
  double bomba;
  double dir;
  bool thrown;
  double speed;
};

// The two paths also differ in strength: 12 by key and 15 by gamepad. A locked key leaves both the
// count of 9 and the swing counter gr untouched.
TEST(WeaponThrow, GrenadeKeyNeedsBombaThePadDoesNot) {
  for (const Throw& c : {Throw{false, 0, 0, false, 0}, Throw{false, 1, 0, true, 12}, Throw{false, 1, 180, true, 12},
                         Throw{true, 0, 0, true, 15}, Throw{true, 1, 180, true, 15}}) {
    SCOPED_TRACE(std::to_string(c.pad) + " bomba " + std::to_string(c.bomba) + " dir " + std::to_string(c.dir));
    Fixture f(0, c.dir);
    f.w.globals.bomba = c.bomba;
    const double x = f.p->x, y = f.p->y;
    if (c.pad)
      f.w.input.button_down(6);
    else
      f.w.input.key_down(kX);
    f.sim.frames(1);
    ASSERT_EQ(f.w.count<object12>(), c.thrown ? 1 : 0);
    EXPECT_EQ(f.p->granade, c.thrown ? 8 : 9);
    EXPECT_EQ(f.p->gr, c.thrown ? 5 : 0);  // 6, lowered once by the step
    if (!c.thrown) continue;
    object12* g = f.w.first<object12>();
    EXPECT_DOUBLE_EQ(g->hspeed(), c.dir == 180 ? -c.speed : c.speed);
    // The position before the first move is the point of release: the soldier's own x, 13 above
    // his origin.
    EXPECT_EQ(g->xprevious, x);
    EXPECT_EQ(g->yprevious, y - 13);
  }
}

// Thirty held frames cost one grenade, from 9 to 8. A frame with the key up has to pass before the
// next press throws again.
TEST(WeaponThrow, GrenadeKeyActsOncePerPress) {
  Fixture f(0);
  f.w.globals.bomba = 1;
  f.w.input.key_down(kX);
  f.sim.frames(30);
  EXPECT_EQ(f.p->granade, 8);
  f.w.input.key_up(kX);
  f.sim.frames(1);
  f.w.input.key_down(kX);
  f.sim.frames(1);
  EXPECT_EQ(f.p->granade, 7);
}

// The gamepad button repeats while it is held, once in six frames: throws fall in frames 1, 7, up
// to 49. After 48 frames eight are gone and one is left. The last 20 frames check that the count
// stops at 0 and does not go below.
TEST(WeaponThrow, HeldButtonSixThrowsNineGrenadesIn49Frames) {
  Fixture f(0);
  f.w.input.button_down(6);
  f.sim.frames(48);
  EXPECT_EQ(f.p->granade, 1);
  f.sim.frames(1);
  EXPECT_EQ(f.p->granade, 0);
  f.sim.frames(20);
  EXPECT_EQ(f.p->granade, 0);
}

struct Launcher {
  double shells, grenades;
  bool shell, grenade;
};

// A shell is used whenever there is one, even with 5 grenades in hand. With neither left the press
// does nothing, and the launcher's sound goes with the shell alone.
TEST(WeaponThrow, WithTheRifleShellsComeFirstGrenadesOnlyWhenNoneLeft) {
  for (const Launcher& c : {Launcher{3, 0, true, false}, Launcher{3, 5, true, false}, Launcher{0, 5, false, true},
                            Launcher{0, 0, false, false}}) {
    SCOPED_TRACE(std::to_string(c.shells) + " shells " + std::to_string(c.grenades) + " grenades");
    Fixture f(1);
    f.w.globals.bomba = 1;
    f.p->alt_rifle_ammo = c.shells;
    f.p->granade = c.grenades;
    f.w.input.key_down(kX);
    f.sim.frames(1);
    EXPECT_EQ(f.w.count<object38>(), c.shell ? 1 : 0);
    EXPECT_EQ(f.w.count<object12>(), c.grenade ? 1 : 0);
    EXPECT_EQ(f.p->alt_rifle_ammo, c.shell ? c.shells - 1 : c.shells);
    EXPECT_EQ(f.playing("gr_launcher"), c.shell);
  }
}

TEST(WeaponThrow, ShellLeavesAlongTheAimAtItsPathsSpeed) {
  for (const auto& [pad, spd] : {std::pair{false, 15.0}, std::pair{true, 18.0}}) {
    SCOPED_TRACE(pad);
    Fixture f(1, 180);
    f.w.globals.bomba = 1;
    f.p->img_shot = 10;  // a shell's recoil replaces any left over (5 once the begin step has run)
    const double x = f.p->x, y = f.p->y;
    if (pad)
      f.w.input.button_down(6);
    else
      f.w.input.key_down(kX);
    f.sim.frames(1);
    object38* s = f.w.first<object38>();
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(s, nullptr);
    // One frame of its friction and pull has acted on it.
    EXPECT_NEAR(s->hspeed(), -spd, 0.1);
    // The shell starts slightly upwards although the aim is level, as a negative vspeed is up.
    EXPECT_LT(s->vspeed(), 0);
    EXPECT_EQ(s->xprevious, x);
    EXPECT_EQ(s->yprevious, y - 15);
    EXPECT_EQ(f.p->img_shot, 20);
    EXPECT_EQ(f.p->tim, 13);
    EXPECT_FALSE(f.shot());  // no muzzle flash
  }
}

// Shells leave in frames 1, 9 and 17, so 16 frames use two of the nine and the seventeenth takes
// the third.
TEST(WeaponThrow, HeldButtonSixFiresAShellEveryEightFrames) {
  Fixture f(1);
  f.p->alt_rifle_ammo = 9;
  f.w.input.button_down(6);
  f.sim.frames(16);
  EXPECT_EQ(f.p->alt_rifle_ammo, 7);
  f.sim.frames(1);
  EXPECT_EQ(f.p->alt_rifle_ammo, 6);
}

// Shell and bullets share the cooldown tim. It stands at 13 after the frame of the shell and loses
// 2 a frame, so there is still 1 left when the press comes at gap 7, and it is spent at gap 8.
TEST(WeaponThrow, RifleShotWaitsEightFramesAfterAShell) {
  for (int gap : {7, 8}) {
    SCOPED_TRACE(gap);
    Fixture f(1);
    f.w.globals.bomba = 1;
    f.w.input.key_down(kX);
    f.sim.frames(1);
    f.w.input.key_up(kX);
    ASSERT_EQ(f.w.count<object38>(), 1);
    f.sim.frames(gap - 1);
    f.tap(kKey);
    EXPECT_EQ(f.shot(), gap == 8);
  }
}

// ---- weapon choice ----

struct Cycle {
  double livello;
  double start;
  std::vector<double> after;  // wer after each press of A
};

// livello 2 gives the round 0, 1, 2, 0. Starting beyond it at 3 still steps on to 4 and then 0.
// The values 5, -1 and 1.5 match no round, so A changes nothing there, and livello 0 leaves the
// weapon as it is.
TEST(WeaponChoice, KeyACyclesWithinTheUnlockedWeapons) {
  for (const Cycle& c : {Cycle{0, 0, {0, 0}}, Cycle{1, 0, {1, 0, 1}}, Cycle{2, 0, {1, 2, 0}}, Cycle{2, 3, {4, 0}},
                         Cycle{4, 0, {1, 2, 3, 4, 0}}, Cycle{5, 0, {0}}, Cycle{-1, 0, {0}}, Cycle{1.5, 0, {0}},
                         Cycle{0, 3, {3}}}) {
    SCOPED_TRACE("livello " + std::to_string(c.livello) + " from " + std::to_string(c.start));
    Fixture f(c.start);
    f.w.globals.livello = c.livello;
    for (double want : c.after) {
      f.w.input.key_down(kA);
      f.sim.frames(1);
      f.w.input.key_up(kA);
      f.sim.frames(1);
      EXPECT_EQ(f.p->wer, want);
    }
  }
}

TEST(WeaponChoice, KeyAActsOncePerPressAndByItsButton) {
  Fixture f(0);
  f.w.globals.livello = 4;
  f.w.input.key_down(kA);
  f.sim.frames(10);
  EXPECT_EQ(f.p->wer, 1);
  f.w.input.key_up(kA);
  f.sim.frames(1);
  f.w.input.set_window_size(960, 640);
  f.w.input.touch(2, true, 50, 380);
  // The touch button is held for five frames and still moves on by one weapon, like the key before
  // it.
  f.sim.frames(5);
  EXPECT_EQ(f.p->wer, 2);
}

TEST(WeaponChoice, DigitKeysReachEveryWeaponRegardlessOfUnlocking) {
  for (int d = 1; d <= 5; ++d) {
    Fixture f(0);
    f.w.globals.livello = 0;
    f.w.input.key_down(rt::key::digit(d));
    f.sim.frames(1);
    EXPECT_EQ(f.p->wer, d - 1);
    EXPECT_EQ(f.p->img_gun, d - 1);
    // The table row for the new weapon is loaded in the same frame as the key press, so one frame
    // is enough to see both the picture and the cooldown change.
    EXPECT_EQ(f.p->gunspeed, std::vector<double>({2, 5, 13, 25, 35})[static_cast<size_t>(d - 1)]);
  }
}

// The steps go 1, 2, 3, 4 and back to 0 with livello at 0, so this button ignores unlocking,
// unlike the A key.
TEST(WeaponChoice, ButtonFourStepsOncePerPressThroughAllFive) {
  Fixture f(0);
  f.w.globals.livello = 0;
  for (double want : {1, 2, 3, 4, 0, 1}) {
    f.w.input.button_down(4);
    f.sim.frames(3);  // held: one step only
    f.w.input.button_up(4);
    f.sim.frames(1);  // the latch drops in the second frame after the last one held
    EXPECT_EQ(f.p->wer, want);
  }
}

// Sees the soldier's weapon code between its input stage and its end step.
class tw_watch : public rt::Instance {
 public:
  using Base = rt::Instance;
  // One entry for each step in which the soldier exists, in frame order.
  std::vector<double> wer;
  void step() override {
    // Reads the weapon in the middle of the frame, a moment that code calling frames() from
    // outside cannot reach.
    if (pl1* p = world().first<pl1>()) wer.push_back(p->wer);
  }
};

TEST(WeaponChoice, ButtonFourFromTheRocketLauncherIsFiveForOneFrame) {
  game::register_all();
  // The kind has to be known before the room text names it. The lookup keeps it from being
  // registered twice when the test is repeated in one process.
  if (!rt::KindTable::get().find("tw_watch").valid()) rt::add_kind<tw_watch>("tw_watch");
  Fixture f(4, 0, ground_room("pl1 600 381\ntw_watch 0 0\n"));
  tw_watch* watch = f.w.first<tw_watch>();
  ASSERT_NE(watch, nullptr);
  const double rockets = f.p->rocket_ammo;
  // Drops the entries from the three frames the fixture has already run, so the list below holds
  // exactly one.
  watch->wer.clear();
  f.w.input.button_down(4);
  f.sim.frames(1);
  f.w.input.button_up(4);
  ASSERT_EQ(watch->wer, std::vector<double>{5});
  // The watcher saw 5 during the step, and by the end of the same frame the number has wrapped to
  // 0. Picture, cooldown and rounds follow one frame later.
  EXPECT_EQ(f.p->wer, 0);
  // The rocket launcher's table row stays for that frame.
  EXPECT_EQ(f.p->img_gun, 4);
  EXPECT_EQ(f.p->gunspeed, 35);
  EXPECT_EQ(f.p->ammo, rockets);
  f.sim.frames(1);
  EXPECT_EQ(f.p->img_gun, 0);
  EXPECT_EQ(f.p->gunspeed, 2);
  EXPECT_EQ(f.p->ammo, 999);
}

// ---- leaving the room ----

TEST(WeaponKeys, NGoesToTheNextRoomAndDoesNothingInTheLast) {
  test::Sim sim(ground_room("pl1 600 381\n"));
  sim.add_room("name second\nsize 640 480\n");
  auto& w = sim.start();
  sim.frames(2);
  w.input.key_down(kN);
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "second");
  // N is still down while the second room runs its first full frame. That room has no soldier to
  // react to it.
  sim.frames(1);
  w.input.key_up(kN);
  sim.frames(1);

  test::Sim last(ground_room("pl1 600 381\n"));
  auto& lw = last.start();
  last.frames(2);
  lw.input.key_down(kN);
  last.frames(1);
  // With no room to go to, the press must neither leave nor restart anything: the name is the same
  // and the soldier is still there.
  EXPECT_EQ(lw.room_name(), "t");
  EXPECT_EQ(lw.count<pl1>(), 1);
}


// A pistol shot on its own sets img_shot to 10. Here 15 is still left from before and stays,
// whereas a shell overwrites what is left with its own 20.
TEST(WeaponFire, RecoilLeftFromBeforeIsNotReplacedByAShot) {
  Fixture f(0);
  f.p->img_shot = 20;  // 15 once the begin step has run
  f.tap(kKey);
  ASSERT_TRUE(f.shot());
  EXPECT_EQ(f.p->img_shot, 15);
}


// What the soldier draws in the room this frame, by sprite.
std::vector<rt::DrawCall> drawn(rt::World& w, rt::SpriteId s) {
  std::vector<rt::DrawCall> out;
  for (const auto& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite && c.sprite == s) out.push_back(c);
  return out;
}

TEST(WeaponScope, RaisedByTheFireKeyItDrawsTheAimLineAndTheShotItsFlash) {
  Fixture f(3);
  const rt::SpriteId line = rt::sprite_id("sprite84");
  // The empty result before the scope goes up shows that the line found afterwards comes from the
  // fire key and not from holding the sniper rifle.
  EXPECT_TRUE(drawn(f.w, line).empty());
  f.raise_scope(kKey);
  ASSERT_EQ(drawn(f.w, line).size(), 1u);
  EXPECT_EQ(drawn(f.w, line)[0].angle, f.p->ax + 90);
  f.tap(kKey);
  ASSERT_TRUE(f.shot());
  // The flash sprite is read from the soldier's own field, so this test holds for whichever sprite
  // the weapon in hand assigns.
  const auto flash = drawn(f.w, f.p->wer_fire);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0].subimage, 1);
  f.sim.frames(1);
  EXPECT_TRUE(drawn(f.w, f.p->wer_fire).empty());
}


// Each flash sits on the end of its own gun's barrel, in the gun arm's frame.
TEST(WeaponArt, EveryGunHasAFlashAtItsMuzzle) {
  // Needed here because this test builds no room and reads the catalogue directly.
  game::register_all();
  struct Case {
    const char* flash;
    int muzzle_x;  // end of the barrel in the gun arm's picture
  };
  for (const Case& c : {Case{"flash_pistol", 36}, Case{"flash_rifle", 51}, Case{"flash_shotgun", 51},
                        Case{"flash_sniper", 61}, Case{"flash_rpg", 57}}) {
    SCOPED_TRACE(c.flash);
    const rt::SpriteInfo& s = rt::Catalogue::get().info(rt::sprite_id(c.flash));
    const rt::SpriteInfo& arm = rt::Catalogue::get().info(rt::sprite_id("body0_hands_R"));
    ASSERT_TRUE(s.described);
    ASSERT_EQ(s.subimages, 2);  // the rig draws sub-image 1
    // Equal origins mean that both pictures are laid over each other pixel for pixel when drawn at
    // the same point. That is what allows muzzle_x, measured in the arm's picture, to be used as a
    // column in the flash.
    EXPECT_EQ(s.xorigin, arm.xorigin);
    EXPECT_EQ(s.yorigin, arm.yorigin);
    std::vector<uint32_t> px(static_cast<size_t>(s.width * s.height));
    s.paint(1, px.data());
    // Pixels lie row by row, and the lowest byte of each is its alpha.
    auto alpha = [&](int x, int y) { return px[static_cast<size_t>(y * s.width + x)] & 0xFFu; };
    // For the pistol the barrel ends at 36, so column 38 in row 11 must be nearly opaque and
    // column 30 empty. The corner pixel shows that the background is clear.
    EXPECT_GT(alpha(c.muzzle_x + 2, 11), 200u);
    EXPECT_EQ(alpha(c.muzzle_x - 6, 11), 0u);  // nothing over the gun itself
    EXPECT_EQ(alpha(2, 2), 0u);
  }
}


TEST(WeaponThrow, TheGrenadeButtonActsAsXOncePerTouch) {
  for (double bomba : {0.0, 1.0}) {
    SCOPED_TRACE(bomba);
    Fixture f(0);
    f.w.globals.bomba = bomba;
    f.w.input.set_window_size(960, 640);
    f.w.input.touch(1, true, 770, 510);
    // The finger stays down for 20 frames, long enough for several throws if the touch repeated.
    // One grenade leaves when bomba is 1 and none when it is 0, the same lock as on the X key.
    f.sim.frames(20);
    EXPECT_EQ(f.w.count<object12>(), bomba == 1 ? 1 : 0);
    EXPECT_EQ(f.p->granade, bomba == 1 ? 8 : 9);
  }
}

}  // namespace
