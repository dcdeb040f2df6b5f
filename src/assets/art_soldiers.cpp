// The enemy foot soldiers' body parts: the hero's shapes in a grey-green
// uniform with dark boots, under a helmet or a beret instead of the red
// headband, so a player tells friend from foe at a glance. They keep the
// hero's frames, as the one rig places both.
#include "assets/body_parts.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
using body::Outfit;
constexpr Colour kLine = pal::kOutline;

constexpr Outfit kEnemy{pal::kEnemySkin,  pal::kUniform, pal::kWebbing, pal::kUniformTrousers,
                        pal::kEnemyBoots, pal::kBelt,    pal::kBrass};

// The skull where the hero's is (the rig puts the origin 9 pixels above the
// hip), the eye set a little lower, under the headgear's brim.
constexpr Vec kSkull{9.0, 9.2};

void face(Image& img) {
  const Tone& skin = kEnemy.skin;
  toon(img, RoundRect{6.6, 13.0, 5.4, 8.0, 2.0}, skin, kLine, 1.0, 1.2, 0.0);
  toon(img, either(Circle{kSkull, 7.5}, Ellipse{{12.4, 12.6}, 3.3, 2.8}), skin, kLine, 1.0, 1.6, 1.0);
  flat(img, Ellipse{{7.6, 10.6}, 1.2, 1.7}, skin.dark, kLine, 0.6);
  fill(img, Ellipse{{13.4, 10.0}, 1.0, 1.3}, pal::kEye);
  fill(img, Capsule{{11.9, 8.2}, {14.9, 8.7}, 0.6}, pal::kHair.dark);
  fill(img, Capsule{{13.4, 13.9}, {15.3, 13.7}, 0.45}, skin.dark);
}

void paint_helmet_head(int index, Image& img) {
  face(img);
  // The chin strap, from under the rim down to the jaw.
  fill(img, Capsule{{9.6, 9.8}, {12.2, 15.6}, 0.55}, pal::kBelt.mid);
  // A dome that comes down lower at the back, and its rim over the brow.
  const auto dome = both(Circle{{8.8, 9.0}, 7.9}, HalfPlane{{9.0, 8.6}, {0.16, 1.0}});
  toon(img, dome, pal::kHelmet, kLine, 1.0, 1.6, 1.0);
  fill(img, both(dome, Polygon{{{0, 5.2}, {18, 4.0}, {18, 5.0}, {0, 6.2}}, 0}), pal::kHelmet.dark);
  toon(img, Capsule{{1.4, 9.9}, {15.8, 7.8}, 0.9}, pal::kHelmet, kLine, 1.0, 0.8, 0.4);
  if (index == 1) img.mirror_x();
}

void paint_beret_head(int index, Image& img) {
  face(img);
  // Cropped hair over the nape.
  toon(img, both(Circle{kSkull, 7.7}, HalfPlane{{8.2, 9.0}, {0.75, 0.66}}), pal::kHair, kLine, 0.0, 1.2, 0.5);
  // The beret slouched toward the back, its band and a brass badge in front.
  const Polygon beret{
      {{0.9, 7.0}, {2.4, 3.4}, {8.4, 2.2}, {14.0, 3.0}, {15.6, 5.4}, {10.8, 6.2}, {3.4, 8.2}}, 1.0};
  toon(img, beret, pal::kBeret, kLine, 1.0, 1.4, 0.8);
  flat(img, Capsule{{3.0, 7.6}, {15.2, 6.0}, 0.9}, pal::kBeret.dark, kLine, 0.6);
  flat(img, Circle{{13.0, 4.2}, 1.2}, pal::kBrass, kLine, 0.6);
  if (index == 1) img.mirror_x();
}

}  // namespace

void describe_soldier_art() {
  using namespace body;
  // Every soldier shares the legs and the throwing arm.
  add_part("soldier_legs_idle", kLegs, [](int i, Image& img) { paint_legs_idle(kEnemy, i, img); });
  add_part("soldier_legs_run_R", kLegsRun, [](int i, Image& img) { paint_legs_run(kEnemy, i, img, false); });
  add_part("soldier_legs_run_L", kLegsRun, [](int i, Image& img) { paint_legs_run(kEnemy, i, img, true); });
  add_part("soldier_legs_jump", kLegs, [](int i, Image& img) { paint_legs_jump(kEnemy, i, img); });
  add_part("soldier_crawl_a", kCrawl, [](int i, Image& img) { paint_crawl(kEnemy, i, img); });
  add_part("soldier_hands_gr", kThrowArm, [](int i, Image& img) { paint_throw_arm(kEnemy, i, img); });
  // The rifleman: one trunk under either head.
  add_part("soldier_trunk_rifle", kTrunk, [](int i, Image& img) { paint_trunk(kEnemy, i, img); });
  add_part("soldier_head_rifle", kHead, paint_helmet_head);
  add_part("soldier_head_rifle_1", kHead, paint_beret_head);
  add_part("soldier_hands_rifle_R", kGunArmR,
           [](int i, Image& img) { paint_gun_arm(kEnemy, i, img, false); });
  add_part("soldier_hands_rifle_L", kGunArmL, [](int i, Image& img) { paint_gun_arm(kEnemy, i, img, true); });
}

}  // namespace assets
