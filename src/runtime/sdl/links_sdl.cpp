/*
 * Hands the address to SDL_OpenURL, where 0 means success.
 */
#include "runtime/sdl/links_sdl.h"

#include <SDL2/SDL.h>

namespace rt::sdl {

bool SdlLinkOpener::launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace rt::sdl
