#include "variants/register.h"

#include "runtime/kinds.h"
#include "variants/variants.h"

namespace {

// Each takes pl1's collision handlers through the kind table, as a kind that
// answers as pl1; the sprite is the standing mask pl1 starts with.
template <class K>
void add_soldier(std::string_view name) {
  rt::add_kind<K, pl1>(name).sprite("sprite11");
}

}  // namespace

void register_variant_kinds() {
  add_soldier<pl2>("pl2");
  add_soldier<pl3>("pl3");
  add_soldier<pl4>("pl4");
}
