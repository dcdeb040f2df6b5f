// The soldier's four touch buttons on the screen layer.
#include <gtest/gtest.h>

#include <vector>

#include "player_room.h"
#include "runtime/field_io.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;
using ptest::player;

const std::string kRoom = ground_room("pl1 200 381\n");

// Equality compares the sprite name and both coordinates exactly, with no tolerance, so whole
// lists of draws can be checked with one EXPECT_EQ.
struct Drawn {
  std::string sprite;
  double x, y;
  bool operator==(const Drawn&) const = default;
};

// Picks the button sprites out of the screen layer's draw calls and drops everything else. In the
// cases below a plain name is the pressed button and a name ending in 1 the released one: holding
// Space turns B1 into B.
std::vector<Drawn> buttons(rt::World& w) {
  static const char* names[] = {"A", "A1", "B", "B1", "X", "X1", "Y", "Y1"};
  std::vector<Drawn> out;
  // The calls are the outer loop so that the result keeps the drawing order; the tests read
  // front() as the first button drawn and back() as the one on top.
  for (const auto& c : w.canvas.calls(rt::Layer::Screen))
    for (const char* n : names)
      if (c.type == rt::DrawCall::Type::Sprite && c.sprite == rt::sprite_id(n)) out.push_back({n, c.x, c.y});
  return out;
}

TEST(PlayerButtons, FourRectanglesActWhetherDrawnOrNot) {
  test::Sim sim(kRoom);
  auto& w = sim.start();
  sim.frames(3);  // registering each frame replaces, never adds
  const auto id = static_cast<uint64_t>(player(sim)->id());
  struct Want {
    int key;
    double x1, y1, x2, y2;
  };
  // The order counts, since the lists are compared index by index. Each top left corner is also
  // where the drawing test expects that button's sprite: Z at 840, 510 is sprite A.
  const std::vector<Want> want{{rt::key::letter('Z'), 840, 510, 940, 610},
                               {rt::key::letter('X'), 720, 460, 820, 560},
                               {rt::key::Space, 840, 400, 940, 500},
                               {rt::key::letter('A'), 10, 340, 90, 420}};
  std::vector<Want> got;
  // The owner holds the instance id above its low 8 bits, so the shift leaves the id alone and
  // rectangles of other owners are skipped.
  for (const auto& r : w.input.touch_rects())
    if ((r.owner >> 8) == id) got.push_back({r.key, r.x1, r.y1, r.x2, r.y2});
  // Must stop the test on a mismatch, because the loop below indexes got by the size of want.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].key, want[i].key);
    EXPECT_EQ(got[i].x1, want[i].x1);
    EXPECT_EQ(got[i].y1, want[i].y1);
    EXPECT_EQ(got[i].x2, want[i].x2);
    EXPECT_EQ(got[i].y2, want[i].y2);
  }
}

TEST(PlayerButtons, DrawnReleasedOrPressedAndOnlyWhenUnlocked) {
  struct Case {
    double bomba, livello;
    int held;  // a key held by the keyboard, or 0
    std::vector<Drawn> want;
  };
  // Listed in drawing order: jump and fire first, then X when bomba is set, then Y when livello is
  // set.
  const std::vector<Case> cases{
      {0, 0, 0, {{"B1", 840, 400}, {"A1", 840, 510}}},
      {1, 0, 0, {{"B1", 840, 400}, {"A1", 840, 510}, {"X1", 720, 460}}},
      {0, 2, 0, {{"B1", 840, 400}, {"A1", 840, 510}, {"Y1", 10, 340}}},
      {1, 1, rt::key::Space, {{"B", 840, 400}, {"A1", 840, 510}, {"X1", 720, 460}, {"Y1", 10, 340}}},
      {1, 1, rt::key::letter('X'), {{"B1", 840, 400}, {"A1", 840, 510}, {"X", 720, 460}, {"Y1", 10, 340}}},
      {0, 0, rt::key::letter('Z'), {{"B1", 840, 400}, {"A", 840, 510}}},
  };
  for (const Case& c : cases) {
    test::Sim sim(kRoom);
    auto& w = sim.start();
    w.globals.bomba = c.bomba;
    w.globals.livello = c.livello;
    if (c.held) w.input.key_down(c.held);
    sim.frames(1);
    EXPECT_EQ(buttons(w), c.want) << c.bomba << " " << c.livello << " " << c.held;
  }
}

TEST(PlayerButtons, TouchingTheJumpButtonJumps) {
  test::Sim sim(kRoom);
  auto& w = sim.start();
  sim.frames(2);
  // A window twice the layer's size: the touch is mapped back through it.
  w.input.set_window_size(1920, 1280);
  // In layer pixels this is 890, 450, the middle of the Space rectangle 840..940 by 400..500.
  w.input.touch(1, true, 890 * 2, 450 * 2);
  sim.frames(1);
  EXPECT_EQ(player(sim)->jump, 1);
  // The same speed as a keyboard jump from the ground.
  EXPECT_EQ(player(sim)->vspeed(), -15.5);
  EXPECT_EQ(buttons(w).front(), (Drawn{"B", 840, 400}));
  EXPECT_EQ(w.input.window_w(), 1920);
}

// The tutorial prompts belong to the level frame; stand-ins serve until they exist.
class tb_jumpa : public rt::Instance {
 public:
  using Base = rt::Instance;
  double tempo = 0;
  // Publishes the member under its name, which is how make_prompt reaches it without knowing the
  // class.
  void fields(rt::FieldVisitor& v) override { v.field("tempo", tempo); }
};
class tb_firesa : public rt::Instance {
 public:
  using Base = rt::Instance;
  double tempos = 0;
  void fields(rt::FieldVisitor& v) override { v.field("tempos", tempos); }
};

// Creates the prompt by kind name and sets its flag from text, so 1 arrives as "1.000000". The
// flags are plain numbers, so the reference resolver only has to return an empty reference.
rt::Instance* make_prompt(rt::World& w, const char* kind, const char* flag, double value) {
  rt::Instance* o = w.create_kind(rt::KindTable::get().find(kind), 0, 0);
  const std::string err =
      rt::set_field(*o, flag, std::to_string(value), [](std::string_view) { return rt::InstanceRef{}; });
  EXPECT_TRUE(err.empty()) << err;
  return o;
}

TEST(PlayerButtons, ATutorialPromptDrawsItsButtonOnTop) {
  game::register_all();
  // Added only when the name is not taken, so a kind registered earlier is kept.
  if (!rt::KindTable::get().find("jumpa").valid()) rt::add_kind<tb_jumpa>("jumpa");
  if (!rt::KindTable::get().find("firesa").valid()) rt::add_kind<tb_firesa>("firesa");
  struct Case {
    const char* kind;
    const char* flag;
    double value;
    int held;
    Drawn on_top;
  };
  // The flag alone picks the sprite on top: with Space held and tempo 0 it is still the released
  // B1.
  for (const Case& c :
       {Case{"jumpa", "tempo", 0, rt::key::Space, {"B1", 840, 400}},
        Case{"jumpa", "tempo", 1, 0, {"B", 840, 400}}, Case{"firesa", "tempos", 1, 0, {"A", 840, 510}},
        Case{"firesa", "tempos", 0, rt::key::letter('Z'), {"A1", 840, 510}}}) {
    test::Sim sim(kRoom);
    auto& w = sim.start();
    make_prompt(w, c.kind, c.flag, c.value);
    if (c.held) w.input.key_down(c.held);
    sim.frames(1);
    const auto drawn = buttons(w);
    // Jump and fire as usual, plus the prompt's own button. The assertion also keeps back() off an
    // empty list.
    ASSERT_EQ(drawn.size(), 3u) << c.kind;
    EXPECT_EQ(drawn.back(), c.on_top) << c.kind << " " << c.value;
  }
}

}  // namespace
