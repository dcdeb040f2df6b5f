#pragma once
#include "runtime/instance.h"

// The part every bullet shares with the impact it turns into: change_kind
// keeps the deepest shared base, so damage and head start survive the change.
class Shot : public rt::Instance {
 public:
  using Base = rt::Instance;
  double dam = 0;  // damage of one hit, from the speed code
  double ex = 0;   // [0, 2): the pellets' head start, in frames of travel
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("dam", dam);
    v.field("ex", ex);
  }
};
