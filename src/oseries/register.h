#pragma once

// Registers the o-series kinds.
void register_oseries_kinds();
