/*
 * Applies a touched unlock: the kind's row() decides which global and which save entry change,
 * then the pickup destroys itself. The five kinds share one handler and differ only in row() and
 * sprite.
 */
#include "frame/unlocks.h"

#include "frame/saves.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

void unlock_pickup::on_player(pl1&) {
  // bazooka returns 4, so livello becomes 4; bombas returns 0, which sets bomba instead.
  const double level = row().livello;
  // The level is set whatever it was: an earlier weapon's pickup lowers it.
  if (level > 0) {
    globals().livello = level;
    saves::write(world(), saves::kWeapons, level);
  } else {
    globals().bomba = 1;
    saves::write(world(), saves::kGrenades, 1);
  }
  instance_destroy();
}

void register_unlock_kinds() {
  rt::add_kind<mitras>("mitras").sprite("mitras").collide(&unlock_pickup::on_player);
  rt::add_kind<fucilepompa>("fucilepompa").sprite("fucilepompa").collide(&unlock_pickup::on_player);
  rt::add_kind<mirinolaset>("mirinolaset").sprite("mirinolaset").collide(&unlock_pickup::on_player);
  rt::add_kind<bazooka>("bazooka").sprite("bazooka").collide(&unlock_pickup::on_player);
  rt::add_kind<bombas>("bombas").sprite("bombas").collide(&unlock_pickup::on_player);
}
