#pragma once

void register_player_kinds();
// The muzzle flashes of the five guns (weapon_art.cpp).
void describe_weapon_art();
