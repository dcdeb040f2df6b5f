/*
 * Keeps the list of playing voices and counts each down by one per advance(), with lengths taken
 * from the catalogue.
 */
#include "runtime/sound.h"

#include <algorithm>

namespace rt {

void SoundClock::start(SoundId s, bool loop) {
  if (!s.valid()) return;
  voices_.push_back(Voice{next_id_++, s, Catalogue::get().info(s).frames, loop});
}

void SoundClock::stop(SoundId s) {
  std::erase_if(voices_, [&](const Voice& v) { return v.sound == s; });
}

bool SoundClock::is_playing(SoundId s) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == s; });
}

void SoundClock::set_volume(SoundId s, double v) {
  if (!s.valid()) return;
  size_t i = static_cast<size_t>(s.v);
  // Skipped sounds are filled with 1.0, the same value volume() gives for an index past the end.
  if (volumes_.size() <= i) volumes_.resize(i + 1, 1.0);
  volumes_[i] = std::clamp(v, 0.0, 1.0);
}

double SoundClock::volume(SoundId s) const {
  size_t i = static_cast<size_t>(s.v);
  return s.valid() && i < volumes_.size() ? volumes_[i] : 1.0;
}

void SoundClock::advance() {
  for (auto& v : voices_) {
    // Loops are refilled before the sweep below, so one goes only if its catalogue length is not
    // positive.
    if (--v.left <= 0 && v.loop) v.left = Catalogue::get().info(v.sound).frames;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.left <= 0; });
}

}  // namespace rt
