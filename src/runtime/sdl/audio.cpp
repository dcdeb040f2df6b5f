/*
 * Opens the default output device and lets SDL's audio thread pull stereo float frames from a
 * mixer. The mixer is shared with follow(), which holds the device lock so that the callback
 * cannot run during the update. A failed start leaves dev_ at 0, and follow() then does nothing.
 */
#include "runtime/sdl/audio.h"

#include <ostream>

namespace rt::sdl {

Audio::Audio(double volume, std::ostream& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log << "soldier: no audio (" << SDL_GetError() << "), playing silent\n";
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Audio::callback;
  want.userdata = this;
  dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev_ == 0) {
    log << "soldier: no audio device (" << SDL_GetError() << "), playing silent\n";
    return;
  }
  // Sounds are made at the device's own rate, so nothing resamples them.
  mixer_ = std::make_unique<Mixer>(have.freq);
  mixer_->load_catalogue();
  mixer_->set_master(volume);
  // The device opens paused, so the mixer has its sounds and volume before it is asked for frames.
  SDL_PauseAudioDevice(dev_, 0);
}

Audio::~Audio() {
  // Closing stops the callback before mixer_ is destroyed.
  if (dev_) SDL_CloseAudioDevice(dev_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::follow(const SoundClock& clock) {
  if (!dev_) return;
  SDL_LockAudioDevice(dev_);
  mixer_->follow(clock);
  SDL_UnlockAudioDevice(dev_);
}

void Audio::callback(void* self, Uint8* stream, int len) {
  auto* a = static_cast<Audio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = len / static_cast<int>(2 * sizeof(float));
  if (a->mixer_) a->mixer_->render(out, frames);
  else SDL_memset(stream, 0, static_cast<size_t>(len));
}

}  // namespace rt::sdl
