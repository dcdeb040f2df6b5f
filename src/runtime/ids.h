#pragma once
#include <cstdint>

namespace rt {

// An object kind, an index into the kind table.
struct KindId {
  int16_t v = -1;
  bool valid() const { return v >= 0; }
  bool operator==(const KindId&) const = default;
};

// A named timeline, an index into the timeline table.
struct TimelineId {
  int16_t v = -1;
  bool valid() const { return v >= 0; }
  bool operator==(const TimelineId&) const = default;
};

// Names an instance: a slot plus the slot's generation when the reference was
// made, so a reference to a destroyed instance resolves to nothing even after
// the slot is reused.
struct InstanceRef {
  uint32_t slot = UINT32_MAX;
  uint32_t gen = 0;
  bool empty() const { return slot == UINT32_MAX; }
  bool operator==(const InstanceRef&) const = default;
};

}  // namespace rt
