#include "soldiers/register.h"

#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/probe.h"
#include "frame/terrain.h"
#include "player/pl1.h"
#include "runtime/catalogue.h"
#include "runtime/kinds.h"
#include "soldiers/auras.h"
#include "soldiers/medic.h"
#include "soldiers/members.h"
#include "soldiers/soldier.h"
#include "soldiers/spawners.h"

namespace {
constexpr double kDepthSoldiers = -1;  // beside the player, in front of the props
constexpr double kDepthGore = 1;
}  // namespace

void register_soldier_kinds() {
  // Jump markers are never seen: only their boxes matter.
  rt::Catalogue::get().describe_sprite("jumpmark", 32, 32, 0, 0);
  rt::add_kind<jumpmark>("jumpmark").sprite("jumpmark").visible(false);
  rt::add_kind<object9>("object9")
      .sprite("sprite11")
      .depth(kDepthSoldiers)
      .collide(&object9::on_blast)
      .collide(&object9::on_danger)
      .collide(&object9::on_probe)
      .collide(&object9::on_bullet)
      .collide(&object9::on_ground)
      .collide(&object9::on_player)
      .collide(&object9::on_jumpmark);
  rt::add_kind<object53, object9>("object53");
  rt::add_kind<object441, object9>("object441");
  rt::add_kind<object55, object9>("object55");
  rt::add_kind<object89, object9>("object89");
  rt::add_kind<object483, object9>("object483");
  rt::add_kind<object440, object9>("object440");
  rt::add_kind<object484, object9>("object484");
  rt::add_kind<enemyialtezza, object9>("enemyialtezza");
  rt::add_kind<nemicofermo, object9>("nemicofermo");
  rt::add_kind<enemyialtezza1, object9>("enemyialtezza1");
  rt::add_kind<enemyialtezza1_2, object9>("enemyialtezza1_2");
  rt::add_kind<enemyialtezza2, object9>("enemyialtezza2");
  rt::add_kind<enemyialtezza2_1, object9>("enemyialtezza2_1");

  // Auras and the heavier death bursts.
  rt::add_kind<object90>("object90").sprite("object90").visible(false).collide(&object90::on_soldier<object9>);
  rt::add_kind<object84>("object84").sprite("object15").depth(kDepthGore).collide(&GorePiece::on_ground);
  rt::add_kind<object88>("object88").sprite("object15").depth(kDepthGore).collide(&GorePiece::on_ground);
  rt::add_kind<object85>("object85");
  rt::add_kind<object87>("object87");

  register_spawner_kinds();
  register_medic_kinds();
}
