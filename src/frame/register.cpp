#include "frame/register.h"

#include "frame/terrain.h"
#include "runtime/kinds.h"

void register_frame_kinds() {
  rt::add_kind<object1>("object1").sprite("object1").solid();
  rt::add_kind<oneway>("oneway").sprite("oneway");
  rt::add_kind<ladder>("ladder").sprite("ladder");
}
