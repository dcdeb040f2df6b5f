// The view-wide blast, its damage box, and the white flash.
#include <gtest/gtest.h>

#include "oseries/blasts.h"
#include "runtime/catalogue.h"
#include "support/sim.h"

namespace {

std::string wide_room() { return "name t\nsize 3000 1000\nview 0 0 0 640 480\n"; }

TEST(ViewWideBlast, MakesItsBoxAtTheViewsMiddleSoundsAndFadesAfterElevenSubImages) {
  test::Sim sim(wide_room());
  auto& w = sim.start();
  w.views[0].x = 1000;
  w.views[0].y = 200;
  auto* b = w.create<oaexbm>(50, 900);  // far from the view: the box still covers the view
  ASSERT_EQ(w.count<oabmbox>(), 1);
  oabmbox* box = w.first<oabmbox>();
  EXPECT_EQ(box->x, 1320);
  EXPECT_EQ(box->y, 440);
  EXPECT_EQ(box->weppw, 150);
  EXPECT_EQ(box->wepatt, 8);
  EXPECT_EQ(w.count<opatkhit>(), 1);
  EXPECT_TRUE(w.sound.is_playing(rt::sound_id("fabmex")));
  EXPECT_EQ(b->anim_speed, 0.25);
  // The box reaches every corner of the view.
  const rt::KindId k = rt::kind_of<oabmbox>();
  EXPECT_NE(w.collision_rectangle(1000, 200, 1002, 202, k), nullptr);
  EXPECT_NE(w.collision_rectangle(1637, 677, 1639, 679, k), nullptr);

  sim.frames(1);
  EXPECT_EQ(w.count<oabmbox>(), 1);
  sim.frames(1);
  EXPECT_EQ(w.count<oabmbox>(), 0);  // two frames of touch

  const int subimages = rt::Catalogue::get().info(rt::sprite_id("oaexbm")).subimages;
  const int life = static_cast<int>(subimages / 0.25);
  // Past sub-image 11 (11.25 after 45 motion stages) from the 46th step on.
  sim.frames(43);
  EXPECT_EQ(b->alpha, 1);
  sim.frames(1);
  EXPECT_DOUBLE_EQ(b->alpha, 0.92);
  sim.frames(life - 47);
  EXPECT_TRUE(b->alive());
  sim.frames(1);
  EXPECT_EQ(w.count<oaexbm>(), 0);
}

TEST(Flash, CoversTheViewAndIsDrawnNineTimesFromNineTenthsDown) {
  test::Sim sim(wide_room());
  auto& w = sim.start();
  w.views[0].x = 500;
  auto* f = w.create<oralp>(20, 30);
  EXPECT_EQ(f->scale_x, 20);
  EXPECT_EQ(f->scale_y, 15);
  for (int n = 1; n <= 9; ++n) {
    sim.frames(1);
    ASSERT_TRUE(f->alive()) << n;
    EXPECT_NEAR(f->alpha, 1 - 0.1 * n, 1e-9);
    EXPECT_EQ(f->x, 820);
    EXPECT_EQ(f->y, 240);
  }
  sim.frames(1);
  EXPECT_EQ(w.count<oralp>(), 0);
}

}  // namespace
