/*
 * Tells the runtime about the jump marker, the soldiers, their auras and their death bursts, then
 * hands over to the spawners and the medic. object9 lists its contact handlers once; the members
 * name it as parent and bring only their own class and name. A new member needs its class, its
 * row, its params() and a line here.
 */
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
// Shared by object84 and object88, so both gore kinds lie at one depth.
constexpr double kDepthGore = 1;

// The members take the rifleman's handlers through the kind table.
template <class K>
void add_member(const char* name) {
  // Sprite and depth are given again for each member, but no handler is, so those of object9
  // serve.
  rt::add_kind<K, object9>(name).sprite("sprite11").depth(kSoldierDepth);
}
}  // namespace

void register_soldier_kinds() {
  // Jump markers are never seen: only their boxes matter.
  rt::Catalogue::get().describe_sprite("jumpmark", 32, 32, 0, 0);
  rt::add_kind<jumpmark>("jumpmark").sprite("jumpmark").visible(false);
  rt::add_kind<object9>("object9")
      .sprite("sprite11")
      .depth(kSoldierDepth)
      .collide(&object9::on_blast)
      .collide(&object9::on_danger)
      .collide(&object9::on_probe)
      .collide(&object9::on_bullet)
      .collide(&object9::on_ground)
      .collide(&object9::on_player)
      .collide(&object9::on_jumpmark);
  add_member<object53>("object53");
  add_member<object441>("object441");
  add_member<object55>("object55");
  add_member<object89>("object89");
  add_member<object483>("object483");
  add_member<object440>("object440");
  add_member<object484>("object484");
  add_member<enemyialtezza>("enemyialtezza");
  add_member<nemicofermo>("nemicofermo");
  add_member<enemyialtezza1>("enemyialtezza1");
  add_member<enemyialtezza1_2>("enemyialtezza1_2");
  add_member<enemyialtezza2>("enemyialtezza2");
  add_member<enemyialtezza2_1>("enemyialtezza2_1");

  // Auras and the heavier death bursts.
  rt::add_kind<object90>("object90").sprite("object90").visible(false).collide(&object90::on_soldier<object9>);
  rt::add_kind<object84>("object84").sprite("object15").depth(kDepthGore).collide(&GorePiece::on_ground);
  rt::add_kind<object88>("object88").sprite("object15").depth(kDepthGore).collide(&GorePiece::on_ground);
  rt::add_kind<object85>("object85");
  rt::add_kind<object87>("object87");

  register_spawner_kinds();
  // object83 names object9 as its parent, so this comes after object9's own entry.
  register_medic_kinds();
}
