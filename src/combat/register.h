#pragma once

// Registers the shots, blasts, particles and aim probes that every fight
// shares, with the sprite shapes they need.
void register_combat_kinds();
