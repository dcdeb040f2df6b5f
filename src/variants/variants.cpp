#include "variants/variants.h"

#include <type_traits>

#include "combat/rockets.h"
#include "player/corpse.h"
#include "runtime/world.h"

namespace {

// pl3 and pl4 fall into one corpse kind, which must learn which of them to bring back.
template <class Corpse, class Soldier>
rt::Instance* leave_corpse(const rt::Instance& soldier, double x, double y) {
  Corpse* c = soldier.create<Corpse>(x, y);
  if constexpr (std::is_same_v<Corpse, object487>) c->brings = rt::kind_of<Soldier>();
  return c;
}

}  // namespace

namespace variants {

// The key path's numbers follow the character c: 6 + c pellets, a spread
// 14 - 2c wide, grenades at 12 + c and shells at 15 + c, so that at c = 3
// they are the gamepad's. All three turn the aim up by key at half pl1's
// pace, and their stick tips a jump's aim down at the key's pace.
constexpr std::array<CharacterTraits, 3> kTraits{{
    {1, &kBodySets[0], &leave_corpse<object486, pl2>, {7, 12, 13, 16, &make_moving<object494>}, 5, 10, true},
    {2, &kBodySets[1], &leave_corpse<object487, pl3>, {8, 10, 14, 17, &make_moving<pl3rocket>}, 5, 10, false},
    {3, &kBodySets[2], &leave_corpse<object487, pl4>, {9, 8, 15, 18, &make_moving<pl4rocket>}, 5, 10, false},
}};

}  // namespace variants
