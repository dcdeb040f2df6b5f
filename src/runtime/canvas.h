#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/catalogue.h"

namespace rt {

enum class Layer : uint8_t { Room, Screen };
enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };
enum class EffectKind : uint8_t { Explosion, Smoke, Spark, Ring, Snow, Rain };

// One recorded draw call. The runtime only records; a back end renders the
// list in order (the list is already in depth order).
struct DrawCall {
  enum class Type : uint8_t { Sprite, Text, Rect, Line, Circle, HealthBar, Background, Effect };
  Type type = Type::Sprite;
  SpriteId sprite;
  int subimage = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double scale_x = 1, scale_y = 1, angle = 0;
  uint32_t colour = 0xFFFFFF, colour2 = 0, colour3 = 0;
  double alpha = 1;
  double amount = 0;        // health bar fill 0-100, effect age, circle radius
  int option = 0;           // health bar direction, effect kind, tile flags
  bool outline = false;
  int font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  uint32_t text = 0;        // index into the frame's text pool
};

// What draw handlers call. Colour, alpha, font and alignment persist between
// calls and frames, as text and shapes take them from the current state.
class Canvas {
 public:
  void begin_frame();
  void set_layer(Layer l) { layer_ = l; }
  Layer layer() const { return layer_; }

  void sprite(SpriteId s, double sub, double x, double y, double sx = 1, double sy = 1,
              double angle = 0, uint32_t blend = 0xFFFFFF, double alpha = 1);
  void text(double x, double y, std::string_view s);
  void rect(double x1, double y1, double x2, double y2, bool outline = false);
  void line(double x1, double y1, double x2, double y2);
  void circle(double x, double y, double r, bool outline = false);
  // amount 0-100; direction 0 left-to-right, 1 right-to-left, 2 top-down, 3 bottom-up.
  void health_bar(double x1, double y1, double x2, double y2, double amount, uint32_t back,
                  uint32_t min_colour, uint32_t max_colour, int direction, bool show_back,
                  bool show_border);
  void background(SpriteId s, double x, double y, bool tile_h, bool tile_v, double alpha = 1);
  void effect(EffectKind kind, double x, double y, double size, uint32_t colour, double age);

  void set_colour(uint32_t c) { colour_ = c; }
  void set_alpha(double a) { alpha_ = a; }
  void set_font(int f) { font_ = f; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  uint32_t colour() const { return colour_; }
  double alpha() const { return alpha_; }

  const std::vector<DrawCall>& calls(Layer l) const { return l == Layer::Room ? room_ : screen_; }
  const std::string& text_of(const DrawCall& c) const { return texts_[c.text]; }

 private:
  DrawCall& push(DrawCall::Type t);
  Layer layer_ = Layer::Room;
  std::vector<DrawCall> room_, screen_;
  std::vector<std::string> texts_;
  size_t texts_used_ = 0;
  uint32_t colour_ = 0xFFFFFF;
  double alpha_ = 1;
  int font_ = 0;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
};

}  // namespace rt
