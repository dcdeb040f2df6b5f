/*
 * Runs the game world: it owns the instances, moves from room to room and plays one frame as a
 * fixed sequence of stages. Handlers go through run(), which notes the instances they reach in
 * touched_; queries call sync() first so the two grids match those moves. Slots give instances a
 * stable number for grid entries and references, while ids rise with creation and set the order of
 * walks and tie-breaks. Destroying or changing an instance only marks the old object, and
 * reclaim() frees it at the frame's end or on entering a room, so pointers held by running
 * handlers stay readable.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/errors.h"
#include "runtime/field_io.h"

namespace rt {

// Keeps a pointer to `rooms`, which must outlive the world. No room is entered yet: room_ stays
// null until start(), and room() and room_name() dereference it.
World::World(const RoomSet& rooms, WorldConfig cfg) : rng(cfg.seed), rooms_(&rooms), cfg_(std::move(cfg)) {
  ensure_kinds();
  grid_.reset(room_w_, room_h_);
  quiet_.reset(room_w_, room_h_);
}

World::~World() = default;

// Sizes the per-kind lists and counters to the kind table, finalizing the table on first use. The
// arrays only grow, so existing lists and counts survive a later call.
void World::ensure_kinds() {
  KindTable& t = KindTable::get();
  if (!t.finalized()) t.finalize();
  if (by_kind_.size() < t.size()) {
    by_kind_.resize(t.size());
    live_count_.resize(t.size(), 0);
  }
}

std::string World::save_path(std::string_view file) const {
  std::string p = cfg_.save_dir;
  // Adds the slash only when the folder lacks one: "saves" and "saves/" both give "saves/a.dat"
  // for "a.dat". An empty folder yields the bare file name.
  if (!p.empty() && p.back() != '/') p += '/';
  p += file;
  return p;
}

// ---------------------------------------------------------------- instances

Instance* World::spawn(Instance* raw, KindId k, double x, double y, bool moving, double speed,
                       double dir) {
  // Takes ownership before anything can throw, so a failed spawn frees the new object.
  std::unique_ptr<Instance> own(raw);
  ensure_kinds();
  const KindInfo& ki = KindTable::get().info(k);
  if (ki.name.empty()) throw std::logic_error("creating a kind that was never registered");
  Instance* o = own.get();
  o->world_ = this;
  o->kind_ = k;
  o->flags_ = ki.flags;
  // Ids only go up, so appending to objects_ and by_kind_ below keeps both in id order, which
  // first() and collect() rely on.
  o->id_ = next_id_++;
  uint32_t slot;
  if (!free_slots_.empty()) {
    // A reused slot keeps the generation that reclaim() raised, so references to its former owner
    // no longer match.
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].ptr = o;
  o->slot_ = slot;
  o->gen_ = slots_[slot].gen;
  o->alive_ = true;
  o->active_ = true;
  o->x = o->xstart = o->xprevious = x;
  o->y = o->ystart = o->yprevious = y;
  o->sprite = ki.sprite;
  o->mask = ki.mask;
  o->depth = ki.depth;
  o->solid = ki.solid;
  o->visible = ki.visible;
  if (moving) o->set_motion(speed, dir);
  o->kmask_ = SpriteId{-2};  // forces the first filing
  objects_.push_back(std::move(own));
  by_kind_[static_cast<size_t>(k.v)].push_back(o);
  ++live_count_[static_cast<size_t>(k.v)];
  update_grid(o);
  // The create handler runs last, when the instance is already filed, counted and visible to
  // queries. It may destroy the instance; the returned pointer stays readable until reclaim().
  run(o, [o] { o->create(); });
  return o;
}

Instance* World::create_kind(KindId k, double x, double y) {
  ensure_kinds();
  const KindInfo& ki = KindTable::get().info(k);
  if (!ki.make) throw std::logic_error("creating a kind that was never registered");
  return spawn(ki.make(), k, x, y, false, 0, 0);
}

// Marks the instance dead before its handler runs, so a handler that destroys it again returns at
// the first line. The object and its slot stay in place until reclaim().
void World::destroy(Instance& o) {
  if (!o.alive_) return;
  o.alive_ = false;
  // An inactive instance already left the count in deactivate(), so taking it off again would make
  // the count too low.
  if (o.active_) --live_count_[static_cast<size_t>(o.kind_.v)];
  grid_.remove(o.slot_);
  quiet_.remove(o.slot_);
  run(&o, [&o] { o.destroy(); });
}

// Builds a new object of kind k from `o` and puts it in the same slot and the same place in
// objects_. Returns null when `o` is already dead or its destroy handler ended it.
Instance* World::change_kind(Instance& o, KindId k, bool run_events) {
  if (!o.alive_) return nullptr;
  ensure_kinds();
  const KindInfo& ki = KindTable::get().info(k);
  if (!ki.make_from) throw std::logic_error("changing into a kind that was never registered");
  if (run_events) {
    run(&o, [&o] { o.destroy(); });
    if (!o.alive_) return nullptr;  // its destroy handler destroyed it for good
  }
  Instance* n = ki.make_from(o);
  // The copy carried the old object's bookkeeping; the new one starts clean.
  n->kind_ = k;
  n->flags_ = ki.flags;
  // The copied flag would make touch() skip the new object, although touched_ holds only the old
  // pointer.
  n->touched_ = false;
  n->sprite = ki.sprite;
  n->mask = ki.mask;
  n->solid = ki.solid;
  // The slot's generation is unchanged, so references made to the old object now resolve to the
  // new one.
  slots_[o.slot_].ptr = n;
  for (auto& p : objects_) {
    if (p.get() == &o) {
      // The old object may be the one whose handler is running, so it is parked in graveyard_
      // instead of being freed here.
      graveyard_.push_back(std::move(p));
      p.reset(n);
      break;
    }
  }
  auto& old_list = by_kind_[static_cast<size_t>(o.kind_.v)];
  std::erase(old_list, &o);
  auto& new_list = by_kind_[static_cast<size_t>(k.v)];
  // Inserts by id, not at the end: id 100005 goes between 100002 and 100009. first() stops at the
  // first live entry of a list and would return the wrong instance if the order broke.
  auto at = std::lower_bound(new_list.begin(), new_list.end(), n->id_,
                             [](const Instance* a, int64_t id) { return a->id_ < id; });
  new_list.insert(at, n);
  if (o.active_) {
    --live_count_[static_cast<size_t>(o.kind_.v)];
    ++live_count_[static_cast<size_t>(k.v)];
  }
  // From here live() rejects the old pointer, which is how loops still holding it notice the
  // change and stop.
  o.alive_ = false;
  // The grid entry belongs to the slot, and the copied keys describe it, so this files again only
  // if the mask, solidity or quiet state made a difference.
  update_grid(n);
  touch(n);
  if (run_events) run(n, [n] { n->create(); });
  return n;
}

// Takes the instance out of counts, grids and live() but leaves it in objects_ and by_kind_, so
// activate() can bring it back with its id and slot.
void World::deactivate(Instance& o) {
  if (!o.alive_ || !o.active_) return;
  o.active_ = false;
  --live_count_[static_cast<size_t>(o.kind_.v)];
  grid_.remove(o.slot_);
  quiet_.remove(o.slot_);
}

void World::activate(Instance& o) {
  if (!o.alive_ || o.active_) return;
  o.active_ = true;
  ++live_count_[static_cast<size_t>(o.kind_.v)];
  // The saved keys still match an instance that has not moved, so without this reset update_grid()
  // would return early and leave it out of the grid.
  o.kmask_ = SpriteId{-2};
  update_grid(&o);
}

void World::deactivate_all() {
  // Outside a handler current() is null and every instance is deactivated.
  Instance* keep = current();
  for (auto& p : objects_)
    if (p.get() != keep) deactivate(*p);
}

void World::deactivate_kind(KindId k) {
  for (auto& p : objects_)
    if (p->alive_ && p->is(k)) deactivate(*p);
}

void World::activate_all() {
  for (auto& p : objects_) activate(*p);
}

void World::activate_kind(KindId k) {
  for (auto& p : objects_)
    if (p->alive_ && p->is(k)) activate(*p);
}

// Adds up the counters of k's descendants without walking instances. An invalid or unknown kind
// counts as 0.
int World::count(KindId k) const {
  const KindTable& t = KindTable::get();
  if (!k.valid() || static_cast<size_t>(k.v) >= t.size()) return 0;
  int n = 0;
  // This const method can't call ensure_kinds(), so live_count_ may be shorter than the table; a
  // kind past its end has no instances here yet.
  for (KindId d : t.info(k).descendants)
    if (static_cast<size_t>(d.v) < live_count_.size()) n += live_count_[static_cast<size_t>(d.v)];
  return n;
}

// Fills `out` with the live instances in id order but does not touch() them, so a caller that
// hands one on must do so.
void World::collect(KindId k, std::vector<Instance*>& out) {
  out.clear();
  ensure_kinds();
  const KindTable& t = KindTable::get();
  if (!k.valid() || static_cast<size_t>(k.v) >= t.size()) return;
  const auto& ds = t.info(k).descendants;
  for (KindId d : ds)
    for (Instance* o : by_kind_[static_cast<size_t>(d.v)])
      if (live(o)) out.push_back(o);
  // A single list is already in id order; only joining several can mix them up.
  if (ds.size() > 1)
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id_ < b->id_; });
}

Instance* World::first(KindId k) {
  ensure_kinds();
  const KindTable& t = KindTable::get();
  if (!k.valid() || static_cast<size_t>(k.v) >= t.size()) return nullptr;
  Instance* best = nullptr;
  for (KindId d : t.info(k).descendants) {
    for (Instance* o : by_kind_[static_cast<size_t>(d.v)]) {
      if (!live(o)) continue;
      // Compares only the first live entry of each list: with 100007 from one kind and 100003 from
      // another, 100003 wins.
      if (!best || o->id_ < best->id_) best = o;
      break;  // each list is in instance order
    }
  }
  if (best) touch(best);
  return best;
}

// Turns a reference into a live instance, or null if the slot is out of range, has passed to
// another instance, or holds one that is dead or inactive.
Instance* World::resolve(InstanceRef r) {
  if (r.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[r.slot];
  if (s.gen != r.gen || !s.ptr || !live(s.ptr)) return nullptr;
  // Whoever asked may move the instance, so it is noted for the next sync().
  touch(s.ptr);
  return s.ptr;
}

size_t World::instance_count() const {
  size_t n = 0;
  for (const auto& p : objects_)
    if (live(p.get())) ++n;
  return n;
}

std::vector<Instance*> World::instances() {
  std::vector<Instance*> v;
  for (auto& p : objects_)
    if (live(p.get())) {
      touch(p.get());  // the caller may move them
      v.push_back(p.get());
    }
  return v;
}

void World::add_effect(EffectKind kind, double x, double y, double size, uint32_t colour, bool above) {
  // Snow lives for one frame and has to be added again each frame; other kinds are drawn for 30
  // frames.
  Effect e{kind, x, y, size, colour, 0, kind == EffectKind::Snow ? 1 : 30, above};
  effects.push_back(e);
}

// ---------------------------------------------------------------- the grid

void World::update_grid(Instance* o) {
  // Files an instance under its current box. Dead and inactive ones must stay out, and this check
  // keeps a later settle() from putting them back.
  if (!o->alive_ || !o->active_) return;
  const SpriteId m = o->mask_sprite();
  // A solid goes in grid_ even if its kind is quiet, because place_free() and the collision stage
  // look only there.
  const bool q = !o->solid && KindTable::get().quiet(o->kind_);
  // Position, scale and angle are plain fields that handlers write directly, so a change is found
  // by comparing them with the values of the last filing. Unchanged instances cost only this test.
  if (o->kx_ == o->x && o->ky_ == o->y && o->kmask_ == m && o->ksx_ == o->scale_x &&
      o->ksy_ == o->scale_y && o->kangle_ == o->angle && o->in_quiet_ == q)
    return;
  // Removes the entry from the grid it is leaving; otherwise queries that read both grids would
  // find the slot twice, once at an old place.
  if (o->in_quiet_ != q) (q ? grid_ : quiet_).remove(o->slot_);
  o->in_quiet_ = q;
  o->kx_ = o->x;
  o->ky_ = o->y;
  o->kmask_ = m;
  o->ksx_ = o->scale_x;
  o->ksy_ = o->scale_y;
  o->kangle_ = o->angle;
  (q ? quiet_ : grid_).set(o->slot_, o->box());
}

// Refreshes the noted instances but keeps the notes, since handlers still on the stack may move
// them again.
void World::sync() {
  for (Instance* o : touched_) update_grid(o);
}

// Refreshes and then forgets the notes. Flag and list must be cleared together: an instance with
// touched_ set but missing from the list would no longer be tracked.
void World::settle() {
  for (Instance* o : touched_) {
    update_grid(o);
    o->touched_ = false;
  }
  touched_.clear();
}

// Checks all instances, not just the noted ones, so it also catches changes made outside any
// handler.
void World::sync_all() {
  for (auto& p : objects_) update_grid(p.get());
  settle();
}

// ---------------------------------------------------------------- queries

bool World::place_free(const Instance& self, double x, double y) {
  // Tests self's box as it would be at (x, y), without moving self. Only grid_ is searched, as
  // quiet_ holds no solids.
  sync();
  const Box b = self.box_at(x, y);
  bool hit = false;
  grid_.query(b, [&](uint32_t h) {
    // The callback can't end the query, so the remaining candidates are skipped cheaply.
    if (hit) return;
    Instance* o = slots_[h].ptr;
    if (o != &self && o->solid && live(o)) hit = true;
  });
  return !hit;
}

// Returns the overlapping instance with the lowest id, which makes the answer independent of the
// order in which the grids report hits.
Instance* World::instance_place(const Instance& self, double x, double y, KindId k) {
  sync();
  const Box b = self.box_at(x, y);
  Instance* best = nullptr;
  const KindTable& t = KindTable::get();
  auto pick = [&](uint32_t h) {
    Instance* o = slots_[h].ptr;
    if (o == &self || !live(o) || !t.is_a(o->kind_, k)) return;
    if (!best || o->id_ < best->id_) best = o;
  };
  grid_.query(b, pick);
  quiet_.query(b, pick);
  if (best) touch(best);
  return best;
}

Instance* World::instance_position(double x, double y, KindId k) {
  sync();
  Instance* best = nullptr;
  const KindTable& t = KindTable::get();
  auto pick = [&](uint32_t h) {
    Instance* o = slots_[h].ptr;
    if (!live(o) || !t.is_a(o->kind_, k)) return;
    if (!best || o->id_ < best->id_) best = o;
  };
  grid_.query_point(x, y, pick);
  quiet_.query_point(x, y, pick);
  if (best) touch(best);
  return best;
}

void World::overlapping(const Box& b, KindId k, std::vector<Instance*>& out, const Instance* except) {
  // The sync comes first so that moves made earlier in the same handler count. `out` is replaced,
  // not extended.
  sync();
  out.clear();
  const KindTable& t = KindTable::get();
  auto pick = [&](uint32_t h) {
    Instance* o = slots_[h].ptr;
    if (o != except && live(o) && t.is_a(o->kind_, k)) out.push_back(o);
  };
  grid_.query(b, pick);
  quiet_.query(b, pick);
  std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* c) { return a->id_ < c->id_; });
  // Any of the results may be handed to a handler and moved, so all are noted.
  for (Instance* o : out) touch(o);
}

Instance* World::collision_rectangle(double x1, double y1, double x2, double y2, KindId k,
                                     const Instance* except) {
  // Corners may come in any order: x1 = 50, x2 = 10 becomes left 10, right 50.
  Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // A zero-width rectangle still tests the line it covers.
  if (b.right == b.left) b.right = std::nextafter(b.right, INFINITY);
  if (b.bottom == b.top) b.bottom = std::nextafter(b.bottom, INFINITY);
  overlapping(b, k, scratch_, except);
  // overlapping() sorts by id, so the front is the oldest match, not the nearest one.
  return scratch_.empty() ? nullptr : scratch_.front();
}

// Collects what overlaps the bounding box, then tests each candidate against the ellipse itself.
Instance* World::collision_ellipse(double x1, double y1, double x2, double y2, KindId k,
                                   const Instance* except) {
  const Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  overlapping(b, k, scratch_, except);
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
  for (Instance* o : scratch_) {
    // The point of the box nearest the centre decides.
    const Box ob = o->box();
    // Clamping the centre to the box gives the nearest point on each axis. For an ellipse in
    // (0,0)-(20,10) and a box starting at (18,9), that point is (18,9): 0.8 on both axes, 0.64 +
    // 0.64 = 1.28, so no hit.
    const double nx = std::clamp(cx, ob.left, ob.right), ny = std::clamp(cy, ob.top, ob.bottom);
    const double ex = rx > 0 ? (nx - cx) / rx : 0, ey = ry > 0 ? (ny - cy) / ry : 0;
    if (ex * ex + ey * ey <= 1) return o;
  }
  return nullptr;
}

namespace {
// Liang-Barsky: does the segment touch the box?
bool segment_hits(const Box& b, double x1, double y1, double x2, double y2) {
  // t0 and t1 bound the part of the segment inside the edges seen so far. For a box 10..20 by
  // 0..10 and a segment from (0,5) to (40,5), the left edge gives t0 = 0.25 and the right edge t1
  // = 0.5, so it hits.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge and is either wholly outside it or not limited by it.
    // A zero-length segment takes this path four times and becomes a point test with the edges
    // included.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double r = q[i] / p[i];
      if (p[i] < 0) {
        if (r > t1) return false;
        t0 = std::max(t0, r);
      } else {
        if (r < t0) return false;
        t1 = std::min(t1, r);
      }
    }
  }
  return t0 <= t1;
}
}  // namespace

Instance* World::collision_line(double x1, double y1, double x2, double y2, KindId k,
                                const Instance* except) {
  Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // A level or upright line has a bounding box without area, so it is widened by the smallest
  // possible amount.
  b.right = std::nextafter(b.right, INFINITY);
  b.bottom = std::nextafter(b.bottom, INFINITY);
  overlapping(b, k, scratch_, except);
  // The lowest id that the line touches wins, even if another instance lies closer to the line's
  // start.
  for (Instance* o : scratch_)
    if (segment_hits(o->box(), x1, y1, x2, y2)) return o;
  return nullptr;
}

// Measures to each instance's x and y, not to its box. The strict comparison lets the lower id win
// a tie.
Instance* World::nearest(double x, double y, KindId k, const Instance* except) {
  collect(k, scratch_);
  Instance* best = nullptr;
  double bd = INFINITY;
  for (Instance* o : scratch_) {
    if (o == except) continue;
    const double d = point_distance(x, y, o->x, o->y);
    if (d < bd) {
      bd = d;
      best = o;
    }
  }
  if (best) touch(best);
  return best;
}

double World::distance_to(const Instance& self, KindId k) {
  collect(k, scratch_);
  const Box a = self.box();
  double bd = 1e9;
  for (Instance* o : scratch_) {
    if (o == &self) continue;
    const Box b = o->box();
    // The gap on an axis is 0 when the boxes overlap there. Gaps of 3 and 4 give a distance of 5.
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    bd = std::min(bd, std::hypot(dx, dy));
  }
  return bd;
}

// Steps needed to cross the room's longer side plus 64, judged by the faster axis: in a 640 by 480
// room a step of 4 gives 704 / 4 = 176.
int World::settle_limit(double dx, double dy) const {
  const double step = std::max(std::abs(dx), std::abs(dy));
  // A zero step would never get anywhere, so move_while() then makes no move at all.
  if (!(step > 0)) return 0;
  const double span = std::max(room_w_, room_h_) + 64;
  // The cap keeps the value within int when the step is tiny.
  return static_cast<int>(std::min(1e7, std::ceil(span / step)));
}

// ---------------------------------------------------------------- rooms

void World::start(std::string_view name) {
  const RoomDef* def = rooms_->find(name);
  if (!def) throw std::invalid_argument("unknown room '" + std::string(name) + "'");
  enter(*def);
}

void World::goto_room(std::string_view name) {
  // An empty pending_room_ means no request, so a filled one blocks later calls in the same frame.
  // Unknown names are ignored here, whereas start() throws.
  if (!pending_room_.empty() || pending_restart_game_) return;
  if (!rooms_->find(name)) return;
  pending_room_ = std::string(name);
}

void World::next_room() {
  // A room outside the order has a negative position, and then nothing is requested; the same
  // holds at the last room.
  const int i = rooms_->position(room_name());
  if (i >= 0 && i + 1 < static_cast<int>(rooms_->order.size()))
    goto_room(rooms_->order[static_cast<size_t>(i + 1)]);
}

void World::previous_room() {
  const int i = rooms_->position(room_name());
  if (i > 0) goto_room(rooms_->order[static_cast<size_t>(i - 1)]);
}

// Uses the normal request path, so the current frame finishes first and an earlier request still
// wins.
void World::restart_room() { goto_room(room_name()); }

void World::restart_game() {
  if (!pending_room_.empty() || pending_restart_game_ || rooms_->order.empty()) return;
  // step_frame() reads this flag to reset the globals and stop all sound before entering the first
  // room. The random source is not reseeded.
  pending_restart_game_ = true;
  pending_room_ = rooms_->order.front();
}

bool World::is_last_room() const {
  const int i = rooms_->position(room_name());
  return i >= 0 && i + 1 == static_cast<int>(rooms_->order.size());
}

bool World::is_first_room() const { return rooms_->position(room_name()) == 0; }

// Empties the room without running destroy handlers, then frees everything through reclaim().
void World::clear_instances() {
  for (auto& p : objects_) {
    if (p->alive_) {
      if (p->active_) --live_count_[static_cast<size_t>(p->kind_.v)];
      p->alive_ = false;
    }
  }
  reclaim();
}

// Replaces the whole room at once. Old instances go first, while their slots and grids still
// match, then the grids take the new size before anything is created in them.
void World::enter(const RoomDef& def) {
  clear_instances();
  input.clear_touch_rects();
  effects.clear();
  room_ = &def;
  room_w_ = def.width;
  room_h_ = def.height;
  grid_.reset(room_w_, room_h_);
  quiet_.reset(room_w_, room_h_);
  const KindTable& t = KindTable::get();
  for (size_t i = 0; i < views.size(); ++i) {
    const ViewDef& vd = def.views[i];
    // Starting from a fresh View drops a followed instance left over from the old room.
    View v;
    v.enabled = vd.enabled;
    v.x = vd.x;
    v.y = vd.y;
    v.w = vd.w;
    v.h = vd.h;
    v.follow_kind = vd.follow.empty() ? KindId{} : t.find(vd.follow);
    v.hborder = vd.hborder;
    v.vborder = vd.vborder;
    v.hspeed = vd.hspeed;
    v.vspeed = vd.vspeed;
    views[i] = v;
  }
  backgrounds = {};
  for (const auto& bd : def.backgrounds) {
    // An index with no background layer to go with it is skipped.
    if (bd.index < 0 || bd.index >= static_cast<int>(backgrounds.size())) continue;
    Background& b = backgrounds[static_cast<size_t>(bd.index)];
    b.sprite = sprite_id(bd.sprite);
    b.x = bd.x;
    b.y = bd.y;
    b.hspeed = bd.hspeed;
    b.vspeed = bd.vspeed;
    b.tile_h = bd.tile_h;
    b.tile_v = bd.tile_v;
    b.foreground = bd.foreground;
    b.visible = bd.visible;
  }
  if (!def.music.empty()) {
    const SoundId m = sound_id(def.music);
    // Music that is already playing carries on across rooms without starting over, and a room that
    // names none leaves the sound as it is.
    if (!sound.is_playing(m)) sound.loop(m);
  }
  std::vector<Instance*> made;
  made.reserve(def.instances.size());
  for (const auto& id : def.instances) {
    const KindId k = t.find(id.kind);
    if (!k.valid()) throw ParseError(def.file, id.line, "unknown kind '" + id.kind + "'");
    // The create handler runs right here, so it sees the instances listed before it but not those
    // after it, and its fields are not yet set.
    made.push_back(create_kind(k, id.x, id.y));
  }
  // Runs after the create handlers, so values from the room override what those set; the room's
  // own code comes last and can override both.
  apply_fields(def, made);
  if (auto* code = RoomCodeTable::get().find(def.name)) (*code)(*this);
  sync_all();
}

// A second pass over the finished list, so a field may name an instance that comes later in the
// room. If names repeat, the first one is used; an unknown name gives an empty reference.
void World::apply_fields(const RoomDef& def, const std::vector<Instance*>& made) {
  auto lookup = [&](std::string_view name) -> InstanceRef {
    for (size_t i = 0; i < def.instances.size(); ++i)
      if (def.instances[i].name == name) return made[i]->ref();
    return InstanceRef{};
  };
  for (size_t i = 0; i < made.size(); ++i) {
    const InstanceDef& id = def.instances[i];
    if (id.fields.empty()) continue;
    Instance* o = resolve(made[i]->ref());  // its create handler may have changed it
    if (!o) continue;
    for (const auto& f : id.fields) {
      std::string err = set_field(*o, f.name, f.value, lookup);
      if (!err.empty()) throw ParseError(def.file, id.line, err);
    }
  }
}

// ---------------------------------------------------------------- the frame

void World::step_frame() {
  // Plays one frame. Motion comes before collisions because those send solids back to the position
  // saved in stage_motion(), and views move before drawing so the picture follows this frame's
  // positions.
  ensure_kinds();
  sync_all();
  input.update();
  stage_simple(kHasBeginStep, &Instance::begin_step);
  stage_timers();
  stage_timelines();
  stage_input();
  stage_simple(kHasStep, &Instance::step);
  stage_motion();
  stage_outside();
  stage_collisions();
  stage_simple(kHasEndStep, &Instance::end_step);
  stage_views();
  stage_draw();
  sound.advance();
  ++frame_;
  sync();
  if (!pending_room_.empty()) {
    std::string next;
    // Emptying the request before enter() lets create handlers in the new room ask for another
    // room, which is then taken at the end of the next frame.
    next.swap(pending_room_);
    if (pending_restart_game_) {
      pending_restart_game_ = false;
      // Reset before enter(), so the first room's create handlers already see fresh globals.
      globals = Globals{};
      sound.stop_all();
    }
    if (const RoomDef* def = rooms_->find(next)) enter(*def);
  }
  // No handler is running at this point, so dead and replaced objects can be freed.
  reclaim();
}

void World::stage_simple(uint32_t flag, void (Instance::*handler)()) {
  // Fixing the count leaves out instances created during the stage. Handlers can grow objects_, so
  // the loop uses indexes; nothing is taken out of it before the frame's end.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* o = objects_[i].get();
    if (!(o->flags_ & flag) || !live(o)) continue;
    run(o, [o, handler] { (o->*handler)(); });
  }
  sync();
}

void World::stage_timers() {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) objects_[i]->timers_armed_now_ = 0;
  for (size_t i = 0; i < n; ++i) {
    Instance* o = objects_[i].get();
    if (!(o->flags_ & kHasTimer)) continue;
    for (int t = 0; t < kTimers; ++t) {
      o = objects_[i].get();  // a handler may have changed its kind
      if (!live(o)) break;
      double& v = o->timers_[static_cast<size_t>(t)];
      // A timer whose bit was set during this stage is left alone until the next frame. A value of
      // 0 or less means it is not running.
      if (v <= 0 || (o->timers_armed_now_ & (1u << t))) continue;
      v -= 1;
      if (v <= 0) {
        // Cleared before the handler runs, so a handler that sets the same timer again keeps its
        // new value. A timer at 2 goes to 1 this frame and fires in the next.
        v = -1;
        run(o, [o, t] { o->timer(t); });
      }
    }
  }
  sync();
}

void World::stage_timelines() {
  const TimelineTable& tt = TimelineTable::get();
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* o = objects_[i].get();
    if (!live(o) || !o->timeline_running || !o->timeline.valid()) continue;
    const TimelineId tl = o->timeline;
    const double pos = o->timeline_position;
    const double next = pos + o->timeline_speed;
    const uint32_t slot = o->slot_;
    bool changed = false;
    for (const Moment& m : tt.info(tl).moments) {
      // Runs the moments from pos up to but not including next: at position 4 with speed 1, one at
      // 4 runs and one at 5 waits. The early break depends on the moments being sorted by time.
      if (m.time < pos) continue;
      if (m.time >= next) break;
      run(o, [&] { m.run(*o); });
      Instance* now = slots_[slot].ptr;  // the moment may have changed its kind
      if (!now || !live(now)) {
        changed = true;
        break;
      }
      o = now;
      // If a moment switched, moved or stopped the timeline, its choice stands: the remaining
      // moments are dropped and the position is not advanced.
      if (o->timeline != tl || o->timeline_position != pos || !o->timeline_running) {
        changed = true;
        break;
      }
    }
    if (!changed) o->timeline_position = next;
  }
  sync();
}

void World::stage_input() {
  auto& pressed = keys_pressed_;
  auto& held = keys_held_;
  auto& released = keys_released_;
  pressed.clear();
  held.clear();
  released.clear();
  // Builds the key lists once per frame, so instances loop only over keys in use and a stage
  // without keys skips the walks.
  for (int k = 0; k < kKeys; ++k) {
    if (input.pressed(k)) pressed.push_back(k);
    if (input.held(k)) held.push_back(k);
    if (input.released(k)) released.push_back(k);
  }
  auto each_with = [&](uint32_t flag, auto&& fn) {
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
      Instance* o = objects_[i].get();
      if ((o->flags_ & flag) && live(o)) run(o, [&] { fn(o); });
    }
  };
  if (!pressed.empty())
    each_with(kHasKeys, [&](Instance* o) {
      for (int k : pressed)
        if (live(o)) o->key_pressed(k);
    });
  if (!held.empty())
    each_with(kHasKeys, [&](Instance* o) {
      for (int k : held)
        if (live(o)) o->key_held(k);
    });
  if (!released.empty())
    each_with(kHasKeys, [&](Instance* o) {
      for (int k : released)
        if (live(o)) o->key_released(k);
    });
  each_with(kHasButtons, [&](Instance* o) {
    for (int b = 1; b < kButtons; ++b)
      if (live(o) && input.button_pressed(b)) o->button_pressed(b);
    for (int b = 1; b < kButtons; ++b)
      if (live(o) && input.button_held(b)) o->button_held(b);
    for (int b = 1; b < kButtons; ++b)
      if (live(o) && input.button_released(b)) o->button_released(b);
    for (int d = 0; d < kStickDirs; ++d)
      if (live(o) && input.stick_held(d)) o->stick_held(d);
  });
  for (const auto& c : input.clicks()) {
    // Screen-layer point to room point through view 0.
    const View& v = views[0];
    const ViewFit fit = ViewFit::of(v.w, v.h);
    // Undoes the view's fit: subtract the offset, divide by the scale, add the view's origin. With
    // offset 10, scale 2 and view x 100, a click at 50 lands at 100 + 40 / 2 = 120.
    const double rx = v.enabled ? v.x + (c.x - fit.ox) / fit.sx : c.x;
    const double ry = v.enabled ? v.y + (c.y - fit.oy) / fit.sy : c.y;
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
      Instance* o = objects_[i].get();
      // Every instance under the point gets the click, not just the one drawn on top.
      if ((o->flags_ & kHasPointer) && live(o) && o->box().contains(rx, ry))
        run(o, [o] { o->pointer_pressed(); });
    }
  }
  sync();
}

void World::stage_motion() {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* o = objects_[i].get();
    if (!live(o)) continue;
    // Saved before the move; stage_collisions() returns instances to this spot when a solid is
    // involved.
    o->xprevious = o->x;
    o->yprevious = o->y;
    if (o->friction != 0 && o->speed_ != 0) {
      // Friction works toward zero for either sign and stops there: with friction 0.5, speed 3
      // becomes 2.5 and speed 0.3 becomes 0.
      const double s = o->speed_ > 0 ? std::max(0.0, o->speed_ - o->friction)
                                     : std::min(0.0, o->speed_ + o->friction);
      o->set_speed(s);
    }
    if (o->gravity != 0) {
      const double h = o->hspeed_ + lengthdir_x(o->gravity, o->gravity_direction);
      const double v = o->vspeed_ + lengthdir_y(o->gravity, o->gravity_direction);
      o->hspeed_ = h;
      o->set_vspeed(v);
    }
    o->x += o->hspeed_;
    o->y += o->vspeed_;
    if (o->sprite.valid() && o->anim_speed != 0) {
      const double frames = o->subimages();
      o->frame += o->anim_speed;
      bool wrapped = false;
      if (o->frame >= frames) {
        // With 4 frames, 3.5 + 0.75 = 4.25 wraps to 0.25. The fmod is needed only when one step
        // covers more than a whole cycle.
        o->frame -= frames;
        if (o->frame >= frames) o->frame = std::fmod(o->frame, frames);
        wrapped = true;
      } else if (o->frame < 0) {
        o->frame = std::fmod(o->frame, frames) + frames;
        // Going back by exact cycles, or by a tiny amount that rounds, makes the sum equal to
        // `frames`, which is one past the last valid value.
        if (o->frame >= frames) o->frame = 0;
        wrapped = true;
      }
      if (wrapped && (o->flags_ & kHasAnimationEnd)) run(o, [o] { o->animation_end(); });
    }
    // Motion changes positions without touch(), so each instance is filed here directly.
    update_grid(o);
  }
  for (auto& b : backgrounds) {
    b.x += b.hspeed;
    b.y += b.vspeed;
  }
  sync();
}

void World::stage_outside() {
  const View& v = views[0];
  const Box room{0, 0, room_w_, room_h_};
  const Box view{v.x, v.y, v.x + v.w, v.y + v.h};
  const uint32_t any = kHasOutsideRoom | kHasOutsideView | kHasViewBoundary;
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* o = objects_[i].get();
    if (!(o->flags_ & any) || !live(o)) continue;
    Box b = o->box();
    // An instance with an empty box is tested as a tiny box at its position, so it can still count
    // as inside or outside.
    if (b.empty()) b = Box{o->x, o->y, std::nextafter(o->x, INFINITY), std::nextafter(o->y, INFINITY)};
    if ((o->flags_ & kHasOutsideRoom) && !b.overlaps(room)) run(o, [o] { o->outside_room(); });
    if (!v.enabled) continue;
    if ((o->flags_ & kHasOutsideView) && live(o) && !b.overlaps(view)) run(o, [o] { o->outside_view(); });
    // The boundary handler is for boxes that cross the view's edge: they overlap the view but are
    // not fully within it. The box was taken before the outside handlers ran.
    const bool inside = b.left >= view.left && b.right <= view.right && b.top >= view.top &&
                        b.bottom <= view.bottom;
    if ((o->flags_ & kHasViewBoundary) && live(o) && !inside && b.overlaps(view))
      run(o, [o] { o->view_boundary(); });
  }
  sync();
}

void World::stage_collisions() {
  const KindTable& t = KindTable::get();
  pairs_done_.clear();
  auto& cands = cands_;
  auto& mine = mine_;
  auto& theirs = theirs_;
  const size_t n = objects_.size();
  // What handlers create here takes part from the next stage on.
  const int64_t made_here = next_id_;
  for (size_t i = 0; i < n; ++i) {
    Instance* a = objects_[i].get();
    if (!(a->flags_ & kHasCollisions) || !live(a)) continue;
    // Handlers of earlier instances may have moved others, so the grid is refreshed before each
    // search.
    sync();
    cands.clear();
    grid_.query(a->box(), [&](uint32_t h) {
      Instance* b = slots_[h].ptr;
      if (b != a && live(b) && b->id_ < made_here && t.meets(a->kind_, b->kind_)) cands.push_back(b);
    });
    if (cands.empty()) continue;
    std::sort(cands.begin(), cands.end(), [](const Instance* p, const Instance* q) { return p->id_ < q->id_; });
    for (Instance* b : cands) {
      if (!live(a)) break;
      if (!live(b)) continue;
      mine.clear();
      theirs.clear();
      // Gathers the handlers of both sides up front, so one meeting serves the pair in both
      // directions.
      for (const auto& e : t.info(a->kind_).all)
        if (t.is_a(b->kind_, e.other)) mine.push_back(&e);
      if (b->flags_ & kHasCollisions)
        for (const auto& e : t.info(b->kind_).all)
          if (t.is_a(a->kind_, e.other)) theirs.push_back(&e);
      if (mine.empty() && theirs.empty()) continue;
      // Boxes, not the grid: an earlier handler may have moved either.
      if (!a->box().overlaps(b->box())) continue;
      if (b->flags_ & kHasCollisions) {
        const uint64_t lo = std::min(a->slot_, b->slot_), hi = std::max(a->slot_, b->slot_);
        // Both sides can find the pair when both have handlers, so the slots, smaller first, form
        // one key: 3 and 7 give the same key from either side. It is stored after the overlap
        // test, so a pair that misses now can still meet on the other's turn.
        if (!pairs_done_.insert((lo << 32) | hi).second) continue;
      }
      const bool solid = a->solid || b->solid;
      // run() notes only the instance whose handler it calls, but that handler also gets the other
      // one and may move it.
      touch(b);
      for (const CollisionEntry* e : mine) {
        if (!live(a) || !live(b) || !t.is_a(a->kind_, e->declared_by)) break;
        if (solid) {
          // Repeated before each handler, so every one starts from the position before the move.
          a->x = a->xprevious;
          a->y = a->yprevious;
        }
        run(a, [&] { e->call(*a, *b); });
      }
      // The other side runs even if the first destroyed itself.
      for (const CollisionEntry* e : theirs) {
        if (!live(b) || !t.is_a(b->kind_, e->declared_by)) break;
        if (solid) {
          b->x = b->xprevious;
          b->y = b->yprevious;
        }
        run(b, [&] { e->call(*b, *a); });
      }
    }
  }
  sync();
}

void World::stage_views() {
  for (auto& v : views) {
    if (!v.enabled) continue;
    Instance* target = nullptr;
    if (!v.follow.empty()) target = resolve(v.follow);
    // The followed kind is the fallback when the reference is empty or its instance is gone. With
    // no target at all the view stays where it is.
    if (!target && v.follow_kind.valid()) target = first(v.follow_kind);
    if (!target) continue;
    double nx = v.x, ny = v.y;
    // Moves the view only as far as needed to keep the target inside the border: with x 0, width
    // 640 and border 200, a target at 500 gives 500 + 200 - 640 = 60.
    if (target->x - v.hborder < v.x) nx = target->x - v.hborder;
    else if (target->x + v.hborder > v.x + v.w) nx = target->x + v.hborder - v.w;
    if (target->y - v.vborder < v.y) ny = target->y - v.vborder;
    else if (target->y + v.vborder > v.y + v.h) ny = target->y + v.vborder - v.h;
    double dx = nx - v.x, dy = ny - v.y;
    // A limit of 4 turns a wanted move of 60 into 4 for this frame; a negative limit means the
    // view jumps.
    if (v.hspeed >= 0) dx = std::clamp(dx, -v.hspeed, v.hspeed);
    if (v.vspeed >= 0) dy = std::clamp(dy, -v.vspeed, v.vspeed);
    v.x += dx;
    v.y += dy;
    // Holds the view inside the room. A view at least as large as the room is pinned to 0, which
    // also keeps the clamp's bounds in order.
    v.x = room_w_ > v.w ? std::clamp(v.x, 0.0, room_w_ - v.w) : 0;
    v.y = room_h_ > v.h ? std::clamp(v.y, 0.0, room_h_ - v.h) : 0;
  }
}

void World::stage_draw() {
  // Effects asked for by draw handlers come too late for this frame's passes
  // below the instances; they are drawn in the next frame instead of never.
  const size_t effects_before = effects.size();
  canvas.begin_frame();
  canvas.set_layer(Layer::Room);
  for (const auto& b : backgrounds)
    if (b.visible && !b.foreground) canvas.background(b.sprite, b.x, b.y, b.tile_h, b.tile_v, b.alpha);
  for (const auto& e : effects)
    if (!e.above) canvas.effect(e.kind, e.x, e.y, e.size, e.colour, e.age);
  draw_order_.clear();
  uint32_t flags = 0;
  for (size_t i = 0; i < objects_.size(); ++i) {
    Instance* o = objects_[i].get();
    if (live(o) && o->visible) {
      // Negating the depth lets a plain ascending sort put the highest depth first, with the index
      // in objects_ settling ties.
      draw_order_.emplace_back(-o->depth, static_cast<uint32_t>(i));
      flags |= o->flags_;
    }
  }
  // Highest depth first; instance order among equals.
  if (!std::is_sorted(draw_order_.begin(), draw_order_.end()))
    std::sort(draw_order_.begin(), draw_order_.end());
  auto pass = [&](uint32_t flag, void (Instance::*h)(), bool default_draw) {
    if (!default_draw && !(flags & flag)) return;
    for (const auto& [d, i] : draw_order_) {
      // Looked up by index again for each pass, so a kind changed while drawing is drawn as the
      // new object, and one destroyed is skipped.
      Instance* o = objects_[i].get();
      if (!live(o)) continue;
      // A draw handler replaces the default sprite, so it has to draw the sprite itself if it
      // should appear.
      if (o->flags_ & flag) {
        run(o, [o, h] { (o->*h)(); });
      } else if (default_draw && o->sprite.valid()) {
        canvas.sprite(o->sprite, o->frame, o->x, o->y, o->scale_x, o->scale_y, o->angle, o->blend, o->alpha);
      }
    }
  };
  pass(kHasDraw, &Instance::draw, true);
  pass(kHasDrawEnd, &Instance::draw_end, false);
  for (const auto& e : effects)
    if (e.above) canvas.effect(e.kind, e.x, e.y, e.size, e.colour, e.age);
  for (const auto& b : backgrounds)
    if (b.visible && b.foreground) canvas.background(b.sprite, b.x, b.y, b.tile_h, b.tile_v, b.alpha);
  canvas.set_layer(Layer::Screen);
  pass(kHasGuiDraw, &Instance::gui_draw, false);
  pass(kHasGuiDrawEnd, &Instance::gui_draw_end, false);
  canvas.set_layer(Layer::Room);
  for (size_t i = 0; i < effects.size(); ++i)
    if (i < effects_before || effects[i].above) ++effects[i].age;
  std::erase_if(effects, [](const Effect& e) { return e.age >= e.life; });
  sync();
}

void World::reclaim() {
  // touched_ holds plain pointers to objects about to be freed, so it must be emptied first.
  settle();
  bool any_dead = false;
  for (const auto& p : objects_)
    if (!p->alive_) {
      any_dead = true;
      break;
    }
  // Replaced objects are freed without giving up their slot, because the new object is using it.
  graveyard_.clear();
  if (!any_dead) return;
  // Done while the dead objects still exist, since the test reads alive_ through the pointer.
  for (auto& list : by_kind_) std::erase_if(list, [](const Instance* o) { return !o->alive_; });
  for (auto& p : objects_) {
    if (p->alive_) continue;
    grid_.remove(p->slot_);
    quiet_.remove(p->slot_);
    input.remove_touch_rects_of(static_cast<uint64_t>(p->id_));
    Slot& s = slots_[p->slot_];
    s.ptr = nullptr;
    // The new generation makes old references to this slot fail in resolve(), even after another
    // instance moves in.
    ++s.gen;
    free_slots_.push_back(p->slot_);
  }
  std::erase_if(objects_, [](const std::unique_ptr<Instance>& p) { return !p->alive_; });
}

}  // namespace rt
