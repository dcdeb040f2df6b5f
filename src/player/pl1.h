#pragma once
#include <array>

#include "runtime/instance.h"

class object1;
class oneway;
class ladder;
class object26;
namespace assets {
struct BodyPart;
}

// Makes an instance of K where `from` asks: lets a constant table name a kind to make.
template <class K>
::rt::Instance* make_at(const ::rt::Instance& from, double x, double y) {
  return from.create<K>(x, y);
}
template <class K>
::rt::Instance* make_moving(const ::rt::Instance& from, double x, double y, double speed, double dir) {
  return from.create_moving<K>(x, y, speed, dir);
}

// What one playable character's soldier does its own way. Every player kind
// runs pl1's code over one of these.
struct CharacterTraits {
  using Make = ::rt::Instance* (*)(const ::rt::Instance& from, double x, double y);
  using Launch = ::rt::Instance* (*)(const ::rt::Instance& from, double x, double y, double speed, double dir);
  // The keys and the gamepad differ only in these (and in the grenade key's unlock test).
  struct FirePath {
    int pellets;           // per shotgun shell
    double rifle_spread;   // rifle shots leave along ax + 90 - 4 + [0, spread)
    double grenade_speed;  // hand grenade
    double shell_speed;    // launcher shell
    Launch rocket;         // made only while no pl1rocket flies, whatever it makes
  };
  double number;  // the global.character under which create takes the body set
  const std::array<assets::BodyPart, 10>* body;
  Make corpse;
  FirePath key_path;
  double up_key_step;     // aim step of the Up key
  double stick_air_step;  // aim step of the stick pointing down in a jump
  bool tutorial_prompts;  // the jump and fire buttons show the tutorial prompts' state
};

// The soldier the player leads. Horizontal moves are steps of position made by
// the controls; the runtime's motion only carries the vertical speed that
// jumps, gravity and landings set. Its run bob is named `rt`, so the runtime's
// namespace is spelt `::rt` in its code.
class pl1 : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;

  // ---- read and changed by other kinds ----
  double heal = 100;
  double hit = 0;  // flinch, a multiple of 5, tilts the drawn body
  double dir = 0;  // 0 right, 180 left
  double crawl = 0;
  double sniper = 0;
  double wer = 0;  // weapon code 0..4
  double ammo = 0;
  double rifle_ammo = 200, shotgun_ammo = 200, sniper_ammo = 200, rocket_ammo = 200;
  double granade = 10, alt_rifle_ammo = 10;

  // ---- its own ----
  double ax = 270;  // aim; shots leave along ax + 90
  double jump = 0, run = 0;
  double leader = 0;  // on a ladder
  double ld = 0;      // ladder request, 5 frames after Up or Down
  double one_way_pl = 0;
  double sg = 0;  // aim return under way
  double sight = 0;
  double lad = -1;  // the stick's direction code this frame
  double invc = 60;
  double agr = 1;  // opacity of the drawn body
  double tim = 0, gunspeed = 0, tt = 0, wr_timm = 0;
  double img_gun = 0;
  double gun_pistol = 0, gun_rifle = 1, gun_shotgun = 2, gun_sniper = 3, gun_rpg = 4;
  ::rt::SpriteId wer_fire;
  double fire_img = 0, img_shot = 0, gr = 0;
  double idle = 0, idle_tim = 0;
  double idl = 0, idle_ru = 0;  // breathing phase and offset
  double ty = 0, rt = 0;        // running phase and bob
  double ru = 0;                // crouch drop
  double jump_ry = 0;
  double img_legs = 0;
  ::rt::SpriteId legs_R, legs_L;
  double ld_img = 0;
  double gui_width = 960, gui_height = 640;

  // The body's part sprites.
  ::rt::SpriteId trunk, head, hands_R, hands_L, legs_idle, legs_run_R, legs_run_L, legs_jump, crawl_a,
      hands_gr;

  // ---- handlers ----
  void create() override;
  void destroy() override;
  void timer(int i) override;
  void begin_step() override;
  void step() override;
  void end_step() override;
  void outside_room() override;
  void on_ground(object1& g);
  void on_oneway(oneway& p);
  void on_ladder(ladder& l);
  // A blast hurts only in the collision stage in which its frame is 1.
  void on_blast(object26& blast);

  void key_pressed(int key) override;
  void key_held(int key) override;
  void button_held(int button) override;
  void user_event(int n) override;
  void gui_draw_end() override;
  void draw() override;

  void fields(::rt::FieldVisitor& v) override;

  // The character this soldier is; the other player kinds give their own.
  virtual const CharacterTraits& traits() const;

 protected:
  // The controls, shared by keys, gamepad and stick.
  void walk(int side, double ground_step);
  void reach_up();
  void aim_up(double step);
  void aim_down(double air_step);
  void aim_diagonal();
  void jump_input(double from_ground, double from_platform);
  void land();
  void set_facing_legs(::rt::SpriteId s);
  void draw_facing_right();
  void draw_facing_left();

  // Weapons (weapons.cpp). The gamepad's path is the same for every character.
  using FirePath = CharacterTraits::FirePath;
  static const FirePath kPadPath;
  void weapon_key_held(int key);
  void weapon_button_held(int button);
  void fire(const FirePath& path);
  void throw_input(const FirePath& path);
  void next_unlocked_weapon();
  void next_weapon_pad();
  // The shots share their bookkeeping; `count` is the weapon's own stock, or
  // null for the pistol's endless one.
  void begin_shot(double* count, double recoil);
  void end_shot(::rt::SoundId sound);
  // Shots leave 10 pixels behind the origin, at the gun's height this frame.
  double muzzle_x() const { return dir == 180 ? x + 10 : x - 10; }
  double muzzle_y() const { return y - 15 + ru + vspeed(); }
};
