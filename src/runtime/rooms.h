#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/room_def.h"

namespace rt {

class World;

// Every room the game has, and the order the room chain walks.
struct RoomSet {
  std::vector<RoomDef> rooms;
  std::vector<std::string> order;

  const RoomDef* find(std::string_view name) const;
  int position(std::string_view name) const;  // index in the order, -1 if not in it
};

// Room creation code: C++ run after a room's instances are made, looked up
// by the room's name.
class RoomCodeTable {
 public:
  static RoomCodeTable& get();
  void add(std::string_view room, std::function<void(World&)> code);
  const std::function<void(World&)>* find(std::string_view room) const;

 private:
  std::vector<std::pair<std::string, std::function<void(World&)>>> code_;
};

}  // namespace rt
