#include "runtime/kinds.h"

#include <algorithm>

namespace rt {

KindTable& KindTable::get() {
  static KindTable t;
  return t;
}

KindId KindTable::reserve(const std::type_info& type) {
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (*kinds_[i].type == type) return KindId{static_cast<int16_t>(i)};
  if (kinds_.size() >= 32000) throw std::length_error("too many kinds");
  kinds_.emplace_back();
  kinds_.back().type = &type;
  finalized_ = false;
  return KindId{static_cast<int16_t>(kinds_.size() - 1)};
}

KindId KindTable::find(std::string_view name) const {
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (!kinds_[i].name.empty() && kinds_[i].name == name) return KindId{static_cast<int16_t>(i)};
  return KindId{};
}

void KindTable::finalize() {
  const size_t n = kinds_.size();
  n_ = n;
  is_a_.assign(n * n, 0);
  for (size_t i = 0; i < n; ++i) {
    // Walk up the parent chain; a cycle cannot be built through add_kind,
    // but bound the walk anyway.
    KindId k{static_cast<int16_t>(i)};
    for (size_t guard = 0; k.valid() && guard <= n; ++guard) {
      is_a_[i * n + static_cast<size_t>(k.v)] = 1;
      k = kinds_[static_cast<size_t>(k.v)].parent;
    }
  }
  for (size_t a = 0; a < n; ++a) {
    auto& d = kinds_[a].descendants;
    d.clear();
    for (size_t i = 0; i < n; ++i)
      if (is_a_[i * n + a]) d.push_back(KindId{static_cast<int16_t>(i)});
  }
  // Effective collision lists: a kind's own handlers, then each ancestor's
  // handlers for kinds that no nearer kind declared.
  for (size_t i = 0; i < n; ++i) {
    auto& all = kinds_[i].all;
    all.clear();
    for (KindId k{static_cast<int16_t>(i)}; k.valid(); k = kinds_[static_cast<size_t>(k.v)].parent) {
      for (const auto& e : kinds_[static_cast<size_t>(k.v)].own) {
        bool overridden = std::any_of(all.begin(), all.end(), [&](const CollisionEntry& a) {
          return a.other == e.other && a.declared_by != e.declared_by;
        });
        if (!overridden) all.push_back(e);
      }
      if (all.size() > 4096) break;
    }
    if (!all.empty()) kinds_[i].flags |= kHasCollisions;
  }
  meets_.assign(n * n, 0);
  for (size_t i = 0; i < n; ++i)
    for (const auto& e : kinds_[i].all)
      if (e.other.valid() && static_cast<size_t>(e.other.v) < n)
        for (KindId d : kinds_[static_cast<size_t>(e.other.v)].descendants) {
          meets_[i * n + static_cast<size_t>(d.v)] = 1;
          meets_[static_cast<size_t>(d.v) * n + i] = 1;
        }
  // Quiet kinds: no handler reaches them, and theirs reach only kinds with no
  // handlers of their own, so no other kind's collision pass need see them.
  std::vector<uint8_t> targeted(n, 0);
  for (size_t i = 0; i < n; ++i)
    for (const auto& e : kinds_[i].all)
      if (e.other.valid() && static_cast<size_t>(e.other.v) < n)
        for (KindId d : kinds_[static_cast<size_t>(e.other.v)].descendants) targeted[static_cast<size_t>(d.v)] = 1;
  quiet_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (targeted[i]) continue;
    bool q = true;
    for (const auto& e : kinds_[i].all)
      if (!e.other.valid() || static_cast<size_t>(e.other.v) >= n) q = false;
      else
        for (KindId d : kinds_[static_cast<size_t>(e.other.v)].descendants)
          if (kinds_[static_cast<size_t>(d.v)].flags & kHasCollisions) q = false;
    quiet_[i] = q ? 1 : 0;
  }
  finalized_ = true;
}

}  // namespace rt
