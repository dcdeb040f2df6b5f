/*
 * Finds rooms and their creation code by name with linear scans, where the first match wins and an
 * unknown name gives null or -1.
 */
#include "runtime/rooms.h"

namespace rt {

const RoomDef* RoomSet::find(std::string_view name) const {
  for (const auto& r : rooms)
    if (r.name == name) return &r;
  return nullptr;
}

int RoomSet::position(std::string_view name) const {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == name) return static_cast<int>(i);
  return -1;
}

RoomCodeTable& RoomCodeTable::get() {
  static RoomCodeTable t;
  return t;
}

// Adding a room again replaces its function in place; a new name may move the entries and
// invalidate pointers from find().
void RoomCodeTable::add(std::string_view room, std::function<void(World&)> code) {
  for (auto& [name, fn] : code_) {
    if (name == room) {
      fn = std::move(code);
      return;
    }
  }
  code_.emplace_back(std::string(room), std::move(code));
}

const std::function<void(World&)>* RoomCodeTable::find(std::string_view room) const {
  for (const auto& [name, fn] : code_)
    if (name == room) return &fn;
  return nullptr;
}

}  // namespace rt
