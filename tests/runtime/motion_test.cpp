// Motion: the two views of velocity, gravity, friction, contact moves and bounded settling.
#include <gtest/gtest.h>

#include "frame/terrain.h"
#include "support/sim.h"

namespace {

// A falling body as the levels use it: gravity 1.5 while the position 2
// pixels lower is free, speed capped at 50; on touching the ground, move to
// contact by at most 1 pixel, stop, and rise 1 pixel a frame while embedded.
class mo_box : public rt::Instance {
 public:
  using Base = rt::Instance;
  int landings = 0;
  void step() override {
    gravity = place_free(x, y + 2) ? 1.5 : 0;
    if (vspeed() > 50) set_vspeed(50);
  }
  void on_ground(object1&) {
    ++landings;
    move_contact_solid(direction(), 1);
    set_vspeed(0);
    if (!place_free(x, y)) y -= 1;
  }
};

class mo_plain : public rt::Instance {
 public:
  using Base = rt::Instance;
};

void register_kinds() {
  rt::Catalogue::get().describe_sprite("mo_body", 20, 30, 10, 30);  // origin at the feet
  rt::add_kind<mo_box>("mo_box").sprite("mo_body").collide(&mo_box::on_ground);
  rt::add_kind<mo_plain>("mo_plain").sprite("mo_body");
}

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
  }
};

TEST_F(MotionTest, VelocityViewsAgree) {
  rt::Instance o;
  o.set_motion(10, 90);
  EXPECT_EQ(o.hspeed(), 0);  // exact at right angles
  EXPECT_EQ(o.vspeed(), -10);
  o.set_hspeed(10);
  EXPECT_DOUBLE_EQ(o.direction(), 45);
  EXPECT_DOUBLE_EQ(o.speed(), std::hypot(10, 10));
  o.set_hspeed(0);
  o.set_vspeed(0);
  EXPECT_EQ(o.speed(), 0);
  EXPECT_DOUBLE_EQ(o.direction(), 90);  // kept while at rest
  o.set_direction(180);
  o.set_speed(-3);  // a negative speed moves backwards
  EXPECT_EQ(o.hspeed(), 3);
}

TEST_F(MotionTest, BoxFallsOntoTheFloorAndRests) {
  test::Sim sim(test::empty_room() + "legend = object1 merge\ngrid 32 32 0 448\n====================\nendgrid\nmo_box 100 100\n");
  auto& w = sim.start();
  auto* b = w.first<mo_box>();
  double top = 100;
  int frames = 0;
  while (frames < 200 && !(b->vspeed() == 0 && b->gravity == 0 && frames > 0)) {
    sim.frames(1);
    ++frames;
    EXPECT_LE(b->vspeed(), 50);
    top = b->y;
  }
  EXPECT_LT(frames, 40);
  // Feet within a pixel of the floor's top edge (at 448), not in it.
  EXPECT_GT(b->y, 447);
  EXPECT_LE(b->y, 448);
  EXPECT_TRUE(b->place_free(b->x, b->y));
  EXPECT_FALSE(b->place_free(b->x, b->y + 1));
  EXPECT_GE(b->landings, 1);
  sim.frames(100);  // and it stays
  EXPECT_EQ(b->y, top);
  EXPECT_EQ(b->vspeed(), 0);
}

TEST_F(MotionTest, FrictionGravityDirectionAndAnimation) {
  rt::Catalogue::get().describe_sprite("mo_anim", 4, 4, 0, 0, 3);
  test::Sim sim(test::empty_room() + "mo_plain 100 100\n");
  auto& w = sim.start();
  auto* o = w.first<mo_plain>();
  o->set_motion(5, 0);
  o->friction = 2;
  sim.frames(1);
  EXPECT_EQ(o->x, 103);
  sim.frames(1);
  EXPECT_EQ(o->x, 104);
  sim.frames(1);
  EXPECT_EQ(o->x, 104);  // friction stops at 0, never reverses
  o->friction = 0;
  o->gravity = 1;
  o->gravity_direction = 0;  // gravity may point anywhere
  sim.frames(2);
  EXPECT_EQ(o->hspeed(), 2);
  EXPECT_EQ(o->x, 107);
  EXPECT_EQ(o->xprevious, 105);
}

TEST_F(MotionTest, ContactMoveStopsAtTheSolidAndIsBounded) {
  test::Sim sim(test::empty_room() + "object1 0 200 scale_x=20\nmo_plain 100 100\n");
  auto& w = sim.start();
  auto* o = w.first<mo_plain>();
  o->move_contact_solid(270, 1000);
  EXPECT_EQ(o->y, 200);
  EXPECT_FALSE(o->move_contact_solid(270, 5));  // already touching: no move
  o->y = 150;
  o->move_contact_solid(270, 10);  // at most 10 pixels
  EXPECT_EQ(o->y, 160);
  // A settling search that would never end stops at the room's size.
  int n = w.move_while(*o, 0, -1, [](rt::Instance&) { return true; });
  EXPECT_EQ(n, w.settle_limit(0, -1));
  EXPECT_LE(n, 640 + 64);
}

TEST_F(MotionTest, ScaledAndRotatedMasks) {
  test::Sim sim(test::empty_room() + "mo_plain 100 100\n");
  auto& w = sim.start();
  auto* o = w.first<mo_plain>();
  EXPECT_EQ(o->box(), (rt::Box{90, 70, 110, 100}));
  o->scale_x = -2;  // mirrored about the origin
  EXPECT_EQ(o->box(), (rt::Box{80, 70, 120, 100}));
  o->scale_x = 1;
  o->angle = 90;  // bounding box of the turned rectangle
  const rt::Box b = o->box();
  EXPECT_NEAR(b.left, 70, 1e-9);
  EXPECT_NEAR(b.right, 100, 1e-9);
  EXPECT_NEAR(b.top, 90, 1e-9);
  EXPECT_NEAR(b.bottom, 110, 1e-9);
}

}  // namespace
