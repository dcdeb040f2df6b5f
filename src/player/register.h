#pragma once

void register_player_kinds();
