#pragma once
// The fixture rooms of tests/fixtures/sdl and the two small kinds they use:
// a four-colour square drawn by the default draw, and a label that writes
// text on both layers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game.h"
#include "rooms/loader.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace sdltest {

// Quadrants of the 20 by 20 test square, origin in its centre.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr uint32_t kLabel = 0xFF3030;  // the label's text colour
constexpr double kLabelX = 100, kLabelY = 200;

class sdl_quad : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class sdl_label : public rt::Instance {
 public:
  using Base = rt::Instance;
  void draw() override {
    canvas().set_colour(kLabel);
    canvas().set_font(1);
    canvas().set_halign(rt::HAlign::Center);
    canvas().text(480, 80, "CENTRED");
    canvas().set_halign(rt::HAlign::Left);
  }
  void gui_draw() override {
    canvas().set_colour(kLabel);
    canvas().set_font(1);
    canvas().text(x, y, "HELLO");
  }
};

inline void register_kinds() {
  game::register_all();
  auto& c = rt::Catalogue::get();
  const rt::SpriteId q = c.describe_sprite("sdl_quad", 20, 20, 10, 10);
  c.edit(q).paint = [](int, uint32_t* rgba) {
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const uint32_t rgb = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
        rgba[y * 20 + x] = rgb << 8 | 0xFF;
      }
  };
  // Red in the top-left 5 by 5 only: the atlas keeps just that corner.
  const rt::SpriteId corner = c.describe_sprite("sdl_corner", 20, 20, 10, 10);
  c.edit(corner).paint = [](int, uint32_t* rgba) {
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) rgba[y * 20 + x] = x < 5 && y < 5 ? kRed << 8 | 0xFF : 0;
  };
  rt::add_kind<sdl_quad>("sdl_quad").sprite("sdl_quad");
  rt::add_kind<sdl_label>("sdl_label");
  rt::KindTable::get().finalize();
}

inline std::string fixture_dir() { return std::string(TEST_FIXTURE_DIR) + "/sdl"; }

// A world on one of the fixture rooms, after `frames` frames.
struct Fixture {
  rt::RoomSet rooms;
  std::unique_ptr<rt::World> world;
  explicit Fixture(const std::string& room, int frames = 1) {
    register_kinds();
    rooms = rooms::load_room_set(fixture_dir());
    world = std::make_unique<rt::World>(rooms);
    world->start(room);
    for (int i = 0; i < frames; ++i) world->step_frame();
  }
};

inline int channel_diff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
  return d;
}

}  // namespace sdltest
