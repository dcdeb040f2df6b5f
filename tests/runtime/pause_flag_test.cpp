// The pause flag is a runtime-wide value, dumped with the others.
#include <gtest/gtest.h>

#include <string>

#include "runtime/fields.h"
#include "runtime/globals.h"

namespace {

// Picks one double out of the dump by its name. The other overloads ignore what they get, so a
// flag that is missing, renamed or reported as another type leaves seen empty.
struct Names : rt::FieldVisitor {
  std::string seen;
  void field(const char* name, double& v) override {
    if (std::string(name) == "pausas") seen = std::to_string(v);
  }
  void field(const char*, int&) override {}
  void field(const char*, bool&) override {}
  void field(const char*, rt::InstanceRef&) override {}
  void field(const char*, rt::KindId&) override {}
  void field(const char*, rt::SpriteId&) override {}
  void field(const char*, rt::SoundId&) override {}
  void field(const char*, rt::TimelineId&) override {}
};

TEST(Globals, PauseFlagIsAGlobalField) {
  rt::Globals g;
  EXPECT_EQ(g.pausas, 0);
  g.pausas = 1;
  Names n;
  g.fields(n);
  // Both sides go through std::to_string and read "1.000000".
  EXPECT_EQ(n.seen, std::to_string(1.0));
}

}  // namespace
