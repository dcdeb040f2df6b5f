#pragma once
// Text through SDL2_ttf: glyphs rendered white once per string and size, then
// tinted at draw time; strings unused for a while are let go.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace rt::sdl {

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* r);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Entry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  // The string in font `font` (an index of assets::kFonts) at `px` pixels;
  // null when it cannot be drawn (no font file, empty string).
  const Entry* get(int font, int px, std::string_view text);
  // Frees strings not drawn in the last few seconds.
  void end_frame();
  bool has_font() const { return !regular_.empty(); }

  // The DejaVu font files, searched where Debian and others put them.
  static std::string find_font(bool bold);

 private:
  TTF_Font* font(bool bold, int px);
  SDL_Renderer* r_;
  bool ttf_ = false;
  std::string regular_, bold_;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  std::map<std::tuple<int, int, std::string>, Entry, std::less<>> cache_;
  uint64_t clock_ = 0;
};

}  // namespace rt::sdl
