#pragma once
#include <string>

#include "runtime/rooms.h"

namespace rooms {

// Reads `dir/order.txt` and every `dir/NAME.room` (the order names the chain;
// other rooms are reached by name), and
// checks each instance line's kind and fields against the kind table.
// Throws rt::ParseError ("file:line: reason") on the first problem.
rt::RoomSet load_room_set(const std::string& dir);

// The same checks for one parsed room.
void check_room(const rt::RoomDef& def);

}  // namespace rooms
