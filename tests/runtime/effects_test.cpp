// Runtime effects: drawn for their life, whichever stage asked for them.
#include <gtest/gtest.h>

#include "runtime/kinds.h"
#include "support/sim.h"

namespace {

class ef_asker : public rt::Instance {
 public:
  using Base = rt::Instance;
  bool in_draw = true, above = false;
  void step() override {
    if (!in_draw) world().add_effect(rt::EffectKind::Snow, 1, 2, 0, 0xFFFFFF, above);
  }
  void draw() override {
    if (in_draw) world().add_effect(rt::EffectKind::Snow, 1, 2, 0, 0xFFFFFF, above);
  }
};

int effect_calls(rt::World& w) {
  int n = 0;
  for (const auto& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Effect) ++n;
  return n;
}

TEST(Effects, OneFrameEffectsAreDrawnOnceWhereverTheyAreAskedFor) {
  game::register_all();
  rt::add_kind<ef_asker>("ef_asker");
  struct Case {
    bool in_draw, above;
    int first_frame;  // calls drawn in the first frame
  };
  // One asked for in a draw handler below the instances comes after that
  // pass: it shows in the next frame, once, rather than never.
  const Case cases[] = {{false, false, 1}, {false, true, 1}, {true, false, 0}, {true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in_draw << c.above);
    test::Sim sim(test::empty_room());
    auto& w = sim.start();
    auto* a = w.create<ef_asker>(0, 0);
    a->in_draw = c.in_draw;
    a->above = c.above;
    sim.frames(1);
    EXPECT_EQ(effect_calls(w), c.first_frame);
    for (int f = 0; f < 4; ++f) {
      sim.frames(1);
      EXPECT_EQ(effect_calls(w), 1);
    }
    a->instance_destroy();
    sim.frames(3);
    EXPECT_EQ(effect_calls(w), 0);
    EXPECT_TRUE(w.effects.empty());
  }
}

}  // namespace
