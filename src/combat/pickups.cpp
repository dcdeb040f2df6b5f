/*
 * Throws each pickup upward, lets it fall, parks it on the ground or on a one-way platform, and
 * adds to one player field as told by the PickupShape row its kind selects.
 */
#include "combat/pickups.h"

#include "player/pl1.h"
#include "runtime/world.h"

// PickupKind indexes this by PickupRow, so the rows must keep that enum's order.
const std::array<PickupShape, 8> kPickups{{
    {&pl1::heal, 100, 25, true},            // object46
    {&pl1::heal, 100, 50, false},           // object47
    {&pl1::rifle_ammo, 200, 50, true},      // object49
    {&pl1::shotgun_ammo, 50, 10, false},    // object50
    {&pl1::sniper_ammo, 20, 5, true},       // object51
    {&pl1::rocket_ammo, 5, 2, true},        // object52
    {&pl1::granade, 9, 3, false},           // object81
    {&pl1::alt_rifle_ammo, 9, 3, false},    // object92
}};

void Pickup::create() {
  set_motion(3, random(180));
  one_way_pl = 0;
}

void Pickup::step() {
  // Parked on a platform: on_oneway has zeroed the motion and gravity, so the fall is skipped.
  if (one_way_pl != 0) return;
  fall_like_a_body(*this);
}

void Pickup::on_oneway(oneway&) {
  set_hspeed(0);
  one_way_pl = 1;
  gravity = 0;
  set_vspeed(0);
}

void Pickup::on_ground(object1&) {
  if (shape().drops_straight) set_hspeed(0);
  move_contact_solid(direction(), 1);
  set_vspeed(0);
  set_hspeed(0);
  if (!place_free(x, y)) y -= 1;
}

void Pickup::on_player(pl1& p) {
  const PickupShape& s = shape();
  // With object46, a heal of 99 passes and becomes 124; at 100 the pickup stays.
  if (!(p.*s.field < s.cap)) return;
  p.*s.field += s.amount;
  instance_destroy();
}
