#pragma once
#include <cstdint>

namespace rt {

// The gameplay random source: xoshiro256** seeded through splitmix64, so a
// seed gives the same sequence on every compiler and platform. Drawing code
// must never draw from it, or headless and windowed runs would part ways.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint64_t next_u64();
  double unit();  // [0, 1)

  double random(double n) { return unit() * n; }                          // [0, n)
  double random_range(double a, double b) { return a + unit() * (b - a); }  // [a, b)
  double irandom(double n);                                                // whole 0..n
  double irandom_range(double a, double b);                                // whole a..b
  bool chance(double n) { return unit() * n < 1.0; }                     // 1 in n

 private:
  uint64_t s_[4];
};

}  // namespace rt
