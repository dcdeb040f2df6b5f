#pragma once
// The SDL front end as the rest of the program sees it: no SDL types here, so
// src/app can use it without SDL headers.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class World;
struct Services;
}

namespace rt::sdl {

// Draws frames with SDL's software renderer into memory, with no window and
// no video driver: the headless screenshots.
class Offscreen {
 public:
  explicit Offscreen(int width = 960, int height = 640);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const;
  const std::string& error() const;
  // Draws the world's last recorded frame.
  bool draw(const World& w);
  // Pixel (x, y) of the last drawing as 0xRRGGBB.
  uint32_t pixel(int x, int y) const;
  int width() const;
  int height() const;
  bool save_png(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> p_;
};

// One picture of the world's last frame, 960 by 640, written as PNG.
bool save_screenshot(const World& w, const std::string& png_path, std::string& error);

struct PlayOptions {
  bool fullscreen = false;
  double scale = 0;  // the view shown at this many window pixels per room pixel; 0 for 960 by 640
  bool vsync = true;
  bool mute = false;
  double volume = 1;
};

// Opens the window and plays the world until it is closed. Returns the exit
// status; problems are one line on `log`.
int play(World& w, const PlayOptions& o, std::ostream& log);

}  // namespace rt::sdl
