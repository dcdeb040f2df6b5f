/*
 * Throws body pieces and runs the bursts that spawn them. A `DeathBurst` sprays blood, calls
 * `make_gore` and removes itself; for `object13` that makes an `object15`, which scatters pieces,
 * mist and an alert aura. Each piece's throw and rest come from its `GoreShape` row.
 */
#include "combat/gore.h"

#include "combat/particles.h"
#include "combat/pickups.h"
#include "player/pl1.h"
#include "runtime/catalogue.h"
#include "runtime/world.h"

void GorePiece::create() {
  const GoreShape& s = shape();
  er = random(360);
  const double d = random(360);
  set_motion(s.speed + random(s.speed_rand), d);
  set_vspeed(vspeed() + s.lift);
  frame = s.start_frame;
  if (s.still) anim_speed = 0;
}

void GorePiece::step() {
  const GoreShape& s = shape();
  if (s.trail && speed() > 5) world().create<object78>(x, y);
  if (s.reset && vspeed() == 0) er = 0;
  fall_like_a_body(*this);
  // Spins only while moving vertically, one full turn in 24 frames.
  if (vspeed() != 0) er += 15;
  angle = er;
  scale_x = scale_y = 1;
  friction = vspeed() == 0 ? s.rest_friction : 0;
}

void GorePiece::outside_room() {
  // Only a piece wholly below the room goes; one that left by the top or sides is kept.
  if (box_top() > world().room_height()) instance_destroy();
}

void object15::create() {
  auto& w = world();
  if (aura_first()) w.create<object91>(x, y);
  GorePiece::create();
  w.create<object16>(x, y);
  w.create<object17>(x, y);
  w.create<object18>(x, y);
  w.create<object20>(x, y);
  w.create<object21>(x, y);
  w.create<object22>(x, y);
  w.create<object23>(x, y);
  w.create<object22>(x, y);
  w.create<object23>(x, y);
  w.create<object19>(x, y);
  w.create<object19>(x, y);
  for (int i = 0; i < 3; ++i) w.create<object34>(x, y);
  play_sound(rt::sound_id("sound9"));
  if (!aura_first()) w.create<object91>(x, y);
}

void object13::make_gore() { world().create<object15>(x, y); }

void DeathBurst::create() {
  auto& w = world();
  for (int i = 0; i < 8; ++i) {
    const double s = i < 5 ? 5 + random(16) : 2 + random(3);
    w.create_moving<object11>(x, y - 20, s, random(360));
  }
  make_gore();
  instance_destroy();
  // Between the player's death and its return nothing drops.
  if (pl1* p = w.first<pl1>()) {
    // Health 45 gives a 1 in 20 chance; odds of 0 mean no drop, so `chance` is not called.
    const double odds = combat::health_drop_odds(p->heal);
    if (odds > 0 && chance(odds)) w.create<object46>(x, y);
  }
}
