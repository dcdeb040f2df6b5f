// A frame of a firefight: 500 bullets in flight and 50 explosions with their
// smoke, kept at those numbers from inside the frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/particles.h"
#include "rooms/room_file.h"
#include "runtime/world.h"

namespace {

constexpr int kBullets = 500, kBlasts = 50;
constexpr double kRoomW = 4000, kRoomH = 1200;

// Wraps bullets back before they leave the view and tops both numbers up,
// from its begin step, so every timed frame holds the same crowd.
class bn_firefight : public rt::Instance {
 public:
  using Base = rt::Instance;
  void begin_step() override {
    auto wrap = [](Shot& b) {
      if (b.x > kRoomW - 200) b.x -= kRoomW - 400;
      if (b.x < 200) b.x += kRoomW - 400;
    };
    world().each<object5>(wrap);
    world().each<object7>(wrap);
    for (int n = count<object5>() + count<object7>(); n < kBullets; ++n) fire(n);
    for (int n = count<object26>(); n < kBlasts; ++n)
      world().create<object26>(200 + random(kRoomW - 400), 150 + random(kRoomH - 400));
  }

 private:
  void fire(int n) {
    static constexpr double kPlayer[] = {30, 31, 35, 40};
    static constexpr double kEnemy[] = {31, 33, 38};
    const double bx = 300 + random(kRoomW - 600), by = 100 + random(kRoomH - 300);
    const double dir = n % 2 ? 0 : 180;
    if (n % 3) world().create_moving<object5>(bx, by, kPlayer[n % 4], dir);
    else world().create_moving<object7>(bx, by, kEnemy[n % 3], dir);
  }
};

struct Fight {
  rt::RoomSet rooms;
  std::unique_ptr<rt::World> world;
};

std::unique_ptr<Fight> make_fight() {
  game::register_all();
  rt::add_kind<bn_firefight>("bn_firefight");
  rt::KindTable::get().finalize();
  auto f = std::make_unique<Fight>();
  std::string text = "name firefight\nsize 4000 1200\nview 0 0 0 4000 1200\nlegend = object1 merge\ngrid 32 32 0 1168\n";
  text += std::string(125, '=') + "\nendgrid\nbn_firefight 0 0\n";
  f->rooms.rooms.push_back(rooms::parse_room(text, "firefight.room"));
  f->rooms.order.push_back("firefight");
  f->world = std::make_unique<rt::World>(f->rooms);
  f->world->start("firefight");
  return f;
}

void BM_CombatFrame(benchmark::State& state) {
  auto f = make_fight();
  rt::World& w = *f->world;
  for (int i = 0; i < 60; ++i) w.step_frame();  // the smoke reaches its steady number
  for (auto _ : state) w.step_frame();
  state.counters["bullets"] = w.count<object5>() + w.count<object7>();
  state.counters["blasts"] = w.count<object26>();
  state.counters["puffs"] = w.count<object29>();
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.SetLabel("500 bullets and 50 explosions with their smoke");
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
