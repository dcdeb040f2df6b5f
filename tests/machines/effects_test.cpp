// The standing fire and the smoke it sends up.
#include <gtest/gtest.h>

#include <set>

#include "machines/effects.h"
#include "support/sim.h"

namespace {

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
    const double sx = s->xprevious, sy = s->yprevious;
    EXPECT_GE(sx, 270);
    EXPECT_LT(sx, 370);
    EXPECT_GT(sy, 350);
    EXPECT_LE(sy, 380);
    depths.insert(s->depth - f->depth);
  }
  EXPECT_EQ(depths, (std::set<double>{-1, 0, 1}));
}

TEST(StandingFire, SmokeGoesAtNoOpacityOrOutOfTheView) {
  test::Sim sim(open_room(640, 480, ""));
  auto& w = sim.start();
  auto* fading = w.create<obsmoke>(100, 100);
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
