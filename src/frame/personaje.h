#pragma once
#include "runtime/instance.h"

class object1;

// A small stick-driven demo hero that no code creates: it walks with the
// touch stick, jumps with Up and fires with Space.
class obj_bala : public rt::Instance {  // its shot
 public:
  using Base = rt::Instance;
};
class obj_campo : public rt::Instance {  // what it leaves where it collects a pickup
 public:
  using Base = rt::Instance;
};
// The pickup the hero collects; nothing else names it.
class obj_moneda : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class obj_personaje : public rt::Instance {
 public:
  using Base = rt::Instance;
  double bala = 1;            // 1 while a shot may be started
  double direccion_bala = 0;  // 0 shots go right, 1 left
  double xinicio = 0;
  double salto = 16;
  double lad = -1;

  void create() override;
  void begin_step() override;
  void step() override;
  void end_step() override;
  void timer(int i) override;
  void outside_room() override;
  void on_pickup(obj_moneda& m);
  void on_ground(object1& g);
  void fields(rt::FieldVisitor& v) override;

 private:
  void start_shot();
};
