// The parallax layers: the camera tiles them along x, the far one is all a
// room shows behind everything, and the ground stands in front of the near one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/game.h"
#include "assets/assets.h"

namespace {

using paint::Image;

constexpr const char* kThemes[] = {"", "_forest", "_waste", "_city"};

Image painted(const std::string& name, double scale) {
  game::register_all();
  const rt::SpriteId id = rt::Catalogue::get().find_sprite(name);
  EXPECT_TRUE(id.valid()) << name;
  const rt::SpriteInfo& s = rt::Catalogue::get().info(id);
  EXPECT_EQ(s.width, 640) << name;
  EXPECT_EQ(s.height, 427) << name;
  EXPECT_EQ(s.subimages, 1) << name;
  Image img(s.width, s.height, scale);
  EXPECT_TRUE(assets::paint_sprite(id, 0, img)) << name;
  return img;
}

int channel_gap(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int s = 0; s < 32; s += 8) worst = std::max(worst, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
  return worst;
}

// Rows where the last column and the first, side by side once tiled, differ
// by more than `gap` in some channel.
int seam_breaks(const Image& img, int gap) {
  int breaks = 0;
  for (int y = 0; y < img.pixel_height(); ++y)
    breaks += channel_gap(img.at(img.pixel_width() - 1, y), img.at(0, y)) > gap;
  return breaks;
}

double see_through_share(const Image& img, int y0, int y1) {
  double clear = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.pixel_width(); ++x) clear += paint::alpha(img.at(x, y)) == 0;
  return clear / (double(y1 - y0) * img.pixel_width());
}

TEST(Backgrounds, EveryLayerJoinsItselfWhereTheTilesMeet) {
  for (const char* theme : kThemes)
    for (const char* layer : {"back_far", "back_near"})
      for (double scale : {1.0, 1.5}) {
        const std::string name = std::string(layer) + theme;
        const Image img = painted(name, scale);
        // A shape that stops at one edge instead of coming back in at the other
        // breaks the join along its whole height; an edge that happens to fall
        // between the two columns breaks a few rows at most. The far layers are
        // opaque and soft, so a ridge that does not meet itself shows only in
        // colour; the near ones break in coverage.
        const bool far = std::string(layer) == "back_far";
        EXPECT_LE(seam_breaks(img, far ? 32 : 128), img.pixel_height() / 50) << name << " at " << scale;
      }
}

TEST(Backgrounds, FarLayersFillTheViewAndNearLayersStandOnSolidGround) {
  for (const char* theme : kThemes) {
    const Image far = painted(std::string("back_far") + theme, 1);
    for (auto p : far.pixels()) ASSERT_EQ(paint::alpha(p), 255u) << "back_far" << theme;

    const Image near = painted(std::string("back_near") + theme, 1);
    const int h = near.pixel_height();
    for (int y = h * 84 / 100; y < h; ++y)
      for (int x = 0; x < near.pixel_width(); ++x)
        ASSERT_EQ(paint::alpha(near.at(x, y)), 255u) << "back_near" << theme << " at " << x << "," << y;
    // The far layer shows through most of the top.
    EXPECT_GT(see_through_share(near, 0, h / 5), 0.5) << "back_near" << theme;
  }
}

}  // namespace
