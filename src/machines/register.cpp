/*
 * Gives the machines' effects their sprites, depths and collisions, then has the guns and towers
 * register themselves. Lower depths draw in front, so blasts at -10 cover fires and tanks at 5.
 */
#include "machines/register.h"

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/rockets.h"
#include "machines/effects.h"
#include "machines/guns.h"
#include "machines/towers.h"
#include "runtime/kinds.h"

namespace {
constexpr double kDepthFire = 5;  // with the props on the ground
constexpr double kDepthBlast = -10;
}  // namespace

void register_machine_kinds() {
  rt::add_kind<ogfire>("ogfire").sprite("ogfire").depth(kDepthFire);
  // Only a starting depth: ogfire moves its smoke to within 1 of its own.
  rt::add_kind<obsmoke>("obsmoke").sprite("obsmoke").depth(kDepthFire);
  rt::add_kind<ocexp>("ocexp").sprite("ocexp").depth(kDepthBlast);
  rt::add_kind<ocexp1>("ocexp1").sprite("ocexp1").depth(kDepthBlast);
  rt::add_kind<ocexpn>("ocexpn").sprite("ocexpn").depth(kDepthBlast);
  rt::add_kind<ocexps>("ocexps").sprite("ocexps").depth(kDepthBlast);
  rt::add_kind<ocexpsn>("ocexpsn").sprite("ocexpsn").depth(kDepthBlast);
  rt::add_kind<oedisp>("oedisp").sprite("oedisp").depth(kDepthBlast);
  // All four kinds of hit share on_hit, which turns the tank into ogasb; that kind registers no
  // collisions, so the shell cannot go off again.
  rt::add_kind<ogas>("ogas")
      .sprite("ogas")
      .depth(kDepthFire)
      .collide_with<pl1rocket>(&ogas::on_hit)
      .collide_with<object26>(&ogas::on_hit)
      .collide_with<object5>(&ogas::on_hit)
      .collide_with<ocexp1>(&ogas::on_hit);
  rt::add_kind<ogasb>("ogasb").sprite("ogasb").depth(kDepthFire);
  register_gun_kinds();
  register_tower_kinds();
}
