/*
 * Runs a rocket from launch to blast: step fades the launch sound and trails object40 until the
 * sound or its volume runs out, and destroy makes the explosion whichever way it ended.
 */
#include "combat/rockets.h"

#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/sounds.h"
#include "runtime/world.h"

void Rocket::create() {
  tr = 0;
  set_timer(0, 10);
  vol = 1;
}

void Rocket::step() {
  const rt::SoundId launch = combat::sounds::rocket();
  vol -= 0.007;
  if (tr == 1 && !world().sound.is_playing(launch)) instance_destroy();
  world().sound.set_volume(launch, vol);
  if (vol < 0.7) instance_destroy();  // the 43rd step at the latest
  world().create<object40>(x, y);
}

void Rocket::destroy() {
  world().create<object26>(x, y);
  play_sound(combat::sounds::explosion());
  world().sound.stop(combat::sounds::rocket());
}
