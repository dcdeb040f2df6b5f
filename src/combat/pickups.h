#pragma once
#include <array>

#include "frame/terrain.h"
#include "runtime/instance.h"

class pl1;

// Which of the player's fields a pickup raises, below which cap, by how much.
struct PickupShape {
  double pl1::* field;
  double cap;
  double amount;
  bool drops_straight;  // stops sideways before the contact move, so settles straight down
};

// Hops up, falls, rests on the ground or sticks to a one-way platform, and
// waits for a player whose field is below the cap. The test is only "below",
// so a take can carry the field past the cap until the player's clamp.
class Pickup : public rt::Instance {
 public:
  using Base = rt::Instance;
  double one_way_pl = 0;
  void create() override;
  void step() override;
  void on_ground(object1&);
  void on_oneway(oneway&);
  // The player kinds answering for pl1 collect in the same way.
  void on_player(pl1& p);
  void fields(rt::FieldVisitor& v) override {
    Base::fields(v);
    v.field("one_way_pl", one_way_pl);
  }
  virtual const PickupShape& shape() const = 0;
};

enum PickupRow { kHealth25, kHealth50, kRifle, kShotgun, kSniper, kRocket, kGrenade, kAltRifle };
extern const std::array<PickupShape, 8> kPickups;

template <int Row>
class PickupKind : public Pickup {
 public:
  using Base = Pickup;
  const PickupShape& shape() const override { return kPickups[Row]; }
};

class object46 : public PickupKind<kHealth25> {};
class object47 : public PickupKind<kHealth50> {};
class object49 : public PickupKind<kRifle> {};
class object50 : public PickupKind<kShotgun> {};
class object51 : public PickupKind<kSniper> {};
class object52 : public PickupKind<kRocket> {};
class object81 : public PickupKind<kGrenade> {};
class object92 : public PickupKind<kAltRifle> {};
