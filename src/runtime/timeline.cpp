/*
 * Holds the single table of timelines, where an id is the entry's index; id() finds a name or
 * appends it, and add() files moments by time.
 */
#include "runtime/timeline.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

TimelineTable& TimelineTable::get() {
  static TimelineTable t;
  return t;
}

TimelineId TimelineTable::find(std::string_view name) const {
  for (size_t i = 0; i < timelines_.size(); ++i)
    if (timelines_[i].name == name) return TimelineId{static_cast<int16_t>(i)};
  return TimelineId{};
}

TimelineId TimelineTable::id(std::string_view name) {
  TimelineId t = find(name);
  if (t.valid()) return t;
  // Keeps the index below 32767, the most an int16_t holds.
  if (timelines_.size() >= 32000) throw std::length_error("too many timelines");
  timelines_.push_back(TimelineInfo{std::string(name), {}});
  return TimelineId{static_cast<int16_t>(timelines_.size() - 1)};
}

void TimelineTable::add(TimelineId t, double time, std::function<void(Instance&)> run) {
  auto& m = timelines_[static_cast<size_t>(t.v)].moments;
  // upper_bound lands after equal times, so two moments at 5 stay in the order they were added.
  auto at = std::upper_bound(m.begin(), m.end(), time,
                             [](double v, const Moment& e) { return v < e.time; });
  m.insert(at, Moment{time, std::move(run)});
}

}  // namespace rt
