#pragma once
#include <cstdint>
#include <vector>

#include "runtime/catalogue.h"

namespace rt {

// Sounds play on the frame clock: each has a length in frames in the
// catalogue, and is_playing follows that clock, so play is the same headless
// and windowed. The audio device only renders the voices listed here.
class SoundClock {
 public:
  struct Voice {
    uint64_t id;
    SoundId sound;
    int left;   // frames still to play, this one included
    bool loop;
  };

  void play(SoundId s) { start(s, false); }
  void loop(SoundId s) { start(s, true); }
  void restart(SoundId s) {
    stop(s);
    play(s);
  }
  void stop(SoundId s);
  void stop_all() { voices_.clear(); }
  bool is_playing(SoundId s) const;
  void set_volume(SoundId s, double v);
  double volume(SoundId s) const;

  // One frame passes.
  void advance();
  const std::vector<Voice>& voices() const { return voices_; }

 private:
  void start(SoundId s, bool loop);
  std::vector<Voice> voices_;
  std::vector<double> volumes_;
  uint64_t next_id_ = 1;
};

}  // namespace rt
