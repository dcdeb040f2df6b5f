// Where the room and the screen layer land in windows of every shape, and
// that points mapped there come back where they started.
#include <gtest/gtest.h>

#include "runtime/sdl/frame_clock.h"
#include "runtime/sdl/layout.h"
#include "support/sim.h"

namespace {

using rt::sdl::Layout;
using rt::sdl::ViewRect;

const std::pair<double, double> kWindows[] = {{960, 640}, {1920, 1080}, {800, 800}, {720, 1280},
                                               {2560, 1600}, {1366, 768}, {320, 214}};

TEST(Layout, PointsRoundTripThroughBothLayers) {
  for (const ViewRect view : {ViewRect{0, 0, 640, 427}, ViewRect{1200, 80, 640, 480}, ViewRect{0, 0, 960, 640}}) {
    for (const auto& [w, h] : kWindows) {
      const Layout l = Layout::fit(w, h, view);
      for (const auto& [px, py] : {std::pair{0.0, 0.0}, {123.5, 77.25}, {view.w, view.h}, {-40.0, 900.0}}) {
        double ox = 0, oy = 0, rx = 0, ry = 0;
        l.room_to_out(view.x + px, view.y + py, ox, oy);
        l.out_to_room(ox, oy, rx, ry);
        EXPECT_NEAR(rx, view.x + px, 1e-9);
        EXPECT_NEAR(ry, view.y + py, 1e-9);
        double lx = 0, ly = 0;
        l.screen.to_window(px, py, ox, oy);
        l.screen.to_layer(ox, oy, lx, ly);
        EXPECT_NEAR(lx, px, 1e-9);
        EXPECT_NEAR(ly, py, 1e-9);
      }
    }
  }
}

TEST(Layout, TheScreenLayerFitsTheWindowCentredWithItsShapeKept) {
  for (const auto& [w, h] : kWindows) {
    const Layout l = Layout::fit(w, h, {0, 0, 640, 427});
    EXPECT_NEAR(l.screen_w() / l.screen_h(), 1.5, 1e-9);
    // It touches two opposite edges and is centred between the other two.
    const bool full_w = std::abs(l.screen_w() - w) < 1e-9, full_h = std::abs(l.screen_h() - h) < 1e-9;
    EXPECT_TRUE(full_w || full_h) << w << "x" << h;
    EXPECT_NEAR(l.screen.off_x * 2 + l.screen_w(), w, 1e-9);
    EXPECT_NEAR(l.screen.off_y * 2 + l.screen_h(), h, 1e-9);
  }
}

TEST(Layout, AMainLevelViewCoversTheScreenLayerExactly) {
  // 640 by 427 is the layer's 3:2 to within a pixel; it is drawn onto exactly
  // the layer's rectangle, as the runtime maps pointer presses that way.
  for (const auto& [w, h] : kWindows) {
    const Layout l = Layout::fit(w, h, {300, 50, 640, 427});
    double ox = 0, oy = 0;
    l.room_to_out(300 + 640, 50 + 427, ox, oy);
    EXPECT_NEAR(ox, l.screen.off_x + l.screen_w(), 1e-9);
    EXPECT_NEAR(oy, l.screen.off_y + l.screen_h(), 1e-9);
    EXPECT_NEAR(l.room_sx, l.screen.scale * 1.5, 1e-9);
  }
}

TEST(Layout, AFourByThreeViewIsFittedWithoutStretching) {
  for (const auto& [w, h] : kWindows) {
    const Layout l = Layout::fit(w, h, {0, 0, 640, 480});
    EXPECT_DOUBLE_EQ(l.room_sx, l.room_sy);
    EXPECT_LE(l.room_w(), w + 1e-9);
    EXPECT_LE(l.room_h(), h + 1e-9);
    EXPECT_NEAR(l.room_ox * 2 + l.room_w(), w, 1e-9);
  }
}

TEST(Layout, ARoomWithoutAViewShowsItsTopLeftAtOnePixelPerLayerPixel) {
  test::Sim sim(test::empty_room("plain", 2000, 1000));
  auto& w = sim.start();
  const ViewRect v = rt::sdl::shown_area(w);
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.w, 960);
  EXPECT_EQ(v.h, 640);
  w.views[0].enabled = true;
  w.views[0].x = 500;
  w.views[0].w = 640;
  w.views[0].h = 427;
  EXPECT_EQ(rt::sdl::shown_area(w).x, 500);
  EXPECT_EQ(rt::sdl::shown_area(w).w, 640);
}

// The logic's clock, fed made-up frame times: never more than 60 frames a
// second whatever the display does.
TEST(FrameClock, RunsSixtyFramesASecondAtAnyDisplayRate) {
  const struct {
    const char* what;
    double refresh;  // display frames per second
    double jitter;   // +- fraction of a refresh, alternating
  } cases[] = {
      {"60 Hz", 60, 0}, {"144 Hz", 144, 0}, {"240 Hz", 240, 0}, {"30 Hz", 30, 0},
      {"75 Hz", 75, 0}, {"60 Hz, uneven", 60, 0.3}, {"1000 Hz, no vsync", 1000, 0.5},
  };
  for (const auto& c : cases) {
    rt::sdl::FrameClock clock;
    int frames = 0;
    int most = 0;
    const int calls = static_cast<int>(c.refresh * 10);
    for (int i = 0; i < calls; ++i) {
      const double dt = (1 + (i % 2 ? c.jitter : -c.jitter)) / c.refresh;
      const int n = clock.advance(dt);
      frames += n;
      most = std::max(most, n);
    }
    EXPECT_NEAR(frames, 600, 1) << c.what;
    EXPECT_LE(most, static_cast<int>(std::ceil(60 / c.refresh)) + 1) << c.what;
  }
}

TEST(FrameClock, AStallIsDroppedNotRacedThrough) {
  rt::sdl::FrameClock clock;
  EXPECT_EQ(clock.advance(1.0 / 60), 1);
  EXPECT_EQ(clock.advance(3.0), 4);  // at most four to catch up
  EXPECT_EQ(clock.advance(0), 0);
  EXPECT_EQ(clock.advance(1.0 / 60), 1);
  EXPECT_EQ(clock.advance(-5), 0);  // a clock going backwards runs nothing
  EXPECT_NEAR(clock.until_next(), 1.0 / 60, 1e-9);
}

}  // namespace
