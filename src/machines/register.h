#pragma once

// Registers the machines' kinds and their effects.
void register_machine_kinds();
