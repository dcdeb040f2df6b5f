#pragma once
// The fixed logic rate: time passes in, whole frames come out, never more than
// 60 a second however fast the display runs, and a long stall (a dragged
// window, a debugger) is dropped rather than raced through.
#include <algorithm>
#include <cmath>

namespace rt::sdl {

class FrameClock {
 public:
  explicit FrameClock(double hz = 60, int max_catch_up = 4) : step_(1.0 / hz), max_(max_catch_up) {}

  // `seconds` have passed since the last call: how many frames to run now.
  int advance(double seconds) {
    acc_ += std::clamp(seconds, 0.0, 0.25);
    int n = static_cast<int>(std::floor(acc_ / step_ + 1e-9));
    if (n > max_) {
      n = max_;
      acc_ = 0;
    } else {
      acc_ = std::max(0.0, acc_ - n * step_);
    }
    return n;
  }
  // Seconds until the next frame is due.
  double until_next() const { return std::max(0.0, step_ - acc_); }
  double step() const { return step_; }

 private:
  double step_, acc_ = 0;
  int max_;
};

}  // namespace rt::sdl
