// The body rig, read back from the recorded draw calls.
#include <gtest/gtest.h>

#include <vector>

#include "player_room.h"

namespace {

using ptest::ground_room;
using ptest::hold;
using ptest::kStandY;
using ptest::at;
using ptest::player;

// This frame's sprite calls but the terrain's and the heads-up display's: the
// soldier is the only other thing drawn.
std::vector<rt::DrawCall> body(rt::World& w) {
  // The ids are looked up once, on the first call, and reused. A new sprite drawn in the Room
  // layer that is not part of the soldier has to be added here, or it counts as a body part and
  // shifts the indices the tests below rely on.
  static const rt::SpriteId terrain[] = {rt::sprite_id("object1"),     rt::sprite_id("oneway"),
                                         rt::sprite_id("ladder"),      rt::sprite_id("hud_frame"),
                                         rt::sprite_id("hud_weapon"),  rt::sprite_id("hud_grenade"),
                                         rt::sprite_id("sprite82")};
  std::vector<rt::DrawCall> out;
  for (const auto& c : w.canvas.calls(rt::Layer::Room)) {
    // The layer also records calls that are not sprites. Those carry no body part, so they are
    // dropped before the sprite ids are compared.
    if (c.type != rt::DrawCall::Type::Sprite) continue;
    bool skip = false;
    for (auto t : terrain) skip = skip || c.sprite == t;
    if (!skip) out.push_back(c);
  }
  // Recording order is kept, so index 0 is what was drawn first and lies underneath. The tests
  // read parts by position: legs, trunk, head, then an arm, unless a scope line comes before them.
  return out;
}

// One expected sprite call. dx and dy are offsets from the soldier's origin, with y growing
// downwards, so a dy of -14 is 14 above it. Angles are kept as drawn and are not reduced to one
// turn.
struct Part {
  const char* sprite;
  int subimage;
  double dx, dy, angle, sx, sy, alpha;
};

void expect_parts(const std::vector<rt::DrawCall>& got, const std::vector<Part>& want, double x, double y) {
  // A fatal check, because the loop indexes got by the size of want. In a helper it leaves only
  // this function, so the calling test still runs on after a mismatch.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const Part& p = want[i];
    const rt::DrawCall& c = got[i];
    EXPECT_EQ(c.sprite, rt::sprite_id(p.sprite)) << "part " << i << " " << p.sprite;
    EXPECT_EQ(c.subimage, p.subimage) << p.sprite;
    // Positions and angles are sums of fractions such as 270 / 17, so they get a small tolerance.
    // Scales and alpha are compared exactly.
    EXPECT_NEAR(c.x - x, p.dx, 1e-9) << p.sprite;
    EXPECT_NEAR(c.y - y, p.dy, 1e-9) << p.sprite;
    EXPECT_NEAR(c.angle, p.angle, 1e-9) << p.sprite;
    EXPECT_EQ(c.scale_x, p.sx) << p.sprite;
    EXPECT_EQ(c.scale_y, p.sy) << p.sprite;
    EXPECT_EQ(c.alpha, p.alpha) << p.sprite;
  }
}

// With the sight held and no invulnerability, every input but the aim is 0
// in the first frame: the two worked poses.
TEST(PlayerRig, LevelAimFacingRight) {
  test::Sim sim(ground_room(at(200, kStandY, "invc=0 sight=1")));
  auto& w = sim.start();
  sim.frames(1);
  // The expected pose holds only with the arm fully raised. Any idle left over would be taken off
  // the arm's angle, so the test stops here rather than report a row of wrong angles.
  ASSERT_EQ(player(sim)->idle, 0);
  expect_parts(body(w),
               {{"body0_legs_idle", 0, 0, 0, 0, 1, 1.1, 1},
                {"body0_trunk", 0, -2, -4, 0, 1, 1, 1},
                {"body0_head", 0, 0, -9, 352, 1, 1, 1},
                {"body0_hands_R", 0, 15 - 270.0 / 17, -14, 360, 1, 1, 1}},
               200, kStandY);
  EXPECT_NEAR(15 - 270.0 / 17, -0.88, 0.01);
}

// Facing left uses sub-image 1 for legs, trunk and head, but a separate sprite for the gun arm.
// The level aim is 90 here, and the arm is drawn at 90 - 90 = 0, where facing right gave 270 + 90
// = 360.
TEST(PlayerRig, LevelAimFacingLeft) {
  test::Sim sim(ground_room(at(200, kStandY, "ax=90 dir=180 invc=0 sight=1")));
  auto& w = sim.start();
  sim.frames(1);
  expect_parts(body(w),
               {{"body0_legs_idle", 1, 0, 0, 0, 1, 1.1, 1},
                {"body0_trunk", 1, 2, -4, 0, 1, 1, 1},
                {"body0_head", 1, 0, -9, 8, 1, 1, 1},
                {"body0_hands_L", 0, 5 - 90.0 / 23, -14, 0, 1, 1, 1}},
               200, kStandY);
  EXPECT_NEAR(5 - 90.0 / 23, 1.09, 0.01);
}

// Every input at work: after the first frame run bob 0.75, flinch 20, recoil
// 10, breathing 1, jump tilt 8; the numbers worked out by hand from the tables.
const std::string kBusy = "invc=0 run=1 ty=3 hit=25 img_shot=15 idl=4 jump_ry=8 fire_img=2";

// The start values are one frame ahead of those in the sums: img_shot 15 falls to a recoil of 10
// and hit 25 to a flinch of 20. The run bob then moves the trunk from -4 to -4 + 0.75 = -3.25, and
// the arm from -14 to -13.25.
TEST(PlayerRig, EveryInputFacingRight) {
  test::Sim sim(ground_room(at(200, kStandY, kBusy + " ax=280")));
  auto& w = sim.start();
  sim.frames(1);
  expect_parts(
      body(w),
      {{"body0_legs_run_R", 1, 0, 0, -1, 1, 1.1, 1},
       {"body0_trunk", 0, -2, -3.25, 11.5 - 1.0 / 12, 1, 1, 1},
       {"body0_head", 0, 0.25 - 10.0 / 12 + 0.8 - 0.25 - 37.0 / 3 + 13, -7.2, 560.0 / 3 + 192, 1, 1, 1},
       {"body0_hands_R", 0, 14.25 - 280.0 / 17, -13.25, 389.25, 1, 1, 1},
       {"flash_pistol", 1, 15 - 280.0 / 17, -14.5, 379 + 1.0 / 3, 1, 1, 1}},
      200, kStandY);
}

// Not a plain mirror of the pose facing right. The run bob is taken off instead of added, so the
// trunk goes up to -4 - 0.75 = -4.75 and the arm to -14.75, while the aim terms use other
// divisors, 23 and 51 in place of 17.
TEST(PlayerRig, EveryInputFacingLeft) {
  test::Sim sim(ground_room(at(200, kStandY, kBusy + " ax=80 dir=180")));
  auto& w = sim.start();
  sim.frames(1);
  expect_parts(
      body(w),
      {{"body0_legs_run_L", 1, 0, 0, 1, 1, 1.1, 1},
       {"body0_trunk", 1, 2, -4.75, 80.0 / 3 - 44.0 - 1.0 / 3, 1, 1, 1},
       {"body0_head", 1, -0.25 + 10.0 / 12 - 0.8 - 0.25 - 8.0 / 3 + 2, -8.7, 160.0 / 3 - 72, 1, 1, 1},
       {"body0_hands_L", 0, 8.25 - 80.0 / 23, -14.75, -27.25, 1, 1, 1},
       {"flash_pistol", 1, 0.5 - 80.0 / 51, -16, -203 - 1.0 / 3, 1, 1, 1}},
      200, kStandY);
}

// The same busy pose with a throw under way, so only what the throw changes is checked. With gr at
// 2 the trunk leans by 4 * 2 = 8 and the head moves by 1, hence the 14 and 3 where the two tests
// above have 13 and 2.
TEST(PlayerRig, EveryInputDuringAThrow) {
  for (double dir : {0.0, 180.0}) {
    const std::string facing = dir == 0 ? " ax=280" : " ax=80 dir=180";
    test::Sim sim(ground_room(at(200, kStandY, kBusy + facing + " gr=3")));
    auto& w = sim.start();
    sim.frames(1);
    const auto parts = body(w);
    ASSERT_EQ(parts.size(), 5u);
    // The trunk leans by 4 gr and the head moves by gr / 2 (gr is 2 by now).
    EXPECT_NEAR(parts[1].angle, dir == 0 ? 11.5 - 1.0 / 12 - 8 : 80.0 / 3 - 44.0 - 1.0 / 3 + 8, 1e-9);
    EXPECT_NEAR(parts[2].x - 200,
                dir == 0 ? 0.25 - 10.0 / 12 + 0.8 - 0.25 - 37.0 / 3 + 14
                         : -0.25 + 10.0 / 12 - 0.8 - 0.25 - 8.0 / 3 + 3,
                1e-9);
    // The throwing arm comes last, after the muzzle flash at index 3. The gun arm is not drawn
    // during a throw, so the count stays at five. The angle of 40 is the fourth step of the swing,
    // reached when gr is 2.
    const rt::DrawCall& arm = parts[4];
    EXPECT_EQ(arm.sprite, rt::sprite_id("body0_hands_gr"));
    EXPECT_EQ(arm.subimage, dir == 0 ? 0 : 1);
    EXPECT_NEAR(arm.x - 200, dir == 0 ? 14.25 - 280.0 / 17 : 1.25 - 80.0 / 51, 1e-9);
    EXPECT_NEAR(arm.y - kStandY, dir == 0 ? -12.25 : -13.75, 1e-9);
    EXPECT_EQ(arm.angle, dir == 0 ? 40 : -40);
    EXPECT_EQ(parts[3].sprite, rt::sprite_id("flash_pistol"));
  }
}

TEST(PlayerRig, BlinksWhileInvulnerable) {
  test::Sim sim(ground_room(at(200, kStandY)));
  auto& w = sim.start();
  std::vector<double> alphas;
  for (int f = 1; f <= 62; ++f) {
    sim.frames(1);
    const auto parts = body(w);
    ASSERT_FALSE(parts.empty());
    // The parts have to blink together: a part with its own alpha would show as a mismatch against
    // the first one.
    for (const auto& c : parts) EXPECT_EQ(c.alpha, parts.front().alpha) << "frame " << f;
    alphas.push_back(parts.front().alpha);
  }
  // Frames count from 1 and the vector from 0, hence f - 1. Odd frames are half transparent and
  // even ones opaque, through frame 59. From frame 60 on the alpha stays at 1, so frame 61, which
  // is odd, shows that the blinking has ended.
  for (int f = 1; f <= 59; ++f) EXPECT_EQ(alphas[static_cast<size_t>(f - 1)], f % 2 == 1 ? 0.5 : 1) << f;
  EXPECT_EQ(alphas[59], 1);
  EXPECT_EQ(alphas[60], 1);
  EXPECT_EQ(alphas[61], 1);
}

TEST(PlayerRig, CrouchedTheLegsAreDrawnTwiceAndTheOverlayFacingLeftDoesNotBlink) {
  for (double dir : {0.0, 180.0}) {
    const std::string fields = dir == 0 ? "" : "ax=90 dir=180";
    test::Sim sim(ground_room(at(200, kStandY, fields)));
    auto& w = sim.start();
    // One frame is enough to crouch, and it is the first, an odd one, so the blinking parts are at
    // alpha 0.5 when they are read.
    hold(sim, rt::key::Down, 1);
    ASSERT_EQ(player(sim)->crawl, 1);
    const auto parts = body(w);
    ASSERT_EQ(parts.size(), 5u);
    const rt::SpriteId crouch = rt::sprite_id("body0_crawl_a");
    EXPECT_EQ(parts[0].sprite, crouch);
    EXPECT_EQ(parts[0].scale_y, 1.1);
    EXPECT_EQ(parts[0].y, kStandY + 14);
    // The crouched legs come first at height scale 1.1 and again last at scale 1, over the other
    // parts. Facing left, this second copy stays at alpha 1 while the trunk is at 0.5.
    EXPECT_EQ(parts[4].sprite, crouch);
    EXPECT_EQ(parts[4].scale_y, 1);
    EXPECT_EQ(parts[4].subimage, dir == 0 ? 0 : 1);
    EXPECT_EQ(parts[4].alpha, dir == 0 ? 0.5 : 1);
    EXPECT_EQ(parts[1].alpha, 0.5);
    EXPECT_EQ(parts[1].y, kStandY + 14 - 4);  // every part 14 lower
  }
}

TEST(PlayerRig, OnALadderOnlyTheClimbingPoseWhichNeverBlinks) {
  test::Sim sim(ground_room("ladder 180 320\n" + at(200, kStandY, "wer=3 sniper=1")));
  auto& w = sim.start();
  // The first press takes hold of the ladder and the second reads the pose while climbing. The
  // raised scope in the fields would add its line to the calls, so a count of one also shows that
  // the scope line is left out here.
  hold(sim, rt::key::Up, 1);
  ASSERT_EQ(player(sim)->leader, 1);
  hold(sim, rt::key::Up, 1);
  const auto parts = body(w);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].sprite, rt::sprite_id("sprite133"));
  EXPECT_EQ(parts[0].alpha, 1);
  EXPECT_EQ(parts[0].angle, 0);
  // The soldier was placed at 200 and is drawn at 197: the ladder pulls him to its own x plus 17.
  EXPECT_EQ(parts[0].x, 180 + 17);
}

TEST(PlayerRig, ScopeLineFlashAndThrowingArm) {
  struct Case {
    std::string fields;
    std::vector<const char*> sprites;  // in drawing order
  };
  const std::vector<Case> cases{
      {"invc=0 wer=3 sniper=1",
       {"sprite84", "body0_legs_idle", "body0_trunk", "body0_head", "body0_hands_R"}},
      {"invc=0 fire_img=2",
       {"body0_legs_idle", "body0_trunk", "body0_head", "body0_hands_R", "flash_pistol"}},
      // A throw hides the gun arm.
      {"invc=0 gr=6", {"body0_legs_idle", "body0_trunk", "body0_head", "body0_hands_gr"}},
  };
  for (const Case& c : cases) {
    test::Sim sim(ground_room(at(200, kStandY, c.fields)));
    auto& w = sim.start();
    sim.frames(1);
    const auto parts = body(w);
    ASSERT_EQ(parts.size(), c.sprites.size()) << c.fields;
    for (size_t i = 0; i < parts.size(); ++i)
      EXPECT_EQ(parts[i].sprite, rt::sprite_id(c.sprites[i])) << c.fields;
  }
}

TEST(PlayerRig, ScopeLineLiesAlongTheShot) {
  test::Sim sim(ground_room(at(200, kStandY, "invc=0 wer=3 sniper=1 ax=280")));
  auto& w = sim.start();
  sim.frames(1);
  const auto parts = body(w);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts[0].sprite, rt::sprite_id("sprite84"));
  EXPECT_EQ(parts[0].scale_x, 10);
  EXPECT_EQ(parts[0].scale_y, 1);
  // The aim of 280 plus 90, left unreduced at 370. The line comes first in the list, so the body
  // is drawn over it.
  EXPECT_EQ(parts[0].angle, 370);
  EXPECT_EQ(parts[0].y, kStandY - 13);
}

TEST(PlayerRig, TheMuzzleFlashShowsInOneFrame) {
  test::Sim sim(ground_room(at(200, kStandY, "invc=0 fire_img=2")));
  auto& w = sim.start();
  const rt::SpriteId flash = rt::sprite_id("flash_pistol");
  auto flashes = [&] {
    int n = 0;
    // Adds 1 for each matching call. The calls are read afresh each time, since the canvas holds
    // those of the latest frame.
    for (const auto& c : body(w)) n += c.sprite == flash;
    return n;
  };
  // fire_img starts at 2 and counts down: the flash is there after one frame and gone after the
  // second.
  sim.frames(1);
  EXPECT_EQ(flashes(), 1);
  sim.frames(1);
  EXPECT_EQ(flashes(), 0);
}

TEST(PlayerRig, TheThrowSwingsTheArmOverFiveFrames) {
  for (double dir : {0.0, 180.0}) {
    const std::string fields = dir == 0 ? "invc=0 gr=6" : "invc=0 gr=6 ax=90 dir=180";
    test::Sim sim(ground_room(at(200, kStandY, fields)));
    auto& w = sim.start();
    const rt::SpriteId arm = rt::sprite_id("body0_hands_gr");
    const rt::SpriteId gun = rt::sprite_id(dir == 0 ? "body0_hands_R" : "body0_hands_L");
    std::vector<double> angles;
    // gr falls from 6 to 5 before the first drawing, so the arm is seen for gr 5 down to 1 at 30 *
    // gr - 20 degrees: 130, 100, 70, 40, 10. The sixth frame has gr at 0 and adds no angle.
    for (int f = 0; f < 6; ++f) {
      sim.frames(1);
      bool saw_gun = false;
      for (const auto& c : body(w)) {
        if (c.sprite == arm) angles.push_back(c.angle);
        saw_gun = saw_gun || c.sprite == gun;
      }
      EXPECT_EQ(saw_gun, f == 5) << "frame " << f;  // back once gr reaches 0
    }
    if (dir == 0)
      EXPECT_EQ(angles, (std::vector<double>{130, 100, 70, 40, 10}));
    else
      EXPECT_EQ(angles, (std::vector<double>{-130, -100, -70, -40, -10}));
  }
}

TEST(PlayerRig, JumpingLegsAndTilt) {
  test::Sim sim(ground_room(at(200, kStandY, "invc=0")));
  auto& w = sim.start();
  // These frames let the soldier settle on the ground before the jump key goes down.
  sim.frames(5);
  hold(sim, rt::key::Space, 1);
  sim.frames(2);
  pl1* p = player(sim);
  EXPECT_EQ(p->jump_ry, 12);
  const auto parts = body(w);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts[0].sprite, rt::sprite_id("body0_legs_jump"));
  // The jump tilt raises the gun arm by jump_ry degrees.
  const rt::DrawCall& arm = parts[3];
  EXPECT_EQ(arm.sprite, rt::sprite_id("body0_hands_R"));
  // The aim of 270 plus 90 gives the level arm. A quarter of idle_ru is added for breathing, idle
  // is taken off because the arm may be sinking, and the last 12 is the jump tilt checked above.
  EXPECT_NEAR(arm.angle, 270 + p->idle_ru / 4 + 90 - p->idle + 12, 1e-9);
}

}  // namespace
