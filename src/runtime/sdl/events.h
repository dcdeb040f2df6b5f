#pragma once
// SDL's events into the runtime's input sources: keys as the game's logical
// codes, game controllers as buttons 1 to 8 and four directions, fingers as
// touch devices 0 to 3 in window pixels, taps and clicks as pointer presses
// on the screen layer.
#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "runtime/input.h"

namespace rt::sdl {

// The game's code for a key, 0 for a key the game has no code for.
int logical_key(SDL_Keycode k);
// Gamepad button 1 to 8 for a controller button, 0 for the others.
int logical_button(int sdl_button);

class EventInput {
 public:
  explicit EventInput(InputState& in) : in_(in) {}
  ~EventInput();
  EventInput(const EventInput&) = delete;
  EventInput& operator=(const EventInput&) = delete;

  // The window's size in the same pixels as mouse and finger positions.
  void set_window_size(int w, int h);
  // Where no touch screen is at hand, the mouse's left button is finger 0.
  void set_mouse_is_touch(bool on) { mouse_touch_ = on; }
  // Feeds one event; false when it is none of ours.
  bool handle(const SDL_Event& e);
  // The window lost focus: nothing stays held.
  void release_all();

 private:
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* gc = nullptr;
    std::array<bool, kButtons> buttons{};
    std::array<bool, kStickDirs> dpad{}, axis{};
  };
  Pad& pad(SDL_JoystickID id);
  void pad_axis(Pad& p, int axis, int value);
  void sync_pads();
  int finger_slot(SDL_TouchID t, SDL_FingerID f) const;
  void press_at(double wx, double wy);

  InputState& in_;
  double win_w_ = kScreenW, win_h_ = kScreenH;
  bool mouse_touch_ = true;
  struct Finger {
    bool used = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };
  std::array<Finger, kTouchDevices> fingers_{};
  std::vector<Pad> pads_;
  std::array<bool, kButtons> sent_buttons_{};
  std::array<bool, kStickDirs> sent_dirs_{};
};

}  // namespace rt::sdl
