// The mixer follows the sound clock and renders the same buffer for the same sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/game.h"
#include "runtime/sdl/mixer.h"

namespace {

// Drives the mixer without an audio device: sounds are started, stopped or changed on a
// SoundClock, follow() brings the mixer's voices in line with it, and render() fills a buffer
// whose samples are checked. A change on the clock is not heard until follow() has run, so each
// test calls it before rendering. Most sounds here are plain tones or ramps set by hand, so levels
// can be compared directly.
constexpr int kRate = 48000;
// 800 samples per channel for one game frame at 60 frames a second.
constexpr int kPerFrame = kRate / 60;

// The length is in game frames, not samples; the samples are set separately on the mixer.
rt::SoundId test_sound(const char* name, int frames) {
  return rt::Catalogue::get().describe_sound(name, frames);
}

// A steady tone, so levels are easy to read.
std::vector<float> tone(int samples, float level) { return std::vector<float>(static_cast<size_t>(samples), level); }

// Here frames means samples per channel. The buffer is interleaved stereo, so sample i is at 2 * i
// on the left and 2 * i + 1 on the right.
std::vector<float> render(rt::sdl::Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(2 * frames));
  m.render(out.data(), frames);
  return out;
}

TEST(Mixer, TheSameSoundsRenderTheSameBuffer) {
  game::register_all();
  // Every synthesised sound of the catalogue, started in the same frames.
  auto run = [] {
    // Each run gets its own mixer and clock, so nothing carries over from the first to the second.
    rt::sdl::Mixer m(kRate);
    m.load_catalogue();
    rt::SoundClock clock;
    std::vector<float> all;
    const char* names[] = {"pistol", "sound3", "sound8", "rifle", "sound9"};
    for (int f = 0; f < 40; ++f) {
      // One sound starts in each of the first five frames, so they overlap.
      if (f < 5) clock.play(rt::Catalogue::get().find_sound(names[f]));
      if (f == 12) clock.set_volume(rt::Catalogue::get().find_sound("sound3"), 0.4);
      clock.advance();
      m.follow(clock);
      const auto b = render(m, kPerFrame);
      all.insert(all.end(), b.begin(), b.end());
    }
    return all;
  };
  const std::vector<float> a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a, b);
  double energy = 0;
  for (float v : a) {
    ASSERT_TRUE(std::isfinite(v));
    ASSERT_LE(std::abs(v), 1.0f);
    // Two silent buffers would also be equal; the sum rules that out.
    energy += v * v;
  }
  EXPECT_GT(energy, 1.0) << "the sounds were heard";
}

TEST(Mixer, VoicesStartAtTheirFirstSampleAndFadeOutWhenTheClockStops) {
  const rt::SoundId s = test_sound("mix_tone", 30);
  rt::sdl::Mixer m(kRate);
  std::vector<float> ramp(30 * kPerFrame);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 100) / 400.0f;
  m.set_samples(s, ramp);
  rt::SoundClock clock;
  clock.play(s);
  m.follow(clock);
  const auto first = render(m, 200);
  // Mono on both channels, from sample 0, at the mixer's fixed headroom.
  const float k = first[2 * 50] / ramp[50];
  // The gain is measured at sample 50, where the ramp is 0.125, and then has to hold for all 200
  // samples.
  EXPECT_GT(k, 0.3f);
  for (int i = 0; i < 200; ++i) {
    EXPECT_FLOAT_EQ(first[2 * static_cast<size_t>(i)], first[2 * static_cast<size_t>(i) + 1]);
    EXPECT_NEAR(first[2 * static_cast<size_t>(i)], ramp[static_cast<size_t>(i)] * k, 1e-6);
  }
  clock.stop(s);
  m.follow(clock);
  const auto tail = render(m, kPerFrame);
  // Gone within about 5 ms, without a jump.
  const size_t gone = static_cast<size_t>(kRate * 0.006);
  // The margin is 6 ms, or 288 samples, and the rest of the 800 must be exactly zero.
  for (size_t i = gone; i < static_cast<size_t>(kPerFrame); ++i) EXPECT_EQ(tail[2 * i], 0.0f);
  EXPECT_EQ(m.voices(), 0u);
}

TEST(Mixer, PerSoundVolumeGlidesToItsLevel) {
  const rt::SoundId s = test_sound("mix_level", 60);
  rt::sdl::Mixer m(kRate);
  m.set_samples(s, tone(60 * kPerFrame, 0.5f));
  rt::SoundClock clock;
  clock.play(s);
  m.follow(clock);
  const float full = render(m, kPerFrame)[2 * 100];
  clock.set_volume(s, 0.25);
  m.follow(clock);
  const auto b = render(m, kPerFrame);
  EXPECT_GT(b[0], full * 0.9f) << "no step at the change";
  // The glide has to be finished by the last sample of a single game frame.
  EXPECT_NEAR(b[2 * (kPerFrame - 1)], full * 0.25f, 1e-5);
}

TEST(Mixer, LoopsWrapAndPlainSoundsEndWithTheirSamples) {
  const rt::SoundId looped = test_sound("mix_loop", 2), once = test_sound("mix_once", 2);
  rt::sdl::Mixer m(kRate);
  // Only 100 samples are given although the sound is described as 2 frames long, so the loop must
  // wrap at the samples' end. Sample 340 is in the fourth pass.
  m.set_samples(looped, tone(100, 0.5f));
  m.set_samples(once, tone(100, 0.25f));
  rt::SoundClock clock;
  clock.loop(looped);
  m.follow(clock);
  auto b = render(m, 350);
  EXPECT_GT(b[2 * 340], 0.0f) << "the loop came round again";
  clock.stop_all();
  m.follow(clock);
  // This render lets the stopped loop fade out, so the next buffer holds only the plain sound.
  render(m, kPerFrame);
  clock.play(once);
  m.follow(clock);
  b = render(m, 350);
  EXPECT_GT(b[2 * 50], 0.0f);
  EXPECT_EQ(b[2 * 150], 0.0f);
}

TEST(Mixer, ManyLoudSoundsAreLimitedNotClipped) {
  const rt::SoundId s = test_sound("mix_loud", 60);
  rt::sdl::Mixer m(kRate);
  m.set_samples(s, tone(60 * kPerFrame, 1.0f));
  rt::SoundClock clock;
  for (int i = 0; i < 10; ++i) clock.play(s);
  m.follow(clock);
  // Ten full-level tones would add up to far more than 1. The lower bound also rejects a limiter
  // that turns the sum down too much, from the first sample on.
  for (float v : render(m, 500)) {
    EXPECT_LE(v, 1.0f);
    EXPECT_GT(v, 0.8f);
  }
}

}  // namespace
