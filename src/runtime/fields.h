#pragma once
#include "runtime/catalogue.h"
#include "runtime/ids.h"

namespace rt {

// A kind lists its named fields once, in `fields(FieldVisitor&)`; the same
// list serves the dump, the room files' field assignments and the tests.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(const char* name, double& v) = 0;
  virtual void field(const char* name, int& v) = 0;
  virtual void field(const char* name, bool& v) = 0;
  virtual void field(const char* name, InstanceRef& v) = 0;
  virtual void field(const char* name, KindId& v) = 0;
  virtual void field(const char* name, SpriteId& v) = 0;
  virtual void field(const char* name, SoundId& v) = 0;
  virtual void field(const char* name, TimelineId& v) = 0;
};

}  // namespace rt
