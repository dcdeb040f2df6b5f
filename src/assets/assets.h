#pragma once
#include <array>
#include <string_view>

#include "assets/paint.h"
#include "runtime/catalogue.h"

namespace assets {

// Describes every sprite and sound in the catalogue (sizes, origins, masks,
// lengths) and attaches their painters and synthesisers without running them,
// so a headless run never paints. Idempotent.
void describe_all();

// Paints sub-image `index` of a sprite into `img` (its logical size is the
// sprite's) at the image's scale. False for a sprite with no painter of ours;
// the atlas then falls back to the catalogue's own 1:1 `paint`, whose buffer
// holds 0xRRGGBBAA pixels.
bool paint_sprite(rt::SpriteId id, int index, paint::Image& img);

// The player's body parts, character set 0, as the sprite fields name them.
struct BodyPart {
  std::string_view field, sprite;
};
inline constexpr std::array<BodyPart, 10> kBodySet0{{
    {"trunk", "body0_trunk"},
    {"head", "body0_head"},
    {"hands_R", "body0_hands_R"},
    {"hands_L", "body0_hands_L"},
    {"legs_idle", "body0_legs_idle"},
    {"legs_run_R", "body0_legs_run_R"},
    {"legs_run_L", "body0_legs_run_L"},
    {"legs_jump", "body0_legs_jump"},
    {"crawl_a", "body0_crawl_a"},
    {"hands_gr", "body0_hands_gr"},
}};

// Fonts for Canvas::set_font: 0 is the default.
struct FontInfo {
  std::string_view name;
  int size;  // pixel height in the layer it is drawn on
  bool bold;
};
inline constexpr std::array<FontInfo, 3> kFonts{{
    {"font_default", 16, false},
    {"font11", 24, true},    // the tutorial prompts
    {"font_hud", 15, true},  // the heads-up display's figures
}};
// Index of a font by name; 0 (the default) for an unknown name.
int font(std::string_view name);

}  // namespace assets
