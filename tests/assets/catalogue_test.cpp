// The sprites and sounds the game names are in the catalogue, with geometry
// that agrees with how the rig and the rooms use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/game.h"
#include "assets/assets.h"

namespace {

using paint::Image;

const rt::SpriteInfo& sprite(std::string_view name) {
  game::register_all();
  const rt::SpriteId id = rt::Catalogue::get().find_sprite(name);
  EXPECT_TRUE(id.valid()) << name;
  return rt::Catalogue::get().info(id);
}

Image painted(std::string_view name, int sub, double scale = 1) {
  const rt::SpriteInfo& s = sprite(name);
  Image img(s.width, s.height, scale);
  EXPECT_TRUE(assets::paint_sprite(rt::Catalogue::get().find_sprite(name), sub, img)) << name;
  return img;
}

int opaque(const Image& img) {
  int n = 0;
  for (auto p : img.pixels()) n += paint::alpha(p) > 128;
  return n;
}

// The last row (from the top) holding a solid pixel.
int lowest_row(const Image& img) {
  for (int y = img.pixel_height() - 1; y >= 0; --y)
    for (int x = 0; x < img.pixel_width(); ++x)
      if (paint::alpha(img.at(x, y)) > 128) return y;
  return -1;
}

TEST(Catalogue, EverySpriteTheFirstArtNamesIsDescribedWithItsShape) {
  const struct {
    const char* name;
    int w, h, subimages;
    double xo, yo;
  } table[] = {
      {"object1", 32, 32, 1, 0, 0},
      {"oneway", 32, 8, 1, 0, 0},
      {"ladder", 32, 32, 1, 0, 0},
      {"body0_trunk", 22, 22, 2, 11, 16},
      {"body0_head", 18, 26, 2, 9, 24},
      {"body0_hands_R", 64, 24, 5, 16, 12},
      {"body0_hands_L", 64, 24, 5, 48, 12},
      {"body0_legs_idle", 40, 35, 2, 20, 4},
      {"body0_legs_run_R", 40, 35, 14, 20, 4},
      {"body0_legs_run_L", 40, 35, 14, 20, 4},
      {"body0_legs_jump", 40, 35, 2, 20, 4},
      {"body0_crawl_a", 40, 24, 2, 20, 4},
      {"body0_hands_gr", 40, 14, 2, 20, 7},
      // Touch buttons: drawn by their top-left corner over their rectangles.
      {"A", 100, 100, 1, 0, 0},
      {"A1", 100, 100, 1, 0, 0},
      {"B", 100, 100, 1, 0, 0},
      {"B1", 100, 100, 1, 0, 0},
      {"X", 100, 100, 1, 0, 0},
      {"X1", 100, 100, 1, 0, 0},
      {"Y", 80, 80, 1, 0, 0},
      {"Y1", 80, 80, 1, 0, 0},
      {"pausaso", 64, 64, 1, 0, 0},
      {"hud_frame", 600, 24, 1, 0, 0},
      {"sprite82", 200, 17, 8, 0, 0},
  };
  for (const auto& t : table) {
    const rt::SpriteInfo& s = sprite(t.name);
    EXPECT_TRUE(s.described) << t.name;
    EXPECT_EQ(s.width, t.w) << t.name;
    EXPECT_EQ(s.height, t.h) << t.name;
    EXPECT_EQ(s.subimages, t.subimages) << t.name;
    EXPECT_EQ(s.xorigin, t.xo) << t.name;
    EXPECT_EQ(s.yorigin, t.yo) << t.name;
    EXPECT_TRUE(s.paint) << t.name;
    EXPECT_LE(s.mask_right, s.width - 1) << t.name;
    EXPECT_LE(s.mask_bottom, s.height - 1) << t.name;
    // Every sub-image shows something, and the same thing every time.
    for (int i = 0; i < s.subimages; ++i) {
      const Image a = painted(t.name, i), b = painted(t.name, i);
      EXPECT_GT(opaque(a), s.width * s.height / 40) << t.name << " " << i;
      EXPECT_EQ(a.pixels(), b.pixels()) << t.name << " " << i;
    }
  }
  for (const auto& part : assets::kBodySet0) EXPECT_TRUE(sprite(part.sprite).described) << part.field;
}

TEST(Catalogue, TheCataloguesOwnPainterGivesTheOneToOnePicture) {
  for (const char* name : {"object1", "body0_head", "A1"}) {
    const rt::SpriteInfo& s = sprite(name);
    std::vector<uint32_t> buf(static_cast<size_t>(s.width * s.height));
    s.paint(0, buf.data());
    EXPECT_EQ(buf, painted(name, 0).pixels()) << name;
  }
}

TEST(Catalogue, LeftFacingPicturesMirrorTheRightFacingOnes) {
  const struct {
    const char *right, *left;
    int right_sub, left_sub;
  } pairs[] = {
      {"body0_trunk", "body0_trunk", 0, 1},       {"body0_head", "body0_head", 0, 1},
      {"body0_legs_idle", "body0_legs_idle", 0, 1}, {"body0_legs_jump", "body0_legs_jump", 0, 1},
      {"body0_crawl_a", "body0_crawl_a", 0, 1},   {"body0_hands_gr", "body0_hands_gr", 0, 1},
      {"body0_hands_R", "body0_hands_L", 0, 0},   {"body0_hands_R", "body0_hands_L", 4, 4},
      {"body0_legs_run_R", "body0_legs_run_L", 0, 0}, {"body0_legs_run_R", "body0_legs_run_L", 9, 9},
  };
  for (const auto& p : pairs) {
    Image r = painted(p.right, p.right_sub);
    r.mirror_x();
    EXPECT_EQ(r.pixels(), painted(p.left, p.left_sub).pixels()) << p.left << " " << p.left_sub;
    // Mirrored about the origin: the pivot stays where the rig expects it.
    const rt::SpriteInfo &a = sprite(p.right), &b = sprite(p.left);
    EXPECT_DOUBLE_EQ(a.width - a.xorigin, b.xorigin) << p.left;
  }
}

TEST(Catalogue, FeetMeetTheGroundWhereTheRigPutsThem) {
  // The rig draws the legs at the hip stretched to 1.1 in height and a
  // crouch overlay 14 pixels lower at 1: both must reach 34 below the hip,
  // where a platform holds the soldier.
  for (const char* legs : {"body0_legs_idle", "body0_legs_run_R", "body0_legs_run_L"}) {
    const rt::SpriteInfo& s = sprite(legs);
    int deepest = 0;
    for (int i = 0; i < s.subimages; ++i) deepest = std::max(deepest, lowest_row(painted(legs, i)));
    EXPECT_NEAR((deepest + 1 - s.yorigin) * 1.1, 34, 1.2) << legs;
  }
  const rt::SpriteInfo& crawl = sprite("body0_crawl_a");
  EXPECT_NEAR(14 + lowest_row(painted("body0_crawl_a", 0)) + 1 - crawl.yorigin, 34, 1.0);
  // A running stride is a cycle: its frames differ, and between strides both
  // feet leave the ground.
  std::set<std::vector<uint32_t>> distinct;
  int airborne = 0;
  for (int i = 0; i < 14; ++i) {
    const Image img = painted("body0_legs_run_R", i);
    distinct.insert(img.pixels());
    airborne += lowest_row(img) <= img.pixel_height() - 3;
  }
  EXPECT_EQ(distinct.size(), 14u);
  EXPECT_GE(airborne, 2);
}

TEST(Catalogue, GunArmsShowFiveDifferentGuns) {
  std::set<std::vector<uint32_t>> guns;
  std::vector<int> reach;
  for (int i = 0; i < 5; ++i) {
    const Image img = painted("body0_hands_R", i);
    guns.insert(img.pixels());
    int right = 0;
    for (int y = 0; y < img.pixel_height(); ++y)
      for (int x = 0; x < img.pixel_width(); ++x)
        if (paint::alpha(img.at(x, y)) > 128) right = std::max(right, x);
    reach.push_back(right);
  }
  EXPECT_EQ(guns.size(), 5u);
  // The pistol is the shortest, the sniper rifle the longest.
  EXPECT_EQ(std::min_element(reach.begin(), reach.end()) - reach.begin(), 0);
  EXPECT_EQ(std::max_element(reach.begin(), reach.end()) - reach.begin(), 3);
}

TEST(Catalogue, TerrainCellsJoinWithoutSeams) {
  // Rooms lay ground and platforms edge to edge and stretch merged runs, so
  // a cell's first and last columns must agree; ladders stack, so their top
  // and bottom rows must too.
  auto column = [](const Image& img, int x) {
    std::vector<uint32_t> c;
    for (int y = 0; y < img.pixel_height(); ++y) c.push_back(img.at(x, y));
    return c;
  };
  auto close = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
      for (int s = 0; s < 32; s += 8) worst = std::max(worst, std::abs(int(a[i] >> s & 0xFF) - int(b[i] >> s & 0xFF)));
    return worst;
  };
  for (const char* name : {"object1", "oneway"}) {
    const Image img = painted(name, 0, 2);
    EXPECT_LE(close(column(img, 0), column(img, img.pixel_width() - 1)), 40) << name;
  }
  const Image lad = painted("ladder", 0, 2);
  std::vector<uint32_t> top(lad.pixels().begin(), lad.pixels().begin() + lad.pixel_width());
  std::vector<uint32_t> bottom(lad.pixels().end() - lad.pixel_width(), lad.pixels().end());
  EXPECT_LE(close(top, bottom), 40);
  // The rails are centred on x 17, where the ladder holds a climber.
  double sum = 0, n = 0;
  for (int x = 0; x < lad.pixel_width(); ++x)
    if (paint::alpha(lad.at(x, 0)) > 128) {
      sum += (x + 0.5) / 2;
      n += 1;
    }
  EXPECT_NEAR(sum / n, 17, 0.5);
}

TEST(Catalogue, TheHealthBarFlashesBrighterSubImageBySubImage) {
  double last = -1;
  for (int i = 0; i < 8; ++i) {
    const Image img = painted("sprite82", i);
    double lum = 0;
    for (auto p : img.pixels()) lum += (paint::red(p) + paint::green(p) + paint::blue(p)) * paint::alpha(p);
    EXPECT_GT(lum, last) << i;
    last = lum;
  }
}

TEST(Catalogue, PressedButtonsDifferFromReleasedOnes) {
  for (const auto& [released, pressed] : {std::pair{"A1", "A"}, {"B1", "B"}, {"X1", "X"}, {"Y1", "Y"}})
    EXPECT_NE(painted(released, 0).pixels(), painted(pressed, 0).pixels()) << pressed;
}

TEST(Catalogue, FontsAreFoundByName) {
  EXPECT_EQ(assets::font("font_default"), 0);
  EXPECT_EQ(assets::kFonts[static_cast<size_t>(assets::font("font11"))].name, "font11");
  EXPECT_EQ(assets::font("no_such_font"), 0);
}

}  // namespace
