// Kinds that no collision handler reaches are filed apart from the collision
// grid; every query by kind still finds them, and nothing else changes.
#include <gtest/gtest.h>

#include "runtime/catalogue.h"
#include "runtime/kinds.h"
#include "support/sim.h"

namespace {

class qg_floor : public rt::Instance {  // no handlers, like the ground
 public:
  using Base = rt::Instance;
};
class qg_piece : public rt::Instance {  // reaches only the floor: quiet
 public:
  using Base = rt::Instance;
  int hits = 0;
  void on_floor(qg_floor&) { ++hits; }
};
class qg_seeker : public rt::Instance {  // reaches qg_target, so that one is not quiet
 public:
  using Base = rt::Instance;
  int hits = 0;
  void on_target(rt::Instance&) { ++hits; }
};
class qg_target : public rt::Instance {
 public:
  using Base = rt::Instance;
};
class qg_talker : public rt::Instance {  // reaches a kind with handlers: not quiet
 public:
  using Base = rt::Instance;
  int hits = 0;
  void on_seeker(qg_seeker&) { ++hits; }
};

class QuietGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    rt::Catalogue::get().describe_sprite("qg_box", 16, 16, 0, 0);
    rt::add_kind<qg_floor>("qg_floor").sprite("qg_box");
    rt::add_kind<qg_piece>("qg_piece").sprite("qg_box").collide(&qg_piece::on_floor);
    rt::add_kind<qg_seeker>("qg_seeker").sprite("qg_box").collide_with<qg_target>(&qg_seeker::on_target);
    rt::add_kind<qg_target>("qg_target").sprite("qg_box");
    rt::add_kind<qg_talker>("qg_talker").sprite("qg_box").collide(&qg_talker::on_seeker);
    rt::KindTable::get().finalize();
  }
};

TEST_F(QuietGrid, OnlyKindsNothingReachesAndThatReachOnlyHandlerlessKindsAreQuiet) {
  const auto& t = rt::KindTable::get();
  EXPECT_TRUE(t.quiet(rt::kind_of<qg_piece>()));
  EXPECT_FALSE(t.quiet(rt::kind_of<qg_floor>()));  // reached by the piece
  EXPECT_FALSE(t.quiet(rt::kind_of<qg_target>()));
  EXPECT_FALSE(t.quiet(rt::kind_of<qg_seeker>()));  // reached by qg_talker
  EXPECT_FALSE(t.quiet(rt::kind_of<qg_talker>()));  // reaches a kind with handlers
  EXPECT_TRUE(t.meets(rt::kind_of<qg_piece>(), rt::kind_of<qg_floor>()));
  EXPECT_TRUE(t.meets(rt::kind_of<qg_floor>(), rt::kind_of<qg_piece>()));
  EXPECT_FALSE(t.meets(rt::kind_of<qg_piece>(), rt::kind_of<qg_target>()));
}

TEST_F(QuietGrid, QuietInstancesStillCollideAndAnswerEveryQueryByKind) {
  test::Sim sim(test::empty_room());
  auto& w = sim.start();
  auto* f = w.create<qg_floor>(100, 100);
  auto* p = w.create<qg_piece>(104, 104);
  auto* s = w.create<qg_seeker>(200, 200);
  w.create<qg_target>(204, 204);
  auto* k = w.create<qg_talker>(196, 196);
  sim.frames(2);
  EXPECT_EQ(p->hits, 2);
  EXPECT_EQ(s->hits, 2);
  EXPECT_EQ(k->hits, 2);
  // Found by kind wherever it is filed.
  EXPECT_EQ(w.instance_place(*f, 100, 100, rt::kind_of<qg_piece>()), p);
  EXPECT_EQ(w.instance_position(110, 110, rt::kind_of<qg_piece>()), p);
  EXPECT_EQ(w.collision_rectangle(90, 90, 130, 130, rt::kind_of<qg_piece>()), p);
  EXPECT_TRUE(f->place_meeting(100, 100, rt::kind_of<qg_piece>()));
  // Solid, it moves to the collision grid and blocks; not solid, it is free again.
  EXPECT_TRUE(w.place_free(*f, 100, 100));
  p->solid = true;
  EXPECT_FALSE(w.place_free(*f, 100, 100));
  p->solid = false;
  EXPECT_TRUE(w.place_free(*f, 100, 100));
  // Moved and destroyed, it leaves no trace behind.
  p->x = 300;
  EXPECT_EQ(w.instance_position(110, 110, rt::kind_of<qg_piece>()), nullptr);
  EXPECT_EQ(w.instance_position(310, 110, rt::kind_of<qg_piece>()), p);
  p->instance_destroy();
  EXPECT_EQ(w.instance_position(310, 110, rt::kind_of<qg_piece>()), nullptr);
}

}  // namespace
