#pragma once
// The audio device: mixes what the sound clock plays. With no device (a
// server, a muted run) the game simply plays silent.
#include <SDL2/SDL.h>

#include <iosfwd>
#include <memory>

#include "runtime/sdl/mixer.h"

namespace rt::sdl {

class Audio {
 public:
  Audio(double volume, std::ostream& log);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool playing() const { return dev_ != 0; }
  // After each frame.
  void follow(const SoundClock& clock);

 private:
  static void callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID dev_ = 0;
  bool subsystem_ = false;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace rt::sdl
