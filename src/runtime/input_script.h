#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// One line of a headless input script:
//   FRAME press|release KEY     KEY is a logical code (0-255) or a name (Left, Space, Z, F2, ...)
//   FRAME touch DEVICE X Y      raw device coordinates, device 0-3
//   FRAME untouch DEVICE
//   FRAME button N down|up      gamepad button 1-8
//   FRAME click X Y             pointer press at screen-layer coordinates (960 by 640)
// Blank lines and lines starting with '#' are skipped.
struct ScriptEvent {
  enum class Type { Press, Release, Touch, Untouch, ButtonDown, ButtonUp, Click };
  int64_t frame = 0;
  Type type = Type::Press;
  int code = 0;  // key code, device or button
  double x = 0, y = 0;
};

// Throws rt::ParseError ("file:line: reason") on the first bad line.
// Events come back sorted by frame, keeping file order within a frame.
std::vector<ScriptEvent> parse_input_script(std::string_view text, const std::string& file);

// Logical key code for a name ("Left", "space", "A", "7", "F2", "Numpad5"), -1 if unknown.
int key_code_from_name(std::string_view name);

}  // namespace rt
