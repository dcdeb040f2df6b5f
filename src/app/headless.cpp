/*
 * Turns command-line words into Options and plays a game from them without a window. run_headless
 * loads the rooms and the optional input script, starts the world, then for each frame feeds in
 * the script's events before stepping, and at the end can write the state as JSON. Bad arguments
 * leave parse_args as exceptions, while run_headless turns standard exceptions and its own failed
 * checks into a message and status 2. Pictures come through the caller's FrontEnd hook, which may
 * be absent.
 */
#include "app/headless.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/game.h"
#include "rooms/loader.h"
#include "runtime/errors.h"
#include "runtime/field_io.h"
#include "runtime/input_script.h"
#include "runtime/world.h"

namespace app {

const char* usage() {
  return "usage: soldier [options]\n"
         "  --headless            run without a window, as fast as possible\n"
         "  --room NAME           start in room NAME (default: the first room)\n"
         "  --frames N            headless: run N frames, then stop\n"
         "  --seed S              seed of the gameplay random source (default 1)\n"
         "  --input FILE          headless: scripted input (FRAME press|release KEY, ...)\n"
         "  --save-dir DIR        where the save files live\n"
         "  --dump FILE           headless: write the final state as JSON (- for stdout)\n"
         "  --screenshot FILE.png --at FRAME   headless: save a picture of a frame\n"
         "  --data DIR            the folder of room files (data/rooms)\n"
         "  --fullscreen, --scale K, --mute    window options\n"
         "  --help                this text\n";
}

namespace {
// Accepts v only if the whole string is a number from lo to hi: '12x' stops at the x and fails the
// end test, while an empty string, a leading '+' or a value too big for 64 bits already fails in
// from_chars.
int64_t to_int(const std::string& flag, const std::string& v, int64_t lo, int64_t hi) {
  int64_t n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi)
    throw std::invalid_argument(flag + " wants a whole number from " + std::to_string(lo) + " to " +
                                std::to_string(hi) + ", not '" + v + "'");
  return n;
}
}  // namespace

Options parse_args(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the flag's value, so the loop does not read it as an option. The value is taken
    // as it stands, which lets '--dump -' through.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--room") o.room = value();
    else if (a == "--frames") o.frames = to_int(a, value(), 0, 100000000);
    else if (a == "--seed") o.seed = static_cast<uint64_t>(to_int(a, value(), 0, INT64_MAX));
    else if (a == "--input") o.input_file = value();
    else if (a == "--save-dir") o.save_dir = value();
    else if (a == "--dump") o.dump_file = value();
    else if (a == "--data") o.data_dir = value();
    else if (a == "--screenshot") o.screenshot_file = value();
    else if (a == "--at") o.screenshot_at = to_int(a, value(), 0, 100000000);
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--mute") o.mute = true;
    else if (a == "--scale") o.scale = static_cast<double>(to_int(a, value(), 1, 8));
    else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
  }
  // Checked after the loop so the two flags can come in either order; screenshot_at stays -1 when
  // --at was not given.
  if (!o.screenshot_file.empty() && o.screenshot_at < 0)
    throw std::invalid_argument("--screenshot needs --at FRAME");
  if (o.screenshot_at >= 0 && o.screenshot_file.empty())
    throw std::invalid_argument("--at needs --screenshot FILE.png");
  return o;
}

int run_headless(const Options& o, std::ostream& err, const FrontEnd* front) {
  try {
    game::register_all();
    // --data names the folder of room files itself, while the default adds /rooms to the data
    // folder.
    const std::string data = o.data_dir.empty() ? game::data_dir() + "/rooms" : o.data_dir;
    rt::RoomSet rooms = rooms::load_room_set(data);
    std::vector<rt::ScriptEvent> script;
    if (!o.input_file.empty()) {
      std::ifstream in(o.input_file, std::ios::binary);
      if (!in) {
        err << "soldier: cannot read input script " << o.input_file << "\n";
        return 2;
      }
      std::ostringstream ss;
      ss << in.rdbuf();
      script = rt::parse_input_script(ss.str(), o.input_file);
    }
    const std::string room = o.room.empty() ? rooms.order.front() : o.room;
    if (!rooms.find(room)) {
      err << "soldier: unknown room '" << room << "'\n";
      return 2;
    }
    rt::WorldConfig cfg;
    cfg.seed = o.seed;
    cfg.save_dir = o.save_dir.empty() ? "." : o.save_dir;
    rt::World world(rooms, cfg);
    world.start(room);
    const bool shoot = !o.screenshot_file.empty();
    // Asked before the frames run, so a long run is not spent on a picture that cannot be taken.
    if (shoot && !(front && front->screenshot)) {
      err << "soldier: this build cannot take screenshots\n";
      return 2;
    }
    // A screenshot frame past the end still gets drawn.
    const int64_t frames = shoot ? std::max(o.frames, o.screenshot_at + 1) : o.frames;
    size_t next = 0;
    for (int64_t f = 0; f < frames; ++f) {
      // Applies the events due by frame f before it is stepped; next only moves forward, so this
      // relies on the script being in frame order. With events at 0, 3 and 3, frame 0 takes one
      // and frame 3 the other two. Events beyond the last frame are not applied.
      for (; next < script.size() && script[next].frame <= f; ++next) {
        const auto& e = script[next];
        using T = rt::ScriptEvent::Type;
        switch (e.type) {
          case T::Press: world.input.key_down(e.code); break;
          case T::Release: world.input.key_up(e.code); break;
          case T::Touch: world.input.touch(e.code, true, e.x, e.y); break;
          case T::Untouch: world.input.touch(e.code, false, 0, 0); break;
          case T::ButtonDown: world.input.button_down(e.code); break;
          case T::ButtonUp: world.input.button_up(e.code); break;
          case T::Click: world.input.click(e.x, e.y); break;
        }
      }
      world.step_frame();
      // Frames count from 0, so --at 0 shows the world after its first step. With --frames 10 --at
      // 20 the loop makes 21 steps, and the last one is drawn.
      if (shoot && f == o.screenshot_at) {
        std::string why;
        if (!front->screenshot(world, o.screenshot_file, why)) {
          err << "soldier: " << why << "\n";
          return 2;
        }
      }
    }
    if (!o.dump_file.empty()) {
      const std::string json = rt::dump_json(world);
      if (o.dump_file == "-") {
        std::fwrite(json.data(), 1, json.size(), stdout);
      } else {
        std::ofstream out(o.dump_file, std::ios::binary);
        out << json;
        // One test covers both failures, since writing to a stream that did not open leaves it
        // failed.
        if (!out) {
          err << "soldier: cannot write dump " << o.dump_file << "\n";
          return 2;
        }
      }
    }
    return 0;
  } catch (const rt::ParseError& e) {
    err << "soldier: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << "soldier: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace app
