// SDL events, made by hand, into the runtime's input state.
#include <gtest/gtest.h>

#include "runtime/sdl/events.h"

namespace {

// Builds SDL events by hand, passes them to EventInput and checks what the game would read from
// InputState. Each step has the same shape: feed one or more events, call frame() so that update()
// turns them into this frame's state, then read held, pressed, released, touch or click values.
// Keys, controller buttons and sticks, fingers and the mouse all end up in the one InputState, so
// several tests also check that nothing else in it moved. A value read before frame() would still
// belong to the previous frame.
SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// The pad number tells controllers apart, so a press and its release must carry the same one.
// SDL's button constants are small and fit the Uint8 field.
SDL_Event pad_button(Uint32 type, SDL_JoystickID pad, int button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
// The value must lie in the Sint16 range, -32768 to 32767, or the cast changes it.
SDL_Event pad_axis(SDL_JoystickID pad, int axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, not pixels. The touch device is
// fixed at 1, so only the finger id tells two fingers apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// Unlike fingers, the mouse reports window pixels. Passing SDL_TOUCH_MOUSEID as which marks the
// event as SDL's own copy of a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The order of the members matters: ev is built from in, so in must be declared first. feed()
// drops the result of handle(), so a test that needs it calls ev.handle() itself.
struct Rig {
  rt::InputState in;
  rt::sdl::EventInput ev{in};
  void feed(const SDL_Event& e) { ev.handle(e); }
  void frame() { in.update(); }
};

TEST(SdlKeys, ReachTheInputStateAsTheGamesCodes) {
  const struct {
    SDL_Keycode sdl;
    int code;
  } table[] = {
      {SDLK_LEFT, 37}, {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_SPACE, 32},
      {SDLK_a, 65},    {SDLK_p, 80},      {SDLK_z, 90},        {SDLK_0, 48},      {SDLK_5, 53},
      {SDLK_9, 57},    {SDLK_KP_0, 96},   {SDLK_KP_1, 97},     {SDLK_KP_5, 101},  {SDLK_KP_9, 105},
      {SDLK_F1, 112},  {SDLK_F2, 113},    {SDLK_F3, 114},      {SDLK_F12, 123},   {SDLK_RETURN, 13},
      {SDLK_ESCAPE, 27}, {SDLK_LSHIFT, 16}, {SDLK_RCTRL, 17},
  };
  for (const auto& t : table) {
    EXPECT_EQ(rt::sdl::logical_key(t.sdl), t.code) << SDL_GetKeyName(t.sdl);
    // A fresh rig for each row keeps a key left down by one row from hiding a fault in the next.
    Rig r;
    r.feed(key(SDL_KEYDOWN, t.sdl));
    r.frame();
    EXPECT_TRUE(r.in.pressed(t.code) && r.in.held(t.code)) << SDL_GetKeyName(t.sdl);
    r.feed(key(SDL_KEYUP, t.sdl));
    r.frame();
    EXPECT_TRUE(r.in.released(t.code) && !r.in.held(t.code)) << SDL_GetKeyName(t.sdl);
  }
  // Keys the game has no code for are left alone.
  EXPECT_EQ(rt::sdl::logical_key(SDLK_CAPSLOCK), 0);
  Rig r;
  // The result tells the caller that the event was not used.
  EXPECT_FALSE(r.ev.handle(key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

TEST(SdlKeys, AutoRepeatIsNotASecondPress) {
  Rig r;
  r.feed(key(SDL_KEYDOWN, SDLK_x));
  r.frame();
  EXPECT_TRUE(r.in.pressed(88));
  // The key was never let go, so this repeat must leave it held while the press edge, seen once in
  // the frame before, stays gone.
  r.feed(key(SDL_KEYDOWN, SDLK_x, true));
  r.frame();
  EXPECT_FALSE(r.in.pressed(88));
  EXPECT_TRUE(r.in.held(88));
}

TEST(SdlPads, ButtonsAreNumberedSouthEastWestNorthShouldersBackStart) {
  const struct {
    int sdl, button;
  } table[] = {
      {SDL_CONTROLLER_BUTTON_A, 1},
      {SDL_CONTROLLER_BUTTON_B, 2},
      {SDL_CONTROLLER_BUTTON_X, 3},
      {SDL_CONTROLLER_BUTTON_Y, 4},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 5},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 6},
      {SDL_CONTROLLER_BUTTON_BACK, 7},
      {SDL_CONTROLLER_BUTTON_START, 8},
  };
  for (const auto& t : table) {
    Rig r;
    r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 3, t.sdl));
    r.frame();
    // All eight buttons are checked, so a press that reached a second button as well would fail
    // too.
    for (int b = 1; b <= 8; ++b) EXPECT_EQ(r.in.button_held(b), b == t.button) << "sdl button " << t.sdl;
    r.feed(pad_button(SDL_CONTROLLERBUTTONUP, 3, t.sdl));
    r.frame();
    EXPECT_TRUE(r.in.button_released(t.button));
  }
}

TEST(SdlPads, DirectionsComeFromTheDpadAndTheLeftStick) {
  const struct {
    int dpad, dir;
  } table[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, rt::kStickLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, rt::kStickRight},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, rt::kStickUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, rt::kStickDown},
  };
  for (const auto& t : table) {
    Rig r;
    r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 0, t.dpad));
    r.frame();
    for (int d = 0; d < rt::kStickDirs; ++d) EXPECT_EQ(r.in.stick_held(d), d == t.dir);
    for (int b = 1; b <= 8; ++b) EXPECT_FALSE(r.in.button_held(b)) << "the d-pad is no button";
  }
  // The stick: past half way it counts, and it lets go only below a third.
  Rig r;
  // The rows share one rig and build on each other. Half way is about 16384 and a third about
  // 10922, so -12000 does nothing from rest but keeps left held after -20000, and -5000 lets go.
  // Each axis keeps its own state: right stays held through the LEFTY rows until LEFTX returns to
  // 0, and down, set by 30000, outlives that. The right stick changes nothing.
  const struct {
    int axis, value;
    bool left, right, up, down;
  } stick[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -12000, false, false, false, false},
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, true, false, false, false},
      {SDL_CONTROLLER_AXIS_LEFTX, -12000, true, false, false, false},
      {SDL_CONTROLLER_AXIS_LEFTX, -5000, false, false, false, false},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, false, true, false, false},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, false, true, true, false},
      {SDL_CONTROLLER_AXIS_LEFTY, 30000, false, true, false, true},
      {SDL_CONTROLLER_AXIS_RIGHTX, -32768, false, true, false, true},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, false, false, false, true},
  };
  for (const auto& s : stick) {
    r.feed(pad_axis(0, s.axis, s.value));
    r.frame();
    EXPECT_EQ(r.in.stick_held(rt::kStickLeft), s.left) << s.axis << " " << s.value;
    EXPECT_EQ(r.in.stick_held(rt::kStickRight), s.right) << s.axis << " " << s.value;
    EXPECT_EQ(r.in.stick_held(rt::kStickUp), s.up) << s.axis << " " << s.value;
    EXPECT_EQ(r.in.stick_held(rt::kStickDown), s.down) << s.axis << " " << s.value;
  }
}

TEST(SdlPads, TwoControllersHoldAButtonUntilBothLetGo) {
  Rig r;
  r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_A));
  r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_A));
  r.frame();
  // Pad 2 still holds the button, so one release must not end it.
  r.feed(pad_button(SDL_CONTROLLERBUTTONUP, 1, SDL_CONTROLLER_BUTTON_A));
  r.frame();
  EXPECT_TRUE(r.in.button_held(1));
  // Unplugging the other one lets go of what it held.
  SDL_Event gone{};
  // No button-up event is fed for pad 2; the removal alone has to produce the release edge, and
  // its id must match the one that pressed.
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  gone.cdevice.which = 2;
  r.feed(gone);
  r.frame();
  EXPECT_FALSE(r.in.button_held(1));
  EXPECT_TRUE(r.in.button_released(1));
}

TEST(SdlTouch, FingersAreDevicesZeroToThreeInWindowPixels) {
  Rig r;
  r.ev.set_window_size(1920, 1080);
  r.feed(finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f));
  r.feed(finger(SDL_FINGERDOWN, 12, 0.75f, 0.25f));
  r.frame();
  EXPECT_EQ(r.in.window_w(), 1920);
  EXPECT_EQ(r.in.window_h(), 1080);
  ASSERT_TRUE(r.in.touch_down(0));
  // 0.25 of 1920 is 480 and 0.5 of 1080 is 540. These fractions are exact in a float, so the
  // comparison can be strict.
  EXPECT_DOUBLE_EQ(r.in.touch_raw_x(0), 480);
  EXPECT_DOUBLE_EQ(r.in.touch_raw_y(0), 540);
  ASSERT_TRUE(r.in.touch_down(1));
  EXPECT_DOUBLE_EQ(r.in.touch_raw_x(1), 1440);
  // Each finger down is also a press on the screen layer, through the letterbox:
  // 1080 high shows the layer at 1.6875, 150 pixels in from each side.
  ASSERT_EQ(r.in.clicks().size(), 2u);
  // This gives about 195.56 across and, below, 320 down in layer pixels.
  EXPECT_NEAR(r.in.clicks()[0].x, (480 - 150) / 1.6875, 1e-9);
  EXPECT_NEAR(r.in.clicks()[0].y, 540 / 1.6875, 1e-9);
  // A finger moves, one lifts and its device is free for the next.
  r.feed(finger(SDL_FINGERMOTION, 11, 0.3f, 0.5f));
  r.feed(finger(SDL_FINGERUP, 12, 0.75f, 0.25f));
  r.frame();
  // 0.3 has no exact float, hence the wider tolerance.
  EXPECT_NEAR(r.in.touch_raw_x(0), 0.3 * 1920, 1e-3);
  EXPECT_FALSE(r.in.touch_down(1));
  // Finger 11 still has device 0, so the new finger takes device 1, the lowest free one.
  r.feed(finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f));
  r.frame();
  EXPECT_TRUE(r.in.touch_down(1));
  EXPECT_DOUBLE_EQ(r.in.touch_raw_x(1), 960);
  // Past four fingers there is no device, but the tap still counts.
  r.feed(finger(SDL_FINGERDOWN, 14, 0.1f, 0.1f));
  r.feed(finger(SDL_FINGERDOWN, 15, 0.2f, 0.1f));
  // Fingers 14 and 15 take devices 2 and 3, which leaves none for this one. The three clicks below
  // are this frame's alone; earlier presses are no longer in the list.
  r.feed(finger(SDL_FINGERDOWN, 16, 0.3f, 0.1f));
  r.frame();
  EXPECT_TRUE(r.in.touch_down(2) && r.in.touch_down(3));
  EXPECT_EQ(r.in.clicks().size(), 3u);
  // The float is widened before multiplying, so both sides carry the same rounding.
  EXPECT_DOUBLE_EQ(r.in.touch_raw_x(3), static_cast<double>(0.2f) * 1920);
}

TEST(SdlTouch, TouchRectanglesAreHitThroughTheLetterbox) {
  // The fire button's rectangle, touched on windows of several shapes.
  for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {800, 800}, {720, 1280}, {2560, 1600}}) {
    Rig r;
    r.ev.set_window_size(w, h);
    // The rectangle is in layer pixels, from (840, 510) to (940, 610), and holds key code 90 while
    // touched.
    r.in.register_touch_rect(1, 840, 510, 940, 610, 90);
    const rt::Letterbox lb = rt::Letterbox::fit(w, h);
    double wx = 0, wy = 0;
    // The rectangle's centre goes from the layer to window pixels, then to SDL's fractions. At
    // 1920 by 1080, x is 150 + 890 * 1.6875 = 1651.875, or about 0.86 of the width.
    lb.to_window(890, 560, wx, wy);
    r.feed(finger(SDL_FINGERDOWN, 1, static_cast<float>(wx / w), static_cast<float>(wy / h)));
    r.frame();
    EXPECT_TRUE(r.in.held(90)) << w << "x" << h;
    // Just outside its left edge, nothing.
    lb.to_window(835, 560, wx, wy);
    // The finger slides out without lifting, so the key must follow where the finger is now, not
    // where it went down.
    r.feed(finger(SDL_FINGERMOTION, 1, static_cast<float>(wx / w), static_cast<float>(wy / h)));
    r.frame();
    EXPECT_FALSE(r.in.held(90)) << w << "x" << h;
  }
}

TEST(SdlMouse, LeftButtonPressesTheScreenLayerAndStandsInForFingerZero) {
  Rig r;
  // The window has the layer's own size, so window and layer pixels are the same and 300 stays
  // 300.
  r.ev.set_window_size(960, 640);
  r.feed(mouse(SDL_MOUSEBUTTONDOWN, 300, 200));
  r.frame();
  ASSERT_EQ(r.in.clicks().size(), 1u);
  EXPECT_DOUBLE_EQ(r.in.clicks()[0].x, 300);
  EXPECT_TRUE(r.in.touch_down(0));
  SDL_Event drag{};
  drag.type = SDL_MOUSEMOTION;
  // A motion event carries the buttons held during it; this one says the left button is still
  // down, which makes it a drag.
  drag.motion.state = SDL_BUTTON_LMASK;
  drag.motion.x = 340;
  drag.motion.y = 210;
  r.feed(drag);
  r.frame();
  EXPECT_DOUBLE_EQ(r.in.touch_raw_x(0), 340);
  EXPECT_TRUE(r.in.clicks().empty());
  r.feed(mouse(SDL_MOUSEBUTTONUP, 340, 210));
  r.frame();
  EXPECT_FALSE(r.in.touch_down(0));

  // With a touch screen the mouse only clicks; SDL's mouse copies of touches are dropped.
  Rig t;
  t.ev.set_mouse_is_touch(false);
  t.feed(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  t.frame();
  EXPECT_EQ(t.in.clicks().size(), 1u);
  EXPECT_FALSE(t.in.touch_down(0));
  // The earlier click was cleared by the update, so an empty list shows that this copy added none.
  t.feed(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  t.frame();
  EXPECT_TRUE(t.in.clicks().empty());
}

TEST(SdlFocus, LosingTheWindowLetsGoOfEverything) {
  Rig r;
  r.feed(key(SDL_KEYDOWN, SDLK_RIGHT));
  r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_A));
  r.feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  r.frame();
  r.ev.release_all();
  // The releases show only after the next update.
  r.frame();
  EXPECT_FALSE(r.in.held(39));
  EXPECT_FALSE(r.in.button_held(1));
  EXPECT_FALSE(r.in.touch_down(0));
  // The button can be pressed again afterwards.
  r.feed(pad_button(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_A));
  r.feed(pad_button(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_A));
  r.frame();
  EXPECT_TRUE(r.in.button_pressed(1));
}

}  // namespace
