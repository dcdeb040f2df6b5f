/*
 * Combines the letterbox of the screen layer with the fit of the view inside it, giving the room
 * one scale and offset per axis.
 */
#include "runtime/sdl/layout.h"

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
  const ViewFit f = ViewFit::of(view.w, view.h);
  l.room_sx = l.screen.scale * f.sx;
  l.room_sy = l.screen.scale * f.sy;
  // The fit's offset is in screen-layer pixels, so it needs the letterbox scale too.
  l.room_ox = l.screen.off_x + f.ox * l.screen.scale;
  l.room_oy = l.screen.off_y + f.oy * l.screen.scale;
  return l;
}

}  // namespace rt::sdl
