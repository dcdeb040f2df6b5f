#pragma once
#include <array>
#include <string_view>

#include "assets/assets.h"

namespace variants {

// The sprites each character wears. The three share their legs, crouch and
// throwing arm; trunk, head and gun hands are each one's own.
inline constexpr std::string_view kSharedLegs = "bodyv_legs_idle", kSharedRunR = "bodyv_legs_run_R",
                                  kSharedRunL = "bodyv_legs_run_L", kSharedJump = "bodyv_legs_jump",
                                  kSharedCrawl = "bodyv_crawl_a", kSharedThrow = "bodyv_hands_gr";

constexpr std::array<assets::BodyPart, 10> body_set(std::string_view trunk, std::string_view head,
                                                    std::string_view hands_r, std::string_view hands_l) {
  return {{
      {"trunk", trunk},
      {"head", head},
      {"hands_R", hands_r},
      {"hands_L", hands_l},
      {"legs_idle", kSharedLegs},
      {"legs_run_R", kSharedRunR},
      {"legs_run_L", kSharedRunL},
      {"legs_jump", kSharedJump},
      {"crawl_a", kSharedCrawl},
      {"hands_gr", kSharedThrow},
  }};
}

// Indexed by character - 1.
inline constexpr std::array<std::array<assets::BodyPart, 10>, 3> kBodySets{{
    body_set("body1_trunk", "body1_head", "body1_hands_R", "body1_hands_L"),
    body_set("body2_trunk", "body2_head", "body2_hands_R", "body2_hands_L"),
    body_set("body3_trunk", "body3_head", "body3_hands_R", "body3_hands_L"),
}};

}  // namespace variants
