/*
 * Turns draw requests into DrawCall records on two lists, one per layer, for a back end to render
 * later. The drawing methods take a fresh record from push(), which stamps it with the current
 * colour and alpha, then fill in or override the fields their type uses. Strings live in a pool
 * beside the lists and records hold indices into it, so begin_frame() resets lists and pool
 * together.
 */
#include "runtime/canvas.h"

#include <cmath>

namespace rt {

void Canvas::begin_frame() {
  room_.clear();
  screen_.clear();
  texts_used_ = 0;  // keep the strings' buffers for the next frame
  layer_ = Layer::Room;
}

// The reference points into a vector that the next push may reallocate, so callers fill the record
// at once and never keep it.
DrawCall& Canvas::push(DrawCall::Type t) {
  auto& v = layer_ == Layer::Room ? room_ : screen_;
  v.emplace_back();
  DrawCall& c = v.back();
  c.type = t;
  c.colour = colour_;
  c.alpha = alpha_;
  return c;
}

void Canvas::sprite(SpriteId s, double sub, double x, double y, double sx, double sy, double angle,
                    uint32_t blend, double alpha) {
  // Opacity at or below 0 draws nothing; the back end clamps above 1.
  if (!s.valid() || alpha <= 0) return;
  DrawCall& c = push(DrawCall::Type::Sprite);
  c.sprite = s;
  const int n = Catalogue::get().info(s).subimages;
  int i = 0;
  // An in-range number is truncated, so 2.9 gives 2. Others wrap: with 4 sub-images 5.5 floors to
  // 5 and gives 1, while -0.5 floors to -1, which the line below lifts to 3. NaN and infinity stay
  // at 0.
  if (sub >= 0 && sub < n) i = static_cast<int>(sub);
  else if (std::isfinite(sub)) i = static_cast<int>(std::fmod(std::floor(sub), n));
  if (i < 0) i += n;
  c.subimage = i;
  c.x = x;
  c.y = y;
  c.scale_x = sx;
  c.scale_y = sy;
  c.angle = angle;
  // Sprites take their own blend and alpha in place of the canvas state that push() copied.
  c.colour = blend;
  c.alpha = alpha;
}

void Canvas::text(double x, double y, std::string_view s) {
  DrawCall& c = push(DrawCall::Type::Text);
  c.x = x;
  c.y = y;
  c.font = font_;
  c.halign = halign_;
  c.valign = valign_;
  if (texts_used_ == texts_.size()) texts_.emplace_back();
  texts_[texts_used_].assign(s);
  // An index stays right when the pool grows, where a pointer might not.
  c.text = static_cast<uint32_t>(texts_used_++);
}

void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
  DrawCall& c = push(DrawCall::Type::Rect);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.outline = outline;
}

void Canvas::line(double x1, double y1, double x2, double y2) {
  DrawCall& c = push(DrawCall::Type::Line);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
}

void Canvas::circle(double x, double y, double r, bool outline) {
  DrawCall& c = push(DrawCall::Type::Circle);
  c.x = x;
  c.y = y;
  c.amount = r;
  c.outline = outline;
}

void Canvas::health_bar(double x1, double y1, double x2, double y2, double amount, uint32_t back,
                        uint32_t min_colour, uint32_t max_colour, int direction, bool show_back,
                        bool show_border) {
  DrawCall& c = push(DrawCall::Type::HealthBar);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.amount = amount < 0 ? 0 : (amount > 100 ? 100 : amount);
  c.colour = back;
  c.colour2 = min_colour;
  c.colour3 = max_colour;
  c.option = direction;
  c.outline = show_border;
  // The bar has no text, so the font field carries the flag for drawing its back.
  c.font = show_back ? 1 : 0;
}

void Canvas::background(SpriteId s, double x, double y, bool tile_h, bool tile_v, double alpha) {
  if (!s.valid() || alpha <= 0) return;
  DrawCall& c = push(DrawCall::Type::Background);
  c.sprite = s;
  c.x = x;
  c.y = y;
  // Bit 0 tiles across and bit 1 tiles down, so 3 means both.
  c.option = (tile_h ? 1 : 0) | (tile_v ? 2 : 0);
  c.alpha = alpha;
}

void Canvas::effect(EffectKind kind, double x, double y, double size, uint32_t colour, double age) {
  DrawCall& c = push(DrawCall::Type::Effect);
  c.option = static_cast<int>(kind);
  c.x = x;
  c.y = y;
  c.scale_x = size;
  c.colour = colour;
  c.amount = age;
}

}  // namespace rt
