// The combat sprites: described as the shape table says, and painted.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "combat/assets.h"
#include "stand_ins.h"

namespace {

// Walks the whole shape table and checks each entry against the shared catalogue, which has to be
// filled by registering the kinds before the lookup by name. Each sub-image is then painted into a
// fresh image. A failed ASSERT ends the whole test, so later sprites go unchecked.
TEST(CombatSprites, EachIsDescribedByItsShapeAndPaintsEverySubImage) {
  stand_in::register_kinds();
  for (const combat::SpriteShape& s : combat::kSprites) {
    SCOPED_TRACE(std::string(s.name));
    const rt::SpriteId id = rt::Catalogue::get().find_sprite(s.name);
    ASSERT_TRUE(id.valid());
    const rt::SpriteInfo& info = rt::Catalogue::get().info(id);
    EXPECT_TRUE(info.described);
    EXPECT_EQ(info.width, s.w);
    EXPECT_EQ(info.height, s.h);
    EXPECT_EQ(info.subimages, s.subimages);
    EXPECT_EQ(info.mask_right, s.mask_r);
    // For these three names paint_sprite must return false, and the check for a visible pixel is
    // skipped.
    const bool drawn = s.name != "object10" && s.name != "object10s" && s.name != "combat_no_mask";
    for (int i = 0; i < s.subimages; ++i) {
      paint::Image img(s.w, s.h, 2);
      ASSERT_EQ(assets::paint_sprite(id, i, img), drawn);
      if (!drawn) continue;
      const auto& px = img.pixels();
      EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](paint::Colour c) { return paint::alpha(c) > 0; }))
          << "sub-image " << i << " is empty";
    }
  }
}

}  // namespace
