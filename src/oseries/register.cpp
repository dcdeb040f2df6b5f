#include "oseries/register.h"

#include "oseries/blasts.h"
#include "runtime/kinds.h"

namespace {
constexpr double kDepthBlast = -10;
constexpr double kDepthFlash = -1000;  // over everything in the room
}  // namespace

void register_oseries_kinds() {
  // Never made itself: the attacks answer as it.
  rt::add_kind<opatkhit>("opatkhit");
  rt::add_kind<oabmbox, opatkhit>("oabmbox").sprite("oabmbox").visible(false);
  rt::add_kind<oaexbm>("oaexbm").sprite("oaexbm").depth(kDepthBlast);
  rt::add_kind<oralp>("oralp").sprite("oralp").depth(kDepthFlash);
}
