// The Up button, the camera's follow and checkpoint, and the demo hero.
#include <gtest/gtest.h>

#include <vector>

#include "frame/boton_salto.h"
#include "frame/camera.h"
#include "frame/joystick.h"
#include "frame/personaje.h"
#include "player/pl1.h"
#include "support/sim.h"

namespace {

// Builds rooms as text, with two rows of ground cells whose top is at y = 416, and appends the
// instances each test needs. The tests then feed keys and touches to the simulator and read
// instance fields, touch rectangles and draw calls after whole frames. Input set between frames
// takes effect in a later frame, and for the stick one frame later still, so the frame counts
// matter.
std::string ground(int w = 1280) {
  const std::string row(static_cast<size_t>(w / 32), '#');
  return test::empty_room("t", w, 480) + "legend # object1 merge\ngrid 32 32 0 416\n" + row + "\n" + row +
         "\nendgrid\n";
}

TEST(UpButton, ActsAsTheUpArrowWhereItStands) {
  test::Sim sim(ground() + "pl1 200 381\nobj_boton_salto 500 300\n");
  auto& w = sim.start();
  auto* b = w.first<obj_boton_salto>();
  EXPECT_EQ(b->anim_speed, 0);
  EXPECT_EQ(b->frame, 1);
  sim.frames(2);
  int found = 0;
  for (const auto& r : w.input.touch_rects()) {
    // The owner value carries the instance id above its low 8 bits, so the shift picks out this
    // button's rectangles. The button keeps the full value in its up field.
    if ((r.owner >> 8) != static_cast<uint64_t>(b->id())) continue;
    ++found;
    EXPECT_EQ(r.key, rt::key::Up);
    EXPECT_EQ(r.x1, 500);
    EXPECT_EQ(r.y1, 300);
    EXPECT_EQ(r.x2, 579);
    EXPECT_EQ(r.y2, 376);
    EXPECT_EQ(static_cast<double>(r.owner), b->up);
  }
  EXPECT_EQ(found, 1);
  // On the desktop it stays exactly at its own position.
  EXPECT_EQ(b->relacionwith, 0);
  EXPECT_EQ(b->relacionheith, 0);
  bool drawn = false;
  // The picture is drawn on the screen layer with sub-image 0, although the instance's own frame
  // is 1.
  for (const auto& c : w.canvas.calls(rt::Layer::Screen))
    drawn = drawn || (c.sprite == rt::sprite_id("B1") && c.x == 500 && c.y == 300 && c.subimage == 0);
  EXPECT_TRUE(drawn);

  // The right and bottom edges are exclusive: with x2 = 579 and y2 = 376, the point 578, 375 is
  // the last one inside and x = 579 is already out.
  w.input.touch(2, true, 578, 375);  // inside, at the far corner
  sim.frames(1);
  EXPECT_EQ(w.first<pl1>()->ax, 280);
  w.input.touch(2, true, 579, 340);  // just outside
  sim.frames(1);
  EXPECT_EQ(w.first<pl1>()->ax, 280);
}

TEST(UpButton, FollowsItsInstanceWhenMoved) {
  test::Sim sim(ground() + "obj_boton_salto 500 300\n");
  auto& w = sim.start();
  auto* b = w.first<obj_boton_salto>();
  b->x = 600;
  sim.frames(1);
  // Exactly one rectangle also shows that the one at the old place is not left behind, and makes
  // the index below valid.
  ASSERT_EQ(w.input.touch_rects().size(), 1u);
  EXPECT_EQ(w.input.touch_rects()[0].x1, 600);
}

TEST(Camera, SitsOnThePlayerAndTheViewFollowsAt30) {
  const std::string room =
      ground(2560) + "view 0 0 0 640 427 follow=cam hborder=320 vborder=213\npl1 1500 381\n";
  test::Sim sim(room);
  auto& w = sim.start();
  std::vector<double> xs;
  for (int i = 0; i < 3; ++i) {
    sim.frames(1);
    xs.push_back(w.views[0].x);
  }
  // The view starts at 0 with the camera far off at 1500, so its speed limit of 30 sets the pace
  // in all three frames.
  EXPECT_EQ(xs, (std::vector<double>{30, 60, 90}));
  auto* p = w.first<pl1>();
  auto* c = w.first<cam>();
  w.input.key_down(rt::key::Right);
  sim.frames(5);
  EXPECT_EQ(c->x, p->x);
  EXPECT_EQ(c->y, p->y);
  EXPECT_EQ(c->checkpoint_x, 1500);
  // Between a death and the respawn the camera stays where it was.
  w.input.key_up(rt::key::Right);
  // The idle frames let the walk come to rest, so that a change of x after the death could not be
  // leftover movement.
  sim.frames(60);
  const double x = c->x;
  p->heal = 0;
  sim.frames(10);
  EXPECT_EQ(c->x, x);
  sim.frames(21);
  ASSERT_EQ(w.count<pl1>(), 1);
  EXPECT_EQ(c->x, 1500);
}

// The hero stands with its 1-pixel placeholder mask just above the ground.
const std::string kHeroRoom = ground() + "obj_personaje 300 415\n";

TEST(DemoHero, WalksWithTheStickAndTurns) {
  test::Sim sim(kHeroRoom);
  auto& w = sim.start();
  auto* h = w.first<obj_personaje>();
  EXPECT_EQ(w.count<obj_GlobalJoystick>(), 1);
  EXPECT_EQ(w.globals.d_Left, 1);
  w.input.touch(0, true, 200, 300);
  sim.frames(1);
  w.input.touch(0, true, 160, 300);
  sim.frames(1);  // the stick reads the drag after the hero's step
  // Five frames have run since the drag, but the first still saw the stick at rest. Four steps of
  // 5 take the hero from 300 to 280.
  sim.frames(4);
  EXPECT_EQ(h->x, 280);
  EXPECT_EQ(h->scale_x, -1);
  EXPECT_EQ(h->direccion_bala, 1);
  w.input.touch(0, true, 260, 300);
  // The first of these frames still walks left, to 275, because the stick is read late. The other
  // two walk right, to 285.
  sim.frames(3);
  EXPECT_EQ(h->x, 285);
  EXPECT_EQ(h->scale_x, 1);
  EXPECT_EQ(h->direccion_bala, 0);
  EXPECT_EQ(h->y, 415);
}

TEST(DemoHero, HoldingSpaceFiresEvery18Frames) {
  test::Sim sim(kHeroRoom);
  auto& w = sim.start();
  w.input.key_down(rt::key::Space);
  std::vector<int> shots;
  int seen = 0;
  for (int f = 1; f <= 60; ++f) {
    sim.frames(1);
    // A new shot shows as a count above the highest seen so far, and its frame number is kept to
    // measure the gaps.
    if (w.count<obj_bala>() > seen) {
      seen = w.count<obj_bala>();
      shots.push_back(f);
    }
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots[1] - shots[0], 18);
  EXPECT_EQ(shots[2] - shots[1], 18);
  auto* b = w.first<obj_bala>();
  // This is the hero's 300, 415 plus 24 and 10.
  EXPECT_EQ(b->x, 324);
  EXPECT_EQ(b->y, 425);
}

TEST(DemoHero, JumpsWithUpAndCollectsThePickup) {
  test::Sim sim(kHeroRoom + "obj_moneda 300 300\n");
  auto& w = sim.start();
  auto* h = w.first<obj_personaje>();
  w.input.key_down(rt::key::Up);
  sim.frames(1);
  w.input.key_up(rt::key::Up);
  EXPECT_EQ(h->vspeed(), -16);
  EXPECT_EQ(h->sprite, rt::sprite_id("spr_saltando"));
  for (int f = 0; f < 12 && w.count<obj_moneda>() == 1; ++f) sim.frames(1);
  EXPECT_EQ(w.count<obj_moneda>(), 0);
  EXPECT_EQ(w.count<obj_campo>(), 1);
  // It comes down on the ground rather than through it.
  sim.frames(40);
  ASSERT_EQ(w.count<obj_personaje>(), 1);
  // A hero that fell out would restart the room and stand at 415 again, so the height alone proves
  // little. The same pointer shows that it landed.
  ASSERT_EQ(w.first<obj_personaje>(), h);  // not a restarted room
  EXPECT_EQ(h->y, 415);
  EXPECT_EQ(h->vspeed(), 0);
}

TEST(DemoHero, LeavingTheRoomRestartsIt) {
  test::Sim sim(kHeroRoom);
  auto& w = sim.start();
  w.first<obj_personaje>()->x = -40;
  sim.frames(1);
  // The restart builds new instances, so the hero is looked up again here rather than kept in a
  // pointer.
  ASSERT_EQ(w.count<obj_personaje>(), 1);
  EXPECT_EQ(w.first<obj_personaje>()->x, 300);
}

}  // namespace
