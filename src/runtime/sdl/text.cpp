/*
 * Turns strings into white textures and keeps them by font index, clamped size and text, so a
 * repeated string costs one map lookup. get() opens fonts through font() as sizes come up and
 * stamps the entry with the frame clock, which end_frame() advances and evicts by. An entry
 * pointer is therefore good only until end_frame() drops it. The textures belong to the renderer
 * passed in, so the cache must be destroyed before that renderer.
 */
#include "runtime/sdl/text.h"

#include <cstdlib>
#include <filesystem>

#include "assets/assets.h"

namespace rt::sdl {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr size_t kMaxStrings = 1024;
}  // namespace

std::string TextCache::find_font(bool bold) {
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::string> dirs;
  if (const char* d = std::getenv("GAME_FONT_DIR"); d && *d) dirs.emplace_back(d);
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                           "/usr/share/fonts/TTF", "/usr/local/share/fonts/dejavu",
                           "/usr/local/share/fonts"});
  // The error_code overload makes an unreadable folder count as no match instead of throwing.
  std::error_code ec;
  for (const auto& d : dirs) {
    const std::string p = d + "/" + file;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

TextCache::TextCache(SDL_Renderer* r) : r_(r) {
  ttf_ = TTF_Init() == 0;  // counted: each cache quits its own
  if (!ttf_) return;
  regular_ = find_font(false);
  bold_ = find_font(true);
  if (bold_.empty()) bold_ = regular_;
}

TextCache::~TextCache() {
  for (auto& [k, e] : cache_) SDL_DestroyTexture(e.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (ttf_) TTF_Quit();
}

TTF_Font* TextCache::font(bool bold, int px) {
  auto it = fonts_.find({bold, px});
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), px);
  // A failed open is stored as null too, so a bad file is not tried again on each call.
  fonts_[{bold, px}] = f;
  return f;
}

const TextCache::Entry* TextCache::get(int font_index, int px, std::string_view text) {
  if (!has_font() || text.empty()) return nullptr;
  // Clamped before the key is built, so sizes 300 and 256 share one texture.
  px = std::clamp(px, 4, 256);
  const size_t fi = std::min(static_cast<size_t>(std::max(font_index, 0)), assets::kFonts.size() - 1);
  auto key = std::make_tuple(static_cast<int>(fi), px, std::string(text));
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.used = clock_;
    return &it->second;
  }
  TTF_Font* f = font(assets::kFonts[fi].bold, px);
  if (!f) return nullptr;
  const std::string s(text);
  // Wrap width 0 breaks lines only at newlines in the text.
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surf) return nullptr;
  Entry e;
  e.tex = SDL_CreateTextureFromSurface(r_, surf);
  e.w = surf->w;
  e.h = surf->h;
  e.used = clock_;
  SDL_FreeSurface(surf);
  if (!e.tex) return nullptr;
  SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  return &(cache_[std::move(key)] = e);
}

void TextCache::end_frame() {
  ++clock_;
  // Under 256 strings the sweep runs every 60th frame; from 256 up it runs every frame.
  if (cache_.size() < kMaxStrings / 4 && clock_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Above 1024 strings, entries go in key order whatever their age, until 1024 are left.
    if (clock_ - it->second.used > kKeepFrames || cache_.size() > kMaxStrings) {
      SDL_DestroyTexture(it->second.tex);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt::sdl
