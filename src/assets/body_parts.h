#pragma once
// The soldier body painters, shared by the player and the enemy soldiers: the
// same shapes and joints in an outfit's colours, so that every soldier's parts
// sit where the one set of rig formulas puts them.
#include <string_view>

#include "assets/art.h"

namespace assets::body {

struct Outfit {
  paint::Tone skin, shirt, vest, trousers, boots, belt;
  paint::Colour buckle;
};

// Size, origin and sub-image count of a part. The rig places a part by its
// origin, so a part of any set must keep its frame.
struct Frame {
  int w, h;
  double xorig, yorig;
  int subimages;
};
inline constexpr int kRunFrames = 14;
inline constexpr Frame kLegs{40, 35, 20, 4, 2};
inline constexpr Frame kLegsRun{40, 35, 20, 4, kRunFrames};
inline constexpr Frame kCrawl{40, 24, 20, 4, 2};
inline constexpr Frame kTrunk{22, 22, 11, 16, 2};
inline constexpr Frame kHead{18, 26, 9, 24, 2};
inline constexpr Frame kGunArmR{64, 24, 16, 12, 5};  // pistol, rifle, shotgun, sniper, launcher
inline constexpr Frame kGunArmL{64, 24, 48, 12, 5};
inline constexpr Frame kThrowArm{40, 14, 20, 7, 2};

inline rt::SpriteId add_part(std::string_view name, const Frame& f, Painter p) {
  return add_sprite(name, f.w, f.h, f.xorig, f.yorig, f.subimages, std::move(p));
}

// Sub-image 1 of a two-way part is the mirror of sub-image 0.
void paint_legs_idle(const Outfit& o, int index, paint::Image& img);
void paint_legs_run(const Outfit& o, int index, paint::Image& img, bool left);
void paint_legs_jump(const Outfit& o, int index, paint::Image& img);
void paint_crawl(const Outfit& o, int index, paint::Image& img);
void paint_trunk(const Outfit& o, int index, paint::Image& img);
void paint_gun_arm(const Outfit& o, int index, paint::Image& img, bool left);
void paint_throw_arm(const Outfit& o, int index, paint::Image& img);

}  // namespace assets::body
