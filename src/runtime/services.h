#pragma once
// What the shell reaches beyond the world: advertisements, web pages and the
// settings. Set up by the program's entry point; null where a run has none.
#include "runtime/ads.h"
#include "runtime/links.h"
#include "runtime/settings.h"

namespace rt {

struct Services {
  AdService* ads = nullptr;
  LinkOpener* links = nullptr;
  const Settings* settings = nullptr;
};

}  // namespace rt
