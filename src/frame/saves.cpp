/*
 * Reads and writes single saved numbers, opening the file anew on each call.
 */
#include "frame/saves.h"

#include "runtime/kvfile.h"
#include "runtime/world.h"

namespace saves {

double read(const rt::World& w, const Key& k) {
  const std::string path = w.save_path(k.file);
  if (!rt::file_exists(path)) return 0;
  return rt::KeyValueFile::load(path).read(k.section, k.key, 0);
}

void write(const rt::World& w, const Key& k, double value) {
  const std::string path = w.save_path(k.file);
  // Loaded first so that the file's other keys are still there when it is saved.
  rt::KeyValueFile f = rt::KeyValueFile::load(path);
  f.write(k.section, k.key, value);
  f.save(path);
}

}  // namespace saves
