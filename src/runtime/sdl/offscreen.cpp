/*
 * Draws a world into a surface in memory through SDL's software renderer and the same Renderer
 * class that knows the layers. The constructor builds surface, SDL renderer and Renderer in that
 * order; if a step fails, the drawing object stays null, which is what ok() tests. draw() must
 * come before pixel() or save_png(), which read the surface as it stands.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace rt::sdl {

struct Offscreen::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;
  std::string error;
  ~Impl() {
    // Order matters: the Renderer frees textures that belong to the SDL renderer, which in turn
    // draws into the surface.
    draw.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

Offscreen::Offscreen(int width, int height) : p_(std::make_unique<Impl>()) {
  p_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (p_->surface) p_->renderer = SDL_CreateSoftwareRenderer(p_->surface);
  if (!p_->renderer) {
    p_->error = std::string("no software renderer: ") + SDL_GetError();
    return;
  }
  p_->draw = std::make_unique<Renderer>(p_->renderer, p_->surface);
}

Offscreen::~Offscreen() = default;

bool Offscreen::ok() const { return p_->draw != nullptr; }
const std::string& Offscreen::error() const { return p_->error; }
int Offscreen::width() const { return p_->surface ? p_->surface->w : 0; }
int Offscreen::height() const { return p_->surface ? p_->surface->h : 0; }

bool Offscreen::draw(const World& w) {
  if (!ok()) return false;
  p_->draw->draw(w);
  // SDL queues drawing commands; the surface holds the picture only after a flush.
  SDL_RenderFlush(p_->renderer);
  if (!p_->draw->error().empty()) {
    p_->error = p_->draw->error();
    return false;
  }
  return true;
}

uint32_t Offscreen::pixel(int x, int y) const {
  const SDL_Surface* s = p_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // Rows are stepped by pitch in bytes, which may exceed four times the width.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
  uint32_t v = 0;
  std::memcpy(&v, row + static_cast<size_t>(x) * 4, 4);
  return v & 0xFFFFFF;  // ARGB8888: the low three bytes are RGB
}

bool Offscreen::save_png(const std::string& path) {
  if (!ok()) return false;
  if (IMG_SavePNG(p_->surface, path.c_str()) != 0) {
    p_->error = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

bool save_screenshot(const World& w, const std::string& png_path, std::string& error) {
  Offscreen shot;
  // The first step to fail ends the test, and its message is the one returned.
  if (!shot.draw(w) || !shot.save_png(png_path)) {
    error = shot.error();
    return false;
  }
  return true;
}

}  // namespace rt::sdl
