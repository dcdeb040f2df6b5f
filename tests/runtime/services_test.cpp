// Deactivation, views, the sound clock and the random source.
#include <gtest/gtest.h>

#include <set>

#include "support/sim.h"

namespace {

class sv_body : public rt::Instance {
 public:
  using Base = rt::Instance;
  int steps = 0, touches = 0;
  void step() override { ++steps; }
  void on_body(sv_body&) { ++touches; }
};

class sv_pauser : public rt::Instance {
 public:
  using Base = rt::Instance;
  double mode = 0;  // 1 deactivates everyone else, 2 brings them back
  void step() override {
    if (mode == 1) world().deactivate_all();
    if (mode == 2) world().activate_all();
    mode = 0;
  }
};

void register_kinds() {
  rt::Catalogue::get().describe_sprite("sv_box", 10, 10, 0, 0);
  rt::add_kind<sv_body>("sv_body").sprite("sv_box").collide(&sv_body::on_body);
  rt::add_kind<sv_pauser>("sv_pauser");
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
  }
};

TEST_F(ServicesTest, DeactivatedInstancesRunNothingAndAreNotSeen) {
  test::Sim sim(test::empty_room() + "sv_pauser 0 0\nsv_body 100 100\nsv_body 105 105\n");
  auto& w = sim.start();
  auto* a = w.first<sv_body>();
  const rt::InstanceRef ref = a->ref();
  sim.frames(1);
  EXPECT_EQ(a->steps, 1);
  EXPECT_EQ(a->touches, 1);
  w.first<sv_pauser>()->mode = 1;
  sim.frames(3);
  EXPECT_EQ(a->steps, 1);  // the pauser's own step came first in the frame it paused
  EXPECT_EQ(a->touches, 1);
  EXPECT_EQ(w.count<sv_body>(), 0);
  EXPECT_EQ(w.resolve(ref), nullptr);
  EXPECT_EQ(w.collision_rectangle(0, 0, 640, 480, rt::kind_of<sv_body>()), nullptr);
  sim.frames(1);
  size_t drawn = 0;
  for (const auto& c : w.canvas.calls(rt::Layer::Room))
    if (c.type == rt::DrawCall::Type::Sprite) ++drawn;
  EXPECT_EQ(drawn, 0u);
  w.activate_all();
  sim.frames(1);
  EXPECT_EQ(w.count<sv_body>(), 2);
  EXPECT_EQ(a->steps, 2);
  EXPECT_EQ(a->touches, 2);
  EXPECT_EQ(w.resolve(ref), a);
}

TEST_F(ServicesTest, ViewFollowsAtItsSpeedInsideTheRoom) {
  test::Sim sim(test::empty_room("sv_v", 2000, 480) + "view 0 0 0 640 427 follow=sv_body hborder=200 hspeed=30 vspeed=30\nsv_body 100 100\n");
  auto& w = sim.start();
  auto* b = w.first<sv_body>();
  b->x = 1000;  // far to the right of the view's border
  sim.frames(1);
  EXPECT_EQ(w.views[0].x, 30);  // at most 30 a frame
  sim.frames(20);
  EXPECT_EQ(w.views[0].x, 1000 + 200 - 640);
  b->x = 1990;
  sim.frames(40);
  EXPECT_EQ(w.views[0].x, 2000 - 640);  // kept inside the room
  // Jolts of the top edge made within one frame add up before the follow.
  w.views[0].vspeed = 0;
  w.views[0].y += 3;
  w.views[0].y += 4;
  sim.frames(1);
  EXPECT_EQ(w.views[0].y, 7);
  // The follow moves the view only to keep the target inside its border.
  w.views[0].vspeed = 30;
  w.views[0].vborder = 150;
  sim.frames(1);
  EXPECT_EQ(w.views[0].y, 0);
}

TEST_F(ServicesTest, SoundClockFollowsFrames) {
  auto& cat = rt::Catalogue::get();
  const rt::SoundId s = cat.describe_sound("sv_beep", 3);
  const rt::SoundId m = cat.describe_sound("sv_music", 2);
  test::Sim sim(test::empty_room());
  auto& w = sim.start();
  w.sound.play(s);
  EXPECT_TRUE(w.sound.is_playing(s));
  sim.frames(2);
  EXPECT_TRUE(w.sound.is_playing(s));
  sim.frames(1);
  EXPECT_FALSE(w.sound.is_playing(s));  // three frames long
  w.sound.loop(m);
  sim.frames(7);
  EXPECT_TRUE(w.sound.is_playing(m));
  w.sound.play(s);
  sim.frames(1);
  w.sound.restart(s);  // stop, then play: three more frames from now
  sim.frames(2);
  EXPECT_TRUE(w.sound.is_playing(s));
  EXPECT_EQ(w.sound.voices().size(), 2u);
  w.sound.stop(m);
  EXPECT_FALSE(w.sound.is_playing(m));
  w.sound.set_volume(s, 2);
  EXPECT_EQ(w.sound.volume(s), 1);
  w.sound.stop_all();
  EXPECT_TRUE(w.sound.voices().empty());
}

TEST_F(ServicesTest, RandomIsSeededAndInRange) {
  rt::Random a(5), b(5), c(6);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.unit();
    EXPECT_EQ(x, b.unit());
    differs |= x != c.unit();
  }
  EXPECT_TRUE(differs);
  // The sequence is ours, fixed across compilers.
  rt::Random d(1);
  EXPECT_EQ(d.next_u64(), 0xb3f2af6d0fc710c5ull);
  rt::Random r(9);
  std::set<double> whole;
  int hits = 0;
  for (int i = 0; i < 20000; ++i) {
    const double v = r.random(3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    const double n = r.irandom(4);
    ASSERT_EQ(n, std::floor(n));
    whole.insert(n);
    const double k = r.irandom_range(-2, 2);
    ASSERT_GE(k, -2);
    ASSERT_LE(k, 2);
    hits += r.chance(4) ? 1 : 0;
    EXPECT_TRUE(r.chance(1));
  }
  EXPECT_EQ(whole, (std::set<double>{0, 1, 2, 3, 4}));
  EXPECT_NEAR(hits / 20000.0, 0.25, 0.02);
}

}  // namespace
