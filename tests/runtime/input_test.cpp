// Input as the frame sees it: keyboard, touch rectangles, aliases, gamepad, pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/input.h"
#include "support/sim.h"

namespace {

// Records each input event as a short tag with its code, in the order the frame delivers them: p
// for pressed, h for held, r for released, b for a held button.
class in_listener : public rt::Instance {
 public:
  using Base = rt::Instance;
  std::vector<std::string> got;
  void key_pressed(int k) override { got.push_back("p" + std::to_string(k)); }
  void key_held(int k) override { got.push_back("h" + std::to_string(k)); }
  void key_released(int k) override { got.push_back("r" + std::to_string(k)); }
  void button_held(int b) override { got.push_back("b" + std::to_string(b)); }
  void pointer_pressed() override { got.push_back("click"); }
};

void register_kinds() {
  // With its origin at the corner, a listener at (200, 200) covers 200 to 300 both ways, the area
  // the pointer tests aim at.
  rt::Catalogue::get().describe_sprite("in_box", 100, 100, 0, 0);
  rt::add_kind<in_listener>("in_listener").sprite("in_box");
}

// Runs one frame and returns just what the listener got in it; the clear drops anything from
// earlier frames. The listener must still exist.
std::vector<std::string> frame(test::Sim& sim, in_listener* l) {
  l->got.clear();
  sim.frames(1);
  return l->got;
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
  }
};

TEST_F(InputTest, KeyboardPressHoldRelease) {
  test::Sim sim(test::empty_room() + "in_listener 0 0\n");
  auto& w = sim.start();
  auto* l = w.first<in_listener>();
  w.input.key_down(rt::key::Left);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"p37", "h37"}));
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"h37"}));
  w.input.key_up(rt::key::Left);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"r37"}));
  EXPECT_TRUE(frame(sim, l).empty());
  // Down and up between two frames still makes one press.
  w.input.key_down(rt::key::Space);
  w.input.key_up(rt::key::Space);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"p32", "h32"}));
  // The release is put off by a frame, so a quick tap is still seen as pressed and held before it
  // ends.
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"r32"}));
}

TEST_F(InputTest, TouchRectanglesActAsKeysThroughTheLetterbox) {
  test::Sim sim(test::empty_room() + "in_listener 0 0\n");
  auto& w = sim.start();
  auto* l = w.first<in_listener>();
  // A 1920x1600 window: the layer is scaled by 2 and centred with 160 pixels above and below.
  w.input.set_window_size(1920, 1600);
  // The key combines the instance id with a number of its own, so one instance can own several
  // rectangles, while registering under the same key replaces the old one.
  const uint64_t owner = rt::InputState::owner_key(l->id(), 0);
  w.input.register_touch_rect(owner, 800, 500, 900, 600, rt::key::letter('Z'));
  // Touches arrive in window pixels: layer point (850, 550) becomes (1700, 1260), inside the
  // rectangle.
  w.input.touch(1, true, 850 * 2, 550 * 2 + 160);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"p90", "h90"}));
  // Re-registering replaces the owner's rectangle: the finger is outside the new one.
  w.input.register_touch_rect(owner, 0, 0, 100, 100, rt::key::letter('Z'));
  EXPECT_EQ(w.input.touch_rects().size(), 1u);
  // The finger hasn't moved; the changed rectangle alone ends the key press.
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"r90"}));
  w.input.touch(1, true, 50 * 2, 50 * 2 + 160);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"p90", "h90"}));
  w.input.touch(1, false, 0, 0);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"r90"}));
  // This is the 50 * 2 of the last touch down, not the 0 passed when the finger lifted.
  EXPECT_EQ(w.input.touch_raw_x(1), 100);  // the raw position stays readable
}

TEST_F(InputTest, TouchRectanglesOfDestroyedOwnersGo) {
  test::Sim sim(test::empty_room() + "in_listener 0 0\n");
  auto& w = sim.start();
  auto* l = w.first<in_listener>();
  w.input.register_touch_rect(rt::InputState::owner_key(l->id(), 0), 0, 0, 10, 10, 65);
  w.input.register_touch_rect(rt::InputState::owner_key(l->id(), 1), 20, 0, 30, 10, 66);
  EXPECT_EQ(w.input.touch_rects().size(), 2u);
  l->instance_destroy();
  sim.frames(1);
  EXPECT_TRUE(w.input.touch_rects().empty());
}

TEST_F(InputTest, LetterboxRoundTrips) {
  // The sizes cover an exact fit, bars at the sides, bars above and below, and a scale that isn't
  // a round number.
  for (auto [ww, wh] : {std::pair{960.0, 640.0}, {1920.0, 1080.0}, {800.0, 1200.0}, {1441.0, 641.0}}) {
    const auto lb = rt::Letterbox::fit(ww, wh);
    for (auto [lx, ly] : {std::pair{0.0, 0.0}, {960.0, 640.0}, {123.5, 456.25}}) {
      double wx, wy, bx, by;
      lb.to_window(lx, ly, wx, wy);
      lb.to_layer(wx, wy, bx, by);
      EXPECT_NEAR(bx, lx, 1e-9);
      EXPECT_NEAR(by, ly, 1e-9);
    }
  }
}

TEST_F(InputTest, AliasesGamepadAndPointer) {
  test::Sim sim(test::empty_room() + "view 0 0 0 640 427\nin_listener 200 200\n");
  auto& w = sim.start();
  auto* l = w.first<in_listener>();
  w.input.alias(rt::key::letter('A'), rt::key::Left);
  w.input.key_down(rt::key::letter('A'));
  // An alias adds a key rather than replacing one: A reports both itself and Left, with presses
  // before holds and lower codes first.
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"p37", "p65", "h37", "h65"}));
  w.input.key_up(rt::key::letter('A'));
  // Uses up the release events, so they don't show in the next check.
  frame(sim, l);
  w.input.button_down(1);
  w.input.button_down(9);  // no such button: ignored
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"b1"}));
  w.input.button_up(1);
  frame(sim, l);
  // A press at screen-layer (375, 375) is room (250, 250) through a 640-wide view 0.
  w.input.click(375, 375);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"click"}));
  // Through the 1.5 scale this is room (600, 400), well outside the listener.
  w.input.click(900, 600);
  EXPECT_TRUE(frame(sim, l).empty());
}

}  // namespace

namespace {

TEST_F(InputTest, PointerPressesMapThroughAViewOfAnotherShape) {
  // A 640x480 view is fitted into the layer and centred: 4/3 scale, 53.3 pixels of bar each side.
  test::Sim sim(test::empty_room("in_tall") + "view 0 0 0 640 480\nin_listener 200 200\n");
  auto& w = sim.start();
  auto* l = w.first<in_listener>();
  // The height sets the scale, and the 853.3 pixels of scaled width leave 106.7 to split between
  // the two bars.
  const double s = 640.0 / 480.0, ox = (960 - 640 * s) / 2;
  w.input.click(250 * s + ox, 250 * s);
  EXPECT_EQ(frame(sim, l), (std::vector<std::string>{"click"}));
  // Layer x is about 306.7. Were the view stretched across the full width at 1.5, this would be
  // room x 204 and would hit the listener, so the miss proves the bars are counted.
  w.input.click(190 * s + ox, 250 * s);  // just left of the listener
  EXPECT_TRUE(frame(sim, l).empty());
  const rt::ViewFit f = rt::ViewFit::of(640, 427);  // the level view fills the layer
  EXPECT_EQ(f.ox, 0);
  EXPECT_EQ(f.sx, 1.5);
  // A view this close to the layer's shape gets its own scale per axis, 640/427 down against 1.5
  // across, and no bars.
  EXPECT_DOUBLE_EQ(f.sy * 427, 640);
}

}  // namespace
