/*
 * Tells the runtime about the combat kinds: the sprite, mask and depth of each, and which handler
 * runs when it touches which other kind. Sprites are described first, then kinds are added family
 * by family, with helper templates for the families whose members share one set of contacts. A
 * contact is listed on the kind whose method handles it, so finding all that can happen to a kind
 * means also searching for its name in the other kinds' lists.
 */
#include "combat/register.h"

#include "combat/assets.h"
#include "combat/bullets.h"
#include "combat/danger_puff.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/particles.h"
#include "combat/pickups.h"
#include "combat/probe.h"
#include "combat/props.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "frame/level_frame.h"
#include "frame/shell_stubs.h"
#include "machines/effects.h"
#include "machines/guns.h"
#include "machines/towers.h"
#include "player/pl1.h"
#include "runtime/kinds.h"
#include "soldiers/soldier.h"

namespace {
// Drawn back to front: higher depth first.
constexpr double kDepthShots = 0;
// Blood lies just over the shots at 0 and under the smoke.
constexpr double kDepthBlood = -1;
constexpr double kDepthSmoke = -5;
// The lowest depth here, so drawn last: a barrel at 5 comes first, a bullet at 0 goes over it, and
// a blast at -10 covers both.
constexpr double kDepthBlast = -10;
// Mask for kinds that take no part in contacts. The kinds given it below list no collide handlers;
// a kind that gains one, or that another kind's handler names, must not use it.
constexpr const char* kUntouched = "combat_no_mask";

// Drawn after the props at 5, so gore lies over crates and barrels.
constexpr double kDepthGore = 1;    // under the bodies and shots
constexpr double kDepthProps = 5;   // crates, barrels, hazards
constexpr double kDepthScenery = 20;

// K must derive from GorePiece, whose on_ground serves the whole family. The kind's name doubles
// as its sprite name.
template <class K>
void add_gore(const char* name) {
  rt::add_kind<K>(name).sprite(name).depth(kDepthGore).collide(&GorePiece::on_ground);
}

// The handlers come from Pickup itself, so the kinds differ only in their name, sprite and
// PickupShape row.
template <class K>
void add_pickup(const char* name) {
  rt::add_kind<K>(name)
      .sprite(name)
      .depth(kDepthProps)
      .collide(&Pickup::on_ground)
      .collide(&Pickup::on_oneway)
      .collide(&Pickup::on_player);
}

// Bombs and mines: what touches them sets them off.
template <class K>
void add_charge(const char* name) {
  // collide takes the other kind from the handler's parameter. on_trigger accepts a plain
  // rt::Instance, which names no kind, so collide_with has to state it. The object26 entry makes
  // charges chain: one charge's blast sets off the next one it touches. Grenades have their own
  // handler because they must be destroyed too.
  rt::add_kind<K>(name)
      .sprite(name)
      .depth(kDepthProps)
      .collide(&Charge::on_ground)
      .template collide_with<object5>(&Charge::on_trigger)
      .template collide_with<object26>(&Charge::on_trigger)
      .template collide_with<pl1>(&Charge::on_trigger)
      .template collide_with<object9>(&Charge::on_trigger)
      .collide(&Charge::on_grenade);
}

// The handlers are taken from K, not from a shared base, so each rocket kind must offer on_ground,
// on_body and on_stop under these names.
template <class K>
void add_rocket(const char* name) {
  // All the rockets share the object494 sprite, whatever their own name.
  rt::add_kind<K>(name)
      .sprite("object494")
      .depth(kDepthShots)
      .collide(&K::on_ground)
      .collide(&K::template on_body<object9>)
      .collide(&K::template on_body<hmg_obj>)
      .collide(&K::template on_body<gunpost>)
      .template collide_with<object73>(&K::on_stop);
}
}  // namespace

// Contacts with kinds that arrive with the soldiers and the machines are
// member templates of the shots (on_soldier, on_gun, on_crate, on_body, ...),
// declared here against those kinds as they land.
void register_combat_kinds() {
  // Sprites are described before the kinds below refer to them by name.
  combat::describe_sprites();

  combat::describe_prop_sprites();

  // The template arguments bind the bullet's generic handlers to concrete kinds, which is why the
  // soldier, gun and prop headers are included here. on_crate gets two kinds: object42 is the
  // crate and object45 the chip knocked off it.
  rt::add_kind<object5>("object5")
      .sprite("object5")
      .depth(kDepthShots)
      .collide(&object5::on_ground)
      .collide(&object5::on_soldier<object9>)
      .collide(&object5::on_gun<hmg_obj>)
      .collide(&object5::on_gun<gunpost>)
      .collide_with<object73>(&object5::on_tower)
      .collide(&object5::on_crate<object45, object42>)
      .collide_with<object72>(&object5::on_barrel);
  // Lists no soldier contact, so object7 passes through object9, and likewise object485 below.
  rt::add_kind<object7>("object7")
      .sprite("object7")
      .depth(kDepthShots)
      .collide(&object7::on_player<pl1, object37>)
      .collide(&object7::on_ground)
      .collide(&object7::on_crate<object45, object42>);
  rt::add_kind<object485>("object485")
      .sprite("object485")
      .depth(kDepthShots)
      .collide(&object485::on_player<pl1, object37>)
      .collide(&object485::on_ground)
      .collide(&object485::on_crate<object45, object42>);

  // Its meeting with bombs and mines is listed on their side, in add_charge.
  rt::add_kind<object12>("object12")
      .sprite("object12")
      .depth(kDepthShots)
      .collide(&object12::on_ground)
      .collide(&object12::on_soldier<object9>);
  // Stops on the player only; the soldiers who throw it are not in its list.
  rt::add_kind<object80>("object80")
      .sprite("object80")
      .depth(kDepthShots)
      .collide(&object80::on_ground)
      .collide(&object80::on_player<pl1>);
  rt::add_kind<object38>("object38")
      .sprite("object38")
      .depth(kDepthShots)
      .collide(&object38::on_ground)
      .collide(&object38::on_soldier<object9>);
  add_rocket<object494>("object494");
  // The only rocket kind that elifermo1 below reacts to.
  add_rocket<pl1rocket>("pl1rocket");
  add_rocket<pl3rocket>("pl3rocket");
  add_rocket<pl4rocket>("pl4rocket");

  // Lists no contacts of its own, but crates, barrels, charges and elifermo1 all react to touching
  // it, so it must keep a working mask.
  rt::add_kind<object26>("object26").sprite("object26").depth(kDepthBlast);
  rt::add_kind<object27>("object27").sprite("object27").depth(kDepthShots).collide(&object27::on_ground);
  rt::add_kind<object28>("object28").sprite("object28").depth(kDepthBlood).collide(&object28::on_ground);
  rt::add_kind<object11>("object11").sprite("object11").depth(kDepthBlood).collide(&object11::on_ground);
  rt::add_kind<object78>("object78").sprite("object78").mask(kUntouched).depth(kDepthBlood);
  rt::add_kind<object79>("object79").sprite("object79").mask(kUntouched).depth(kDepthBlood);
  rt::add_kind<object29>("object29").sprite("object29").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object34>("object34").sprite("object34").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object40>("object40").sprite("object40").mask(kUntouched).depth(kDepthSmoke);
  // Shares the smoke's depth but, unlike the puffs above, is not given the kUntouched mask.
  rt::add_kind<object25>("object25").sprite("object25").depth(kDepthSmoke);

  // Death bursts and gore.
  rt::add_kind<object13>("object13");
  add_gore<object15>("object15");
  add_gore<object16>("object16");
  add_gore<object17>("object17");
  add_gore<object18>("object18");
  add_gore<object19>("object19");
  add_gore<object20>("object20");
  add_gore<object21>("object21");
  add_gore<object22>("object22");
  add_gore<object23>("object23");
  // Registered by hand because it uses its own on_ground instead of GorePiece's.
  rt::add_kind<object24>("object24").sprite("object24").depth(kDepthGore).collide(&object24::on_ground);
  add_gore<object54>("object54");
  add_gore<object56>("object56");
  add_gore<object43>("object43");
  add_gore<object44>("object44");
  // Never drawn; it acts only through its contact with object9.
  rt::add_kind<object91>("object91").sprite("object91").visible(false).collide(&object91::on_soldier<object9>);

  add_pickup<object46>("object46");
  add_pickup<object47>("object47");
  add_pickup<object49>("object49");
  add_pickup<object50>("object50");
  add_pickup<object51>("object51");
  add_pickup<object52>("object52");
  add_pickup<object81>("object81");
  add_pickup<object92>("object92");

  // Props and hazards.
  rt::add_kind<object42>("object42")
      .sprite("object42")
      .depth(kDepthProps)
      .collide(&object42::on_ground)
      .collide(&object42::on_blast);
  // No ground contact is listed, so chips fall through the floor until their timer ends them.
  rt::add_kind<object45>("object45").sprite("object45").depth(kDepthShots);
  rt::add_kind<object72>("object72")
      .sprite("object72")
      .depth(kDepthProps)
      .collide(&object72::on_ground)
      .collide(&object72::on_blast);
  add_charge<object48>("object48");
  add_charge<object400>("object400");
  rt::add_kind<fuoco>("fuoco").sprite("fuoco").depth(kDepthProps).collide(&fuoco::on_player);
  // A rocket, a blast, a bullet and ocexp1 all lead to the same burst through on_hit. As on_hit
  // takes a plain rt::Instance, each kind is named here.
  rt::add_kind<elifermo1>("elifermo1")
      .sprite("elifermo1")
      .depth(kDepthProps)
      .collide_with<pl1rocket>(&elifermo1::on_hit)
      .collide_with<object26>(&elifermo1::on_hit)
      .collide_with<object5>(&elifermo1::on_hit)
      .collide_with<ocexp1>(&elifermo1::on_hit);

  // Decorations.
  rt::add_kind<obj_water>("obj_water").sprite("obj_water").mask(kUntouched).depth(kDepthShots - 2);
  // Has no sprite: its draw handler asks for the snow effect instead.
  rt::add_kind<neve>("neve").depth(kDepthScenery);
  rt::add_kind<object369>("object369").sprite("object369").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<object371>("object371").sprite("object371").mask(kUntouched).depth(kDepthSmoke);
  rt::add_kind<mountarotta>("mountarotta").sprite("mountarotta").depth(kDepthScenery);
  rt::add_kind<L1>("L1").sprite("L1").mask(kUntouched).depth(kDepthScenery);
  // Held on its first sub-image until a bullet or the player touches it, so it needs a working
  // mask although it is scenery.
  rt::add_kind<object77>("object77")
      .sprite("object77")
      .depth(kDepthScenery)
      .collide_with<object5>(&object77::on_touch)
      .collide_with<pl1>(&object77::on_touch);
  // Without contacts it falls through the ground, and outside_room removes it below the room.
  rt::add_kind<object63>("object63").sprite("object63").mask(kUntouched).depth(kDepthShots);

  // Probes work by their masks alone.
  rt::add_kind<object10>("object10").sprite("object10").visible(false);
  rt::add_kind<object10s>("object10s").sprite("object10s").visible(false);
}
