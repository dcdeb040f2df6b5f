#pragma once
// Draws a world's recorded frame through an SDL renderer: the room layer
// through view 0, then the screen layer, each call in the order recorded.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include "assets/atlas.h"
#include "runtime/canvas.h"
#include "runtime/sdl/layout.h"

namespace rt {
class World;
}

namespace rt::sdl {

class TextCache;

class Renderer {
 public:
  // `direct`: the surface a software renderer draws into, when we own it;
  // plain sprites are then blitted straight into it, which is much faster.
  explicit Renderer(SDL_Renderer* r, SDL_Surface* direct = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints the atlas for sprites shown at `room_scale` output pixels per room
  // pixel. Painting takes a while, so a small change keeps the atlas we have.
  bool prepare(double room_scale);
  double atlas_scale() const { return atlas_scale_; }

  // The whole frame at the renderer's output size.
  void draw(const World& w);
  void draw(const Canvas& canvas, const Layout& layout, uint32_t room_colour, int64_t frame);

  const std::string& error() const { return error_; }

 private:
  struct Xform {  // layer coordinates to output pixels
    double sx, sy, ox, oy, vx, vy;
    double px(double x) const { return (x - vx) * sx + ox; }
    double py(double y) const { return (y - vy) * sy + oy; }
  };
  struct Area {
    double x, y, w, h;  // layer coordinates shown
  };
  void layer(const Canvas& canvas, Layer l, const Xform& t, const Area& area, int64_t frame);
  void sprite(const DrawCall& c, const Xform& t);
  void sprite_at(SpriteId s, int sub, double x, double y, double sx, double sy, double angle,
                 uint32_t colour, double alpha, const Xform& t);
  void background(const DrawCall& c, const Xform& t, const Area& area);
  void text(const Canvas& canvas, const DrawCall& c, const Xform& t);
  void rect(double x1, double y1, double x2, double y2, bool outline, uint32_t colour, double alpha,
            const Xform& t);
  void line(double x1, double y1, double x2, double y2, double width, uint32_t colour, double alpha,
            const Xform& t);
  void circle(const DrawCall& c, const Xform& t);
  void health_bar(const DrawCall& c, const Xform& t);
  void effect(const DrawCall& c, const Xform& t, const Area& area, int64_t frame);
  // Particles at layer positions, drawn in one batch with one of the
  // atlas's effect cells.
  struct Dot {
    double x, y, r;
    uint32_t colour;
    double alpha;
  };
  enum class Fx { Glow, Puff, Flake };
  void dots(const std::vector<Dot>& d, Fx kind, bool additive, const Xform& t);
  SDL_Renderer* q() {  // the renderer, for a call that queues drawing
    queued_ = true;
    return r_;
  }
  void flush();
  void set_clip(const SDL_Rect* r);
  SDL_Surface* cell(const assets::AtlasRect* ar, int flip);
  void drop_cells();
  void set_mods(uint32_t colour, double alpha);
  void set_blend(SDL_BlendMode m);

  SDL_Renderer* r_;
  SDL_Surface* target_;
  SDL_Texture* atlas_ = nullptr;
  SDL_Surface* atlas_surface_ = nullptr;  // direct drawing: the cells' source
  std::map<std::pair<const assets::AtlasRect*, int>, SDL_Surface*> cells_;
  bool queued_ = false;
  bool clip_on_ = false;
  SDL_Rect clip_{};
  std::unique_ptr<assets::Atlas> atlas_rects_;
  double atlas_scale_ = 0;
  std::unique_ptr<TextCache> text_;
  std::string error_;
  uint32_t mod_colour_ = 0xFFFFFF;
  uint8_t mod_alpha_ = 255;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
};

// How many output pixels a room pixel takes in this layout: the atlas scale.
double room_scale(const Layout& l);

}  // namespace rt::sdl
