// Collision dispatch, the solid put-back and the queries that share the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim.h"

namespace {

std::vector<std::string> g_hits;

std::string tag(const rt::Instance& o) { return rt::KindTable::get().info(o.kind()).name + "#" + std::to_string(o.id() - 100000); }

class co_target : public rt::Instance {  // a parent kind
 public:
  using Base = rt::Instance;
};
class co_target_child : public co_target {  // answers as co_target
 public:
  using Base = co_target;
};
class co_hitter : public rt::Instance {
 public:
  using Base = rt::Instance;
  bool die_on_hit = false;
  void on_target(co_target& t) {
    g_hits.push_back(tag(*this) + ">" + tag(t));
    if (die_on_hit) instance_destroy();
  }
  void on_self_kind(co_hitter& h) { g_hits.push_back(tag(*this) + "~" + tag(h)); }
};
class co_hitter_child : public co_hitter {  // inherits both handlers
 public:
  using Base = co_hitter;
};
class co_reactor : public co_target {  // answers as co_target and has its own handler
 public:
  using Base = co_target;
  void on_hitter(co_hitter& h) { g_hits.push_back(tag(*this) + "<" + tag(h)); }
};
// Drops a target at itself when it meets the first one.
class co_dropper : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_target(co_target& t) {
    g_hits.push_back(tag(*this) + ">" + tag(t));
    if (!dropped) world().create<co_target>(x, y);
    dropped = true;
  }
  bool dropped = false;
};
class co_solid : public rt::Instance {
 public:
  using Base = rt::Instance;
};
class co_mover : public rt::Instance {
 public:
  using Base = rt::Instance;
  double seen_x = -1;
  void on_solid(co_solid&) { seen_x = x; }
};

void register_kinds() {
  rt::Catalogue::get().describe_sprite("co_box", 10, 10, 0, 0);
  rt::add_kind<co_target>("co_target").sprite("co_box");
  rt::add_kind<co_target_child, co_target>("co_target_child").sprite("co_box");
  rt::add_kind<co_hitter>("co_hitter").sprite("co_box").collide(&co_hitter::on_target).collide(&co_hitter::on_self_kind);
  rt::add_kind<co_hitter_child, co_hitter>("co_hitter_child").sprite("co_box");
  rt::add_kind<co_reactor, co_target>("co_reactor").sprite("co_box").collide(&co_reactor::on_hitter);
  rt::add_kind<co_solid>("co_solid").sprite("co_box").solid();
  rt::add_kind<co_dropper>("co_dropper").sprite("co_box").collide(&co_dropper::on_target);
  rt::add_kind<co_mover>("co_mover").sprite("co_box").collide(&co_mover::on_solid);
}

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
    g_hits.clear();
  }
};

TEST_F(CollisionTest, ParentKindsBothSidesNeverItself) {
  // #1 hitter, #2 target child (answers as target), #3 reactor (answers as
  // target, handles hitters), #4 a hitter child far away, #5 a target
  // not overlapping anyone.
  test::Sim sim(test::empty_room() +
                "co_hitter 0 0\nco_target_child 5 5\nco_reactor 2 2\nco_hitter_child 300 300\nco_target 100 100\n");
  sim.start();
  g_hits.clear();
  sim.frames(1);
  const std::vector<std::string> want = {
      "co_hitter#1>co_target_child#2",  // a handler for a parent kind reaches its descendants
      "co_hitter#1>co_reactor#3",       // both sides of one pair, in one go
      "co_reactor#3<co_hitter#1",
  };
  EXPECT_EQ(g_hits, want);
}

TEST_F(CollisionTest, InheritedHandlersAndSameKindPairsOnce) {
  test::Sim sim(test::empty_room() + "co_hitter_child 0 0\nco_hitter 4 4\nco_target 6 0\n");
  sim.start();
  g_hits.clear();
  sim.frames(1);
  // By the first instance of each pair, then its partners in instance order;
  // the hitter pair runs each side once.
  const std::vector<std::string> want = {
      "co_hitter_child#1~co_hitter#2", "co_hitter#2~co_hitter_child#1",
      "co_hitter_child#1>co_target#3",  // the child kind runs its parent's handlers
      "co_hitter#2>co_target#3",
  };
  EXPECT_EQ(g_hits, want);
}

TEST_F(CollisionTest, DestroyedInstanceJoinsNoLaterPairButItsPartnerStillAnswers) {
  test::Sim sim(test::empty_room() + "co_hitter 0 0\nco_reactor 2 2\nco_target 4 4\n");
  auto& w = sim.start();
  w.first<co_hitter>()->die_on_hit = true;
  g_hits.clear();
  sim.frames(1);
  // The hitter dies in its handler for the reactor; the reactor's own handler
  // for that pair still runs, and the hitter meets the plain target no more.
  EXPECT_EQ(g_hits, (std::vector<std::string>{"co_hitter#1>co_reactor#2", "co_reactor#2<co_hitter#1"}));
  EXPECT_EQ(w.count<co_hitter>(), 0);
}

TEST_F(CollisionTest, WhatAHandlerCreatesJoinsNoPairBeforeTheNextFrame) {
  // Two droppers on one target: each drops a target of its own, which
  // neither dropper meets in this frame's collisions.
  test::Sim sim(test::empty_room() + "co_dropper 0 0\nco_dropper 1 1\nco_target 2 2\n");
  sim.start();
  g_hits.clear();
  sim.frames(1);
  EXPECT_EQ(g_hits, (std::vector<std::string>{"co_dropper#1>co_target#3", "co_dropper#2>co_target#3"}));
  g_hits.clear();
  sim.frames(1);
  EXPECT_EQ(g_hits, (std::vector<std::string>{"co_dropper#1>co_target#3", "co_dropper#1>co_target#4",
                                               "co_dropper#1>co_target#5", "co_dropper#2>co_target#3",
                                               "co_dropper#2>co_target#4", "co_dropper#2>co_target#5"}));
}

TEST_F(CollisionTest, SolidPutsTheMoverBackBeforeItsHandler) {
  test::Sim sim(test::empty_room() + "co_mover 0 0\nco_solid 12 0\n");
  auto& w = sim.start();
  auto* m = w.first<co_mover>();
  m->set_hspeed(3);
  sim.frames(1);  // 0 -> 3: no contact yet ([3,13) vs [12,22) overlaps? yes, 13 > 12)
  EXPECT_EQ(m->seen_x, 0);  // put back where it stood before the frame's motion
  EXPECT_EQ(m->x, 0);
}

TEST_F(CollisionTest, QueriesSeeMovesMadeInsideAFrame) {
  test::Sim sim(test::empty_room() + "co_solid 100 100\nco_target 300 300\n");
  auto& w = sim.start();
  auto* t = w.first<co_target>();
  EXPECT_TRUE(t->place_free(300, 300));
  EXPECT_FALSE(t->place_free(95, 95));  // overlaps the solid
  EXPECT_TRUE(t->place_free(90, 90));   // [90,100) touches but does not overlap
  // Move the solid through an accessor: the grid must follow at once.
  auto* s = w.first<co_solid>();
  EXPECT_TRUE(w.place_free(*t, 300, 300));  // a query between the lookup and the move
  s->x = 300;
  s->y = 300;
  EXPECT_FALSE(t->place_free(300, 300));
  EXPECT_EQ(w.instance_position(305, 305, rt::kind_of<co_target>()), t);
  EXPECT_EQ(w.instance_position(311, 305, rt::kind_of<co_target>()), nullptr);
  EXPECT_EQ(w.collision_line(0, 305, 640, 305, rt::kind_of<co_target>()), t);
  EXPECT_EQ(w.collision_line(0, 0, 640, 0, rt::kind_of<co_target>()), nullptr);
  EXPECT_EQ(w.collision_rectangle(290, 290, 301, 301, rt::kind_of<co_target>()), t);
  EXPECT_EQ(w.collision_ellipse(290, 290, 301, 301, rt::kind_of<co_target>()), nullptr);  // corner outside the ellipse
  EXPECT_EQ(w.collision_ellipse(295, 295, 315, 315, rt::kind_of<co_target>()), t);
  EXPECT_EQ(w.nearest(0, 0, rt::kind_of<co_target>()), t);
  EXPECT_DOUBLE_EQ(w.distance_to(*t, rt::kind_of<co_solid>()), 0);
}

TEST_F(CollisionTest, GridAgreesWithAllPairsOnManyBoxes) {
  std::string room = test::empty_room("many", 4000, 3000);
  rt::Random r(7);
  for (int i = 0; i < 600; ++i)
    room += "co_target " + std::to_string(r.irandom(3990)) + " " + std::to_string(r.irandom(2990)) + "\n";
  test::Sim sim(room);
  auto& w = sim.start();
  auto all = w.instances();
  for (int i = 0; i < 50; ++i) {
    // Move some, so the grid refiles them.
    all[static_cast<size_t>(i)]->x = r.random(4100) - 50;
  }
  std::vector<rt::Instance*> got;
  for (auto* a : all) {
    w.overlapping(a->box(), rt::kind_of<co_target>(), got, a);
    std::vector<rt::Instance*> want;
    for (auto* b : all)
      if (b != a && b->box().overlaps(a->box())) want.push_back(b);
    ASSERT_EQ(got, want);
  }
}

}  // namespace
