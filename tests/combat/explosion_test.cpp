// The explosion's one damaging stage, and the particles every fight leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/rockets.h"
#include "combat/sounds.h"
#include "stand_ins.h"

namespace {

using namespace stand_in;

// Checks when a blast hurts, what it leaves behind, and how long fragments, droplets, sparks and
// puffs last. Most tests build a room from a text layout, start a sim, put instances straight into
// the world and advance it by whole frames, so what they read is the state between frames.
// Lifetimes come from the sprite's image count in the catalogue rather than from fixed numbers, so
// a longer animation moves the expectations with it. Kinds are registered before each test, ahead
// of the lookups and layouts that use their names.
class BlastTest : public ::testing::Test {
 protected:
  void SetUp() override { register_kinds(); }
};

// Doubles as a lifetime in frames for kinds that advance one image a frame and end with their
// animation: with n images, such an instance is still there after n - 1 frames and gone after n.
int subimages(const char* sprite) { return rt::Catalogue::get().info(rt::sprite_id(sprite)).subimages; }

TEST_F(BlastTest, ExplosionSmokesSixPuffsAndEndsWithItsAnimation) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* e = w.create<object26>(300, 200);
  EXPECT_EQ(e->frame, 0);
  // Counted before any frame has run, so the puffs have to come from the blast's creation and not
  // from its first step.
  ASSERT_EQ(w.count<object29>(), 6);
  w.each<object29>([](object29& p) {
    EXPECT_EQ(p.xstart, 300);
    EXPECT_EQ(p.ystart, 200);
  });
  const int life = subimages("object26");
  ASSERT_GE(life, 2);  // frame 1 must exist for it to hurt at all
  // With 8 images this checks frames 1 to 7, and the single frame after the loop removes the
  // blast. The count is asserted before e is read, so a blast that ended early stops the test
  // instead of being read after its removal.
  for (int k = 1; k < life; ++k) {
    sim.frames(1);
    ASSERT_EQ(w.count<object26>(), 1);
    EXPECT_EQ(e->frame, k);
    EXPECT_EQ(e->damaging(), k == 1);
  }
  sim.frames(1);
  EXPECT_EQ(w.count<object26>(), 0);
}

// Where the blast comes from decides the stage in which it hurts: one made
// before the motion stage has frame 1 in that frame's collisions, one made in
// the collision stage only in the next frame's.
TEST_F(BlastTest, BlastHurtsPlayersAndSoldiersExactlyOnceHoweverLongTheyStayInIt) {
  enum Maker { kBetweenFrames, kInAStep, kInTheCollisionStage };
  struct Case {
    const char* what;
    Maker maker;
    int hurt_in;  // the frame whose collision stage hurts
  };
  const Case cases[] = {
      {"made between frames", kBetweenFrames, 1},
      {"made in a step", kInAStep, 1},
      {"made by a rocket in the collision stage", kInTheCollisionStage, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rocket touches the tower but neither body; its blast reaches both.
    test::Sim sim(room(640, 480, "tk_soldier 285 300\ntk_player 270 300\ntk_tower 240 300\n"));
    auto& w = sim.start();
    auto* s = w.first<tk_soldier>();
    auto* p = w.first<tk_player>();
    auto* hook = w.create<tk_hook>(0, 0);
    if (c.maker == kBetweenFrames) w.create<object26>(300, 280);
    // The frame test lets the hook fire only in the first step; a new blast in every step would
    // hurt again and spoil the exactly-once check.
    if (c.maker == kInAStep) hook->on_step = [](tk_hook& h) {
      if (h.world().frame() == 0) h.world().create<object26>(300, 280);
    };
    if (c.maker == kInTheCollisionStage) {
      // Already touching the tower: it ends in the first collision stage.
      w.create_moving<pl1rocket>(250, 280, 20, 180)->set_speed(0);
    }
    // Health is recorded after every frame, not just at the end, so the table pins both the frame
    // of the loss and the absence of a second one.
    std::vector<double> soldier, player;
    for (int f = 1; f <= 14; ++f) {
      sim.frames(1);
      soldier.push_back(s->heal);
      player.push_back(p->heal);
    }
    for (int f = 1; f <= 14; ++f) {
      // For hurt_in 2, frame 1 must still read 2000 and 100, and frames 2 to 14 read 1400 and 65.
      // A second hit would show as a further drop of 600 or 35.
      const bool after = f >= c.hurt_in;
      EXPECT_EQ(soldier[static_cast<size_t>(f - 1)], after ? 1400 : 2000) << "frame " << f;
      EXPECT_EQ(player[static_cast<size_t>(f - 1)], after ? 65 : 100) << "frame " << f;
    }
    EXPECT_EQ(s->hit, 40);
    EXPECT_EQ(p->hit, 40);
    // Shows that the 14 frames covered the blast's whole life, so no later stage of it was left
    // untested.
    EXPECT_EQ(w.count<object26>(), 0);
  }
}

TEST_F(BlastTest, BodyThatFirstTouchesTheBlastAfterItsDamagingStageTakesNothing) {
  test::Sim sim(room(640, 480, "tk_soldier 100 300\ntk_player 120 300\n"));
  auto& w = sim.start();
  w.create<object26>(400, 280);
  sim.frames(1);  // frame 1 came and went with nobody in it
  auto* s = w.first<tk_soldier>();
  auto* p = w.first<tk_player>();
  // Positions are set between frames, so both bodies are inside the blast from the second frame
  // on, when its damaging frame is already over.
  s->x = 400;
  p->x = 410;
  sim.frames(12);
  EXPECT_EQ(s->heal, 2000);
  EXPECT_EQ(p->heal, 100);
  EXPECT_EQ(s->hit, 0);
}

TEST_F(BlastTest, MachineThatSwallowsTheBlastFirstSparesTheSoldiersInIt) {
  struct Case {
    const char* layout;
    double soldier_heal;
  };
  // Both rows use the same positions; only the order of the layout lines differs, and that order
  // decides whose collision handler runs first.
  const Case cases[] = {
      {"tk_machine 260 260\ntk_soldier 300 300\n", 2000},  // the machine's handler runs first
      {"tk_soldier 300 300\ntk_machine 260 260\n", 1400},  // the soldier's does
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    test::Sim sim(room(640, 480, c.layout));
    auto& w = sim.start();
    w.create<object26>(300, 280);
    sim.frames(1);
    EXPECT_EQ(w.count<object26>(), 0);  // gone at its first contact
    sim.frames(5);
    EXPECT_EQ(w.first<tk_soldier>()->heal, c.soldier_heal);
  }
}

// ---------------------------------------------------------------- particles

TEST_F(BlastTest, FragmentOutlivesTheGroundForItsFirstFourFrames) {
  test::Sim sim(room(640, 480, ground_row(640, 480)));
  auto& w = sim.start();
  // The ground's top is at 448, so this one starts 16 below it and only the timer keeps it alive.
  auto* buried = w.create_moving<object28>(100, 464, 0, 0);  // inside the ground
  w.create_moving<object28>(300, 100, 0, 0);                  // in the air
  EXPECT_EQ(buried->ds, 0);
  EXPECT_EQ(buried->gravity, 0.5);
  EXPECT_GE(buried->angle, 0);
  EXPECT_LT(buried->angle, 360);
  sim.frames(3);
  EXPECT_EQ(w.count<object28>(), 2);
  sim.frames(1);  // timer 0 ran out: the ground ends it in the same frame
  EXPECT_EQ(w.count<object28>(), 1);
  // Four frames have run, so this brings the total to one short of the animation: with 10 images,
  // 4 + 5 = 9.
  sim.frames(subimages("object28") - 5);
  EXPECT_EQ(w.count<object28>(), 1);
  sim.frames(1);  // the other one ends with its animation
  EXPECT_EQ(w.count<object28>(), 0);
}

TEST_F(BlastTest, DropletTurnsAlongItsFlightAndEndsOnTheGround) {
  test::Sim sim(room(640, 480, ground_row(640, 480)));
  auto& w = sim.start(13);
  auto* air = w.create_moving<object11>(300, 100, 5, 45);
  // Falls at least 10 in the first frame from 8 above the ground's top at 448, so it lands at
  // once.
  w.create_moving<object11>(100, 440, 10, 270);
  EXPECT_GE(air->er, 0.7);
  EXPECT_LT(air->er, 1.2);
  EXPECT_EQ(air->gravity, 0.5);
  EXPECT_EQ(air->gravity_direction, 270);
  sim.frames(1);
  EXPECT_EQ(w.count<object11>(), 1);  // the other hit the ground
  EXPECT_EQ(air->scale_x, air->er);
  EXPECT_EQ(air->scale_y, air->er);
  EXPECT_EQ(air->angle, air->direction());
  EXPECT_LT(air->direction(), 45);  // already bending down
  // One frame has already run, hence 2 less than the image count and not 1.
  sim.frames(subimages("object11") - 2);
  EXPECT_EQ(w.count<object11>(), 1);
  sim.frames(1);
  EXPECT_EQ(w.count<object11>(), 0);
}

TEST_F(BlastTest, TrailDropsAndSparksFlyThroughTheGroundUntilTheirAnimationEnds) {
  struct Case {
    const char* kind;
    int life;
  };
  const Case cases[] = {{"object78", subimages("object78")}, {"object79", subimages("object79")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(room(640, 480, ground_row(640, 480)));
    auto& w = sim.start(2);
    const rt::KindId k = rt::KindTable::get().find(c.kind);
    std::vector<rt::Instance*> made;
    // All 50 start at 464, inside the ground, so their survival up to the last image shows that
    // the ground does not end them.
    for (int i = 0; i < 50; ++i) made.push_back(w.create_kind(k, 100 + i * 8, 464));
    for (rt::Instance* o : made) {
      EXPECT_GE(o->direction(), 0);
      EXPECT_LT(o->direction(), 360);
      if (c.kind == std::string("object78")) {
        EXPECT_GE(o->scale_x, 0.5);
        EXPECT_LT(o->scale_x, 1);
        EXPECT_GE(o->scale_y, 0.5);
        EXPECT_LT(o->scale_y, 1);
        EXPECT_GE(o->speed(), 0);
        EXPECT_LT(o->speed(), 2);
        EXPECT_EQ(o->gravity, 0.2);
      } else {
        EXPECT_GE(o->speed(), 5);
        EXPECT_LT(o->speed(), 8);
        EXPECT_EQ(o->angle, o->direction());
        EXPECT_EQ(o->gravity, 0);
      }
    }
    sim.frames(c.life - 1);
    EXPECT_EQ(w.count(k), 50);
    sim.frames(1);
    EXPECT_EQ(w.count(k), 0);
  }
}

TEST_F(BlastTest, PuffsStartAsTheirKindSaysThenTurnGrowFadeAndDrift) {
  struct Case {
    const char* kind;
    // Lower and upper bounds for scale, alpha and speeds. Equal bounds, such as 0.5 and 0.5, mean
    // a fixed value, which needs an equality check because a half-open range would be empty.
    double sc_lo, sc_hi, al_lo, al_hi, h_lo, h_hi, v_lo;
  };
  const Case cases[] = {
      {"object29", 1, 2, 1, 2, -2, 2, -5},
      {"object34", 1, 1.5, 1, 1, -3, 3, -5},
      {"object40", 0.5, 0.5, 1, 2, -2, 2, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(room(640, 480));
    auto& w = sim.start(21);
    const rt::KindId k = rt::KindTable::get().find(c.kind);
    std::vector<Puff*> puffs;
    int turning_back = 0;
    for (int i = 0; i < 100; ++i) {
      // The cast is unchecked, so every kind in the table must derive from Puff.
      auto* p = static_cast<Puff*>(w.create_kind(k, 320, 240));
      puffs.push_back(p);
      EXPECT_GE(p->sc, c.sc_lo);
      if (c.sc_hi > c.sc_lo) {
        EXPECT_LT(p->sc, c.sc_hi);
      } else {
        EXPECT_EQ(p->sc, c.sc_lo);
      }
      EXPECT_GE(p->al, c.al_lo);
      if (c.al_hi > c.al_lo) {
        EXPECT_LT(p->al, c.al_hi);
      } else {
        EXPECT_EQ(p->al, c.al_lo);
      }
      // Here the low end is the excluded one and the high end can occur, the reverse of the scale
      // and alpha ranges.
      EXPECT_GT(p->hspeed(), c.h_lo);
      EXPECT_LE(p->hspeed(), c.h_hi);
      EXPECT_GT(p->vspeed(), c.v_lo);
      EXPECT_LE(p->vspeed(), 0);
      EXPECT_GE(p->rot, 0);
      EXPECT_LT(p->rot, 360);
      EXPECT_TRUE(p->rt == 0 || p->rt == 1);
      turning_back += p->rt == 1;
    }
    // An even choice gives about 50 of 100; the wide band only rules out a lopsided one, and the
    // seed keeps the result repeatable.
    EXPECT_GT(turning_back, 20);
    EXPECT_LT(turning_back, 80);
    struct Was {
      double rot, rt, al, sc, x, y, h, v;
    };
    // The frame changes the puffs in place, so their values are copied first.
    std::vector<Was> before;
    for (Puff* p : puffs) before.push_back({p->rot, p->rt, p->al, p->sc, p->x, p->y, p->hspeed(), p->vspeed()});
    sim.frames(1);
    for (size_t i = 0; i < puffs.size(); ++i) {
      const Was& b = before[i];
      const Puff& p = *puffs[i];
      // The angle is not wrapped: a puff at 0.5 that turns back must read -0.5, not 359.5.
      EXPECT_EQ(p.rot, b.rot + (b.rt == 0 ? 1 : -1));
      EXPECT_DOUBLE_EQ(p.al, b.al - 0.05);
      EXPECT_DOUBLE_EQ(p.sc, b.sc + 0.02);
      EXPECT_EQ(p.x, b.x + b.h);  // no gravity, no friction
      EXPECT_EQ(p.y, b.y + b.v);
      EXPECT_EQ(p.hspeed(), b.h);
    }
  }
}

TEST_F(BlastTest, PuffDrawsOpaqueAboveOneFadesBelowItAndGoesWhenFadedOut) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* strong = w.create<object29>(100, 100);
  auto* weak = w.create<object29>(300, 100);
  auto* faint = w.create<object29>(500, 100);
  // Replaces the rolled alpha, so each puff falls on a known side of the two limits, 1 and 0,
  // after losing 0.05.
  strong->al = 1.5;
  weak->al = 0.5;
  faint->al = 0.04;
  sim.frames(1);
  const rt::SpriteId spr = rt::sprite_id("object29");
  std::vector<double> alphas;
  for (const rt::DrawCall& d : w.canvas.calls(rt::Layer::Room))
    if (d.type == rt::DrawCall::Type::Sprite && d.sprite == spr) alphas.push_back(d.alpha);
  // 1.45 draws as 1, 0.45 as itself, and -0.01 not at all.
  ASSERT_EQ(alphas.size(), 2u);
  EXPECT_EQ(alphas[0], 1);
  EXPECT_DOUBLE_EQ(alphas[1], 0.45);
  EXPECT_EQ(w.count<object29>(), 2);  // the faded one is gone
}

TEST_F(BlastTest, BloodMistFadesOutWithinTwentyOneFrames) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  for (int i = 0; i < 30; ++i) w.create<object34>(320, 240);
  // Mist starts at alpha 1 and loses 0.05 a frame, leaving about 0.05 after 19 frames. After 20 it
  // is zero give or take rounding, so the test skips that frame and looks again after 21.
  sim.frames(19);
  EXPECT_EQ(w.count<object34>(), 30);
  sim.frames(2);
  EXPECT_EQ(w.count<object34>(), 0);
}

TEST_F(BlastTest, TheSoundsTheCombatKindsPlayAreInTheCatalogue) {
  for (rt::SoundId s : {combat::sounds::explosion(), combat::sounds::clink(), combat::sounds::rocket(),
                        combat::sounds::hit(), combat::sounds::squelch()}) {
    const auto& info = rt::Catalogue::get().info(s);
    // The name is streamed so that a failure says which of the five sounds is at fault.
    EXPECT_TRUE(info.described) << info.name;
    EXPECT_GE(info.frames, 1) << info.name;
  }
}

}  // namespace
