#include "combat/register.h"

#include "combat/assets.h"
#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/grenades.h"
#include "combat/particles.h"
#include "combat/probe.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "frame/shell_stubs.h"
#include "player/pl1.h"
#include "runtime/kinds.h"

namespace {
// Drawn back to front: higher depth first.
constexpr double kDepthShots = 0;
constexpr double kDepthBlood = -1;
constexpr double kDepthSmoke = -5;
constexpr double kDepthBlast = -10;
constexpr const char* kUntouched = "combat_no_mask";

template <class K>
void add_rocket(const char* name) {
  rt::add_kind<K>(name).sprite("object494").depth(kDepthShots).collide(&K::on_ground);
}
}  // namespace

// Contacts with kinds that arrive with the soldiers and the machines are
// member templates of the shots (on_soldier, on_gun, on_crate, on_body, ...),
// declared here against those kinds as they land.
void register_combat_kinds() {
  combat::describe_sprites();

  rt::add_kind<object5>("object5").sprite("object5").depth(kDepthShots).collide(&object5::on_ground);
  rt::add_kind<object7>("object7")
      .sprite("object7")
      .depth(kDepthShots)
      .collide(&object7::on_player<pl1, object37>)
      .collide(&object7::on_ground);
  rt::add_kind<object485>("object485")
      .sprite("object485")
      .depth(kDepthShots)
      .collide(&object485::on_player<pl1, object37>)
      .collide(&object485::on_ground);

  rt::add_kind<object12>("object12").sprite("object12").depth(kDepthShots).collide(&object12::on_ground);
  rt::add_kind<object80>("object80")
      .sprite("object80")
      .depth(kDepthShots)
      .collide(&object80::on_ground)
      .collide(&object80::on_player<pl1>);
  rt::add_kind<object38>("object38").sprite("object38").depth(kDepthShots).collide(&object38::on_ground);
  add_rocket<object494>("object494");
  add_rocket<pl1rocket>("pl1rocket");
  add_rocket<pl3rocket>("pl3rocket");
  add_rocket<pl4rocket>("pl4rocket");

  rt::add_kind<object26>("object26").sprite("object26").depth(kDepthBlast);
  rt::add_kind<object27>("object27").sprite("object27").depth(kDepthShots).collide(&object27::on_ground);
  rt::add_kind<object28>("object28").sprite("object28").depth(kDepthBlood).collide(&object28::on_ground);
  rt::add_kind<object11>("object11").sprite("object11").depth(kDepthBlood).collide(&object11::on_ground);
  rt::add_kind<object78>("object78").sprite("object78").mask(kUntouched).depth(kDepthBlood);
  rt::add_kind<object79>("object79").sprite("object79").mask(kUntouched).depth(kDepthBlood);
  rt::add_kind<object29>("object29").sprite("object29").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object34>("object34").sprite("object34").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object40>("object40").sprite("object40").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object25>("object25").sprite("object25").depth(kDepthSmoke);

  // Probes work by their masks alone.
  rt::add_kind<object10>("object10").sprite("object10").visible(false);
  rt::add_kind<object10s>("object10s").sprite("object10s").visible(false);
}
