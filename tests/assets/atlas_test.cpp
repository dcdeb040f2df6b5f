// One atlas holds every sub-image, painted at the scale asked for.
#include <gtest/gtest.h>

#include <array>

#include "app/game.h"
#include "assets/assets.h"
#include "assets/atlas.h"

namespace {

// Builds an atlas from the whole sprite catalogue and reads its rectangles and pixels back to
// check packing, scaling, trimming and refusal. Each test calls register_all first, and a test
// that needs its own sprite describes it before the build, so that the build can paint it. A
// rectangle gives the stored cell in x, y, w and h, and ox and oy place that cell inside the
// full_w by full_h picture.
TEST(Atlas, HoldsEverySubImageAtItsScaledSizeWithoutOverlap) {
  game::register_all();
  // A sprite named but never painted, and one with only the catalogue's 1:1 painter.
  auto& c = rt::Catalogue::get();
  const rt::SpriteId unpainted = c.describe_sprite("atlas_unpainted", 6, 4, 0, 0);
  const rt::SpriteId plain = c.describe_sprite("atlas_plain", 2, 1, 0, 0, 2);
  // Sub-image 0 starts red and sub-image 1 green, so the lookup further down can tell that it got
  // the second one.
  c.edit(plain).paint = [](int i, uint32_t* px) {
    px[0] = i ? 0x00FF00FFu : 0xFF0000FFu;
    px[1] = 0x0000FFFFu;
  };
  const assets::Atlas a = assets::Atlas::build(1.5);
  EXPECT_EQ(a.scale(), 1.5);
  std::vector<assets::AtlasRect> all;
  for (size_t s = 0; s < c.sprite_count(); ++s) {
    const rt::SpriteId id{static_cast<int16_t>(s)};
    const auto& info = c.info(id);
    for (int i = 0; i < info.subimages; ++i) {
      const assets::AtlasRect* r = a.find(id, i);
      ASSERT_NE(r, nullptr) << info.name << " " << i;
      // Sizes round to the nearest pixel and never drop below 1: at 1.5 a width of 6 becomes 9 and
      // a height of 1 becomes 2.
      EXPECT_EQ(r->full_w, std::max(1, static_cast<int>(std::lround(info.width * 1.5)))) << info.name;
      EXPECT_EQ(r->full_h, std::max(1, static_cast<int>(std::lround(info.height * 1.5)))) << info.name;
      EXPECT_LE(r->ox + r->w, r->full_w) << info.name;
      EXPECT_LE(r->oy + r->h, r->full_h) << info.name;
      EXPECT_LE(r->x + r->w, a.width());
      EXPECT_LE(r->y + r->h, a.height());
      all.push_back(*r);
    }
    // One past the last sub-image must give null, not a neighbour's cell.
    EXPECT_EQ(a.find(id, info.subimages), nullptr);
  }
  all.push_back(a.dot());
  all.push_back(a.ball());
  all.push_back(a.flake());
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const auto &p = all[i], &q = all[j];
      // Two cells are apart if at least 2 pixels separate them on either axis: a cell at x 10 with
      // width 5 needs its right neighbour at x 17 or later.
      const bool apart = p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y || q.y + q.h + 2 <= p.y;
      ASSERT_TRUE(apart) << "cells " << i << " and " << j << " overlap or touch";
    }
  auto at = [&](int x, int y) { return a.pixels()[static_cast<size_t>(y) * static_cast<size_t>(a.width()) + static_cast<size_t>(x)]; };
  // Our painters' pixels land unchanged, edge pixels repeated into the padding.
  const rt::SpriteId ground = c.find_sprite("object1");
  paint::Image img(32, 32, 1.5);
  assets::paint_sprite(ground, 0, img);
  const assets::AtlasRect* g = a.find(ground, 0);
  EXPECT_TRUE(g->opaque);
  EXPECT_EQ(g->w, g->full_w) << "nothing to cut from solid ground";
  for (int y = 0; y < g->h; y += 7)
    for (int x = 0; x < g->w; x += 5) ASSERT_EQ(at(g->x + x, g->y + y), img.at(x, y));
  EXPECT_EQ(at(g->x - 1, g->y + 10), at(g->x, g->y + 10));
  // This reads the second pixel past the last column, so the padding there is at least two wide.
  EXPECT_EQ(at(g->x + g->w + 1, g->y + 10), at(g->x + g->w - 1, g->y + 10));
  // The 1:1 painter is scaled by whole pixels.
  const assets::AtlasRect* p1 = a.find(plain, 1);
  EXPECT_EQ(at(p1->x, p1->y), 0x00FF00FFu);
  EXPECT_EQ(at(p1->x + 2, p1->y), 0x0000FFFFu);
  // Missing art is a see-through magenta box, so it shows.
  const assets::AtlasRect* m = a.find(unpainted, 0);
  EXPECT_EQ(at(m->x, m->y) >> 8, 0xFF00FFu);
  EXPECT_EQ(at(m->x + m->w / 2, m->y + m->h / 2) & 0xFF, 110u);
}

TEST(Atlas, CutsClearBordersButKeepsAClearPixelAroundThePicture) {
  game::register_all();
  auto& c = rt::Catalogue::get();
  const rt::SpriteId spot = c.describe_sprite("atlas_spot", 8, 6, 0, 0);
  c.edit(spot).paint = [](int, uint32_t* px) {
    for (int i = 0; i < 48; ++i) px[i] = 0;
    px[2 * 8 + 3] = 0x336699FFu;
  };
  const assets::Atlas a = assets::Atlas::build(1.0);
  const assets::AtlasRect* r = a.find(spot, 0);
  ASSERT_NE(r, nullptr);
  // The one painted pixel sits at column 3, row 2. Keeping a clear pixel on each side gives offset
  // 2, 1 and a 3 by 3 cell.
  EXPECT_EQ((std::array{r->ox, r->oy, r->w, r->h, r->full_w, r->full_h}), (std::array{2, 1, 3, 3, 8, 6}));
  EXPECT_FALSE(r->opaque);
  auto at = [&](int x, int y) { return a.pixels()[static_cast<size_t>(y) * static_cast<size_t>(a.width()) + static_cast<size_t>(x)]; };
  EXPECT_EQ(at(r->x + 1, r->y + 1), 0x336699FFu);
  EXPECT_EQ(at(r->x, r->y + 1), 0x33669900u) << "clear, in the picture's colour";
}

TEST(Atlas, RefusesWhatCannotFit) {
  game::register_all();
  EXPECT_THROW(assets::Atlas::build(1.0, 64), std::runtime_error);
  // A bad scale is an argument error, kept apart from the runtime error for a full atlas.
  EXPECT_THROW(assets::Atlas::build(0), std::invalid_argument);
}

}  // namespace
