#pragma once
// The fourteen soldiers that are the rifleman with other numbers: each one
// answers as object9 everywhere.
#include "soldiers/soldier.h"

#define SOLDIER_MEMBER(kind)                              \
  class kind : public object9 {                           \
   public:                                                \
    using Base = object9;                                 \
    const SoldierParams& params() const override;         \
  }

SOLDIER_MEMBER(object53);          // pistol soldier
SOLDIER_MEMBER(object441);         // faster pistol, readier to flee
SOLDIER_MEMBER(object55);          // shotgunner
SOLDIER_MEMBER(object89);          // heavy shotgunner with a support aura
SOLDIER_MEMBER(object483);         // heavy with a narrower, one-sided spread
SOLDIER_MEMBER(object440);         // tough rifleman and grenadier
SOLDIER_MEMBER(object484);         // rifleman with its own bullet
SOLDIER_MEMBER(enemyialtezza);     // the posts, alerted by height
SOLDIER_MEMBER(nemicofermo);
SOLDIER_MEMBER(enemyialtezza1);
SOLDIER_MEMBER(enemyialtezza1_2);
SOLDIER_MEMBER(enemyialtezza2);
SOLDIER_MEMBER(enemyialtezza2_1);

#undef SOLDIER_MEMBER
