// Every sound the soldier game plays, synthesised. Lengths are frames of the
// 60 Hz clock; the rocket's launch sound sets how far a rocket flies (it ends
// when the sound does), so `sound8` is 40 frames: 800 pixels at 20 per frame.
#include <cmath>

#include "assets/art.h"
#include "assets/synth.h"

namespace assets {

namespace {
using synth::BandPass;
using synth::decay;
using synth::glide;
using synth::hit;
using synth::LowPass;
using synth::Noise;
using synth::Osc;

// A gunshot: a bright crack, a body thump, a dull tail.
struct Shot {
  // Hertz for the `_hz` and `thump_from`/`thump_to` fields, seconds for the `_tau` ones.
  // `describe_sounds` fills them by position, so their order matters.
  double crack_hz, crack_tau, thump_from, thump_to, thump_tau, tail_tau, tail_hz;
};

// `echo` is the delay in seconds to the first bounce, 0 for none. The lambda holds its own copies
// of the noise, filters and history, and `mutable` lets them advance from one sample to the next.
std::vector<float> gunshot(int frames, int rate, double peak, Shot s, uint32_t seed, double echo = 0) {
  Noise n(seed);
  BandPass crack;
  LowPass tail, thump_lp;
  Osc thump;
  std::vector<double> history;
  return synth::render(frames, rate, peak, [=](double t, size_t i) mutable {
    // Drawn once per sample: crack and tail filter the same noise, so they sound like one event.
    const double w = n.white();
    double v = crack.run(w, s.crack_hz, 1.2, rate) * decay(t, s.crack_tau) * 1.6;
    v += thump_lp.run(thump.sine(glide(t, s.thump_from, s.thump_to, 0.03), rate), 400, rate) *
         hit(t, 0.002, s.thump_tau) * 1.1;
    v += tail.run(w, s.tail_hz, rate) * hit(t, 0.004, s.tail_tau) * 1.4;
    // Soft clipping bends the loud onset into (-1, 1) and thickens it. The bounces added below may
    // pass 1 again, which is harmless because `render` rescales to `peak`.
    v = std::tanh(v * 1.5);
    if (echo > 0) {
      // A far wall answering, twice.
      history.push_back(v);
      const size_t d1 = static_cast<size_t>(echo * rate), d2 = 2 * d1;
      // `history` holds the dry signal, stored before any bounce is added, so the echoes never
      // feed back on themselves. The `i >= d1` test keeps the unsigned index from wrapping.
      if (i >= d1) v += 0.35 * history[i - d1];
      if (i >= d2) v += 0.15 * history[i - d2];
    }
    return v;
  });
}

// The 24 frames here (0.4 s) appear again in `describe_sounds`; every sound gives its length in
// both places, so change them together.
std::vector<float> launcher_thump(int rate) {
  Noise n(0x5A11);
  Osc o;
  LowPass lp;
  return synth::render(24, rate, 0.8, [=](double t, size_t) mutable {
    const double body = o.sine(glide(t, 240, 70, 0.06), rate) * hit(t, 0.003, 0.09);
    const double puff = lp.run(n.white(), glide(t, 3000, 300, 0.05), rate) * hit(t, 0.002, 0.06);
    // The weights push the sum well past 1 at the onset, so `tanh` flattens it into a dense thud.
    return std::tanh(1.8 * body + 1.2 * puff);
  });
}

std::vector<float> rocket_ignition(int rate) {
  Noise n(0xF1E);
  BandPass bp;
  LowPass lp;
  return synth::render(30, rate, 0.7, [=](double t, size_t) mutable {
    const double w = n.white();
    // Swells for 0.06 s while its band climbs from 400 towards 2200 Hz; the pop below covers that
    // slow start.
    const double roar = bp.run(w, glide(t, 400, 2200, 0.15), 0.9, rate) * hit(t, 0.06, 0.25);
    const double pop = lp.run(w, 800, rate) * hit(t, 0.002, 0.03) * 2.0;
    return roar + pop;
  });
}

std::vector<float> rocket_flight(int rate) {
  Noise n(0xBEEF);
  BandPass bp;
  LowPass lp;
  Osc flutter;
  return synth::render(40, rate, 0.55, [=](double t, size_t) mutable {
    const double w = n.white();
    // The centre swings between 1100 and 1500 Hz, nine times a second.
    const double hiss = bp.run(w, 1300 + 200 * flutter.sine(9, rate), 0.8, rate);
    const double rumble = lp.run(w, 180, rate) * 3.0;
    // The slow decay keeps the flight audible to its end: at 0.667 s the envelope is still
    // exp(-0.637 / 0.5), about 0.28, and the fade in `render` closes it.
    return (hiss + rumble) * hit(t, 0.03, 0.5);
  });
}

std::vector<float> explosion(int rate) {
  Noise n(0xB00B);
  LowPass lp1, lp2;
  Osc sub;
  // A separate generator, so the crackle's pops do not line up with peaks in the roar.
  Noise crackle(0xC4AC);
  return synth::render(90, rate, 0.95, [=](double t, size_t) mutable {
    const double w = n.white();
    // Brown-ish roar whose brightness falls as it dies away.
    const double roar = lp2.run(lp1.run(w, glide(t, 4000, 250, 0.25), rate), 1200, rate) * hit(t, 0.005, 0.45);
    const double boom = sub.sine(glide(t, 90, 38, 0.2), rate) * hit(t, 0.004, 0.35);
    const double c = crackle.white();
    // `c` is spread evenly over [-1, 1), so 0.015 / 2 = 0.75 % of samples pass, about one in 133:
    // sparse clicks rather than hiss.
    const double pops = (c > 0.985 ? c : 0.0) * decay(t, 0.35) * 0.8;
    // The roar has passed two low-passes and lost much of its level, hence its large weight.
    return std::tanh(3.0 * roar + 1.3 * boom + pops);
  });
}

std::vector<float> clink(int rate) {
  Noise n(0xC11);
  Osc a, b, c;
  LowPass lp;
  return synth::render(10, rate, 0.5, [=](double t, size_t) mutable {
    // The partials are not whole multiples of the lowest (3420 / 2150 is about 1.59), which makes
    // the ring metallic instead of a musical note.
    const double ring = (a.sine(2150, rate) + 0.7 * b.sine(3420, rate) + 0.4 * c.sine(5230, rate)) * decay(t, 0.035);
    const double thud = lp.run(n.white(), 500, rate) * decay(t, 0.02) * 3.0;
    return ring + thud;
  });
}

std::vector<float> death(int rate) {
  Noise n(0xDEAD);
  LowPass lp;
  BandPass formant, formant2;
  Osc voice;
  return synth::render(45, rate, 0.8, [=](double t, size_t) mutable {
    const double splat = lp.run(n.white(), glide(t, 2500, 300, 0.06), rate) * hit(t, 0.002, 0.08) * 2.5;
    // A short, falling grunt.
    const double pitch = glide(t, 170, 85, 0.25);
    const double src = voice.saw(pitch, rate);
    // Two resonances at 650 and 1100 Hz give the buzzing saw a vowel-like colour. The shifted time
    // starts the grunt 0.03 s after the splat, as `hit` returns 0 for negative times.
    const double grunt = (formant.run(src, 650, 4, rate) + 0.6 * formant2.run(src, 1100, 5, rate)) *
                         hit(t - 0.03, 0.04, 0.22);
    return std::tanh(splat + 1.4 * grunt);
  });
}

std::vector<float> flesh_hit(int rate) {
  Noise n(0x417);
  LowPass lp;
  Osc o;
  return synth::render(10, rate, 0.6, [=](double t, size_t) mutable {
    // A dull slap of noise over a quick pitch drop; both are nearly gone well before the 10 frames
    // end.
    return lp.run(n.white(), 1400, rate) * decay(t, 0.025) * 2.0 +
           o.sine(glide(t, 210, 80, 0.02), rate) * hit(t, 0.002, 0.04);
  });
}

std::vector<float> squelch(int rate) {
  Noise n(0x5C1);
  BandPass bp;
  return synth::render(14, rate, 0.5, [=](double t, size_t) mutable {
    // The band sweeps between 200 and 1200 Hz 18 times a second, and that wobble makes the noise
    // sound wet.
    return bp.run(n.white(), 700 + 500 * std::sin(synth::kTau * 18 * t), 3, rate) * hit(t, 0.01, 0.05);
  });
}

std::vector<float> ready_chirp(int rate) {
  // Two rising radio beeps over a little static: the camera is on you.
  Noise n(0x2AD10);
  Osc o;
  BandPass bp;
  return synth::render(40, rate, 0.45, [=](double t, size_t) mutable {
    // The pitch changes at 0.16 s, inside the silence between the beeps, so the jump is not heard.
    const double hz = t < 0.16 ? 880 : 1320;
    // Restarts the envelope clock for the second beep: at t = 0.25 it reads 0.05.
    const double t0 = t < 0.16 ? t : t - 0.2;
    // Open for 0.12 s, shut until 0.2 s, then open for 0.14 s. Only the tone is gated; the static
    // runs on beneath.
    const double gate = (t < 0.12 || (t > 0.2 && t < 0.34)) ? 1.0 : 0.0;
    const double tone = (0.7 * o.sine(hz, rate) + 0.3 * o.square(hz, rate)) * gate * hit(t0, 0.005, 0.12);
    const double hiss = bp.run(n.white(), 2500, 1, rate) * 0.15 * decay(t, 0.3);
    return tone + hiss;
  });
}

}  // namespace

// The gunshots need lambdas to bind their parameters; the other sounds take only the rate and are
// passed as they are.
void describe_sounds() {
  add_sound("pistol", 18, [](int rate) {
    return gunshot(18, rate, 0.7, {2400, 0.025, 160, 70, 0.05, 0.08, 900}, 0x9157);
  });
  add_sound("rifle", 12, [](int rate) {
    return gunshot(12, rate, 0.65, {3000, 0.018, 190, 90, 0.04, 0.05, 1100}, 0x41F1);
  });
  add_sound("shotgun", 40, [](int rate) {
    return gunshot(40, rate, 0.9, {1500, 0.04, 110, 45, 0.09, 0.2, 600}, 0x5607);
  });
  add_sound("sniper_shot", 60, [](int rate) {
    // Bounces at 0.17 and 0.34 s fit well inside this sound's one second.
    return gunshot(60, rate, 0.9, {3600, 0.03, 140, 55, 0.07, 0.14, 800}, 0x5419, 0.17);
  });
  add_sound("gr_launcher", 24, launcher_thump);
  add_sound("rocket", 30, rocket_ignition);
  add_sound("sound8", 40, rocket_flight);
  add_sound("sound3", 90, explosion);
  add_sound("sound4", 10, clink);
  add_sound("sound9", 45, death);
  add_sound("sound10", 10, flesh_hit);
  add_sound("sound11", 14, squelch);
  add_sound("sound14", 40, ready_chirp);
}

}  // namespace assets
