#include "assets/assets.h"

#include "runtime/catalogue.h"

namespace assets {

void describe_all() {
  auto& c = rt::Catalogue::get();
  // Terrain: 32-pixel cells with the origin at the top-left.
  c.describe_sprite("object1", 32, 32, 0, 0);
  c.describe_sprite("oneway", 32, 8, 0, 0);
  c.describe_sprite("ladder", 32, 32, 0, 0);
}

}  // namespace assets
