#include "runtime/sdl/layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace rt::sdl {

ViewRect shown_area(const World& w) {
  const View& v = w.views[0];
  if (v.enabled && v.w > 0 && v.h > 0) return {v.x, v.y, v.w, v.h};
  return {0, 0, kScreenW, kScreenH};
}

Layout Layout::fit(double out_w, double out_h, const ViewRect& view) {
  Layout l;
  l.out_w = out_w;
  l.out_h = out_h;
  l.view = view;
  l.screen = Letterbox::fit(out_w, out_h);
  const double layer_aspect = kScreenW / kScreenH, view_aspect = view.w / view.h;
  if (std::abs(view_aspect / layer_aspect - 1) < 0.01) {
    // A view of (nearly) the layer's shape fills the layer exactly, as the
    // runtime assumes when it maps a pointer press into the room.
    l.room_sx = l.screen.scale * kScreenW / view.w;
    l.room_sy = l.screen.scale * kScreenH / view.h;
    l.room_ox = l.screen.off_x;
    l.room_oy = l.screen.off_y;
  } else {
    const double s = std::min(out_w / view.w, out_h / view.h);
    l.room_sx = l.room_sy = s;
    l.room_ox = (out_w - view.w * s) / 2;
    l.room_oy = (out_h - view.h * s) / 2;
  }
  return l;
}

}  // namespace rt::sdl
