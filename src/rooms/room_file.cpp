/*
 * Turns room text and the order list into definitions, stopping with a ParseError at the first
 * problem. A line reader hands out numbered lines, the tokenizer splits each into views of the
 * original text, and the parser picks a handler by the first word. Handlers fill one room
 * definition and share the legend, the cell count and the marks that catch repeats. A grid handler
 * pulls its rows straight from the same reader, so line numbers stay right. Legend lines must come
 * before the grids that use them.
 */
#include "rooms/room_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "runtime/errors.h"

namespace rooms {
namespace {

// Limits keep a damaged or hostile file from eating the machine.
constexpr std::size_t kMaxTextBytes = 8u * 1024u * 1024u;
constexpr std::size_t kMaxLineChars = 4096;
constexpr std::size_t kMaxGridRowCells = 10000;
// Counts cells over all grids of a room together, empty ones included.
constexpr std::size_t kMaxGridCells = 200000;
constexpr double kMaxRoomSide = 100000;
constexpr double kMaxCellSide = 100000;
constexpr int kMaxLevel = 99;

using Tokens = std::vector<std::string_view>;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
// The underscore counts as a letter, so a kind or field name may start with one.
bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Room and instance names: [A-Za-z0-9_]+
bool is_name(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_alpha(c) && !is_digit(c)) return false;
  return true;
}

// Kind, sprite, sound and field names: [A-Za-z_][A-Za-z0-9_]*
bool is_identifier(std::string_view s) { return is_name(s) && !is_digit(s.front()); }

// Expects a character that passed is_hex; anything else gives a meaningless number. For example
// 'c' gives 2 + 10 = 12.
int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Quotes user text for a message, cut short and with odd bytes escaped so
// the message stays one readable line.
std::string shown(std::string_view s) {
  constexpr std::size_t kMaxShown = 40;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < s.size() && i < kMaxShown; ++i) {
    // Unsigned, so that bytes from 0x80 up shift to an index of 0 to 15 below instead of a
    // negative one.
    const auto c = static_cast<unsigned char>(s[i]);
    // The backslash is escaped too, as \x5c, so an escape in the message cannot be mistaken for
    // text in the file. A tab comes out as \x09.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  if (s.size() > kMaxShown) out += "...";
  out += '\'';
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits on spaces and tabs, stopping at a comment. The character after
// `legend` is taken as written, so '#' can stand for a kind in a grid.
Tokens tokenize(std::string_view line) {
  Tokens out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    const std::size_t start = i;
    // Only the second word of a legend line is raw: "legend # wall # note" gives "legend", "#" and
    // "wall", and the second '#' starts a comment.
    const bool raw = out.size() == 1 && out[0] == "legend";
    while (i < line.size() && !is_blank(line[i]) && (raw || line[i] != '#')) ++i;
    // A '#' at the start of a word leaves nothing to push. One inside a word ends it, so "abc#d"
    // gives just "abc".
    if (i > start) out.push_back(line.substr(start, i - start));
    if (i < line.size() && line[i] == '#' && !raw) break;
  }
  return out;
}

// Hands out lines numbered from 1, without their line ending, and refuses
// oversized input before any of it is looked at.
class LineReader {
 public:
  LineReader(std::string_view text, const std::string& file) : text_(text), file_(file) {
    if (text.size() > kMaxTextBytes) throw rt::ParseError(file, 1, "file is larger than 8 MiB");
  }

  bool next(std::string_view& line) {
    // Text that ends in a newline gives no extra empty line, since the position is then already at
    // the end. The test is >= because a last line without a newline leaves the position one past
    // the size.
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // Counted before the length check, so the error names the long line itself.
    ++number_;
    // Drops the '\r' of a CRLF ending, which would otherwise stick to the last word or count as a
    // grid cell.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLineChars)
      throw rt::ParseError(file_, number_,
                           "line is longer than " + std::to_string(kMaxLineChars) + " characters");
    return true;
  }

  // The current line; after the last one, the number of lines read.
  int number() const { return number_; }

 private:
  std::string_view text_;
  // Held by reference: the caller's string must outlive the reader, as must the text behind the
  // view.
  const std::string& file_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// With merge set, a run of the same character in a grid row becomes one stretched instance instead
// of one per cell.
struct LegendEntry {
  std::string kind;
  bool merge = false;
};

// Good for a single run: the reader only moves forward and run() moves the finished room out.
class RoomParser {
 public:
  RoomParser(std::string_view text, const std::string& file) : file_(file), lines_(text, file) {
    room_.file = file;
    // Marks all characters as undefined. The zeros from initialisation would not do, because 0 is
    // the index of the first legend entry.
    legend_index_.fill(-1);
  }

  rt::RoomDef run() {
    std::string_view line;
    while (lines_.next(line)) {
      const Tokens t = tokenize(line);
      if (!t.empty()) statement(t);
    }
    const int after_last = lines_.number() + 1;
    if (!have_name_) throw rt::ParseError(file_, after_last, "missing 'name' line");
    if (!have_size_) throw rt::ParseError(file_, after_last, "missing 'size' line");
    // The move is needed because a member, unlike a local, would be copied on return.
    return std::move(room_);
  }

 private:
  // Being noreturn lets value-returning checks such as flag() end in a call to this. The line
  // reported is the one last read, which inside a grid is the current row.
  [[noreturn]] void fail(const std::string& reason) const {
    throw rt::ParseError(file_, lines_.number(), reason);
  }

  using Seen = std::unordered_set<std::string_view>;

  // Splits FIELD=VALUE and refuses a field repeated on the same line.
  std::pair<std::string_view, std::string_view> option(std::string_view token, Seen& seen) const {
    // Splits at the first '=', so a value may hold more of them: "a=b=c" gives field a and value
    // "b=c".
    const auto eq = token.find('=');
    if (eq == std::string_view::npos) fail("expected FIELD=VALUE, got " + shown(token));
    const auto key = token.substr(0, eq);
    const auto value = token.substr(eq + 1);
    if (!is_identifier(key)) fail("bad field name " + shown(key));
    if (value.empty()) fail("field " + shown(key) + " has no value");
    // The set keeps views, not copies. They stay valid because tokens point into the text being
    // parsed, which outlives the set.
    if (!seen.insert(key).second) fail("field " + shown(key) + " given twice");
    return {key, value};
  }

  double number(std::string_view tok, const std::string& what) const {
    double v = 0;
    const char* end = tok.data() + tok.size();
    // from_chars ignores the locale, so the decimal mark is always a point, and it refuses a
    // leading '+'.
    const auto [p, ec] = std::from_chars(tok.data(), end, v);
    if (ec == std::errc::result_out_of_range) fail(what + " " + shown(tok) + " is out of range");
    if (ec != std::errc()) fail(what + " is not a number: " + shown(tok));
    // Parsing stops at the first character that does not fit: "12px" reads 12 and leaves "px",
    // which is refused here.
    if (p != end) fail(what + " has junk after the number: " + shown(tok));
    // from_chars accepts "inf" and "nan" as numbers, so they have to be turned away separately.
    if (!std::isfinite(v)) fail(what + " is not finite: " + shown(tok));
    return v;
  }

  double positive(std::string_view tok, const std::string& what, double max) const {
    const double v = number(tok, what);
    if (!(v > 0)) fail(what + " must be positive, got " + shown(tok));
    // The cast makes the message say 100000 rather than 100000.000000, so limits passed in should
    // be whole numbers that fit an int.
    if (v > max) fail(what + " must be at most " + std::to_string(static_cast<int>(max)) +
                      ", got " + shown(tok));
    return v;
  }

  int integer(std::string_view tok, const std::string& what, int lo, int hi) const {
    int v = 0;
    const char* end = tok.data() + tok.size();
    const auto [p, ec] = std::from_chars(tok.data(), end, v);
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    if (ec == std::errc::result_out_of_range) fail(what + " " + shown(tok) + " is out of range " + range);
    // A fraction ends up here: "3.5" reads 3 and stops at the point.
    if (ec != std::errc() || p != end) fail(what + " must be a whole number, got " + shown(tok));
    // Both ends of the range are allowed.
    if (v < lo || v > hi) fail(what + " " + shown(tok) + " is out of range " + range);
    return v;
  }

  bool flag(std::string_view tok, const std::string& what) const {
    if (tok == "0") return false;
    if (tok == "1") return true;
    fail(what + " must be 0 or 1, got " + shown(tok));
  }

  std::string identifier(std::string_view tok, const std::string& what) const {
    if (!is_identifier(tok)) fail("bad " + what + " " + shown(tok));
    return std::string(tok);
  }

  // Single-valued header lines may appear once.
  void once(bool& seen, std::string_view keyword) const {
    // Called before the value is read, so a second line is refused even when it repeats the same
    // value.
    if (seen) fail(std::string(keyword) + " given twice");
    seen = true;
  }

  // The count includes the keyword itself, so "size W H" is 3.
  void arity(const Tokens& t, std::size_t count, const char* usage) const {
    if (t.size() != count) fail(std::string("expected: ") + usage);
  }

  // Keywords are tried first and whatever is left is taken as an instance line. A kind that shares
  // its name with a keyword therefore cannot be placed by an instance line, though a legend can
  // still name it.
  void statement(const Tokens& t) {
    const std::string_view key = t[0];
    if (key == "name") {
      arity(t, 2, "name NAME");
      once(have_name_, key);
      if (!is_name(t[1])) fail("bad room name " + shown(t[1]) + " (letters, digits and _ only)");
      room_.name = std::string(t[1]);
    } else if (key == "size") {
      arity(t, 3, "size W H");
      once(have_size_, key);
      room_.width = positive(t[1], "room width", kMaxRoomSide);
      room_.height = positive(t[2], "room height", kMaxRoomSide);
    } else if (key == "colour") {
      arity(t, 2, "colour RRGGBB");
      once(have_colour_, key);
      colour(t[1]);
    } else if (key == "view") {
      view(t);
    } else if (key == "background") {
      background(t);
    } else if (key == "music") {
      arity(t, 2, "music SOUND");
      once(have_music_, key);
      room_.music = identifier(t[1], "music sound name");
    } else if (key == "level") {
      arity(t, 2, "level N");
      once(have_level_, key);
      room_.level = integer(t[1], "level", 0, kMaxLevel);
    } else if (key == "legend") {
      legend(t);
    } else if (key == "grid") {
      grid(t);
    } else if (key == "endgrid") {
      // grid() consumes its own closing line, so one that arrives here has no open grid.
      fail("endgrid without grid");
    } else {
      instance(t);
    }
  }

  void colour(std::string_view tok) {
    if (tok.size() != 6) fail("colour must be six hex digits RRGGBB, got " + shown(tok));
    uint32_t v = 0;
    for (char c : tok) {
      if (!is_hex(c)) fail("colour must be six hex digits RRGGBB, got " + shown(tok));
      // Each digit shifts the earlier ones up four bits, so "FF8000" ends as 0xFF8000 with red in
      // the top byte.
      v = (v << 4) | static_cast<uint32_t>(hex_value(c));
    }
    room_.colour = v;
  }

  void view(const Tokens& t) {
    if (t.size() < 6)
      fail("expected: view N X Y W H [follow=KIND] [hborder=B] [vborder=B] [hspeed=S] [vspeed=S]");
    // View numbers start at 0, and the upper bound keeps the index inside the views array.
    const int n = integer(t[1], "view number", 0, rt::kMaxViews - 1);
    rt::ViewDef& v = room_.views[static_cast<std::size_t>(n)];
    // The enabled mark doubles as the record of which views were already given.
    if (v.enabled) fail("view " + std::to_string(n) + " given twice");
    v.enabled = true;
    v.x = number(t[2], "view x");
    v.y = number(t[3], "view y");
    v.w = positive(t[4], "view width", kMaxRoomSide);
    v.h = positive(t[5], "view height", kMaxRoomSide);
    Seen seen;
    for (std::size_t i = 6; i < t.size(); ++i) {
      // Options may come in any order; those left out keep the defaults of the view definition.
      const auto [k, val] = option(t[i], seen);
      if (k == "follow") {
        v.follow = identifier(val, "follow kind name");
      } else if (k == "hborder" || k == "vborder") {
        const double b = number(val, "view " + std::string(k));
        if (b < 0) fail("view " + std::string(k) + " must not be negative, got " + shown(val));
        (k == "hborder" ? v.hborder : v.vborder) = b;
      } else if (k == "hspeed" || k == "vspeed") {
        const double s = number(val, "view " + std::string(k));
        // -1 means jump to the target at once; other negatives mean nothing.
        if (s < 0 && s != -1) fail("view " + std::string(k) + " must be -1 or at least 0, got " + shown(val));
        (k == "hspeed" ? v.hspeed : v.vspeed) = s;
      } else {
        fail("unknown view option " + shown(k) + " (follow, hborder, vborder, hspeed, vspeed)");
      }
    }
  }

  void background(const Tokens& t) {
    if (t.size() < 3)
      fail("expected: background N SPRITE [x=..] [y=..] [hspeed=..] [vspeed=..] "
           "[tile_h=0|1] [tile_v=0|1] [foreground=0|1] [visible=0|1]");
    rt::BackgroundDef b;
    b.index = integer(t[1], "background number", 0, rt::kMaxViews - 1);
    const std::size_t bit = static_cast<std::size_t>(b.index);
    // Backgrounds are stored in file order, not by number, so repeats need their own marks, unlike
    // views.
    if (backgrounds_seen_[bit]) fail("background " + std::to_string(b.index) + " given twice");
    backgrounds_seen_[bit] = true;
    b.sprite = identifier(t[2], "background sprite name");
    Seen seen;
    for (std::size_t i = 3; i < t.size(); ++i) {
      const auto [k, val] = option(t[i], seen);
      // Built before the option name is checked, so that each value error can name its option.
      const std::string what = "background " + std::string(k);
      if (k == "x") b.x = number(val, what);
      else if (k == "y") b.y = number(val, what);
      else if (k == "hspeed") b.hspeed = number(val, what);
      else if (k == "vspeed") b.vspeed = number(val, what);
      else if (k == "tile_h") b.tile_h = flag(val, what);
      else if (k == "tile_v") b.tile_v = flag(val, what);
      else if (k == "foreground") b.foreground = flag(val, what);
      else if (k == "visible") b.visible = flag(val, what);
      else
        fail("unknown background option " + shown(k) +
             " (x, y, hspeed, vspeed, tile_h, tile_v, foreground, visible)");
    }
    room_.backgrounds.push_back(std::move(b));
  }

  void legend(const Tokens& t) {
    if (t.size() != 3 && t.size() != 4) fail("expected: legend C KIND [merge]");
    const std::string_view c = t[1];
    if (c.size() != 1) fail("legend character must be a single character, got " + shown(c));
    if (c[0] == '.') fail("legend character '.' is reserved for empty cells");
    // The character becomes an index into a table of 256, and a plain char could be negative.
    const auto uc = static_cast<unsigned char>(c[0]);
    // Blanks never reach here (they split tokens); this catches control and non-ASCII bytes.
    if (uc <= 0x20 || uc >= 0x7f) fail("legend character must be printable, got " + shown(c));
    if (legend_index_[uc] >= 0) fail("legend character " + shown(c) + " given twice");
    LegendEntry e;
    e.kind = identifier(t[2], "legend kind name");
    if (t.size() == 4) {
      if (t[3] != "merge") fail("expected 'merge' after the legend kind, got " + shown(t[3]));
      e.merge = true;
    }
    // Taken before the push, the size is the position the new entry is about to get.
    legend_index_[uc] = static_cast<int>(legend_.size());
    legend_.push_back(std::move(e));
  }

  // Reads on from the shared reader until the closing line, so the main loop resumes after the
  // grid. A room may hold several grids, which share the legend built so far.
  void grid(const Tokens& t) {
    if (t.size() != 3 && t.size() != 5) fail("expected: grid CW CH [X0 Y0]");
    const double cw = positive(t[1], "grid cell width", kMaxCellSide);
    const double ch = positive(t[2], "grid cell height", kMaxCellSide);
    const double x0 = t.size() == 5 ? number(t[3], "grid x origin") : 0;
    const double y0 = t.size() == 5 ? number(t[4], "grid y origin") : 0;
    // Remembered because a missing endgrid shows only at the end of the text, while the error
    // should point at the grid line.
    const int start = lines_.number();
    std::string_view row;
    for (int r = 0;; ++r) {
      if (!lines_.next(row)) throw rt::ParseError(file_, start, "grid without endgrid");
      // Rows are taken raw: '#' and blanks are cells here, an empty line an empty row.
      if (trim(row) == "endgrid") return;
      if (row.size() > kMaxGridRowCells)
        fail("grid row is wider than " + std::to_string(kMaxGridRowCells) + " cells");
      // Empty cells count as well, and the total carries over from one grid to the next.
      grid_cells_ += row.size();
      if (grid_cells_ > kMaxGridCells)
        fail("room has more than " + std::to_string(kMaxGridCells) + " grid cells");
      grid_row(row, static_cast<double>(r), cw, ch, x0, y0);
    }
  }

  // Turns one row into instances, left to right. With cells 32 wide, an origin of 0 and a merging
  // '#', the row "..##" gives one instance at x = 64 with scale_x 2; without merge it gives two,
  // at 64 and 96.
  void grid_row(std::string_view row, double r, double cw, double ch, double x0, double y0) {
    for (std::size_t col = 0; col < row.size();) {
      const char c = row[col];
      if (c == '.') {
        ++col;
        continue;
      }
      // Blanks can never be in the legend, so a space or tab in a row, even a trailing one, is
      // refused here.
      const int idx = legend_index_[static_cast<unsigned char>(c)];
      if (idx < 0)
        fail("grid cell " + shown(std::string_view(&c, 1)) + " at column " + std::to_string(col + 1) +
             " is not in the legend");
      const LegendEntry& e = legend_[static_cast<std::size_t>(idx)];
      // Stays 1 for kinds that do not merge, so the column still advances by one cell.
      std::size_t run = 1;
      if (e.merge)
        while (col + run < row.size() && row[col + run] == c) ++run;
      rt::InstanceDef inst;
      inst.kind = e.kind;
      inst.x = x0 + static_cast<double>(col) * cw;
      inst.y = y0 + r * ch;
      // The row's own line, so that a later check of kind or fields can point at it.
      inst.line = lines_.number();
      // Added even for a run of one, so the kind of a merging entry has to accept a scale_x field
      // or check_room refuses the room.
      if (e.merge) inst.fields.push_back({"scale_x", std::to_string(run)});
      room_.instances.push_back(std::move(inst));
      col += run;
    }
  }

  void instance(const Tokens& t) {
    // A misspelt keyword also lands here, and if it is a valid identifier it is treated as a kind
    // until the kind table is consulted.
    if (!is_identifier(t[0])) fail("unknown keyword or bad kind name " + shown(t[0]));
    if (t.size() < 3) fail("expected: KIND X Y [name=NAME] [FIELD=VALUE ...]");
    rt::InstanceDef inst;
    inst.kind = std::string(t[0]);
    inst.x = number(t[1], "x");
    inst.y = number(t[2], "y");
    inst.line = lines_.number();
    // Covers the name option too, so a line cannot name its instance twice.
    Seen seen;
    for (std::size_t i = 3; i < t.size(); ++i) {
      const auto [k, val] = option(t[i], seen);
      if (k == "name") {
        if (!is_name(val)) fail("bad instance name " + shown(val) + " (letters, digits and _ only)");
        // Names are unique over the whole room, which lets a field refer to an instance by name
        // without doubt about which one is meant.
        if (!instance_names_.emplace(val).second)
          fail("instance name " + shown(val) + " used twice in the room");
        inst.name = std::string(val);
      } else {
        // Values stay text here; check_room tries them on a real instance of the kind.
        inst.fields.push_back({std::string(k), std::string(val)});
      }
    }
    room_.instances.push_back(std::move(inst));
  }

  const std::string& file_;
  LineReader lines_;
  rt::RoomDef room_;
  bool have_name_ = false, have_size_ = false, have_colour_ = false, have_music_ = false,
       have_level_ = false;
  std::array<bool, rt::kMaxViews> backgrounds_seen_{};
  // Maps a character's byte to its place in legend_, or -1 when it has no entry.
  std::array<int, 256> legend_index_{};
  std::vector<LegendEntry> legend_;
  std::size_t grid_cells_ = 0;
  // Owns copies of the names, unlike the per-line sets of views.
  std::unordered_set<std::string> instance_names_;
};

}  // namespace

rt::RoomDef parse_room(std::string_view text, const std::string& file) {
  return RoomParser(text, file).run();
}

std::vector<std::string> parse_room_order(std::string_view text, const std::string& file) {
  LineReader lines(text, file);
  std::vector<std::string> order;
  // Names are kept apart from the order list, which must hold them in file order and so cannot be
  // searched quickly.
  std::unordered_set<std::string> seen;
  std::string_view line;
  while (lines.next(line)) {
    // Blank lines and lines holding just a comment give no words and are skipped, though they
    // still count in line numbers.
    const Tokens t = tokenize(line);
    if (t.empty()) continue;
    if (t.size() > 1) throw rt::ParseError(file, lines.number(), "expected one room name per line");
    if (!is_name(t[0]))
      throw rt::ParseError(file, lines.number(),
                           "bad room name " + shown(t[0]) + " (letters, digits and _ only)");
    std::string name(t[0]);
    if (!seen.insert(name).second)
      throw rt::ParseError(file, lines.number(), "room " + shown(name) + " listed twice");
    order.push_back(std::move(name));
  }
  // An empty order is an error, so callers can rely on a first room.
  if (order.empty()) throw rt::ParseError(file, lines.number() + 1, "no rooms");
  return order;
}

}  // namespace rooms
