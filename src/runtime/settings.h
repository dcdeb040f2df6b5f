#pragma once
// The game's settings: the link buttons' addresses, the advertising units and
// the video and audio choices. data/settings.ini holds the defaults; the
// user's own file, where there is one, overrides them key by key.
#include <array>
#include <string>
#include <string_view>

#include "runtime/kvfile.h"

namespace rt {

// The pages the title screen's link buttons open.
enum class Link { SocialPage1, SocialPage2, WebSite, StorePage };

struct Settings {
  std::array<std::string, 4> links;
  std::string banner_unit, interstitial_unit;
  bool fullscreen = false;
  double scale = 0;  // 0: the default window
  bool vsync = true;
  bool mute = false;
  double volume = 1;

  const std::string& link(Link l) const { return links[static_cast<size_t>(l)]; }

  static Settings from(const KeyValueFile& defaults, const KeyValueFile& user);
  // Missing or damaged files read as nothing, so the built-in values stand.
  static Settings load(const std::string& defaults_path, const std::string& user_path);
};

// The user's settings file and save folder, as the XDG base directories
// place them: $XDG_CONFIG_HOME/soldier/settings.ini (else ~/.config/...) and
// $XDG_DATA_HOME/soldier (else ~/.local/share/soldier). A relative XDG value
// is ignored, as the XDG rules say. Empty when neither variable helps.
std::string user_config_file(const char* xdg_config_home, const char* home);
std::string user_data_dir(const char* xdg_data_home, const char* home);
std::string user_config_file();  // from the environment
std::string user_data_dir();
// Makes a folder and its parents; true when it exists afterwards.
bool make_dirs(const std::string& dir);

}  // namespace rt
