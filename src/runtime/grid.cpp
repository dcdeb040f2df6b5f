/*
 * Files boxes by handle in a grid of square cells, so that a query looks at the cells near it
 * instead of at every box. Each handle has a record of its box and of the cell range it was filed
 * under, and removal walks that same range. A box that would cover too many cells goes on one
 * shared list instead. reset() sizes the grid and forgets all filed boxes, so they must be set
 * again after it.
 */
#include "runtime/grid.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr int kMaxCells = 1 << 16;
constexpr int kBigCells = 256;
}  // namespace

void Grid::reset(double width, double height) {
  width = std::max(1.0, width);
  height = std::max(1.0, height);
  // A room of 64000 by 64000 would need 1001 cells a side at 64, so the size doubles to 256,
  // giving 251 a side and 63001 in all.
  cell_ = 64;
  // Keep the cell count bounded in huge rooms.
  while ((width / cell_ + 1) * (height / cell_ + 1) > kMaxCells) cell_ *= 2;
  inv_ = 1.0 / cell_;
  nx_ = static_cast<int>(std::ceil(width * inv_)) + 1;
  ny_ = static_cast<int>(std::ceil(height * inv_)) + 1;
  cells_.assign(static_cast<size_t>(nx_ * ny_), {});
  big_.clear();
  for (auto& r : recs_) r = Rec{};
  stamp_ = 0;
}

int Grid::clamp_index(double c, int n) {
  if (!(c >= 0)) return 0;  // also catches NaN
  return c >= n - 1 ? n - 1 : static_cast<int>(c);
}

int Grid::cx(double v) const {
  double c = std::floor(v * inv_);
  if (!(c >= 0)) return 0;  // also catches NaN
  return c >= nx_ - 1 ? nx_ - 1 : static_cast<int>(c);
}
int Grid::cy(double v) const {
  double c = std::floor(v * inv_);
  if (!(c >= 0)) return 0;
  return c >= ny_ - 1 ? ny_ - 1 : static_cast<int>(c);
}

void Grid::cells_of(const Box& b, int& x0, int& y0, int& x1, int& y1) const {
  x0 = cx(b.left);
  y0 = cy(b.top);
  // The right and bottom edges are open: a box ending exactly on a cell line
  // does not reach into the next cell.
  x1 = std::max(x0, clamp_index(std::ceil(b.right * inv_) - 1, nx_));
  // With 64-unit cells a bottom edge at 128 gives 2 - 1 = 1, where a plain floor would give 2. The
  // max keeps the range from ending before it starts.
  y1 = std::max(y0, clamp_index(std::ceil(b.bottom * inv_) - 1, ny_));
}

void Grid::file(uint32_t h, Rec& r) {
  int x0, y0, x1, y1;
  cells_of(r.box, x0, y0, x1, y1);
  r.in = true;
  // A box over 16 by 16 cells is still filed in all 256; one over 17 by 17 goes on the big list.
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > kBigCells) {
    r.big = true;
    big_.push_back(h);
    return;
  }
  r.big = false;
  r.x0 = x0;
  r.y0 = y0;
  r.x1 = x1;
  r.y1 = y1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y * nx_ + x)].push_back(h);
}

void Grid::unfile(uint32_t h, Rec& r) {
  if (!r.in) return;
  // Fills the gap with the last handle, which is quick but changes the order in which later
  // queries meet the handles.
  auto drop = [h](std::vector<uint32_t>& v) {
    auto it = std::find(v.begin(), v.end(), h);
    if (it != v.end()) {
      *it = v.back();
      v.pop_back();
    }
  };
  if (r.big) {
    drop(big_);
  } else {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) drop(cells_[static_cast<size_t>(y * nx_ + x)]);
  }
  r.in = false;
  r.big = false;
}

void Grid::set(uint32_t h, const Box& b) {
  // Records are indexed by handle, so memory follows the largest handle in use.
  if (h >= recs_.size()) recs_.resize(h + 1);
  Rec& r = recs_[h];
  if (b.empty()) {
    // An empty box can overlap nothing, so the handle leaves the cells but keeps its record.
    unfile(h, r);
    r.box = b;
    return;
  }
  if (r.in && !r.big) {
    int x0, y0, x1, y1;
    cells_of(b, x0, y0, x1, y1);
    if (x0 == r.x0 && y0 == r.y0 && x1 == r.x1 && y1 == r.y1) {
      r.box = b;  // same cells: nothing to refile
      return;
    }
  }
  unfile(h, r);
  r.box = b;
  file(h, r);
}

void Grid::remove(uint32_t h) {
  if (h < recs_.size()) unfile(h, recs_[h]);
}

}  // namespace rt
