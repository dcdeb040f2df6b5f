#include "runtime/kvfile.h"

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {

// Anything bigger is not a file we wrote; refuse it rather than chew on it.
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr size_t kMaxLine = 4096;
// Leaves room for "=" and the longest number text on one line.
constexpr size_t kMaxName = 4000;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

bool parse_number(std::string_view s, double& out) {
  // from_chars takes no leading '+', but a hand-edited "+3" is still a number.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  if (s.empty()) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string format_number(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "nan";  // cannot happen with 64 bytes
  return std::string(buf, end);
}

bool has_line_break(std::string_view s) {
  return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
}

// Names that would not come back the same through text() and parse().
bool valid_section(std::string_view s) {
  return s.size() <= kMaxName && trim(s) == s && !has_line_break(s);
}

bool valid_key(std::string_view k) {
  return !k.empty() && k.size() <= kMaxName && trim(k) == k && !has_line_break(k) &&
         k.find('=') == std::string_view::npos && k[0] != ';' && k[0] != '#' && k[0] != '[';
}

}  // namespace

KeyValueFile KeyValueFile::parse(std::string_view text) {
  KeyValueFile f;
  std::string section;
  // After a damaged [header] the keys below it belong to no known section;
  // dropping them beats filing them under the previous one.
  bool lost = false;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.size() > kMaxLine) continue;
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      if (line.size() >= 2 && line.back() == ']') {
        section = std::string(trim(line.substr(1, line.size() - 2)));
        lost = false;
      } else {
        lost = true;
      }
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || lost) continue;
    std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    f.sections_[section][std::string(key)] = std::string(trim(line.substr(eq + 1)));
  }
  return f;
}

KeyValueFile KeyValueFile::load(const std::string& path) {
  std::FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return {};
  std::string data;
  char buf[16384];
  bool ok = true;
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, fp);
    data.append(buf, n);
    if (data.size() > kMaxFileBytes) {
      ok = false;
      break;
    }
    if (n < sizeof buf) {
      if (std::ferror(fp)) ok = false;
      break;
    }
  }
  std::fclose(fp);
  if (!ok) return {};
  return parse(data);
}

double KeyValueFile::read(std::string_view section, std::string_view key, double fallback) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return fallback;
  auto k = s->second.find(key);
  if (k == s->second.end()) return fallback;
  double v = 0;
  return parse_number(k->second, v) ? v : fallback;
}

std::string KeyValueFile::read_text(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::string(fallback);
  auto k = s->second.find(key);
  return k == s->second.end() ? std::string(fallback) : k->second;
}

bool KeyValueFile::has(std::string_view section, std::string_view key) const {
  auto s = sections_.find(section);
  return s != sections_.end() && s->second.find(key) != s->second.end();
}

void KeyValueFile::write(std::string_view section, std::string_view key, double value) {
  // A name that could not be read back is a caller bug; keeping it would only
  // make the file disagree with memory after the next load.
  if (!valid_section(section) || !valid_key(key)) return;
  // Non-finite values are stored as text that reads back as the fallback.
  sections_[std::string(section)][std::string(key)] = format_number(value);
}

std::string KeyValueFile::text() const {
  std::string out;
  for (const auto& [name, keys] : sections_) {
    if (keys.empty()) continue;
    // Keys outside any section must come first, before any header.
    if (!name.empty()) {
      if (!out.empty()) out += '\n';
      out += '[';
      out += name;
      out += "]\n";
    }
    for (const auto& [k, v] : keys) {
      out += k;
      out += '=';
      out += v;
      out += '\n';
    }
  }
  return out;
}

bool KeyValueFile::save(const std::string& path) const {
  static std::atomic<unsigned> counter{0};
  const std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  const std::string body = text();

  std::FILE* fp = std::fopen(tmp.c_str(), "wb");
  if (!fp) return false;
  bool ok = std::fwrite(body.data(), 1, body.size(), fp) == body.size();
  ok = std::fflush(fp) == 0 && ok;
  // The rename must not land before the bytes do, or a crash leaves an empty file.
  ok = ::fsync(::fileno(fp)) == 0 && ok;
  ok = std::fclose(fp) == 0 && ok;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  std::remove(tmp.c_str());
  return false;
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace rt
