// Exits, the door and its keys, and the tutorial prompts.
#include <gtest/gtest.h>

#include "frame/level_frame.h"
#include "frame/terrain.h"
#include "player/pl1.h"
#include "support/sim.h"
#include "../player/player_room.h"

namespace {

// Checks the pieces that lead a player through a level: exit strips, checkpoints, the locked door
// with its keys, and the tutorial prompts. The player is walked into them with held arrow keys,
// and the tests then look at the room name, the instance counts and the texts drawn in the last
// frame. Walks that wait for a contact stop at a frame limit, so a missed contact shows up as a
// failed check.
class LevelFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { game::register_all(); }
};

// Texts but the heads-up display's figures. The prompts may take the
// display's font, as they draw in the font last set.
bool is_prompt(const rt::World& w, const rt::DrawCall& d) {
  if (d.type != rt::DrawCall::Type::Text) return false;
  const std::string& s = w.canvas.text_of(d);
  // One character that is not a digit makes it a prompt: "37" is a figure of the display, " 2
  // keys" is not.
  return s.find_first_not_of("0123456789") != std::string::npos;
}

std::string level(const char* name, const std::string& extra) {
  std::string s = ptest::ground_room(extra);
  // Swaps the six characters "name t" for the wanted name. The room text has to contain them,
  // since replace() throws when find() comes back with npos.
  return s.replace(s.find("name t"), 6, std::string("name ") + name);
}

TEST_F(LevelFrameTest, ExitsLeadAlongTheChainAndStopAtItsEnds) {
  struct Case {
    const char* kind;
    const char* from;
    const char* want;
  } cases[] = {
      {"object70", "a", "b"}, {"object74", "b", "a"}, {"object70", "c", "c"}, {"object74", "a", "a"},
  };
  for (const auto& c : cases) {
    const std::string strip = std::string(c.kind) + " 260 416\npl1 200 381\n";
    // Rooms are added in the order a, b, c, which is the chain the exits follow. The strip and the
    // player go into the starting room alone, so nothing in the next room can move the player on
    // again.
    test::Sim sim(level("a", c.from == std::string("a") ? strip : ""));
    sim.add_room(level("b", c.from == std::string("b") ? strip : ""));
    sim.add_room(level("c", c.from == std::string("c") ? strip : ""));
    auto& w = sim.start();
    // start() opens the first room added, so the cases from b and c have to switch to theirs.
    if (std::string(c.from) != "a") w.start(c.from);
    ASSERT_EQ(w.room_name(), c.from);
    w.input.key_down(rt::key::Right);
    sim.frames(20);
    EXPECT_EQ(w.room_name(), c.want) << c.kind << " from " << c.from;
    // At either end of the chain there is no room to go to: the room stays the same, yet the
    // touched strip is gone.
    if (std::string(c.want) == c.from) {
      EXPECT_EQ(w.count<object70>() + w.count<object74>(), 0) << "the strip is used up all the same";
    }
  }
}

TEST_F(LevelFrameTest, StripsReachFifteenTimesTheirHeight) {
  // No player is placed at first, so the three strips can be measured before one is touched and
  // used up.
  test::Sim sim(ptest::ground_room("object69 300 416\nobject70 400 416\nobject74 500 416\n"));
  auto& w = sim.start();
  for (rt::Instance* o : w.instances()) {
    if (o->is<object1>()) continue;
    EXPECT_EQ(o->scale_x, 1);
    EXPECT_EQ(o->scale_y, 15);
  }
  // A player high above the ground still meets the checkpoint.
  w.create<pl1>(300, 100);
  sim.frames(1);
  EXPECT_EQ(w.count<object69>(), 0);
}

TEST_F(LevelFrameTest, DoorPromptsUntilEveryKeyIsTakenThenMakesOneExit) {
  test::Sim sim(ptest::ground_room("porta 900 416\nchiave 300 400\nchiave 360 400\nchiave 420 400\npl1 200 381\n"));
  auto& w = sim.start();
  auto prompt = [&] {
    // Reads the calls of the latest frame, so a frame has to run after a change before the new
    // texts can be seen.
    std::vector<std::string> texts;
    for (const auto& d : w.canvas.calls(rt::Layer::Room))
      if (is_prompt(w, d)) texts.push_back(w.canvas.text_of(d));
    return texts;
  };
  sim.frames(1);
  auto* door = w.first<porta>();
  EXPECT_EQ(door->frame, 0);
  EXPECT_EQ(prompt(), (std::vector<std::string>{"Find the ", " 2 keys"})) << "always 2, here with 3";
  w.input.key_down(rt::key::Right);
  while (w.count<chiave>() > 1 && w.frame() < 200) sim.frames(1);
  w.input.key_up(rt::key::Right);
  // The door is still shut with one key left, so both prompt texts are drawn and no exit has been
  // made.
  sim.frames(1);
  EXPECT_EQ(prompt().size(), 2u) << "one key left";
  EXPECT_EQ(w.count<object70>(), 0);
  w.input.key_down(rt::key::Right);
  while (w.count<chiave>() > 0 && w.frame() < 200) sim.frames(1);
  w.input.key_up(rt::key::Right);
  // Thirty frames with no keys left would pile up exits if the door made one in each step.
  sim.frames(30);
  EXPECT_TRUE(prompt().empty());
  EXPECT_EQ(door->frame, 1);
  EXPECT_EQ(w.count<object70>(), 1) << "one exit, not one per frame";
  const auto* exit = w.first<object70>();
  EXPECT_EQ(exit->x, 900);
  EXPECT_EQ(exit->y, 416);
}

TEST_F(LevelFrameTest, DoorWithoutKeysOpensInItsFirstStep) {
  test::Sim sim(ptest::ground_room("porta 500 416\n"));
  auto& w = sim.start();
  EXPECT_EQ(w.first<porta>()->frame, 0);
  // The door tests for keys in its step and not when it is made, so it is still at frame 0 after
  // start().
  sim.frames(1);
  EXPECT_EQ(w.first<porta>()->frame, 1);
  sim.frames(10);
  EXPECT_EQ(w.count<object70>(), 1);
}

TEST_F(LevelFrameTest, TutorialChain) {
  test::Sim sim(ptest::ground_room(
      "jumpa 260 416\nreset 400 416\nobject503 0 0\nobject504 600 300\nfiresa 560 416\npl1 200 381\n", 1280));
  auto& w = sim.start();
  auto texts = [&] {
    std::vector<std::string> t;
    for (const auto& d : w.canvas.calls(rt::Layer::Room))
      if (is_prompt(w, d)) t.push_back(w.canvas.text_of(d));
    return t;
  };
  // This pointer may be used until the fire prompt removes the hint further down, but not after
  // that.
  auto* hint = w.first<object504>();
  EXPECT_FALSE(hint->visible) << "the hint starts hidden";
  sim.frames(1);
  EXPECT_TRUE(texts().empty());

  // Into the jump prompt and stop there.
  w.input.key_down(rt::key::Right);
  sim.frames(6);
  w.input.key_up(rt::key::Right);
  sim.frames(1);
  auto* j = w.first<jumpa>();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->tempo, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"PRESS JUMP"}));
  // Walk back off it: it shows for 30 frames after the last touch.
  w.input.key_down(rt::key::Left);
  sim.frames(4);
  w.input.key_up(rt::key::Left);
  ASSERT_EQ(j->tempo, 1);
  // The last touch fell somewhere in the four frames of walking back, so between 26 and 30 of the
  // 30 frames are left when counting starts.
  int shown = 0;
  while (j->tempo == 1 && shown < 100) {
    sim.frames(1);
    ++shown;
  }
  EXPECT_LE(shown, 30);
  EXPECT_GE(shown, 26);

  // Past the reset the jump prompt goes and the hint shows.
  w.input.key_down(rt::key::Right);
  while (w.count<reset>() > 0 && w.frame() < 300) sim.frames(1);
  // The reset strip does three things at one touch: it removes the jump prompt, removes object503
  // and makes the hint visible.
  EXPECT_EQ(w.count<jumpa>(), 0);
  EXPECT_EQ(w.count<object503>(), 0);
  EXPECT_TRUE(hint->visible);
  // The fire prompt takes the hint away and stays while the player walks on.
  while (w.count<object504>() > 0 && w.frame() < 400) sim.frames(1);
  EXPECT_EQ(w.first<firesa>()->tempos, 1);
  // Forty frames are more than the 30 after which the jump prompt goes out, which shows that the
  // fire prompt does not time out in that way.
  sim.frames(40);
  w.input.key_up(rt::key::Right);
  sim.frames(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"PRESS FIRE"}));
  const firesa* f = w.first<firesa>();
  for (const auto& d : w.canvas.calls(rt::Layer::Room))
    if (is_prompt(w, d)) {
      EXPECT_EQ(d.x, f->x);
      EXPECT_EQ(d.y, f->y - 150);
      EXPECT_EQ(d.colour, 0x000000u);
    }
  // The tutorial barrel's end: destroying the prompt ends it.
  w.each<firesa>([](firesa& o) { o.instance_destroy(); });
  // The texts are those of the last frame drawn, so one more has to run for the destroyed prompt
  // to disappear from them.
  sim.frames(1);
  EXPECT_TRUE(texts().empty());
}

}  // namespace
