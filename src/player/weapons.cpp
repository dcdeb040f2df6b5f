// Firing, throwing and choosing the weapon, by keyboard (and the touch
// buttons, which act as keys) and by gamepad.
#include "combat/bullets.h"
#include "combat/grenades.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "player/pl1.h"
#include "runtime/world.h"

namespace {

namespace key = ::rt::key;

// Gamepad buttons the weapons answer.
constexpr int kPadFire = 2, kPadWeapon = 4, kPadThrow = 6;

// Weapon codes.
constexpr double kPistol = 0, kRifle = 1, kShotgun = 2, kSniper = 3, kRocket = 4;

struct Sounds {
  ::rt::SoundId pistol, rifle, shotgun, sniper, launch, rocket, launcher;
};
const Sounds& sounds() {
  static const Sounds s{::rt::sound_id("pistol"),      ::rt::sound_id("rifle"),
                        ::rt::sound_id("shotgun"),     ::rt::sound_id("sniper_shot"),
                        ::rt::sound_id("sound8"),      ::rt::sound_id("rocket"),
                        ::rt::sound_id("gr_launcher")};
  return s;
}

}  // namespace

const pl1::FirePath pl1::kPadPath{9, 8, 15, 18, &make_moving<pl1rocket>};

void pl1::key_pressed(int k) {
  if (k == key::letter('X')) {
    if (globals().bomba == 1) throw_input(traits().key_path);
  } else if (k == key::letter('A')) {
    next_unlocked_weapon();
  } else if (k == key::letter('N')) {
    // In the last room of the order there is no next one: nothing happens.
    world().next_room();
  }
}

void pl1::weapon_key_held(int k) {
  if (k == key::letter('Z')) {
    fire(traits().key_path);
  } else if (k >= key::digit(1) && k <= key::digit(5)) {
    wer = k - key::digit(1);  // no unlock test
  }
}

void pl1::weapon_button_held(int b) {
  if (b == kPadFire)
    fire(kPadPath);
  else if (b == kPadThrow)
    throw_input(kPadPath);
  else if (b == kPadWeapon)
    next_weapon_pad();
}

void pl1::begin_shot(double* count, double recoil) {
  if (count) *count -= 1;
  if (img_shot == 0) img_shot = recoil;
  tim = gunspeed;
}

void pl1::end_shot(::rt::SoundId sound) {
  fire_img = 1;
  play_sound(sound);
}

void pl1::fire(const FirePath& path) {
  // The first press with the sniper rifle only raises the scope.
  if (leader == 0 && sniper == 0 && wer == kSniper) {
    sniper = 1;
    tim = 10;
  }
  // The shot tests the `ammo` and sets the `tim` the last end step left.
  if (!(leader == 0 && ammo > 0)) return;
  if (tim < 0) {
    idle = 0;
    sight = 1;
    set_timer(1, 12);
    const Sounds& s = sounds();
    const double mx = muzzle_x(), my = muzzle_y();
    const double aim = ax + 90;
    if (tt == 0) {
      if (sniper == 1 && wer == kSniper) {
        begin_shot(&sniper_ammo, 20);
        create_moving<object5>(mx, my, 40, aim);
        end_shot(s.sniper);
      }
      if (wer == kPistol) {
        begin_shot(nullptr, 10);
        create_moving<object5>(mx, my, 30, aim + random_range(-2, 2));
        end_shot(s.pistol);
      }
      if (count<pl1rocket>() == 0 && wer == kRocket) {
        // The rocket lives by sound8, so it plays before the rocket exists.
        rocket_ammo -= 1;
        play_sound(s.launch);
        play_sound(s.rocket);
        begin_shot(nullptr, 30);
        path.rocket(*this, mx, my, 20, aim + random_range(-2, 2));
        fire_img = 1;
      }
      if (wer == kShotgun) {
        begin_shot(&shotgun_ammo, 25);  // one shell, whatever the pellets
        for (int i = 0; i < path.pellets; ++i) create_moving<object5>(mx, my, 35, aim + random_range(-12, 12));
        end_shot(s.shotgun);
      }
    }
    // The rifle alone repeats while held.
    if (wer == kRifle) {
      begin_shot(&rifle_ammo, 10);
      create_moving<object5>(mx, my, 31, aim - 4 + random(path.rifle_spread));
      end_shot(s.rifle);
    }
  }
  // Held, the latch stays up; it drops two frames after the input stops.
  tt = 1;
  set_timer(5, 2);
}

void pl1::throw_input(const FirePath& path) {
  if (leader == 1) return;
  sniper = 0;
  // With the rifle the launcher goes first; grenades only once its shells are out.
  if (granade > 0 && gr < 1 && (wer != kRifle || alt_rifle_ammo == 0)) {
    granade -= 1;
    gr = 6;
    create_moving<object12>(x, y - 13, path.grenade_speed, dir == 180 ? 180 : 0);
  }
  if (wer == kRifle && alt_rifle_ammo > 0 && tim < 0) {
    img_shot = 20;
    idle = 0;
    sight = 1;
    set_timer(1, 7);
    tim = 15;
    alt_rifle_ammo -= 1;
    play_sound(sounds().launcher);
    create_moving<object38>(x, muzzle_y(), path.shell_speed, ax + 90);
  }
}

void pl1::next_unlocked_weapon() {
  const double n = globals().livello;
  if (!(n == 1 || n == 2 || n == 3 || n == 4)) return;
  wer += 1;
  // A weapon above the unlocked ones climbs on to 5, which the end step turns into 0.
  if (wer == n + 1) wer = 0;
}

void pl1::next_weapon_pad() {
  // One step per press: the latch drops two frames after the button is let go.
  if (wr_timm == 0) wer += 1;
  wr_timm = 1;
  set_timer(6, 2);
}
