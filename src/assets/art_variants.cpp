// The part sprites of the characters 1 to 3. They keep the frames of the
// hero's parts, since one rig places them all, and wear bright kit of their
// own (orange, gold, purple) over black trousers and tan boots, bareheaded
// or nearly: nothing of the enemies' grey-green, helmets or berets, nor of the
// first hero's blue vest and red headband.
#include "assets/body_parts.h"
#include "variants/body_sets.h"
#include "assets/art.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
using body::Outfit;
constexpr Colour kLine = pal::kOutline;

// ---- the characters' colours ----
constexpr Tone kFairSkin{rgb(0xC07E58), rgb(0xEDB48C), rgb(0xFFD9B8)};
constexpr Tone kDeepSkin{rgb(0x52301C), rgb(0x7E4E30), rgb(0xA8744C)};
constexpr Tone kBlond{rgb(0xA8782A), rgb(0xE0B24A), rgb(0xFFE08A)};
constexpr Tone kRedHair{rgb(0x7A2410), rgb(0xC4461E), rgb(0xF07A40)};
constexpr Tone kBeard{rgb(0x0E0C0C), rgb(0x201A18), rgb(0x3A302C)};
constexpr Tone kOrange{rgb(0xA0440C), rgb(0xE8781E), rgb(0xFFB060)};
constexpr Tone kGold{rgb(0x94700E), rgb(0xD8A826), rgb(0xFFDC6A)};
constexpr Tone kPurple{rgb(0x4A1E6E), rgb(0x7A3AAE), rgb(0xB47AE6)};
constexpr Tone kCream{rgb(0xA89C86), rgb(0xE4DCC8), rgb(0xFFFCF0)};
constexpr Tone kBlackShirt{rgb(0x121216), rgb(0x24242C), rgb(0x40404C)};
constexpr Tone kCrimson{rgb(0x6A1018), rgb(0xAE2630), rgb(0xE45C58)};
constexpr Tone kWhite{rgb(0x9CA2AE), rgb(0xDCE0E8), rgb(0xFFFFFF)};
constexpr Tone kBlackTrousers{rgb(0x16171C), rgb(0x2C2E36), rgb(0x4C4F5C)};
constexpr Tone kTanBoots{rgb(0x5A3A1E), rgb(0x8A5A2E), rgb(0xBA8450)};
constexpr Tone kGlove{rgb(0x1E1612), rgb(0x3A2C22), rgb(0x5C4636)};
constexpr Tone kShades{rgb(0x0E3A44), rgb(0x1E8A9A), rgb(0x9AF4FF)};

// Legs, crouch and throwing arm, worn alike by the three.
constexpr Outfit kShared{kGlove,    kBlackTrousers, kBlackTrousers, kBlackTrousers,
                         kTanBoots, pal::kBelt,     pal::kBuckle};
// The gun arms show the sleeve and the hand: pl2's bare arms, pl3's red
// sleeves, pl4's white ones.
constexpr Outfit kOutfit1{kFairSkin, kFairSkin, kOrange, kBlackTrousers, kTanBoots, pal::kBelt, pal::kBuckle};
constexpr Outfit kOutfit2{kDeepSkin, kCrimson, kGold, kBlackTrousers, kTanBoots, pal::kBelt, pal::kBuckle};
constexpr Outfit kOutfit3{pal::kSkin, kWhite, kPurple, kBlackTrousers, kTanBoots, pal::kBelt, pal::kBuckle};

// ---- heads: the skull where the hero's is, 9 pixels above the hip ----
constexpr Vec kSkull{9.0, 9.2};

void face(Image& img, const Tone& skin) {
  toon(img, RoundRect{6.6, 13.0, 5.4, 8.0, 2.0}, skin, kLine, 1.0, 1.2, 0.0);
  toon(img, either(Circle{kSkull, 7.5}, Ellipse{{12.4, 12.6}, 3.3, 2.8}), skin, kLine, 1.0, 1.6, 1.0);
  flat(img, Ellipse{{7.6, 10.0}, 1.2, 1.7}, skin.dark, kLine, 0.6);
  fill(img, Ellipse{{13.3, 8.6}, 1.0, 1.35}, pal::kEye);
  fill(img, Capsule{{13.6, 13.4}, {15.3, 13.0}, 0.45}, skin.dark);
}

// Blond hair with a fringe, tied back in a long ponytail.
void paint_head1(int index, Image& img) {
  toon(img, Taper{{2.6, 6.4}, {0.9, 16.5}, 2.2, 1.1}, kBlond, kLine, 1.0, 1.0, 0.6);
  face(img, kFairSkin);
  fill(img, Capsule{{12.0, 6.6}, {14.9, 6.9}, 0.55}, kBlond.dark);
  toon(img, both(Circle{kSkull, 7.8}, HalfPlane{{10.6, 6.2}, {0.42, 0.9}}), kBlond, kLine, 0.0, 1.2, 0.8);
  // Strands over the crown, and the band round the tail.
  for (double d : {0.0, 2.4})
    fill(img, both(Circle{kSkull, 7.8}, Capsule{{4.0 + d, 3.2}, {9.0 + d, 2.2}, 0.3}), kBlond.dark);
  toon(img, RoundRect{1.4, 6.0, 3.0, 2.4, 0.8}, kOrange, kLine, 0.8, 0.6, 0.3);
  if (index == 1) img.mirror_x();
}

// Shaven head, a full black beard and goggles pushed up on the brow.
void paint_head2(int index, Image& img) {
  face(img, kDeepSkin);
  // The beard along the jaw and round the chin, the cheek left bare.
  const auto jaw = either(Ellipse{{12.4, 13.0}, 3.6, 3.2}, Circle{kSkull, 7.6});
  toon(img, both(both(jaw, HalfPlane{{0, 12.0}, {0, -1}}), HalfPlane{{8.4, 0}, {-1, 0}}), kBeard, kLine, 0.7,
       0.8, 0.5);
  fill(img, Capsule{{13.2, 13.2}, {15.4, 12.9}, 0.5}, kDeepSkin.dark);
  fill(img, Capsule{{12.0, 6.8}, {14.9, 7.1}, 0.6}, kBeard.mid);
  // The goggles' strap round the skull and the lenses over the brow.
  fill(img, both(Circle{kSkull, 7.9}, Polygon{{{0, 4.2}, {18, 3.0}, {18, 4.6}, {0, 5.8}}, 0}),
       kBlackShirt.mid);
  toon(img, RoundRect{10.8, 1.6, 5.6, 3.6, 1.6}, kBlackShirt, kLine, 0.8, 0.6, 0.3);
  fill(img, Circle{{12.6, 3.4}, 1.2}, pal::kLens);
  fill(img, Circle{{15.0, 3.4}, 1.1}, pal::kLens);
  if (index == 1) img.mirror_x();
}

// Spiked red hair and wrap-around shades.
void paint_head3(int index, Image& img) {
  face(img, pal::kSkin);
  const Polygon spikes{{{0.8, 11.0}, {-0.6, 6.6}, {1.6, 4.6}, {0.8, 1.6}, {4.2, 2.6}, {5.0, -0.4}, {8.0, 1.6},
                        {10.2, -0.8}, {11.6, 2.2}, {15.2, 0.8}, {14.2, 4.0}, {16.6, 5.0}, {10.6, 5.6}, {6.8, 7.6},
                        {4.6, 11.4}},
                       0.5};
  toon(img, spikes, kRedHair, kLine, 1.0, 1.2, 0.8);
  fill(img, Capsule{{7.6, 8.6}, {11.4, 8.4}, 0.4}, kLine);
  flat(img, Polygon{{{11.0, 7.4}, {16.8, 7.6}, {16.4, 10.0}, {11.4, 9.8}}, 0.8}, kShades.mid, kLine, 0.7);
  fill(img, Capsule{{12.2, 8.2}, {15.2, 8.3}, 0.35}, kShades.light);
  if (index == 1) img.mirror_x();
}

// ---- trunks: the hero's cut, each with a mark of its own on the vest ----

void paint_trunk1(int index, Image& img) {
  body::paint_trunk(kOutfit1, 0, img);
  // A white stripe round the vest.
  fill(img,
       both(Polygon{{{4.4, 3.0}, {16.0, 3.0}, {18.3, 7.0}, {17.4, 16.5}, {5.0, 16.5}, {3.4, 8.5}}, 1.2},
            RoundRect{2.0, 10.6, 18.0, 1.6, 0.4}),
       kCream.light);
  if (index == 1) img.mirror_x();
}

void paint_trunk2(int index, Image& img) {
  body::paint_trunk(kOutfit2, 0, img);
  // A bandolier of brass rounds across the chest.
  fill(img, Capsule{{15.6, 3.0}, {6.4, 15.0}, 1.4}, kBlackShirt.mid);
  for (double t = 0.12; t < 0.95; t += 0.19)
    toon(img, RoundRect{15.6 - 9.2 * t - 0.8, 3.0 + 12.0 * t - 1.1, 1.6, 2.2, 0.5}, kGold, kLine, 0.4, 0.4,
         0.3);
  if (index == 1) img.mirror_x();
}

void paint_trunk3(int index, Image& img) {
  body::paint_trunk(kOutfit3, 0, img);
  // A white star on the chest.
  std::vector<Vec> star;
  for (int i = 0; i < 10; ++i) star.push_back(polar({11.6, 9.6}, i % 2 == 0 ? 3.2 : 1.3, 90 + 36 * i));
  flat(img, Polygon{star, 0.2}, kWhite.light, kLine, 0.6);
  if (index == 1) img.mirror_x();
}

struct Look {
  const Outfit* arms;
  Painter head, trunk;
};

}  // namespace

void describe_variant_art() {
  using namespace body;
  static const Look looks[] = {
      {&kOutfit1, paint_head1, paint_trunk1},
      {&kOutfit2, paint_head2, paint_trunk2},
      {&kOutfit3, paint_head3, paint_trunk3},
  };
  for (size_t c = 0; c < variants::kBodySets.size(); ++c) {
    const auto& set = variants::kBodySets[c];
    const Look& look = looks[c];
    const Outfit* o = look.arms;
    for (const BodyPart& part : set) {
      if (part.field == "trunk") add_part(part.sprite, kTrunk, look.trunk);
      if (part.field == "head") add_part(part.sprite, kHead, look.head);
      if (part.field == "hands_R")
        add_part(part.sprite, kGunArmR, [o](int i, Image& img) { paint_gun_arm(*o, i, img, false); });
      if (part.field == "hands_L")
        add_part(part.sprite, kGunArmL, [o](int i, Image& img) { paint_gun_arm(*o, i, img, true); });
    }
  }
  add_part(variants::kSharedLegs, kLegs, [](int i, Image& img) { paint_legs_idle(kShared, i, img); });
  add_part(variants::kSharedRunR, kLegsRun,
           [](int i, Image& img) { paint_legs_run(kShared, i, img, false); });
  add_part(variants::kSharedRunL, kLegsRun, [](int i, Image& img) { paint_legs_run(kShared, i, img, true); });
  add_part(variants::kSharedJump, kLegs, [](int i, Image& img) { paint_legs_jump(kShared, i, img); });
  add_part(variants::kSharedCrawl, kCrawl, [](int i, Image& img) { paint_crawl(kShared, i, img); });
  add_part(variants::kSharedThrow, kThrowArm, [](int i, Image& img) { paint_throw_arm(kShared, i, img); });
}

}  // namespace assets
