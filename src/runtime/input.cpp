/*
 * Gathers key, button, stick, touch and click events as they arrive and turns them into per-frame
 * state. The event methods only note what happened; update(), called once a frame, merges the
 * sources and works out what is held, newly pressed or newly released. Touches inside a registered
 * rectangle act as keys, and aliases let one key press another. The two fitting helpers compute
 * the scale and offsets that centre one area inside another.
 */
#include "runtime/input.h"

#include <algorithm>
#include <cmath>

namespace rt {

Letterbox Letterbox::fit(double window_w, double window_h, double w, double h) {
  Letterbox l;
  if (window_w <= 0 || window_h <= 0) return l;
  // The smaller ratio makes both sides fit. An 800 by 600 window around a 400 by 200 area gets
  // scale 2, with offsets 0 and 100.
  l.scale = std::min(window_w / w, window_h / h);
  l.off_x = (window_w - w * l.scale) / 2;
  l.off_y = (window_h - h * l.scale) / 2;
  return l;
}

ViewFit ViewFit::of(double view_w, double view_h) {
  ViewFit f;
  // Written as a negated test so that NaN sizes also get the default fit.
  if (!(view_w > 0 && view_h > 0)) return f;
  const double layer_aspect = kScreenW / kScreenH, view_aspect = view_w / view_h;
  // Shapes within one percent of each other are stretched separately on each axis, which avoids
  // thin bars at the edges. Others keep one scale and are centred.
  if (std::abs(view_aspect / layer_aspect - 1) < 0.01) {
    f.sx = kScreenW / view_w;
    f.sy = kScreenH / view_h;
  } else {
    f.sx = f.sy = std::min(kScreenW / view_w, kScreenH / view_h);
    f.ox = (kScreenW - view_w * f.sx) / 2;
    f.oy = (kScreenH - view_h * f.sy) / 2;
  }
  return f;
}

void InputState::key_down(int code) {
  if (!ok(code)) return;
  kb_[static_cast<size_t>(code)] = true;
  kb_tap_[static_cast<size_t>(code)] = true;  // a press and release within one frame still counts
}
void InputState::key_up(int code) {
  if (ok(code)) kb_[static_cast<size_t>(code)] = false;
}
void InputState::button_down(int b) {
  if (!okb(b)) return;
  bsrc_[static_cast<size_t>(b)] = true;
  btap_[static_cast<size_t>(b)] = true;
}
void InputState::button_up(int b) {
  if (okb(b)) bsrc_[static_cast<size_t>(b)] = false;
}
void InputState::stick(int dir, bool down) {
  if (dir >= 0 && dir < kStickDirs) ssrc_[static_cast<size_t>(dir)] = down;
}
void InputState::touch(int device, bool down, double raw_x, double raw_y) {
  if (!okd(device)) return;
  auto& t = touches_[static_cast<size_t>(device)];
  // These marks stay set until update(), so a touch that comes and goes within one frame still
  // reports both edges. A repeated down only moves the point.
  if (down && !t.down) t.went_down = true;
  if (!down && t.down) t.went_up = true;
  t.down = down;
  if (down) {
    t.x = raw_x;
    t.y = raw_y;
  }
}
void InputState::set_window_size(double w, double h) {
  if (w <= 0 || h <= 0) return;
  window_w_ = w;
  window_h_ = h;
  letterbox_ = Letterbox::fit(w, h);
}
void InputState::click(double layer_x, double layer_y) { clicks_.push_back({layer_x, layer_y}); }

// Clears the sources but not the held state, so that update() can still report the releases.
void InputState::release_all() {
  kb_.fill(false);
  bsrc_.fill(false);
  ssrc_.fill(false);
  for (auto& t : touches_) {
    if (t.down) t.went_up = true;
    t.down = false;
  }
}

void InputState::register_touch_rect(uint64_t owner, double x1, double y1, double x2, double y2,
                                     int key) {
  // An owner value has one rectangle at a time, and registering it again replaces the old one.
  for (auto& r : rects_) {
    if (r.owner == owner) {
      r = TouchRect{owner, x1, y1, x2, y2, key};
      return;
    }
  }
  rects_.push_back(TouchRect{owner, x1, y1, x2, y2, key});
}

void InputState::remove_touch_rects_of(uint64_t owner_instance_id) {
  // The owner value carries the instance id above its low 8 bits, so 0x305 belongs to instance 3.
  // One instance can thus own up to 256 rectangles.
  std::erase_if(rects_, [&](const TouchRect& r) { return (r.owner >> 8) == owner_instance_id; });
}

void InputState::alias(int from, int to) {
  if (!ok(from) || !ok(to)) return;
  for (auto& a : aliases_)
    if (a.first == from && a.second == to) return;
  aliases_.emplace_back(from, to);
}

bool InputState::any_key_held() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

void InputState::update() {
  std::array<bool, kKeys> now{};
  for (size_t k = 0; k < static_cast<size_t>(kKeys); ++k) now[k] = kb_[k] || kb_tap_[k];
  kb_tap_.fill(false);
  for (const auto& t : touches_) {
    if (!t.down) continue;
    double lx, ly;
    letterbox_.to_layer(t.x, t.y, lx, ly);
    // The right and bottom edges are outside, so a touch on the border between two adjoining
    // rectangles presses just one.
    for (const auto& r : rects_)
      if (lx >= r.x1 && lx < r.x2 && ly >= r.y1 && ly < r.y2 && ok(r.key))
        now[static_cast<size_t>(r.key)] = true;
  }
  // Aliases read the keys as they stand before aliasing, so chains don't depend on order.
  std::array<bool, kKeys> base = now;
  // With 1 aliased to 2 and 2 to 3, pressing 1 alone holds 1 and 2 but not 3.
  for (const auto& [from, to] : aliases_)
    if (base[static_cast<size_t>(from)]) now[static_cast<size_t>(to)] = true;
  for (size_t k = 0; k < static_cast<size_t>(kKeys); ++k) {
    // Both edges compare with the previous frame, so held_ must be overwritten last.
    pressed_[k] = now[k] && !held_[k];
    released_[k] = !now[k] && held_[k];
    held_[k] = now[k];
  }
  for (size_t b = 1; b < static_cast<size_t>(kButtons); ++b) {
    bool n = bsrc_[b] || btap_[b];
    bpressed_[b] = n && !bheld_[b];
    breleased_[b] = !n && bheld_[b];
    bheld_[b] = n;
  }
  btap_.fill(false);
  for (size_t d = 0; d < static_cast<size_t>(kTouchDevices); ++d) {
    tpressed_[d] = touches_[d].went_down;
    treleased_[d] = touches_[d].went_up;
    touches_[d].went_down = touches_[d].went_up = false;
  }
  sheld_ = ssrc_;
  // Clicks queued since the last update become this frame's. The swap brings back the previous
  // frame's buffer, which is then emptied for reuse.
  frame_clicks_.swap(clicks_);
  clicks_.clear();
}

}  // namespace rt
