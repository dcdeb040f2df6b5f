/*
 * Produces a repeatable sequence from a 64-bit seed; each draw, whole or fractional, advances the
 * shared four-word state once, so the order of calls decides later results.
 */
#include "runtime/random.h"

#include <cmath>
#include <utility>

namespace rt {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& s : s_) s = splitmix(x);
}

uint64_t Random::next_u64() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The shift leaves 53 bits, which a double holds exactly, so the result never rounds up to 1.
double Random::unit() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

// irandom(2.6) gives 0 to 3, irandom(-3) gives -3 to 0.
double Random::irandom(double n) {
  const double hi = std::round(n);
  if (hi < 0) return -irandom(-n);
  return std::floor(unit() * (hi + 1));
}

double Random::irandom_range(double a, double b) {
  double lo = std::round(a), hi = std::round(b);
  if (hi < lo) std::swap(lo, hi);
  return lo + std::floor(unit() * (hi - lo + 1));
}

}  // namespace rt
