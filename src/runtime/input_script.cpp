/*
 * Turns the text of an input script into events in frame order, and key names into the codes those
 * events carry. Each line is cut into words that point into the caller's text; the first is read
 * as the frame, and the second selects which arguments are required and how they are checked. A
 * number must be valid as a whole word or the line fails. The first bad line throws, so a caller
 * never gets a partial list. Sorting waits until the last line has been read.
 */
#include "runtime/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/errors.h"

namespace rt {

namespace {

constexpr int64_t kMaxFrame = 100000000;

// Carriage return counts as space, so a file with CRLF line ends does not leave one stuck to the
// last word. Newline is absent because lines are already cut there.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only: no sign, no spaces, no fraction.
bool parse_uint(std::string_view s, int64_t& out) {
  if (!all_digits(s)) return false;
  // A run of digits can still fail here by overflow: twenty nines do not fit int64_t.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool parse_coord(std::string_view s, double& out) {
  // from_chars takes no leading plus, so one is dropped first: "+5" gives 5, while "+-5" keeps its
  // plus and fails. It does read "inf" and "nan", which the finite check then refuses.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_space(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !is_space(line[i])) ++i;
    // Trailing spaces would otherwise add an empty word, and the parser reads w[0][0] without a
    // size check.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"left", 37},  {"up", 38},        {"right", 39},  {"down", 40},  {"space", 32},
    {"enter", 13}, {"return", 13},    {"escape", 27}, {"shift", 16}, {"control", 17},
    {"tab", 9},    {"backspace", 8},
};

// "F1".."F12" or "Numpad0".."Numpad9": prefix plus a number in range.
int numbered_key(std::string_view name, std::string_view prefix, int lo, int hi, int base) {
  if (name.size() <= prefix.size() || !iequals(name.substr(0, prefix.size()), prefix)) return -1;
  std::string_view digits = name.substr(prefix.size());
  // "F01" is not a key name.
  if (digits.size() > 1 && digits[0] == '0') return -1;
  int64_t n = 0;
  if (digits.size() > 2 || !parse_uint(digits, n) || n < lo || n > hi) return -1;
  // "F12" gives 112 + (12 - 1) = 123.
  return base + static_cast<int>(n - lo);
}

}  // namespace

int key_code_from_name(std::string_view name) {
  // Single characters go first, or "7" would be read as raw code 7 instead of the digit key, 55.
  if (name.size() == 1) {
    char c = lower(name[0]);
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= '0' && c <= '9') return '0' + (c - '0');  // the digit key, not code 0-9
  }
  // Any other run of digits is a raw code; "07" reaches the low codes.
  if (all_digits(name)) {
    // Leading zeros go before the length test, so "0065" is 65 and "000" is 0, while "256" is
    // refused.
    size_t nz = name.find_first_not_of('0');
    name = nz == std::string_view::npos ? std::string_view("0") : name.substr(nz);
    int64_t n = 0;
    if (name.size() > 3 || !parse_uint(name, n) || n > 255) return -1;
    return static_cast<int>(n);
  }
  for (const NamedKey& k : kNamedKeys)
    if (iequals(name, k.name)) return k.code;
  if (int code = numbered_key(name, "numpad", 0, 9, 96); code >= 0) return code;
  if (int code = numbered_key(name, "f", 1, 12, 112); code >= 0) return code;
  return -1;
}

std::vector<ScriptEvent> parse_input_script(std::string_view text, const std::string& file) {
  std::vector<ScriptEvent> events;
  int line_no = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Counted before blank lines and comments are skipped, so errors give the true line of the
    // file.
    ++line_no;

    std::vector<std::string_view> w = split_words(line);
    if (w.empty() || w[0][0] == '#') continue;

    auto fail = [&](const std::string& reason) { throw ParseError(file, line_no, reason); };
    // n leaves out the frame and the verb, hence the 2. Call this before reading w[2] or beyond,
    // since it proves those words exist.
    auto want_args = [&](size_t n) {
      if (w.size() < n + 2) fail("missing arguments to '" + std::string(w[1]) + "'");
      if (w.size() > n + 2) fail("extra arguments to '" + std::string(w[1]) + "'");
    };
    auto coord = [&](std::string_view s) {
      double v = 0;
      if (!parse_coord(s, v)) fail("bad coordinate '" + std::string(s) + "'");
      return v;
    };

    ScriptEvent ev;
    if (!parse_uint(w[0], ev.frame)) {
      // A word of digits that did not parse has overflowed, so it is reported as too large rather
      // than as malformed.
      if (all_digits(w[0])) fail("frame above " + std::to_string(kMaxFrame));
      fail("bad frame '" + std::string(w[0]) + "'");
    }
    if (ev.frame > kMaxFrame) fail("frame above " + std::to_string(kMaxFrame));
    if (w.size() < 2) fail("missing verb");

    std::string_view verb = w[1];
    if (iequals(verb, "press") || iequals(verb, "release")) {
      want_args(1);
      ev.type = iequals(verb, "press") ? ScriptEvent::Type::Press : ScriptEvent::Type::Release;
      ev.code = key_code_from_name(w[2]);
      if (ev.code < 0) fail("unknown key '" + std::string(w[2]) + "'");
    } else if (iequals(verb, "touch") || iequals(verb, "untouch")) {
      bool touch = iequals(verb, "touch");
      want_args(touch ? 3 : 1);
      int64_t dev = 0;
      // parse_uint refuses a sign, so only the upper bound needs a test.
      if (!parse_uint(w[2], dev) || dev > 3) fail("device '" + std::string(w[2]) + "' outside 0-3");
      ev.type = touch ? ScriptEvent::Type::Touch : ScriptEvent::Type::Untouch;
      ev.code = static_cast<int>(dev);
      if (touch) {
        ev.x = coord(w[3]);
        ev.y = coord(w[4]);
      }
    } else if (iequals(verb, "button")) {
      want_args(2);
      int64_t b = 0;
      if (!parse_uint(w[2], b) || b < 1 || b > 8) fail("button '" + std::string(w[2]) + "' outside 1-8");
      if (iequals(w[3], "down")) {
        ev.type = ScriptEvent::Type::ButtonDown;
      } else if (iequals(w[3], "up")) {
        ev.type = ScriptEvent::Type::ButtonUp;
      } else {
        fail("button state '" + std::string(w[3]) + "' is not down or up");
      }
      ev.code = static_cast<int>(b);
    } else if (iequals(verb, "click")) {
      want_args(2);
      ev.type = ScriptEvent::Type::Click;
      ev.x = coord(w[2]);
      ev.y = coord(w[3]);
    } else {
      fail("unknown verb '" + std::string(verb) + "'");
    }
    events.push_back(ev);
  }
  // Lines may come in any frame order. A plain sort could swap a press and a release on the same
  // frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

}  // namespace rt
