/*
 * Holds the numbers that make one soldier differ from another, as constants built at compile time.
 * A row starts as a copy of an earlier one and overwrites what differs, so it must stand below the
 * row it copies, and a change reaches the rows copied from it: kRifleman feeds kPistolBase, which
 * feeds kShotgunner, then kHeavy, then kPostHeavy. object9 reads its row through params() in
 * create, the step events, contacts and destroy. Drops and corpses are stored as functions, which
 * the two templates make for a given kind.
 */
#pragma once
// The soldier kinds' numbers, one row per kind.
#include "combat/danger_puff.h"
#include "combat/gore.h"
#include "combat/pickups.h"
#include "runtime/world.h"
#include "soldiers/auras.h"
#include "soldiers/soldier.h"

namespace soldiers {

// A table entry can hold drop<object46>, so object9::destroy spawns a pickup without knowing its
// kind.
template <class K>
void drop(rt::World& w, double x, double y) {
  w.create<K>(x, y);
}

// Sends the burst off at speed 3. object9::step passes 180 for a soldier facing right and 0 for
// one facing left, so it flies backwards.
template <class K>
void corpse(rt::World& w, double x, double y, double dir) {
  w.create_moving<K>(x, y, 3, dir);
}

// For dodge, crouch, grenade and the bursts a bigger chance number is a rarer event, and 0
// switches the rule off. The spread here is 10 minus up to 20, so shots leave between 10 and -10
// degrees off the aim.
inline constexpr SoldierParams kRifleman{
    .heal = 200,
    .alert = 500,
    .by_height = false,
    .approach = 350,
    .approach_run = 10,
    .bullet_cap = 2,
    .shot = {.pellets = 1, .own_bullet = false, .speed = 31, .spread_from = 10, .spread_sign = -1,
             .spread_rand = 20, .sound = "rifle", .recoil = 10},
    .cooldown = 10,
    .burst1 = {50, 2, 5},
    .burst2 = {30, 0, 3},
    .lone = {3, 1, 0},
    .zml = 25,
    .dodge = 35,
    .flee_player = 20,
    .crouch = 100,
    .grenade = {.chance = 1850, .speed = 6, .speed_rand = 10, .stock = 1},
    .blast = {.damage = 600, .flinch = 40, .stops_run = false},
    .drops = {{{1, drop<object24>}, {25, drop<object92>}, {15, drop<object81>}, {10, drop<object46>},
               {5, drop<object49>}}},
    .character = 0,
    .body = {{{"soldier_trunk_rifle", "soldier_head_rifle", "soldier_hands_rifle_R", "soldier_hands_rifle_L"},
              {"soldier_trunk_rifle", "soldier_head_rifle_1", "soldier_hands_rifle_R", "soldier_hands_rifle_L"}}},
    .idle = 0,
    .probe_at_create = true,
    .maps_gun = true,
    .sight_step = true,
    .early_reset = false,
    .aura = false,
    .corpse = corpse<object13>,
    .flash = "flash_pistol",
};

}  // namespace soldiers

namespace soldiers {

// The names are passed as views and the rows outlive the call, so callers must pass string
// literals.
inline constexpr SoldierParams::Body body(std::string_view trunk, std::string_view head, std::string_view hands) {
  // The hands pairs are named by weapon: soldier_hands_<weapon>_R and _L.
  if (hands == "rifle") return {trunk, head, "soldier_hands_rifle_R", "soldier_hands_rifle_L"};
  if (hands == "pistol") return {trunk, head, "soldier_hands_pistol_R", "soldier_hands_pistol_L"};
  if (hands == "shotgun") return {trunk, head, "soldier_hands_shotgun_R", "soldier_hands_shotgun_L"};
  if (hands == "heavy") return {trunk, head, "soldier_hands_heavy_R", "soldier_hands_heavy_L"};
  // Any other name ends up with the medic's hands, so a new weapon needs its own test above.
  return {trunk, head, "soldier_hands_medic_R", "soldier_hands_medic_L"};
}

// The pistol soldiers' bookkeeping, shared by the pistol and shotgun members.
inline constexpr SoldierParams kPistolBase = [] {
  SoldierParams p = kRifleman;
  p.alert = 600;
  p.bullet_cap = 5;
  p.shot = {1, false, 30, 8, -1, 16, "pistol", 15};
  p.burst1 = {60, 0, 2};
  p.burst2 = {40, 0, 1};
  p.lone = {10, 1, 0};
  p.zml = 45;
  p.grenade = {1500, 6, 10, 3};
  p.drops = {{{3, drop<object81>}, {5, drop<object46>}, {1, drop<object54>}}};
  p.idle = 1;
  p.probe_at_create = false;
  // With this off, end_step leaves img_gun and wer_fire alone, so the flash that create took from
  // the row stays in use.
  p.maps_gun = false;
  // Makes step clear pur for a waiting corpse before the alert test instead of after it.
  p.early_reset = true;
  return p;
}();

inline constexpr SoldierParams kPistol = [] {  // object53
  SoldierParams p = kPistolBase;
  // create picks an entry by character; both are filled alike, so either choice gives the same
  // parts.
  p.body = {body("soldier_trunk_pistol", "soldier_head_53", "pistol"),
            body("soldier_trunk_pistol", "soldier_head_53", "pistol")};
  return p;
}();

inline constexpr SoldierParams kFastPistol = [] {  // object441
  SoldierParams p = kPistolBase;
  p.approach_run = 12;
  p.shot.speed = 34;
  p.flee_player = 10;
  p.character = 1;
  p.body = {body("soldier_trunk_441", "soldier_head_441", "pistol"),
            body("soldier_trunk_441", "soldier_head_441", "pistol")};
  return p;
}();

inline constexpr SoldierParams kShotgunner = [] {  // object55
  SoldierParams p = kPistolBase;
  p.alert = 400;
  // Nine pellets each draw an angle from -12 to 12. bullet_cap is tested once per shot, so with
  // the inherited cap of 5, firing while 4 bullets fly brings the count to 13.
  p.shot = {9, false, 35, -12, 1, 24, "shotgun", 25};
  p.cooldown = 60;
  p.burst1 = {50, 0, 2};
  p.burst2 = {30, 0, 1};
  p.zml = 20;
  p.grenade = {1750, 6, 10, 1};
  p.blast = {600, 60, false};
  p.drops = {{{10, drop<object81>}, {1, drop<object56>}, {10, drop<object46>}, {3, drop<object50>}}};
  p.flash = "flash_shotgun";
  p.body = {body("soldier_trunk_rifle", "soldier_head_55", "shotgun"),
            body("soldier_trunk_rifle", "soldier_head_55", "shotgun")};
  return p;
}();

inline constexpr SoldierParams kHeavy = [] {  // object89
  SoldierParams p = kShotgunner;
  // With the blast damage of 1000 set below, a fresh heavy survives one hit with about 900 left
  // and dies at the second.
  p.heal = 1900;
  p.alert = 350;
  p.approach = 250;
  p.bullet_cap = 4;
  p.cooldown = 50;
  p.burst1 = {60, 0, 2};
  p.burst2 = {40, 0, 1};
  p.lone = {10, 1, 3};
  p.grenade = {1700, 6, 10, 1};
  p.blast = {1000, 60, true};
  // Each entry is rolled on its own, so a kind listed twice can drop twice; entries with 1 drop
  // for sure.
  p.drops = {{{8, drop<object81>}, {10, drop<object81>}, {1, drop<object56>}, {5, drop<object46>},
              {10, drop<object46>}, {6, drop<object50>}, {2, drop<object50>}, {3, drop<object50>},
              {1, drop<object25>}}};
  p.corpse = corpse<object87>;
  p.aura = true;
  p.body = {body("soldier_trunk_rifle", "soldier_head_89", "heavy"),
            body("soldier_trunk_rifle", "soldier_head_89", "heavy")};
  return p;
}();

inline constexpr SoldierParams kHeavyNarrow = [] {  // object483
  SoldierParams p = kHeavy;
  p.bullet_cap = 3;
  // -12 plus up to 14 spreads from -12 to 2, mostly to one side of the aim.
  p.shot = {9, false, 35, -12, 1, 14, "shotgun", 25};
  p.cooldown = 60;
  p.crouch = 50;
  p.body = {body("soldier_trunk_483", "soldier_head_483", "heavy"),
            body("soldier_trunk_483", "soldier_head_483", "heavy")};
  return p;
}();

inline constexpr SoldierParams kTough = [] {  // object440
  SoldierParams p = kRifleman;
  p.heal = 400;
  p.bullet_cap = 4;
  p.shot.recoil = 15;
  // This roll succeeds often, so the stock, the swing counter gr and the limit on object21 do the
  // holding back. The speed runs from 12 to 22.
  p.grenade = {2, 12, 10, 1};
  p.character = 1;
  p.body = {body("soldier_trunk_440", "soldier_head_440", "rifle"),
            body("soldier_trunk_440", "soldier_head_440", "rifle")};
  return p;
}();

inline constexpr SoldierParams kOwnBullet = [] {  // object484
  SoldierParams p = kRifleman;
  p.bullet_cap = 3;
  p.shot = {1, true, 31, 10, -1, 10, "rifle", 15};
  p.cooldown = 12;
  p.dodge = 20;
  p.body = {body("soldier_trunk_484", "soldier_head_484", "rifle"),
            body("soldier_trunk_484", "soldier_head_484", "rifle")};
  return p;
}();

// ---- alerted by height: they hold their post ----

inline constexpr SoldierParams kPostRifle = [] {  // enemyialtezza
  SoldierParams p = kTough;
  // Together with by_height this is a vertical distance: a player at y 300 alerts a soldier
  // strictly between 250 and 350, however far off sideways.
  p.alert = 50;
  p.by_height = true;
  p.approach = 0;
  p.bullet_cap = 5;
  p.cooldown = 5;
  p.dodge = 0;
  p.body = {body("soldier_trunk_440", "soldier_head_alt", "rifle"),
            body("soldier_trunk_440", "soldier_head_alt", "rifle")};
  return p;
}();

inline constexpr SoldierParams kPostWatch = [] {  // nemicofermo
  SoldierParams p = kPostRifle;
  p.alert = 30;
  // Without burst or lone chances it orders no shots itself. An aura can still raise asl, and the
  // grenade rule copied from kTough stays active.
  p.burst1 = {0, 0, 0};
  p.burst2 = {0, 0, 0};
  p.lone = {0, 0, 0};
  p.crouch = 0;
  // begin_step then skips the distance and wall tests, and with them its changes to efe.
  p.sight_step = false;
  return p;
}();

inline constexpr SoldierParams kPostPistol = [] {  // enemyialtezza1
  SoldierParams p = kFastPistol;
  p.heal = 500;
  p.alert = 50;
  p.by_height = true;
  // Only the approach is switched off: dodge is still the rifleman's 35, so this post can make
  // sideways runs.
  p.approach = 0;
  p.body = {body("soldier_trunk_441", "soldier_head_alt1", "pistol"),
            body("soldier_trunk_441", "soldier_head_alt1", "pistol")};
  return p;
}();

inline constexpr SoldierParams kPostPistol2 = [] {  // enemyialtezza1_2
  SoldierParams p = kPostPistol;
  p.body = {body("soldier_trunk_alt1_2", "soldier_head_alt1_2", "pistol"),
            body("soldier_trunk_alt1_2", "soldier_head_alt1_2", "pistol")};
  return p;
}();

inline constexpr SoldierParams kPostHeavy = [] {  // enemyialtezza2
  SoldierParams p = kHeavy;
  p.alert = 50;
  p.by_height = true;
  p.approach = 0;
  p.bullet_cap = 5;
  p.cooldown = 20;
  p.body = {body("soldier_trunk_alt2", "soldier_head_alt2", "heavy"),
            body("soldier_trunk_alt2", "soldier_head_alt2", "heavy")};
  return p;
}();

inline constexpr SoldierParams kPostHeavy2 = [] {  // enemyialtezza2_1
  SoldierParams p = kPostHeavy;
  p.body = {body("soldier_trunk_alt2_1", "soldier_head_alt2_1", "heavy"),
            body("soldier_trunk_alt2_1", "soldier_head_alt2_1", "heavy")};
  return p;
}();

}  // namespace soldiers
