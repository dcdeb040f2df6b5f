#pragma once
#include "runtime/instance.h"

class pl1;

// Room-placed weapon and grenade unlocks: touching one sets the unlock,
// stores it at once and takes the pickup away.
struct UnlockRow {
  double livello;  // weapon-unlock level set, or 0 for the grenade unlock
};

class unlock_pickup : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_player(pl1&);
 protected:
  virtual UnlockRow row() const = 0;
};

#define UNLOCK_KIND(name, level)                                \
  class name : public unlock_pickup {                           \
   public:                                                      \
    using Base = unlock_pickup;                                 \
                                                                \
   protected:                                                   \
    UnlockRow row() const override { return UnlockRow{level}; } \
  };
UNLOCK_KIND(mitras, 1)       // rifle
UNLOCK_KIND(fucilepompa, 2)  // shotgun
UNLOCK_KIND(mirinolaset, 3)  // sniper rifle
UNLOCK_KIND(bazooka, 4)      // rocket launcher
UNLOCK_KIND(bombas, 0)       // grenades
#undef UNLOCK_KIND

void register_unlock_kinds();
