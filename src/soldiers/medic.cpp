#include "soldiers/medic.h"

#include "frame/terrain.h"
#include "runtime/field_io.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace {
constexpr double kDepthMedkit = 0;     // in front of the props, behind the bodies

constexpr double kNeedsCare = 400;   // patients below it are healed
constexpr double kUrgent = 200;      // below it a throw is likelier and heals at once
constexpr double kCarePerFrame = 5;  // given to each patient
constexpr double kCareCost = 2;      // its price from the store
constexpr double kUrgentCare = 10;
constexpr double kThrowCost = 50;
constexpr double kMedkitSpeed = 10;
constexpr double kMedkitGift = 150;
constexpr double kMedkitLife = 100;
}  // namespace

const SoldierParams& object83::params() const { return soldiers::kMedic; }

void object83::create() {
  Base::create();
  // The base create draws a stock like every soldier's; the medic carries none.
  ammo_gr = 0;
  medical = 500;
}

// Every test of the patient's health reads what the steps before it left.
void object83::on_patient(object9& s) {
  if (s.heal < kNeedsCare && medical > 0) {
    s.runx = 0;
    medical -= kCareCost;
    s.heal += kCarePerFrame;
  }
  if (s.heal < kUrgent && pur == 1 && chance(5) && medical > 0 && gr < 1) {
    s.heal += kUrgentCare;
    throw_medkit(s);
  }
  // After an urgent throw gr is 6, so no second medkit comes in that frame.
  if (s.heal < kNeedsCare && pur == 1 && chance(40) && medical > 0 && gr < 1) throw_medkit(s);
}

// It turns against the patient's facing, for this frame's drawing only; the
// medkit leaves along the aim.
void object83::throw_medkit(object9& s) {
  if (s.dir == 180) {
    dir = 0;
  } else if (s.dir == 0) {
    dir = 180;
  }
  s.runx = 0;
  gr = 6;  // the same swing of the arm as a grenade throw
  world().create_moving<object86>(x, y - 13, kMedkitSpeed, ax + 90);
  medical -= kThrowCost;
  sight = 1;
}

void object83::fields(::rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("medical", medical);
}

void object86::create() { set_timer(0, kMedkitLife); }

void object86::timer(int n) {
  if (n == 0) instance_destroy();
}

void object86::step() { fall_like_a_body(*this); }

void object86::on_ground(object1&) {
  set_hspeed(0);
  move_contact_solid(direction(), 1);
  set_vspeed(0);
  if (!place_free(x, y)) y -= 1;
}

void object86::on_soldier(object9& s) {
  s.heal += kMedkitGift;  // no cap: regeneration leaves the excess alone
  instance_destroy();
}

void register_medic_kinds() {
  rt::add_kind<object83, object9>("object83")
      .sprite("sprite11")
      .depth(kSoldierDepth)
      .collide(&object83::on_patient);
  // The pickups' small medkit picture.
  rt::add_kind<object86>("object86")
      .sprite("object46")
      .depth(kDepthMedkit)
      .collide(&object86::on_ground)
      .collide(&object86::on_soldier);
}
