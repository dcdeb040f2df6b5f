// The select buttons, the save files they read and the progress level rooms write.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frame/saves.h"
#include "frame/select_buttons.h"
#include "runtime/kvfile.h"
#include "support/sim.h"

namespace {

// sel, the first level after it, then the numbered level rooms.
test::Sim shell_rooms(const std::string& sel_body) {
  test::Sim sim(test::empty_room("sel") + sel_body);
  sim.add_room(test::empty_room("first_level"));
  for (size_t n = 1; n < saves::kLevelRooms.size(); ++n) sim.add_room(test::empty_room(saves::kLevelRooms[n]));
  return sim;
}

void put(const std::string& dir, const std::string& file, const std::string& text) {
  std::ofstream(dir + "/" + file, std::ios::binary) << text;
}

class SelectTest : public ::testing::Test {
 protected:
  void SetUp() override { game::register_all(); }
};

TEST_F(SelectTest, RoutesByProgress) {
  struct Case {
    const char* progress_file;  // nullptr: no file at all
    int button;
    const char* want_room;
  } cases[] = {
      {nullptr, 1, "first_level"},
      {nullptr, 2, "first_level"},
      {"[zelvo]\nhighscore=14\n", 1, "boss1"},
      {"[zelvo]\nhighscore=1\n", 2, "begining2"},
      {"[zelvo]\nhighscore=11\n", 1, "CITY3_1"},
      {"[zelvo]\nhighscore=15\n", 1, "sel"},   // out of range: stays
      {"[zelvo]\nhighscore=2.5\n", 2, "sel"},  // not a level number: stays
      {"[zelvo]\nhighscore=-1\n", 1, "sel"},
      {"[zelvo]\nother=3\n", 1, "first_level"},       // no key reads 0
      {"[zelvo]\nhighscore=abc\n", 1, "first_level"},  // damaged value reads 0
      {"\x01\x02garbage", 1, "first_level"},
  };
  for (const auto& c : cases) {
    auto sim = shell_rooms("select1 100 100\nselect2 200 100\n");
    if (c.progress_file) put(sim.save_dir(), "zelvo.ini", c.progress_file);
    auto& w = sim.start();
    w.input.click(c.button == 1 ? 100.5 : 200.5, 100.5);
    sim.frames(1);
    EXPECT_EQ(w.room_name(), c.want_room) << (c.progress_file ? c.progress_file : "(no file)");
    EXPECT_EQ(w.globals.character, c.button - 1);
  }
}

TEST_F(SelectTest, ReadsTheUnlockFilesEachTimeSelStarts) {
  auto sim = shell_rooms("select1 100 100\n");
  put(sim.save_dir(), "zelvono.ini", "[zelvono]\nlivello=3\n");
  put(sim.save_dir(), "bomba.ini", "[bomba]\n");  // present without its key
  auto& w = sim.start();
  EXPECT_EQ(w.globals.livello, 3);
  EXPECT_EQ(w.globals.bomba, 0);
  EXPECT_EQ(w.globals.locked, 0);
  put(sim.save_dir(), "zelvono.ini", "[zelvono]\nlivello=1\n");
  put(sim.save_dir(), "bomba.ini", "[bomba]\nlivello=1\n");
  w.goto_room("sel");
  sim.frames(1);
  EXPECT_EQ(w.globals.livello, 1);
  EXPECT_EQ(w.globals.bomba, 1);
}

TEST_F(SelectTest, LevelRoomsRecordTheirNumberGoingBackToo) {
  auto sim = shell_rooms("");
  auto& w = sim.start();
  w.goto_room("begining3");
  sim.frames(1);
  EXPECT_EQ(w.globals.locked, 2);
  EXPECT_EQ(saves::read(w, saves::kProgress), 2);
  w.goto_room("begining2");  // going back lowers progress
  sim.frames(1);
  EXPECT_EQ(saves::read(w, saves::kProgress), 1);
  w.goto_room("first_level");  // the first level records nothing
  sim.frames(1);
  EXPECT_EQ(saves::read(w, saves::kProgress), 1);
  // The write kept the file whole and readable by anyone.
  EXPECT_EQ(rt::KeyValueFile::load(sim.save_dir() + "/zelvo.ini").read("zelvo", "highscore", -1), 1);
}

}  // namespace
