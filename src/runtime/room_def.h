#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A field assignment on an instance line: `name=value`, value kept as text.
// The value is interpreted by the field's own type when the room is entered:
// a number, `@name` (a named instance of the same room) or a kind / sprite name.
struct FieldAssign {
  std::string name;
  std::string value;
};

struct InstanceDef {
  std::string kind;
  double x = 0, y = 0;
  std::string name;  // empty when unnamed
  std::vector<FieldAssign> fields;
  int line = 0;  // source line, for error messages
};

struct ViewDef {
  bool enabled = false;
  double x = 0, y = 0, w = 640, h = 427;
  std::string follow;  // kind name, empty for none
  double hborder = 0, vborder = 0;
  double hspeed = -1, vspeed = -1;  // follow speed per axis, -1 jumps at once
};

struct BackgroundDef {
  int index = 0;
  std::string sprite;
  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0;
  bool tile_h = true, tile_v = false;
  bool foreground = false;
  bool visible = true;
};

constexpr int kMaxViews = 8;

struct RoomDef {
  std::string name;
  std::string file;  // where it was read from
  double width = 640, height = 480;
  uint32_t colour = 0x202830;  // clear colour, 0xRRGGBB
  std::array<ViewDef, kMaxViews> views{};
  std::vector<BackgroundDef> backgrounds;
  std::string music;  // sound name, empty for none
  int level = 0;      // level number the room records as progress, 0 for none
  std::vector<InstanceDef> instances;
};

}  // namespace rt
