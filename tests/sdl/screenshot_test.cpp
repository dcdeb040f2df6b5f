// Pictures of the fixture rooms drawn by the software renderer, checked pixel
// by pixel where we know what must be there.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/headless.h"
#include "assets/assets.h"
#include "marks.h"
#include "runtime/sdl/front.h"

namespace {

using sdltest::channel_diff;

uint32_t rgb_of(paint::Colour c) { return c >> 8; }
uint32_t over(uint32_t fg, uint32_t bg, double a) {
  uint32_t out = 0;
  for (int s = 0; s < 24; s += 8) {
    const double v = (fg >> s & 0xFF) * a + (bg >> s & 0xFF) * (1 - a);
    out |= static_cast<uint32_t>(std::lround(v)) << s;
  }
  return out;
}

struct Probe {
  const char* what;
  double x, y;  // room offsets from the instance
  uint32_t want;
};

class MarksPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shot.ok()) << shot.error();
    ASSERT_TRUE(shot.draw(*fx.world)) << shot.error();
  }
  uint32_t at(double x, double y) const { return shot.pixel(static_cast<int>(x), static_cast<int>(y)); }
  sdltest::Fixture fx{"sdl_marks"};
  rt::sdl::Offscreen shot{960, 640};
};

TEST_F(MarksPicture, EveryTransformPutsEachQuadrantWhereItBelongs) {
  constexpr uint32_t bg = 0x202830;
  // Without a view the room is drawn one to one, so offsets are pixels.
  const struct {
    double x;
    std::vector<Probe> probes;
  } cases[] = {
      {100, {{"plain: top left red", -5, -5, sdltest::kRed}, {"plain: bottom right white", 5, 5, sdltest::kWhite}}},
      {200, {{"mirrored: green comes left", -5, -5, sdltest::kGreen}, {"mirrored: blue goes right", 5, 5, sdltest::kBlue}}},
      {300, {{"flipped: blue comes up", -5, -5, sdltest::kBlue}, {"flipped: green goes down", 5, 5, sdltest::kGreen}}},
      {400, {{"turned 90 counter-clockwise: green to top left", -5, -5, sdltest::kGreen},
             {"turned: red to bottom left", -5, 5, sdltest::kRed},
             {"turned: white to top right", 5, -5, sdltest::kWhite}}},
      {500, {{"doubled: red reaches 18 out", -18, -18, sdltest::kRed}, {"doubled: white at 15", 15, 15, sdltest::kWhite},
             {"doubled: nothing past 20", -22, -22, bg}}},
      {600, {{"opacity 0 draws nothing", -5, -5, bg}}},
      {700, {{"opacity above 1 is opaque", -5, -5, sdltest::kRed}}},
      {800, {{"opacity 0.5 is half way", -5, -5, over(sdltest::kRed, bg, 0.5)}}},
      {900, {{"blend tints white", 5, 5, sdltest::kGreen}, {"blend takes red to black", -5, -5, 0x000000}}},
  };
  for (const auto& c : cases)
    for (const auto& p : c.probes) {
      const uint32_t got = at(c.x + p.x, 400 + p.y);
      EXPECT_LE(channel_diff(got, p.want), 3) << p.what << ": got " << std::hex << got << ", want " << p.want;
    }
}

TEST_F(MarksPicture, APictureCutToItsPaintedCornerStaysWhereItWas) {
  constexpr uint32_t bg = 0x202830;
  // The red 5 by 5 corner of a 20 by 20 picture with its origin in the middle.
  const struct {
    double x;
    std::vector<Probe> probes;
  } cases[] = {
      {100, {{"plain: top left", -8, -8, sdltest::kRed}, {"plain: not right of it", -3, -8, bg}}},
      {200, {{"mirrored: top right", 8, -8, sdltest::kRed}, {"mirrored: not top left", -8, -8, bg}}},
      {300, {{"turned 90: bottom left", -8, 8, sdltest::kRed}, {"turned: not top left", -8, -8, bg}}},
      {400, {{"doubled and flipped: bottom left", -16, 16, sdltest::kRed}, {"doubled: up to 10 out", -13, 13, sdltest::kRed},
             {"doubled: not at 8", -8, 8, bg}}},
  };
  for (const auto& c : cases)
    for (const auto& p : c.probes) {
      const uint32_t got = at(c.x + p.x, 500 + p.y);
      EXPECT_LE(channel_diff(got, p.want), 3) << p.what << ": got " << std::hex << got << ", want " << p.want;
    }
}

TEST_F(MarksPicture, TextIsDrawnInItsColourWhereItWasPlaced) {
  // "HELLO" with its top-left at (100, 200), 24 pixels high.
  int inside = 0, outside = 0;
  for (int y = 195; y < 235; ++y)
    for (int x = 60; x < 220; ++x) {
      const bool in_box = x >= 100 && x < 200 && y >= 200 && y < 230;
      if (channel_diff(at(x, y), sdltest::kLabel) <= 8) (in_box ? inside : outside)++;
    }
  EXPECT_GT(inside, 60) << "the label's pixels";
  EXPECT_EQ(outside, 0) << "label pixels left of or around the text";
  // Centred text straddles its x.
  int left = 0, right = 0;
  for (int y = 80; y < 110; ++y)
    for (int x = 380; x < 580; ++x)
      if (channel_diff(at(x, y), sdltest::kLabel) <= 8) (x < 480 ? left : right)++;
  EXPECT_GT(left, 30);
  EXPECT_GT(right, 30);
  EXPECT_LT(std::abs(left - right), (left + right) / 3) << "centred text leans to one side";
}

TEST(TextPicture, OnePictureGoingAwayLeavesTheOthersFontsAlone) {
  sdltest::Fixture fx("sdl_marks");
  auto label_pixels = [](const rt::sdl::Offscreen& s) {
    int n = 0;
    for (int y = 200; y < 230; ++y)
      for (int x = 100; x < 200; ++x) n += channel_diff(s.pixel(x, y), sdltest::kLabel) <= 8;
    return n;
  };
  auto second = std::make_unique<rt::sdl::Offscreen>(960, 640);
  {
    rt::sdl::Offscreen first(960, 640);
    ASSERT_TRUE(first.draw(*fx.world));
    ASSERT_TRUE(second->draw(*fx.world));
    EXPECT_GT(label_pixels(first), 60);
  }
  ASSERT_TRUE(second->draw(*fx.world));
  EXPECT_GT(label_pixels(*second), 60);
}

TEST(ShapesPicture, RectanglesBarsCirclesAndLinesLandOnTheirPixels) {
  sdltest::Fixture fx("sdl_marks");
  rt::Canvas& c = fx.world->canvas;  // drawn after the frame, on the room layer, one to one
  c.set_alpha(1);
  c.set_colour(0xFF0000);
  c.rect(10, 10, 19, 19);
  c.rect(30, 10, 49, 29, true);
  c.set_alpha(0);
  c.rect(60, 10, 69, 19);
  c.set_alpha(1);
  c.health_bar(100, 10, 199, 19, 25, 0x000000, 0xFF0000, 0x00FF00, 0, true, false);
  c.health_bar(100, 30, 199, 39, 25, 0x000000, 0xFF0000, 0x00FF00, 1, true, false);
  c.health_bar(210, 10, 219, 109, 50, 0x000000, 0xFF0000, 0x00FF00, 3, false, true);
  c.set_colour(0x00FFFF);
  c.circle(300, 100, 20);
  c.line(400, 100, 500, 100);
  rt::sdl::Offscreen shot(960, 640);
  ASSERT_TRUE(shot.draw(*fx.world)) << shot.error();
  constexpr uint32_t bg = 0x202830, quarter = 0xBF4000, half = 0x808000;
  const struct {
    const char* what;
    int x, y;
    uint32_t want;
  } probes[] = {
      {"filled rect, first corner", 10, 10, 0xFF0000},
      {"filled rect, last corner inside", 19, 19, 0xFF0000},
      {"filled rect, past it", 20, 20, bg},
      {"outline, left side", 30, 20, 0xFF0000},
      {"outline, right side", 49, 20, 0xFF0000},
      {"outline, hollow", 40, 20, bg},
      {"opacity 0 draws nothing", 65, 15, bg},
      {"bar from the left: filled quarter", 105, 15, quarter},
      {"bar from the left: the back", 150, 15, 0x000000},
      {"bar from the right: filled quarter", 195, 35, quarter},
      {"bar from the right: the back", 105, 35, 0x000000},
      {"bar from the bottom: filled half", 214, 100, half},
      {"bar from the bottom: no back", 214, 20, bg},
      {"bar border", 210, 20, 0x000000},
      {"circle centre", 300, 100, 0x00FFFF},
      {"circle edge inside", 314, 100, 0x00FFFF},
      {"circle outside", 300, 125, bg},
      {"line", 450, 100, 0x00FFFF},
      {"beside the line", 450, 104, bg},
  };
  for (const auto& p : probes)
    EXPECT_LE(channel_diff(shot.pixel(p.x, p.y), p.want), 3) << p.what << ": got " << std::hex << shot.pixel(p.x, p.y);
}

TEST(BackgroundPicture, TilesRepeatFromTheirOffsetAndAPlainOneShowsOnce) {
  sdltest::Fixture fx("sdl_back");
  rt::sdl::Offscreen shot(960, 640);
  ASSERT_TRUE(shot.draw(*fx.world)) << shot.error();
  // Layer 0's tiles start at (5, 3) and every 20 pixels from there, both ways.
  const struct {
    int x, y;
    uint32_t want;
  } probes[] = {
      {5, 3, sdltest::kRed},     {14, 12, sdltest::kRed},   {15, 3, sdltest::kGreen},   {5, 13, sdltest::kBlue},
      {25, 23, sdltest::kRed},   {0, 0, sdltest::kWhite},   {4, 2, sdltest::kWhite},    {945, 623, sdltest::kRed},
      {959, 639, sdltest::kWhite},
      // Layer 1 over it, once: its red corner at (400, 300) to (405, 305); a
      // tile further on it would cover layer 0's white there.
      {402, 302, sdltest::kRed}, {422, 302, sdltest::kWhite},
  };
  for (const auto& p : probes)
    EXPECT_LE(channel_diff(shot.pixel(p.x, p.y), p.want), 3) << p.x << "," << p.y << ": got " << std::hex
                                                              << shot.pixel(p.x, p.y);
}

TEST(EffectsPicture, ExplosionsAndSnowAreDrawnFromTheirAgeAloneTheSameEveryTime) {
  sdltest::Fixture fx("sdl_back", 0);
  rt::World& w = *fx.world;
  w.backgrounds = {};
  w.add_effect(rt::EffectKind::Explosion, 300, 320, 2, 0xFF8020);
  for (int i = 0; i < 6; ++i) {
    // Snow lasts one frame: whatever makes it asks again every frame.
    w.add_effect(rt::EffectKind::Snow, 0, 0, 1, 0xFFFFFF, false);
    w.step_frame();
  }
  rt::sdl::Offscreen a(960, 640), b(960, 640);
  ASSERT_TRUE(a.draw(w) && b.draw(w));
  int differ = 0, flakes = 0;
  for (int y = 0; y < 640; y += 2)
    for (int x = 0; x < 960; x += 2) {
      differ += a.pixel(x, y) != b.pixel(x, y);
      const uint32_t p = a.pixel(x, y);
      if (x > 600 && (p & 0xFF) > 0xC0 && (p >> 16 & 0xFF) > 0xC0) ++flakes;
    }
  EXPECT_EQ(differ, 0);
  // Fire at the heart of the blast: red and green high, blue low.
  const uint32_t heart = a.pixel(300, 320);
  EXPECT_GT(heart >> 16 & 0xFF, 0xC0) << std::hex << heart;
  EXPECT_LT(heart & 0xFF, 0x90) << std::hex << heart;
  EXPECT_LE(channel_diff(a.pixel(300, 40), 0x102030), 2) << "far above the blast: the sky";
  EXPECT_GT(flakes, 10) << "snow falls over the whole view";
}

TEST(TerrainPicture, GroundShowsItsPaintedColoursThroughTheView) {
  sdltest::Fixture fx("sdl_terrain");
  rt::sdl::Offscreen shot(960, 640);
  ASSERT_TRUE(shot.draw(*fx.world)) << shot.error();
  // The view's 640 by 427 fill the 960 by 640 picture: 1.5 pixels per room pixel.
  const rt::SpriteId ground = rt::Catalogue::get().find_sprite("object1");
  paint::Image img(32, 32, 1.5);
  ASSERT_TRUE(assets::paint_sprite(ground, 0, img));
  // The row of 20 ground cells from room y 384 is one instance stretched 20
  // times along x (the room merges it), so room x maps to sprite x / 20.
  for (const auto& [sx, sy] : {std::pair{4.0, 4.0}, {12.0, 10.5}, {20.0, 24.0}, {27.0, 20.0}}) {
    const double rx = sx * 20, ry = 384 + sy;
    const uint32_t got = shot.pixel(static_cast<int>(rx * 1.5), static_cast<int>(ry * 1.5));
    const uint32_t want = rgb_of(img.at(static_cast<int>(sx * 1.5), static_cast<int>(sy * 1.5)));
    EXPECT_LE(channel_diff(got, want), 12) << "at " << sx << "," << sy << ": got " << std::hex << got << ", want " << want;
  }
  // The ladder, one cell per instance, shows its rails at x 7 and 26 of the
  // cell at room x 320, and nothing but sky between its rungs.
  const rt::SpriteId ladder = rt::Catalogue::get().find_sprite("ladder");
  paint::Image lad(32, 32, 1.5);
  ASSERT_TRUE(assets::paint_sprite(ladder, 0, lad));
  for (const auto& [lx, ly] : {std::pair{8.0, 8.0}, {26.0, 16.0}, {16.0, 12.0}, {16.0, 20.0}}) {
    const uint32_t got = shot.pixel(static_cast<int>((320 + lx) * 1.5), static_cast<int>((288 + ly) * 1.5));
    const paint::Colour p = lad.at(static_cast<int>(lx * 1.5), static_cast<int>(ly * 1.5));
    const uint32_t want = paint::alpha(p) > 250 ? rgb_of(p) : 0x304860;
    EXPECT_LE(channel_diff(got, want), 12) << "ladder at " << lx << "," << ly << ": got " << std::hex << got;
  }
  // Above the ground, the room's clear colour.
  EXPECT_LE(channel_diff(shot.pixel(50, 100), 0x304860), 1);
}

TEST(TerrainPicture, WiderWindowsLetterboxTheViewWithBlackBars) {
  sdltest::Fixture fx("sdl_terrain");
  rt::sdl::Offscreen shot(1280, 640);
  ASSERT_TRUE(shot.draw(*fx.world)) << shot.error();
  // 960 wide in the middle, 160 black on each side.
  EXPECT_EQ(shot.pixel(100, 100), 0x000000u);
  EXPECT_EQ(shot.pixel(1200, 100), 0x000000u);
  EXPECT_LE(channel_diff(shot.pixel(170, 100), 0x304860), 1);
  EXPECT_LE(channel_diff(shot.pixel(1110, 100), 0x304860), 1);
}

// The headless runner's --screenshot, through the hook main() sets.
TEST(HeadlessScreenshot, WritesThePngOfTheRequestedFrame) {
  sdltest::register_kinds();
  const auto dir = std::filesystem::temp_directory_path() / ("sdl_shot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "marks.png").string();
  app::Options o;
  o.headless = true;
  o.room = "sdl_marks";
  o.data_dir = sdltest::fixture_dir();
  o.frames = 1;
  o.screenshot_file = png;
  o.screenshot_at = 3;  // past --frames: the run goes on to draw it
  app::FrontEnd front;
  front.screenshot = [](const rt::World& w, const std::string& f, std::string& e) {
    return rt::sdl::save_screenshot(w, f, e);
  };
  std::ostringstream err;
  ASSERT_EQ(app::run_headless(o, err, &front), 0) << err.str();
  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->w, 960);
  EXPECT_EQ(rgb->h, 640);
  auto px = [&](int x, int y) {
    return static_cast<const uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF;
  };
  EXPECT_LE(channel_diff(px(95, 395), sdltest::kRed), 3);
  EXPECT_LE(channel_diff(px(105, 405), sdltest::kWhite), 3);
  SDL_FreeSurface(rgb);
  std::filesystem::remove_all(dir);

  // Without a front end the runner says so instead of pretending.
  std::ostringstream err2;
  EXPECT_EQ(app::run_headless(o, err2, nullptr), 2);
  EXPECT_NE(err2.str().find("screenshot"), std::string::npos);
}

}  // namespace

namespace {

TEST(SnowPicture, TheGroundInFrontOfTheFlakesKeepsItsColours) {
  // The same terrain with and without snow: only the flakes themselves, a
  // few small dots, may differ over the ground.
  auto picture = [](const char* room) {
    sdltest::Fixture fx{room, 3};
    rt::sdl::Offscreen shot{960, 640};
    EXPECT_TRUE(shot.ok() && shot.draw(*fx.world)) << shot.error();
    std::vector<uint32_t> px;
    for (int y = 1.5 * 400; y < 640; y += 2)
      for (int x = 0; x < 960; x += 2) px.push_back(shot.pixel(x, y));
    return px;
  };
  const std::vector<uint32_t> plain = picture("sdl_terrain"), snowy = picture("sdl_snow");
  ASSERT_EQ(plain.size(), snowy.size());
  size_t changed = 0;
  for (size_t i = 0; i < plain.size(); ++i)
    if (channel_diff(plain[i], snowy[i]) > 3) ++changed;
  EXPECT_LT(changed, plain.size() / 20) << changed << " of " << plain.size();
}

}  // namespace
