// Feeds arbitrary text to the room and room order parsers. A ParseError is
// the expected answer to junk; anything else escaping is a bug.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rooms/room_file.h"
#include "runtime/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string file = "fuzz.room";
  try {
    const rt::RoomDef room = rooms::parse_room(text, file);
    // A room that parses must hold what the parser promises.
    if (room.name.empty() || !(room.width > 0) || !(room.height > 0)) __builtin_trap();
  } catch (const rt::ParseError&) {
  }
  try {
    if (rooms::parse_room_order(text, file).empty()) __builtin_trap();
  } catch (const rt::ParseError&) {
  }
  return 0;
}
