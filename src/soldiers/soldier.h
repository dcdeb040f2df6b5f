#pragma once
#include <array>
#include <string_view>

#include "runtime/instance.h"

class object1;
class object5;
class object10;
class object25;
class object26;
class pl1;

namespace rt {
class World;
}

// Where soldiers jump when they run into it, chasing the player.
class jumpmark : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;
};

// One soldier kind's numbers. The fifteen soldiers share one design and
// differ only in these; a chance n is 1 in n per frame (0: never rolled), a
// "rand" the width of a uniform draw [0, rand) added to its base.
struct SoldierParams {
  double heal;           // start health, + [0, 20)
  double alert;          // alerted while the player is nearer than this, sideways
  bool by_height;        // ... or, instead, up or down at any distance sideways
  double approach;       // runs toward a player farther than this; 0 holds its post
  double approach_run;   // the run's length, + [0, 40)
  int bullet_cap;        // fires only while fewer enemy bullets exist
  struct Shot {
    int pellets;
    bool own_bullet;     // object485 rather than object7
    double speed;
    double spread_from, spread_sign, spread_rand;  // ax + 90 + from + sign * [0, rand)
    std::string_view sound;
    double recoil;       // img_shot
  } shot;
  double cooldown;       // tim after a shot
  struct Burst {
    double chance, base, rand;
  } burst1, burst2, lone;  // the later roll wins; the lone shot only while no enemy bullet flies
  double zml;            // alert delay
  double dodge;
  double flee_player;
  double crouch;
  struct Grenade {
    double chance, speed, speed_rand, stock;  // stock + [0, 5)
  } grenade;
  struct Blast {
    double damage, flinch;
    bool stops_run;
  } blast;
  struct Drop {
    double chance;  // 1 always
    void (*make)(::rt::World&, double x, double y);
  };
  std::array<Drop, 10> drops;  // made in order; the unused end is empty
  double character;      // sprite set
  struct Body {
    std::string_view trunk, head, hands_R, hands_L;
  };
  std::array<Body, 2> body;  // by character
  double idle;           // start droop
  bool probe_at_create;  // aims from its first frame
  bool maps_gun;         // the end step picks hands and flash from wer
  bool sight_step;       // measures range and sight before its choices
  bool early_reset;      // its step begins with the end-of-pursuit resets
  bool aura;             // leaves a support aura at every step
  // Its death: the corpse kind made where it fell, moving at 3 along dir.
  void (*corpse)(::rt::World&, double x, double y, double dir);
  std::string_view flash;  // muzzle flash until the end step picks one
};

// Soldiers are drawn behind the player and in front of gore and props.
inline constexpr double kSoldierDepth = 0.5;

// The parts every soldier shares, whatever its set.
struct SoldierLegs {
  std::string_view legs_idle, legs_run_R, legs_run_L, legs_jump, crawl_a, hands_gr;
};
inline constexpr SoldierLegs kSoldierLegs{"soldier_legs_idle", "soldier_legs_run_R", "soldier_legs_run_L",
                                          "soldier_legs_jump",  "soldier_crawl_a",    "soldier_hands_gr"};

// The rifleman, and through it every enemy foot soldier: others hurt, alert,
// heal and count soldiers as object9. Fields keep the names the rest of the
// game reads and writes (pur, heal, hit, runx, asl, target, hlv).
class object9 : public ::rt::Instance {
 public:
  using Base = ::rt::Instance;

  // ---- alert and target ----
  ::rt::KindId target;  // pl1, or the corpse kind once the player died during pursuit
  double pur = 0;     // alerted and pursuing
  double zml = 0;     // alert delay: bursts wait until it is below 0
  double efe = 0;     // target in range and in clear sight
  double efx = 0;     // on screen

  // ---- health and flinch ----
  double heal = 0, b_heal = 0;
  double hlv = 0;  // healed once by a support aura
  double hit = 0;  // flinch 0..60

  // ---- motion ----
  double runx = 0;  // run order: positive runs left, negative right, frames left
  double run = 0, escape = 0, jump = 0;
  double jtimm = 0;   // jump-marker counter
  double jm_tim = 0;  // obstacle-jump lockout

  // ---- fire, aim, crouch, grenade ----
  double asl = 0;  // shots left in the burst
  double tim = 0;  // fire cooldown
  double ax = 270, dir = 0;
  double sight = 0;  // holding its aim
  double cr = 0, crawl = 0;
  double ammo_gr = 0, gr = 0;

  // ---- weapon and pose, for the drawing ----
  double wer = 1;
  double img_gun = 0;
  double gun_pistol = 0, gun_rifle = 1, gun_shotgun = 2;
  ::rt::SpriteId wer_fire;
  double fire_img = 0, img_shot = 0;
  double idle = 0, idle_tim = 0;
  double idl = 0, idle_ru = 0;  // breathing phase and offset
  double ty = 0, rt = 0;        // run-bob phase and offset
  double ru = 0;                // crouch drop
  double jump_ry = 0;
  double img_legs = 0;
  ::rt::SpriteId legs_R, legs_L;
  double character = 0;
  ::rt::SpriteId trunk, head, hands_R, hands_L, legs_idle, legs_run_R, legs_run_L, legs_jump, crawl_a,
      hands_gr;

  // ---- handlers ----
  void create() override;
  void destroy() override;
  void timer(int n) override;
  void begin_step() override;
  void step() override;
  void end_step() override;
  void outside_room() override { instance_destroy(); }
  void draw() override;
  void on_jumpmark(jumpmark& m);
  void on_blast(object26& e);
  void on_danger(object25& puff);
  void on_player(pl1& p);
  void on_probe(object10& p);
  void on_bullet(object5&) { pur = 1; }
  void on_ground(object1&);
  void fields(::rt::FieldVisitor& v) override;

  virtual const SoldierParams& params() const;

 protected:
  bool player_alone() const;
  void clear_spent_run();
  void apply_target();
  void fire();
  void run_order();
  void count_down_run();
  void face_target();
  void settle_on_ground();
  void draw_facing_right();
  void draw_facing_left();
};
