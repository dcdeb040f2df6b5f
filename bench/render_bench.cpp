// Start-up painting and frame drawing with SDL's software renderer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "assets/atlas.h"
#include "runtime/canvas.h"
#include "runtime/sdl/renderer.h"

namespace {

// Painting every sprite of the catalogue into the atlas, as a window does at
// start-up (960 by 640 shows the view at 1.5).
void BM_PaintCatalogue(benchmark::State& state) {
  game::register_all();
  const double scale = static_cast<double>(state.range(0)) / 10;
  for (auto _ : state) {
    assets::Atlas a = assets::Atlas::build(scale);
    benchmark::DoNotOptimize(a.pixels().data());
  }
  state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_PaintCatalogue)->Arg(10)->Arg(15)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// 2,000 sprites of the game's sizes (ground cells, platforms, ladders, body
// parts) over a 640 by 427 view at 960 by 640, every third one facing left;
// range(1) in a hundred of them turned, which the software renderer does the
// slow way.
void BM_DrawSprites(benchmark::State& state) {
  game::register_all();
  const int count = static_cast<int>(state.range(0));
  const int turned_per_100 = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
  {
    rt::sdl::Renderer r(sr, surface);
    const rt::sdl::Layout layout = rt::sdl::Layout::fit(960, 640, {0, 0, 640, 427});
    r.prepare(rt::sdl::room_scale(layout));
    const char* names[] = {"object1", "ladder", "body0_trunk", "body0_head", "body0_legs_run_R", "body0_hands_R", "oneway"};
    rt::Canvas canvas;
    canvas.begin_frame();
    for (int i = 0; i < count; ++i) {
      const rt::SpriteId s = rt::sprite_id(names[i % 7]);
      const double x = (i * 37) % 620, y = (i * 53) % 400;
      const double angle = (i % 100) < turned_per_100 ? (i * 13) % 360 : 0;
      canvas.sprite(s, i, x, y, i % 3 == 0 ? -1 : 1, 1, angle);
    }
    for (auto _ : state) {
      r.draw(canvas, layout, 0x304860, 0);
      SDL_RenderFlush(sr);
    }
  }
  SDL_DestroyRenderer(sr);
  SDL_FreeSurface(surface);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawSprites)->Args({2000, 0})->Args({2000, 10})->Unit(benchmark::kMillisecond);

}  // namespace
