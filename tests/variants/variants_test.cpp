// The soldiers of characters 1 to 3: made by the spawner and by their
// corpses, answering as pl1, and playing with their own numbers.
#include "variants/variants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/bullets.h"
#include "combat/grenades.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "frame/camera.h"
#include "frame/joystick.h"
#include "frame/level_frame.h"
#include "frame/shell_stubs.h"
#include "player/corpse.h"
#include "player/player_room.h"

namespace {

using ptest::ground_room;
using ptest::kStandY;

// In these tests Z fires the held weapon and X throws; pad buttons 2 and 6 do the same through the
// other path.
constexpr int kZ = rt::key::letter('Z');
constexpr int kX = rt::key::letter('X');

// What each character should do, written out by hand.
struct Row {
  const char* kind;
  // The value of globals.character that makes the spawner choose this kind.
  double character;
  int pellets;         // per key-path shotgun shell
  double spread;       // key-path rifle spread width
  double grenade;      // key-path grenade speed
  double shell;        // key-path launcher-shell speed
  const char* rocket;  // key-path rocket kind
  // pl3 and pl4 share one corpse kind, so the corpse's kind alone doesn't tell which of them died.
  const char* corpse;
  double key_walk;  // ground step of the arrow keys
  bool prompts;     // jump and fire buttons show the tutorial prompts
  const char* trunk;
};
// Just the keys' numbers differ by character. The pad's are the same for all three and stand in
// the tests: 9 pellets, spread 8, grenade 15, launcher shell 18.
const Row kRows[] = {
    {"pl2", 1, 7, 12, 13, 16, "object494", "object486", 6, true, "body1_trunk"},
    {"pl3", 2, 8, 10, 14, 17, "pl3rocket", "object487", 7, false, "body2_trunk"},
    {"pl4", 3, 9, 8, 15, 18, "pl4rocket", "object487", 7, false, "body3_trunk"},
};
// Kept out of kRows because pl1 is the parent kind of the others, and most tests below check what
// sets them apart from it.
const Row kFirst{"pl1", 0, 6, 14, 12, 15, "pl1rocket", "object30", 6, true, "body0_trunk"};

rt::KindId kind(std::string_view name) { return rt::KindTable::get().find(name); }

// Signed difference of two directions, in (-180, 180].
double turn(double a, double b) {
  // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
  // is enough: turn(2, 360) gives -358, then 2.
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The character chosen first, then its soldier made as the spawner makes it.
struct Soldier {
  // Must stay above w: members are initialised in declaration order, and w refers to the world
  // that sim owns.
  test::Sim sim;
  rt::World& w;
  // Points to the first soldier made. It isn't renewed after a death, so a test that lets him die
  // must look the player up again.
  pl1* p = nullptr;
  // The character has to be set before the spawner is created, since the soldier is looked up
  // straight away with no frame in between. EXPECT is used because gtest's ASSERT can't return
  // from a constructor.
  explicit Soldier(const Row& r, const std::string& room = ground_room("", 2560), double x = 600,
                   double y = kStandY)
      : sim(room), w(sim.start()) {
    w.globals.character = r.character;
    w.create<formapersonaggi>(x, y);
    p = w.first<pl1>();
    EXPECT_NE(p, nullptr) << r.kind;
  }
  // Settled on the ground holding weapon `wer`, facing `dir`.
  void arm(double wer, double dir = 0) {
    sim.frames(2);
    p->wer = wer;
    if (dir == 180) {
      // dir and ax change together. Shots leave at ax + 90, so 270 aims right (360) and 90 aims
      // left (180).
      p->dir = 180;
      p->ax = 90;
    }
    sim.frames(1);  // the end step takes the weapon into ammo and gunspeed
  }
  // Runs exactly one frame with the key down, so callers see the shot in its first frame. The
  // release is seen by the next frame they step.
  void tap_key(int key) {
    w.input.key_down(key);
    sim.frames(1);
    w.input.key_up(key);
  }
  void tap_button(int b) {
    w.input.button_down(b);
    sim.frames(1);
    w.input.button_up(b);
  }
  // Counts instances of child kinds too, so "pl1" also finds pl2, pl3 and pl4.
  int count(std::string_view k) { return w.count(kind(k)); }
};

// ---- kinds and counts ----

TEST(Variants, TheSpawnerMakesTheChosenCharactersSoldierWhichAnswersAsPl1) {
  const Row all[] = {kFirst, kRows[0], kRows[1], kRows[2]};
  for (const Row& r : all) {
    SCOPED_TRACE(r.kind);
    Soldier s(r, ground_room(""), 96, kStandY);
    ASSERT_NE(s.p, nullptr);
    EXPECT_EQ(rt::KindTable::get().info(s.p->kind()).name, r.kind);
    EXPECT_EQ(s.p->x, 96);
    EXPECT_EQ(s.p->y, kStandY);
    // One player, reached through pl1 and through its own kind only.
    EXPECT_EQ(s.w.count<pl1>(), 1);
    for (const Row& other : all) {
      // Asking for pl1, whose character is 0, finds each of the four soldiers; asking for another
      // kind finds just its own.
      const bool reached = std::string_view(other.kind) == r.kind || other.character == 0;
      EXPECT_EQ(s.count(other.kind), reached ? 1 : 0) << other.kind;
    }
    EXPECT_EQ(s.w.first<pl1>(), s.p);
    // What every player's creation brings.
    EXPECT_EQ(s.w.count<obj_GlobalJoystick>(), 1);
    EXPECT_EQ(s.w.count<pausa>(), 1);
    EXPECT_EQ(s.w.count<object37>(), 1);
    ASSERT_EQ(s.w.count<cam>(), 1);
    EXPECT_EQ(s.w.first<cam>()->checkpoint_x, 96);
    EXPECT_EQ(s.p->invc, 60);
    // Ammunition is read after a frame because the end step takes the weapon's count into ammo.
    s.sim.frames(1);
    EXPECT_EQ(s.p->ammo, 999);
    EXPECT_EQ(s.p->shotgun_ammo, 50);
    EXPECT_EQ(s.p->rocket_ammo, 5);
    EXPECT_EQ(s.p->granade, 9);
    EXPECT_EQ(s.p->heal, 100);
  }
}

TEST(Variants, EachIsAKindOfItsOwnUnderPl1) {
  const auto& t = rt::KindTable::get();
  // No Sim is built in this test, so the kinds have to be registered here before kind() looks them
  // up.
  game::register_all();
  for (const Row& r : kRows) {
    EXPECT_TRUE(t.is_a(kind(r.kind), rt::kind_of<pl1>())) << r.kind;
    EXPECT_FALSE(t.is_a(rt::kind_of<pl1>(), kind(r.kind))) << r.kind;
    for (const Row& other : kRows)
      if (&other != &r) {
        // Were one of the three a child of another, counting by kind would find the wrong
        // character.
        EXPECT_FALSE(t.is_a(kind(r.kind), kind(other.kind))) << r.kind << " " << other.kind;
      }
  }
}

// ---- the body ----

TEST(Variants, CreateTakesTheBodySetOnlyUnderItsOwnCharacter) {
  const auto& cat = rt::Catalogue::get();
  // Collected over all characters, so the sizes checked at the end show that no two share a trunk,
  // head or pair of hands.
  std::set<int> trunks, heads, hands;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    pl1& p = *s.p;
    EXPECT_EQ(p.trunk, rt::sprite_id(r.trunk));
    const rt::SpriteId parts[] = {p.trunk,      p.head,       p.hands_R,   p.hands_L, p.legs_idle,
                                  p.legs_run_R, p.legs_run_L, p.legs_jump, p.crawl_a, p.hands_gr};
    for (rt::SpriteId id : parts) {
      // Stops the test on an invalid id before the catalogue is asked about it.
      ASSERT_TRUE(id.valid());
      EXPECT_TRUE(cat.info(id).described) << cat.info(id).name;
    }
    EXPECT_EQ(cat.info(p.hands_R).subimages, 5);  // one per weapon
    EXPECT_EQ(p.legs_R, p.legs_idle);
    EXPECT_EQ(p.legs_L, p.legs_idle);
    // The three share their legs, crouch and throwing arm, unlike the first.
    EXPECT_EQ(p.legs_idle, rt::sprite_id("bodyv_legs_idle"));
    EXPECT_EQ(p.crawl_a, rt::sprite_id("bodyv_crawl_a"));
    EXPECT_EQ(p.hands_gr, rt::sprite_id("bodyv_hands_gr"));
    trunks.insert(p.trunk.v);
    heads.insert(p.head.v);
    hands.insert(p.hands_R.v);
    // Added on each pass but held once by the set, which makes 3 + 1 = 4 trunks and proves that
    // none of the three is the first character's.
    trunks.insert(rt::sprite_id("body0_trunk").v);

    // Made under another character it takes no set at all.
    s.w.globals.character = r.character == 1 ? 2 : 1;
    // Created directly, without the spawner, which would choose the kind that fits the character.
    auto* stray = static_cast<pl1*>(s.w.create_kind(kind(r.kind), 300, kStandY));
    EXPECT_FALSE(stray->trunk.valid());
    EXPECT_FALSE(stray->legs_idle.valid());
  }
  EXPECT_EQ(trunks.size(), 4u);
  EXPECT_EQ(heads.size(), 3u);
  EXPECT_EQ(hands.size(), 3u);
}

TEST(Variants, TheRigDrawsTheCharactersOwnParts) {
  for (const Row& r : kRows) {
    Soldier s(r);
    s.sim.frames(70);  // past the blink
    int trunk = 0, first = 0;
    // The canvas holds the draws of the latest frame, so one trunk is expected even after 70
    // frames.
    for (const auto& c : s.w.canvas.calls(rt::Layer::Room)) {
      if (c.type != rt::DrawCall::Type::Sprite) continue;
      if (c.sprite == rt::sprite_id(r.trunk)) ++trunk;
      if (c.sprite == rt::sprite_id("body0_trunk")) ++first;
    }
    EXPECT_EQ(trunk, 1) << r.kind;
    EXPECT_EQ(first, 0) << r.kind;
  }
}

// ---- walking and aiming ----

TEST(Variants, ArrowKeysWalkTheCharactersStepTheStickAndJumpsSix) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    {
      Soldier s(r);
      s.sim.frames(2);
      ptest::hold(s.sim, rt::key::Right, 4);
      // Four frames give 24 px for pl2 and 28 for pl3 and pl4.
      EXPECT_EQ(s.p->x - 600, 4 * r.key_walk);
    }
    {
      Soldier s(r);
      s.sim.frames(2);
      s.w.input.touch(0, true, 100, 300);
      s.sim.frames(1);
      s.w.input.touch(0, true, 140, 300);  // dragged right
      s.sim.frames(2);                     // the stick steps after the soldier
      // Measured once the stick has taken effect, so the four frames that follow are all full
      // steps of 6.
      const double x0 = s.p->x;
      s.sim.frames(4);
      EXPECT_EQ(s.p->x - x0, 24);
    }
    {
      // Falling through a tall empty room.
      Soldier s(r, test::empty_room("t", 1280, 20000), 600, 100);
      // Marked as jumping by hand; the room is 20000 high, so he doesn't land while being
      // measured.
      s.p->jump = 1;
      ptest::hold(s.sim, rt::key::Right, 4);
      // In the air the arrow keys also move pl3 and pl4 by 6 a frame, not by their ground step of
      // 7.
      EXPECT_EQ(s.p->x - 600, 24);
    }
  }
}

TEST(Variants, UpKeyTurnsTheAimStraightUpInEighteenFrames) {
  struct Case {
    const Row* row;
    double dir;
    int frames;
    double ax;
  };
  // The three turn 5 degrees a frame: 17 frames reach 270 + 85 = 355 and 18 reach 360. The first
  // character needs 9, at 10 a frame. The rows with 30 frames show the aim stopping at the top,
  // which is 360 facing right and 0 facing left.
  const Case cases[] = {
      {&kRows[0], 0, 17, 355}, {&kRows[0], 0, 18, 360}, {&kRows[0], 0, 30, 360}, {&kRows[0], 180, 18, 0},
      {&kRows[0], 180, 30, 0}, {&kRows[1], 0, 18, 360}, {&kRows[2], 180, 18, 0}, {&kFirst, 0, 9, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row->kind) + " dir " + std::to_string(c.dir) + " frames " +
                 std::to_string(c.frames));
    Soldier s(*c.row);
    s.arm(0, c.dir);
    ASSERT_EQ(s.p->ax, c.dir == 0 ? 270 : 90);
    ptest::hold(s.sim, rt::key::Up, c.frames);
    EXPECT_EQ(s.p->ax, c.ax);
  }
}

TEST(Variants, StickUpStillStepsTen) {
  // One frame of the Up key and the stick together: the key's 5 and the stick's 10.
  for (const Row& r : kRows) {
    Soldier s(r);
    s.sim.frames(2);
    s.w.input.touch(0, true, 200, 300);
    s.sim.frames(1);
    s.w.input.touch(0, true, 200, 260);
    // This frame only moves the stick, which steps after the soldier. He reads it in the next one,
    // together with the Up key.
    s.sim.frames(1);
    ptest::hold(s.sim, rt::key::Up, 1);
    // 270 + 5 + 10 = 285.
    EXPECT_EQ(s.p->ax, 285) << r.kind;
  }
}

TEST(Variants, StickDownInAJumpTipsTheAimTenAFrameTo220Or140) {
  // From 270 or 90 the limit is reached in five frames; the two repeated values show that the aim
  // then stays there.
  const std::vector<double> right{260, 250, 240, 230, 220, 220, 220}, left{100, 110, 120, 130, 140, 140, 140};
  for (const Row& r : kRows) {
    for (double dir : {0.0, 180.0}) {
      SCOPED_TRACE(std::string(r.kind) + " dir " + std::to_string(dir));
      // Tall enough that he is still falling after all the frames, which the check on jump
      // confirms.
      Soldier s(r, test::empty_room("t", 640, 20000), 200, 100);
      s.p->jump = 1;
      s.p->dir = dir;
      s.p->ax = dir == 0 ? 270 : 90;
      s.w.input.touch(0, true, 100, 300);
      s.sim.frames(1);
      s.w.input.touch(0, true, 100, 340);  // dragged down
      s.sim.frames(1);                     // the stick takes the drag; the soldier reads it the frame after
      std::vector<double> seen;
      for (size_t i = 0; i < right.size(); ++i) {
        s.sim.frames(1);
        seen.push_back(s.p->ax);
      }
      EXPECT_EQ(seen, dir == 0 ? right : left);
      EXPECT_EQ(s.p->jump, 1);
    }
  }
}

// ---- weapons ----

std::vector<object5*> bullets(rt::World& w) {
  // Gathered afresh at each call, since a bullet may end in a later frame and leave its pointer
  // dangling.
  std::vector<object5*> v;
  w.each<object5>([&v](object5& b) { v.push_back(&b); });
  return v;
}

TEST(Variants, ShotgunShellHoldsTheCharactersPelletsByKeyAndNineByPad) {
  for (const Row& r : kRows) {
    for (bool pad : {false, true}) {
      SCOPED_TRACE(std::string(r.kind) + (pad ? " pad" : " key"));
      Soldier s(r);
      s.arm(2);
      const double before = s.p->shotgun_ammo;
      pad ? s.tap_button(2) : s.tap_key(kZ);
      const auto shot = bullets(s.w);
      EXPECT_EQ(static_cast<int>(shot.size()), pad ? 9 : r.pellets);
      // A shell costs one round however many pellets it holds.
      EXPECT_EQ(s.p->shotgun_ammo, before - 1);
      for (object5* b : shot) {
        EXPECT_EQ(b->speed(), 35);
        // He aims right, so 360 is the centre and pellets may stray up to 12 degrees to either
        // side.
        EXPECT_LE(std::abs(turn(b->direction(), 360)), 12);
      }
    }
  }
}

TEST(Variants, RifleSpreadLeansUpByTheCharactersWidthAndIsEvenForTheLast) {
  for (const Row& r : kRows) {
    for (bool pad : {false, true}) {
      SCOPED_TRACE(std::string(r.kind) + (pad ? " pad" : " key"));
      // Directions are expected from -4 up to width - 4 around the aim. For pl2's keys that is -4
      // to 8, leaning up; a width of 8, which pl4's keys and the pad have, gives an even -4 to 4.
      const double width = pad ? 8 : r.spread;
      Soldier s(r);
      s.arm(1);
      pad ? s.w.input.button_down(2) : s.w.input.key_down(kZ);
      std::set<int64_t> seen;
      double lo = 1e9, hi = -1e9;
      int shots = 0;
      for (int i = 0; i < 180; ++i) {
        s.sim.frames(1);
        for (object5* b : bullets(s.w)) {
          // A bullet stays in flight for several frames, so its id makes it count once. Ids are
          // used because the address of a destroyed bullet can be used again.
          if (!seen.insert(b->id()).second) continue;
          ++shots;
          const double off = turn(b->direction(), s.p->ax + 90);
          lo = std::min(lo, off);
          hi = std::max(hi, off);
          EXPECT_EQ(b->speed(), 31);
        }
      }
      // 180 frames with the trigger held at one shot every 3 frames.
      EXPECT_EQ(shots, 60);
      EXPECT_GE(lo, -4);
      EXPECT_LT(hi, width - 4);
      // The shots fill the width: both ends are reached within a degree and a half.
      EXPECT_LT(lo, -2.5);
      // The checks above would also hold for a narrower spread. This one needs a shot near the
      // top, beyond 6.5 for a width of 12.
      EXPECT_GT(hi, width - 5.5);
    }
  }
}

TEST(Variants, ThrowsTakeTheCharactersSpeedsByKeyAndThePadsByButton) {
  for (const Row& r : kRows) {
    for (bool pad : {false, true}) {
      for (double dir : {0.0, 180.0}) {
        SCOPED_TRACE(std::string(r.kind) + (pad ? " pad" : " key") + " dir " + std::to_string(dir));
        // Turns the speeds of the table, given for facing right, into signed ones for facing left.
        const double side = dir == 0 ? 1 : -1;
        Soldier s(r);
        s.w.globals.bomba = 1;
        s.arm(0, dir);
        const double y = s.p->y;
        pad ? s.tap_button(6) : s.tap_key(kX);
        ASSERT_EQ(s.w.count<object12>(), 1);
        const object12* g = s.w.first<object12>();
        // One frame of its pull has acted on it, downward only.
        EXPECT_DOUBLE_EQ(g->hspeed(), side * (pad ? 15 : r.grenade));
        // The position before its first move: the grenade starts 13 px above the soldier's y.
        EXPECT_EQ(g->yprevious, y - 13);

        // With the rifle the launcher shell goes first.
        Soldier t(r);
        // The second soldier lives in a world of his own, so the global has to be set again, and
        // the first one's grenade can't enter the counts.
        t.w.globals.bomba = 1;
        t.arm(1, dir);
        pad ? t.tap_button(6) : t.tap_key(kX);
        ASSERT_EQ(t.w.count<object38>(), 1);
        EXPECT_EQ(t.w.count<object12>(), 0);
        // The grenade's speed is compared exactly, but the launcher shell's sideways speed is
        // allowed 0.1 of difference.
        EXPECT_NEAR(t.w.first<object38>()->hspeed(), side * (pad ? 18 : r.shell), 0.1);
        EXPECT_EQ(t.p->alt_rifle_ammo, 8);
      }
    }
  }
}

TEST(Variants, KeyPathRocketsAreTheirOwnKindAndDoNotHoldBackTheNext) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    s.arm(4);
    s.tap_key(kZ);
    EXPECT_EQ(s.count(r.rocket), 1);
    // The rocket isn't a pl1rocket or a child of it, which is why it doesn't block the next shot
    // as a pad rocket does.
    EXPECT_EQ(s.w.count<pl1rocket>(), 0);
    EXPECT_TRUE(s.w.sound.is_playing(rt::sound_id("sound8")));
    EXPECT_TRUE(s.w.sound.is_playing(rt::sound_id("rocket")));
    EXPECT_EQ(s.p->rocket_ammo, 4);
    const rt::Instance* first = s.w.first(kind(r.rocket));
    EXPECT_EQ(first->speed(), 20);
    EXPECT_LE(std::abs(turn(first->direction(), 360)), 2);
    // After the gun's period a second one leaves while the first flies on.
    s.sim.frames(17);
    // This shot leaves 18 frames after the first, which the count of two shows to be still in
    // flight.
    s.tap_key(kZ);
    EXPECT_EQ(s.count(r.rocket), 2);
    EXPECT_EQ(s.p->rocket_ammo, 3);
  }
}

TEST(Variants, APadRocketInFlightHoldsBackTheKeysRockets) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    s.arm(4);
    s.tap_button(2);
    // The pad fires pl1's rocket whichever character holds the launcher.
    ASSERT_EQ(s.w.count<pl1rocket>(), 1);
    EXPECT_EQ(s.count(r.rocket), 0);
    s.sim.frames(17);
    s.tap_key(kZ);
    EXPECT_EQ(s.count(r.rocket), 0);
    // 5 - 1 = 4: the pad's shot was paid for, and the refused one costs nothing.
    EXPECT_EQ(s.p->rocket_ammo, 4);
    // Once it has ended the keys fire again.
    s.w.each<pl1rocket>([](pl1rocket& k) { k.instance_destroy(); });
    s.sim.frames(1);
    s.tap_key(kZ);
    EXPECT_EQ(s.count(r.rocket), 1);
  }
}

TEST(Variants, TheEndOfOneRocketEndsTheOthersThatFlewTenFrames) {
  // Runs for pl2 alone, whose key rocket is object494, the type counted below.
  Soldier s(kRows[0]);
  s.arm(4);
  s.tap_key(kZ);
  s.sim.frames(17);
  s.tap_key(kZ);
  ASSERT_EQ(s.w.count<object494>(), 2);
  int first_end = -1, last_end = -1;
  for (int f = 0; f < 80 && last_end < 0; ++f) {
    s.sim.frames(1);
    const int n = s.w.count<object494>();
    // Records the first frame with fewer than two rockets. If both end together, both marks get
    // the same frame and the difference is 0.
    if (n < 2 && first_end < 0) first_end = f;
    if (n == 0) last_end = f;
  }
  ASSERT_GE(first_end, 0);
  ASSERT_GE(last_end, 0);
  // The rockets left 18 frames apart, so an end within one frame of each other shows that the
  // first took the second with it.
  EXPECT_LE(last_end - first_end, 1);
  EXPECT_FALSE(s.w.sound.is_playing(rt::sound_id("sound8")));
  EXPECT_EQ(s.w.count<object26>() >= 2, true);  // each exploded where it ended
}

// ---- the screen layer ----

TEST(Variants, OnlyTheSecondCharacterShowsTheTutorialPromptOnItsJumpButton) {
  const Row all[] = {kFirst, kRows[0], kRows[1], kRows[2]};
  for (const Row& r : all) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    s.w.create<jumpa>(0, 0)->tempo = 1;
    s.sim.frames(1);
    std::vector<std::string> drawn;
    // The names are gathered in drawing order, so the comparison below checks which sprite lies
    // over which as well as which ones appear.
    for (const auto& c : s.w.canvas.calls(rt::Layer::Screen))
      for (const char* n : {"A", "A1", "B", "B1"})
        if (c.type == rt::DrawCall::Type::Sprite && c.sprite == rt::sprite_id(n)) drawn.push_back(n);
    // Space is not held: the prompt's highlight, or just the released key.
    const std::vector<std::string> want =
        r.prompts ? std::vector<std::string>{"B1", "A1", "B"} : std::vector<std::string>{"B1", "A1"};
    EXPECT_EQ(drawn, want);
  }
}

// ---- death and return ----

TEST(Variants, TheCorpseBringsBackTheSameCharacterAtTheCheckpoint) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    // The second round shows that the soldier brought back can himself die and return.
    for (int death = 1; death <= 2; ++death) {
      s.sim.frames(70);
      pl1* p = s.w.first<pl1>();
      // Dying at 900 with the checkpoint at 500 tells the two places apart: the corpse must start
      // at the first and the new soldier at the second.
      p->x = 900;
      s.w.first<cam>()->checkpoint_x = 500;
      p->heal = 0;
      s.sim.frames(1);
      ASSERT_EQ(s.w.count<pl1>(), 0);
      EXPECT_EQ(s.count(r.corpse), 1);
      // The corpse kinds are children of object30, so this count finds the same corpse as the line
      // above.
      EXPECT_EQ(s.w.count<object30>(), 1);  // it answers as the first soldier's corpse
      EXPECT_EQ(s.w.first<object30>()->xstart, 900);
      s.sim.frames(29);
      EXPECT_EQ(s.w.count<pl1>(), 0);
      s.sim.frames(1);  // 30 frames after the death
      ASSERT_EQ(s.count(r.kind), 1);
      EXPECT_EQ(s.w.count<pl1>(), 1);
      EXPECT_EQ(s.w.count<object30>(), 0);
      // The soldier who died is gone, so the new one is looked up before his fields are read.
      p = s.w.first<pl1>();
      EXPECT_EQ(p->x, 500);
      EXPECT_EQ(p->y, kStandY);
      EXPECT_EQ(p->trunk, rt::sprite_id(r.trunk));
      EXPECT_EQ(p->ammo, 999);
      EXPECT_EQ(p->shotgun_ammo, 50);
      // Each player's creation brings another pausa and object37 while the earlier ones remain, so
      // there are two after the first death and three after the second.
      EXPECT_EQ(s.w.count<pausa>(), 1 + death);
      EXPECT_EQ(s.w.count<object37>(), 1 + death);
      EXPECT_EQ(s.w.count<Avvia_e_mostra>(), death);
    }
  }
}

TEST(Variants, ALoneSharedCorpseBringsTheSecondOfItsTwo) {
  // The room brings its own cam because no player has been created to make one, and the checkpoint
  // is set on it below.
  test::Sim sim(ground_room("cam 100 381\nobject487 300 300\n"));
  auto& w = sim.start();
  // object487 serves both pl3 and pl4; with character 2 it has to bring pl3.
  w.globals.character = 2;
  w.first<cam>()->checkpoint_x = 200;
  w.first<cam>()->checkpoint_y = kStandY;
  sim.frames(29);
  EXPECT_EQ(w.count<pl1>(), 0);
  sim.frames(1);
  EXPECT_EQ(w.count<pl3>(), 1);
  // pl3 answers as pl1, so this shows that he is the one player in the room.
  EXPECT_EQ(w.count<pl1>(), 1);
}

// ---- what the rest of the game does to it through pl1 ----

TEST(Variants, EnemyShotsAndTheDisplayReachItAsThePlayer) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    Soldier s(r);
    s.arm(2);
    s.sim.frames(60);
    const double heal0 = s.p->heal;
    // Starts 40 px to his right and flies left at 8 a frame, covering that distance in 5 frames;
    // the 8 stepped below leave a margin.
    object7* b = s.w.create_moving<object7>(s.p->x + 40, s.p->y - 10, 8, 180);
    b->dam = 10;
    s.sim.frames(8);
    EXPECT_EQ(s.w.count<object7>(), 0);
    EXPECT_EQ(s.p->heal, heal0 - 10);
    // The display draws this soldier's health bar.
    s.sim.frames(1);
    bool bar = false;
    for (const auto& c : s.w.canvas.calls(rt::Layer::Room))
      if (c.type == rt::DrawCall::Type::Sprite && c.sprite == rt::sprite_id("sprite82")) {
        bar = true;
        // The bar is scaled by health as a share of 100, so 90 left would be drawn at 0.9.
        EXPECT_DOUBLE_EQ(c.scale_x, s.p->heal / 100);
      }
    EXPECT_TRUE(bar);
  }
}

}  // namespace
