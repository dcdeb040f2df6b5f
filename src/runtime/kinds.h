#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/ids.h"
#include "runtime/instance.h"

namespace rt {

struct CollisionEntry {
  KindId other;        // the kind touched (its descendants too)
  KindId declared_by;  // the kind whose handler this is
  std::function<void(Instance& self, Instance& other)> call;
};

struct KindInfo {
  std::string name;
  const std::type_info* type = nullptr;
  KindId parent;
  uint32_t flags = 0;
  SpriteId sprite, mask;
  double depth = 0;
  bool solid = false, visible = true;
  Instance* (*make)() = nullptr;
  Instance* (*make_from)(const Instance&) = nullptr;  // keeps the deepest shared base
  std::vector<CollisionEntry> own;
  // Filled by finalize():
  std::vector<CollisionEntry> all;   // own first, then the parents' not overridden
  std::vector<KindId> descendants;   // itself included
};

namespace detail {
template <class T>
void copy_shared(T& dst, const Instance& src) {
  if constexpr (std::is_same_v<T, Instance>) {
    dst = src;
  } else if (auto* s = dynamic_cast<const T*>(&src)) {
    dst = *s;
  } else {
    copy_shared<typename T::Base>(static_cast<typename T::Base&>(dst), src);
  }
}
}  // namespace detail

// The table of every kind in the process, filled by the explicit
// `register_<folder>_kinds` functions before a world is made. Ids are handed
// out by type on first use, so kinds may name each other in any order.
class KindTable {
 public:
  static KindTable& get();

  KindId reserve(const std::type_info& t);
  KindId find(std::string_view name) const;  // invalid when unknown
  const KindInfo& info(KindId k) const { return kinds_[static_cast<size_t>(k.v)]; }
  KindInfo& edit(KindId k) { return kinds_[static_cast<size_t>(k.v)]; }
  size_t size() const { return kinds_.size(); }

  // Kinds named since the last finalize() answer as nothing until the next one.
  bool is_a(KindId k, KindId ancestor) const {
    const size_t a = static_cast<size_t>(k.v), b = static_cast<size_t>(ancestor.v);
    return k.valid() && ancestor.valid() && a < n_ && b < n_ && is_a_[a * n_ + b] != 0;
  }
  // True when either kind has a collision handler for the other (or an
  // ancestor of it): pairs of kinds that never meet skip the collision stage.
  bool meets(KindId a, KindId b) const {
    const size_t i = static_cast<size_t>(a.v), j = static_cast<size_t>(b.v);
    return a.valid() && b.valid() && i < n_ && j < n_ && meets_[i * n_ + j] != 0;
  }
  // True for a kind that no collision handler reaches and whose own
  // handlers reach only kinds without handlers (gore on the ground): the
  // world files its non-solid instances apart from the collision grid.
  bool quiet(KindId k) const {
    const size_t i = static_cast<size_t>(k.v);
    return k.valid() && i < n_ && i < quiet_.size() && quiet_[i] != 0;
  }
  // Recomputes descendants, inherited collisions and the is-a table.
  void finalize();
  bool finalized() const { return finalized_; }
  void mark_dirty() { finalized_ = false; }

 private:
  std::vector<KindInfo> kinds_;
  std::vector<uint8_t> is_a_;
  std::vector<uint8_t> meets_;
  std::vector<uint8_t> quiet_;
  size_t n_ = 0;
  bool finalized_ = false;
};

template <class K>
KindId kind_of() {
  static const KindId id = KindTable::get().reserve(typeid(K));
  return id;
}

// Fluent registration of one kind:
//   t.add<pl1>("pl1").sprite("sprite11").collide(&pl1::on_ground);
template <class K>
class KindBuilder {
 public:
  // A builder for a kind registered before does nothing, so registering twice is harmless.
  KindBuilder(KindId id, bool fresh) : id_(id), fresh_(fresh) {}
  KindBuilder& sprite(std::string_view name) {
    const SpriteId s = sprite_id(name);
    info().sprite = s;
    return *this;
  }
  KindBuilder& mask(std::string_view name) {
    const SpriteId s = sprite_id(name);
    info().mask = s;
    return *this;
  }
  KindBuilder& depth(double d) {
    info().depth = d;
    return *this;
  }
  KindBuilder& solid(bool s = true) {
    info().solid = s;
    return *this;
  }
  KindBuilder& visible(bool v) {
    info().visible = v;
    return *this;
  }
  // A collision handler taking the touched kind by its own type.
  template <class C, class O>
  KindBuilder& collide(void (C::*fn)(O&)) {
    static_assert(std::is_base_of_v<C, K>, "handler must belong to the kind or a base of it");
    static_assert(std::is_base_of_v<Instance, O>, "the touched kind must be a kind");
    return add_entry(kind_of<O>(), [fn](Instance& self, Instance& other) {
      (static_cast<C&>(self).*fn)(static_cast<O&>(other));
    });
  }
  // A collision handler with `O`, taking it as a plain instance.
  template <class O, class C>
  KindBuilder& collide_with(void (C::*fn)(Instance&)) {
    static_assert(std::is_base_of_v<C, K>, "handler must belong to the kind or a base of it");
    return add_entry(kind_of<O>(), [fn](Instance& self, Instance& other) { (static_cast<C&>(self).*fn)(other); });
  }

 private:
  // Looked up at each use: naming a kind for the first time grows the table,
  // which may move every entry.
  KindInfo& info() { return fresh_ ? KindTable::get().edit(id_) : spare_; }
  template <class F>
  KindBuilder& add_entry(KindId other, F&& call) {
    KindInfo& k = info();
    k.own.push_back({other, id_, std::forward<F>(call)});
    k.flags |= kHasCollisions;
    if (fresh_) KindTable::get().mark_dirty();
    return *this;
  }

  KindId id_;
  bool fresh_;
  KindInfo spare_;
};

#define RT_OVERRIDES(K, fn, ...) (!std::is_same_v<decltype(&K::fn), void (::rt::Instance::*)(__VA_ARGS__)>)

template <class K>
uint32_t handler_flags() {
  uint32_t f = 0;
  if (RT_OVERRIDES(K, begin_step)) f |= kHasBeginStep;
  if (RT_OVERRIDES(K, timer, int)) f |= kHasTimer;
  if (RT_OVERRIDES(K, step)) f |= kHasStep;
  if (RT_OVERRIDES(K, end_step)) f |= kHasEndStep;
  if (RT_OVERRIDES(K, draw)) f |= kHasDraw;
  if (RT_OVERRIDES(K, draw_end)) f |= kHasDrawEnd;
  if (RT_OVERRIDES(K, gui_draw)) f |= kHasGuiDraw;
  if (RT_OVERRIDES(K, gui_draw_end)) f |= kHasGuiDrawEnd;
  if (RT_OVERRIDES(K, animation_end)) f |= kHasAnimationEnd;
  if (RT_OVERRIDES(K, outside_room)) f |= kHasOutsideRoom;
  if (RT_OVERRIDES(K, outside_view)) f |= kHasOutsideView;
  if (RT_OVERRIDES(K, view_boundary)) f |= kHasViewBoundary;
  if (RT_OVERRIDES(K, key_pressed, int) || RT_OVERRIDES(K, key_held, int) ||
      RT_OVERRIDES(K, key_released, int))
    f |= kHasKeys;
  if (RT_OVERRIDES(K, button_pressed, int) || RT_OVERRIDES(K, button_held, int) ||
      RT_OVERRIDES(K, button_released, int) || RT_OVERRIDES(K, stick_held, int))
    f |= kHasButtons;
  if (RT_OVERRIDES(K, pointer_pressed)) f |= kHasPointer;
  return f;
}

// Registers kind K under `name`; Parent, when given, is the kind it answers as.
template <class K, class Parent = void>
KindBuilder<K> add_kind(std::string_view name) {
  static_assert(std::is_base_of_v<Instance, K>, "a kind derives from Instance");
  static_assert(!std::is_same_v<typename K::Base, void>, "a kind declares `using Base = ...;`");
  static_assert(std::is_base_of_v<typename K::Base, K>, "Base must be a base of the kind");
  KindTable& t = KindTable::get();
  const KindId id = kind_of<K>();
  // The parent is named before any entry is held: naming may grow the table.
  KindId parent;
  if constexpr (!std::is_same_v<Parent, void>) {
    static_assert(std::is_base_of_v<Parent, K>, "a derived kind derives from its parent's class");
    parent = kind_of<Parent>();
  }
  KindInfo& k = t.edit(id);
  if (!k.name.empty()) {
    if (k.name != name) throw std::logic_error("kind registered under two names: " + k.name);
    return KindBuilder<K>(id, false);
  }
  KindId other = t.find(name);
  if (other.valid()) throw std::logic_error("two kinds named " + std::string(name));
  k.name = std::string(name);
  k.parent = parent;
  k.flags = handler_flags<K>();
  k.make = []() -> Instance* { return new K(); };
  k.make_from = [](const Instance& src) -> Instance* {
    auto* n = new K();
    detail::copy_shared<K>(*n, src);
    return n;
  };
  t.mark_dirty();
  return KindBuilder<K>(id, true);
}

}  // namespace rt
