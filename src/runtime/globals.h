#pragma once
#include "runtime/fields.h"

namespace rt {

// Runtime-wide values, under the names the game gives them.
struct Globals {
  double character = 0;  // chosen character 0-3
  double locked = 0;     // saved level progress 0-14
  double livello = 0;    // weapon-unlock level 0-4
  double bomba = 0;      // grenade unlock 0 or 1
  double d_Left = 1, d_Right = 2, d_Up = 3, d_Down = 4;
  double d_DownLeft = 5, d_DownRight = 6, d_UpLeft = 7, d_UpRight = 8;
  double remainbomb = 0;  // o-series bombs carried between stages
  double gspntime = 0;    // o-series spawn period, 0 stops spawning
  double health = 0;      // runtime-wide health counter
  double lives = 0;       // runtime-wide lives counter
  double pausas = 0;      // 1 while the game is paused

  void fields(FieldVisitor& v) {
    v.field("character", character);
    v.field("locked", locked);
    v.field("livello", livello);
    v.field("bomba", bomba);
    v.field("d_Left", d_Left);
    v.field("d_Right", d_Right);
    v.field("d_Up", d_Up);
    v.field("d_Down", d_Down);
    v.field("d_DownLeft", d_DownLeft);
    v.field("d_DownRight", d_DownRight);
    v.field("d_UpLeft", d_UpLeft);
    v.field("d_UpRight", d_UpRight);
    v.field("remainbomb", remainbomb);
    v.field("gspntime", gspntime);
    v.field("health", health);
    v.field("lives", lives);
    v.field("pausas", pausas);
  }
};

}  // namespace rt
