#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/game.h"
#include "rooms/room_file.h"
#include "runtime/field_io.h"
#include "runtime/world.h"

namespace test {

// A world on a room written inline, with the whole game registered. Tests
// register their own small kinds before building one.
class Sim {
 public:
  // `room_text` is a room file; `extra` more rooms for room-chain tests.
  explicit Sim(std::string_view room_text) {
    game::register_all();
    rooms_.rooms.push_back(rooms::parse_room(room_text, "test.room"));
    rooms_.order.push_back(rooms_.rooms.back().name);
  }
  Sim& add_room(std::string_view room_text) {
    rooms_.rooms.push_back(rooms::parse_room(room_text, "test" + std::to_string(rooms_.rooms.size()) + ".room"));
    rooms_.order.push_back(rooms_.rooms.back().name);
    return *this;
  }
  // Save files go to a folder of this Sim's own, empty unless a test fills it.
  const std::string& save_dir() {
    if (save_dir_.empty()) {
      static int n = 0;
      save_dir_ = (std::filesystem::temp_directory_path() /
                   ("sim-saves-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
                      .string();
      std::filesystem::remove_all(save_dir_);
      std::filesystem::create_directories(save_dir_);
    }
    return save_dir_;
  }
  rt::World& start(uint64_t seed = 1) {
    rt::KindTable::get().finalize();
    rt::WorldConfig cfg;
    cfg.seed = seed;
    cfg.save_dir = save_dir();
    cfg.services = services;
    world_ = std::make_unique<rt::World>(rooms_, cfg);
    world_->start(rooms_.order.front());
    return *world_;
  }
  rt::World& world() { return *world_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->step_frame();
  }
  double field(rt::Instance& o, std::string_view name) {
    double v = 0;
    rt::get_number(o, name, v);
    return v;
  }

  rt::Services* services = nullptr;  // ads, links and settings, when a test needs them

 private:
  rt::RoomSet rooms_;
  std::unique_ptr<rt::World> world_;
  std::string save_dir_;
};

// A plain room of the given size with nothing in it.
inline std::string empty_room(std::string_view name = "t", int w = 640, int h = 480) {
  return "name " + std::string(name) + "\nsize " + std::to_string(w) + " " + std::to_string(h) + "\n";
}

}  // namespace test
