#include "machines/register.h"

#include "machines/effects.h"
#include "machines/guns.h"
#include "machines/towers.h"
#include "runtime/kinds.h"

namespace {
constexpr double kDepthFire = 5;  // with the props on the ground
}  // namespace

void register_machine_kinds() {
  rt::add_kind<ogfire>("ogfire").sprite("ogfire").depth(kDepthFire);
  rt::add_kind<obsmoke>("obsmoke").sprite("obsmoke").depth(kDepthFire);
  register_gun_kinds();
  register_tower_kinds();
}
