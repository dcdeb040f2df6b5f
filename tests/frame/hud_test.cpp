// The heads-up display: the hit flash and what it draws where.
#include <gtest/gtest.h>

#include "frame/hud.h"
#include "player/pl1.h"
#include "support/sim.h"
#include "../player/player_room.h"

namespace {

// Checks the heads-up display through its flash counter and the draw calls it leaves on the room
// layer. Most tests set the player's fields or the view by hand, begin a new canvas frame and call
// draw() directly, so that no step changes the values between setting and drawing. The calls are
// then read by position, which makes the drawing order part of what is tested.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override { game::register_all(); }
};

std::string room_with_view(const std::string& extra) {
  return ptest::ground_room(extra, 2560) + "view 0 0 0 640 427\n";
}

// The display's draw calls in this frame, in order.
std::vector<rt::DrawCall> hud_calls(rt::World& w) {
  // The callers rely on this order: 0 frame, 1 weapon icon, 2 grenade or shell icon, 3 health bar,
  // 4 ammunition, 5 grenade or shell count, 6 health figure.
  std::vector<rt::DrawCall> out;
  static const rt::SpriteId frame_spr = rt::sprite_id("hud_frame");
  bool on = false;
  for (const auto& d : w.canvas.calls(rt::Layer::Room)) {
    // Collecting starts at the frame sprite, so room drawing before it is left out, and stops once
    // seven calls are held.
    if (d.type == rt::DrawCall::Type::Sprite && d.sprite == frame_spr) on = true;
    if (on && (d.type == rt::DrawCall::Type::Sprite || d.type == rt::DrawCall::Type::Text)) out.push_back(d);
    if (on && out.size() == 7) on = false;
  }
  return out;
}

TEST_F(HudTest, FlashCounterIsCutToSevenThenFalls) {
  test::Sim sim(room_with_view("pl1 300 381\n"));
  auto& w = sim.start();
  auto* hud = w.first<object37>();
  ASSERT_NE(hud, nullptr);
  sim.frames(1);
  EXPECT_EQ(hud->frame, 0);
  hud->frame += 10;  // five enemy bullets in one frame
  sim.frames(1);
  // The counter stands at 10, is cut to 7 and then loses 1 in the same frame, which leaves 6.
  EXPECT_EQ(hud->frame, 6);
  for (int want = 5; want >= 0; --want) {
    sim.frames(1);
    EXPECT_EQ(hud->frame, want);
  }
  sim.frames(3);
  EXPECT_EQ(hud->frame, 0) << "it rests at 0";
  // A +7 from rest is drawn once as 7 on the bar, then falls.
  hud->frame += 7;
  w.canvas.begin_frame();
  // Drawn by hand before a step runs, so the bar still shows the uncut 7. The next frame brings it
  // to 6.
  hud->draw();
  const auto calls = hud_calls(w);
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[3].subimage, 7);
  sim.frames(1);
  EXPECT_EQ(hud->frame, 6);
}

TEST_F(HudTest, DrawsAtFixedOffsetsFromTheView) {
  test::Sim sim(room_with_view("pl1 300 381\n"));
  auto& w = sim.start();
  sim.frames(1);
  auto* p = ptest::player(sim);
  w.views[0].x = 200;
  w.views[0].y = 20;
  sim.frames(1);
  // Set again after the frame, so that the offsets below hold whatever that frame did to the view.
  w.views[0].x = 200;
  w.views[0].y = 20;
  w.first<object37>()->frame = 3;
  p->heal = 50;
  p->ammo = 37;
  p->granade = 4;
  // Draw once more by hand at a known view.
  w.canvas.begin_frame();
  w.first<object37>()->draw();
  const auto calls = hud_calls(w);
  ASSERT_EQ(calls.size(), 7u);
  const double vx = 200, vy = 20;
  struct Want {
    double x, y;
  } want[] = {{vx, vy + 5}, {vx + 463, vy + 5}, {vx + 320, vy + 5}, {vx + 63, vy + 7.5},
              {vx + 525, vy + 5}, {vx + 435, vy + 5}, {vx + 20, vy + 6}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(calls[i].x, want[i].x) << i;
    EXPECT_EQ(calls[i].y, want[i].y) << i;
  }
  EXPECT_EQ(calls[3].sprite, rt::sprite_id("sprite82"));
  EXPECT_EQ(calls[3].subimage, 3) << "the flash counter picks the sub-image";
  // Health 50 of 100 halves the bar's width and leaves its height alone.
  EXPECT_DOUBLE_EQ(calls[3].scale_x, 0.5);
  EXPECT_EQ(calls[3].scale_y, 1);
  EXPECT_EQ(w.canvas.text_of(calls[4]), "37");
  EXPECT_EQ(w.canvas.text_of(calls[5]), "4");
  EXPECT_EQ(w.canvas.text_of(calls[6]), "50");
  EXPECT_EQ(calls[4].colour, 0xE8E8E8u);
}

TEST_F(HudTest, GrenadesOrLauncherShellsAndHealthColour) {
  // Weapon 1 with launcher shells left shows icon 1 and the shell count; with none left, or with
  // another weapon, the grenades are shown, as in the row with 9 shells and weapon 2. The health
  // figure is green above 30, red below 30 and plain grey at exactly 30.
  struct Case {
    double wer, alt, granade, heal;
    int icon;
    const char* count;
    uint32_t heal_colour;
  } cases[] = {
      {1, 0, 6, 100, 0, "6", 0x00FF00}, {1, 1, 6, 31, 1, "1", 0x00FF00}, {2, 9, 6, 29, 0, "6", 0xFF0000},
      {0, 5, 3, 30, 0, "3", 0xE8E8E8}, {4, 5, 2, 1, 0, "2", 0xFF0000},
  };
  for (const auto& c : cases) {
    // A new simulator for each case keeps the values of one row from reaching the next.
    test::Sim sim(room_with_view("pl1 300 381\n"));
    auto& w = sim.start();
    sim.frames(1);
    auto* p = ptest::player(sim);
    p->wer = c.wer;
    p->alt_rifle_ammo = c.alt;
    p->granade = c.granade;
    p->heal = c.heal;
    w.canvas.begin_frame();
    w.first<object37>()->draw();
    const auto calls = hud_calls(w);
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[1].subimage, static_cast<int>(c.wer)) << "weapon icon";
    EXPECT_EQ(calls[2].subimage, c.icon) << c.wer << "/" << c.alt;
    EXPECT_EQ(w.canvas.text_of(calls[5]), c.count);
    EXPECT_EQ(calls[6].colour, c.heal_colour) << c.heal;
    EXPECT_DOUBLE_EQ(calls[3].scale_x, c.heal / 100);
  }
}

TEST_F(HudTest, DrawsNothingWithoutOnePlayerAndTwoDisplaysDrawAlike) {
  test::Sim sim(room_with_view("pl1 300 381\n"));
  auto& w = sim.start();
  sim.frames(1);
  ptest::player(sim)->instance_destroy();
  w.first<object37>()->frame = 5;
  // With no player the display draws nothing, but its step still runs and takes the counter from 5
  // to 4.
  sim.frames(1);
  EXPECT_TRUE(hud_calls(w).empty());
  EXPECT_EQ(w.first<object37>()->frame, 4) << "the counter keeps falling";
  sim.frames(35);
  ASSERT_EQ(w.count<pl1>(), 1);
  // The respawned player brings a display of its own while the first one remains, so two frames
  // are drawn from here on.
  EXPECT_EQ(w.count<object37>(), 2);
  int frames_drawn = 0;
  for (const auto& d : w.canvas.calls(rt::Layer::Room))
    frames_drawn += d.type == rt::DrawCall::Type::Sprite && d.sprite == rt::sprite_id("hud_frame");
  EXPECT_EQ(frames_drawn, 2);
}

}  // namespace
