/*
 * Loads the saved numbers into the globals when select1 is created, then lets either button store
 * a character and open the room that globals.locked stands for.
 */
#include "frame/select_buttons.h"

#include <cmath>

#include "frame/saves.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

void select1::create() {
  auto& g = globals();
  g.locked = saves::read(world(), saves::kProgress);
  g.livello = saves::read(world(), saves::kWeapons);
  g.bomba = saves::read(world(), saves::kGrenades);
}

void select_button_base::choose(double character) {
  auto& g = globals();
  g.character = character;
  // The whole-number test matters because the index is a cast: 3.5 would become 3 and open
  // forest1.
  const double level = g.locked;
  if (level == 0) {
    world().next_room();
  } else if (level >= 1 && level <= 14 && level == std::floor(level)) {
    world().goto_room(saves::kLevelRooms[static_cast<size_t>(level)]);
  }
  // Anything else (a damaged or edited file) keeps the player here.
}

void register_select_button_kinds() {
  rt::add_kind<select1>("select1").sprite("select1");
  rt::add_kind<select2>("select2").sprite("select2");
}
