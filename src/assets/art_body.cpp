// The soldier body parts: the painters every outfit shares, and the player's
// own set 0. The rig places each part by its origin, so the origins are the
// joints: the hip for legs and trunk, the shoulder for the arms, a point in
// the chest for the head (the rig puts it 9 pixels above the hip). Feet reach
// 34 pixels below the hip once the rig stretches the legs to 1.1, which is
// where a platform holds the soldier. Sub-image 1 of a two-way part, and
// every left-facing sprite, is the mirror of the right-facing picture, so the
// origins sit on the mirror line.
#include <cmath>

#include "assets/body_parts.h"

namespace assets {

namespace {
using namespace paint;
using body::Outfit;
namespace pal = palette;
constexpr double kPi = 3.14159265358979323846;
constexpr Colour kLine = pal::kOutline;

double rad(double deg) { return deg * kPi / 180.0; }
Tone darker(const Tone& t, double k) {
  return {mix(t.dark, kLine, k), mix(t.mid, t.dark, k * 1.6), mix(t.light, t.mid, k * 1.6)};
}

// ---- legs ----
constexpr double kThigh = 13, kShin = 13;

struct LegPose {
  double thigh;  // degrees from straight down, forward positive
  double knee;   // bend, the shin swinging back
  double foot;   // toe tilt, up positive
};

void boot(Image& img, Vec ankle, double tilt, const Tone& t) {
  const double c = std::cos(rad(-tilt)), s = std::sin(rad(-tilt));
  auto at = [&](double x, double y) { return Vec{ankle.x + x * c - y * s, ankle.y + x * s + y * c}; };
  Polygon p{{at(-3.6, -2.6), at(2.0, -2.6), at(7.2, 1.0), at(7.2, 3.9), at(-3.8, 3.9)}, 1.0};
  toon(img, p, t, kLine, 1.0, 1.2, 0.7);
  fill(img, Polygon{{at(-3.8, 2.5), at(7.2, 2.5), at(7.2, 3.9), at(-3.8, 3.9)}, 0.3}, t.dark);
}

void leg(Image& img, Vec hip, LegPose p, const Tone& cloth, const Tone& boots) {
  const Vec knee{hip.x + kThigh * std::sin(rad(p.thigh)), hip.y + kThigh * std::cos(rad(p.thigh))};
  const double shin_dir = p.thigh - p.knee;
  const Vec ankle{knee.x + kShin * std::sin(rad(shin_dir)), knee.y + kShin * std::cos(rad(shin_dir))};
  toon(img, either(Taper{hip, knee, 4.7, 3.9}, Taper{knee, ankle, 3.9, 3.1}), cloth, kLine, 1.0, 1.8, 1.0);
  // A knee pad reads the bend at a glance.
  toon(img, Circle{knee, 2.3}, darker(cloth, 0.25), kLine, 0.8, 0.8, 0.6);
  boot(img, ankle, p.foot + (p.knee - p.thigh) * 0.35, boots);
}

void pelvis(const Outfit& o, Image& img) {
  toon(img, RoundRect{12, 0, 16, 9, 3.5}, o.trousers, kLine, 1.0, 1.4, 0.8);
}

// Two legs: the far one darker and first.
void legs(const Outfit& o, Image& img, LegPose far, LegPose near) {
  leg(img, {18.0, 4.8}, far, darker(o.trousers, 0.3), darker(o.boots, 0.3));
  pelvis(o, img);
  leg(img, {22.0, 4.8}, near, o.trousers, o.boots);
}

using body::kRunFrames;

LegPose run_pose(double phase) {
  // Swing forward with a bent knee, push back with a straight one.
  // The stance knee stays a little bent, so both feet leave the ground
  // between strides.
  const double lift = 0.5 + 0.5 * std::cos(phase - 0.7);
  return {34 * std::sin(phase), 14 + 62 * lift * lift, -10 * std::sin(phase)};
}

}  // namespace

namespace body {

void paint_legs_idle(const Outfit& o, int index, Image& img) {
  legs(o, img, {-5, 3, 0}, {7, 5, 0});
  if (index == 1) img.mirror_x();
}

void paint_legs_run(const Outfit& o, int index, Image& img, bool left) {
  const double ph = 2 * kPi * index / kRunFrames;
  legs(o, img, run_pose(ph + kPi), run_pose(ph));
  if (left) img.mirror_x();
}

void paint_legs_jump(const Outfit& o, int index, Image& img) {
  legs(o, img, {12, 78, -10}, {58, 100, -6});
  if (index == 1) img.mirror_x();
}

void paint_crawl(const Outfit& o, int index, Image& img) {
  // Kneeling: the far knee down on the ground, the near foot planted ahead.
  const Tone far = darker(o.trousers, 0.3), far_boot = darker(o.boots, 0.3);
  const Vec hip_far{18.0, 4.8}, knee_far{13.5, 19.6}, ankle_far{3.8, 18.6};
  toon(img, either(Taper{hip_far, knee_far, 4.7, 3.9}, Taper{knee_far, ankle_far, 3.9, 3.1}), far, kLine);
  toon(img, Circle{knee_far, 2.3}, darker(far, 0.25), kLine, 0.8, 0.8, 0.6);
  boot(img, ankle_far, 70, far_boot);
  pelvis(o, img);
  const Vec hip{22.0, 4.8}, knee{32.5, 6.8}, ankle{31.5, 18.2};
  toon(img, either(Taper{hip, knee, 4.7, 3.9}, Taper{knee, ankle, 3.9, 3.1}), o.trousers, kLine);
  toon(img, Circle{knee, 2.2}, darker(o.trousers, 0.25), kLine, 0.8, 0.8, 0.6);
  boot(img, ankle, 0, o.boots);
  if (index == 1) img.mirror_x();
}

// ---- trunk ----

void paint_trunk(const Outfit& o, int index, Image& img) {
  // The shoulder the arms turn about is at (12, 6).
  const Polygon torso{{{4.0, 1.4}, {16.5, 1.4}, {19.4, 6.5}, {18.2, 17.5}, {4.4, 17.5}, {2.6, 8.0}}, 1.8};
  toon(img, torso, o.shirt, kLine, 1.0, 1.6, 1.0);
  const Polygon vest{{{4.4, 3.0}, {16.0, 3.0}, {18.3, 7.0}, {17.4, 16.5}, {5.0, 16.5}, {3.4, 8.5}}, 1.2};
  toon(img, vest, o.vest, kLine, 0.0, 1.6, 1.0);
  // Chest pocket and the strap across it.
  toon(img, RoundRect{12.8, 8.0, 4.0, 3.6, 0.8}, o.vest, kLine, 0.7, 0.9, 0.6);
  fill(img, Capsule{{5.4, 3.5}, {13.8, 15.5}, 1.1}, o.belt.mid);
  fill(img, Capsule{{5.4, 3.5}, {13.8, 15.5}, 0.45}, o.belt.light);
  // Collar and belt.
  flat(img, RoundRect{7.6, 0.0, 6.8, 2.6, 1.2}, o.shirt.mid, kLine, 0.8);
  toon(img, RoundRect{4.2, 15.2, 14.0, 3.8, 1.0}, o.belt, kLine, 1.0, 1.0, 0.6);
  flat(img, RoundRect{14.6, 15.8, 2.8, 2.6, 0.6}, o.buckle, kLine, 0.6);
  if (index == 1) img.mirror_x();
}

}  // namespace body

namespace {

// The hero's own head: hair and the red headband.
void paint_head(int index, Image& img) {
  const Vec c{9.0, 9.2};
  // Neck down into the collar.
  toon(img, RoundRect{6.6, 13.0, 5.4, 8.0, 2.0}, pal::kSkin, kLine, 1.0, 1.2, 0.0);
  const auto skull = either(Circle{c, 7.5}, Ellipse{{12.4, 12.6}, 3.3, 2.8});
  toon(img, skull, pal::kSkin, kLine, 1.0, 1.6, 1.0);
  // Hair over the back and the crown.
  const auto hair = both(Circle{c, 7.7}, HalfPlane{{9.8, 7.8}, {0.55, 0.83}});
  toon(img, hair, pal::kHair, kLine, 0.0, 1.2, 0.7);
  // Ear, eye, brow, mouth.
  flat(img, Ellipse{{7.6, 10.0}, 1.2, 1.7}, pal::kSkin.dark, kLine, 0.6);
  fill(img, Ellipse{{13.3, 8.6}, 1.0, 1.35}, pal::kEye);
  fill(img, Capsule{{12.0, 6.5}, {14.9, 6.8}, 0.6}, pal::kHair.dark);
  fill(img, Capsule{{13.6, 13.4}, {15.3, 13.0}, 0.45}, pal::kSkin.dark);
  // The red headband and its knot tails.
  toon(img, both(Circle{c, 8.2}, Polygon{{{0, 3.0}, {18, 1.4}, {18, 4.8}, {0, 6.4}}, 0}), pal::kBand,
       kLine, 0.0, 1.0, 0.6);
  fill(img, both(Circle{c, 8.3}, Polygon{{{0, 3.0}, {18, 1.4}, {18, 1.7}, {0, 3.3}}, 0}), kLine);
  fill(img, both(Circle{c, 8.3}, Polygon{{{0, 6.1}, {18, 4.5}, {18, 4.8}, {0, 6.4}}, 0}), kLine);
  toon(img, Taper{{2.6, 5.0}, {0.6, 8.5}, 1.3, 0.6}, pal::kBand, kLine, 0.8, 0.8, 0.0);
  toon(img, Taper{{2.4, 5.4}, {1.3, 10.6}, 1.2, 0.6}, pal::kBand, kLine, 0.8, 0.8, 0.0);
  if (index == 1) img.mirror_x();
}

// ---- arms and guns ----
// The shoulder is at (16, 12); the barrels lie along y 11.

void hand(Image& img, Vec at, const Tone& skin) { toon(img, Circle{at, 2.6}, skin, kLine, 1.0, 1.0, 0.6); }

void arm(Image& img, Vec shoulder, Vec elbow, Vec wrist, const Tone& sleeve, const Tone& skin) {
  toon(img, Taper{elbow, wrist, 2.7, 2.3}, skin, kLine, 1.0, 1.2, 0.6);
  toon(img, Taper{shoulder, elbow, 3.7, 3.0}, sleeve, kLine, 1.0, 1.4, 0.8);
  hand(img, wrist, skin);
}

void far_arm(const Outfit& o, Image& img, Vec elbow, Vec wrist) {
  arm(img, {15.0, 11.0}, elbow, wrist, darker(o.shirt, 0.35), darker(o.skin, 0.3));
}
void near_arm(const Outfit& o, Image& img, Vec elbow, Vec wrist) {
  arm(img, {16, 12}, elbow, wrist, o.shirt, o.skin);
}

void pistol(const Outfit& o, Image& img) {
  far_arm(o, img, {21.5, 12.5}, {27.0, 11.8});
  toon(img, Polygon{{{26.4, 10.5}, {29.6, 10.5}, {30.6, 16.2}, {27.6, 16.2}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, RoundRect{25.2, 8.4, 11.2, 3.6, 1.0}, pal::kSteel, kLine, 1.0, 1.0, 0.6);
  fill(img, RoundRect{34.4, 9.2, 1.2, 1.4, 0.3}, pal::kGunmetal.dark);
  near_arm(o, img, {22.0, 14.5}, {28.2, 12.8});
}

void rifle(const Outfit& o, Image& img) {
  far_arm(o, img, {28.0, 16.0}, {36.5, 12.8});
  // Stock into the shoulder, receiver, curved magazine, handguard, barrel.
  toon(img, Polygon{{{9.5, 9.4}, {19.0, 9.0}, {19.0, 13.4}, {10.5, 15.2}, {9.0, 14.8}}, 0.8}, pal::kOlive, kLine);
  toon(img, Polygon{{{27.0, 12.5}, {31.0, 12.5}, {32.6, 18.4}, {29.4, 19.6}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, RoundRect{18.0, 8.3, 15.0, 5.4, 1.2}, pal::kGunmetal, kLine);
  toon(img, RoundRect{21.0, 6.3, 8.0, 2.4, 0.8}, pal::kGunmetal, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{32.5, 8.8, 10.5, 4.2, 1.2}, pal::kOlive, kLine);
  toon(img, RoundRect{42.5, 9.9, 9.0, 1.9, 0.6}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  fill(img, RoundRect{45.0, 7.4, 1.4, 2.6, 0.3}, pal::kGunmetal.mid);
  near_arm(o, img, {20.5, 17.0}, {25.8, 14.2});
}

void shotgun(const Outfit& o, Image& img) {
  far_arm(o, img, {30.0, 16.5}, {38.0, 13.4});
  toon(img, Polygon{{{8.8, 9.6}, {20.5, 9.0}, {20.5, 13.2}, {10.0, 15.8}, {8.4, 15.0}}, 0.8}, pal::kWood, kLine);
  toon(img, RoundRect{20.0, 8.5, 10.5, 5.0, 1.0}, pal::kSteel, kLine);
  toon(img, RoundRect{30.0, 8.8, 21.0, 2.4, 0.8}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{30.0, 11.0, 19.0, 1.8, 0.6}, pal::kGunmetal, kLine, 1.0, 0.6, 0.0);
  toon(img, RoundRect{33.5, 10.4, 9.5, 4.0, 1.4}, pal::kWood, kLine);
  near_arm(o, img, {20.5, 17.0}, {25.0, 14.0});
}

void sniper(const Outfit& o, Image& img) {
  far_arm(o, img, {29.0, 16.5}, {37.0, 13.0});
  toon(img, Polygon{{{6.5, 9.0}, {22.5, 8.6}, {22.5, 13.0}, {12.0, 13.4}, {8.0, 16.0}, {6.0, 15.2}}, 0.8},
       pal::kOlive, kLine);
  toon(img, RoundRect{22.0, 8.8, 14.0, 4.4, 1.0}, pal::kGunmetal, kLine);
  toon(img, RoundRect{35.5, 8.6, 10.0, 3.8, 1.2}, pal::kOlive, kLine);
  toon(img, RoundRect{45.0, 9.9, 14.5, 1.7, 0.5}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{57.5, 9.2, 4.0, 3.0, 0.6}, pal::kGunmetal, kLine, 1.0, 0.6, 0.3);
  // The scope, with a lens that catches the light.
  toon(img, RoundRect{23.0, 4.0, 13.0, 3.6, 1.6}, pal::kGunmetal, kLine);
  toon(img, RoundRect{21.5, 3.4, 3.0, 4.8, 1.0}, pal::kGunmetal, kLine, 1.0, 0.6, 0.4);
  toon(img, RoundRect{34.5, 3.4, 3.0, 4.8, 1.0}, pal::kGunmetal, kLine, 1.0, 0.6, 0.4);
  fill(img, RoundRect{36.6, 4.0, 0.9, 3.4, 0.4}, pal::kLens);
  fill(img, RoundRect{27.0, 7.4, 2.0, 1.6, 0.3}, pal::kGunmetal.dark);
  near_arm(o, img, {20.5, 17.0}, {25.5, 14.0});
}

void launcher(const Outfit& o, Image& img) {
  far_arm(o, img, {27.0, 16.0}, {33.5, 13.6});
  // A tube over the shoulder, its rocket showing at the front.
  toon(img, Polygon{{{48.0, 5.2}, {53.5, 7.2}, {56.5, 9.0}, {53.5, 10.8}, {48.0, 12.8}}, 0.6}, pal::kOlive, kLine);
  fill(img, Circle{{56.0, 9.0}, 1.2}, pal::kBand.mid);
  toon(img, RoundRect{3.0, 5.0, 45.5, 8.0, 2.0}, pal::kOlive, kLine, 1.0, 2.0, 1.2);
  toon(img, Polygon{{{0.5, 3.6}, {5.0, 4.6}, {5.0, 13.4}, {0.5, 14.4}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, RoundRect{43.5, 4.2, 5.0, 9.6, 1.2}, pal::kGunmetal, kLine);
  fill(img, RoundRect{3.0, 8.4, 45.5, 1.0, 0.3}, pal::kOlive.dark);
  toon(img, RoundRect{24.0, 2.0, 6.0, 3.4, 0.8}, pal::kGunmetal, kLine, 1.0, 0.8, 0.5);
  toon(img, Polygon{{{21.0, 12.4}, {25.0, 12.4}, {25.6, 18.0}, {22.2, 18.0}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, Polygon{{{31.0, 12.4}, {34.0, 12.4}, {34.4, 16.2}, {31.6, 16.2}}, 0.6}, pal::kGunmetal, kLine);
  near_arm(o, img, {19.0, 17.5}, {23.4, 15.2});
}

}  // namespace

namespace body {

void paint_gun_arm(const Outfit& o, int index, Image& img, bool left) {
  switch (index) {
    case 0: pistol(o, img); break;
    case 1: rifle(o, img); break;
    case 2: shotgun(o, img); break;
    case 3: sniper(o, img); break;
    default: launcher(o, img); break;
  }
  if (left) img.mirror_x();
}

void paint_throw_arm(const Outfit& o, int index, Image& img) {
  // Straight out from the shoulder at (20, 7), the grenade in the fist.
  toon(img, Taper{{27.0, 7.6}, {33.0, 7.0}, 2.7, 2.3}, o.skin, kLine, 1.0, 1.2, 0.6);
  toon(img, Taper{{20.0, 7.0}, {27.0, 7.6}, 3.7, 3.0}, o.shirt, kLine, 1.0, 1.4, 0.8);
  toon(img, Circle{{35.6, 6.6}, 3.1}, pal::kGrenade, kLine, 1.0, 1.2, 0.8);
  toon(img, RoundRect{34.6, 2.2, 2.2, 1.8, 0.5}, pal::kSteel, kLine, 0.8, 0.5, 0.3);
  hand(img, {33.0, 7.2}, o.skin);
  if (index == 1) img.mirror_x();
}

}  // namespace body

void describe_body() {
  using namespace body;
  static constexpr Outfit o{pal::kSkin, pal::kShirt, pal::kVest, pal::kTrousers, pal::kBoots, pal::kBelt,
                            pal::kBuckle};
  add_part("body0_legs_idle", kLegs, [](int i, Image& img) { paint_legs_idle(o, i, img); });
  add_part("body0_legs_run_R", kLegsRun, [](int i, Image& img) { paint_legs_run(o, i, img, false); });
  add_part("body0_legs_run_L", kLegsRun, [](int i, Image& img) { paint_legs_run(o, i, img, true); });
  add_part("body0_legs_jump", kLegs, [](int i, Image& img) { paint_legs_jump(o, i, img); });
  add_part("body0_crawl_a", kCrawl, [](int i, Image& img) { paint_crawl(o, i, img); });
  add_part("body0_trunk", kTrunk, [](int i, Image& img) { paint_trunk(o, i, img); });
  add_part("body0_head", kHead, paint_head);
  add_part("body0_hands_R", kGunArmR, [](int i, Image& img) { paint_gun_arm(o, i, img, false); });
  add_part("body0_hands_L", kGunArmL, [](int i, Image& img) { paint_gun_arm(o, i, img, true); });
  add_part("body0_hands_gr", kThrowArm, [](int i, Image& img) { paint_throw_arm(o, i, img); });
}

}  // namespace assets
