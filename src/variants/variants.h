#pragma once
// The soldiers of characters 1 to 3. Each is pl1 over a row of its own, and
// answers as pl1 wherever the game looks for the player; the spawner, the
// camera and the corpses also tell them apart by kind.
#include <array>

#include "player/pl1.h"
#include "variants/body_sets.h"

namespace variants {

// One row per character 1 to 3, in that order (variants.cpp).
extern const std::array<CharacterTraits, 3> kTraits;

}  // namespace variants

// Character is 1, 2 or 3.
template <int Character>
class CharacterSoldier : public pl1 {
  static_assert(Character >= 1 && Character <= 3);

 public:
  using Base = pl1;
  const CharacterTraits& traits() const override { return variants::kTraits[Character - 1]; }
};

class pl2 : public CharacterSoldier<1> {
 public:
  using Base = CharacterSoldier<1>;
};
class pl3 : public CharacterSoldier<2> {
 public:
  using Base = CharacterSoldier<2>;
};
class pl4 : public CharacterSoldier<3> {
 public:
  using Base = CharacterSoldier<3>;
};
