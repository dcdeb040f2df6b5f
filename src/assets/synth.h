#pragma once
// A small synthesiser for sound effects: noise, oscillators, envelopes and
// filters, all deterministic (our own fixed-seed noise, never the gameplay
// generator), so a sound renders to the same samples every time.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kTau = 6.283185307179586;

// White noise in [-1, 1) from a fixed seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  double white() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ >> 8) * (2.0 / 16777216.0) - 1.0;
  }

 private:
  uint32_t s_;
};

// One-pole low-pass; high-pass is the input minus it.
class LowPass {
 public:
  double run(double x, double cutoff, int rate) {
    const double a = 1.0 - std::exp(-kTau * cutoff / rate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// State-variable filter: band-pass around `centre` with quality q.
class BandPass {
 public:
  double run(double x, double centre, double q, int rate) {
    const double f = 2.0 * std::sin(kTau * 0.5 * std::min(centre, rate * 0.45) / rate);
    const double d = 1.0 / q;
    low_ += f * band_;
    const double high = x - low_ - d * band_;
    band_ += f * high;
    return band_;
  }

 private:
  double low_ = 0, band_ = 0;
};

// A sine whose frequency may change every sample.
class Osc {
 public:
  double sine(double hz, int rate) { return std::sin(step(hz, rate)); }
  double square(double hz, int rate) { return std::sin(step(hz, rate)) >= 0 ? 1.0 : -1.0; }
  double saw(double hz, int rate) { return std::fmod(step(hz, rate), kTau) / kTau * 2.0 - 1.0; }

 private:
  double step(double hz, int rate) {
    const double p = phase_;
    phase_ = std::fmod(phase_ + kTau * hz / rate, kTau * 1024.0);
    return p;
  }
  double phase_ = 0;
};

inline double decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }
// Rises over `attack` seconds, then decays with `tau`.
inline double hit(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}
// Exponential glide from a to b with time constant tau.
inline double glide(double t, double a, double b, double tau) { return b + (a - b) * std::exp(-t / tau); }

// Renders `frames` of the 60 Hz clock at `rate`, calling f(t, sample) for each
// sample, then scales the result to the given peak and fades the last few
// milliseconds so a sound never ends on a click.
template <class F>
std::vector<float> render(int frames, int rate, double peak, F&& f) {
  const size_t n = static_cast<size_t>(std::llround(double(frames) * rate / 60.0));
  std::vector<double> buf(n);
  double top = 0;
  for (size_t i = 0; i < n; ++i) {
    buf[i] = f(double(i) / rate, i);
    top = std::max(top, std::abs(buf[i]));
  }
  const double gain = top > 0 ? peak / top : 0;
  const size_t fade = std::min(n, static_cast<size_t>(rate / 200));
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    double g = gain;
    if (i + fade >= n && fade > 0) g *= double(n - i) / double(fade);
    out[i] = static_cast<float>(buf[i] * g);
  }
  return out;
}

}  // namespace synth
