#include "player/register.h"

#include "combat/explosion.h"
#include "frame/terrain.h"
#include "player/corpse.h"
#include "player/pl1.h"
#include "runtime/kinds.h"

namespace {

// The soldier's collision shapes, never drawn. The origin is the hip: the
// feet end 34 pixels below it, where a one-way platform holds the soldier,
// and the mask reaches one pixel further so that a soldier standing on a
// platform still touches it. It is 20 wide about the origin, so a ladder
// grabbed at its x + 17 holds the soldier inside its 32 pixels.
void describe_collision_sprites() {
  auto& c = rt::Catalogue::get();
  // Standing: head top 34 above the hip.
  const rt::SpriteId standing = c.describe_sprite("sprite11", 20, 69, 10, 34);
  c.set_mask(standing, 0, 0, 19, 68);
  // Crouched: everything 14 lower, the feet where they were.
  const rt::SpriteId crouching = c.describe_sprite("sprite17", 20, 55, 10, 20);
  c.set_mask(crouching, 0, 0, 19, 54);
}

}  // namespace

void register_player_kinds() {
  describe_collision_sprites();
  describe_weapon_art();
  rt::add_kind<pl1>("pl1")
      .sprite("sprite11")
      .collide(&pl1::on_ground)
      .collide(&pl1::on_oneway)
      .collide(&pl1::on_ladder)
      .collide(&pl1::on_blast);
  rt::add_kind<object30>("object30").sprite("object30").collide(&object30::on_ground);
  rt::add_kind<object486, object30>("object486").sprite("object486");
  rt::add_kind<object487, object30>("object487").sprite("object487");
  rt::add_kind<object31>("object31").sprite("object31").collide(&object31::on_ground);
  rt::add_kind<object32>("object32").sprite("object32").collide(&object32::on_ground);
  rt::add_kind<object33>("object33").sprite("object33").collide(&object33::on_ground);
}
