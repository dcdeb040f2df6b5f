#pragma once
// Where the two layers land in an output of a given size: the room through
// view 0, scaled to fit and letterboxed, and the 960 by 640 screen layer
// mapped the same way. No SDL here, so tests can check the arithmetic.
#include "runtime/input.h"

namespace rt {
class World;
}

namespace rt::sdl {

struct ViewRect {
  double x = 0, y = 0, w = kScreenW, h = kScreenH;
};

// The room area shown: view 0 when enabled; otherwise the room's top-left
// 960 by 640 at one room pixel per screen-layer pixel, the mapping the
// runtime uses for pointer presses on a room without a view.
ViewRect shown_area(const World& w);

struct Layout {
  double out_w = kScreenW, out_h = kScreenH;
  ViewRect view;
  // Room layer: out = (room - view origin) * scale + offset.
  double room_sx = 1, room_sy = 1, room_ox = 0, room_oy = 0;
  Letterbox screen;  // the screen layer

  static Layout fit(double out_w, double out_h, const ViewRect& view);

  void room_to_out(double rx, double ry, double& ox, double& oy) const {
    ox = (rx - view.x) * room_sx + room_ox;
    oy = (ry - view.y) * room_sy + room_oy;
  }
  void out_to_room(double ox, double oy, double& rx, double& ry) const {
    rx = (ox - room_ox) / room_sx + view.x;
    ry = (oy - room_oy) / room_sy + view.y;
  }
  // The output rectangles each layer covers.
  double room_w() const { return view.w * room_sx; }
  double room_h() const { return view.h * room_sy; }
  double screen_w() const { return kScreenW * screen.scale; }
  double screen_h() const { return kScreenH * screen.scale; }
};

}  // namespace rt::sdl
