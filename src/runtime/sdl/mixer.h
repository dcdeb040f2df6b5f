#pragma once
// Mixes the synthesised sounds as the sound clock says: a voice the clock
// starts begins at its first sample, one the clock drops fades out within a
// few milliseconds. Pure arithmetic, so it renders the same buffer for the
// same sounds; the audio device calls render() from its own thread, under
// the device lock.
#include <cstdint>
#include <vector>

#include "runtime/sound.h"

namespace rt::sdl {

class Mixer {
 public:
  explicit Mixer(int rate);
  int rate() const { return rate_; }

  // Synthesises every described sound of the catalogue at this rate.
  void load_catalogue();
  void set_samples(SoundId s, std::vector<float> mono);
  bool has_samples(SoundId s) const;

  // After each frame: start the clock's new voices, let go of the ones it
  // stopped, take each sound's volume.
  void follow(const SoundClock& clock);
  void set_master(double v) { master_ = static_cast<float>(v < 0 ? 0 : (v > 1 ? 1 : v)); }

  // Interleaved stereo, `frames` sample pairs, overwritten.
  void render(float* out, int frames);
  size_t voices() const { return voices_.size(); }

 private:
  struct Voice {
    uint64_t id;
    int16_t sound;
    size_t pos = 0;
    bool loop = false;
    bool stopping = false;
    float gain = 1, target = 1;
    float fade = 1;  // falls to 0 once stopping
  };
  const std::vector<float>* samples(int16_t s) const;
  int rate_;
  float master_ = 1;
  float step_;  // gain change per sample: about 5 ms from full to none
  std::vector<std::vector<float>> samples_;
  std::vector<Voice> voices_;
};

}  // namespace rt::sdl
