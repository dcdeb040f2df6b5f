// The play loop: events into the input state, the logic at a fixed 60 frames
// per second, the sound clock into the audio device, and a drawn frame per
// display refresh.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "runtime/sdl/audio.h"
#include "runtime/sdl/events.h"
#include "runtime/sdl/frame_clock.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace rt::sdl {

namespace {

// Declared first in play(), so its destructor shuts SDL down last on each way out. Only a failed
// video start leaves ok false.
struct Sdl {
  bool ok = false;
  explicit Sdl(std::ostream& log) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log << "soldier: cannot open a window: " << SDL_GetError() << "\n";
      return;
    }
    // Controllers are a bonus: a machine without them still plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      log << "soldier: no game controllers (" << SDL_GetError() << ")\n";
    ok = true;
  }
  ~Sdl() { SDL_Quit(); }
};

void window_size(const World& w, const PlayOptions& o, int& ww, int& wh) {
  ww = static_cast<int>(kScreenW);
  wh = static_cast<int>(kScreenH);
  if (o.scale > 0) {
    const ViewRect v = shown_area(w);
    ww = static_cast<int>(std::lround(v.w * o.scale));
    wh = static_cast<int>(std::lround(v.h * o.scale));
  }
  SDL_Rect usable{};
  // When the display gives no bounds, the size worked out above stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Too big for the screen: the same shape, as large as fits.
    const double k = std::min({1.0, usable.w * 0.95 / ww, usable.h * 0.9 / wh});
    // One factor for both sides keeps the shape, and it is at most 1, so a small window is not
    // enlarged. A 2000 by 1000 window on a usable 1000 by 800 gets min(1, 0.475, 0.72) and ends
    // near 950 by 475.
    ww = static_cast<int>(ww * k);
    wh = static_cast<int>(wh * k);
  }
}

}  // namespace

int play(World& w, const PlayOptions& o, std::ostream& log) {
  // SDL reads this hint when a texture is created, so it is set before there are any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
  Sdl sdl(log);
  if (!sdl.ok) return 1;

  int ww = 0, wh = 0;
  window_size(w, o, ww, wh);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* win = SDL_CreateWindow("Soldier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
  if (!win) {
    log << "soldier: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(win, 320, 214);
  SDL_Renderer* sr = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  // This fallback does not ask for vsync, so the flags are read back from the renderer below
  // rather than taken from o.vsync.
  if (!sr) sr = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!sr) {
    log << "soldier: cannot draw in the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(win);
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sr, &info);
  // Without vsync the loop sleeps between frames instead of spinning.
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  int status = 0;
  {
    // The block closes before SDL_DestroyRenderer, so the textures held by draw's text cache are
    // freed while their renderer still exists.
    Renderer draw(sr);
    EventInput input(w.input);
    SDL_GetWindowSize(win, &ww, &wh);
    input.set_window_size(ww, wh);
    input.set_mouse_is_touch(SDL_GetNumTouchDevices() == 0);
    std::unique_ptr<Audio> audio;
    if (!o.mute) audio = std::make_unique<Audio>(o.volume, log);

    FrameClock clock;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true, first = true;
    while (running) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
          // The loop is not left at once: the queue is drained and the rest of this pass still
          // runs.
          running = false;
        } else if (e.type == SDL_WINDOWEVENT) {
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.set_window_size(e.window.data1, e.window.data2);
          // A release made while another window has the focus may never arrive here, so held input
          // is let go now.
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all();
        } else {
          if (e.type == SDL_FINGERDOWN) input.set_mouse_is_touch(false);  // a real touch screen
          input.handle(e);
        }
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      int steps = clock.advance(static_cast<double>(now - last) / freq);
      last = now;
      // The first drawn frame needs a world that has stepped at least once, even if no frame time
      // has passed yet.
      if (first) steps = std::max(steps, 1);
      for (int i = 0; i < steps; ++i) {
        w.step_frame();
        // Called after each step, not once per pass, so a catch-up of several steps shows the
        // audio each state in turn.
        if (audio) audio->follow(w.sound);
      }
      // With vsync the present call paces the loop, so it is made even when no step was due;
      // without it, an unchanged world is not redrawn.
      if (steps > 0 || vsync) {
        int ow = 0, oh = 0;
        // On a high-DPI display the output has more pixels than the window size that the input
        // uses.
        SDL_GetRendererOutputSize(sr, &ow, &oh);
        if (!draw.prepare(room_scale(Layout::fit(ow, oh, shown_area(w))))) {
          log << "soldier: " << draw.error() << "\n";
          status = 1;
          break;
        }
        draw.draw(w);
        SDL_RenderPresent(sr);
        first = false;
      }
      // until_next() is in seconds: 0.0125 becomes 12 ms. The 1 ms minimum gives up the processor
      // even when a step is already due.
      if (!vsync) SDL_Delay(static_cast<Uint32>(std::max(1.0, clock.until_next() * 1000)));
    }
  }
  SDL_DestroyRenderer(sr);
  SDL_DestroyWindow(win);
  return status;
}

}  // namespace rt::sdl
