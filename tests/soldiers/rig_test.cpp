// The enemy soldier's body rig, read back from the recorded draw calls, and
// the parts it is drawn from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "player/player_room.h"
#include "soldiers/soldier.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

constexpr double kX = 300;

// A rifleman whose pose inputs are all 0 but the level aim, wearing set 0 as
// its fields name it; each test sets what it varies and draws it directly.
struct Rig {
  test::Sim sim{ground_room("")};
  rt::World& w = sim.start();
  object9* s = w.create<object9>(kX, kStandY);

  explicit Rig(double dir = 0) {
    s->dir = dir;
    s->ax = dir == 0 ? 270 : 90;
    for (double* f : {&s->hit, &s->idle_ru, &s->rt, &s->ru, &s->jump_ry, &s->img_shot, &s->idle, &s->gr,
                      &s->crawl, &s->fire_img})
      *f = 0;
    s->img_gun = 1;
    s->img_legs = dir == 0 ? 0 : 1;
    s->trunk = rt::sprite_id("soldier_trunk_rifle");
    s->head = rt::sprite_id("soldier_head_rifle");
    s->hands_R = rt::sprite_id("soldier_hands_rifle_R");
    s->hands_L = rt::sprite_id("soldier_hands_rifle_L");
    s->legs_R = s->legs_L = rt::sprite_id("soldier_legs_idle");
    s->hands_gr = rt::sprite_id("soldier_hands_gr");
    s->wer_fire = rt::sprite_id("flash_pistol");
  }

  std::vector<rt::DrawCall> draw() {
    w.canvas.begin_frame();
    s->draw();
    return w.canvas.calls(rt::Layer::Room);
  }
};

struct Part {
  const char* sprite;
  int subimage;
  double dx, dy, angle, sx, sy;
};

// Every part is drawn whole, untinted, at opacity 1.
void expect_parts(const std::vector<rt::DrawCall>& got, const std::vector<Part>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const Part& p = want[i];
    const rt::DrawCall& c = got[i];
    EXPECT_EQ(c.sprite, rt::sprite_id(p.sprite)) << "part " << i << " " << p.sprite;
    EXPECT_EQ(c.subimage, p.subimage) << p.sprite;
    EXPECT_NEAR(c.x - kX, p.dx, 1e-9) << p.sprite;
    EXPECT_NEAR(c.y - kStandY, p.dy, 1e-9) << p.sprite;
    EXPECT_NEAR(c.angle, p.angle, 1e-9) << p.sprite;
    EXPECT_EQ(c.scale_x, p.sx) << p.sprite;
    EXPECT_EQ(c.scale_y, p.sy) << p.sprite;
    EXPECT_EQ(c.colour, 0xFFFFFFu) << p.sprite;
    EXPECT_EQ(c.alpha, 1) << p.sprite;
  }
}

// Level aim: the head three degrees further round than the player's and the
// gun arm a pixel lower.
TEST(SoldierRig, LevelAimBothWays) {
  {
    Rig r(0);
    expect_parts(r.draw(), {{"soldier_legs_idle", 0, 0, 0, 0, 1, 1.1},
                            {"soldier_trunk_rifle", 0, -2, -4, 0, 1, 1},
                            {"soldier_head_rifle", 0, 0, -9, 355, 1, 1},
                            {"soldier_hands_rifle_R", 1, 15 - 270.0 / 17, -13, 360, 1, 1}});
  }
  {
    Rig r(180);
    expect_parts(r.draw(), {{"soldier_legs_idle", 1, 0, 0, 0, 1, 1.1},
                            {"soldier_trunk_rifle", 1, 2, -4, 0, 1, 1},
                            {"soldier_head_rifle", 1, 0, -9, 10, 1, 1},
                            {"soldier_hands_rifle_L", 1, 2 - 90.0 / 51, -13, 0, 1, 1}});
  }
}

// Crouched, flinching, recoiling, breathing, bobbing, tilted, firing and
// throwing at once: run bob 1, flinch 20, recoil 12, breathing 2, jump tilt
// 6, droop 3, crouch drop 14, gr 2; the numbers worked out by hand.
TEST(SoldierRig, EveryInputAtOnce) {
  auto busy = [](Rig& r, double ax) {
    object9* s = r.s;
    s->ax = ax;
    s->rt = 1;
    s->hit = 20;
    s->img_shot = 12;
    s->idle_ru = 2;
    s->jump_ry = 6;
    s->idle = 3;
    s->ru = 14;
    s->crawl = 1;
    s->fire_img = 1;
    s->gr = 2;
    s->legs_R = s->legs_L = rt::sprite_id("soldier_crawl_a");
  };
  {
    Rig r(0);
    busy(r, 280);
    expect_parts(r.draw(), {{"soldier_crawl_a", 0, 0, 14, 1, 1, 1.1},
                            {"soldier_trunk_rifle", 0, -2, 11, 37.0 / 3, 1, 1},
                            {"soldier_head_rifle", 0, -47.0 / 30, 7.1, 1145.0 / 3, 1, 1},
                            {"soldier_hands_rifle_R", 1, 9.6 - 280.0 / 17, 13.0 / 6, 387.5, 1, 1},
                            {"soldier_crawl_a", 0, 0, 14, -1, 1, 1},
                            {"flash_pistol", 1, 14.5 - 280.0 / 17, -1.0 / 3, 375, 1, 1},
                            {"soldier_hands_gr", 0, 13.6 - 280.0 / 17, 13.0 / 6, 40, 1, 1}});
  }
  {
    Rig r(180);
    busy(r, 80);
    expect_parts(r.draw(), {{"soldier_crawl_a", 1, 0, 14, 1, 1, 1.1},
                            {"soldier_trunk_rifle", 1, 2, 9, -55.0 / 3, 1, 1},
                            {"soldier_head_rifle", 1, 107.0 / 30 - 80.0 / 30, 5.1, -50.0 / 3, 1, 1},
                            {"soldier_hands_rifle_L", 1, 5.4 - 80.0 / 51, 1.0 / 6, -23.5, 1, 1},
                            {"soldier_crawl_a", 1, 0, 14, 1, 1, 1},
                            {"flash_pistol", 1, 0.5 - 80.0 / 51, -7.0 / 3, -199, 1, 1},
                            {"soldier_hands_gr", 1, 1.4 - 80.0 / 51, 1.0 / 6, -40, 1, 1}});
  }
}

// Unlike the player's, the gun arm stays while the other arm throws.
TEST(SoldierRig, AThrowShowsBothArmsAndSwingsTheThrowingOne) {
  for (double dir : {0.0, 180.0}) {
    SCOPED_TRACE(dir);
    Rig r(dir);
    const rt::SpriteId gun = rt::sprite_id(dir == 0 ? "soldier_hands_rifle_R" : "soldier_hands_rifle_L");
    std::vector<double> angles;
    for (double gr = 6; gr >= 1; --gr) {
      r.s->gr = gr;
      const auto parts = r.draw();
      ASSERT_EQ(parts.size(), 5u);
      EXPECT_EQ(parts[3].sprite, gun);
      EXPECT_EQ(parts[4].sprite, rt::sprite_id("soldier_hands_gr"));
      EXPECT_EQ(parts[4].subimage, dir == 0 ? 0 : 1);
      // From the same shoulder as the gun arm while nothing else moves it.
      EXPECT_EQ(parts[4].x, parts[3].x);
      EXPECT_EQ(parts[4].y, parts[3].y);
      angles.push_back(parts[4].angle);
    }
    if (dir == 0)
      EXPECT_EQ(angles, (std::vector<double>{160, 130, 100, 70, 40, 10}));
    else
      EXPECT_EQ(angles, (std::vector<double>{-160, -130, -100, -70, -40, -10}));
    r.s->gr = 0;
    EXPECT_EQ(r.draw().size(), 4u);
  }
}

// A flinch of 40 against none: how far each part turns and moves.
TEST(SoldierRig, AFlinchTurnsEachPartItsOwnWay) {
  struct Case {
    double dir;
    double legs, trunk, head, head_dx, arm_dx, arm_turn;
  };
  for (const Case c : {Case{0, 2, 20, 40, -2, -4, -4}, Case{180, 2, -20, -40, 2, 4, -4}}) {
    SCOPED_TRACE(c.dir);
    Rig r(c.dir);
    const auto still = r.draw();
    r.s->hit = 40;
    const auto hit = r.draw();
    ASSERT_EQ(still.size(), 4u);
    ASSERT_EQ(hit.size(), 4u);
    EXPECT_NEAR(hit[0].angle - still[0].angle, c.legs, 1e-9);
    EXPECT_NEAR(hit[1].angle - still[1].angle, c.trunk, 1e-9);
    EXPECT_NEAR(hit[2].angle - still[2].angle, c.head, 1e-9);
    EXPECT_NEAR(hit[2].x - still[2].x, c.head_dx, 1e-9);
    EXPECT_NEAR(hit[3].x - still[3].x, c.arm_dx, 1e-9);
    EXPECT_NEAR(hit[3].angle - still[3].angle, c.arm_turn, 1e-9);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(hit[i].y, still[i].y) << i;
      EXPECT_EQ(hit[i].alpha, 1) << i;
    }
  }
}

// The overlay, the flash and the throwing arm each come in their own order
// and only while their input says so.
TEST(SoldierRig, OptionalPartsAndTheirOrder) {
  struct Case {
    double crawl, fire_img, gr;
    std::vector<const char*> after_gun;
  };
  const std::vector<Case> cases{
      {1, 0, 0, {"soldier_legs_idle"}},
      {0, 0.9, 0, {}},
      {0, 1, 0, {"flash_pistol"}},
      {0, 0, 0.5, {"soldier_hands_gr"}},
      {1, 2, 3, {"soldier_legs_idle", "flash_pistol", "soldier_hands_gr"}},
  };
  for (double dir : {0.0, 180.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << dir << " " << c.crawl << " " << c.fire_img << " " << c.gr);
      Rig r(dir);
      r.s->crawl = c.crawl;
      r.s->fire_img = c.fire_img;
      r.s->gr = c.gr;
      const auto parts = r.draw();
      ASSERT_EQ(parts.size(), 4 + c.after_gun.size());
      for (size_t i = 0; i < c.after_gun.size(); ++i)
        EXPECT_EQ(parts[4 + i].sprite, rt::sprite_id(c.after_gun[i])) << i;
      for (const auto& p : parts) EXPECT_EQ(p.alpha, 1);
    }
  }
}

// A live rifleman, with a player out of its sight, draws itself in the
// frame's draw stage from set 0, its arm showing the rifle.
TEST(SoldierRig, ALiveRiflemanDrawsItsOwnParts) {
  test::Sim sim(ground_room(ptest::at(1000, kStandY) + "object9 300 " + std::to_string(kStandY) + "\n"));
  auto& w = sim.start();
  sim.frames(1);
  std::vector<rt::DrawCall> parts;
  for (const auto& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite && c.sprite.valid() &&
        rt::Catalogue::get().info(c.sprite).name.starts_with("soldier_"))
      parts.push_back(c);
  ASSERT_EQ(parts.size(), 4u);
  const object9* s = w.first<object9>();
  EXPECT_EQ(parts[0].sprite, s->dir == 0 ? s->legs_R : s->legs_L);
  EXPECT_EQ(parts[1].sprite, rt::sprite_id("soldier_trunk_rifle"));
  EXPECT_EQ(parts[2].sprite, s->head);
  EXPECT_EQ(parts[3].sprite, rt::sprite_id(s->dir == 0 ? "soldier_hands_rifle_R" : "soldier_hands_rifle_L"));
  EXPECT_EQ(parts[3].subimage, 1);
}

// The enemy's parts keep the player's frames, so the one rig fits both, and
// each is painted in colours of its own.
TEST(SoldierRig, PartsShareThePlayersFramesButNotItsLook) {
  game::register_all();
  const struct {
    const char* soldier;
    const char* player;
  } pairs[] = {
      {"soldier_legs_idle", "body0_legs_idle"},     {"soldier_legs_run_R", "body0_legs_run_R"},
      {"soldier_legs_run_L", "body0_legs_run_L"},   {"soldier_legs_jump", "body0_legs_jump"},
      {"soldier_crawl_a", "body0_crawl_a"},         {"soldier_hands_gr", "body0_hands_gr"},
      {"soldier_trunk_rifle", "body0_trunk"},       {"soldier_head_rifle", "body0_head"},
      {"soldier_head_rifle_1", "body0_head"},       {"soldier_hands_rifle_R", "body0_hands_R"},
      {"soldier_hands_rifle_L", "body0_hands_L"},
  };
  auto& cat = rt::Catalogue::get();
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.soldier);
    const rt::SpriteId sid = cat.find_sprite(p.soldier), pid = cat.find_sprite(p.player);
    ASSERT_TRUE(sid.valid());
    const rt::SpriteInfo &a = cat.info(sid), &b = cat.info(pid);
    EXPECT_TRUE(a.described);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.xorigin, b.xorigin);
    EXPECT_EQ(a.yorigin, b.yorigin);
    EXPECT_EQ(a.subimages, b.subimages);
    for (int i = 0; i < a.subimages; ++i) {
      paint::Image mine(a.width, a.height, 2), hero(b.width, b.height, 2);
      ASSERT_TRUE(assets::paint_sprite(sid, i, mine));
      ASSERT_TRUE(assets::paint_sprite(pid, i, hero));
      int solid = 0;
      for (auto px : mine.pixels()) solid += paint::alpha(px) > 128;
      EXPECT_GT(solid, 40) << i;
      EXPECT_NE(mine.pixels(), hero.pixels()) << i;
    }
  }
  // Two heads for the two sets.
  paint::Image helmet(18, 26, 1), beret(18, 26, 1);
  assets::paint_sprite(cat.find_sprite("soldier_head_rifle"), 0, helmet);
  assets::paint_sprite(cat.find_sprite("soldier_head_rifle_1"), 0, beret);
  EXPECT_NE(helmet.pixels(), beret.pixels());
}

}  // namespace
