#pragma once
#include "runtime/instance.h"

// Terrain kinds: no handlers of their own; others test against them.
class object1 : public rt::Instance {  // main ground and walls
 public:
  using Base = rt::Instance;
};
class oneway : public rt::Instance {  // stood on from above, passed through from below
 public:
  using Base = rt::Instance;
};
class ladder : public rt::Instance {
 public:
  using Base = rt::Instance;
};

// How every body of the main levels falls: with gravity 1.5 while the
// position 2 pixels lower is free, at most 50 pixels a frame.
void fall_like_a_body(rt::Instance& o);
