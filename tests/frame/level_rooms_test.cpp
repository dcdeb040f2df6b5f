// Every level room file in the chain: it loads, starts the player, has a way
// out and names only kinds the game knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "frame/saves.h"
#include "rooms/loader.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "support/sim.h"

namespace {

TEST(LevelRooms, EveryLevelHasASpawnerAWayOutAndKnownKinds) {
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  const auto& order = set.order;
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[1], "sel");
  EXPECT_EQ(order[2], "begining");
  // The numbered level rooms follow the first level in their table's order.
  ASSERT_EQ(order.size(), 2 + saves::kLevelRooms.size());
  for (size_t n = 1; n < saves::kLevelRooms.size(); ++n) EXPECT_EQ(order[2 + n], saves::kLevelRooms[n]);

  for (size_t i = 2; i < order.size(); ++i) {
    const rt::RoomDef* room = set.find(order[i]);
    ASSERT_NE(room, nullptr) << order[i];
    std::multiset<std::string> kinds;
    for (const auto& inst : room->instances) {
      kinds.insert(inst.kind);
      EXPECT_TRUE(rt::KindTable::get().find(inst.kind).valid()) << room->name << ": " << inst.kind;
    }
    EXPECT_EQ(kinds.count("formapersonaggi"), 1u) << room->name;
    EXPECT_GE(kinds.count("object69"), 1u) << room->name << " has no checkpoint";
    EXPECT_GE(kinds.count("object1"), 1u) << room->name;
    EXPECT_GE(kinds.count("oneway") + kinds.count("ladder"), 1u) << room->name;
    const bool exit = kinds.count("object70") > 0;
    const bool door = kinds.count("porta") > 0 && kinds.count("chiave") > 0;
    EXPECT_TRUE(exit || door) << room->name << " has no way out";
    EXPECT_EQ(room->views[0].follow, "cam") << room->name;
  }
}

// Each level starts with a soldier on the ground, under the camera.
TEST(LevelRooms, EveryLevelStartsItsSoldier) {
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  rt::WorldConfig cfg;
  // The level rooms write progress: keep it out of the working folder.
  cfg.save_dir = (std::filesystem::temp_directory_path() / ("level-rooms-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(cfg.save_dir);
  rt::World w(set, cfg);
  for (size_t i = 2; i < set.order.size(); ++i) {
    w.start(set.order[i]);
    for (int f = 0; f < 30; ++f) w.step_frame();
    ASSERT_EQ(w.room_name(), set.order[i]);
    ASSERT_EQ(w.count(rt::KindTable::get().find("pl1")), 1) << set.order[i];
    rt::Instance* p = w.first(rt::KindTable::get().find("pl1"));
    EXPECT_NEAR(p->y, 381, 1) << set.order[i] << ": standing on the ground";
    rt::Instance* c = w.first(rt::KindTable::get().find("cam"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, p->x);
  }
}

}  // namespace

namespace {

// A plain player: runs right, jumps at walls, gaps and keys overhead.
// Every level must let it reach its way out.
TEST(LevelRooms, EveryLevelCanBeRunThrough) {
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  rt::WorldConfig cfg;
  cfg.save_dir = (std::filesystem::temp_directory_path() / ("level-run-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(cfg.save_dir);
  const rt::KindId ground = rt::KindTable::get().find("object1");
  const rt::KindId plank = rt::KindTable::get().find("oneway");
  const rt::KindId key = rt::KindTable::get().find("chiave");
  for (size_t i = 2; i + 1 < set.order.size(); ++i) {
    rt::World w(set, cfg);
    w.start(set.order[i]);
    int frames = 0, jump_hold = 0;
    w.input.key_down(rt::key::Right);
    while (w.room_name() == set.order[i] && frames < 6000) {
      if (pl1* p = w.first<pl1>()) {
        const bool wall = !p->place_free(p->x + 14, p->y - 2);
        const bool gap = !w.collision_rectangle(p->x + 20, p->y + 30, p->x + 44, p->y + 60, ground) &&
                         !w.collision_rectangle(p->x + 20, p->y + 30, p->x + 44, p->y + 60, plank);
        const bool key_above = w.collision_rectangle(p->x, p->y - 120, p->x + 60, p->y - 20, key) != nullptr;
        if (jump_hold == 0 && p->jump == 0 && (wall || gap || key_above)) jump_hold = 14;
      }
      if (jump_hold > 0) {
        w.input.key_down(rt::key::Space);
        if (--jump_hold == 0) w.input.key_up(rt::key::Space);
      }
      w.step_frame();
      ++frames;
    }
    const pl1* p = w.first<pl1>();
    EXPECT_EQ(w.room_name(), set.order[i + 1])
        << set.order[i] << " not left in " << frames << " frames; player at " << (p ? p->x : -1) << ", "
        << w.count(key) << " keys left, " << w.count(rt::KindTable::get().find("pausa")) - 1 << " deaths";
  }
}

}  // namespace
