// Every sound the first subsystem plays is described and synthesises to its length.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game.h"
#include "runtime/catalogue.h"

namespace {

// Looks up each listed sound in the catalogue, checks its stated length against a plausible
// window, then synthesises it and checks the samples. The one table drives all the tests, and
// register_all must run before a name is looked up. Lengths are in frames of a sixtieth of a
// second, so the sample count follows from frames and rate.
const struct {
  const char* name;
  int min_frames, max_frames;
} kSounds[] = {
    {"pistol", 6, 40},       {"rifle", 4, 20},   {"shotgun", 15, 60}, {"sniper_shot", 20, 90},
    {"rocket", 10, 60},      {"gr_launcher", 8, 40}, {"sound3", 40, 150}, {"sound4", 4, 30},
    {"sound9", 15, 90},      {"sound10", 4, 30}, {"sound11", 4, 30},  {"sound14", 10, 90},
    // The rocket flies until its launch sound ends, between 10 and 43 frames.
    {"sound8", 20, 43},
};

TEST(Sounds, EachIsDescribedWithAPlausibleLength) {
  game::register_all();
  for (const auto& s : kSounds) {
    const rt::SoundId id = rt::Catalogue::get().find_sound(s.name);
    // Stops here on an unknown name, because the info lookup below needs a valid id.
    ASSERT_TRUE(id.valid()) << s.name;
    const rt::SoundInfo& info = rt::Catalogue::get().info(id);
    EXPECT_TRUE(info.described) << s.name;
    EXPECT_TRUE(info.synth) << s.name;
    EXPECT_GE(info.frames, s.min_frames) << s.name;
    EXPECT_LE(info.frames, s.max_frames) << s.name;
  }
}

TEST(Sounds, EachSynthesisesItsLengthDeterministicallyAndEndsQuietly) {
  game::register_all();
  for (const auto& s : kSounds) {
    const rt::SoundInfo& info = rt::Catalogue::get().info(rt::Catalogue::get().find_sound(s.name));
    for (int rate : {22050, 44100, 48000}) {
      const std::vector<float> a = info.synth(rate);
      // 20 frames at 22050 make 7350 samples. A wrong size ends the test before back() could be
      // called on an empty buffer.
      ASSERT_EQ(a.size(), static_cast<size_t>(std::llround(info.frames * rate / 60.0))) << s.name << " " << rate;
      float peak = 0;
      for (float v : a) {
        ASSERT_TRUE(std::isfinite(v)) << s.name;
        peak = std::max(peak, std::abs(v));
      }
      EXPECT_GT(peak, 0.2f) << s.name;
      EXPECT_LE(peak, 1.0f) << s.name;
      // A last sample far from zero would jump to silence and be heard as a click.
      EXPECT_LT(std::abs(a.back()), 0.01f) << s.name << " ends on a click";
      if (rate == 44100) {
        // Any noise in a synth has to repeat exactly, so two calls must match sample for sample.
        EXPECT_EQ(a, info.synth(rate)) << s.name;
      }
    }
  }
}

TEST(Sounds, DifferentSoundsSoundDifferent) {
  game::register_all();
  std::vector<std::vector<float>> all;
  for (const auto& s : kSounds) all.push_back(rt::Catalogue::get().info(rt::Catalogue::get().find_sound(s.name)).synth(22050));
  // Starting j after i compares each pair once and never a sound with itself.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << kSounds[i].name << " " << kSounds[j].name;
}

}  // namespace
