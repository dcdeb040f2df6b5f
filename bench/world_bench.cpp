// Whole frames of a crowded room, and the grid against all-pairs pair finding.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "frame/terrain.h"
#include "rooms/room_file.h"
#include "runtime/grid.h"
#include "runtime/world.h"

namespace {

class bn_rest : public rt::Instance {  // resting debris: no handlers at all
 public:
  using Base = rt::Instance;
};

class bn_mover : public rt::Instance {  // bounces about and meets everything
 public:
  using Base = rt::Instance;
  double hits = 0;
  void step() override {
    if (x < 16 || x > world().room_width() - 16) set_hspeed(-hspeed());
    if (y < 16 || y > world().room_height() - 48) set_vspeed(-vspeed());
  }
  void on_rest(bn_rest&) { ++hits; }
  void on_mover(bn_mover&) { ++hits; }
  // Negating the absolute speed sends the mover up however often this runs; a plain sign flip
  // would turn it back down on a second touch of the ground.
  void on_ground(object1&) { set_vspeed(-std::abs(vspeed())); }
};

void register_bench_kinds() {
  game::register_all();
  rt::Catalogue::get().describe_sprite("bn_piece", 8, 8, 4, 4);
  rt::Catalogue::get().describe_sprite("bn_body", 20, 30, 10, 30);
  rt::add_kind<bn_rest>("bn_rest").sprite("bn_piece");
  rt::add_kind<bn_mover>("bn_mover")
      .sprite("bn_body")
      .collide(&bn_mover::on_rest)
      .collide(&bn_mover::on_mover)
      .collide(&bn_mover::on_ground);
  // register_all finalizes the table before these two kinds are added, so it has to be finalized
  // again here.
  rt::KindTable::get().finalize();
}

struct Crowd {
  rt::RoomSet rooms;
  std::unique_ptr<rt::World> world;
};

std::unique_ptr<Crowd> make_crowd(int movers, int resting) {
  register_bench_kinds();
  auto c = std::make_unique<Crowd>();
  // One row of ground closes the bottom: 250 cells of 32 span the 8000 width, and 1168 + 32
  // reaches the height of 1200.
  std::string text = "name crowd\nsize 8000 1200\nview 0 0 0 640 427\nlegend = object1 merge\ngrid 32 32 0 1168\n";
  text += std::string(250, '=') + "\nendgrid\n";
  c->rooms.rooms.push_back(rooms::parse_room(text, "crowd.room"));
  c->rooms.order.push_back("crowd");
  c->world = std::make_unique<rt::World>(c->rooms);
  rt::World& w = *c->world;
  w.start("crowd");
  rt::Random r(3);
  for (int i = 0; i < resting; ++i) w.create<bn_rest>(r.random(8000), 1100 + r.random(60));
  // Starts lie inside the margins that step() bounces at: x runs from 32 to at most 7932, against
  // limits of 16 and 7984.
  for (int i = 0; i < movers; ++i)
    w.create_moving<bn_mover>(32 + r.random(7900), 100 + r.random(900), 2 + r.random(4), r.random(360));
  return c;
}

void BM_CrowdedFrame(benchmark::State& state) {
  auto c = make_crowd(1000, 9000);
  for (int i = 0; i < 10; ++i) c->world->step_frame();  // settle in
  for (auto _ : state) c->world->step_frame();
  state.counters["instances"] = static_cast<double>(c->world->instance_count());
  state.SetLabel("10,000 instances, 1,000 moving with collision handlers");
}
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMillisecond);

// The same random boxes for both ways of finding overlapping pairs.
std::vector<rt::Box> boxes(int n) {
  rt::Random r(11);
  std::vector<rt::Box> v;
  for (int i = 0; i < n; ++i) {
    // Sides run from 4 to at most 32, so a box near the right or bottom edge can reach past the
    // 8000 by 1200 area.
    double x = r.random(8000), y = r.random(1200), w = 4 + r.random(28), h = 4 + r.random(28);
    v.push_back(rt::Box{x, y, x + w, y + h});
  }
  return v;
}

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

Pairs grid_pairs(rt::Grid& g, const std::vector<rt::Box>& v) {
  Pairs out;
  for (uint32_t i = 0; i < v.size(); ++i)
    g.query(v[i], [&](uint32_t j) {
      // A pair is met from both ends: for overlapping boxes 2 and 7, the query of 2 keeps (2, 7)
      // and the query of 7 drops 2. The test also drops a box meeting itself.
      if (j > i) out.emplace_back(i, j);
    });
  // all_pairs yields its pairs in ascending order, so sorting lets the two results be compared
  // directly; this sort is part of the timed work.
  std::sort(out.begin(), out.end());
  return out;
}

// Tests n(n-1)/2 pairs: 499,500 for 1,000 boxes and 49,995,000 for 10,000.
Pairs all_pairs(const std::vector<rt::Box>& v) {
  Pairs out;
  for (uint32_t i = 0; i < v.size(); ++i)
    for (uint32_t j = i + 1; j < v.size(); ++j)
      if (v[i].overlaps(v[j])) out.emplace_back(i, j);
  return out;
}

void BM_PairsGrid(benchmark::State& state) {
  const auto v = boxes(static_cast<int>(state.range(0)));
  rt::Grid g;
  g.reset(8000, 1200);
  for (uint32_t i = 0; i < v.size(); ++i) g.set(i, v[i]);
  // Checks the answer once, untimed, so that no time is reported for a grid that misses or invents
  // pairs.
  if (grid_pairs(g, v) != all_pairs(v)) {
    state.SkipWithError("the grid and all-pairs disagree");
    return;
  }
  size_t n = 0;
  for (auto _ : state) n += grid_pairs(g, v).size();
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_PairsGrid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PairsAll(benchmark::State& state) {
  const auto v = boxes(static_cast<int>(state.range(0)));
  size_t n = 0;
  for (auto _ : state) n += all_pairs(v).size();
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_PairsAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
