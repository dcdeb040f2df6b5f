/*
 * Fills the runtime's tables with the game's assets, kinds and level code, once per process, and
 * finds the data folder.
 */
#include "app/game.h"

#include <cstdlib>

#include "assets/assets.h"
#include "combat/register.h"
#include "frame/register.h"
#include "frame/select_buttons.h"
#include "frame/title.h"
#include "frame/unlocks.h"
#include "machines/register.h"
#include "oseries/register.h"
#include "soldiers/register.h"
#include "player/register.h"
#include "rooms/level_code.h"
#include "runtime/kinds.h"
#include "variants/register.h"

namespace game {

void register_all() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from inside a registration returns at once.
  done = true;
  assets::describe_all();
  register_frame_kinds();
  register_combat_kinds();
  register_select_button_kinds();
  register_title_kinds();
  register_unlock_kinds();
  register_player_kinds();
  register_variant_kinds();
  register_machine_kinds();
  register_oseries_kinds();
  register_soldier_kinds();
  rooms::register_level_code();
  rt::KindTable::get().finalize();
}

std::string data_dir() {
  // An empty GAME_DATA counts as unset.
  if (const char* d = std::getenv("GAME_DATA"); d && *d) return d;
  return GAME_DATA_DIR;
}

}  // namespace game
