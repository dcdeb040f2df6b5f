/*
 * Turns a recorded canvas into SDL drawing: the room layer first, then the screen layer over it,
 * each clipped to its own rectangle. Sprites, backgrounds and effect dots come from one atlas
 * texture that prepare() builds for a given scale; text comes from a separate cache, and the
 * remaining shapes are plain fills or triangles. The texture's tint, opacity and blend mode are
 * remembered to skip needless SDL calls, so code that changes them must keep the remembered values
 * in step. When a target surface is given, unscaled sprites are blitted straight into it, and
 * queued work must be flushed first to keep the order.
 */
#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "assets/paint.h"
#include "runtime/math.h"
#include "runtime/sdl/text.h"
#include "runtime/world.h"

namespace rt::sdl {

namespace {

SDL_Color colour_of(uint32_t rgb, double alpha) {
  return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                   static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// Opacity above 1 is opaque; at or below 0 nothing is drawn.
double opacity(double a) { return std::clamp(a, 0.0, 1.0); }

// Blends each channel by itself, so no carry runs from one into the next. Callers keep t within 0
// to 1: halfway from 0x00 to 0xFF gives 0x80.
uint32_t lerp_rgb(uint32_t a, uint32_t b, double t) {
  auto ch = [t](uint32_t x, uint32_t y) {
    return static_cast<uint32_t>(std::lround(double(x) + (double(y) - double(x)) * t)) & 0xFFu;
  };
  return ch(a >> 16 & 0xFF, b >> 16 & 0xFF) << 16 | ch(a >> 8 & 0xFF, b >> 8 & 0xFF) << 8 | ch(a & 0xFF, b & 0xFF);
}

// Effects are drawn from their age and position alone: the same frame always
// looks the same, and the gameplay generator is never touched.
double h01(int i, double x, double y, uint32_t salt) {
  // The position is folded into one integer, for example x 10 and y 2 into 332. The salt separates
  // the uses, so one particle gets unrelated values for direction, speed and size.
  return paint::hash01(i, static_cast<int>(std::lround(x * 7 + y * 131)), salt);
}

}  // namespace

// The larger axis decides, so that with uneven scales the atlas is painted for the axis that needs
// more pixels.
double room_scale(const Layout& l) { return std::max(l.room_sx, l.room_sy); }

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* direct) : r_(r), target_(direct), text_(std::make_unique<TextCache>(r)) {}

// The SDL renderer and the target surface are not freed here; they belong to the caller. The SDL
// renderer must still exist at this point, since textures made from it are destroyed.
Renderer::~Renderer() {
  text_.reset();
  drop_cells();
  if (atlas_) SDL_DestroyTexture(atlas_);
}

// The cells are keyed by pointers to the rectangles of the current atlas, so they must go whenever
// that atlas is replaced.
void Renderer::drop_cells() {
  for (auto& [r, s] : cells_) SDL_FreeSurface(s);
  cells_.clear();
  if (atlas_surface_) SDL_FreeSurface(atlas_surface_);
  atlas_surface_ = nullptr;
}

// The rectangle is also remembered, because a direct blit in sprite_at() does not pass through the
// SDL renderer and has to apply the clip itself.
void Renderer::set_clip(const SDL_Rect* r) {
  clip_on_ = r != nullptr;
  if (r) clip_ = *r;
  SDL_RenderSetClipRect(q(), r);
}

void Renderer::flush() {
  if (!queued_) return;
  SDL_RenderFlush(r_);
  queued_ = false;
}

// Cuts one picture out of the atlas surface, mirrored as asked, and keeps it for later blits. A
// failed allocation is stored as null as well: it is not tried again, and sprite_at() falls back
// to the texture.
SDL_Surface* Renderer::cell(const assets::AtlasRect* ar, int flip) {
  const auto key = std::make_pair(ar, flip);
  auto it = cells_.find(key);
  if (it != cells_.end()) return it->second;
  SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, ar->w, ar->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (c) {
    SDL_Rect src{ar->x, ar->y, ar->w, ar->h};
    // Without blending the copy takes the alpha values as they are, rather than mixing the picture
    // into the empty cell.
    SDL_SetSurfaceBlendMode(atlas_surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(atlas_surface_, &src, c, nullptr);
    // Mirrored cells are kept mirrored, so facing left costs nothing more.
    auto* px = static_cast<uint32_t*>(c->pixels);
    const int stride = c->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL)
      for (int y = 0; y < c->h; ++y) std::reverse(px + y * stride, px + y * stride + c->w);
    // Swapping the upper half with the lower is enough: with 5 rows, 0 trades with 4 and 1 with 3,
    // and row 2 stays.
    if (flip & SDL_FLIP_VERTICAL)
      for (int y = 0; y < c->h / 2; ++y) std::swap_ranges(px + y * stride, px + y * stride + c->w, px + (c->h - 1 - y) * stride);
    // Run-length coded, a blit skips the clear runs and copies the solid ones.
    SDL_SetSurfaceBlendMode(c, ar->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // This comes last because a run-length coded surface must be locked before its pixels are
    // touched, and the mirroring above writes them directly.
    SDL_SetSurfaceRLE(c, 1);
  }
  cells_[key] = c;
  return c;
}

// Builds the atlas for a scale, or keeps the present one while the wanted scale is within 20
// percent of it. An atlas at 1.0 serves 1.15, but 1.25 builds a new one. On failure it returns
// false with error_ set.
bool Renderer::prepare(double scale) {
  scale = std::clamp(scale, 0.5, 4.0);
  if (atlas_ && std::abs(scale / atlas_scale_ - 1) < 0.2) return true;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  // A renderer that reports no texture limit gives 0 here, which must not be taken as a size.
  const int max_side = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : 8192;
  std::unique_ptr<assets::Atlas> a;
  // Each build that fails is tried again at three quarters of the scale. From 1.0 that gives 0.75,
  // 0.5625 and about 0.42; a failure below 0.5 is the last.
  for (double s = scale; !a; s *= 0.75) {
    try {
      a = std::make_unique<assets::Atlas>(assets::Atlas::build(s, max_side));
    } catch (const std::runtime_error&) {
      if (s < 0.5) {
        error_ = "the sprites do not fit in one texture";
        return false;
      }
    }
  }
  // This surface borrows the atlas's pixels without copying them, so the atlas must keep them
  // until the conversion below is done. Freeing the surface leaves them alone.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(a->pixels().data()), a->width(),
                                                         a->height(), 32, a->width() * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!surf) {
    error_ = SDL_GetError();
    return false;
  }
  // ARGB is what renderers blend fastest, the software one above all.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (!argb) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, argb);
  // Must run before the new surface is stored, since it frees the one held in atlas_surface_, and
  // before the old rectangles go, since the cells are keyed by them.
  drop_cells();
  if (target_) atlas_surface_ = argb;
  else SDL_FreeSurface(argb);
  if (!tex) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  if (atlas_) SDL_DestroyTexture(atlas_);
  atlas_ = tex;
  atlas_scale_ = a->scale();
  // The converted copies hold the picture now; only the rectangles are still needed.
  a->drop_pixels();
  atlas_rects_ = std::move(a);
  // A new texture starts untinted and opaque. The remembered state has to say so, or set_mods()
  // could skip a call that the new texture needs.
  mod_colour_ = 0xFFFFFF;
  mod_alpha_ = 255;
  blend_ = SDL_BLENDMODE_BLEND;
  return true;
}

void Renderer::draw(const World& w) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  // The output size is read afresh for each drawing, so a resized output gets a matching layout at
  // once.
  const Layout l = Layout::fit(ow, oh, shown_area(w));
  draw(w.canvas, l, w.room().colour, w.frame());
}

void Renderer::draw(const Canvas& canvas, const Layout& l, uint32_t room_colour, int64_t frame) {
  // Only the first drawing builds the atlas here. Later changes of scale stretch the one at hand
  // until prepare() is called.
  if (!atlas_ && !prepare(room_scale(l))) return;
  set_clip(nullptr);
  SDL_SetRenderDrawBlendMode(q(), SDL_BLENDMODE_NONE);
  // The black of this clear is what remains visible in the letterbox bands.
  SDL_SetRenderDrawColor(q(), 0, 0, 0, 255);
  SDL_RenderClear(q());
  // Rounds both edges and subtracts, rather than rounding the width. From 10.4 with width 20.3 the
  // edges are 10 and 31, so 21 pixels; a rounded width of 20 would end one short.
  const auto clip = [](double x, double y, double w, double h) {
    const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
    return SDL_Rect{x0, y0, static_cast<int>(std::lround(x + w)) - x0, static_cast<int>(std::lround(y + h)) - y0};
  };
  const SDL_Rect room = clip(l.room_ox, l.room_oy, l.room_w(), l.room_h());
  const SDL_Color bg = colour_of(room_colour, 1);
  SDL_SetRenderDrawColor(q(), bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(q(), &room);

  set_clip(&room);
  // The room's transform carries the view's origin, while the screen layer's below has origin 0, 0
  // and so stays put when the view moves.
  layer(canvas, Layer::Room, Xform{l.room_sx, l.room_sy, l.room_ox, l.room_oy, l.view.x, l.view.y},
        Area{l.view.x, l.view.y, l.view.w, l.view.h}, frame);
  const SDL_Rect screen = clip(l.screen.off_x, l.screen.off_y, l.screen_w(), l.screen_h());
  set_clip(&screen);
  layer(canvas, Layer::Screen, Xform{l.screen.scale, l.screen.scale, l.screen.off_x, l.screen.off_y, 0, 0},
        Area{0, 0, kScreenW, kScreenH}, frame);
  set_clip(nullptr);
  // With a target surface, what is still queued has to reach its pixels now. Otherwise flushing is
  // left to the caller.
  if (target_) flush();
  text_->end_frame();
}

// Calls run in the order they were recorded, so later ones cover earlier ones.
void Renderer::layer(const Canvas& canvas, Layer l, const Xform& t, const Area& area, int64_t frame) {
  for (const DrawCall& c : canvas.calls(l)) {
    switch (c.type) {
      case DrawCall::Type::Sprite: sprite(c, t); break;
      case DrawCall::Type::Text: text(canvas, c, t); break;
      case DrawCall::Type::Rect: rect(c.x, c.y, c.x2, c.y2, c.outline, c.colour, c.alpha, t); break;
      case DrawCall::Type::Line: line(c.x, c.y, c.x2, c.y2, 1, c.colour, c.alpha, t); break;
      case DrawCall::Type::Circle: circle(c, t); break;
      case DrawCall::Type::HealthBar: health_bar(c, t); break;
      case DrawCall::Type::Background: background(c, t, area); break;
      case DrawCall::Type::Effect: effect(c, t, area, frame); break;
    }
  }
}

// The top byte is masked off first, so 0xFFFFFFFF and 0xFFFFFF both count as untinted. Opacity is
// compared after rounding to a byte, so changes too small to show cost no call.
void Renderer::set_mods(uint32_t colour, double alpha) {
  colour &= 0xFFFFFF;
  const auto a = static_cast<uint8_t>(std::lround(opacity(alpha) * 255));
  if (colour != mod_colour_) {
    SDL_SetTextureColorMod(atlas_, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                           static_cast<Uint8>(colour));
    mod_colour_ = colour;
  }
  if (a != mod_alpha_) {
    SDL_SetTextureAlphaMod(atlas_, a);
    mod_alpha_ = a;
  }
}

void Renderer::sprite(const DrawCall& c, const Xform& t) {
  sprite_at(c.sprite, c.subimage, c.x, c.y, c.scale_x, c.scale_y, c.angle, c.colour, c.alpha, t);
}

// Works out where the whole picture and its pivot land, narrows that to the part the atlas stores,
// then picks the cheapest way to draw it: a direct blit, a plain copy, or a copy with turning and
// mirroring.
void Renderer::sprite_at(SpriteId s, int sub, double x, double y, double scale_x, double scale_y, double angle,
                         uint32_t colour, double alpha, const Xform& t) {
  // Written as a negated comparison so that an opacity that is not a number is refused too. Zero
  // scales must stop here, as the sizes derived from them are divided by below.
  if (!(alpha > 0) || scale_x == 0 || scale_y == 0 || !s.valid()) return;
  const assets::AtlasRect* ar = atlas_rects_->find(s, sub);
  if (!ar) return;
  const SpriteInfo& info = Catalogue::get().info(s);
  const double sx = scale_x * t.sx, sy = scale_y * t.sy;
  // The whole picture's size on screen, and the pivot (the sprite's origin)
  // inside it, mirrored with it.
  double dw = std::abs(sx) * info.width, dh = std::abs(sy) * info.height;
  // For a picture 40 wide with its origin at 10 and a scale of -2, the pivot lies (40 - 10) * 2 =
  // 60 pixels from the left edge.
  double px = (sx < 0 ? info.width - info.xorigin : info.xorigin) * std::abs(sx);
  double py = (sy < 0 ? info.height - info.yorigin : info.yorigin) * std::abs(sy);
  double ox = t.px(x), oy = t.py(y);
  // fmod keeps the sign, so -90 needs the added turn to become 270. Whole turns become 0 and count
  // as upright.
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360;
  // Upright and within 2 percent of the painted size: painted 100 wide, a picture wanted at 101 is
  // snapped and one at 103 is scaled.
  const bool snapped = a == 0 && std::abs(dw / ar->full_w - 1) < 0.02 && std::abs(dh / ar->full_h - 1) < 0.02;
  if (snapped) {
    // Shown at the size it was painted: whole pixels, so the blit is a copy.
    px *= ar->full_w / dw;
    py *= ar->full_h / dh;
    // The sizes change only now, because the pivot above is corrected by their old values.
    dw = ar->full_w;
    dh = ar->full_h;
    // The picture's corner is put on a whole pixel, not the pivot. With ox 100.3 and px 12.5 the
    // corner moves from 87.8 to 88 and the pivot to 100.5.
    ox = std::round(ox - px) + px;
    oy = std::round(oy - py) + py;
  }
  // The atlas keeps only the painted part of the picture.
  const double kx = dw / ar->full_w, ky = dh / ar->full_h;
  // Mirroring swaps the trimmed margins. Of a picture 64 wide that keeps 40 from offset 10, the
  // mirrored copy starts at 64 - 10 - 40 = 14.
  const double kept_x = (sx < 0 ? ar->full_w - ar->ox - ar->w : ar->ox) * kx;
  const double kept_y = (sy < 0 ? ar->full_h - ar->oy - ar->h : ar->oy) * ky;
  const SDL_Rect src{ar->x, ar->y, ar->w, ar->h};
  const SDL_FRect dst{static_cast<float>(ox - px + kept_x), static_cast<float>(oy - py + kept_y),
                      static_cast<float>(ar->w * kx), static_cast<float>(ar->h * ky)};
  const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
  const bool plain = snapped && alpha >= 1 && (colour & 0xFFFFFF) == 0xFFFFFF;
  if (plain && target_) {
    // Drawing into our own surface: SDL's blitter straight from a coded cell,
    // once what the renderer has queued is drawn, so the order holds.
    if (SDL_Surface* c = cell(ar, flip)) {
      flush();
      SDL_SetClipRect(target_, clip_on_ ? &clip_ : nullptr);
      // A snapped corner is already whole, so rounding only removes floating-point error.
      SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), ar->w, ar->h};
      SDL_BlitSurface(c, nullptr, target_, &d);
      return;
    }
  }
  set_mods(colour, alpha);
  // Solid pictures drawn plainly need no blending: a straight copy.
  set_blend(plain && flip == 0 && ar->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (a == 0 && flip == 0) {
    SDL_RenderCopyF(q(), atlas_, &src, &dst);
  } else {
    // SDL measures the centre from the corner of the drawn part, so the trimmed margin comes off:
    // pivot 20 with margin 14 gives 6. It may lie outside that part.
    const SDL_FPoint centre{static_cast<float>(px - kept_x), static_cast<float>(py - kept_y)};
    // Our angles turn counter-clockwise on screen, SDL's clockwise.
    SDL_RenderCopyExF(q(), atlas_, &src, &dst, -a, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

void Renderer::set_blend(SDL_BlendMode m) {
  if (m == blend_) return;
  SDL_SetTextureBlendMode(atlas_, m);
  blend_ = m;
}

// Bit 0 of the option repeats the picture across, bit 1 down. Tiles are stretched slightly to meet
// on whole pixels and then drawn by sprite_at().
void Renderer::background(const DrawCall& c, const Xform& t, const Area& area) {
  const SpriteInfo& info = Catalogue::get().info(c.sprite);
  const double w = info.width, h = info.height;
  // A size of zero would divide by zero below and keep the loops from ever advancing.
  if (w <= 0 || h <= 0) return;
  const bool th = c.option & 1, tv = c.option & 2;
  // The first tile at or left of (above) the shown area, then every tile across.
  const double x0 = th ? c.x - std::ceil((c.x - area.x) / w) * w : c.x;
  const double y0 = tv ? c.y - std::ceil((c.y - area.y) / h) * h : c.y;
  // Without repetition the end lies just past the start, so a picture at least 1 wide and high is
  // drawn once.
  const double x1 = th ? area.x + area.w : x0 + 1, y1 = tv ? area.y + area.h : y0 + 1;
  // Each tile is snapped to whole output pixels, ending where the next one
  // starts, so no seam shows between tiles at fractional scales.
  auto snap = [](double v) { return std::floor(v + 0.5); };
  for (double y = y0; y < y1; y += h) {
    const double top = snap(t.py(y)), bottom = snap(t.py(y + h));
    for (double x = x0; x < x1; x += w) {
      const double left = snap(t.px(x)), right = snap(t.px(x + w));
      // At scale 1.1, tiles 64 wide have edges at 0, 70.4 and 140.8, snapped to 0, 70 and 141. One
      // tile is then 70 pixels wide and the next 71.
      const double sx = (right - left) / (w * t.sx), sy = (bottom - top) / (h * t.sy);
      // sprite_at() takes layer coordinates and places by the sprite's origin, so the snapped
      // corner is mapped back and the scaled origin added.
      const double rx = (left - t.ox) / t.sx + t.vx, ry = (top - t.oy) / t.sy + t.vy;
      sprite_at(c.sprite, 0, rx + info.xorigin * sx, ry + info.yorigin * sy, sx, sy, 0, 0xFFFFFF, c.alpha, t);
    }
  }
}

// Gets the text as a texture at a whole pixel size and scales it by the small remainder. A font
// number out of range falls to the first or last font.
void Renderer::text(const Canvas& canvas, const DrawCall& c, const Xform& t) {
  if (!(c.alpha > 0)) return;
  const size_t fi = std::min(static_cast<size_t>(std::max(c.font, 0)), assets::kFonts.size() - 1);
  const double want = assets::kFonts[fi].size * t.sy;
  const int px = std::max(4, static_cast<int>(std::lround(want)));
  const TextCache::Entry* e = text_->get(static_cast<int>(fi), px, canvas.text_of(c));
  if (!e) return;
  // A size of 15.6 is fetched at 16 and drawn at 0.975 of it, so the text keeps its proportion to
  // the layer.
  const double k = want / px;
  const double w = e->w * k, h = e->h * k;
  double x = t.px(c.x), y = t.py(c.y);
  if (c.halign == HAlign::Center) x -= w / 2;
  if (c.halign == HAlign::Right) x -= w;
  if (c.valign == VAlign::Middle) y -= h / 2;
  if (c.valign == VAlign::Bottom) y -= h;
  const SDL_Color col = colour_of(c.colour, c.alpha);
  SDL_SetTextureColorMod(e->tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(e->tex, col.a);
  // Rounding comes after alignment, so the corner lands on a whole pixel even when half an odd
  // width was taken off.
  const SDL_FRect dst{static_cast<float>(std::round(x)), static_cast<float>(std::round(y)), static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_RenderCopyF(q(), e->tex, nullptr, &dst);
}

// The corners may come in either order. Being inclusive, x from 10 to 19 covers 10 units, or 20
// output pixels at scale 2.
void Renderer::rect(double x1, double y1, double x2, double y2, bool outline, uint32_t colour, double alpha,
                    const Xform& t) {
  if (!(alpha > 0)) return;
  // Both corners are inside, as a one-pixel rectangle is one pixel.
  const double l = t.px(std::min(x1, x2)), r = t.px(std::max(x1, x2) + 1);
  const double top = t.py(std::min(y1, y2)), b = t.py(std::max(y1, y2) + 1);
  const SDL_Color col = colour_of(colour, alpha);
  SDL_SetRenderDrawBlendMode(q(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(q(), col.r, col.g, col.b, col.a);
  auto f = [](double v) { return static_cast<float>(v); };
  if (!outline) {
    const SDL_FRect rc{f(l), f(top), f(r - l), f(b - top)};
    SDL_RenderFillRectF(q(), &rc);
    return;
  }
  // The border is one layer unit thick but never thinner than one output pixel.
  const double lw = std::max(1.0, t.sx), lh = std::max(1.0, t.sy);
  // The upright sides stop short of the top and bottom strips, so a translucent border does not
  // blend twice at its corners.
  const SDL_FRect sides[4] = {{f(l), f(top), f(r - l), f(lh)},
                              {f(l), f(b - lh), f(r - l), f(lh)},
                              {f(l), f(top + lh), f(lw), f(b - top - 2 * lh)},
                              {f(r - lw), f(top + lh), f(lw), f(b - top - 2 * lh)}};
  SDL_RenderFillRectsF(q(), sides, 4);
}

void Renderer::line(double x1, double y1, double x2, double y2, double width, uint32_t colour, double alpha,
                    const Xform& t) {
  if (!(alpha > 0)) return;
  // Through the pixels' centres, so a line along y 100 covers row 100.
  const double ax = t.px(x1 + 0.5), ay = t.py(y1 + 0.5), bx = t.px(x2 + 0.5), by = t.py(y2 + 0.5);
  const double len = std::hypot(bx - ax, by - ay);
  // Thickness follows the vertical scale with a floor of one output pixel: width 1 at scale 2
  // gives a half-width of 1.
  const double half = std::max(0.5, width * t.sy / 2);
  // Perpendicular half-width; a zero-length line is a dot.
  const double nx = len > 0 ? -(by - ay) / len * half : half, ny = len > 0 ? (bx - ax) / len * half : 0;
  const SDL_Color col = colour_of(colour, alpha);
  auto v = [&](double x, double y) { return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, col, {0, 0}}; };
  const SDL_Vertex quad[4] = {v(ax + nx, ay + ny), v(bx + nx, by + ny), v(bx - nx, by - ny), v(ax - nx, ay - ny)};
  // Two triangles sharing the diagonal from corner 0 to corner 2 make up the quad.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(q(), nullptr, quad, 4, idx, 6);
}

void Renderer::circle(const DrawCall& c, const Xform& t) {
  if (!(c.alpha > 0) || c.amount <= 0) return;
  const double rx = c.amount * t.sx, ry = c.amount * t.sy;
  const double cx = t.px(c.x), cy = t.py(c.y);
  // The number of segments follows the larger radius in output pixels: 40 gives 32, while 10 is
  // raised to 12 and 200 is held at 96.
  const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8), 12, 96);
  const SDL_Color col = colour_of(c.colour, c.alpha);
  // These buffers are shared with dots() and refilled for each drawing, which saves allocating
  // them anew.
  verts_.clear();
  indices_.clear();
  auto v = [&](double x, double y) {
    verts_.push_back(SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, col, {0, 0}});
  };
  if (!c.outline) {
    v(cx, cy);
    // The last rim point repeats the first, so the triangle for i = n can use index n + 1 and
    // close the disc.
    for (int i = 0; i <= n; ++i) v(cx + rx * std::cos(2 * kPi * i / n), cy + ry * std::sin(2 * kPi * i / n));
    for (int i = 1; i <= n; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  } else {
    const double w = std::max(1.0, t.sy);
    for (int i = 0; i <= n; ++i) {
      const double ca = std::cos(2 * kPi * i / n), sa = std::sin(2 * kPi * i / n);
      // Outer points get even indices and inner points odd ones, half the border's thickness
      // either side of the radius. Two triangles join each pair to the next.
      v(cx + (rx + w / 2) * ca, cy + (ry + w / 2) * sa);
      v(cx + (rx - w / 2) * ca, cy + (ry - w / 2) * sa);
    }
    for (int i = 0; i < n; ++i) {
      const int a = 2 * i;
      indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  SDL_RenderGeometry(q(), nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Renderer::health_bar(const DrawCall& c, const Xform& t) {
  // colour: back, colour2/colour3: the bar's colour at 0 and at 100, option:
  // the side it grows from, font: show the back, outline: a black border.
  const double x1 = std::min(c.x, c.x2), x2 = std::max(c.x, c.x2);
  const double y1 = std::min(c.y, c.y2), y2 = std::max(c.y, c.y2);
  if (c.font) rect(x1, y1, x2, y2, false, c.colour, c.alpha, t);
  const double f = std::clamp(c.amount, 0.0, 100.0) / 100;
  const uint32_t col = lerp_rgb(c.colour2, c.colour3, f);
  // The sizes count both end pixels. From x 100 to 199 at amount 25, w is 25: the default bar
  // covers 100 to 124, and option 1 covers 175 to 199.
  const double w = (x2 - x1 + 1) * f, h = (y2 - y1 + 1) * f;
  // An empty bar must be skipped: its far corner would fall one before the near one, and rect()
  // would sort the two and draw a sliver.
  if (f > 0) {
    switch (c.option) {
      case 1: rect(x2 + 1 - w, y1, x2, y2, false, col, c.alpha, t); break;
      case 2: rect(x1, y1, x2, y1 + h - 1, false, col, c.alpha, t); break;
      case 3: rect(x1, y2 + 1 - h, x2, y2, false, col, c.alpha, t); break;
      default: rect(x1, y1, x1 + w - 1, y2, false, col, c.alpha, t); break;
    }
  }
  // The border comes last so that it lies over both the back and the bar.
  if (c.outline) rect(x1, y1, x2, y2, true, 0x000000, c.alpha, t);
}

// Draws a batch of dots as textured quads in one call. They share picture and blend mode;
// position, radius, colour and opacity vary per dot and travel in the vertices.
void Renderer::dots(const std::vector<Dot>& d, Fx kind, bool additive, const Xform& t) {
  if (d.empty()) return;
  const assets::AtlasRect& ar = kind == Fx::Flake  ? atlas_rects_->flake()
                                : kind == Fx::Puff ? atlas_rects_->ball()
                                                       : atlas_rects_->dot();
  int tw = 0, th = 0;
  SDL_QueryTexture(atlas_, nullptr, nullptr, &tw, &th);
  const auto uv = [](int a, int b) { return static_cast<float>(double(a) / double(b)); };
  // Geometry takes texture positions as fractions of the whole atlas, hence the division by its
  // queried size.
  const float u0 = uv(ar.x, tw), v0 = uv(ar.y, th), u1 = uv(ar.x + ar.w, tw), v1 = uv(ar.y + ar.h, th);
  verts_.clear();
  indices_.clear();
  for (const Dot& p : d) {
    if (!(p.alpha > 0) || p.r <= 0) continue;
    const double cx = t.px(p.x), cy = t.py(p.y), rx = p.r * t.sx, ry = p.r * t.sy;
    const SDL_Color col = colour_of(p.colour, p.alpha);
    // Each quad's indices count from its own first vertex, so the first uses 0 to 3 and the second
    // 4 to 7. Skipped dots add no vertices and leave no gap.
    const int b = static_cast<int>(verts_.size());
    auto v = [&](double x, double y, float u, float w) {
      verts_.push_back(SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, col, {u, w}});
    };
    v(cx - rx, cy - ry, u0, v0);
    v(cx + rx, cy - ry, u1, v0);
    v(cx + rx, cy + ry, u1, v1);
    v(cx - rx, cy + ry, u0, v1);
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  set_mods(0xFFFFFF, 1);
  set_blend(additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(q(), atlas_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  // Drawing geometry leaves the vertex colours on the texture's own colour
  // and opacity: put both back, or the next sprites come out faded.
  SDL_SetTextureColorMod(atlas_, 255, 255, 255);
  // set_mods() would do nothing here, since the remembered values already say untinted and opaque.
  // SDL has to be called directly.
  SDL_SetTextureAlphaMod(atlas_, 255);
  mod_colour_ = 0xFFFFFF;
  mod_alpha_ = 255;
}

// Particles are recomputed from the call on each frame; no state is kept between frames.
// Explosion, smoke, spark and ring last 30 frames and then reach opacity 0, so they draw nothing
// more even if the call is repeated.
void Renderer::effect(const DrawCall& c, const Xform& t, const Area& area, int64_t frame) {
  // size: 0 small, 1 medium, 2 large; age counts frames from the start.
  const double size = std::clamp(c.scale_x, 0.0, 2.0);
  const double age = std::max(0.0, c.amount);
  // Each step in size doubles the reach: factors 1, 2 and 4 for small, medium and large.
  const double k = std::pow(2.0, size);
  std::vector<Dot> d;
  switch (static_cast<EffectKind>(c.option)) {
    case EffectKind::Explosion: {
      // A flash, a glow, a ball of fire that darkens as it spreads, and
      // smoke that rises out of it and thins away.
      const double life = 30, u = std::min(1.0, age / life);
      // Fast at first, then slowing: halfway through its life the burst has covered three quarters
      // of its distance.
      const double spread = 1 - (1 - u) * (1 - u);
      const int n = 8 + static_cast<int>(6 * k);
      // Smoke waits until age 3, when the white flash is over. It is drawn first so that the fire
      // and the glow lie over it.
      for (int i = 0; i < n && age >= 3; ++i) {
        const double dir = 360 * h01(i, c.x, c.y, 11), sp = 0.4 + 0.8 * h01(i, c.x, c.y, 12);
        const double r = 9 * k * (0.6 + 0.5 * h01(i, c.x, c.y, 13)) * (0.6 + 1.0 * u);
        const double dist = 16 * k * sp * spread;
        d.push_back({c.x + lengthdir_x(dist, dir), c.y + lengthdir_y(dist, dir) - 14 * k * u * u, r,
                     lerp_rgb(0x6A6A70, 0x34343A, u), 0.7 * std::pow(1 - u, 1.3)});
      }
      dots(d, Fx::Puff, false, t);
      d.clear();
      for (int i = 0; i < n; ++i) {
        const double dir = 360 * h01(i, c.x, c.y, 21), sp = 0.2 + 0.8 * h01(i, c.x, c.y, 22);
        const double r = 8 * k * (0.5 + 0.5 * h01(i, c.x, c.y, 23)) * (1.1 - 0.7 * u);
        const double dist = 12 * k * sp * spread;
        const double heat = std::min(1.0, u * 1.8 + 0.3 * h01(i, c.x, c.y, 24));
        // The colour runs through two stages, pale yellow to the call's colour up to heat 0.5,
        // then on to dark red. Each half is stretched to 0 to 1, so heat 0.75 is midway in the
        // second.
        const uint32_t col = heat < 0.5 ? lerp_rgb(0xFFF2A0, c.colour, heat * 2) : lerp_rgb(c.colour, 0x9A2A10, heat * 2 - 1);
        // Full opacity holds until u is 0.55, and the fade starts there from 1, so there is no
        // visible jump.
        d.push_back({c.x + lengthdir_x(dist, dir), c.y + lengthdir_y(dist, dir) - 6 * k * u * u, r, col,
                     u < 0.55 ? 1.0 : (1 - u) / 0.45});
      }
      dots(d, Fx::Puff, false, t);
      d.clear();
      d.push_back({c.x, c.y, 20 * k * std::sqrt(1 - u), lerp_rgb(0xFFE8A0, c.colour, u), 0.7 * (1 - u) * (1 - u)});
      // The flash fades over ages 0, 1 and 2 with opacities 1, 2/3 and 1/3.
      if (age < 3) d.push_back({c.x, c.y, 14 * k, 0xFFFFFF, 1 - age / 3});
      dots(d, Fx::Glow, true, t);
      break;
    }
    case EffectKind::Smoke: {
      const double u = std::min(1.0, age / 30);
      for (int i = 0; i < 5; ++i) {
        const double dx = (h01(i, c.x, c.y, 31) - 0.5) * 12 * k;
        // Subtracting moves the puffs up, as y grows downwards. At small size their radius grows
        // from 3.6 to 9.6 while they thin out.
        d.push_back({c.x + dx, c.y - 20 * k * u * (0.6 + 0.4 * h01(i, c.x, c.y, 32)), 6 * k * (0.6 + u), c.colour,
                     0.5 * (1 - u)});
      }
      dots(d, Fx::Puff, false, t);
      break;
    }
    case EffectKind::Spark: {
      const double u = std::min(1.0, age / 30);
      for (int i = 0; i < 8; ++i) {
        const double dir = 360 * h01(i, c.x, c.y, 41), dist = 30 * k * u * (0.5 + 0.5 * h01(i, c.x, c.y, 42));
        // The squared term bends the paths downwards as if the sparks were falling.
        d.push_back({c.x + lengthdir_x(dist, dir), c.y + lengthdir_y(dist, dir) + 20 * u * u, 1.5 * k, c.colour, 1 - u});
      }
      dots(d, Fx::Glow, true, t);
      break;
    }
    case EffectKind::Ring: {
      const double u = std::min(1.0, age / 30);
      // A changed copy of the call lets circle() do the drawing; position and colour carry over.
      // At medium size the radius grows from 4 to 64.
      DrawCall ring = c;
      ring.type = DrawCall::Type::Circle;
      ring.amount = 4 + 30 * k * u;
      ring.outline = true;
      ring.alpha = 1 - u;
      circle(ring, t);
      break;
    }
    case EffectKind::Snow: {
      // Flakes over the whole view, drifting down with the frame count.
      const int n = 40 + static_cast<int>(40 * size);
      const double f = static_cast<double>(frame);
      for (int i = 0; i < n; ++i) {
        const double speed = 0.6 + 1.0 * h01(i, 0, 0, 51);
        // The path is 20 longer than the area and starts 10 above it, so flakes jump back to the
        // top while out of sight. For a height of 640 they run from -10 to 650.
        const double fy = std::fmod(h01(i, 0, 0, 52) * (area.h + 20) + f * speed, area.h + 20) - 10;
        const double sway = 10 * std::sin(f * (0.01 + 0.02 * h01(i, 0, 0, 53)) + 6.28 * h01(i, 0, 0, 54));
        // The added widths keep the value positive when the sway goes left, as fmod would
        // otherwise return a negative position.
        const double fx = std::fmod(h01(i, 0, 0, 55) * area.w + sway + f * 0.3 + area.w * 4, area.w);
        d.push_back({area.x + fx, area.y + fy, (0.7 + 0.6 * h01(i, 0, 0, 56)) * 2.5, c.colour,
                     0.6 + 0.4 * h01(i, 0, 0, 57)});
      }
      dots(d, Fx::Flake, false, t);
      break;
    }
    case EffectKind::Rain: {
      const int n = 60 + static_cast<int>(60 * size);
      const double f = static_cast<double>(frame);
      for (int i = 0; i < n; ++i) {
        // A drop restarts at -20 and is 12 tall, so it ends at -8, still above the area. It falls
        // 12 a frame, its own height.
        const double fy = std::fmod(h01(i, 0, 0, 61) * (area.h + 40) + f * 12, area.h + 40) - 20;
        const double fx = std::fmod(h01(i, 0, 0, 62) * area.w + f * 3 + area.w * 8, area.w);
        line(area.x + fx, area.y + fy, area.x + fx - 3, area.y + fy + 12, 1, c.colour, 0.5, t);
      }
      break;
    }
  }
}

}  // namespace rt::sdl
