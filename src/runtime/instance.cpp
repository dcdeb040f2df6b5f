/*
 * Carries out an instance's motion, its sprite geometry and the visit of its built-in fields.
 * Velocity is stored twice, as speed with direction and as two axis parts, and the setters
 * recompute one view from the other. Boxes are worked out on demand from the catalogue's sprite
 * data. The movement helpers either test positions for obstacles and write x and y at once, or
 * change only the velocity.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace rt {

void Instance::set_speed(double s) {
  speed_ = s;
  hspeed_ = lengthdir_x(s, direction_);
  vspeed_ = lengthdir_y(s, direction_);
}

void Instance::set_direction(double d) {
  // fmod keeps the sign, so -450 becomes -90 and the next line lifts it to 270.
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  direction_ = d;
  hspeed_ = lengthdir_x(speed_, direction_);
  vspeed_ = lengthdir_y(speed_, direction_);
}

void Instance::set_motion(double s, double d) {
  // Speed goes in first because set_direction computes both parts from speed_.
  speed_ = s;
  set_direction(d);
}

namespace {
// Speed and direction from the two parts; the direction stays while at rest.
void from_parts(double h, double v, double& speed, double& direction) {
  // hypot is never negative, so changing one part after a negative set_speed gives a speed of zero
  // or more, with the direction taken from the parts.
  speed = std::hypot(h, v);
  if (speed != 0) direction = point_direction(0, 0, h, v);
}
}  // namespace

void Instance::set_hspeed(double h) {
  hspeed_ = h;
  from_parts(hspeed_, vspeed_, speed_, direction_);
}

void Instance::set_vspeed(double v) {
  vspeed_ = v;
  from_parts(hspeed_, vspeed_, speed_, direction_);
}

bool Instance::is(KindId k) const { return KindTable::get().is_a(kind_, k); }

int Instance::subimages() const {
  return sprite.valid() ? Catalogue::get().info(sprite).subimages : 1;
}

double Instance::sprite_width() const {
  return sprite.valid() ? Catalogue::get().info(sprite).width * std::abs(scale_x) : 0;
}

double Instance::sprite_height() const {
  return sprite.valid() ? Catalogue::get().info(sprite).height * std::abs(scale_y) : 0;
}

Box Instance::box_at(double px, double py) const {
  const SpriteId m = mask_sprite();
  if (!m.valid()) return Box{px, py, px, py};
  const SpriteInfo& s = Catalogue::get().info(m);
  double l = (s.mask_left - s.xorigin) * scale_x;
  // The mask's right and bottom pixels are inclusive, hence the + 1: a mask of 0 to 15 with origin
  // 8 at scale 1 spans -8 to 8.
  double r = (s.mask_right + 1 - s.xorigin) * scale_x;
  double t = (s.mask_top - s.yorigin) * scale_y;
  double b = (s.mask_bottom + 1 - s.yorigin) * scale_y;
  // A negative scale mirrors the edges, which would leave left greater than right.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (angle != 0 && std::fmod(angle, 360.0) != 0) {
    // Screen rotation is counter-clockwise with y down.
    const double c = dcos(angle), sn = dsin(angle);
    const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    // The result is the upright box around the four turned corners: a 16 by 16 mask at 45 degrees
    // gives about 22.6 each way.
    double minx = INFINITY, maxx = -INFINITY, miny = INFINITY, maxy = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      double rx = xs[i] * c + ys[i] * sn;
      double ry = -xs[i] * sn + ys[i] * c;
      minx = std::min(minx, rx);
      maxx = std::max(maxx, rx);
      miny = std::min(miny, ry);
      maxy = std::max(maxy, ry);
    }
    l = minx;
    r = maxx;
    t = miny;
    b = maxy;
  }
  return Box{px + l, py + t, px + r, py + b};
}

void Instance::draw() {
  if (sprite.valid()) world_->canvas.sprite(sprite, frame, x, y, scale_x, scale_y, angle, blend, alpha);
}

void Instance::builtin_fields(FieldVisitor& v) {
  v.field("x", x);
  v.field("y", y);
  v.field("xprevious", xprevious);
  v.field("yprevious", yprevious);
  v.field("xstart", xstart);
  v.field("ystart", ystart);
  // The velocity's two views: whichever a visitor changes wins.
  double s = speed_, d = direction_, h = hspeed_, vv = vspeed_;
  v.field("speed", s);
  v.field("direction", d);
  v.field("hspeed", h);
  v.field("vspeed", vv);
  if (s != speed_ || d != direction_) set_motion(s, d);
  if (h != hspeed_) set_hspeed(h);
  if (vv != vspeed_) set_vspeed(vv);
  v.field("gravity", gravity);
  v.field("gravity_direction", gravity_direction);
  v.field("friction", friction);
  v.field("sprite", sprite);
  v.field("mask", mask);
  v.field("frame", frame);
  v.field("anim_speed", anim_speed);
  v.field("scale_x", scale_x);
  v.field("scale_y", scale_y);
  v.field("angle", angle);
  v.field("alpha", alpha);
  int b = static_cast<int>(blend);
  v.field("blend", b);
  // Only the low 24 bits are kept, even if the visitor just reads.
  blend = static_cast<uint32_t>(b) & 0xFFFFFFu;
  v.field("depth", depth);
  v.field("visible", visible);
  v.field("solid", solid);
  v.field("timeline", timeline);
  v.field("timeline_position", timeline_position);
  v.field("timeline_running", timeline_running);
  v.field("timeline_speed", timeline_speed);
}

bool Instance::move_contact_solid(double dir, double max_dist) {
  if (!place_free(x, y)) return false;
  if (max_dist <= 0) max_dist = 1000;
  const double dx = dcos(dir), dy = -dsin(dir);
  bool moved = false;
  // Moves one unit at a time and cuts the last step short: 2.5 gives steps of 1, 1 and 0.5. A
  // blocked step is not taken, so a gap of under one unit may remain.
  for (int i = 0; i < static_cast<int>(std::ceil(max_dist)); ++i) {
    double step = std::min(1.0, max_dist - i);
    double nx = x + dx * step, ny = y + dy * step;
    if (!place_free(nx, ny)) break;
    x = nx;
    y = ny;
    moved = true;
  }
  return moved;
}

void Instance::move_bounce_solid() {
  const double h = hspeed_, v = vspeed_;
  const bool hx = !place_free(x + h, y);
  const bool vy = !place_free(x, y + v);
  if (hx) set_hspeed(-h);
  if (vy) set_vspeed(-v);
  // Each axis alone is free but the diagonal is blocked, as at an outer corner, so both parts turn
  // back.
  if (!hx && !vy && !place_free(x + h, y + v)) {
    set_hspeed(-h);
    set_vspeed(-v);
  }
}

void Instance::move_towards_point(double px, double py, double spd) {
  set_motion(spd, point_direction(x, y, px, py));
}

bool Instance::step_toward(double px, double py, double step_size, KindId avoid) {
  const double dist = point_distance(x, y, px, py);
  // True means the goal is within one step, which also holds when avoid blocks it and the instance
  // stays put.
  if (dist <= step_size) {
    if (!avoid.valid() || !place_meeting(px, py, avoid)) {
      x = px;
      y = py;
    }
    return true;
  }
  const double goal = point_direction(x, y, px, py);
  // Try straight on first, then ever wider turns to either side.
  for (int turn = 0; turn <= 180; turn += 10) {
    // Headings run goal, +10, -10, +20, -20 and so on up to 180, and the first free one is taken.
    // If all are blocked, the position stays unchanged.
    for (int side : {1, -1}) {
      const double d = goal + side * turn;
      const double nx = x + lengthdir_x(step_size, d), ny = y + lengthdir_y(step_size, d);
      if (!avoid.valid() || !place_meeting(nx, ny, avoid)) {
        x = nx;
        y = ny;
        return false;
      }
      // Both sides give the same heading at 0 and 180, so one test is enough.
      if (turn == 0 || turn == 180) break;
    }
  }
  return false;
}

}  // namespace rt
