#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace rt {
class World;
}

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  std::string room;  // empty: the first room of the order
  int64_t frames = 0;
  uint64_t seed = 1;
  std::string input_file, save_dir, dump_file, data_dir;
  std::string screenshot_file;
  int64_t screenshot_at = -1;
  bool fullscreen = false, mute = false;
  double scale = 0;  // window scale, 0 for the default size
};

// Parses the command line. Throws std::invalid_argument with a one-line message.
Options parse_args(const std::vector<std::string>& args);
const char* usage();

// What a build with a front end adds to headless runs, set by main(), so
// that src/app needs no SDL.
struct FrontEnd {
  // Saves a picture of the world's last drawn frame; false with a reason.
  std::function<bool(const rt::World& w, const std::string& png, std::string& error)> screenshot;
};

// Runs the game without a window. Returns the exit status; problems are one
// line on `err` and status 2.
int run_headless(const Options& o, std::ostream& err, const FrontEnd* front = nullptr);

}  // namespace app
