#pragma once
#include <cstdint>
#include <vector>

#include "runtime/math.h"

namespace rt {

// A uniform grid over the room that files each handle's box in the cells it
// covers. Boxes beyond the room fall into the edge cells; boxes that would
// cover very many cells go on a short list that every query scans.
class Grid {
 public:
  void reset(double width, double height);
  void set(uint32_t h, const Box& b);
  void remove(uint32_t h);
  bool contains(uint32_t h) const { return h < recs_.size() && recs_[h].in; }
  const Box& box(uint32_t h) const { return recs_[h].box; }

  // Calls f(handle) once for every filed box that overlaps `b`.
  template <class F>
  void query(const Box& b, F&& f);
  // Calls f(handle) once for every filed box that contains the point.
  template <class F>
  void query_point(double px, double py, F&& f);

  double cell_size() const { return cell_; }

 private:
  struct Rec {
    bool in = false, big = false;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    uint32_t stamp = 0;
    Box box;
  };
  void cells_of(const Box& b, int& x0, int& y0, int& x1, int& y1) const;
  static int clamp_index(double c, int n);
  int cx(double v) const;
  int cy(double v) const;
  void file(uint32_t h, Rec& r);
  void unfile(uint32_t h, Rec& r);

  double cell_ = 64, inv_ = 1.0 / 64;
  int nx_ = 1, ny_ = 1;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<uint32_t> big_;
  std::vector<Rec> recs_;
  uint32_t stamp_ = 0;
};

template <class F>
void Grid::query(const Box& b, F&& f) {
  if (b.empty()) return;
  if (++stamp_ == 0) {
    for (auto& r : recs_) r.stamp = 0;
    stamp_ = 1;
  }
  int x0, y0, x1, y1;
  cells_of(b, x0, y0, x1, y1);
  for (int cyi = y0; cyi <= y1; ++cyi) {
    for (int cxi = x0; cxi <= x1; ++cxi) {
      const auto& c = cells_[static_cast<size_t>(cyi * nx_ + cxi)];
      for (size_t i = 0; i < c.size(); ++i) {
        uint32_t h = c[i];
        Rec& r = recs_[h];
        if (r.stamp == stamp_) continue;
        r.stamp = stamp_;
        if (r.box.overlaps(b)) f(h);
      }
    }
  }
  for (size_t i = 0; i < big_.size(); ++i) {
    uint32_t h = big_[i];
    Rec& r = recs_[h];
    if (r.stamp == stamp_) continue;
    r.stamp = stamp_;
    if (r.box.overlaps(b)) f(h);
  }
}

template <class F>
void Grid::query_point(double px, double py, F&& f) {
  const int cxi = cx(px), cyi = cy(py);
  for (uint32_t h : cells_[static_cast<size_t>(cyi * nx_ + cxi)])
    if (recs_[h].box.contains(px, py)) f(h);
  for (uint32_t h : big_)
    if (recs_[h].box.contains(px, py)) f(h);
}

}  // namespace rt
