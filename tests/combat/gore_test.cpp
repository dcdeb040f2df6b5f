// Death bursts, the gore they throw and the health they may leave.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/gore.h"
#include "combat/particles.h"
#include "combat/pickups.h"
#include "player/pl1.h"
#include "stand_ins.h"

namespace {

using stand_in::ground_row;
using stand_in::room;

class GoreTest : public ::testing::Test {
 protected:
  void SetUp() override { stand_in::register_kinds(); }
};

// Ground top at 448 in a 640 by 480 room.
constexpr double kFloor = 448;

// Every gore piece, whatever its kind, in instance order.
std::vector<GorePiece*> pieces_of(rt::World& w) {
  std::vector<GorePiece*> out;
  for (rt::Instance* o : w.instances())
    if (auto* p = dynamic_cast<GorePiece*>(o)) out.push_back(p);
  return out;
}
const std::string kGroundRoom = room(640, 480, ground_row(640, 480));

TEST_F(GoreTest, DropBandsAreStrictOnEveryBound) {
  struct Case {
    double heal, odds;
  };
  const Case cases[] = {{0.5, 5}, {29, 5},  {30, 0},  {31, 20}, {59, 20},  {60, 0},
                        {61, 40}, {99, 40}, {100, 0}, {124, 0}, {-10, 5}};
  for (const Case& c : cases) EXPECT_EQ(combat::health_drop_odds(c.heal), c.odds) << "heal " << c.heal;
}

// The bands as the burst rolls them: a seeded run of 1000 deaths per health.
TEST_F(GoreTest, DeathBurstsDropHealthByThePlayersHealth) {
  struct Case {
    double heal;
    int lo, hi;  // pickups out of 1000 bursts
  };
  const Case cases[] = {{29, 150, 250}, {30, 0, 0},  {31, 30, 75},  {59, 30, 75},
                        {60, 0, 0},     {61, 10, 42}, {99, 10, 42}, {100, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heal);
    test::Sim sim(room(640, 480, "pl1 100 100\n"));
    auto& w = sim.start();
    w.first<pl1>()->heal = c.heal;
    for (int i = 0; i < 1000; ++i) w.create<object13>(300, 200);
    EXPECT_GE(w.count<object46>(), c.lo);
    EXPECT_LE(w.count<object46>(), c.hi);
    EXPECT_EQ(w.count<object13>(), 0);
  }
}

TEST_F(GoreTest, BurstLeavesBloodTwelveGorePiecesMistAndAnAlertAura) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  w.create<object13>(300, 200);
  EXPECT_EQ(w.count<object13>(), 0);
  EXPECT_EQ(w.count<object11>(), 8);
  w.each<object11>([](object11& d) { EXPECT_EQ(d.ystart, 180); });
  struct Count {
    int n, want;
  };
  const Count counts[] = {{w.count<object15>(), 1}, {w.count<object16>(), 1}, {w.count<object17>(), 1},
                          {w.count<object18>(), 1}, {w.count<object20>(), 1}, {w.count<object21>(), 1},
                          {w.count<object22>(), 2}, {w.count<object23>(), 2}, {w.count<object19>(), 2},
                          {w.count<object34>(), 3}, {w.count<object91>(), 1}};
  for (size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(counts[i].n, counts[i].want) << "row " << i;
  EXPECT_TRUE(w.sound.is_playing(rt::sound_id("sound9")));
  // No player: nothing drops, the rest as usual.
  EXPECT_EQ(w.count<object46>(), 0);
  EXPECT_EQ(w.first<object91>()->scale_x, 3);
}

TEST_F(GoreTest, BurstLeapsUpAndPiecesStartAsTheirTableSays) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start(7);
  w.create<object15>(300, 200);
  auto* b = w.first<object15>();
  // 2 + [0,3) at any angle, then 10 up.
  EXPECT_LT(b->vspeed(), -10 + 5);
  EXPECT_GT(b->vspeed(), -10 - 5);
  EXPECT_EQ(w.first<object16>()->anim_speed, 0);
  EXPECT_EQ(w.first<object17>()->frame, 1);
  EXPECT_EQ(w.first<object17>()->anim_speed, 1);
  EXPECT_EQ(w.first<object18>()->frame, 0);
  const auto all = pieces_of(w);
  ASSERT_EQ(all.size(), 12u);
  for (GorePiece* p : all) {
    EXPECT_GE(p->er, 0);
    EXPECT_LT(p->er, 360);
  }
}

// A piece thrown from the burst lands on the main ground and never moves again.
TEST_F(GoreTest, EveryPieceComesToRestOnTheGroundAndStays) {
  test::Sim sim(kGroundRoom);
  auto& w = sim.start(3);
  w.create<object15>(320, 300);
  sim.frames(300);
  const auto all = pieces_of(w);
  ASSERT_EQ(all.size(), 12u);
  std::vector<std::pair<double, double>> at;
  for (GorePiece* p : all) {
    EXPECT_EQ(p->vspeed(), 0);
    EXPECT_EQ(p->speed(), 0);
    EXPECT_LE(p->box_bottom(), kFloor + 1);
    EXPECT_GT(p->box_bottom(), kFloor - 3);
    at.emplace_back(p->x, p->y);
  }
  sim.frames(100);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->x, at[i].first);
    EXPECT_EQ(all[i]->y, at[i].second);
  }
  // The level-resetting kinds lie flat; the others keep their last spin.
  EXPECT_EQ(w.first<object21>()->angle, 0);
  EXPECT_EQ(w.first<object18>()->angle, 0);
}

TEST_F(GoreTest, PiecesFallThroughOneWayPlatforms) {
  const std::string r =
      room(640, 480, ground_row(640, 480) + "legend - oneway\ngrid 32 32 0 224\n" + std::string(20, '-') + "\nendgrid\n");
  test::Sim sim(r);
  auto& w = sim.start();
  auto* p = w.create<object21>(320, 200);
  p->set_motion(0, 0);
  sim.frames(120);
  EXPECT_GT(p->y, 400);
  EXPECT_EQ(p->vspeed(), 0);
}

// Gore thrown over a pit goes once it is below the room; above the top of
// the room, still leaping, it stays.
TEST_F(GoreTest, PiecesBelowTheRoomAreRemovedAboveItTheyStay) {
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  auto* up = w.create<object18>(100, 10);
  up->set_motion(0, 0);
  up->set_vspeed(-30);  // out over the top for a while, then down through the room
  auto* down = w.create<object43>(300, 400);
  down->set_motion(0, 0);
  bool left_top = false;
  for (int f = 0; f < 200 && w.count<object18>() == 1; ++f) {
    sim.frames(1);
    if (w.count<object18>() == 1 && up->box_bottom() < 0) left_top = true;
  }
  EXPECT_TRUE(left_top);
  EXPECT_EQ(w.count<object18>(), 0);
  EXPECT_EQ(w.count<object43>(), 0);
}

TEST_F(GoreTest, FallSpeedIsCappedAt50AndPiecesSpinInTheAir) {
  test::Sim sim(room(640, 8000));
  auto& w = sim.start();
  auto* p = w.create<object17>(320, 10);
  p->set_motion(0, 0);
  const double er0 = p->er;
  sim.frames(3);  // level in the first step: it spins from the second
  EXPECT_DOUBLE_EQ(p->er, er0 + 30);
  sim.frames(60);
  EXPECT_LE(p->vspeed(), 50 + 1.5);
  EXPECT_GE(p->vspeed(), 50);
}

TEST_F(GoreTest, BloodTrailNeedsSpeedAboveFive) {
  struct Case {
    double speed;
    int drops;
  };
  for (const Case& c : {Case{5, 0}, Case{5.01, 1}, Case{12, 1}}) {
    SCOPED_TRACE(c.speed);
    test::Sim sim(room(640, 480));
    auto& w = sim.start();
    auto* p = w.create<object16>(320, 100);
    p->set_motion(c.speed, 0);
    sim.frames(1);
    EXPECT_EQ(w.count<object78>(), c.drops);
  }
  // Kinds without a trail never bleed.
  test::Sim sim(room(640, 480));
  auto& w = sim.start();
  w.create<object21>(320, 100)->set_motion(20, 0);
  sim.frames(1);
  EXPECT_EQ(w.count<object78>(), 0);
}

TEST_F(GoreTest, TheGoingPieceLeavesOnItsSecondFrameOfContactTheStayingOneStays) {
  test::Sim sim(kGroundRoom);
  auto& w = sim.start(5);
  auto* a = w.create<object24>(300, kFloor - 40);
  auto* b = w.create<object54>(340, kFloor - 40);
  a->set_motion(0, 0);
  b->set_motion(0, 0);
  bool halved = false;
  for (int f = 0; f < 200 && w.count<object24>() == 1; ++f) {
    sim.frames(1);
    if (w.count<object24>() == 1 && a->fade == 0.5) halved = true;
  }
  EXPECT_TRUE(halved);  // one frame of contact and it was still there
  EXPECT_EQ(w.count<object24>(), 0);
  EXPECT_EQ(w.count<object54>(), 1);
  sim.frames(100);
  EXPECT_EQ(w.count<object54>(), 1);
  EXPECT_EQ(b->vspeed(), 0);
}

}  // namespace
