#pragma once
#include "runtime/links.h"

namespace rt::sdl {

// Opens pages in the user's browser through SDL_OpenURL, which starts the
// system's opener with the address as a single argument.
class SdlLinkOpener : public LinkOpener {
 public:
  using LinkOpener::LinkOpener;

 protected:
  bool launch(const std::string& url) override;
};

}  // namespace rt::sdl
