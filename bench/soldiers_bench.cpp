// A frame of a big fight: alerted soldiers of every kind around the player,
// aiming by probe, running, crouching and firing under their caps; the
// heavies among them leave a support aura every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "player/pl1.h"
#include "rooms/room_file.h"
#include "runtime/world.h"
#include "combat/probe.h"
#include "soldiers/auras.h"
#include "soldiers/soldier.h"

namespace {

// Two heavies in every twenty.
constexpr const char* kKinds[] = {"object9",   "object53",  "object441",      "object55",  "object89",
                                  "object440", "object484", "enemyialtezza",  "object9",   "object53",
                                  "object55",  "object441", "enemyialtezza1", "object440", "object483",
                                  "object9",   "object53",  "object484",      "object55",  "object9"};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// Keeps the player standing, so the fight goes on at the same size.
class bn_medic : public rt::Instance {
 public:
  using Base = rt::Instance;
  void begin_step() override {
    world().each<pl1>([](pl1& p) { p.heal = 100; });
    world().each<object9>([](object9& s) {
      s.heal = 1000;
      s.pur = 1;
    });
  }
};

struct Fight {
  rt::RoomSet rooms;
  std::unique_ptr<rt::World> world;
};

std::unique_ptr<Fight> make_fight(int soldiers) {
  game::register_all();
  rt::add_kind<bn_medic>("bn_medic");
  rt::KindTable::get().finalize();
  auto f = std::make_unique<Fight>();
  std::string text = "name fight\nsize 4000 480\nview 0 1680 0 640 427\nlegend # object1 merge\ngrid 32 32 0 416\n";
  text += std::string(125, '#') + "\n" + std::string(125, '#') + "\nendgrid\nbn_medic 0 0\npl1 2000 381\n";
  for (int i = 0; i < soldiers; ++i) {
    const double x = 2000 + (i % 2 ? 1 : -1) * (100 + 12 * (i / 2));
    text += std::string(kKinds[i % kKindCount]) + " " + std::to_string(x) + " 381\n";
  }
  f->rooms.rooms.push_back(rooms::parse_room(text, "fight.room"));
  f->rooms.order.push_back("fight");
  f->world = std::make_unique<rt::World>(f->rooms);
  f->world->start("fight");
  return f;
}

void BM_SoldierFight(benchmark::State& state) {
  auto f = make_fight(static_cast<int>(state.range(0)));
  rt::World& w = *f->world;
  for (int i = 0; i < 120; ++i) w.step_frame();  // everyone engaged
  for (auto _ : state) w.step_frame();
  state.counters["soldiers"] = w.count<object9>();
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["auras"] = w.count<object90>();
  state.counters["probes"] = w.count<object10>();
  state.SetLabel("alerted soldiers around the player, a tenth of them heavies");
}
BENCHMARK(BM_SoldierFight)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
