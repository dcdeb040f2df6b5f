#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/globals.h"
#include "runtime/grid.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/random.h"
#include "runtime/rooms.h"
#include "runtime/sound.h"
#include "runtime/timeline.h"

namespace rt {

struct View {
  bool enabled = false;
  double x = 0, y = 0, w = 640, h = 427;
  InstanceRef follow;  // an instance to follow, or
  KindId follow_kind;  // the first instance of a kind
  double hborder = 0, vborder = 0;
  double hspeed = -1, vspeed = -1;  // largest move per frame per axis; -1 jumps at once
};

struct Background {
  SpriteId sprite;
  double x = 0, y = 0, hspeed = 0, vspeed = 0;
  bool tile_h = true, tile_v = false, foreground = false, visible = true;
  double alpha = 1;
};

struct Effect {
  EffectKind kind;
  double x, y, size;
  uint32_t colour;
  int age = 0, life = 30;
  bool above = true;
};

struct Services;

struct WorldConfig {
  uint64_t seed = 1;
  std::string save_dir = ".";
  Services* services = nullptr;  // ads, web pages, settings (runtime/services.h); null when none
};

// All mutable game state: the instances, the room, views, input, sound and
// the random source. One world runs one frame at a time (step_frame).
class World {
 public:
  explicit World(const RoomSet& rooms, WorldConfig cfg = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- rooms ----
  // Enters a room at once, between frames. Throws std::invalid_argument for an unknown name.
  void start(std::string_view room);
  // Requests a room change at the end of this frame; the first request of a frame wins.
  void goto_room(std::string_view room);
  void next_room();
  void previous_room();
  void restart_room();
  void restart_game();
  bool is_last_room() const;
  bool is_first_room() const;
  const RoomDef& room() const { return *room_; }
  const std::string& room_name() const { return room_->name; }
  double room_width() const { return room_w_; }
  double room_height() const { return room_h_; }
  const RoomSet& rooms() const { return *rooms_; }
  bool room_change_pending() const { return !pending_room_.empty(); }

  // ---- the frame ----
  void step_frame();
  int64_t frame() const { return frame_; }

  // ---- instances ----
  template <class K>
  K* create(double x, double y) {
    return static_cast<K*>(spawn(new K(), kind_of<K>(), x, y, false, 0, 0));
  }
  template <class K>
  K* create_moving(double x, double y, double speed, double direction) {
    return static_cast<K*>(spawn(new K(), kind_of<K>(), x, y, true, speed, direction));
  }
  Instance* create_kind(KindId k, double x, double y);
  void destroy(Instance& o);
  // Changes `o` into kind K in place, keeping its id, its Instance part and
  // the fields of the deepest class both kinds share. The old object stays
  // readable until the frame ends, but only the returned one is live.
  template <class K>
  K* change_kind(Instance& o, bool run_events) {
    return static_cast<K*>(change_kind(o, kind_of<K>(), run_events));
  }
  Instance* change_kind(Instance& o, KindId k, bool run_events);
  void deactivate(Instance& o);
  void activate(Instance& o);
  void deactivate_all();            // every instance but the one whose handler is running
  void deactivate_kind(KindId k);
  void activate_all();
  void activate_kind(KindId k);

  int count(KindId k) const;
  template <class K>
  int count() const {
    return count(kind_of<K>());
  }
  Instance* first(KindId k);
  template <class K>
  K* first() {
    return static_cast<K*>(first(kind_of<K>()));
  }
  // Calls fn(K&) for every live instance of K (descendants too), in instance
  // order. Instances made during the walk are not visited.
  template <class K, class F>
  void each(F&& fn) {
    std::vector<Instance*> list;
    collect(kind_of<K>(), list);
    for (Instance* o : list)
      if (live(o)) {
        touch(o);
        fn(static_cast<K&>(*o));
      }
  }
  Instance* resolve(InstanceRef r);
  template <class K>
  K* resolve_as(InstanceRef r) {
    Instance* o = resolve(r);
    return o && o->is(kind_of<K>()) ? static_cast<K*>(o) : nullptr;
  }
  size_t instance_count() const;  // every live, active instance
  // Live instances in instance order (for dumps and tests).
  std::vector<Instance*> instances();

  // ---- queries (solids only for place_free) ----
  bool place_free(const Instance& self, double x, double y);
  Instance* instance_place(const Instance& self, double x, double y, KindId k);
  Instance* instance_position(double x, double y, KindId k);
  Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId k,
                                const Instance* except = nullptr);
  Instance* collision_ellipse(double x1, double y1, double x2, double y2, KindId k,
                              const Instance* except = nullptr);
  Instance* collision_line(double x1, double y1, double x2, double y2, KindId k,
                           const Instance* except = nullptr);
  Instance* nearest(double x, double y, KindId k, const Instance* except = nullptr);
  double distance_to(const Instance& self, KindId k);  // between boxes; 1e9 when none
  // Every live instance of kind k whose box overlaps `b`, in instance order.
  void overlapping(const Box& b, KindId k, std::vector<Instance*>& out, const Instance* except = nullptr);

  // Moves `o` by (dx, dy) per step while keep_going(o) holds, for at most as
  // many steps as it takes to cross the room: no room can hang the game.
  template <class F>
  int move_while(Instance& o, double dx, double dy, F&& keep_going) {
    int limit = settle_limit(dx, dy), n = 0;
    while (n < limit && keep_going(o)) {
      o.x += dx;
      o.y += dy;
      ++n;
    }
    return n;
  }
  int settle_limit(double dx, double dy) const;

  // ---- state ----
  Globals globals;
  Canvas canvas;
  InputState input;
  SoundClock sound;
  Random rng;
  std::array<View, 8> views{};
  std::array<Background, 8> backgrounds{};
  std::vector<Effect> effects;
  void add_effect(EffectKind kind, double x, double y, double size, uint32_t colour, bool above = true);
  const WorldConfig& config() const { return cfg_; }
  std::string save_path(std::string_view file) const;
  // The instance whose handler is running (the innermost one).
  Instance* current() const { return stack_.empty() ? nullptr : stack_.back(); }

  // Brings the grid up to date with every instance, however it was changed.
  void sync_all();

 private:
  friend class Instance;
  struct Slot {
    Instance* ptr = nullptr;
    uint32_t gen = 0;
  };

  Instance* spawn(Instance* o, KindId k, double x, double y, bool moving, double speed, double dir);
  void ensure_kinds();
  // Runs a handler of `o`. Every instance a handler reaches (itself, what it
  // creates, finds or resolves) is noted, so queries see their moves at once;
  // the notes are settled when the outermost handler returns.
  template <class F>
  void run(Instance* o, F&& f) {
    touch(o);
    stack_.push_back(o);
    f();
    stack_.pop_back();
    if (stack_.empty()) settle();
  }
  void settle();
  void touch(Instance* o) {
    if (!o->touched_) {
      o->touched_ = true;
      touched_.push_back(o);
    }
  }
  void sync();
  void update_grid(Instance* o);
  bool live(const Instance* o) const { return o->alive_ && o->active_; }
  void collect(KindId k, std::vector<Instance*>& out);
  void enter(const RoomDef& def);
  void clear_instances();
  void reclaim();
  void apply_fields(const RoomDef& def, const std::vector<Instance*>& made);

  // Stages.
  void stage_simple(uint32_t flag, void (Instance::*handler)());
  void stage_timers();
  void stage_timelines();
  void stage_input();
  void stage_motion();
  void stage_outside();
  void stage_collisions();
  void stage_views();
  void stage_draw();

  const RoomSet* rooms_;
  const RoomDef* room_ = nullptr;
  WorldConfig cfg_;
  double room_w_ = 640, room_h_ = 480;
  std::string pending_room_;
  bool pending_restart_game_ = false;
  int64_t frame_ = 0;
  int64_t next_id_ = 100001;

  std::vector<std::unique_ptr<Instance>> objects_;  // instance order
  std::vector<std::unique_ptr<Instance>> graveyard_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<std::vector<Instance*>> by_kind_;
  std::vector<int> live_count_;
  std::vector<Instance*> touched_;
  std::vector<Instance*> stack_;
  std::vector<Instance*> scratch_, cands_;
  std::vector<const CollisionEntry*> mine_, theirs_;
  std::vector<int> keys_pressed_, keys_held_, keys_released_;
  std::unordered_set<uint64_t> pairs_done_;
  std::vector<std::pair<double, uint32_t>> draw_order_;
  bool kinds_dirty_ = false;
  Grid grid_;
  // Non-solid instances of quiet kinds: only the queries by kind look here,
  // so thousands of resting gore pieces cost the collision stage nothing.
  Grid quiet_;
};

// ---- Instance conveniences ----
inline Canvas& Instance::canvas() const { return world_->canvas; }
inline InputState& Instance::input() const { return world_->input; }
inline Globals& Instance::globals() const { return world_->globals; }
inline double Instance::random(double n) const { return world_->rng.random(n); }
inline double Instance::random_range(double a, double b) const { return world_->rng.random_range(a, b); }
inline double Instance::irandom(double n) const { return world_->rng.irandom(n); }
inline double Instance::irandom_range(double a, double b) const { return world_->rng.irandom_range(a, b); }
inline bool Instance::chance(double n) const { return world_->rng.chance(n); }
inline void Instance::instance_destroy() { world_->destroy(*this); }
inline void Instance::play_sound(SoundId s) const { world_->sound.play(s); }
template <class K>
bool Instance::is() const {
  return is(kind_of<K>());
}
template <class K>
K* Instance::create(double px, double py) const {
  return world_->create<K>(px, py);
}
template <class K>
K* Instance::create_moving(double px, double py, double spd, double dir) const {
  return world_->create_moving<K>(px, py, spd, dir);
}
template <class K>
K* Instance::change_kind(bool run_events) {
  return world_->change_kind<K>(*this, run_events);
}
template <class K>
int Instance::count() const {
  return world_->count<K>();
}
template <class K>
K* Instance::first() const {
  return world_->first<K>();
}
inline bool Instance::place_free(double px, double py) const { return world_->place_free(*this, px, py); }
inline bool Instance::past_view_left() const { return box_right() < world_->views[0].x; }
inline bool Instance::place_meeting(double px, double py, KindId k) const {
  return world_->instance_place(*this, px, py, k) != nullptr;
}
template <class K>
bool Instance::place_meeting(double px, double py) const {
  return place_meeting(px, py, kind_of<K>());
}
template <class K>
K* Instance::instance_place(double px, double py) const {
  return static_cast<K*>(world_->instance_place(*this, px, py, kind_of<K>()));
}
template <class K>
double Instance::distance_to() const {
  return world_->distance_to(*this, kind_of<K>());
}

}  // namespace rt
