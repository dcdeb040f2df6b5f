#pragma once
// Rooms for the soldier's tests: flat ground whose top is at y = 416, so a
// soldier standing on it has its origin at 381 (its mask ends 35 below).
#include <string>

#include "player/pl1.h"
#include "support/sim.h"

namespace ptest {

constexpr double kGround = 416;
constexpr double kStandY = kGround - 35;

// A room `w` wide with ground across it, plus `extra` instance lines.
inline std::string ground_room(const std::string& extra, int w = 1280, int h = 480) {
  std::string s = test::empty_room("t", w, h);
  s += "legend # object1 merge\ngrid 32 32 0 416\n" + std::string(static_cast<size_t>(w / 32), '#') + "\n" +
       std::string(static_cast<size_t>(w / 32), '#') + "\nendgrid\n";
  return s + extra;
}

// Holds a key for the frames given, then lets it go.
inline void hold(test::Sim& sim, int key, int frames) {
  auto& in = sim.world().input;
  in.key_down(key);
  sim.frames(frames);
  in.key_up(key);
}

// An instance line placing the soldier, with optional field assignments.
inline std::string at(double x, double y, const std::string& fields = "") {
  return "pl1 " + std::to_string(x) + " " + std::to_string(y) + (fields.empty() ? "" : " " + fields) + "\n";
}

inline pl1* player(test::Sim& sim) { return sim.world().first<pl1>(); }

}  // namespace ptest
