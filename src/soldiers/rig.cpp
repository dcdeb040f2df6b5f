// The enemy soldier's body rig: the player's, part for part, but never
// blinking, with no scope line and no ladder, and with the gun arm kept while
// a grenade is thrown, so a throwing soldier shows both arms. The head, trunk
// and arms sit a little differently from the player's.
#include "runtime/world.h"
#include "soldiers/soldier.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;
}

void object9::draw() {
  if (dir == 0)
    draw_facing_right();
  else
    draw_facing_left();
}

void object9::draw_facing_right() {
  auto& c = canvas();
  c.sprite(legs_R, img_legs, x, y + ru, 1, 1.1, hit / 20, kWhite, 1);
  c.sprite(trunk, 0, x - 2, y + ru - 4 + rt, 1, 1,
           ax / 3 - rt - 90 - idle_ru / 2 + hit / 2 - jump_ry / 2 + img_shot / 3, kWhite, 1);
  c.sprite(head, 0, x + idle_ru / 4 - img_shot / 12 + jump_ry / 10 - rt / 3 - (ax + 90) / 30 + 12 - hit / 20,
           y + idle_ru / 4 + jump_ry / 10 + ru - 9 + rt, 1, 1, ax / 1.5 + 175 + hit, kWhite, 1);
  const double arm_y = y + idle_ru / 4 - rt / 3 + ru + rt;
  c.sprite(hands_R, img_gun, x - img_shot / 5 - rt - ax / 17 + 15 - hit / 10, arm_y - 13, 1, 1,
           ax + idle_ru / 4 + 90 - idle - hit / 10 + jump_ry + img_shot + 4 * rt, kWhite, 1);
  if (crawl == 1) c.sprite(legs_R, 0, x, y + ru, 1, 1, -hit / 20, kWhite, 1);
  if (fire_img >= 1)
    c.sprite(wer_fire, fire_img, x - img_shot / 8 - rt - ax / 17 + 15 + hit / 10, y - rt / 3 + ru + rt - 15,
             1, 1, ax + 90 - idle - hit / 10 + jump_ry + img_shot / 3, kWhite, 1);
  if (gr > 0)
    c.sprite(hands_gr, 0, x - img_shot / 5 - rt - ax / 17 + 15 + hit / 10, arm_y - 13, 1, 1, 30 * gr - 20,
             kWhite, 1);
}

void object9::draw_facing_left() {
  auto& c = canvas();
  c.sprite(legs_L, img_legs, x, y + ru, 1, 1.1, hit / 20, kWhite, 1);
  c.sprite(trunk, 1, x + 2, y + ru - 4 - rt, 1, 1,
           ax / 3 - 2 * rt - 30 + idle_ru / 2 - hit / 2 - img_shot / 3, kWhite, 1);
  c.sprite(head, 1, x - idle_ru / 4 + img_shot / 12 - jump_ry / 10 - rt / 3 - ax / 30 + hit / 20 + 3,
           y + idle_ru / 4 + jump_ry / 10 - 9 + ru - rt, 1, 1, ax / 1.5 - 50 - hit, kWhite, 1);
  const double arm_y = y + idle_ru / 4 - rt / 3 + ru - rt;
  c.sprite(hands_L, img_gun, x + img_shot / 5 - rt - ax / 51 + 2 + hit / 10, arm_y - 13, 1, 1,
           ax - idle_ru / 4 - 90 + idle - hit / 10 - jump_ry - img_shot + 4 * rt, kWhite, 1);
  if (crawl == 1) c.sprite(legs_L, 1, x, y + ru, 1, 1, hit / 20, kWhite, 1);
  if (fire_img >= 1)
    c.sprite(wer_fire, fire_img, x + img_shot / 8 - rt - ax / 51 + 2 - hit / 10, y - rt / 3 + ru - rt - 15, 1,
             1, ax - 270 + idle - hit / 10 - jump_ry - img_shot / 3, kWhite, 1);
  if (gr > 0)
    c.sprite(hands_gr, 1, x + img_shot / 5 - rt - ax / 51 + 2 - hit / 10, arm_y - 13, 1, 1, 20 - 30 * gr,
             kWhite, 1);
}
