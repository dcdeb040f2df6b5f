#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/room_def.h"

namespace rooms {

// Reads one room file (data/rooms/NAME.room, described in data/rooms/FORMAT.md).
// Only the syntax is checked here: kind, sprite and sound names are taken as
// written and resolved when the room is loaded. `file` names the source in
// errors and is kept in RoomDef::file.
// Throws rt::ParseError ("file:line: reason") on the first problem found.
rt::RoomDef parse_room(std::string_view text, const std::string& file);

// Reads the room order file: one room name per line, in play order.
// Throws rt::ParseError on a bad or repeated name, or when no room is listed.
std::vector<std::string> parse_room_order(std::string_view text, const std::string& file);

}  // namespace rooms
