#pragma once
// Every sub-image of every sprite in the catalogue painted once into one
// texture atlas, at the scale the screen will show it.
#include <cstdint>
#include <vector>

#include "runtime/catalogue.h"

namespace assets {

// A painted sub-image in the atlas. Clear borders are cut away to save
// blending them (a clear pixel stays around what is kept, for filtering):
// the cell holds the part of the full picture at (ox, oy).
struct AtlasRect {
  int x = 0, y = 0, w = 0, h = 0;  // atlas pixels of the kept part
  int ox = 0, oy = 0;              // where it sits in the full picture
  int full_w = 0, full_h = 0;      // the full picture, in atlas pixels
  bool opaque = false;             // every kept pixel fully opaque
};

class Atlas {
 public:
  // Paints the catalogue at `scale` pixels per sprite pixel. Sprites with no
  // painter of ours use the catalogue's own 1:1 painter; sprites with neither
  // get a marker box, so missing art shows instead of vanishing.
  static Atlas build(double scale, int max_side = 8192);

  double scale() const { return scale_; }
  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint32_t>& pixels() const { return px_; }  // 0xRRGGBBAA
  // Once uploaded, only the rectangles are needed.
  void drop_pixels() {
    px_.clear();
    px_.shrink_to_fit();
  }
  // Null for an id or sub-image the atlas was not built with.
  const AtlasRect* find(rt::SpriteId id, int subimage) const;
  // White cells for the particle effects: a soft glow, a firm round puff
  // (fire, smoke) and a snow flake.
  const AtlasRect& dot() const { return dot_; }
  const AtlasRect& ball() const { return ball_; }
  const AtlasRect& flake() const { return flake_; }
  size_t sprite_count() const { return rects_.size(); }

 private:
  double scale_ = 1;
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> px_;
  std::vector<std::vector<AtlasRect>> rects_;
  AtlasRect dot_, ball_, flake_;
};

}  // namespace assets
