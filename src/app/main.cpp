/*
 * Reads the command line and chooses how to play: headless through app::run_headless, or in a
 * window when the build has SDL. Both ways work from the same parsed Options, and their result
 * becomes the exit status. Without SDL the window code is left out, the screenshot hook stays
 * empty, and a run without --headless ends with status 2 unless it only asked for help.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless.h"

#ifdef GAME_HAVE_SDL
#include "app/game.h"
#include "rooms/loader.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/links_sdl.h"
#include "runtime/services.h"
#include "runtime/world.h"

namespace {

// The windowed game: settings, services and save folder, then the play loop.
int run_window(const app::Options& o) {
  try {
    game::register_all();
    const std::string data = game::data_dir();
    rt::RoomSet rooms = rooms::load_room_set(o.data_dir.empty() ? data + "/rooms" : o.data_dir);
    const std::string room = o.room.empty() ? rooms.order.front() : o.room;
    if (!rooms.find(room)) {
      std::cerr << "soldier: unknown room '" << room << "'\n";
      return 2;
    }
    // settings.ini comes from the standard data folder even when --data is given, since that
    // option replaces only the rooms folder.
    const rt::Settings settings = rt::Settings::load(data + "/settings.ini", rt::user_config_file());
    std::string save_dir = o.save_dir.empty() ? rt::user_data_dir() : o.save_dir;
    if (!rt::make_dirs(save_dir)) {
      std::cerr << "soldier: cannot make the save folder '" << save_dir << "', saving here\n";
      save_dir = ".";
    }
    rt::DesktopAdService ads(&std::clog);
    rt::sdl::SdlLinkOpener links(settings);
    // services holds the addresses of ads, links and settings, and cfg that of services, so all of
    // them are declared before the world and outlive it.
    rt::Services services{&ads, &links, &settings};
    rt::WorldConfig cfg;
    cfg.seed = o.seed;
    cfg.save_dir = save_dir;
    cfg.services = &services;
    rt::World world(rooms, cfg);
    world.start(room);
    rt::sdl::PlayOptions play;
    // The flags can switch fullscreen and mute on but not off; a scale of 0 means none was given,
    // so the setting applies.
    play.fullscreen = o.fullscreen || settings.fullscreen;
    play.scale = o.scale > 0 ? o.scale : settings.scale;
    play.vsync = settings.vsync;
    play.mute = o.mute || settings.mute;
    play.volume = settings.volume;
    return rt::sdl::play(world, play, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "soldier: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options o;
  try {
    o = app::parse_args(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "soldier: " << e.what() << "\n";
    return 2;
  }
  if (o.help) {
    std::cout << app::usage();
    return 0;
  }
  app::FrontEnd front;
#ifdef GAME_HAVE_SDL
  front.screenshot = [](const rt::World& w, const std::string& png, std::string& error) {
    return rt::sdl::save_screenshot(w, png, error);
  };
#endif
  if (o.headless) return app::run_headless(o, std::cerr, &front);
#ifdef GAME_HAVE_SDL
  return run_window(o);
#else
  std::cerr << "soldier: this build has no window front end; use --headless\n";
  return 2;
#endif
}
