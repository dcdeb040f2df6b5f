#pragma once
#include <string>

#include "runtime/rooms.h"

namespace game {
// Registers every kind, timeline, room's creation code and asset description. Idempotent.
void register_all();
// The data folder: $GAME_DATA when set, else the one the build was made from.
std::string data_dir();
}  // namespace game
