#pragma once
#include <array>
#include <string_view>

namespace combat {

// Geometry of every sprite the combat kinds use. The art side paints them by
// these names and sizes; the sub-image counts set the lives of the kinds that
// end with their animation.
struct SpriteShape {
  std::string_view name;
  int w, h;
  double xo, yo;
  int subimages;
  int mask_l, mask_t, mask_r, mask_b;  // inclusive, from the top-left
};

// Bullets are tracers drawn behind their origin, which sits at the head, and
// each is at least as long as the fastest speed it is fired at: the mask then
// covers the whole path of the last frame, so no bullet steps over a thin
// body or wall between two frames.
inline constexpr auto kSprites = std::to_array<SpriteShape>({
    {"object5", 34, 4, 32, 2, 1, 0, 0, 33, 3},     // any other speed (32 the most)
    {"sprite13", 32, 4, 30, 2, 1, 0, 0, 31, 3},    // pistol, 30
    {"sprite15", 33, 4, 31, 2, 1, 0, 0, 32, 3},    // rifle, 31
    {"sprite19", 36, 4, 34, 2, 1, 0, 0, 35, 3},    // pellet, 35
    {"sprite83", 42, 4, 40, 2, 1, 0, 0, 41, 3},    // sniper round, 40
    {"sprite119", 40, 6, 38, 3, 1, 0, 0, 39, 5},   // heavy machine gun, 38
    {"sanbullet", 33, 4, 31, 2, 1, 0, 0, 32, 3},   // the twin's slug, 30 and 31
    {"object7", 42, 4, 40, 2, 1, 0, 0, 41, 3},     // 33, 34, 40 and the rest
    {"object485", 42, 4, 40, 2, 1, 0, 0, 41, 3},
    {"object12", 10, 12, 5, 6, 1, 1, 1, 8, 10},   // hand grenade
    {"object80", 10, 12, 5, 6, 1, 1, 1, 8, 10},   // enemy stick grenade
    {"object38", 14, 8, 7, 4, 1, 1, 1, 12, 6},    // launcher shell
    {"object494", 26, 10, 16, 5, 1, 2, 1, 25, 8},  // rocket, nose at the right
    {"object26", 96, 96, 48, 56, 12, 8, 8, 87, 87},  // explosion
    {"object27", 16, 16, 8, 8, 6, 4, 4, 11, 11},     // impact
    {"object28", 4, 4, 2, 2, 10, 0, 0, 3, 3},        // impact fragment
    {"object11", 6, 4, 3, 2, 12, 0, 0, 5, 3},        // blood droplet
    {"object78", 6, 6, 3, 3, 20, 0, 0, 5, 5},        // blood trail drop
    {"object79", 8, 2, 4, 1, 8, 0, 0, 7, 1},         // spark
    {"object29", 32, 32, 16, 16, 1, 0, 0, 31, 31},   // smoke puff
    {"object34", 32, 32, 16, 16, 1, 0, 0, 31, 31},   // blood mist puff
    {"object40", 16, 16, 8, 8, 1, 0, 0, 15, 15},     // rocket trail smoke
    {"object25", 8, 8, 4, 4, 8, 0, 0, 7, 7},         // danger puff, drawn at scale 5
    {"object10", 16, 16, 8, 8, 4, 0, 0, 15, 15},     // aim probe: 4 frames, never drawn
    {"object10s", 16, 16, 8, 8, 4, 0, 0, 15, 15},
    // A mask with no area: kinds that nothing touches stay out of the
    // collision grid altogether.
    {"combat_no_mask", 1, 1, 0, 0, 1, 0, 0, -1, -1},
});

// Describes them in the catalogue and hands them to the art. Idempotent.
void describe_sprites();

}  // namespace combat

namespace assets {
// Attaches the painters of these shapes (src/assets/combat_art.cpp).
void describe_combat_art();
}  // namespace assets
