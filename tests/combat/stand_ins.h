#pragma once
// Small test-only kinds that meet the combat kinds the way the soldiers, the
// machines, the props and the heads-up display will: each one's own handler
// calls the shot's real contact handler, so the collision stage drives it.
#include <functional>
#include <string>

#include "combat/bullets.h"
#include "combat/explosion.h"
#include "combat/grenades.h"
#include "combat/probe.h"
#include "combat/rockets.h"
#include "combat/shell.h"
#include "runtime/kinds.h"
#include "support/sim.h"

namespace stand_in {

// The heads-up display: its frame is the hit flash. No sprite, so the
// runtime never animates it.
class tk_hud : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class tk_player : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heal = 100, hit = 0, crawl = 0;
  void on_enemy_bullet(object7& b) { b.on_player<tk_player, tk_hud>(*this); }
  void on_twin_bullet(object485& b) { b.on_player<tk_player, tk_hud>(*this); }
  void on_enemy_grenade(object80& g) { g.on_player(*this); }
  void on_blast(object26& e) {
    if (!e.damaging()) return;
    heal -= 35;
    hit = 40;
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("heal", heal);
    v.field("hit", hit);
    v.field("crawl", crawl);
  }
};

// Probes aimed at the stand-in player, answering as the real probe kinds.
class tk_probe : public object10 {
 public:
  using Base = object10;
  void create() override { aim<tk_player>(); }
};
class tk_probe_s : public object10s {
 public:
  using Base = object10s;
  void create() override { aim<tk_player>(); }
};

class tk_soldier : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heal = 2000, hit = 0, runx = 7, ax = -1;
  double probing = 0;  // 1: makes a probe at itself every end step, as a pursuing soldier
  void end_step() override {
    if (probing == 1) world().create<tk_probe>(x, y);
  }
  void on_bullet(object5& b) { b.on_soldier(*this); }
  void on_grenade(object12& g) { g.on_soldier(*this); }
  void on_shell(object38& s) { s.on_soldier(*this); }
  template <class R>
  void on_rocket(R& r) {
    r.on_body(*this);
  }
  void on_probe(object10& p) { ax = p.direction(); }
  void on_blast(object26& e) {
    if (!e.damaging()) return;
    heal -= 600;
    hit = 40;
  }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("heal", heal);
    v.field("hit", hit);
    v.field("runx", runx);
    v.field("ax", ax);
    v.field("probing", probing);
  }
};

// A mounted gun: its heal is its crew's.
class tk_gun : public rt::Instance {
 public:
  using Base = rt::Instance;
  double use = 1, heal = 200, hit = 0;
  void on_bullet(object5& b) { b.on_gun(*this); }
  void on_rocket(pl1rocket& r) { r.on_body(*this); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("use", use);
    v.field("heal", heal);
    v.field("hit", hit);
  }
};

class tk_tower : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_bullet(object5& b) { b.on_tower(*this); }
  void on_rocket(pl1rocket& r) { r.on_stop(*this); }
};

class tk_chip : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class tk_crate : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heal = 1000;
  void on_bullet(object5& b) { b.on_crate<tk_chip>(*this); }
  void on_enemy_bullet(object7& b) { b.on_crate<tk_chip>(*this); }
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("heal", heal);
  }
};

class tk_barrel : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_bullet(object5& b) { b.on_barrel(*this); }
};

class tk_armour : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_bullet(object5& b) { b.on_armour(*this); }
};

class tk_launcher : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_grenade(object12& g) { g.on_launcher(*this); }
  void on_shell(object38& s) { s.on_launcher(*this); }
};

// A machine that swallows a blast at its first contact.
class tk_machine : public rt::Instance {
 public:
  using Base = rt::Instance;
  void on_blast(object26& e) { e.instance_destroy(); }
};

// Runs a test's code in its step: a shooter firing from inside the frame.
class tk_hook : public rt::Instance {
 public:
  using Base = rt::Instance;
  std::function<void(tk_hook&)> on_step;
  void step() override {
    if (on_step) on_step(*this);
  }
};

inline void register_kinds() {
  game::register_all();
  auto& c = rt::Catalogue::get();
  c.describe_sprite("tk_body", 20, 40, 10, 40);  // feet at the origin
  c.describe_sprite("tk_block", 64, 30, 0, 0);
  rt::add_kind<tk_hud>("tk_hud");
  rt::add_kind<tk_player>("tk_player")
      .sprite("tk_body")
      .collide(&tk_player::on_enemy_bullet)
      .collide(&tk_player::on_twin_bullet)
      .collide(&tk_player::on_enemy_grenade)
      .collide(&tk_player::on_blast);
  rt::add_kind<tk_probe, object10>("tk_probe").sprite("object10").visible(false);
  rt::add_kind<tk_probe_s, object10s>("tk_probe_s").sprite("object10s").visible(false);
  rt::add_kind<tk_soldier>("tk_soldier")
      .sprite("tk_body")
      .collide(&tk_soldier::on_bullet)
      .collide(&tk_soldier::on_grenade)
      .collide(&tk_soldier::on_shell)
      .collide(&tk_soldier::on_rocket<pl1rocket>)
      .collide(&tk_soldier::on_rocket<object494>)
      .collide(&tk_soldier::on_rocket<pl3rocket>)
      .collide(&tk_soldier::on_rocket<pl4rocket>)
      .collide(&tk_soldier::on_probe)
      .collide(&tk_soldier::on_blast);
  rt::add_kind<tk_gun>("tk_gun").sprite("tk_body").collide(&tk_gun::on_bullet).collide(&tk_gun::on_rocket);
  rt::add_kind<tk_tower>("tk_tower").sprite("tk_body").collide(&tk_tower::on_bullet).collide(&tk_tower::on_rocket);
  rt::add_kind<tk_chip>("tk_chip");
  rt::add_kind<tk_crate>("tk_crate")
      .sprite("tk_block")
      .collide(&tk_crate::on_bullet)
      .collide(&tk_crate::on_enemy_bullet);
  rt::add_kind<tk_barrel>("tk_barrel").sprite("tk_body").collide(&tk_barrel::on_bullet);
  rt::add_kind<tk_armour>("tk_armour").sprite("tk_block").collide(&tk_armour::on_bullet);
  rt::add_kind<tk_launcher>("tk_launcher")
      .sprite("tk_block")
      .collide(&tk_launcher::on_grenade)
      .collide(&tk_launcher::on_shell);
  rt::add_kind<tk_machine>("tk_machine").sprite("tk_block").collide(&tk_machine::on_blast);
  rt::add_kind<tk_hook>("tk_hook");
  rt::KindTable::get().finalize();
}

// An open room of the given size with view 0 over all of it, plus `rest`.
inline std::string room(int w, int h, const std::string& rest = "") {
  return "name t\nsize " + std::to_string(w) + " " + std::to_string(h) + "\nview 0 0 0 " + std::to_string(w) +
         " " + std::to_string(h) + "\n" + rest;
}
// A floor of ground cells whose top is at y = h - 32.
inline std::string ground_row(int w, int h) {
  return "legend = object1 merge\ngrid 32 32 0 " + std::to_string(h - 32) + "\n" + std::string(static_cast<size_t>(w / 32), '=') +
         "\nendgrid\n";
}

}  // namespace stand_in
