/*
 * Builds the settings by laying the user's key-value file over the defaults, one key at a time,
 * and works out where the user's files live. load() reads both files and passes them to from(),
 * which clamps the numbers that have a range. Each path function has a form that takes the
 * variables as arguments and one that reads them from the environment.
 */
#include "runtime/settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {
// In the order of the Link enum: from() fills links by position and link() indexes it by enum
// value.
constexpr std::array<std::string_view, 4> kLinkKeys{"social_page_1", "social_page_2", "web_site", "store_page"};

std::string text(const KeyValueFile& d, const KeyValueFile& u, std::string_view sec, std::string_view key) {
  // A key present in the user's file wins even when its text is empty, so a default can be
  // blanked.
  return u.has(sec, key) ? u.read_text(sec, key, "") : d.read_text(sec, key, "");
}
double number(const KeyValueFile& d, const KeyValueFile& u, std::string_view sec, std::string_view key,
              double fallback) {
  // The defaults file's value serves as the fallback for the user's, and the built-in one as the
  // fallback for that.
  return u.read(sec, key, d.read(sec, key, fallback));
}

std::string under(const char* xdg, const char* home, std::string_view home_sub, std::string_view tail) {
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + std::string(tail);
  if (home && home[0] == '/') return std::string(home) + "/" + std::string(home_sub) + "/" + std::string(tail);
  return {};
}
}  // namespace

Settings Settings::from(const KeyValueFile& d, const KeyValueFile& u) {
  Settings s;
  for (size_t i = 0; i < kLinkKeys.size(); ++i) s.links[i] = text(d, u, "links", kLinkKeys[i]);
  s.banner_unit = text(d, u, "ads", "banner_unit");
  s.interstitial_unit = text(d, u, "ads", "interstitial_unit");
  s.fullscreen = number(d, u, "video", "fullscreen", 0) != 0;
  // 12 becomes 8 and -1 becomes 0, which means the default window.
  s.scale = std::clamp(number(d, u, "video", "scale", 0), 0.0, 8.0);
  s.vsync = number(d, u, "video", "vsync", 1) != 0;
  s.mute = number(d, u, "audio", "mute", 0) != 0;
  s.volume = std::clamp(number(d, u, "audio", "volume", 1), 0.0, 1.0);
  return s;
}

Settings Settings::load(const std::string& defaults_path, const std::string& user_path) {
  return from(KeyValueFile::load(defaults_path),
              user_path.empty() ? KeyValueFile{} : KeyValueFile::load(user_path));
}

std::string user_config_file(const char* xdg_config_home, const char* home) {
  return under(xdg_config_home, home, ".config", "soldier/settings.ini");
}

std::string user_data_dir(const char* xdg_data_home, const char* home) {
  return under(xdg_data_home, home, ".local/share", "soldier");
}

std::string user_config_file() { return user_config_file(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }
std::string user_data_dir() { return user_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

bool make_dirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Checks the result because create_directories also returns false when the folder was already
  // there.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace rt
