/*
 * Paints each catalogue sub-image into its own cell, packs the cells onto shelves and copies them
 * into one pixel buffer with a table of rectangles. Atlas::build lists the jobs, shares them among
 * threads, adds the three effect cells, then sorts, packs and copies on the calling thread. The
 * painting threads read the painter table and the catalogue without a lock, so sprites must all be
 * described before build starts and none added while it runs. find then serves lookups from the
 * rectangles alone, even after the pixels are dropped.
 */
#include "assets/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "assets/assets.h"
#include "assets/paint.h"

namespace assets {

namespace {
using paint::Image;

// Cells are padded with copies of their edge pixels, so filtering at a cell's
// edge never reads its neighbour and tiles stacked edge to edge show no seam.
constexpr int kPad = 2;

// One painted picture on its way into the atlas. After trim, w and h are the kept part, while
// full_w and full_h remember the whole picture and (ox, oy) where the part sat in it. pack fills x
// and y last.
struct Cell {
  int sprite = -1, sub = 0;  // sprite -1: an effect cell
  int w = 0, h = 0;          // pixels, unpadded
  std::vector<uint32_t> px;
  int ox = 0, oy = 0, full_w = 0, full_h = 0;
  bool opaque = false;
  int x = 0, y = 0;  // placed cell, padded
};

// Cuts the clear border away, keeping one clear pixel where the picture does
// not reach its own edge.
void trim(Cell& p) {
  p.full_w = p.w;
  p.full_h = p.h;
  // The box starts inside out, so x1 still being -1 after the scan means that no pixel had any
  // alpha.
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (paint::alpha(p.px[static_cast<size_t>(y) * static_cast<size_t>(p.w) + static_cast<size_t>(x)])) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // nothing painted: keep one clear pixel
    x0 = y0 = x1 = y1 = 0;
  } else {
    // Paint in columns 10 to 20 of a 40-pixel picture keeps columns 9 to 21, so ox is 9 and w is
    // 13. Paint that touches the picture's edge gets no clear pixel on that side.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(p.w - 1, x1 + 1);
    y1 = std::min(p.h - 1, y1 + 1);
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint32_t> kept(static_cast<size_t>(w) * static_cast<size_t>(h));
  bool opaque = true;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = p.px[static_cast<size_t>(y0 + y) * static_cast<size_t>(p.w) + static_cast<size_t>(x0 + x)];
      kept[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
      opaque = opaque && paint::alpha(c) == 255;
    }
  p.px = std::move(kept);
  p.ox = x0;
  p.oy = y0;
  p.w = w;
  p.h = h;
  p.opaque = opaque;
}

void paint_missing(Image& img) {
  using namespace paint;
  const double w = img.width(), h = img.height();
  fill(img, RoundRect{0, 0, w, h, 0}, rgb(0xFF00FF, 110));
  fill(img, minus(RoundRect{0, 0, w, h, 0}, RoundRect{1, 1, w - 2, h - 2, 0}), rgb(0xFF00FF));
}

Cell paint_cell(rt::SpriteId id, int sub, double scale) {
  const rt::SpriteInfo& info = rt::Catalogue::get().info(id);
  Image img(info.width, info.height, scale);
  if (!paint_sprite(id, sub, img)) {
    if (info.paint) {
      // The catalogue's own painter is 1:1; nearest copies keep its pixels exact.
      std::vector<uint32_t> one(static_cast<size_t>(info.width) * static_cast<size_t>(info.height), 0u);
      info.paint(sub, one.data());
      auto& px = img.pixels();
      for (int y = 0; y < img.pixel_height(); ++y) {
        // Maps each scaled pixel back to its source pixel by truncation: at scale 2.5, row 4 reads
        // source row 1 and row 5 reads row 2. The min keeps the last rows inside the source.
        const int sy = std::min(info.height - 1, static_cast<int>(y / img.scale()));
        for (int x = 0; x < img.pixel_width(); ++x) {
          const int sx = std::min(info.width - 1, static_cast<int>(x / img.scale()));
          px[static_cast<size_t>(y) * static_cast<size_t>(img.pixel_width()) + static_cast<size_t>(x)] =
              one[static_cast<size_t>(sy) * static_cast<size_t>(info.width) + static_cast<size_t>(sx)];
        }
      }
    } else {
      paint_missing(img);
    }
  }
  Cell p;
  p.sprite = id.v;
  p.sub = sub;
  p.w = img.pixel_width();
  p.h = img.pixel_height();
  p.px = std::move(img.pixels());
  paint::bleed(p.px, p.w, p.h);
  trim(p);
  return p;
}

enum class Fx { Dot, Ball, Flake };

// Effect cells keep sprite at -1 and carry their kind in sub, which build uses to choose dot_,
// ball_ or flake_. They skip trim, so the full size is set by hand and opaque stays false.
Cell effect_cell(Fx kind, double scale) {
  using namespace paint;
  const int size = kind == Fx::Flake ? 8 : 32;
  Image img(size, size, scale);
  const Vec c{size / 2.0, size / 2.0};
  if (kind == Fx::Flake) {
    fill(img, Circle{c, 2.6}, rgb(0xFFFFFF, 235));
    fill(img, Circle{c, 3.6}, rgb(0xFFFFFF, 70));
  } else {
    // A glow falls off all the way; a puff stays solid most of its radius.
    const double solid = kind == Fx::Ball ? 0.6 : 0.0;
    fill_with(img, Circle{c, size / 2.0 - 0.5}, [c, size, solid](Vec p) {
      // t is 0 out to the solid radius and reaches 1 at the rim. Halfway between, alpha is 255 *
      // 0.75 * 0.75, about 143; for a Ball that point lies at 0.8 of the radius.
      const double t = std::clamp((length(p - c) / (size / 2.0) - solid) / (1 - solid), 0.0, 1.0);
      return rgb(0xFFFFFF, static_cast<uint32_t>(255 * (1 - t * t) * (1 - t * t)));
    });
  }
  Cell p;
  p.sub = static_cast<int>(kind);
  p.w = img.pixel_width();
  p.h = img.pixel_height();
  p.px = std::move(img.pixels());
  paint::bleed(p.px, p.w, p.h);
  p.full_w = p.w;
  p.full_h = p.h;
  return p;
}

// Shelf packing, tallest first. False when it does not fit in side x max_h.
bool pack(std::vector<Cell*>& order, int side, int max_h, int& used_h) {
  // (x, y) is the next free corner and shelf the tallest padded cell in the current row. With side
  // 256, eight cells of 28 x 20 pad to 32 x 24 and fill a row, so the ninth starts at y 24. A
  // failed attempt leaves some positions set, which the next attempt overwrites.
  int x = 0, y = 0, shelf = 0;
  for (Cell* p : order) {
    const int cw = p->w + 2 * kPad, ch = p->h + 2 * kPad;
    if (cw > side) return false;
    if (x + cw > side) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    if (y + ch > max_h) return false;
    p->x = x;
    p->y = y;
    x += cw;
    shelf = std::max(shelf, ch);
  }
  used_h = y + shelf;
  return true;
}
}  // namespace

Atlas Atlas::build(double scale, int max_side) {
  // Written as a negation so that NaN is refused too.
  if (!(scale > 0)) throw std::invalid_argument("atlas scale must be above 0");
  const auto& cat = rt::Catalogue::get();
  std::vector<std::pair<rt::SpriteId, int>> jobs;
  for (size_t s = 0; s < cat.sprite_count(); ++s) {
    const rt::SpriteId id{static_cast<int16_t>(s)};
    for (int i = 0; i < cat.info(id).subimages; ++i) jobs.emplace_back(id, i);
  }
  // Painters are pure functions of their sub-image, so they paint side by side.
  std::vector<Cell> cells(jobs.size());
  std::atomic<size_t> next{0};
  std::mutex failed_lock;
  std::exception_ptr failed;
  // Each thread takes the next job number from the atomic counter, so no two write the same cell,
  // and cells already has its final size for this stage. An exception leaving a std::thread would
  // end the program, so the first one is kept and the counter pushed to the end, which stops the
  // others after their current cell. It is rethrown only once every helper has joined.
  auto work = [&] {
    try {
      for (size_t j; (j = next++) < jobs.size();) cells[j] = paint_cell(jobs[j].first, jobs[j].second, scale);
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failed_lock);
      if (!failed) failed = std::current_exception();
      next = jobs.size();
    }
  };
  // hardware_concurrency may return 0, hence the lower bound. The calling thread counts as one of
  // the n, so 8 means 7 helpers.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < n; ++t) helpers.emplace_back(work);
  work();
  for (auto& t : helpers) t.join();
  if (failed) std::rethrow_exception(failed);
  // These must be added before order takes pointers into cells, because growing the vector could
  // move its elements.
  for (Fx fx : {Fx::Dot, Fx::Ball, Fx::Flake}) cells.push_back(effect_cell(fx, scale));

  std::vector<Cell*> order;
  long long area = 0;
  for (auto& p : cells) {
    order.push_back(&p);
    area += static_cast<long long>(p.w + 2 * kPad) * (p.h + 2 * kPad);
  }
  // Tallest first means that the first cell of a shelf sets its height. The stable sort keeps
  // catalogue order among equal heights, so the same cells always get the same layout.
  std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) { return a->h > b->h; });
  // The total padded area gives a first guess: 100000 pixels exceed 256 x 256, so the side becomes
  // 512. Shelves waste some space, so pack may still fail and the side is doubled again.
  int side = std::min(256, max_side);
  while (static_cast<long long>(side) * side < area && side < max_side) side *= 2;
  int used_h = 0;
  while (!pack(order, side, side, used_h)) {
    if (side >= max_side) throw std::runtime_error("the sprites do not fit in one atlas at this scale");
    side *= 2;
  }

  Atlas a;
  a.scale_ = scale;
  a.w_ = side;
  a.h_ = std::max(1, used_h);
  a.px_.assign(static_cast<size_t>(a.w_) * static_cast<size_t>(a.h_), 0u);
  a.rects_.resize(cat.sprite_count());
  for (const Cell& p : cells) {
    // pack placed the padded cell; the rectangle handed out starts kPad further in, so a cell at x
    // 32 has its picture at 34.
    const int ox = p.x + kPad, oy = p.y + kPad;
    for (int y = -kPad; y < p.h + kPad; ++y) {
      // Rows -2 and -1 repeat row 0, and the two rows past the end repeat the last; columns do the
      // same below.
      const int sy = std::clamp(y, 0, p.h - 1);
      uint32_t* row = &a.px_[static_cast<size_t>(oy + y) * static_cast<size_t>(a.w_)];
      for (int x = -kPad; x < p.w + kPad; ++x) {
        const int sx = std::clamp(x, 0, p.w - 1);
        row[ox + x] = p.px[static_cast<size_t>(sy) * static_cast<size_t>(p.w) + static_cast<size_t>(sx)];
      }
    }
    const AtlasRect r{ox, oy, p.w, p.h, p.ox, p.oy, p.full_w, p.full_h, p.opaque};
    if (p.sprite >= 0) {
      auto& subs = a.rects_[static_cast<size_t>(p.sprite)];
      if (subs.size() <= static_cast<size_t>(p.sub)) subs.resize(static_cast<size_t>(p.sub) + 1);
      subs[static_cast<size_t>(p.sub)] = r;
    } else {
      (p.sub == static_cast<int>(Fx::Dot) ? a.dot_ : p.sub == static_cast<int>(Fx::Ball) ? a.ball_ : a.flake_) = r;
    }
  }
  return a;
}

const AtlasRect* Atlas::find(rt::SpriteId id, int subimage) const {
  if (!id.valid() || static_cast<size_t>(id.v) >= rects_.size()) return nullptr;
  const auto& subs = rects_[static_cast<size_t>(id.v)];
  // Unlike paint_sprite, this does not wrap the sub-image, so callers must bring it into range
  // first. The pointer returned leads into the atlas's own table and must not outlive it.
  if (subimage < 0 || static_cast<size_t>(subimage) >= subs.size()) return nullptr;
  return &subs[static_cast<size_t>(subimage)];
}

}  // namespace assets
