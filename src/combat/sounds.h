#pragma once
#include "runtime/catalogue.h"

// The sounds the combat kinds play, looked up once. Their lengths and
// synthesis live with the rest of the game's sounds in the asset catalogue.
namespace combat::sounds {
inline rt::SoundId explosion() {  // every blast of a grenade, shell or rocket
  static const rt::SoundId s = rt::sound_id("sound3");
  return s;
}
inline rt::SoundId clink() {  // a grenade striking the ground
  static const rt::SoundId s = rt::sound_id("sound4");
  return s;
}
inline rt::SoundId rocket() {  // the launch sound a rocket lives by
  static const rt::SoundId s = rt::sound_id("sound8");
  return s;
}
inline rt::SoundId hit() {
  static const rt::SoundId s = rt::sound_id("sound10");
  return s;
}
inline rt::SoundId squelch() {
  static const rt::SoundId s = rt::sound_id("sound11");
  return s;
}
}  // namespace combat::sounds
