// Every soldier kind's body parts are painted, framed like the player's
// matching part (the one rig places both), and mirrored for the left-facing
// pictures; different names show different pictures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "assets/assets.h"
#include "soldiers/medic.h"
#include "soldiers/params.h"

namespace {

using paint::Image;

struct Row {
  const char* kind;
  const SoldierParams& p;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> r{
      {"object9", soldiers::kRifleman},         {"object53", soldiers::kPistol},
      {"object441", soldiers::kFastPistol},     {"object55", soldiers::kShotgunner},
      {"object89", soldiers::kHeavy},           {"object483", soldiers::kHeavyNarrow},
      {"object440", soldiers::kTough},          {"object484", soldiers::kOwnBullet},
      {"enemyialtezza", soldiers::kPostRifle},  {"nemicofermo", soldiers::kPostWatch},
      {"enemyialtezza1", soldiers::kPostPistol}, {"enemyialtezza1_2", soldiers::kPostPistol2},
      {"enemyialtezza2", soldiers::kPostHeavy}, {"enemyialtezza2_1", soldiers::kPostHeavy2},
      {"object83", soldiers::kMedic},
  };
  return r;
}

// A soldier part and the player's part it stands in for.
struct Named {
  std::string_view sprite, player;
};
std::vector<Named> parts(const SoldierParams::Body& b) {
  return {{b.trunk, "body0_trunk"}, {b.head, "body0_head"}, {b.hands_R, "body0_hands_R"},
          {b.hands_L, "body0_hands_L"}};
}

rt::SpriteId id_of(std::string_view name) {
  game::register_all();
  return rt::Catalogue::get().find_sprite(name);
}

// Paints sub-image `sub`; an empty picture when there is no painter of ours
// (the atlas would show a magenta box).
Image painted(std::string_view name, int sub, bool* ok = nullptr) {
  const rt::SpriteId id = id_of(name);
  if (!id.valid()) {
    if (ok) *ok = false;
    return Image(1, 1, 1);
  }
  const rt::SpriteInfo& s = rt::Catalogue::get().info(id);
  Image img(s.width, s.height, 1);
  const bool got = assets::paint_sprite(id, sub, img);
  if (ok) *ok = got;
  return img;
}

int opaque(const Image& img) {
  int n = 0;
  for (auto p : img.pixels()) n += paint::alpha(p) > 128;
  return n;
}

TEST(SoldierArt, EveryKindsPartsArePaintedInThePlayersFrames) {
  for (const Row& r : rows()) {
    for (const auto& b : r.p.body) {
      for (const Named& n : parts(b)) {
        const std::string where = std::string(r.kind) + " " + std::string(n.sprite);
        const rt::SpriteId id = id_of(n.sprite);
        ASSERT_TRUE(id.valid()) << where;
        const rt::SpriteInfo& s = rt::Catalogue::get().info(id);
        const rt::SpriteInfo& m = rt::Catalogue::get().info(id_of(n.player));
        EXPECT_TRUE(s.described) << where;
        EXPECT_EQ(s.width, m.width) << where;
        EXPECT_EQ(s.height, m.height) << where;
        EXPECT_EQ(s.xorigin, m.xorigin) << where;
        EXPECT_EQ(s.yorigin, m.yorigin) << where;
        EXPECT_EQ(s.subimages, m.subimages) << where;
        for (int i = 0; i < s.subimages; ++i) {
          bool ok = false;
          const Image img = painted(n.sprite, i, &ok);
          EXPECT_TRUE(ok) << where << " " << i;
          EXPECT_GT(opaque(img), s.width * s.height / 20) << where << " " << i;
        }
      }
    }
  }
}

TEST(SoldierArt, LeftFacingPicturesMirrorTheRightFacingOnes) {
  for (const Row& r : rows()) {
    for (const auto& b : r.p.body) {
      for (std::string_view two_way : {b.trunk, b.head}) {
        Image right = painted(two_way, 0);
        right.mirror_x();
        EXPECT_EQ(right.pixels(), painted(two_way, 1).pixels()) << r.kind << " " << two_way;
      }
      for (int i = 0; i < rt::Catalogue::get().info(id_of(b.hands_R)).subimages; ++i) {
        Image right = painted(b.hands_R, i);
        right.mirror_x();
        EXPECT_EQ(right.pixels(), painted(b.hands_L, i).pixels()) << r.kind << " " << b.hands_L << " " << i;
      }
    }
  }
}

// A part painted by the wrong painter would show another kind's picture.
TEST(SoldierArt, DifferentNamesShowDifferentPictures) {
  std::map<std::string_view, int> drawn;  // each arm pair at the sub-image its kinds draw
  for (const Row& r : rows())
    for (const auto& b : r.p.body) {
      drawn.emplace(b.trunk, 0);
      drawn.emplace(b.head, 0);
      drawn.emplace(b.hands_R, r.p.maps_gun ? 1 : 0);
    }
  std::map<std::vector<paint::Colour>, std::string_view> seen;
  for (const auto& [name, sub] : drawn) {
    const auto [at, fresh] = seen.emplace(painted(name, sub).pixels(), name);
    EXPECT_TRUE(fresh) << name << " looks like " << at->second;
  }
}

}  // namespace
