/*
 * Keeps a list of playing voices matched by id to those of the sound clock. follow() adds voices
 * and marks those to stop or change volume; render() then moves positions, gains and fades sample
 * by sample and removes what has ended. Both work on the same list and take no lock here, so
 * callers must keep them from overlapping.
 */
#include "runtime/sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {
constexpr size_t kMaxVoices = 48;
// Headroom for a few loud sounds at once before the limiter takes over.
constexpr float kMix = 0.6f;
}  // namespace

Mixer::Mixer(int rate) : rate_(rate > 0 ? rate : 44100), step_(1.0f / (0.005f * static_cast<float>(rate_))) {}

void Mixer::load_catalogue() {
  const Catalogue& c = Catalogue::get();
  for (size_t i = 0; i < c.sound_count(); ++i) {
    const SoundId id{static_cast<int16_t>(i)};
    const SoundInfo& s = c.info(id);
    // Samples already given through set_samples() stay as they are.
    if (s.described && s.synth && !has_samples(id)) set_samples(id, s.synth(rate_));
  }
}

void Mixer::set_samples(SoundId s, std::vector<float> mono) {
  if (!s.valid()) return;
  if (samples_.size() <= static_cast<size_t>(s.v)) samples_.resize(static_cast<size_t>(s.v) + 1);
  samples_[static_cast<size_t>(s.v)] = std::move(mono);
}

bool Mixer::has_samples(SoundId s) const { return samples(s.v) != nullptr; }

const std::vector<float>* Mixer::samples(int16_t s) const {
  // An empty buffer counts as no sound. render() relies on this when it wraps a loop to position 0
  // and reads there.
  if (s < 0 || static_cast<size_t>(s) >= samples_.size() || samples_[static_cast<size_t>(s)].empty()) return nullptr;
  return &samples_[static_cast<size_t>(s)];
}

void Mixer::follow(const SoundClock& clock) {
  const auto& now = clock.voices();
  for (Voice& v : voices_) {
    const auto it = std::find_if(now.begin(), now.end(), [&](const SoundClock::Voice& c) { return c.id == v.id; });
    if (it == now.end()) v.stopping = true;
    else v.target = static_cast<float>(clock.volume(it->sound));
  }
  for (const auto& c : now) {
    if (!samples(c.sound.v)) continue;
    const bool known = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == c.id; });
    if (known) continue;
    Voice v{c.id, c.sound.v};
    v.loop = c.loop;
    // Gain starts at the target, so a quiet sound does not glide down from full volume at its
    // onset.
    v.gain = v.target = static_cast<float>(clock.volume(c.sound));
    voices_.push_back(v);
  }
  // Too many at once: the oldest go first.
  if (voices_.size() > kMaxVoices) voices_.erase(voices_.begin(), voices_.end() - static_cast<std::ptrdiff_t>(kMaxVoices));
}

void Mixer::render(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
  for (Voice& v : voices_) {
    const std::vector<float>* s = samples(v.sound);
    if (!s) {
      v.fade = 0;
      continue;
    }
    for (int i = 0; i < frames; ++i) {
      if (v.pos >= s->size()) {
        if (!v.loop) break;
        v.pos = 0;
      }
      if (v.stopping) {
        v.fade -= step_;
        if (v.fade <= 0) {
          v.fade = 0;
          break;
        }
      }
      // Volume changes glide instead of stepping, which would click.
      if (v.gain != v.target) v.gain += std::clamp(v.target - v.gain, -step_, step_);
      const float x = (*s)[v.pos++] * v.gain * v.fade * kMix;
      out[2 * i] += x;
      out[2 * i + 1] += x;
    }
  }
  // A one-shot that has played out stays listed until the clock drops it. Removed sooner, its id
  // would look new to follow() and the sound would start again.
  std::erase_if(voices_, [this](const Voice& v) {
    const std::vector<float>* s = samples(v.sound);
    return v.fade <= 0 || !s || (!v.loop && v.pos >= s->size() && v.stopping);
  });
  for (int i = 0; i < 2 * frames; ++i) {
    // A soft limiter: quiet mixes pass through, loud ones bend instead of clipping.
    const float x = out[i] * master_;
    // The bend starts at 0.8 without a jump and stays within 1: an input of 1.2 gives 0.8 + 0.2 *
    // tanh(2), about 0.993.
    out[i] = std::abs(x) < 0.8f ? x : std::copysign(0.8f + 0.2f * std::tanh((std::abs(x) - 0.8f) / 0.2f), x);
  }
}

}  // namespace rt::sdl
