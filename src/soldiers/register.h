#pragma once

// Registers the enemy soldiers and their markers.
void register_soldier_kinds();
