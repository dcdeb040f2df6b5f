/*
 * Builds the room set from a folder. The order file is read first, then the folder is listed, each
 * listed room is parsed and checked against the kind table, and the result joins the set. A
 * failure at any step throws, so a caller gets a complete set or none. The set holds rooms sorted
 * by file name, while the play order stays in its own list.
 */
#include "rooms/loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "rooms/room_file.h"
#include "runtime/errors.h"
#include "runtime/field_io.h"
#include "runtime/kinds.h"

namespace rooms {

namespace {
std::string read_file(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream ss;
  if (ok) ss << in.rdbuf();
  return ss.str();
}
}  // namespace

void check_room(const rt::RoomDef& def) {
  const rt::KindTable& t = rt::KindTable::get();
  // Fields may refer to instances by name, but none exist yet, so a name found in the room yields
  // a placeholder and an unknown one a default reference.
  auto lookup = [&](std::string_view name) -> rt::InstanceRef {
    for (const auto& i : def.instances)
      if (i.name == name) return rt::InstanceRef{0, 0};  // stands for "exists"
    return rt::InstanceRef{};
  };
  for (const auto& inst : def.instances) {
    const rt::KindId k = t.find(inst.kind);
    if (!k.valid() || !t.info(k).make) throw rt::ParseError(def.file, inst.line, "unknown kind '" + inst.kind + "'");
    if (inst.fields.empty()) continue;
    std::unique_ptr<rt::Instance> probe(t.info(k).make());
    for (const auto& f : inst.fields) {
      std::string err = rt::set_field(*probe, f.name, f.value, lookup);
      // Cutting at 14 keeps the space after the replaced words, so "kind this kind has" becomes
      // "kind NAME has".
      if (!err.empty()) {
        // The probe stands outside any world, so it cannot name its kind itself.
        if (err.rfind("kind this kind ", 0) == 0) err = "kind " + inst.kind + err.substr(14);
        throw rt::ParseError(def.file, inst.line, err);
      }
    }
  }
  for (const auto& v : def.views)
    if (v.enabled && !v.follow.empty() && !t.find(v.follow).valid())
      throw rt::ParseError(def.file, 1, "view follows unknown kind '" + v.follow + "'");
}

rt::RoomSet load_room_set(const std::string& dir) {
  rt::RoomSet set;
  const std::string order_path = dir + "/order.txt";
  bool ok = false;
  std::string text = read_file(order_path, ok);
  if (!ok) throw rt::ParseError(order_path, 1, "cannot read the room order");
  set.order = parse_room_order(text, order_path);
  // Every room file of the folder loads; the order names the chain that the
  // exits walk, and rooms outside it are reached by name only.
  std::vector<std::string> files;
  // A folder that cannot be opened yields no files, and the order check below then reports the
  // first listed room.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".room") files.push_back(e.path().stem().string());
  // The binary search below needs sorted names.
  std::sort(files.begin(), files.end());
  for (const auto& name : set.order)
    if (!std::binary_search(files.begin(), files.end(), name))
      throw rt::ParseError(order_path, 1, "cannot read room file " + dir + "/" + name + ".room");
  for (const auto& name : files) {
    const std::string path = dir + "/" + name + ".room";
    text = read_file(path, ok);
    if (!ok) throw rt::ParseError(path, 1, "cannot read the room file");
    rt::RoomDef def = parse_room(text, path);
    if (def.name != name) throw rt::ParseError(path, 1, "room is named '" + def.name + "', expected '" + name + "'");
    check_room(def);
    set.rooms.push_back(std::move(def));
  }
  return set;
}

}  // namespace rooms
