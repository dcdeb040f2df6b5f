/*
 * Turns a bullet's creation speed into its damage, sprite and muzzle delay, and supplies the
 * blood, sound and damage helpers its contact handlers share. Both `create` handlers hide the
 * bullet, arm timer 0 to show it, then look up their row. The speed must already be set when
 * `create` runs, because the row is picked there.
 */
#include "combat/bullets.h"

#include "combat/sounds.h"

const SpeedCode* speed_code(double speed) {
  for (const SpeedCode& c : kSpeedCode)
    if (c.speed == speed) return &c;
  return nullptr;
}

namespace {
// Sprite ids of the speed code, looked up once.
struct CodeSprites {
  std::array<rt::SpriteId, kSpeedCode.size()> player;
  std::array<std::array<rt::SpriteId, 2>, kSpeedCode.size()> enemy;
};
const CodeSprites& code_sprites() {
  static const CodeSprites s = [] {
    CodeSprites c;
    for (size_t i = 0; i < kSpeedCode.size(); ++i) {
      const SpeedCode& r = kSpeedCode[i];
      if (!r.player_sprite.empty()) c.player[i] = rt::sprite_id(r.player_sprite);
      for (size_t k = 0; k < 2; ++k)
        if (!r.enemy_sprite[k].empty()) c.enemy[i][k] = rt::sprite_id(r.enemy_sprite[k]);
    }
    return c;
  }();
  return s;
}
// Takes only a non-null result of `speed_code`: the subtraction is an index because the pointer
// lies inside `kSpeedCode`.
size_t row_index(const SpeedCode* c) { return static_cast<size_t>(c - kSpeedCode.data()); }

void set_code_sprite(rt::Instance& o, rt::SpriteId s) {
  if (!s.valid()) return;  // the kind keeps its own
  o.sprite = s;
  o.frame = 0;
  o.anim_speed = 1;
}

// Pellets start up to two frames of their own travel ahead of the muzzle.
void head_start(Shot& o) {
  // `ex` must be drawn first. At speed 35 with `ex` 1.5, a pellet starts 52.5 pixels ahead.
  o.x += o.hspeed() * o.ex;
  o.y += o.vspeed() * o.ex;
}
}  // namespace

namespace combat {

void blood_spray(const rt::Instance& shot, double px, double py) {
  const double d = shot.direction();
  shot.create_moving<object11>(px, py, -2, d);
  shot.create_moving<object11>(px, py, 10, d);
  for (int i = 0; i < 3; ++i) {
    // Separate locals fix the order of the two draws; as call arguments their order would be
    // unspecified.
    const double s = 2 + shot.random(3);
    const double dir = shot.random(360);
    shot.create_moving<object11>(px, py, s, dir);
  }
}

void hit_sound(const rt::Instance& shot) {
  shot.play_sound(sounds::hit());
  if (shot.chance(2)) shot.play_sound(sounds::squelch());
}

// A `dam` of 20 gives 20 up to just under 60; a `dam` of 0 stays 0.
double spread_damage(const Shot& shot) { return shot.dam + shot.dam * shot.random(2); }

object27* become_impact(Shot& shot) { return shot.change_kind<object27>(true); }

}  // namespace combat

void object5::create() {
  angle = direction();
  scale_x = scale_y = 1;
  visible = false;
  set_timer(0, 1);
  ex = random(2);
  const SpeedCode* c = speed_code(speed());
  if (!c || !c->player_set) return;  // no damage value: dam stays 0
  dam = c->player_dam;
  set_code_sprite(*this, code_sprites().player[row_index(c)]);
  if (c->head_start) head_start(*this);
}

void EnemyBullet::create() {
  ex = random(2);
  angle = direction();
  scale_x = scale_y = 1;
  visible = false;
  // Defaults come first, so an unlisted speed such as 33 still deals 4; a matching row overrides
  // both.
  set_timer(0, kEnemyTimerOther);
  dam = kEnemyDamOther;
  const SpeedCode* c = speed_code(speed());
  if (!c) return;
  dam = c->enemy_dam;
  set_timer(0, c->enemy_timer);
  set_code_sprite(*this, code_sprites().enemy[row_index(c)][static_cast<size_t>(column())]);
  if (c->head_start) head_start(*this);
}

void object5::on_tower(rt::Instance&) {
  for (int i = 0; i < 4; ++i) world().create<object79>(x, y);
  instance_destroy();
}
