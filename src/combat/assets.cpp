/*
 * Registers each `kSprites` row and its collision mask in the catalogue, then has the art side
 * attach its painters.
 */
#include "combat/assets.h"

#include "runtime/catalogue.h"

namespace combat {

void describe_sprites() {
  auto& c = rt::Catalogue::get();
  for (const SpriteShape& s : kSprites) {
    const rt::SpriteId id = c.describe_sprite(s.name, s.w, s.h, s.xo, s.yo, s.subimages);
    c.set_mask(id, s.mask_l, s.mask_t, s.mask_r, s.mask_b);
  }
  assets::describe_combat_art();
}

}  // namespace combat
