/*
 * Gives each room from index 1 of the level table a callback that stores that index as the locked
 * value and saves it.
 */
#include "rooms/level_code.h"

#include "frame/saves.h"
#include "runtime/rooms.h"
#include "runtime/world.h"

namespace rooms {

void register_level_code() {
  for (size_t n = 1; n < saves::kLevelRooms.size(); ++n) {
    const double level = static_cast<double>(n);
    rt::RoomCodeTable::get().add(saves::kLevelRooms[n], [level](rt::World& w) {
      w.globals.locked = level;
      saves::write(w, saves::kProgress, level);
    });
  }
}

}  // namespace rooms
