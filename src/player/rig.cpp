// The body rig: the soldier is drawn from its part sprites, each placed and
// turned by linear mixes of the aim, the run bob, the breathing, the recoil,
// the jump tilt and the flinch. Left and right have formulas of their own.
#include "player/pl1.h"
#include "runtime/world.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;
}

void pl1::draw() {
  // Climbing replaces the whole rig, so aim, recoil and flinch do not show on a ladder.
  if (leader == 1) {
    static const ::rt::SpriteId climbing = ::rt::sprite_id("sprite133");
    // The ladder pose never blinks.
    canvas().sprite(climbing, ld_img, x, y, 1, 1, 0, kWhite, 1);
    return;
  }
  if (dir == 0)
    draw_facing_right();
  else
    draw_facing_left();
}

// Parts are drawn back to front, so the order of the calls decides what covers what. The constants
// cancel at level aim: with ax at 270 and the other terms at zero, the trunk turns 270 / 3 - 90 =
// 0, the hands 360, and the head sits at x - 12 + 12 = x.
void pl1::draw_facing_right() {
  static const ::rt::SpriteId scope = ::rt::sprite_id("sprite84");
  auto& c = canvas();
  if (sniper == 1) c.sprite(scope, 0, x, y - 13 + ru, 10, 1, ax + 90 + img_shot, kWhite, agr);
  c.sprite(legs_R, img_legs, x, y + ru, 1, 1.1, -hit / 20, kWhite, agr);
  c.sprite(trunk, 0, x - 2, y + ru - 4 + rt, 1, 1,
           ax / 3 - rt - 90 - idle_ru / 2 + hit / 2 - jump_ry / 2 + img_shot / 3 - 4 * gr, kWhite, agr);
  c.sprite(
      head, 0,
      x + 0.5 * gr + idle_ru / 4 - img_shot / 12 + jump_ry / 10 - rt / 3 - (ax + 90) / 30 + 12 + hit / 20,
      y + idle_ru / 4 + jump_ry / 10 + ru - 9 + rt, 1, 1, ax / 1.5 + 172 + hit, kWhite, agr);
  const double arm_x = x - img_shot / 5 - rt - ax / 17 + 15 + hit / 10;
  const double arm_y = y + idle_ru / 4 - rt / 3 + ru + rt;
  // The gun hands give way to the grenade arm drawn last. Both would show only for a gr between 0
  // and 1.
  if (gr < 1)
    c.sprite(hands_R, img_gun, arm_x, arm_y - 14, 1, 1,
             ax + idle_ru / 4 + 90 - idle - hit / 10 + jump_ry + img_shot + 4 * rt, kWhite, agr);
  // The crouched legs are drawn a second time so that they also cover the trunk, head and gun
  // hands.
  if (crawl == 1) c.sprite(legs_R, 0, x, y + ru, 1, 1, -hit / 20, kWhite, agr);
  if (fire_img >= 1)
    c.sprite(wer_fire, fire_img, x - img_shot / 8 - rt - ax / 17 + 15 + hit / 10, y - rt / 3 + ru + rt - 15,
             1, 1, ax + 90 - idle - hit / 10 + jump_ry + img_shot / 3, kWhite, agr);
  if (gr > 0) c.sprite(hands_gr, 0, arm_x, arm_y - 13, 1, 1, 30 * gr - 20, kWhite, agr);
}

// Uses sub-image 1 of trunk and head, and level is now ax 90: the trunk turns 90 / 3 - 30 = 0 and
// the head 90 / 1.5 - 52 = 8, the mirror of the 352 it has facing right.
void pl1::draw_facing_left() {
  static const ::rt::SpriteId scope = ::rt::sprite_id("sprite84");
  auto& c = canvas();
  if (sniper == 1) c.sprite(scope, 0, x, y - 11 + ru, 10, 1, ax + 90 - img_shot, kWhite, agr);
  c.sprite(legs_L, img_legs, x, y + ru, 1, 1.1, hit / 20, kWhite, agr);
  c.sprite(trunk, 1, x + 2, y + ru - 4 - rt, 1, 1,
           ax / 3 - 2 * rt - 30 + idle_ru / 2 - hit / 2 - img_shot / 3 + 4 * gr, kWhite, agr);
  c.sprite(head, 1,
           x + 0.5 * gr - idle_ru / 4 + img_shot / 12 - jump_ry / 10 - rt / 3 - ax / 30 - hit / 20 + 3,
           y + idle_ru / 4 + jump_ry / 10 - 9 + ru - rt, 1, 1, ax / 1.5 - 52 - hit, kWhite, agr);
  const double arm_y = y + idle_ru / 4 - rt / 3 + ru - rt;
  if (gr < 1)
    c.sprite(hands_L, img_gun, x + img_shot / 5 - rt - ax / 23 + 5 + hit / 10, arm_y - 14, 1, 1,
             ax - idle_ru / 4 - 90 + idle - hit / 10 - jump_ry - img_shot + 4 * rt, kWhite, agr);
  // Facing left the crouch overlay does not blink.
  if (crawl == 1) c.sprite(legs_L, 1, x, y + ru, 1, 1, hit / 20, kWhite, 1);
  // The flash has no left-facing sprite of its own, so it is turned instead: ax - 270 is the shot
  // direction ax + 90 less a full turn, giving -180 at level aim.
  if (fire_img >= 1)
    c.sprite(wer_fire, fire_img, x + img_shot / 8 - rt - ax / 51 + 2 - hit / 10, y - rt / 3 + ru - rt - 15, 1,
             1, ax - 270 + idle - hit / 10 - jump_ry - img_shot / 3, kWhite, agr);
  if (gr > 0)
    c.sprite(hands_gr, 1, x + img_shot / 5 - rt - ax / 51 + 2 - hit / 10, arm_y - 13, 1, 1, 20 - 30 * gr,
             kWhite, agr);
}
