#pragma once
#include <array>
#include <cstdint>

#include "runtime/catalogue.h"
#include "runtime/fields.h"
#include "runtime/ids.h"
#include "runtime/math.h"

namespace rt {

class World;
class Canvas;
class InputState;
struct Globals;

constexpr int kTimers = 12;

// Which handlers a kind overrides, found at registration, so that a stage
// skips the instances that have nothing to run in it.
enum HandlerFlag : uint32_t {
  kHasBeginStep = 1u << 0,
  kHasTimer = 1u << 1,
  kHasStep = 1u << 2,
  kHasEndStep = 1u << 3,
  kHasDraw = 1u << 4,
  kHasDrawEnd = 1u << 5,
  kHasGuiDraw = 1u << 6,
  kHasGuiDrawEnd = 1u << 7,
  kHasAnimationEnd = 1u << 8,
  kHasOutsideRoom = 1u << 9,
  kHasOutsideView = 1u << 10,
  kHasViewBoundary = 1u << 11,
  kHasKeys = 1u << 12,
  kHasButtons = 1u << 13,
  kHasPointer = 1u << 14,
  kHasCollisions = 1u << 15,
};

// The base of every object kind. A kind is a class deriving from Instance (or
// from another kind, its parent) that declares `using Base = <its direct base>;`
// and overrides the handlers it has. Built-in fields are public members with
// their own names; the velocity is kept behind setters so that its two views,
// speed/direction and hspeed/vspeed, always agree.
class Instance {
 public:
  using Base = void;

  Instance() = default;
  virtual ~Instance() = default;
  Instance(const Instance&) = default;
  Instance& operator=(const Instance&) = default;

  // ---- handlers ----
  virtual void create() {}
  virtual void destroy() {}
  virtual void begin_step() {}
  virtual void timer(int /*index*/) {}
  virtual void step() {}
  virtual void end_step() {}
  virtual void draw();  // default: the instance's own sprite
  virtual void draw_end() {}
  virtual void gui_draw() {}
  virtual void gui_draw_end() {}
  virtual void animation_end() {}
  virtual void outside_room() {}
  virtual void outside_view() {}
  virtual void view_boundary() {}
  virtual void user_event(int /*n*/) {}
  virtual void key_pressed(int /*key*/) {}
  virtual void key_held(int /*key*/) {}
  virtual void key_released(int /*key*/) {}
  virtual void button_pressed(int /*button*/) {}
  virtual void button_held(int /*button*/) {}
  virtual void button_released(int /*button*/) {}
  virtual void stick_held(int /*direction*/) {}  // gamepad directions, see input.h
  virtual void pointer_pressed() {}

  // The kind's own named fields; an override calls its base's first.
  virtual void fields(FieldVisitor&) {}
  // Built-in fields, by their names, for dumps and room files.
  void builtin_fields(FieldVisitor& v);

  // ---- built-in fields ----
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  double gravity = 0, gravity_direction = 270;
  double friction = 0;
  SpriteId sprite;
  SpriteId mask;  // collision sprite; the sprite itself when unset
  double frame = 0, anim_speed = 1;
  double scale_x = 1, scale_y = 1, angle = 0;
  double alpha = 1;
  uint32_t blend = 0xFFFFFF;
  double depth = 0;
  bool visible = true;
  bool solid = false;
  TimelineId timeline;
  double timeline_position = 0;
  bool timeline_running = false;
  double timeline_speed = 1;

  // ---- velocity ----
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void set_motion(double s, double d);

  // ---- timers: n > 0 (re)starts, n <= 0 disarms; -1 reads as disarmed ----
  void set_timer(int i, double n) {
    timers_[static_cast<size_t>(i)] = n > 0 ? n : -1;
    timers_armed_now_ |= static_cast<uint16_t>(1u << i);
  }
  double timer_left(int i) const { return timers_[static_cast<size_t>(i)]; }

  // ---- identity ----
  KindId kind() const { return kind_; }
  int64_t id() const { return id_; }
  InstanceRef ref() const { return InstanceRef{slot_, gen_}; }
  bool alive() const { return alive_; }
  bool active() const { return active_; }
  bool is(KindId k) const;  // this kind or a descendant of k
  template <class K>
  bool is() const;
  World& world() const { return *world_; }

  // ---- sprite geometry ----
  int subimages() const;
  double sprite_width() const;   // scaled
  double sprite_height() const;
  SpriteId mask_sprite() const { return mask.valid() ? mask : sprite; }
  Box box_at(double px, double py) const;
  Box box() const { return box_at(x, y); }
  double box_left() const { return box().left; }
  double box_right() const { return box().right; }
  double box_top() const { return box().top; }
  double box_bottom() const { return box().bottom; }

  // ---- conveniences for handlers (defined in world.h) ----
  Canvas& canvas() const;
  InputState& input() const;
  Globals& globals() const;
  double random(double n) const;
  double random_range(double a, double b) const;
  double irandom(double n) const;
  double irandom_range(double a, double b) const;
  bool chance(double n) const;
  void instance_destroy();
  template <class K>
  K* create(double px, double py) const;
  template <class K>
  K* create_moving(double px, double py, double spd, double dir) const;
  template <class K>
  K* change_kind(bool run_events);
  template <class K>
  int count() const;
  template <class K>
  K* first() const;
  bool place_free(double px, double py) const;
  bool place_meeting(double px, double py, KindId k) const;
  template <class K>
  bool place_meeting(double px, double py) const;
  template <class K>
  K* instance_place(double px, double py) const;
  bool move_contact_solid(double dir, double max_dist);
  void move_bounce_solid();
  void move_towards_point(double px, double py, double spd);
  bool step_toward(double px, double py, double step_size, KindId avoid);
  template <class K>
  double distance_to() const;
  void play_sound(SoundId s) const;
  // Scrolled away: the right edge of the mask is left of view 0's left edge.
  bool past_view_left() const;

 private:
  friend class World;
  friend class Grid;

  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  std::array<double, kTimers> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // Timers armed during this frame's timer stage: they first count in the next one.
  uint16_t timers_armed_now_ = 0;

  // Owned by the world.
  World* world_ = nullptr;
  KindId kind_;
  uint32_t flags_ = 0;
  uint32_t slot_ = UINT32_MAX, gen_ = 0;
  int64_t id_ = 0;
  bool alive_ = false;
  bool active_ = true;
  bool touched_ = false;
  uint32_t query_stamp_ = 0;
  // The grid's record of where this instance is filed.
  bool in_grid_ = false, in_big_ = false;
  bool in_quiet_ = false;  // filed in the world's quiet grid
  int gx0_ = 0, gy0_ = 0, gx1_ = -1, gy1_ = -1;
  Box grid_box_;
  // Shape the grid box was computed from, to notice moves cheaply.
  double kx_ = 0, ky_ = 0, ksx_ = 1, ksy_ = 1, kangle_ = 0;
  SpriteId kmask_;
};

}  // namespace rt
