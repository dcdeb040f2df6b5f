// A timer armed with n during the timer stage, by a lower timer's handler or
// by another instance's, runs out n timer stages later like any other.
#include <gtest/gtest.h>

#include <vector>

#include "support/sim.h"

namespace {

class ta_chain : public rt::Instance {
 public:
  using Base = rt::Instance;
  std::vector<std::pair<int, int64_t>> fired;  // timer, frame
  rt::Instance* other = nullptr;
  void create() override { set_timer(0, 2); }
  void timer(int i) override {
    fired.push_back({i, world().frame()});
    if (i == 0) set_timer(1, 3);                  // a later index of its own
    if (i == 0 && other) other->set_timer(5, 3);  // an instance later in the order
    if (i == 1) set_timer(0, 3);                  // a lower index: counts next stage anyway
  }
};

class ta_quiet : public rt::Instance {
 public:
  using Base = rt::Instance;
  std::vector<std::pair<int, int64_t>> fired;
  void timer(int i) override { fired.push_back({i, world().frame()}); }
};

TEST(TimerArming, ArmedInTheTimerStageCountsFromTheNext) {
  game::register_all();
  rt::add_kind<ta_chain>("ta_chain");
  rt::add_kind<ta_quiet>("ta_quiet");
  test::Sim sim(test::empty_room() + "ta_chain 0 0\nta_quiet 0 0\n");
  auto& w = sim.start();
  auto* a = w.first<ta_chain>();
  auto* b = w.first<ta_quiet>();
  // Armed at creation, before frame 0: timer 0 runs out in frame 1.
  sim.frames(9);
  using F = std::vector<std::pair<int, int64_t>>;
  EXPECT_EQ(a->fired, (F{{0, 1}, {1, 4}, {0, 7}}));
  EXPECT_TRUE(b->fired.empty());  // no link yet
}

TEST(TimerArming, AnotherInstancesTimerArmedInTheStage) {
  game::register_all();
  rt::add_kind<ta_chain>("ta_chain");
  rt::add_kind<ta_quiet>("ta_quiet");
  test::Sim sim(test::empty_room() + "ta_chain 0 0\nta_quiet 0 0\n");
  auto& w = sim.start();
  auto* a = w.first<ta_chain>();
  auto* b = w.first<ta_quiet>();
  a->other = b;
  sim.frames(5);
  using F = std::vector<std::pair<int, int64_t>>;
  EXPECT_EQ(b->fired, (F{{5, 4}}));
}

}  // namespace
