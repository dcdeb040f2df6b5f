/*
 * Reads and writes instance fields by name, and dumps a whole world as JSON. An instance hands its
 * fields one by one to a visitor, and the overload chosen by the field's type decides how the
 * value is converted. One visitor parses text into a matching field, one reads a field as a number
 * and one prints what it is shown. Built-in fields are visited before the kind's own, so a
 * built-in wins when both have the same name.
 */
#include "runtime/field_io.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/kinds.h"
#include "runtime/timeline.h"
#include "runtime/world.h"

namespace rt {

namespace {

// Accepts the text only if all of it is one finite number, so "12px", "inf" and "nan" fail. The
// leading plus is skipped by hand because from_chars does not take one.
bool parse_number(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Offers the text to each visited field and acts on the first whose name matches. It keeps views
// and a reference, so the name, value and lookup must outlive it.
class Setter final : public FieldVisitor {
 public:
  Setter(std::string_view name, std::string_view value, const NameLookup& lookup)
      : name_(name), value_(value), lookup_(lookup) {}
  bool found = false;
  std::string error;

  void field(const char* n, double& v) override {
    if (!hit(n)) return;
    if (!parse_number(value_, v)) fail("is not a number");
  }
  void field(const char* n, int& v) override {
    if (!hit(n)) return;
    double d;
    // Going through a double lets "1e3" set 1000 while "2.5" is refused. The size limit comes
    // before the cast, since converting a double that does not fit an int is undefined.
    if (!parse_number(value_, d) || d != std::floor(d) || std::abs(d) > 2147483647.0)
      return fail("is not a whole number");
    v = static_cast<int>(d);
  }
  void field(const char* n, bool& v) override {
    if (!hit(n)) return;
    if (value_ == "1" || value_ == "true") v = true;
    else if (value_ == "0" || value_ == "false") v = false;
    else fail("is not 0 or 1");
  }
  void field(const char* n, InstanceRef& v) override {
    if (!hit(n)) return;
    if (value_ == "none") {
      v = InstanceRef{};
      return;
    }
    // A lone "@" is too short to name anything. For "@door" the lookup gets "door".
    if (value_.size() < 2 || value_[0] != '@') return fail("is not @name or none");
    // An empty lookup function cannot be called, so it counts as finding nothing.
    InstanceRef r = lookup_ ? lookup_(value_.substr(1)) : InstanceRef{};
    if (r.empty()) return fail("names no instance of this room");
    v = r;
  }
  void field(const char* n, KindId& v) override {
    if (!hit(n)) return;
    if (value_ == "none") {
      v = KindId{};
      return;
    }
    KindId k = KindTable::get().find(value_);
    // A kind has to be in the table already; the field keeps its old value when it is not.
    if (!k.valid()) return fail("is not a kind");
    v = k;
  }
  void field(const char* n, SpriteId& v) override {
    if (!hit(n)) return;
    // An unknown name is no error here: it is interned as a new entry that can be described later.
    v = value_ == "none" ? SpriteId{} : sprite_id(value_);
  }
  void field(const char* n, SoundId& v) override {
    if (!hit(n)) return;
    v = value_ == "none" ? SoundId{} : sound_id(value_);
  }
  void field(const char* n, TimelineId& v) override {
    if (!hit(n)) return;
    v = value_ == "none" ? TimelineId{} : timeline_id(value_);
  }

 private:
  // Sets found before the value is parsed, so a bad value gives its own message instead of "has no
  // field". The comparison is by characters, not by pointer.
  bool hit(const char* n) {
    if (found || name_ != n) return false;
    found = true;
    return true;
  }
  void fail(const char* why) {
    error = "field " + std::string(name_) + "=" + std::string(value_) + " " + why;
  }
  std::string_view name_, value_;
  const NameLookup& lookup_;
};

// Finds one field and widens it to a double. Flags read as 1 or 0, and ids as their table index,
// with -1 for none.
class Getter final : public FieldVisitor {
 public:
  explicit Getter(std::string_view name) : name_(name) {}
  bool found = false;
  double value = 0;
  void field(const char* n, double& v) override { take(n, v); }
  void field(const char* n, int& v) override { take(n, v); }
  void field(const char* n, bool& v) override { take(n, v ? 1 : 0); }
  void field(const char* n, InstanceRef&) override { skip(n); }
  void field(const char* n, KindId& v) override { take(n, v.v); }
  void field(const char* n, SpriteId& v) override { take(n, v.v); }
  void field(const char* n, SoundId& v) override { take(n, v.v); }
  void field(const char* n, TimelineId& v) override { take(n, v.v); }

 private:
  void take(const char* n, double v) {
    if (!found && name_ == n) {
      found = true;
      value = v;
    }
  }
  // An instance reference has no numeric form. Leaving found unset makes get_number() report it as
  // no such field.
  void skip(const char*) {}
  std::string_view name_;
};

void put_number(std::string& out, double v) {
  // JSON has no way to write NaN or infinity.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // whatever the locale. That takes at most 24 characters, so the buffer is large enough.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? p : buf);
}

// Quotes and backslashes get a backslash, and a control character becomes a four-digit escape,
// 000a for a newline. The cast to unsigned char keeps bytes from 0x80 up, negative where char is
// signed, from being taken for control characters; they pass through unchanged.
void put_string(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// Writes each visited field as a key and value, with names in place of table indices. It appends
// to the caller's string, so the caller can add its own text between visits.
class JsonWriter final : public FieldVisitor {
 public:
  JsonWriter(std::string& out, World& w) : out_(out), w_(w) {}
  void field(const char* n, double& v) override {
    key(n);
    put_number(out_, v);
  }
  void field(const char* n, int& v) override {
    key(n);
    put_number(out_, v);
  }
  void field(const char* n, bool& v) override {
    key(n);
    out_ += v ? "true" : "false";
  }
  void field(const char* n, InstanceRef& v) override {
    key(n);
    // A reference to a destroyed instance comes out as null, just like an empty one. A live one is
    // written as the instance's id, not its slot.
    Instance* o = v.empty() ? nullptr : w_.resolve(v);
    if (o) put_number(out_, static_cast<double>(o->id()));
    else out_ += "null";
  }
  void field(const char* n, KindId& v) override {
    key(n);
    if (v.valid()) put_string(out_, KindTable::get().info(v).name);
    else out_ += "null";
  }
  void field(const char* n, SpriteId& v) override {
    key(n);
    if (v.valid()) put_string(out_, Catalogue::get().info(v).name);
    else out_ += "null";
  }
  void field(const char* n, SoundId& v) override {
    key(n);
    if (v.valid()) put_string(out_, Catalogue::get().info(v).name);
    else out_ += "null";
  }
  void field(const char* n, TimelineId& v) override {
    key(n);
    if (v.valid()) put_string(out_, TimelineTable::get().info(v).name);
    else out_ += "null";
  }
  // Call this before each new JSON object, or its first key would start with a comma.
  void reset() { first_ = true; }

 private:
  void key(const char* n) {
    if (!first_) out_ += ", ";
    first_ = false;
    put_string(out_, n);
    out_ += ": ";
  }
  std::string& out_;
  World& w_;
  bool first_ = true;
};

}  // namespace

std::string set_field(Instance& o, std::string_view name, std::string_view value, const NameLookup& lookup) {
  Setter s(name, value, lookup);
  o.builtin_fields(s);
  if (!s.found) o.fields(s);
  if (!s.found) {
    const std::string kind = o.kind().valid() ? KindTable::get().info(o.kind()).name : "this kind";
    return "kind " + kind + " has no field '" + std::string(name) + "'";
  }
  return s.error;
}

// Leaves out untouched when it returns false.
bool get_number(Instance& o, std::string_view name, double& out) {
  Getter g(name);
  o.builtin_fields(g);
  if (!g.found) o.fields(g);
  if (g.found) out = g.value;
  return g.found;
}

std::string dump_json(World& w) {
  std::string out;
  out.reserve(4096);
  out += "{\n  \"room\": ";
  put_string(out, w.room_name());
  out += ",\n  \"frame\": ";
  put_number(out, static_cast<double>(w.frame()));
  out += ",\n  \"globals\": {";
  // A new writer starts without a pending comma, so the globals need no reset().
  JsonWriter jw(out, w);
  w.globals.fields(jw);
  out += "},\n  \"instances\": [";
  bool first = true;
  for (Instance* o : w.instances()) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    out += "\"kind\": ";
    put_string(out, KindTable::get().info(o->kind()).name);
    out += ", \"id\": ";
    put_number(out, static_cast<double>(o->id()));
    out += ", ";
    jw.reset();
    o->builtin_fields(jw);
    out += ", \"timers\": [";
    for (int t = 0; t < kTimers; ++t) {
      if (t) out += ", ";
      put_number(out, o->timer_left(t));
    }
    const Box b = o->box();
    out += "], \"box\": [";
    put_number(out, b.left);
    out += ", ";
    put_number(out, b.top);
    out += ", ";
    put_number(out, b.right);
    out += ", ";
    put_number(out, b.bottom);
    out += "], \"fields\": {";
    jw.reset();
    o->fields(jw);
    out += "}}";
  }
  // With no instances the array closes at once as []; otherwise the bracket goes on a line of its
  // own.
  out += first ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace rt
