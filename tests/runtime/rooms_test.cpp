// The room chain, room entry with fields and names, and the loader's checks.
#include <gtest/gtest.h>

#include <string>

#include "rooms/loader.h"
#include "runtime/errors.h"
#include "support/sim.h"

namespace {

// Shared by every ro_goer in whichever room is running, so a test clears it before the frames it
// wants to judge.
std::vector<std::string> g_events;

class ro_goer : public rt::Instance {
 public:
  using Base = rt::Instance;
  double go = 0;  // 1 next, 2 previous, 3 by name, 4 restart room, 5 restart game
  rt::InstanceRef partner;
  rt::KindId aim;
  void step() override {
    g_events.push_back("step " + world().room_name());
    if (go == 1) world().next_room();
    if (go == 2) world().previous_room();
    if (go == 3) world().goto_room("ro_c");
    if (go == 4) world().restart_room();
    if (go == 5) world().restart_game();
    if (go != 0) world().goto_room("ro_b");  // a second request in the frame loses
  }
  // Runs after step() has made its requests, so the room name recorded here shows whether the
  // change waited for the end of the frame.
  void end_step() override { g_events.push_back("end " + world().room_name()); }
  // These names are what a room file can set, as in go=1 or partner=@first.
  void fields(rt::FieldVisitor& v) override {
    v.field("go", go);
    v.field("partner", partner);
    v.field("aim", aim);
  }
};

void register_kinds() { rt::add_kind<ro_goer>("ro_goer"); }

class RoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
    g_events.clear();
  }
  // Builds the chain ro_a, ro_b, ro_c in that order. Only the goer in ro_a gets a go value; the
  // others keep 0 and ask for nothing, so the run stays in the room it reached.
  test::Sim chain(double go) {
    test::Sim sim(test::empty_room("ro_a") + "ro_goer 0 0 go=" + std::to_string(go) + "\n");
    sim.add_room(test::empty_room("ro_b") + "ro_goer 0 0\n");
    sim.add_room(test::empty_room("ro_c") + "ro_goer 0 0\n");
    return sim;
  }
};

TEST_F(RoomsTest, RoomChangesAtTheEndOfTheFrameFirstRequestWins) {
  struct Case {
    double go;
    const char* want;
  } cases[] = {{1, "ro_b"}, {3, "ro_c"}, {4, "ro_a"}, {5, "ro_a"}};
  // Next room leads to ro_b as well, so it is cases 3, 4 and 5 that show the later request for
  // ro_b losing.
  for (const auto& c : cases) {
    auto sim = chain(c.go);
    auto& w = sim.start();
    // A value other than the starting 0 is needed to tell a reset from a room change that keeps
    // globals.
    w.globals.livello = 3;
    g_events.clear();
    // One frame only: a restarted ro_a is built from the same room text, so its goer would ask
    // again in the next.
    sim.frames(1);
    EXPECT_EQ(w.room_name(), c.want) << c.go;
    // The frame that asked finished in the old room.
    EXPECT_EQ(g_events, (std::vector<std::string>{"step ro_a", "end ro_a"}));
    EXPECT_EQ(w.globals.livello, c.go == 5 ? 0 : 3) << "only a restart of the game resets globals";
  }
}

TEST_F(RoomsTest, FirstAndLastRoomsHaveNoFurther) {
  auto sim = chain(0);
  auto& w = sim.start();
  EXPECT_TRUE(w.is_first_room());
  // Requested between frames, so the following frame has to run before the result can be checked.
  w.previous_room();
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "ro_a");
  w.goto_room("ro_c");
  sim.frames(1);
  EXPECT_TRUE(w.is_last_room());
  w.next_room();
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "ro_c");
  // An unknown name leaves the current room in place.
  w.goto_room("no_such_room");
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "ro_c");
}

TEST_F(RoomsTest, FieldsNamesAndKindsFromTheRoomFile) {
  test::Sim sim(test::empty_room("ro_f") +
                "ro_goer 10 20 name=first\nro_goer 30 40 partner=@first aim=ro_goer depth=-5 hspeed=2\n");
  auto& w = sim.start();
  auto all = w.instances();
  ASSERT_EQ(all.size(), 2u);
  // The cast relies on instances() listing them in the order of the room file.
  auto* second = static_cast<ro_goer*>(all[1]);
  EXPECT_EQ(w.resolve(second->partner), all[0]);
  EXPECT_EQ(second->aim, rt::kind_of<ro_goer>());
  EXPECT_EQ(second->depth, -5);
  EXPECT_EQ(second->hspeed(), 2);
  // The file sets only hspeed; speed must follow, as both are views of one velocity.
  EXPECT_EQ(second->speed(), 2);
}

TEST_F(RoomsTest, LoaderNamesTheLineOfABadInstance) {
  struct Case {
    const char* line;
    const char* want;
  } cases[] = {
      {"no_such_kind 0 0", "test.room:3: unknown kind 'no_such_kind'"},
      {"ro_goer 0 0 wings=2", "test.room:3: kind ro_goer has no field 'wings'"},
      {"ro_goer 0 0 go=fast", "test.room:3: field go=fast is not a number"},
      {"ro_goer 0 0 partner=@nobody", "test.room:3: field partner=@nobody names no instance of this room"},
      {"ro_goer 0 0 aim=nothing", "test.room:3: field aim=nothing is not a kind"},
  };
  for (const auto& c : cases) {
    // Parsing stays outside the try, so these lines must be accepted as text and rejected only by
    // check_room(). The 3 in the messages depends on empty_room() taking up two lines.
    const rt::RoomDef def = rooms::parse_room(test::empty_room("ro_bad") + c.line + "\n", "test.room");
    try {
      rooms::check_room(def);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const rt::ParseError& e) {
      EXPECT_EQ(std::string(e.what()), c.want);
    }
  }
}

TEST_F(RoomsTest, TheGamesOwnRoomsLoad) {
  const rt::RoomSet set = rooms::load_room_set(game::data_dir() + "/rooms");
  // Without this, an empty set would let the loop below pass without checking a room.
  ASSERT_FALSE(set.order.empty());
  for (const auto& name : set.order) EXPECT_NE(set.find(name), nullptr) << name;
}

}  // namespace
