/*
 * Both probes aim at pl1 once, as they are created.
 */
#include "combat/probe.h"

#include "player/pl1.h"

void object10::create() { aim<pl1>(); }
void object10s::create() { aim<pl1>(); }
