// The standing fire and the smoke it sends up.
#include <gtest/gtest.h>

#include <set>

#include "machines/effects.h"
#include "support/sim.h"

namespace {

// Builds a room with no ground, its view fixed at the top left corner, so that only the kinds
// named in rest take part.
std::string open_room(int w, int h, const std::string& rest) {
  return "name t\nsize " + std::to_string(w) + " " + std::to_string(h) + "\nview 0 0 0 640 480\n" + rest;
}

TEST(StandingFire, SmokesEveryTenFramesAboveItselfRisingAndFading) {
  test::Sim sim(open_room(640, 480, "ogfire 320 400\n"));
  auto& w = sim.start(7);
  ogfire* f = w.first<ogfire>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->anim_speed, 0.25);
  sim.frames(9);
  EXPECT_EQ(w.count<obsmoke>(), 0);
  std::set<double> depths;
  for (int n = 1; n <= 20; ++n) {
    // Nine frames have already run, so one more reaches the tenth; after that each pass adds ten.
    // Puff n therefore appears at frame 10n. No earlier puff may have gone: after about 190 steps
    // of 0.001 the oldest still has an alpha near 0.81.
    sim.frames(n == 1 ? 1 : 10);
    ASSERT_EQ(w.count<obsmoke>(), n);
    obsmoke* s = nullptr;
    w.each<obsmoke>([&](obsmoke& o) { s = &o; });  // the newest, made this frame
    SCOPED_TRACE(n);
    // Its first step and motion have run since it was made.
    EXPECT_DOUBLE_EQ(s->scale_x, 0.41);
    EXPECT_DOUBLE_EQ(s->alpha, 0.999);
    EXPECT_EQ(s->alp, 0.001);
    EXPECT_EQ(s->scl, 0.01);
    EXPECT_DOUBLE_EQ(s->speed(), 2);
    EXPECT_GE(s->direction(), 80);
    EXPECT_LT(s->direction(), 100);
    // The previous position is where the puff was made, before its first move. With the fire at
    // 320, 400 that is up to 50 to either side and 20 to 50 above.
    const double sx = s->xprevious, sy = s->yprevious;
    EXPECT_GE(sx, 270);
    EXPECT_LT(sx, 370);
    EXPECT_GT(sy, 350);
    EXPECT_LE(sy, 380);
    depths.insert(s->depth - f->depth);
  }
  // Twenty puffs must between them show all three depths: one in front of the fire, one level with
  // it and one behind.
  EXPECT_EQ(depths, (std::set<double>{-1, 0, 1}));
}

TEST(StandingFire, SmokeGoesAtNoOpacityOrOutOfTheView) {
  test::Sim sim(open_room(640, 480, ""));
  auto& w = sim.start();
  auto* fading = w.create<obsmoke>(100, 100);
  // Alpha falls from 1 to 0.25 in three frames and reaches 0 on the fourth. The other puff climbs
  // 40 a frame, from y 100 to -20 in three, and clears the top on the same fourth frame.
  fading->alp = 0.25;
  auto* leaving = w.create<obsmoke>(300, 100);
  leaving->set_motion(40, 90);
  sim.frames(3);
  ASSERT_EQ(w.count<obsmoke>(), 2);
  EXPECT_DOUBLE_EQ(fading->alpha, 0.25);
  EXPECT_LT(leaving->box_bottom(), 40);  // still inside the view
  // One fades to nothing, the other is wholly above the view: both go.
  sim.frames(1);
  EXPECT_EQ(w.count<obsmoke>(), 0);
}

TEST(StandingFire, GoesOnceScrolledPastTheViewsLeftEdge) {
  test::Sim sim(open_room(2000, 480, "ogfire 100 400\n"));
  auto& w = sim.start();
  sim.frames(2);
  ASSERT_EQ(w.count<ogfire>(), 1);
  w.views[0].x = 100;  // its right edge still inside
  sim.frames(1);
  EXPECT_EQ(w.count<ogfire>(), 1);
  w.views[0].x = 160;
  sim.frames(1);
  EXPECT_EQ(w.count<ogfire>(), 0);
}

}  // namespace

#include "combat/bullets.h"
#include "combat/props.h"
#include "oseries/blasts.h"
#include "runtime/catalogue.h"

namespace {

// Lays one row of 32-pixel ground cells with its top at y 416. The division drops any remainder,
// so w should be a multiple of 32 or the right end has no floor.
std::string ground_room(int w, const std::string& rest) {
  return "name t\nsize " + std::to_string(w) +
         " 480\nview 0 0 0 640 480\nlegend # object1 merge\ngrid 32 32 0 416\n" +
         std::string(static_cast<size_t>(w / 32), '#') + "\nendgrid\n" + rest;
}

TEST(MachineExplosions, OnlyTheBigOnesButOneThrowDebrisAndEachPlaysOnce) {
  struct Case {
    const char* kind;
    int debris;
    double anim;
  };
  for (const Case c : {Case{"ocexp", 8, 0.25}, Case{"ocexpn", 8, 0.25}, Case{"ocexp1", 0, 0.25},
                       Case{"ocexps", 0, 0.5}, Case{"ocexpsn", 0, 0.5}}) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(ground_room(640, std::string(c.kind) + " 300 300\n"));
    auto& w = sim.start();
    const rt::KindId k = rt::KindTable::get().find(c.kind);
    rt::Instance* e = w.first(k);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.count<oedisp>(), c.debris);
    EXPECT_EQ(e->anim_speed, c.anim);
    // An animation speed of 0.25 holds each subimage for four frames, 0.5 for two. The explosion
    // must last through life - 1 frames and be gone on the next. From then on only the kind is
    // used, as e points to a destroyed instance.
    const int life = static_cast<int>(rt::Catalogue::get().info(e->sprite).subimages / c.anim);
    sim.frames(life - 1);
    EXPECT_EQ(w.count(k), 1);
    sim.frames(1);
    EXPECT_EQ(w.count(k), 0);
  }
}

TEST(MachineExplosions, DebrisFallsThroughTheMainGroundAndLeavesTheRoom) {
  test::Sim sim(ground_room(640, "ocexp 320 400\n"));
  auto& w = sim.start(3);
  w.each<oedisp>([](oedisp& d) {
    EXPECT_GE(d.direction(), 35);
    EXPECT_LT(d.direction(), 145);
    EXPECT_GE(d.speed(), 8);
    EXPECT_LT(d.speed(), 13);
  });
  sim.frames(3);
  EXPECT_GT(w.count<ocexpsn>(), 0);  // a trail of puffs, every 3 frames
  // Long enough for every piece to fall past the floor row and out of the room; one that landed
  // would still be counted.
  sim.frames(200);
  EXPECT_EQ(w.count<oedisp>(), 0);
}

TEST(GasTank, AShotBlowsItUpOnceIntoAFlashABlastAboveAndAFireHigherStill) {
  test::Sim sim(ground_room(1280, "ogas 400 416\n"));
  auto& w = sim.start();
  sim.frames(1);
  // The bullet flies right at 30 a frame, so from 340 it comes level with the tank's x of 400
  // after two of the three frames.
  w.create_moving<object5>(340, 380, 30, 0);
  sim.frames(3);
  ASSERT_EQ(w.count<ogas>(), 0);
  ASSERT_EQ(w.count<ogasb>(), 1);
  EXPECT_EQ(w.first<ogasb>()->x, 400);
  EXPECT_EQ(w.count<oralp>(), 1);
  ASSERT_EQ(w.count<oaexbm>(), 1);
  EXPECT_EQ(w.first<oaexbm>()->y, 416 - 70);
  ASSERT_EQ(w.count<ogfire>(), 1);
  EXPECT_EQ(w.first<ogfire>()->y, 416 - 120);
  // The burnt tank answers nothing.
  w.create_moving<object5>(340, 380, 30, 0);
  sim.frames(3);
  EXPECT_EQ(w.count<oaexbm>(), 1);
}

TEST(GasTank, AnIntactTankScrolledPastGoesABurntOneStays) {
  test::Sim sim(ground_room(2560, "ogas 100 416\nogasb 140 416\n"));
  auto& w = sim.start();
  sim.frames(1);
  // Both tanks, at 100 and 140, are now left of the view, so only their kind decides which one
  // stays.
  w.views[0].x = 300;
  sim.frames(1);
  EXPECT_EQ(w.count<ogas>(), 0);
  EXPECT_EQ(w.count<ogasb>(), 1);
}

TEST(GasTank, TheBigExplosionWithoutDebrisSetsOffTanksAndParkedHelicopters) {
  // Each explosion sits over one target, and each target sets off its own oaexbm, which makes two.
  // The tank leaves a burnt one behind.
  test::Sim sim(ground_room(1280, "ogas 300 416\nelifermo1 700 416\nocexp1 300 400\nocexp1 700 400\n"));
  auto& w = sim.start();
  sim.frames(1);
  EXPECT_EQ(w.count<ogasb>(), 1);
  EXPECT_EQ(w.count<elifermo1>(), 0);
  EXPECT_EQ(w.count<oaexbm>(), 2);
}

}  // namespace
