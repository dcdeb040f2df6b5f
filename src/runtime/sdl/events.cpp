/*
 * Turns SDL events into calls on the input object in_, with handle() as the entry point and its
 * result telling whether the event was used. Keys are translated and passed straight on, while
 * controller events first update a record per controller, which sync_pads() merges and compares
 * with what was last sent. Fingers keep a numbered slot from press to release, and the left mouse
 * button can stand in for slot 0. Finger positions arrive as fractions of the window, so
 * set_window_size() must be kept current.
 */
#include "runtime/sdl/events.h"

#include <algorithm>

namespace rt::sdl {

namespace {
// The left stick counts as a direction past half way, and lets go below a third,
// so a thumb resting near the edge does not flicker.
constexpr int kAxisOn = 16384, kAxisOff = 11000;
}  // namespace

int logical_key(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return key::A + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return key::Num0 + (k - SDLK_0);
  // SDL places keypad 0 after keypad 9, so 1 to 9 go by offset and 0 has its own case below:
  // keypad 3 gives Numpad0 + 1 + 2.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return key::Numpad0 + 1 + (k - SDLK_KP_1);
  if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
  // SDL's codes for F13 and up do not follow on from F12, so they need a range of their own: F14
  // gives F1 + 12 + 1.
  if (k >= SDLK_F13 && k <= SDLK_F24) return key::F1 + 12 + (k - SDLK_F13);
  switch (k) {
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_SPACE: return key::Space;
    case SDLK_KP_0: return key::Numpad0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    default: return 0;
  }
}

// Buttons count from 1, which leaves 0 to mean no match; the d-pad buttons end there too, and
// handle() then tries dpad_dir().
int logical_button(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return 1;  // south
    case SDL_CONTROLLER_BUTTON_B: return 2;  // east
    case SDL_CONTROLLER_BUTTON_X: return 3;  // west
    case SDL_CONTROLLER_BUTTON_Y: return 4;  // north
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 6;
    case SDL_CONTROLLER_BUTTON_BACK: return 7;
    case SDL_CONTROLLER_BUTTON_START: return 8;
    default: return 0;
  }
}

namespace {
// No match is -1 here, since 0 is a valid direction index.
int dpad_dir(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kStickLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kStickRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kStickUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kStickDown;
    default: return -1;
  }
}
}  // namespace

EventInput::~EventInput() {
  for (auto& p : pads_)
    if (p.gc) SDL_GameControllerClose(p.gc);
}

void EventInput::set_window_size(int w, int h) {
  // A size of zero or less is ignored, so finger positions go on being scaled by the last usable
  // one.
  if (w <= 0 || h <= 0) return;
  win_w_ = w;
  win_h_ = h;
  in_.set_window_size(w, h);
}

// Finds the record for a controller or adds one, so a button or axis event is kept even when no
// handle has been opened for that id.
EventInput::Pad& EventInput::pad(SDL_JoystickID id) {
  for (auto& p : pads_)
    if (p.id == id) return p;
  pads_.push_back(Pad{});
  pads_.back().id = id;
  return pads_.back();
}

void EventInput::pad_axis(Pad& p, int axis, int value) {
  // Each direction is tested against the lower limit only while it is already on: a push to 17000
  // turns right on, easing back to 12000 keeps it, and 10900 lets it go. The negative side mirrors
  // this for left and up.
  auto set = [&](int neg, int pos) {
    const bool was_neg = p.axis[static_cast<size_t>(neg)], was_pos = p.axis[static_cast<size_t>(pos)];
    p.axis[static_cast<size_t>(neg)] = value < -(was_neg ? kAxisOff : kAxisOn);
    p.axis[static_cast<size_t>(pos)] = value > (was_pos ? kAxisOff : kAxisOn);
  };
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) set(kStickLeft, kStickRight);
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) set(kStickUp, kStickDown);
}

// Several controllers act as one: a button is down while any holds it.
void EventInput::sync_pads() {
  for (int b = 1; b < kButtons; ++b) {
    const auto i = static_cast<size_t>(b);
    const bool now = std::any_of(pads_.begin(), pads_.end(), [i](const Pad& p) { return p.buttons[i]; });
    // Only changes are passed on, so letting go of a button on one controller sends nothing while
    // another still holds it.
    if (now != sent_buttons_[i]) {
      sent_buttons_[i] = now;
      if (now) in_.button_down(b);
      else in_.button_up(b);
    }
  }
  for (int d = 0; d < kStickDirs; ++d) {
    const auto i = static_cast<size_t>(d);
    // D-pad and stick are stored apart and joined only here, so centring the stick does not cancel
    // a held d-pad direction.
    const bool now = std::any_of(pads_.begin(), pads_.end(), [i](const Pad& p) { return p.dpad[i] || p.axis[i]; });
    if (now != sent_dirs_[i]) {
      sent_dirs_[i] = now;
      in_.stick(d, now);
    }
  }
}

// Both ids must match, as a finger id is only meaningful within its touch device; -1 means the
// finger holds no slot.
int EventInput::finger_slot(SDL_TouchID t, SDL_FingerID f) const {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].used && fingers_[i].touch == t && fingers_[i].finger == f) return static_cast<int>(i);
  return -1;
}

// Clicks are sent in layer units, whereas touch() is given the window position unconverted.
void EventInput::press_at(double wx, double wy) {
  double lx = 0, ly = 0;
  in_.letterbox().to_layer(wx, wy, lx, ly);
  in_.click(lx, ly);
}

bool EventInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;  // held keys are the runtime's business
      const int code = logical_key(e.key.keysym.sym);
      if (code == 0) return false;
      if (e.type == SDL_KEYDOWN) in_.key_down(code);
      else in_.key_up(code);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
      if (!gc) return true;
      // For this event `which` is a device index, but the later events carry the instance id, so
      // the record is keyed by the instance id.
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
      Pad& p = pad(id);
      // SDL counts opens of the same controller, so this close drops only the extra one and the
      // stored handle stays valid.
      if (p.gc) SDL_GameControllerClose(gc);  // already open
      else p.gc = gc;
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == e.cdevice.which; });
      if (it != pads_.end()) {
        if (it->gc) SDL_GameControllerClose(it->gc);
        pads_.erase(it);
        // With the record gone, whatever this controller alone was holding is now sent as
        // released.
        sync_pads();
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad& p = pad(e.cbutton.which);
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (const int b = logical_button(e.cbutton.button)) p.buttons[static_cast<size_t>(b)] = down;
      else if (const int d = dpad_dir(e.cbutton.button); d >= 0) p.dpad[static_cast<size_t>(d)] = down;
      else return false;
      sync_pads();
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      pad_axis(pad(e.caxis.which), e.caxis.axis, e.caxis.value);
      sync_pads();
      return true;
    }
    case SDL_FINGERDOWN: {
      int slot = -1;
      for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
          slot = static_cast<int>(i);
          break;
        }
      const double x = e.tfinger.x * win_w_, y = e.tfinger.y * win_h_;
      press_at(x, y);  // a fifth finger still taps
      // With the slots full, the finger is not recorded, and its later motion and release find no
      // slot and do nothing.
      if (slot < 0) return true;
      fingers_[static_cast<size_t>(slot)] = Finger{true, e.tfinger.touchId, e.tfinger.fingerId};
      in_.touch(slot, true, x, y);
      return true;
    }
    case SDL_FINGERMOTION: {
      const int slot = finger_slot(e.tfinger.touchId, e.tfinger.fingerId);
      if (slot >= 0) in_.touch(slot, true, e.tfinger.x * win_w_, e.tfinger.y * win_h_);
      return true;
    }
    case SDL_FINGERUP: {
      const int slot = finger_slot(e.tfinger.touchId, e.tfinger.fingerId);
      if (slot >= 0) {
        // The release is sent before the slot is cleared for the next finger to take.
        in_.touch(slot, false, e.tfinger.x * win_w_, e.tfinger.y * win_h_);
        fingers_[static_cast<size_t>(slot)] = Finger{};
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch screens send their own finger events; SDL's copies as mouse are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) press_at(e.button.x, e.button.y);
      // The click above is sent in either case; only the imitated touch depends on mouse_touch_
      // and on no real finger holding slot 0.
      if (mouse_touch_ && !fingers_[0].used) in_.touch(0, down, e.button.x, e.button.y);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return false;
      if (mouse_touch_ && !fingers_[0].used) in_.touch(0, true, e.motion.x, e.motion.y);
      return true;
    }
    default: return false;
  }
}

// The sent_ records are cleared along with in_, so the next sync_pads() compares against the
// released state. A button still physically held stays up until a new press event arrives, and a
// finger still down has lost its slot, so its later motion and release are ignored.
void EventInput::release_all() {
  in_.release_all();
  for (auto& p : pads_) {
    p.buttons.fill(false);
    p.dpad.fill(false);
    p.axis.fill(false);
  }
  sent_buttons_.fill(false);
  sent_dirs_.fill(false);
  fingers_.fill(Finger{});
}

}  // namespace rt::sdl
