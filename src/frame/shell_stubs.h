#pragma once
// The kinds the player makes at every creation and death.
#include "frame/hud.h"
#include "frame/shell.h"
