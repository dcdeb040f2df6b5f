#pragma once
#include <array>
#include <string_view>

#include "combat/explosion.h"
#include "combat/particles.h"
#include "combat/shot.h"
#include "frame/terrain.h"
#include "runtime/world.h"

// The bullet speed code: a bullet's creation speed, tested for exact
// equality, picks its damage, sprite and head start. Every shooter fires each
// weapon at one exact speed, so the speed is the weapon.
struct SpeedCode {
  double speed;
  bool player_set;  // false: the player bullet keeps dam 0 and its own sprite
  double player_dam;
  std::string_view player_sprite;
  double enemy_dam;
  std::array<std::string_view, 2> enemy_sprite;  // object7, object485; empty: own sprite
  double enemy_timer;                            // frames hidden at the muzzle
  bool head_start;
};

inline constexpr std::array<SpeedCode, 5> kSpeedCode{{
    {30, true, 20, "sprite13", 2, {"sprite13", "sanbullet"}, 2, false},
    {31, true, 27, "sprite15", 3, {"sprite15", "sanbullet"}, 2, false},
    {35, true, 30, "sprite19", 3, {"sprite19", "sprite19"}, 2, true},
    {38, false, 0, "", 5, {"sprite119", "sprite119"}, 1, false},
    {40, true, 500, "sprite83", 4, {"", ""}, 2, false},
}};
inline constexpr double kEnemyDamOther = 4;  // enemy bullets at any other speed
inline constexpr double kEnemyTimerOther = 2;

// The row for a creation speed, if any.
const SpeedCode* speed_code(double speed);

namespace combat {

// Five blood droplets at (px, py): one drifting back toward the shooter, one
// carried on, three scattered.
void blood_spray(const rt::Instance& shot, double px, double py);
// sound10, and with chance 1 in 2 sound11 over it.
void hit_sound(const rt::Instance& shot);
// A real in [dam, 3 dam).
double spread_damage(const Shot& shot);
// Changes the bullet into an impact in place; the bullet is gone after this.
object27* become_impact(Shot& shot);

}  // namespace combat

// What every bullet does: shows itself after its head start, leaves with
// the view and turns into an impact on the ground.
class Bullet : public Shot {
 public:
  using Base = Shot;
  void timer(int i) override {
    if (i == 0) visible = true;
  }
  void outside_view() override { instance_destroy(); }

  void on_ground(object1&) { combat::become_impact(*this); }
};

// Player bullet.
class object5 : public Bullet {
 public:
  using Base = Bullet;
  void create() override;
  // Machines it cannot go through: lanciam, elicottero, jeep, ocannon, armour.
  void on_armour(rt::Instance&) { combat::become_impact(*this); }
  // An enemy soldier (object9 and every kind answering as it).
  template <class Soldier>
  void on_soldier(Soldier& s);
  // A mounted gun (hmg_obj, gunpost): only a manned one stops the bullet.
  template <class Gun>
  void on_gun(Gun& g);
  // The gun tower object73 takes its own loss; the bullet only sparks.
  void on_tower(rt::Instance&);
  // The wooden crate object42, which chips into Chip (object45).
  template <class Chip, class Crate>
  void on_crate(Crate& c);
  // The tutorial barrel object72: its own destroy handler makes the blast.
  void on_barrel(rt::Instance& b) {
    b.instance_destroy();
    combat::become_impact(*this);
  }
};

// Enemy bullets share one design; the twin differs only in its sprites.
class EnemyBullet : public Bullet {
 public:
  using Base = Bullet;
  void create() override;
  // The player (pl1 and the kinds answering as it); Hud is the heads-up
  // display kind whose hit flash every hit raises.
  template <class Player, class Hud>
  void on_player(Player& p);
  template <class Chip, class Crate>
  void on_crate(Crate& c);

 protected:
  virtual int column() const = 0;  // which of the speed code's enemy sprites
};

class object7 : public EnemyBullet {
 public:
  using Base = EnemyBullet;

 protected:
  int column() const override { return 0; }
};

class object485 : public EnemyBullet {
 public:
  using Base = EnemyBullet;

 protected:
  int column() const override { return 1; }
};

// ---- contact handlers written against kinds that register elsewhere ----

namespace combat {
template <class Chip, class Crate>
void chip_crate(Shot& shot, Crate& c) {
  for (int i = 0; i < 2; ++i) {
    const double cx = c.x + shot.random(64);
    const double cy = c.y + shot.random(30);
    shot.create<Chip>(cx, cy);
  }
  c.heal -= spread_damage(shot);
  become_impact(shot);
}
}  // namespace combat

template <class Soldier>
void object5::on_soldier(Soldier& s) {
  combat::blood_spray(*this, s.x, y);
  if (chance(4)) s.runx = 0;
  s.heal -= combat::spread_damage(*this);
  s.hit += 10;
  if (chance(6)) s.hit += 15;
  if (chance(10)) s.hit += 30;
  combat::hit_sound(*this);
  instance_destroy();
}

template <class Gun>
void object5::on_gun(Gun& g) {
  if (g.use != 1) return;  // unmanned: flies on
  combat::blood_spray(*this, g.x + 30, y);
  g.heal -= combat::spread_damage(*this);
  if (chance(3)) g.hit += 10;
  if (chance(6)) g.hit += 15;
  if (chance(10)) g.hit += 30;
  combat::hit_sound(*this);
  instance_destroy();
}

template <class Chip, class Crate>
void object5::on_crate(Crate& c) {
  combat::chip_crate<Chip>(*this, c);
}

template <class Player, class Hud>
void EnemyBullet::on_player(Player& p) {
  world().template each<Hud>([](Hud& h) { h.frame += 2; });
  combat::blood_spray(*this, p.x, y);
  bool soft = false;  // any live player still below 30 flinches the touched one
  world().template each<Player>([&soft](Player& q) {
    if (q.hit < 30) soft = true;
  });
  if (soft) p.hit += 10;
  p.heal -= dam;
  combat::hit_sound(*this);
  instance_destroy();
}

template <class Chip, class Crate>
void EnemyBullet::on_crate(Crate& c) {
  combat::chip_crate<Chip>(*this, c);
}
