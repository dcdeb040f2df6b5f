// The weapons unlock in order as the levels go on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "frame/saves.h"
#include "rooms/loader.h"

namespace {

TEST(LevelUnlocks, WeaponsUnlockInOrderThroughTheLevels) {
  game::register_all();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  const std::vector<std::string> order = {"mitras", "fucilepompa", "mirinolaset", "bazooka"};
  std::vector<std::string> met;
  bool grenades = false;
  for (size_t n = 1; n < saves::kLevelRooms.size(); ++n) {
    // Rooms are looked up by name, and the walk through the levels starts at index 1, so entry 0
    // of the list is not searched.
    const rt::RoomDef* r = set.find(saves::kLevelRooms[n]);
    ASSERT_NE(r, nullptr) << saves::kLevelRooms[n];
    // Instances are taken in stored order, so two weapons in one room must also stand in unlock
    // order. A weapon placed twice enters the list twice and breaks the comparison with `order`.
    for (const auto& i : r->instances) {
      for (const auto& u : order)
        if (i.kind == u) met.push_back(u);
      // Tracked apart from `order`: grenades must turn up in at least one of these levels, but
      // their position and number don't matter here.
      grenades |= i.kind == "bombas";
    }
  }
  EXPECT_EQ(met, order);
  EXPECT_TRUE(grenades);
}

// Each unlock lies in the level that hands it out.
TEST(LevelUnlocks, EachUnlockLiesInItsLevel) {
  game::register_all();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  const std::vector<std::pair<std::string, std::string>> where = {{"mitras", "begining2"},
                                                                  {"bombas", "begining3"},
                                                                  {"fucilepompa", "forest1"},
                                                                  {"mirinolaset", "desolation2"},
                                                                  {"bazooka", "city2_1"}};
  for (const auto& [kind, level] : where) {
    const rt::RoomDef* r = set.find(level);
    ASSERT_NE(r, nullptr) << level;
    int n = 0;
    // The comparison adds 0 or 1, giving the number of instances of that kind.
    for (const auto& i : r->instances) n += i.kind == kind;
    // Exactly one: a second copy in the same level fails just as a missing one does.
    EXPECT_EQ(n, 1) << kind << " in " << level;
  }
}

}  // namespace
