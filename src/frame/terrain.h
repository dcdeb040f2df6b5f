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
