/*
 * Carries a death from the first toss to the player's return. The body is thrown up and scatters
 * its remains at creation, then body and remains fall, spin and slide to rest under the same kind
 * of step and ground handler. Timer 0 ends the scene: it makes the next player, then clears bodies
 * and remains together.
 */
#include "player/corpse.h"

#include "combat/particles.h"
#include "frame/camera.h"
#include "frame/terrain.h"
#include "runtime/world.h"

void object30::create() {
  for (int i = 0; i < 3; ++i) world().create<object34>(x, y);
  static const rt::SoundId thud = rt::sound_id("sound9");
  world().sound.play(thud);
  er = random(360);
  const double d = random(360);
  set_motion(2 + random(3), d);
  // set_motion sets both speed components, so the lift has to come after it: a throw of 4 straight
  // down still leaves with a vertical speed of -6.
  set_vspeed(vspeed() - 10);  // thrown upward
  world().create<object33>(x, y);
  world().create<object33>(x, y);
  world().create<object32>(x, y);
  world().create<object32>(x, y);
  world().create<object31>(x, y);
  world().create<object31>(x, y);
  set_timer(0, 30);
}

void object30::step() {
  fall_like_a_body(*this);
  if (vspeed() != 0) er += 15;
  scale_x = scale_y = 1;
  angle = er;
  friction = vspeed() == 0 ? 0.6 : 0;
  if (speed() > 5) world().create<object78>(x, y);
}

void object30::on_ground(object1&) { set_vspeed(0); }

void object30::timer(int i) {
  if (i != 0) return;
  auto& w = world();
  w.views[0].hspeed = 30;  // a boss may have slowed or sped the view
  // Without a camera (a preview dying on the select screen) there is no
  // checkpoint to come back at: no player is made.
  if (const cam* c = w.first<cam>()) {
    const rt::KindId k = rt::KindTable::get().find(player_kind());
    if (k.valid()) w.create_kind(k, c->checkpoint_x, c->checkpoint_y);
  }
  // Clearing goes by kind, not by owner, so remains of another death still lying about go too.
  w.each<object30>([&](object30& o) { w.destroy(o); });
  w.each<object31>([&](object31& o) { w.destroy(o); });
  w.each<object32>([&](object32& o) { w.destroy(o); });
  w.each<object33>([&](object33& o) { w.destroy(o); });
}

void object30::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("er", er);
}

std::string_view object487::player_kind() const {
  return brings.valid() ? std::string_view(rt::KindTable::get().info(brings).name) : "pl3";
}

void object487::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("brings", brings);
}

void Remains::create() {
  const Toss& t = toss();
  const double d = t.dir_lo + random(t.dir_span);
  // For object31 this gives a direction from 60 up to 120 degrees and a speed from 4 up to 8.
  set_motion(t.speed_lo + random(t.speed_span), d);
}

void Remains::step() {
  fall_like_a_body(*this);
  if (vspeed() != 0) angle += toss().spin;
  friction = vspeed() == 0 ? 0.6 : 0;
}

void Remains::on_ground(object1&) { set_vspeed(0); }
