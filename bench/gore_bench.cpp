// A frame of a level late in a fight: 5,000 gore pieces at rest on the
// ground, with bullets, blasts and crates still busy over them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/props.h"
#include "rooms/room_file.h"
#include "runtime/world.h"

namespace {

constexpr int kBursts = 417;  // twelve pieces each: 5,004
constexpr int kBullets = 100, kBlasts = 4;
constexpr double kRoomW = 4000, kRoomH = 1200;

// Keeps the fight going from its begin step: bullets wrapped before they
// leave the view and topped up, and a few blasts.
class bn_goreroom : public rt::Instance {
 public:
  using Base = rt::Instance;
  void begin_step() override {
    world().each<object5>([](object5& b) {
      if (b.x > kRoomW - 200) b.x -= kRoomW - 400;
      if (b.x < 200) b.x += kRoomW - 400;
    });
    for (int n = count<object5>(); n < kBullets; ++n)
      world().create_moving<object5>(300 + random(kRoomW - 600), 900 + random(200), 31, n % 2 ? 0 : 180);
    for (int n = count<object26>(); n < kBlasts; ++n)
      world().create<object26>(200 + random(kRoomW - 400), 1000 + random(100));
  }
};

struct GoreRoom {
  rt::RoomSet rooms;
  std::unique_ptr<rt::World> world;
};

std::unique_ptr<GoreRoom> make_room(bool fight) {
  game::register_all();
  rt::add_kind<bn_goreroom>("bn_goreroom");
  rt::KindTable::get().finalize();
  auto g = std::make_unique<GoreRoom>();
  std::string text = "name gore\nsize 4000 1200\nview 0 0 0 4000 1200\nlegend = object1 merge\ngrid 32 32 0 1168\n";
  text += std::string(125, '=') + "\nendgrid\n";
  g->rooms.rooms.push_back(rooms::parse_room(text, "gore.room"));
  g->rooms.order.push_back("gore");
  g->world = std::make_unique<rt::World>(g->rooms);
  rt::World& w = *g->world;
  w.start("gore");
  for (int i = 0; i < kBursts; ++i) w.create<object13>(300 + i * 8.0, 1100);  // clear of the edges
  for (int i = 0; i < 600; ++i) w.step_frame();  // every piece at rest, the mist faded
  if (fight) {
    for (int i = 0; i < 20; ++i) w.create<object42>(200 + i * 190.0, 1104);
    w.create<bn_goreroom>(0, 0);
    for (int i = 0; i < 30; ++i) w.step_frame();
  }
  return g;
}

int pieces(rt::World& w) {
  int n = 0;
  for (rt::Instance* o : w.instances())
    if (dynamic_cast<GorePiece*>(o)) ++n;
  return n;
}

void BM_GoreAtRest(benchmark::State& state) {
  const bool fight = state.range(0) != 0;
  auto g = make_room(fight);
  rt::World& w = *g->world;
  for (auto _ : state) w.step_frame();
  state.counters["gore"] = pieces(w);
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.SetLabel(fight ? "5,000 resting gore pieces and a live fight" : "5,000 resting gore pieces alone");
}
BENCHMARK(BM_GoreAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
