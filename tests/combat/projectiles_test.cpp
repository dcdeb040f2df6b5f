// Grenades, the launcher shell and the rockets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/danger_puff.h"
#include "combat/grenades.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "combat/sounds.h"
#include "stand_ins.h"

namespace {

using namespace stand_in;

// The tests build a small room from text, start a fresh simulation on it and step it frame by
// frame, comparing positions, speeds, sounds and instance counts with worked-out values. Grenades
// and shells are launched directly with create_moving; rockets go through fire_rocket, because
// their life hangs on a launch sound that must already be playing. Frame counts are part of what
// is checked, so one extra sim.frames call shifts the expected numbers.
class ProjectileTest : public ::testing::Test {
 protected:
  void SetUp() override { register_kinds(); }
};

// Sets a sound's length on the frame clock for one test.
class SoundLength {
 public:
  // The old length is read in the initialiser list, before the body overwrites it. The catalogue
  // is reached through a static get(), so the new length also holds for a simulation made later in
  // the same scope.
  SoundLength(rt::SoundId s, int frames) : s_(s), old_(rt::Catalogue::get().info(s).frames) {
    rt::Catalogue::get().edit(s).frames = frames;
  }
  // Restoring in the destructor also covers an early return from a failed ASSERT; otherwise later
  // tests would run with the changed length.
  ~SoundLength() { rt::Catalogue::get().edit(s_).frames = old_; }
  SoundLength(const SoundLength&) = delete;
  SoundLength& operator=(const SoundLength&) = delete;

 private:
  rt::SoundId s_;
  int old_;
};

// ---------------------------------------------------------------- grenades

TEST_F(ProjectileTest, GrenadeArcSkidsForOneStepAtItsTop) {
  struct Case {
    bool enemy;
    double speed, dir;
    double lift;  // taken from vspeed at the throw
    double h_after_top;
  };
  // The last column is the thrown speed less one frame of friction 3, keeping its sign: 12 gives
  // 9, 15 to the left gives -12 and the enemy's 10 gives 7.
  const Case cases[] = {
      {false, 12, 0, 6, 9},     // key path to the right
      {false, 12, 180, 6, -9},  // key path to the left
      {false, 15, 180, 6, -12}, // pad path and the mortar
      {true, 10, 0, 8, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemy ? "object80" : "object12") + " dir " + std::to_string(c.dir));
    test::Sim sim(room(640, 480));
    auto& w = sim.start();
    Grenade* g = c.enemy ? static_cast<Grenade*>(w.create_moving<object80>(320, 100, c.speed, c.dir))
                         : static_cast<Grenade*>(w.create_moving<object12>(320, 100, c.speed, c.dir));
    const double h0 = c.dir == 0 ? c.speed : -c.speed;
    EXPECT_EQ(g->hspeed(), h0);
    EXPECT_EQ(g->vspeed(), -c.lift);
    EXPECT_EQ(g->er, 0);
    // Gravity 1 a frame in the air: vspeed reaches exactly 0 after `lift`
    // frames, and the next step's friction of 3 acts for that one frame.
    for (int k = 1; k <= c.lift; ++k) {
      sim.frames(1);
      EXPECT_EQ(g->gravity, 1);
      EXPECT_EQ(g->friction, 0);
      EXPECT_EQ(g->hspeed(), h0) << "frame " << k;
      EXPECT_EQ(g->vspeed(), -c.lift + k);
      EXPECT_EQ(g->angle, -15.0 * k);  // spins clockwise while it moves
    }
    // Friction shortens the velocity along its direction. At the top that is level, so 12 becomes
    // exactly 9 and gravity then makes vspeed 1. Were gravity added first, the velocity would
    // slant and both parts would shrink, so the 9 and the 1 also fix the order.
    sim.frames(1);
    EXPECT_EQ(g->friction, 3);
    EXPECT_EQ(g->hspeed(), c.h_after_top);
    EXPECT_EQ(g->vspeed(), 1);
    sim.frames(1);
    EXPECT_EQ(g->friction, 0);
    EXPECT_EQ(g->hspeed(), c.h_after_top);
  }
}

TEST_F(ProjectileTest, GrenadeFuseEndsInOneBlastWithItsSound) {
  struct Case {
    bool enemy;
    int fuse;
  };
  for (const Case c : {Case{false, 40}, Case{true, 60}}) {
    SCOPED_TRACE(c.enemy ? "object80" : "object12");
    test::Sim sim(room(640, 480, ground_row(640, 480)));
    auto& w = sim.start();
    if (c.enemy) w.create_moving<object80>(100, 300, 6, 0);
    else w.create_moving<object12>(100, 300, 12, 0);
    sim.frames(c.fuse - 1);
    ASSERT_EQ(w.count<object12>() + w.count<object80>(), 1);
    const rt::Instance* g = c.enemy ? static_cast<rt::Instance*>(w.first<object80>()) : w.first<object12>();
    EXPECT_EQ(w.count<object26>(), 0);
    EXPECT_FALSE(w.sound.is_playing(combat::sounds::explosion()));
    const double x = g->x, y = g->y;  // the fuse runs out before it moves again
    sim.frames(1);
    EXPECT_EQ(w.count<object12>() + w.count<object80>(), 0);
    ASSERT_EQ(w.count<object26>(), 1);
    EXPECT_EQ(w.first<object26>()->xstart, x);
    EXPECT_EQ(w.first<object26>()->ystart, y);
    EXPECT_TRUE(w.sound.is_playing(combat::sounds::explosion()));
  }
}

TEST_F(ProjectileTest, GrenadeLandingClinksOnlyAboveTen) {
  struct Case {
    double h, v;  // its motion before the frame's gravity
    bool clink;
    double h_after;
  };
  // The limit is compared with the whole speed after gravity, not with the fall alone. From 9 the
  // fall is 10 and stays quiet, 9.5 gives 10.5 and clinks; 6 across with 10 down is about 11.7 and
  // clinks, 6 with 6 is about 8.5 and does not. Landing also takes 1 off the horizontal speed.
  const Case cases[] = {{0, 9, false, 0}, {0, 9.5, true, 0}, {6, 9, true, 5}, {-6, 5, false, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("h " + std::to_string(c.h) + " v " + std::to_string(c.v));
    test::Sim sim(room(640, 480, ground_row(640, 480)));  // ground top at 448
    auto& w = sim.start();
    // The box ends at 443, five above the ground, so even the slowest case, falling 6, would reach
    // 449 and meets the ground in this one frame.
    auto* g = w.create_moving<object12>(100, 438, 0, 0);  // its box is [y - 5, y + 5)
    g->set_hspeed(c.h);
    g->set_vspeed(c.v);
    sim.frames(1);  // one frame's gravity, then it meets the ground
    EXPECT_EQ(w.sound.is_playing(combat::sounds::clink()), c.clink);
    EXPECT_EQ(g->vspeed(), 0);
    EXPECT_DOUBLE_EQ(g->hspeed(), c.h_after);
    EXPECT_EQ(g->y, 438);  // put back where it stood, not in the ground
    EXPECT_TRUE(g->place_free(g->x, g->y));
  }
}

TEST_F(ProjectileTest, GrenadeComesToRestOnTheGroundAndKeepsItsAngle) {
  test::Sim sim(room(640, 480, ground_row(640, 480)));
  auto& w = sim.start();
  auto* g = w.create_moving<object12>(100, 400, 12, 0);
  // These 30 frames and the 5 below stay inside the 40-frame fuse; beyond it there would be no
  // grenade left to look at.
  sim.frames(30);
  EXPECT_EQ(g->speed(), 0);
  EXPECT_EQ(g->gravity, 0);  // 2 pixels lower is the ground
  EXPECT_TRUE(g->place_free(g->x, g->y));
  EXPECT_FALSE(g->place_free(g->x, g->y + 2));
  const double a = g->angle;
  EXPECT_NE(a, 0);
  sim.frames(5);
  EXPECT_EQ(g->angle, a);
}

TEST_F(ProjectileTest, GrenadeMovingRightStopsOnTheBodyOnceMovingLeftPasses) {
  struct Case {
    bool enemy;
    double dir;
  };
  for (const Case c : {Case{false, 0}, Case{false, 180}, Case{true, 0}, Case{true, 180}}) {
    SCOPED_TRACE(std::string(c.enemy ? "object80 on the player" : "object12 on a soldier") +
                 (c.dir == 0 ? " moving right" : " moving left"));
    test::Sim sim(room(640, 480));
    auto& w = sim.start();
    rt::Instance* body = c.enemy ? static_cast<rt::Instance*>(w.create<tk_player>(300, 300))
                                 : static_cast<rt::Instance*>(w.create<tk_soldier>(300, 300));
    // The return type is spelled out as a reference so the same lambda can read the hit and also
    // clear it; a deduced type would hand back a copy.
    auto hit = [&]() -> double& {
      return c.enemy ? static_cast<tk_player*>(body)->hit : static_cast<tk_soldier*>(body)->hit;
    };
    const double x0 = c.dir == 0 ? 200 : 400;
    Grenade* g = c.enemy ? static_cast<Grenade*>(w.create_moving<object80>(x0, 282, 10, c.dir))
                         : static_cast<Grenade*>(w.create_moving<object12>(x0, 282, 12, c.dir));
    bool crossed = false;
    // A grenade moving right leaves the loop as soon as it is stopped; one moving left uses all 25
    // frames, which keeps it within both fuses and still takes it past x 280.
    for (int f = 0; f < 25 && g->hspeed() != 0; ++f) {
      sim.frames(1);
      if (c.dir == 180 && g->x < 280) crossed = true;
    }
    if (c.dir == 0) {
      EXPECT_EQ(g->hspeed(), 0);
      EXPECT_EQ(hit(), 60);
      if (!c.enemy) {
        EXPECT_EQ(static_cast<tk_soldier*>(body)->runx, 0);
      }
      const double x = g->x;
      hit() = 0;
      sim.frames(5);
      EXPECT_EQ(hit(), 0);  // once: it no longer moves right
      EXPECT_EQ(g->x, x);   // and drops straight down
      EXPECT_GT(g->vspeed(), 0);
    } else {
      EXPECT_TRUE(crossed);
      EXPECT_LT(g->hspeed(), 0);
      EXPECT_EQ(hit(), 0);
      if (!c.enemy) {
        EXPECT_EQ(static_cast<tk_soldier*>(body)->runx, 7);
      }
    }
  }
}

TEST_F(ProjectileTest, GrenadeTrailsOneDangerPuffEveryFrame) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* g = w.create_moving<object12>(100, 100, 12, 0);
  sim.frames(1);
  ASSERT_EQ(w.count<object25>(), 1);
  const object25* p = w.first<object25>();
  EXPECT_EQ(p->x, 100);  // made in the step, before the grenade moved
  EXPECT_EQ(p->y, 100);
  EXPECT_EQ(p->scale_x, 5);
  EXPECT_EQ(p->scale_y, 5);
  // Each lives one run of its 8-frame animation, counting its first motion:
  // 7 are left at the end of every frame once the trail is long enough.
  for (int f = 2; f <= 30; ++f) {
    sim.frames(1);
    EXPECT_EQ(w.count<object25>(), std::min(f, 7)) << "frame " << f;
  }
  g->instance_destroy();
  sim.frames(7);
  EXPECT_EQ(w.count<object25>(), 0);
}

TEST_F(ProjectileTest, HandGrenadeTurnsBackOffTheLauncherAtFullSpeed) {
  test::Sim sim(room(640, 480, "tk_launcher 300 260\n"));  // box [300, 364) x [260, 290)
  auto& w = sim.start();
  auto* g = w.create_moving<object12>(250, 275, 12, 0);
  // The lift is cancelled so it flies level into the launcher's side. A vspeed of exactly 0 is
  // also what brings in the friction of 3, so its speed need not stay 12 and h tracks the last
  // value before the turn.
  g->set_vspeed(0);
  g->gravity = 0;
  double h = 12;
  for (int f = 0; f < 10 && g->hspeed() > 0; ++f) {
    sim.frames(1);
    if (g->hspeed() > 0) h = g->hspeed();
  }
  EXPECT_EQ(g->hspeed(), -h);
  sim.frames(3);
  EXPECT_LT(g->x, 300);
}

// ---------------------------------------------------------------- shell

TEST_F(ProjectileTest, ShellPullGrowsByAFiftiethEveryFrame) {
  // gr grows by 0.05 a frame, so the fall speeds up ever faster; starting at y 1000 in a room 4000
  // deep leaves space for the roughly 1800 pixels dropped in 60 frames.
  test::Sim sim(room(4000, 4000));
  auto& w = sim.start();
  auto* s = w.create_moving<object38>(100, 1000, 15, 0);
  EXPECT_EQ(s->hspeed(), 15);
  EXPECT_EQ(s->vspeed(), -2);  // a little kick upward
  EXPECT_EQ(s->friction, 0.05);
  EXPECT_EQ(s->gr, 0);
  for (int n = 1; n <= 60; ++n) {  // about 1800 pixels down by then
    sim.frames(1);
    EXPECT_NEAR(s->gr, 0.05 * n, 1e-9);
    EXPECT_EQ(s->gravity, s->gr);
    EXPECT_EQ(s->angle, s->direction());  // points along its flight
  }
}

TEST_F(ProjectileTest, ShellFiredUpClimbsSlowsAndComesBackDown) {
  test::Sim sim(room(640, 2000));
  auto& w = sim.start();
  auto* s = w.create_moving<object38>(320, 1500, 18, 90);
  EXPECT_EQ(s->vspeed(), -20);
  double top = s->y;
  int top_frame = 0, f = 0;
  // The pull alone adds up to 0.05 * n * (n + 1) / 2 after n frames, which passes the starting 20
  // at n = 28 (20.3), so the top comes around there. The loop ends once the shell is back below
  // 1500; 200 is a cap against a shell that never returns.
  while (f < 200 && w.count<object38>() == 1 && !(f > 0 && s->y > 1500)) {
    sim.frames(1);
    ++f;
    if (s->y < top) {
      top = s->y;
      top_frame = f;
    }
  }
  ASSERT_EQ(w.count<object38>(), 1);
  EXPECT_GT(top_frame, 10);
  EXPECT_LT(top, 1500 - 200);
  EXPECT_GT(s->y, 1500);  // back below where it was fired
  EXPECT_GT(s->vspeed(), 0);
  EXPECT_EQ(w.count<object26>(), 0);
}

TEST_F(ProjectileTest, ShellExplodesOnTheGroundAndOnASoldier) {
  for (bool soldier : {false, true}) {
    SCOPED_TRACE(soldier ? "soldier" : "ground");
    test::Sim sim(room(640, 480, soldier ? "tk_soldier 300 300\n" : "object1 300 240\n"));
    auto& w = sim.start();
    w.create_moving<object38>(200, 270, 15, 0);
    // Stopping on the very frame the shell disappears matters for the soldier: one frame more
    // would let the blast take its heal below 2000.
    for (int f = 0; f < 20 && w.count<object38>() > 0; ++f) sim.frames(1);
    EXPECT_EQ(w.count<object38>(), 0);
    EXPECT_EQ(w.count<object26>(), 1);
    EXPECT_TRUE(w.sound.is_playing(combat::sounds::explosion()));
    if (soldier) {
      EXPECT_EQ(w.first<tk_soldier>()->heal, 2000);  // the blast hurts next frame
    }
  }
}

TEST_F(ProjectileTest, ShellTurnsBackOffTheLauncher) {
  test::Sim sim(room(640, 480, "tk_launcher 300 250\n"));
  auto& w = sim.start();
  auto* s = w.create_moving<object38>(250, 270, 15, 0);
  for (int f = 0; f < 10 && s->hspeed() > 0; ++f) sim.frames(1);
  EXPECT_LT(s->hspeed(), 0);
  EXPECT_EQ(w.count<object26>(), 0);
}

TEST_F(ProjectileTest, ShellLostBelowTheRoomGoesQuietlyButOneAboveItComesBack) {
  test::Sim sim(room(640, 200));
  auto& w = sim.start();
  // A reference is kept in place of a pointer because the shell is removed during the loop, and
  // resolve then gives null instead of a dangling address.
  const rt::InstanceRef shell = w.create_moving<object38>(320, 150, 18, 90)->ref();
  bool went_above = false, came_back = false;
  for (int f = 0; f < 200 && w.resolve(shell); ++f) {
    // Despite its name this holds the box's lower edge, so a value below 0 means the whole shell
    // is above the room.
    const double top = w.resolve(shell)->box_bottom();
    if (top < 0) went_above = true;
    if (went_above && top > 0 && w.resolve(shell)->y < 200) came_back = true;
    sim.frames(1);
  }
  EXPECT_TRUE(went_above);  // out over the top edge, and still there
  EXPECT_TRUE(came_back);
  EXPECT_EQ(w.resolve(shell), nullptr);  // gone once below the bottom edge
  EXPECT_EQ(w.count<object26>(), 0);     // without a blast
  EXPECT_FALSE(w.sound.is_playing(combat::sounds::explosion()));
}

// ---------------------------------------------------------------- rockets

struct RocketKind {
  const char* name;
};
constexpr RocketKind kRocketKinds[] = {{"pl1rocket"}, {"object494"}, {"pl3rocket"}, {"pl4rocket"}};

// Fires a rocket from a shooter's step, as the player does, after playing
// the launch sound.
rt::Instance* fire_rocket(test::Sim& sim, const char* kind, double x, double y, double dir = 0) {
  rt::World& w = sim.world();
  auto* hook = w.create<tk_hook>(0, 0);
  rt::Instance* r = nullptr;
  // r is captured by reference and doubles as the fired-once flag. The hook runs inside the
  // sim.frames call below, while r is still in scope.
  hook->on_step = [&](tk_hook& h) {
    if (r) return;
    // The sound has to start before the rocket exists, since an armed rocket ends as soon as this
    // sound is not playing.
    w.sound.play(combat::sounds::rocket());
    r = w.create_kind(rt::KindTable::get().find(kind), x, y);
    r->set_motion(20, dir);
    h.instance_destroy();
  };
  // The rocket is made in this frame but takes no step of its own yet: callers find tr still 0 and
  // vol still 1.
  sim.frames(1);
  return r;
}

TEST_F(ProjectileTest, RocketLivesWhileItsLaunchSoundPlaysFromTenToFortyThreeSteps) {
  struct Case {
    int sound_frames, steps;
  };
  // The steps are the sound's length held between 10 and 43: a sound of 5 ends early but the
  // rocket waits until 10, 20 gives 20, and 60 is cut off at 43. The values 9, 10, 11 and 42, 43,
  // 44 test both edges.
  const Case cases[] = {{1, 10},  {5, 10},  {9, 10},  {10, 10}, {11, 11}, {20, 20},
                        {40, 40}, {42, 42}, {43, 43}, {44, 43}, {60, 43}, {500, 43}};
  for (const RocketKind& k : kRocketKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " with a sound of " + std::to_string(c.sound_frames));
      SoundLength len(combat::sounds::rocket(), c.sound_frames);
      test::Sim sim(room(2000, 480));
      auto& w = sim.start();
      rt::Instance* r = fire_rocket(sim, k.name, 100, 200);
      const rt::KindId kind = r->kind();
      int steps = 0;
      while (w.count(kind) > 0 && steps < 100) {
        sim.frames(1);
        ++steps;
      }
      EXPECT_EQ(steps, c.steps);
      ASSERT_EQ(w.count<object26>(), 1);  // one blast, even when both ends fall in one step
      EXPECT_EQ(w.first<object26>()->x, 100 + 20.0 * c.steps);  // it moved once a frame
      EXPECT_FALSE(w.sound.is_playing(combat::sounds::rocket()));  // its end stops the sound
      EXPECT_TRUE(w.sound.is_playing(combat::sounds::explosion()));
      // The volume keeps its last faded value after the sound stops, for example 1 - 0.007 * 43 =
      // 0.699 for the longest life.
      EXPECT_NEAR(w.sound.volume(combat::sounds::rocket()), 1 - 0.007 * c.steps, 1e-9);
    }
  }
}

TEST_F(ProjectileTest, RocketArmsAfterTenFramesFadesItsSoundAndSmokes) {
  test::Sim sim(room(2000, 480));
  auto& w = sim.start();
  auto* r = static_cast<pl1rocket*>(fire_rocket(sim, "pl1rocket", 100, 200, 30));
  EXPECT_EQ(r->tr, 0);
  EXPECT_EQ(r->vol, 1);
  for (int k = 1; k <= 12; ++k) {
    const double x = r->x, y = r->y;
    sim.frames(1);
    EXPECT_EQ(r->tr, k >= 10 ? 1 : 0) << "step " << k;
    EXPECT_NEAR(r->vol, 1 - 0.007 * k, 1e-12);
    EXPECT_NEAR(w.sound.volume(combat::sounds::rocket()), r->vol, 1e-12);
    EXPECT_EQ(r->angle, 30);
    EXPECT_EQ(r->gravity, 0);
    bool smoke_here = false;  // made at the rocket in its step, before it moved
    w.each<object40>([&](object40& p) { smoke_here |= p.xstart == x && p.ystart == y; });
    EXPECT_TRUE(smoke_here);
  }
}

TEST_F(ProjectileTest, RocketTakesFifteenHundredFromBodiesAndIsStoppedByTheRest) {
  struct Case {
    const char* layout;
    double heal_loss;  // of the soldier or gun crew, -1 for none
  };
  const Case cases[] = {
      {"tk_soldier 300 210\n", 1500},
      {"tk_gun 300 210\n", 1500},
      {"tk_tower 300 210\n", -1},
      {"object1 300 180\n", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    test::Sim sim(room(2000, 480, c.layout));
    auto& w = sim.start();
    fire_rocket(sim, "pl1rocket", 150, 200);
    for (int f = 0; f < 20 && w.count<pl1rocket>() > 0; ++f) sim.frames(1);
    EXPECT_EQ(w.count<pl1rocket>(), 0);
    EXPECT_EQ(w.count<object26>(), 1);
    EXPECT_LT(w.first<object26>()->x, 300);  // ended at the first contact
    EXPECT_FALSE(w.sound.is_playing(combat::sounds::rocket()));
    // Each room holds one target, so at most one of these two blocks runs; the rows with -1 reach
    // neither, and the -1 never enters a sum.
    if (auto* s = w.first<tk_soldier>()) {
      EXPECT_EQ(s->heal, 2000 - c.heal_loss);
      // Twelve frames give the blast time to do its own 600 on top: 2000 - 1500 - 600 leaves the
      // soldier at -100.
      sim.frames(12);
      EXPECT_EQ(s->heal, 2000 - c.heal_loss - 600);  // and its own blast once more
    }
    if (auto* g = w.first<tk_gun>()) {
      EXPECT_EQ(g->heal, 200 - c.heal_loss);
    }
  }
}

}  // namespace
