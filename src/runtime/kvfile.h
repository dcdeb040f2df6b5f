#pragma once
#include <map>
#include <string>
#include <string_view>

namespace rt {

// A small key-value file: [sections] holding key=value lines. Numbers are the
// only values the game stores; a written number reads back unchanged.
// A missing, unreadable or damaged file reads as empty, so every read falls
// back to its default; a value that is not a number reads as the default too.
class KeyValueFile {
 public:
  static KeyValueFile load(const std::string& path);
  static KeyValueFile parse(std::string_view text);

  double read(std::string_view section, std::string_view key, double fallback) const;
  // The value as written, for settings that are words (addresses, unit names).
  std::string read_text(std::string_view section, std::string_view key, std::string_view fallback) const;
  bool has(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, double value);

  std::string text() const;
  // Writes to a temporary file beside `path`, then renames it over `path`, so
  // a reader never sees a half-written file. False when it could not be written.
  bool save(const std::string& path) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections_;
};

bool file_exists(const std::string& path);

}  // namespace rt
