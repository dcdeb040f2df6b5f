// Crates, barrels, bombs, mines, fire, the parked helicopter and the scenery.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/gore.h"
#include "combat/grenades.h"
#include "combat/props.h"
#include "combat/sounds.h"
#include "frame/level_frame.h"
#include "machines/effects.h"
#include "oseries/blasts.h"
#include "player/pl1.h"
#include "stand_ins.h"

namespace {

using stand_in::ground_row;
using stand_in::room;

// Each test stands a prop in a text room, on the shared ground where it needs support, lets a
// bullet, blast, grenade, player or the moving view act on it, and then mostly counts instances by
// kind to see what went and what was made in its place. Results are often tied to a single frame,
// so props that must settle first get a few frames before the contact. SetUp registers the kinds
// before the room texts name them.
class PropTest : public ::testing::Test {
 protected:
  void SetUp() override { stand_in::register_kinds(); }
};

// Ground top at 448; a crate resting on it has its top-left at 384.
const std::string kGround = room(640, 480, ground_row(640, 480));
constexpr double kCrateY = 384;

template <class K>
int count(rt::World& w) {
  return w.count<K>();
}

// ---- crate ----

TEST_F(PropTest, EveryBulletHitChipsTheCrateAndTakesOneToThreeTimesItsDamage) {
  struct Case {
    const char* what;
    double speed, dam;
    bool enemy;
  };
  const Case cases[] = {{"sniper round", 40, 500, false}, {"pistol", 30, 20, false}, {"enemy, 38", 38, 5, true},
                        {"enemy, 30", 30, 2, true}};
  for (const Case& c : cases) {
    // The damage taken has a random factor, so six seeds are run for each bullet and only a range
    // is checked.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
      test::Sim sim(kGround + "object42 300 384\n");
      auto& w = sim.start(seed);
      auto* crate = w.first<object42>();
      ASSERT_EQ(crate->heal, 1000);
      if (c.enemy)
        w.create_moving<object7>(200, 410, c.speed, 0);
      else
        w.create_moving<object5>(200, 410, c.speed, 0);
      // Stopping on the frame the chips appear keeps this to a single hit; ten frames at 30 are
      // far more than the 100 pixels to the crate.
      int f = 0;
      while (count<object45>(w) == 0 && f++ < 10) sim.frames(1);
      EXPECT_EQ(count<object45>(w), 2);
      EXPECT_EQ(count<object5>(w) + count<object7>(w), 0);  // it turned into an impact
      EXPECT_EQ(count<object27>(w), 1);
      // For the 500 round the loss may be anything from 500 to just under 1500, so heal can end
      // below zero here, down to almost -500.
      const double loss = 1000 - crate->heal;
      EXPECT_GE(loss, c.dam);
      EXPECT_LT(loss, 3 * c.dam);
      w.each<object45>([&](object45& chip) {
        EXPECT_GE(chip.xstart, 300);
        EXPECT_LT(chip.xstart, 364);
        EXPECT_GE(chip.ystart, kCrateY);
        EXPECT_LT(chip.ystart, kCrateY + 30);
      });
    }
  }
}

TEST_F(PropTest, CrateAtZeroStaysBelowZeroGoesWithItsDebris) {
  struct Case {
    double heal;
    bool stays;
  };
  // Only a value strictly below zero breaks the crate: exactly 0 still stands, while -0.001 is
  // enough.
  for (const Case& c : {Case{0, true}, Case{-0.001, false}, Case{1000, true}}) {
    SCOPED_TRACE(c.heal);
    test::Sim sim(kGround + "object42 300 384\n");
    auto& w = sim.start();
    w.first<object42>()->heal = c.heal;
    sim.frames(1);
    EXPECT_EQ(count<object42>(w), c.stays ? 1 : 0);
    EXPECT_EQ(count<object43>(w), c.stays ? 0 : 3);
    EXPECT_EQ(count<object44>(w), c.stays ? 0 : 2);
    if (c.stays) continue;
    w.each<object43>([](object43& d) {
      // The debris starts at the crate's middle, 32 in from its corner both ways: 300 + 32 and 384
      // + 32. The effect below is looked for at the same point.
      EXPECT_EQ(d.xstart, 332);
      EXPECT_EQ(d.ystart, 416);
    });
    bool effect = false;
    for (const auto& e : w.effects)
      if (e.kind == rt::EffectKind::Explosion && e.x == 332 && e.y == 416 && e.colour == 0xA99678 && e.above)
        effect = true;
    EXPECT_TRUE(effect);
  }
}

// Chips fall through the ground: they go after 20 frames, or sooner when
// they leave the room.
TEST_F(PropTest, ChipsGoAfterTwentyFramesOrOnLeavingTheRoom) {
  struct Case {
    int room_h;
    int alive_at_19;
  };
  // In the deep room only the 20-frame limit can end the chips, so both are still there at 19. In
  // the 480 one they fall past the bottom edge sooner.
  for (const Case& c : {Case{4000, 2}, Case{480, 0}}) {
    SCOPED_TRACE(c.room_h);
    // The ground row is written out so that it lies at 448 in both rooms; 20 cells of 32 make up
    // the 640 width.
    test::Sim sim(room(640, c.room_h, "legend = object1 merge\ngrid 32 32 0 448\n" + std::string(20, '=') +
                                          "\nendgrid\nobject42 300 384\n"));
    auto& w = sim.start(4);
    w.create_moving<object5>(200, 410, 30, 0);
    while (count<object45>(w) == 0) sim.frames(1);
    sim.frames(19);
    EXPECT_EQ(count<object45>(w), c.alive_at_19);
    sim.frames(1);
    EXPECT_EQ(count<object45>(w), 0);
  }
}

TEST_F(PropTest, CrateDebrisRestsOnTheGround) {
  test::Sim sim(kGround + "object42 300 384\n");
  auto& w = sim.start(4);
  sim.frames(1);
  w.first<object42>()->heal = -1;
  sim.frames(300);
  EXPECT_EQ(count<object43>(w), 3);
  w.each<object43>([](object43& d) {
    EXPECT_EQ(d.speed(), 0);
    EXPECT_EQ(d.anim_speed, 0);
  });
}

// ---- blasts set props off on any frame of contact ----

TEST_F(PropTest, ABlastRemovesEveryPropItTouchesWhateverItsState) {
  struct Case {
    const char* line;
    const char* kind;
  };
  // The crate gets a heal of a million so that its going cannot come from lost heal, only from the
  // contact itself.
  const Case cases[] = {{"object42 300 384 heal=1000000\n", "object42"},
                        {"object72 300 400\n", "object72"},
                        {"object48 320 437\n", "object48"},
                        {"object400 320 448\n", "object400"},
                        {"elifermo1 320 448\n", "elifermo1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    test::Sim sim(kGround + c.line);
    auto& w = sim.start();
    const rt::KindId k = rt::KindTable::get().find(c.kind);
    sim.frames(3);
    ASSERT_EQ(w.count(k), 1);
    // Past its damaging frame: it sets props off all the same.
    auto* e = w.create<object26>(340, 420);
    e->frame = 5;
    sim.frames(1);
    EXPECT_EQ(w.count(k), 0);
  }
}

// ---- barrel ----

TEST_F(PropTest, ThePlayersBulletOrABlastSetsOffTheBarrelAndEndsEveryFirePrompt) {
  for (bool by_bullet : {true, false}) {
    SCOPED_TRACE(by_bullet);
    test::Sim sim(kGround + "object72 300 400\nfiresa 50 50\nfiresa 600 300\n");
    auto& w = sim.start();
    sim.frames(2);
    ASSERT_EQ(count<object72>(w), 1);
    const double bx = w.first<object72>()->x, by = w.first<object72>()->y;
    if (by_bullet)
      w.create_moving<object5>(200, 420, 30, 0);
    else
      w.create<object26>(316, 420);
    int f = 0;
    while (count<object72>(w) == 1 && f++ < 10) sim.frames(1);
    EXPECT_EQ(count<object72>(w), 0);
    EXPECT_EQ(count<firesa>(w), 0);
    EXPECT_TRUE(w.sound.is_playing(combat::sounds::explosion()));
    bool blast_at = false;
    // In the second pass the object26 made by the test may still be present, so it is enough that
    // one blast started 16 right of and 32 below the barrel's origin.
    w.each<object26>([&](object26& e) { blast_at |= e.xstart == bx + 16 && e.ystart == by + 32; });
    EXPECT_TRUE(blast_at);
  }
}

TEST_F(PropTest, EnemyBulletsPassTheBarrel) {
  test::Sim sim(kGround + "object72 300 400\nfiresa 50 50\n");
  auto& w = sim.start();
  w.create_moving<object7>(200, 420, 30, 0);
  // Ten frames at 30 carry the bullet from 200 to 500, right across the barrel at 300.
  sim.frames(10);
  EXPECT_EQ(count<object72>(w), 1);
  EXPECT_EQ(count<firesa>(w), 1);
}

// ---- bombs and mines ----

TEST_F(PropTest, AHandGrenadeTouchingABombOrMineGivesTwoBlastsAtOnce) {
  for (const char* line : {"object48 320 437\n", "object400 320 448\n"}) {
    SCOPED_TRACE(line);
    test::Sim sim(kGround + line);
    auto& w = sim.start();
    sim.frames(3);
    ASSERT_EQ(count<object48>(w) + count<object400>(w), 1);
    // A mine can go off by itself when it has nothing under it, so this makes sure the two blasts
    // counted later come from the touch alone.
    ASSERT_EQ(count<object26>(w), 0);
    auto* h = w.first<object48>() ? static_cast<rt::Instance*>(w.first<object48>()) : w.first<object400>();
    w.create<object12>(h->x, h->y - 4);
    sim.frames(1);
    EXPECT_EQ(count<object48>(w) + count<object400>(w), 0);
    EXPECT_EQ(count<object12>(w), 0);
    EXPECT_EQ(count<object26>(w), 2);
  }
}

TEST_F(PropTest, PlayerBulletSetsOffBombsMinesAndTheHelicopterAndFliesOn) {
  for (const char* line : {"object48 320 437\n", "object400 320 448\n", "elifermo1 340 448\n"}) {
    SCOPED_TRACE(line);
    test::Sim sim(kGround + line);
    auto& w = sim.start();
    sim.frames(3);
    // The bullet adds one to this count, so the loop waits for a total beyond before + 1. If that
    // never comes it stops after ten frames, with the bullet at 550 and still inside the 640 room.
    const size_t before = w.instance_count();
    auto* b = w.create_moving<object5>(250, 444, 30, 0);
    int f = 0;
    while (w.instance_count() <= before + 1 && f++ < 10) sim.frames(1);
    EXPECT_EQ(count<object48>(w) + count<object400>(w) + count<elifermo1>(w), 0);
    EXPECT_TRUE(b->alive());
    EXPECT_EQ(count<object27>(w), 0);
  }
}

TEST_F(PropTest, TheHelicopterBurstsIntoAFlashABigBlastAndAFireWhereItStood) {
  test::Sim sim(kGround + "elifermo1 340 448\n");
  auto& w = sim.start();
  sim.frames(3);
  const double hx = w.first<elifermo1>()->x, hy = w.first<elifermo1>()->y;
  w.create<pl1rocket>(340, 430);
  sim.frames(1);
  ASSERT_EQ(count<elifermo1>(w), 0);
  ASSERT_EQ(count<oralp>(w), 1);
  ASSERT_EQ(count<oaexbm>(w), 1);
  ASSERT_EQ(count<ogfire>(w), 1);
  EXPECT_EQ(count<oabmbox>(w), 1);
  // Made in this order, the blast and the fire where the helicopter stood
  // (the flash has gone to the view's middle in its end step).
  EXPECT_LT(w.first<oralp>()->id(), w.first<oaexbm>()->id());
  EXPECT_LT(w.first<oaexbm>()->id(), w.first<ogfire>()->id());
  EXPECT_EQ(w.first<oaexbm>()->x, hx);
  EXPECT_EQ(w.first<oaexbm>()->y, hy);
  EXPECT_EQ(w.first<ogfire>()->x, hx);
  EXPECT_EQ(w.first<ogfire>()->y, hy);
  EXPECT_EQ(w.first<oralp>()->x, 320);
}

TEST_F(PropTest, EnemyGrenadesDoNotSetOffABombByTouchTheirBlastDoes) {
  test::Sim sim(kGround + "object48 320 437\n");
  auto& w = sim.start();
  sim.frames(3);
  auto* g = w.create<object80>(320, 430);
  g->set_motion(0, 0);
  // The enemy fuse is 60 frames: after 30 only touch could have set the bomb off, and the 40 that
  // follow take it past the blast.
  sim.frames(30);
  EXPECT_EQ(count<object48>(w), 1);
  sim.frames(40);  // the fuse runs out
  EXPECT_EQ(count<object48>(w), 0);
}

TEST_F(PropTest, BombsDropAtTwelveAndLieOnTheGround) {
  test::Sim sim(kGround);
  auto& w = sim.start();
  auto* b = w.create<object48>(300, 100);
  sim.frames(5);
  EXPECT_EQ(b->y, 160);
  EXPECT_EQ(b->gravity, 0);
  sim.frames(60);
  EXPECT_TRUE(b->alive());
  EXPECT_EQ(b->vspeed(), 0);
  EXPECT_LE(b->box_bottom(), 448);
}

TEST_F(PropTest, AMineWithNothingSolidWithinFiveBelowGoesOffElseDriftsToTheGround) {
  {
    // The ground is 148 pixels below this mine, far beyond the 5 it looks down, so it goes off in
    // its first frame.
    test::Sim sim(kGround + "object400 320 300\n");
    auto& w = sim.start();
    sim.frames(1);
    EXPECT_EQ(count<object400>(w), 0);
    EXPECT_EQ(count<object26>(w), 1);
  }
  // Here the ground is 4 below, inside the reach of 5. The mine sinks 2 a frame, through 446, and
  // rests at 448.
  test::Sim sim(kGround + "object400 320 444\n");
  auto& w = sim.start();
  auto* m = w.first<object400>();
  sim.frames(1);
  EXPECT_EQ(m->y, 446);
  sim.frames(30);
  EXPECT_TRUE(m->alive());
  EXPECT_EQ(m->vspeed(), 0);
  EXPECT_EQ(m->y, 448);
}

TEST_F(PropTest, ThePlayerSetsOffAMine) {
  test::Sim sim(kGround + "object400 200 448\npl1 200 413\n");
  auto& w = sim.start();
  sim.frames(1);
  EXPECT_EQ(count<object400>(w), 0);
  EXPECT_EQ(count<object26>(w), 1);
}

// ---- fire ----

TEST_F(PropTest, FireBurnsAPointAFrameAndLeavesCountedGore) {
  test::Sim sim(kGround + "pl1 200 413\nfuoco 200 448\n");
  auto& w = sim.start();
  auto* p = w.first<pl1>();
  // The player starts out protected for a while, which the contact test waits out with 70 frames;
  // lowering invc lets the fire hurt from the first frame.
  p->invc = -1000;
  sim.frames(3);
  // Three frames of contact cost one point each, 100 down to 97, and each leaves one object21.
  EXPECT_EQ(p->heal, 97);
  EXPECT_EQ(count<object21>(w), 3);
}

// ---- parked helicopter and scenery that goes once passed ----

TEST_F(PropTest, PastTheViewsLeftEdgeTheHelicopterAndTheRockGoWithoutEffect) {
  for (const char* line : {"elifermo1 100 448\n", "mountarotta 0 300\n"}) {
    SCOPED_TRACE(line);
    test::Sim sim(room(2000, 480, ground_row(2000, 480)) + line);
    auto& w = sim.start();
    // The view covers 640 of the 2000-wide room and starts at 0, so both props are kept for the
    // first two frames; moving it to 200 then puts them past its left edge.
    w.views[0].w = 640;
    sim.frames(2);
    EXPECT_EQ(w.instance_count() > 0, true);
    const int before = count<elifermo1>(w) + count<mountarotta>(w);
    ASSERT_EQ(before, 1);
    w.views[0].x = 200;
    sim.frames(1);
    EXPECT_EQ(count<elifermo1>(w) + count<mountarotta>(w), 0);
    EXPECT_EQ(count<object26>(w), 0);
  }
}

// ---- decorations ----

TEST_F(PropTest, ShortAnimationsPlayOnceAtFourAFrame) {
  test::Sim sim(room(640, 480, "object369 100 100\nobject371 200 100\n"));
  auto& w = sim.start();
  sim.frames(1);
  EXPECT_EQ(w.first<object369>()->scale_x, -1);
  EXPECT_EQ(w.first<object371>()->scale_x, 1);
  EXPECT_EQ(w.first<object369>()->anim_speed, 4);
  // At four images a frame the animation lasts a quarter of its image count; one frame has already
  // run, hence life - 1 below.
  const int life = rt::Catalogue::get().info(rt::sprite_id("object369")).subimages / 4;
  sim.frames(life - 1);
  EXPECT_EQ(count<object369>(w) + count<object371>(w), 0);
}

TEST_F(PropTest, TheDropStaysFortyFramesThenSlidesDownForGood) {
  test::Sim sim(kGround + "L1 100 100\n");
  auto& w = sim.start();
  auto* l = w.first<L1>();
  sim.frames(39);
  EXPECT_EQ(l->y, 100);
  sim.frames(1);  // the timer runs out in the 40th frame, which moves already
  EXPECT_EQ(l->y, 108);
  sim.frames(100);
  // 108 plus 100 frames at 8 gives 908, below the ground at 448 and the room's bottom at 480, so
  // leaving the room does not remove it.
  EXPECT_EQ(l->y, 908);  // through the ground and on
}

TEST_F(PropTest, TheBreakableHoldsUntilShotOrTouchedThenPlaysOnceAndGoes) {
  test::Sim sim(kGround + "object77 300 400\n");
  auto& w = sim.start();
  sim.frames(30);
  auto* d = w.first<object77>();
  EXPECT_EQ(d->frame, 0);
  auto* b = w.create_moving<object5>(250, 420, 30, 0);
  // Three frames bring the bullet to 340, across the edge at 300; the contact only starts the
  // animation, and the bullet is not used up.
  sim.frames(3);
  EXPECT_EQ(d->anim_speed, 1);
  EXPECT_TRUE(b->alive());
  sim.frames(rt::Catalogue::get().info(rt::sprite_id("object77")).subimages);
  EXPECT_EQ(count<object77>(w), 0);
}

TEST_F(PropTest, SnowAsksForItsEffectEveryFrameBelowTheInstances) {
  test::Sim sim(room(640, 480, "neve 0 0\nobj_water 0 300\nobject63 300 100\n"));
  auto& w = sim.start(9);
  sim.frames(1);
  for (int f = 0; f < 5; ++f) {
    sim.frames(1);
    int snow = 0;
    for (const auto& c : w.canvas.calls(rt::Layer::Room))
      if (c.type == rt::DrawCall::Type::Effect && c.option == static_cast<int>(rt::EffectKind::Snow) &&
          c.colour == 0xFFFFFF && c.scale_x == 0)
        ++snow;
    EXPECT_EQ(snow, 1);  // one a frame, never piling up
    // Below the instances: before the first sprite drawn.
    const auto& calls = w.canvas.calls(rt::Layer::Room);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().type, rt::DrawCall::Type::Effect);
  }
  EXPECT_EQ(w.first<obj_water>()->anim_speed, 0.25);
  auto* s = w.first<object63>();
  // yy is a random value from 0 up to but not including 1 and also serves as the horizontal scale.
  EXPECT_GE(s->yy, 0);
  EXPECT_LT(s->yy, 1);
  EXPECT_EQ(s->scale_x, s->yy);
  // With the six frames above, it must still be there after 16 and only be gone once it has fallen
  // through the 480-high room.
  sim.frames(10);
  EXPECT_EQ(count<object63>(w), 1);
  sim.frames(200);
  EXPECT_EQ(count<object63>(w), 0);  // fallen out below the room
}

}  // namespace
