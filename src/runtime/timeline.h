#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ids.h"

namespace rt {

class Instance;

struct Moment {
  double time;
  std::function<void(Instance&)> run;
};

struct TimelineInfo {
  std::string name;
  std::vector<Moment> moments;  // sorted by time
};

// Named timelines, filled by the folders' registration functions like kinds.
class TimelineTable {
 public:
  static TimelineTable& get();
  TimelineId id(std::string_view name);  // interns
  TimelineId find(std::string_view name) const;
  // Adds a moment; moments at one time run in the order they were added.
  void add(TimelineId t, double time, std::function<void(Instance&)> run);
  const TimelineInfo& info(TimelineId t) const { return timelines_[static_cast<size_t>(t.v)]; }

 private:
  std::vector<TimelineInfo> timelines_;
};

inline TimelineId timeline_id(std::string_view name) { return TimelineTable::get().id(name); }

}  // namespace rt
