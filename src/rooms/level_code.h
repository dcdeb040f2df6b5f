#pragma once

namespace rooms {
// Each level room records its number as progress when it starts.
void register_level_code();
}  // namespace rooms
