// Every level room file in the chain: it loads, starts the player, has a way
// out and names only kinds the game knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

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

// A plain player: runs right, jumps at walls, gaps and keys overhead, and
// keeps the fire key down, shooting ahead as it goes. The levels now fight
// back, so it may fall a few times; each death sends it back to the last
// checkpoint and the soldiers it killed stay dead. A level it cannot leave
// within the frame budget, or where it dies more than a few times, is unfair
// or broken. The last level has no room after it, so there reaching its exit
// is the goal.
TEST(LevelRooms, EveryLevelCanBeRunThrough) {
  constexpr int kFrameBudget = 12000;
  constexpr int kMostDeaths = 3;
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  rt::WorldConfig cfg;
  cfg.save_dir = (std::filesystem::temp_directory_path() / ("level-run-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(cfg.save_dir);
  const rt::KindId ground = rt::KindTable::get().find("object1");
  const rt::KindId plank = rt::KindTable::get().find("oneway");
  const rt::KindId key = rt::KindTable::get().find("chiave");
  const rt::KindId exit = rt::KindTable::get().find("object70");
  for (size_t i = 2; i < set.order.size(); ++i) {
    const bool last = i + 1 == set.order.size();
    rt::World w(set, cfg);
    w.start(set.order[i]);
    int frames = 0, jump_hold = 0, deaths = 0;
    bool alive = true, exit_seen = false;
    auto running = [&] {
      if (!last) return w.room_name() == set.order[i];
      if (w.count(exit) > 0) exit_seen = true;
      return !(exit_seen && w.count(exit) == 0);
    };
    w.input.key_down(rt::key::Right);
    while (running() && frames < kFrameBudget) {
      pl1* p = w.first<pl1>();
      if (alive && !p) ++deaths;
      alive = p != nullptr;
      if (p) {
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
      // The fire key stays down; the pistol shoots once per press, so it is
      // let go for one frame in four.
      if (frames % 4 == 3)
        w.input.key_up(rt::key::letter('Z'));
      else
        w.input.key_down(rt::key::letter('Z'));
      w.step_frame();
      ++frames;
    }
    const pl1* p = w.first<pl1>();
    RecordProperty(set.order[i], std::to_string(frames) + " frames, " + std::to_string(deaths) + " deaths");
    if (last)
      EXPECT_TRUE(exit_seen && w.count(exit) == 0)
          << set.order[i] << ": exit not reached in " << frames << " frames; player at " << (p ? p->x : -1);
    else
      EXPECT_EQ(w.room_name(), set.order[i + 1])
          << set.order[i] << " not left in " << frames << " frames; player at " << (p ? p->x : -1) << ", "
          << w.count(key) << " keys left, " << deaths << " deaths";
    EXPECT_LE(deaths, kMostDeaths) << set.order[i] << ": the runner died " << deaths << " times";
  }
}

// Soldiers hold the levels from the second on, but none waits at the start,
// where the player needs a moment, nor on top of a checkpoint, where a
// respawned player would be shot before it can move. Spawners and spawn
// triggers count where their soldiers appear.
TEST(LevelRooms, SoldiersHoldTheLevelsButNotTheirStartsOrCheckpoints) {
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  const rt::KindId soldier = rt::KindTable::get().find("object9");
  const std::set<std::string> markers = {"creanemici", "creanemici1", "creanemici2", "creanemici3", "e1_f53",
                                         "e1_b53",     "e2_f9",       "e2_b9",       "e3_f55",      "e3_b55"};
  const auto is_soldier = [&](const std::string& kind) {
    const rt::KindId k = rt::KindTable::get().find(kind);
    return k.valid() && rt::KindTable::get().is_a(k, soldier);
  };
  for (size_t i = 2; i < set.order.size(); ++i) {
    const rt::RoomDef* room = set.find(set.order[i]);
    ASSERT_NE(room, nullptr);
    double start = 0;
    std::vector<double> checkpoints;
    for (const auto& inst : room->instances) {
      if (inst.kind == "formapersonaggi") start = inst.x;
      if (inst.kind == "object69") checkpoints.push_back(inst.x);
    }
    int soldiers = 0;
    for (const auto& inst : room->instances) {
      const bool marker = markers.count(inst.kind) > 0;
      if (!marker && !is_soldier(inst.kind)) continue;
      if (!marker) ++soldiers;
      EXPECT_GE(std::abs(inst.x - start), 600) << room->name << ": " << inst.kind << " at " << inst.x
                                               << " is too near the start at " << start;
      for (double c : checkpoints)
        EXPECT_GE(std::abs(inst.x - c), 150) << room->name << ": " << inst.kind << " at " << inst.x
                                             << " is too near the checkpoint at " << c;
    }
    if (set.order[i] != "begining") {
      EXPECT_GE(soldiers, 1) << room->name << " has no enemy soldier";
    }
  }
}

// Checkpoints stand on the ground, so a respawn never drops the soldier into
// a pit, and none of the way from the start past them to the exit is left
// without one for long.
TEST(LevelRooms, CheckpointsStandOnGroundAndComeOften) {
  game::register_all();
  rt::KindTable::get().finalize();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  rt::WorldConfig cfg;
  cfg.save_dir = (std::filesystem::temp_directory_path() / ("level-cp-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(cfg.save_dir);
  const rt::KindId ground = rt::KindTable::get().find("object1");
  for (size_t i = 2; i < set.order.size(); ++i) {
    const rt::RoomDef* room = set.find(set.order[i]);
    ASSERT_NE(room, nullptr);
    std::vector<double> marks;
    double start = 0;
    for (const auto& inst : room->instances) {
      if (inst.kind == "object69") marks.push_back(inst.x);
      if (inst.kind == "formapersonaggi") start = inst.x;
      if (inst.kind == "object70" || inst.kind == "porta") marks.push_back(inst.x);
    }
    marks.push_back(start);
    std::sort(marks.begin(), marks.end());
    for (size_t k = 1; k < marks.size(); ++k)
      EXPECT_LE(marks[k] - marks[k - 1], 2000) << room->name << ": no checkpoint between " << marks[k - 1] << " and "
                                                << marks[k];

    rt::World w(set, cfg);
    w.start(room->name);
    for (const auto& inst : room->instances) {
      if (inst.kind != "object69") continue;
      EXPECT_NE(w.collision_rectangle(inst.x - 4, inst.y + 1, inst.x + 4, inst.y + 4, ground), nullptr)
          << room->name << ": checkpoint at " << inst.x << " is not on the ground";
      EXPECT_EQ(w.collision_rectangle(inst.x - 4, inst.y - 40, inst.x + 4, inst.y - 1, ground), nullptr)
          << room->name << ": checkpoint at " << inst.x << " is buried";
    }
  }
}

// The first level teaches: the jump prompt, the reset past the jump, the hint,
// the fire prompt and the barrel to shoot are all there.
TEST(LevelRooms, TheFirstLevelKeepsItsTutorial) {
  game::register_all();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  const rt::RoomDef* room = set.find("begining");
  ASSERT_NE(room, nullptr);
  std::multiset<std::string> kinds;
  for (const auto& inst : room->instances) kinds.insert(inst.kind);
  for (const char* k : {"jumpa", "reset", "object503", "object504", "firesa", "object72"})
    EXPECT_GE(kinds.count(k), 1u) << k;
}

// Doors with keys close at least four levels, and each door level has both.
TEST(LevelRooms, DoorsWithKeysCloseSeveralLevels) {
  game::register_all();
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  int doors = 0;
  for (size_t i = 2; i < set.order.size(); ++i) {
    const rt::RoomDef* room = set.find(set.order[i]);
    ASSERT_NE(room, nullptr);
    std::multiset<std::string> kinds;
    for (const auto& inst : room->instances) kinds.insert(inst.kind);
    if (kinds.count("porta") == 0) continue;
    ++doors;
    EXPECT_GE(kinds.count("chiave"), 1u) << room->name << ": a door with no key";
  }
  EXPECT_GE(doors, 4);
}

}  // namespace
