/*
 * Enters the kinds of the level frame in the runtime's table, each under a name with its sprite
 * and collision handlers. The shell, display and level kinds come in through their own functions,
 * so an addition to those groups belongs there.
 */
#include "frame/register.h"

#include "frame/boton_salto.h"
#include "frame/camera.h"
#include "frame/joystick.h"
#include "frame/level_frame.h"
#include "frame/personaje.h"
#include "frame/shell_stubs.h"
#include "frame/terrain.h"
#include "runtime/kinds.h"

void register_frame_kinds() {
  rt::add_kind<object1>("object1").sprite("object1").solid();
  rt::add_kind<oneway>("oneway").sprite("oneway");
  rt::add_kind<ladder>("ladder").sprite("ladder");

  // Controls and the camera: none of them is drawn in the room.
  rt::add_kind<obj_GlobalJoystick>("obj_GlobalJoystick");
  rt::add_kind<obj_boton_salto>("obj_boton_salto");
  rt::add_kind<cam>("cam");
  rt::add_kind<cammaster>("cammaster");
  register_shell_kinds();
  register_hud_kinds();
  register_level_frame_kinds();

  // Each handler's parameter type names the kind it meets: on_pickup takes obj_moneda, on_ground
  // takes object1.
  rt::add_kind<obj_personaje>("obj_personaje")
      .sprite("spr_quieto")
      .collide(&obj_personaje::on_pickup)
      .collide(&obj_personaje::on_ground);
  rt::add_kind<obj_bala>("obj_bala").sprite("spr_bala");
  rt::add_kind<obj_campo>("obj_campo").sprite("spr_campo");
  rt::add_kind<obj_moneda>("obj_moneda").sprite("spr_moneda");
}
