// The enemy foot soldiers' body parts: the hero's shapes in a grey-green
// uniform with dark boots, under a helmet or a beret instead of the red
// headband, so a player tells friend from foe at a glance. They keep the
// hero's frames, as the one rig places both.
//
// Every kind shares the legs, the skin and the outline, so they read as one
// army; the role shows in what is worn above the belt: the pistol men's light
// shirts and caps, the shotgunners' dark fatigues and bandana, the heavies'
// plates and visored helmets, the officer's beret and red tabs, the grey
// urban camouflage of the men at their posts, the medic's white and red.
#include <initializer_list>

#include "assets/body_parts.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;
using body::Outfit;
constexpr Colour kLine = pal::kOutline;

Tone darker(const Tone& t, double k) {
  return {mix(t.dark, kLine, k), mix(t.mid, t.dark, k * 1.6), mix(t.light, t.mid, k * 1.6)};
}

constexpr Outfit kEnemy{pal::kEnemySkin,  pal::kUniform, pal::kWebbing, pal::kUniformTrousers,
                        pal::kEnemyBoots, pal::kBelt,    pal::kBrass};
// The arms' outfits: only the skin (or glove) and the sleeve differ.
constexpr Outfit kLightKit{pal::kEnemySkin,  pal::kSand, pal::kSand, pal::kUniformTrousers,
                           pal::kEnemyBoots, pal::kBelt, pal::kBrass};
constexpr Outfit kDarkKit{pal::kEnemySkin,  pal::kFatigue, pal::kWebbing, pal::kUniformTrousers,
                          pal::kEnemyBoots, pal::kBelt,    pal::kBrass};
constexpr Outfit kHeavyKit{pal::kBelt,       pal::kArmour, pal::kArmour, pal::kUniformTrousers,
                           pal::kEnemyBoots, pal::kBelt,   pal::kBrass};
constexpr Outfit kMedicKit{pal::kEnemySkin,  pal::kMedicGreen, pal::kMedicWhite, pal::kUniformTrousers,
                           pal::kEnemyBoots, pal::kBelt,       pal::kBrass};

// Camouflage: a few fixed blotches and flecks clipped to a shape, the same
// every time it is painted.
template <class S>
void urban_camo(Image& img, const S& s, double dx = 0, double dy = 0) {
  const std::initializer_list<Ellipse> blots{{{3.0, 3.0}, 2.6, 1.5},  {{10.0, 1.6}, 2.2, 1.2},
                                             {{15.2, 5.4}, 2.4, 1.6}, {{6.4, 9.0}, 2.8, 1.4},
                                             {{13.0, 11.4}, 2.0, 1.3}, {{4.0, 14.2}, 2.2, 1.2},
                                             {{17.6, 14.6}, 2.0, 1.4}};
  for (const Ellipse& e : blots) fill(img, both(s, Ellipse{{e.c.x + dx, e.c.y + dy}, e.rx, e.ry}), pal::kUrbanBlot);
  const std::initializer_list<Circle> flecks{{{7.0, 5.0}, 1.0}, {{12.4, 7.6}, 0.9}, {{2.6, 10.4}, 0.8},
                                             {{9.6, 13.6}, 1.0}, {{16.0, 9.0}, 0.8}};
  for (const Circle& c : flecks) fill(img, both(s, Circle{{c.c.x + dx, c.c.y + dy}, c.r}), pal::kUrbanFleck);
}

// A red cross of arms `arm` long either way from the centre.
void red_cross(Image& img, Vec c, double arm, double half, Vec along = {1, 0}) {
  const Vec u = along * (1.0 / length(along)), v{-u.y, u.x};
  fill(img, Capsule{c - u * arm, c + u * arm, half}, pal::kCross);
  fill(img, Capsule{c - v * arm, c + v * arm, half}, pal::kCross);
}

// ---- heads ----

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

// Cropped hair over the nape, under a cap or beret.
void nape(Image& img) {
  toon(img, both(Circle{kSkull, 7.7}, HalfPlane{{8.2, 9.0}, {0.75, 0.66}}), pal::kHair, kLine, 0.0, 1.2, 0.5);
}

void helmet_head(Image& img, const Tone& shell, bool camo) {
  face(img);
  // The chin strap, from under the rim down to the jaw.
  fill(img, Capsule{{9.6, 9.8}, {12.2, 15.6}, 0.55}, pal::kBelt.mid);
  // A dome that comes down lower at the back, and its rim over the brow.
  const auto dome = both(Circle{{8.8, 9.0}, 7.9}, HalfPlane{{9.0, 8.6}, {0.16, 1.0}});
  toon(img, dome, shell, kLine, 1.0, 1.6, 1.0);
  if (camo) urban_camo(img, both(dome, shifted(dome, kLight * 1.2)), 0, -1.0);
  fill(img, both(dome, Polygon{{{0, 5.2}, {18, 4.0}, {18, 5.0}, {0, 6.2}}, 0}), shell.dark);
  toon(img, Capsule{{1.4, 9.9}, {15.8, 7.8}, 0.9}, shell, kLine, 1.0, 0.8, 0.4);
}

void paint_helmet_head(int index, Image& img) {
  helmet_head(img, pal::kHelmet, false);
  if (index == 1) img.mirror_x();
}

void beret_head(Image& img, const Tone& beret, Colour badge) {
  face(img);
  nape(img);
  // The beret slouched toward the back, its band and a badge in front.
  const Polygon shape{
      {{0.9, 7.0}, {2.4, 3.4}, {8.4, 2.2}, {14.0, 3.0}, {15.6, 5.4}, {10.8, 6.2}, {3.4, 8.2}}, 1.0};
  toon(img, shape, beret, kLine, 1.0, 1.4, 0.8);
  flat(img, Capsule{{3.0, 7.6}, {15.2, 6.0}, 0.9}, beret.dark, kLine, 0.6);
  flat(img, Circle{{13.0, 4.2}, 1.2}, badge, kLine, 0.6);
}

void paint_beret_head(int index, Image& img) {
  beret_head(img, pal::kBeret, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// The officer: a maroon beret with a gold badge, a trimmed moustache, and
// the tunic's stand-up collar with its red tab, here so that it shows above
// the gun arm.
void paint_officer_head(int index, Image& img) {
  beret_head(img, pal::kMaroon, pal::kBuckle);
  fill(img, Capsule{{12.9, 12.7}, {15.6, 12.4}, 0.7}, pal::kHair.dark);
  toon(img, RoundRect{5.8, 15.2, 7.0, 3.4, 1.2}, pal::kUniform, kLine, 1.0, 1.0, 0.6);
  flat(img, RoundRect{9.8, 15.4, 3.0, 2.8, 0.6}, pal::kBand.mid, kLine, 0.5);
  if (index == 1) img.mirror_x();
}

// A soft field cap with a peak over the brow; sunglasses on the quick ones.
void cap_head(Image& img, const Tone& cap, bool camo, bool shades) {
  face(img);
  nape(img);
  const auto crown = both(Circle{{8.8, 8.4}, 7.8}, HalfPlane{{9.0, 6.2}, {0.06, 1.0}});
  toon(img, crown, cap, kLine, 1.0, 1.4, 0.8);
  if (camo) urban_camo(img, both(crown, shifted(crown, kLight * 1.0)), 0, -1.4);
  fill(img, both(crown, Polygon{{{0, 4.6}, {18, 4.9}, {18, 6.4}, {0, 6.1}}, 0}), cap.dark);
  toon(img, Polygon{{{11.6, 4.8}, {17.4, 5.8}, {17.2, 7.0}, {11.6, 6.6}}, 0.5}, darker(cap, 0.2), kLine, 0.9,
       0.7, 0.4);
  fill(img, Circle{{8.6, 1.2}, 0.7}, cap.dark);
  if (shades) {
    fill(img, Capsule{{7.8, 9.4}, {11.6, 9.4}, 0.35}, kLine);
    flat(img, RoundRect{11.4, 8.6, 5.0, 2.4, 1.0}, pal::kBeret.dark, kLine, 0.6);
    fill(img, Capsule{{12.6, 9.2}, {14.2, 9.2}, 0.3}, pal::kVisor.light);
  }
}

// A wide-brimmed bush hat, a cord under the chin.
void paint_bush_hat_head(int index, Image& img) {
  face(img);
  nape(img);
  fill(img, Capsule{{8.6, 6.4}, {12.6, 15.4}, 0.4}, pal::kBelt.mid);
  const auto crown = both(Circle{{8.8, 7.8}, 6.8}, HalfPlane{{9.0, 5.6}, {0.0, 1.0}});
  toon(img, crown, pal::kUrban, kLine, 1.0, 1.4, 0.8);
  urban_camo(img, both(crown, shifted(crown, kLight * 1.0)), 0, -2.0);
  fill(img, both(crown, Polygon{{{0, 3.8}, {18, 3.8}, {18, 5.0}, {0, 5.0}}, 0}), pal::kUrban.dark);
  toon(img, Ellipse{{9.0, 5.8}, 8.2, 1.4}, pal::kUrban, kLine, 1.0, 0.8, 0.5);
  if (index == 1) img.mirror_x();
}

// A bandana tight over the skull, knotted at the back, and a day's stubble.
void paint_bandana_head(int index, Image& img) {
  face(img);
  fill(img, both(Ellipse{{12.4, 12.6}, 3.3, 2.8}, HalfPlane{{0, 12.6}, {0, -1}}),
       with_alpha(pal::kHair.dark, 0.45));
  fill(img, Capsule{{13.4, 13.9}, {15.3, 13.7}, 0.45}, kEnemy.skin.dark);
  const auto cloth = both(Circle{kSkull, 7.9}, HalfPlane{{16.0, 7.0}, {0.24, 1.0}});
  toon(img, cloth, pal::kBandana, kLine, 1.0, 1.4, 0.8);
  for (Vec p : {Vec{5.0, 3.4}, Vec{9.6, 2.2}, Vec{13.6, 4.2}, Vec{3.0, 7.6}, Vec{7.8, 6.0}, Vec{11.6, 6.4}})
    fill(img, both(cloth, Circle{p, 0.8}), pal::kUrbanFleck);
  // The knot and its two tails.
  toon(img, Taper{{2.0, 8.8}, {0.9, 13.6}, 1.3, 0.6}, pal::kBandana, kLine, 0.8, 0.8, 0.0);
  toon(img, Taper{{2.4, 9.0}, {3.4, 13.0}, 1.1, 0.5}, pal::kBandana, kLine, 0.8, 0.8, 0.0);
  toon(img, Circle{{2.0, 8.6}, 1.6}, pal::kBandana, kLine, 0.8, 0.8, 0.5);
  if (index == 1) img.mirror_x();
}

// A knit balaclava over head, neck and jaw, open around the eyes.
void paint_balaclava_head(int index, Image& img) {
  face(img);
  const auto hood = either(Circle{kSkull, 7.8}, either(Ellipse{{12.4, 12.6}, 3.6, 3.1},
                                                       RoundRect{6.2, 12.0, 6.2, 9.0, 2.2}));
  const RoundRect opening{11.0, 7.4, 8.0, 4.6, 1.8};
  toon(img, minus(hood, opening), pal::kBeret, kLine, 1.0, 1.4, 0.8);
  // Knit ribs at the crown and round the neck.
  for (double y : {3.0, 5.2})
    fill(img, both(hood, Capsule{{2.0, y + 1.6}, {15.0, y}, 0.25}), pal::kBeret.dark);
  fill(img, both(hood, Capsule{{6.2, 18.0}, {12.4, 18.0}, 0.3}), pal::kBeret.dark);
  if (index == 1) img.mirror_x();
}

// The heavies' helmet: a deep shell over the ears and a neck guard, with
// either a glass visor (the lower face showing) or a full face plate.
void heavy_head(Image& img, const Tone& shell, bool camo, bool faceplate) {
  face(img);
  toon(img, RoundRect{5.4, 14.4, 7.8, 5.6, 2.0}, shell, kLine, 1.0, 1.2, 0.6);
  const auto dome = both(Circle{{8.6, 8.8}, 8.3}, HalfPlane{{9.0, 12.4}, {0.3, 1.0}});
  toon(img, dome, shell, kLine, 1.0, 1.8, 1.0);
  if (camo) urban_camo(img, both(dome, shifted(dome, kLight * 1.4)), 0, 0);
  // A ridge over the crown and a plate over the ear.
  toon(img, Capsule{{3.0, 2.6}, {11.0, 1.4}, 1.0}, darker(shell, 0.2), kLine, 0.8, 0.6, 0.4);
  toon(img, Circle{{6.6, 10.2}, 2.4}, darker(shell, 0.15), kLine, 0.8, 0.8, 0.5);
  fill(img, Circle{{6.6, 10.2}, 0.7}, pal::kSteel.light);
  if (faceplate) {
    toon(img, Polygon{{{10.4, 5.6}, {16.4, 6.2}, {17.2, 10.6}, {16.2, 15.2}, {11.6, 16.2}, {10.0, 12.0}}, 1.0},
         darker(shell, 0.1), kLine, 1.0, 1.4, 0.8);
    flat(img, RoundRect{11.8, 8.0, 5.0, 2.0, 0.9}, pal::kVisor.mid, kLine, 0.6);
    fill(img, Capsule{{12.8, 8.6}, {14.4, 8.6}, 0.3}, pal::kVisor.light);
    for (double y : {12.4, 13.6, 14.8}) fill(img, Capsule{{12.8, y}, {15.4, y - 0.2}, 0.32}, pal::kBeret.dark);
  } else {
    const auto glass = both(dome, RoundRect{10.6, 5.8, 8.0, 4.8, 1.4});
    toon(img, glass, pal::kVisor, kLine, 0.8, 1.2, 0.8);
    fill(img, both(glass, Capsule{{12.4, 6.8}, {16.4, 6.6}, 0.4}), pal::kVisor.light);
  }
}

void paint_medic_head(int index, Image& img) {
  helmet_head(img, pal::kMedicWhite, false);
  red_cross(img, {7.2, 4.4}, 1.9, 0.7);
  if (index == 1) img.mirror_x();
}

// ---- trunks ----
// The shoulder the arms turn about is at (12, 6), the hip at (11, 16).

Polygon torso() { return {{{4.0, 1.4}, {16.5, 1.4}, {19.4, 6.5}, {18.2, 17.5}, {4.4, 17.5}, {2.6, 8.0}}, 1.8}; }
Polygon vest() { return {{{4.4, 3.0}, {16.0, 3.0}, {18.3, 7.0}, {17.4, 16.5}, {5.0, 16.5}, {3.4, 8.5}}, 1.2}; }

void collar(Image& img, const Tone& shirt) { flat(img, RoundRect{7.6, 0.0, 6.8, 2.6, 1.2}, shirt.mid, kLine, 0.8); }

void belt(Image& img, const Tone& strap, Colour buckle) {
  toon(img, RoundRect{4.2, 15.2, 14.0, 3.8, 1.0}, strap, kLine, 1.0, 1.0, 0.6);
  flat(img, RoundRect{14.6, 15.8, 2.8, 2.6, 0.6}, buckle, kLine, 0.6);
}

// A pocket with a buttoned flap.
void pocket(Image& img, double x, double y, const Tone& cloth, Colour button) {
  toon(img, RoundRect{x, y, 4.0, 3.8, 0.8}, cloth, kLine, 0.6, 0.8, 0.5);
  fill(img, RoundRect{x - 0.2, y - 0.2, 4.4, 1.4, 0.5}, cloth.dark);
  fill(img, Circle{{x + 2.0, y + 0.8}, 0.45}, button);
}

// The pistol man's light shirt, no vest: a button seam, a pocket, and the
// strap of the holster he wears at the back.
void paint_shirt_trunk(int index, Image& img) {
  const Tone& s = pal::kSand;
  toon(img, torso(), s, kLine, 1.0, 1.6, 1.0);
  fill(img, Capsule{{16.0, 2.6}, {15.6, 15.0}, 0.35}, s.dark);
  for (double y : {5.0, 9.0, 12.8}) fill(img, Circle{{15.0, y}, 0.5}, s.dark);
  pocket(img, 10.0, 5.0, s, s.dark);
  fill(img, Capsule{{6.0, 2.4}, {7.6, 15.4}, 0.9}, pal::kLeather.mid);
  toon(img, RoundRect{3.6, 11.4, 3.8, 5.4, 1.0}, pal::kLeather, kLine, 0.8, 0.8, 0.5);
  collar(img, s);
  belt(img, pal::kLeather, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// The quick pistol man: the shirt worn open over a dark tee, a shoulder
// holster under the arm.
void paint_open_shirt_trunk(int index, Image& img) {
  const Tone& s = pal::kSand;
  const Polygon t = torso();
  toon(img, t, s, kLine, 1.0, 1.6, 1.0);
  toon(img, both(t, Polygon{{{12.8, 0}, {22, 0}, {22, 16}, {13.8, 16}}, 0}), pal::kFatigue, kLine, 0.0, 1.0, 0.6);
  fill(img, both(t, Capsule{{12.8, 1.0}, {13.8, 15.6}, 0.5}), kLine);
  fill(img, both(t, Capsule{{12.2, 1.6}, {13.0, 15.2}, 0.6}), s.light);
  fill(img, Capsule{{10.4, 2.4}, {7.2, 9.6}, 0.9}, pal::kLeather.mid);
  toon(img, RoundRect{5.2, 8.6, 3.6, 5.0, 1.0}, pal::kLeather, kLine, 0.8, 0.8, 0.5);
  collar(img, s);
  belt(img, pal::kBelt, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// The pistol man at his post: a light vest in grey urban camouflage over
// the same shirt.
void paint_urban_vest_trunk(int index, Image& img) {
  toon(img, torso(), pal::kSand, kLine, 1.0, 1.6, 1.0);
  const Polygon v = vest();
  toon(img, v, pal::kUrban, kLine, 0.0, 1.6, 1.0);
  urban_camo(img, both(v, shifted(v, kLight * 1.2)));
  toon(img, RoundRect{12.8, 8.0, 4.0, 3.6, 0.8}, pal::kUrban, kLine, 0.7, 0.9, 0.6);
  collar(img, pal::kSand);
  belt(img, pal::kBelt, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// The tough rifleman: a dark plate carrier with a row of magazine pouches
// and a grenade clipped to the chest.
void paint_carrier_trunk(int index, Image& img) {
  toon(img, torso(), pal::kUniform, kLine, 1.0, 1.6, 1.0);
  toon(img, vest(), pal::kHelmet, kLine, 0.0, 1.6, 1.0);
  for (int k = 0; k < 3; ++k) {
    const double x = 7.0 + 3.5 * k;
    toon(img, RoundRect{x, 10.0, 3.2, 4.8, 0.8}, pal::kWebbing, kLine, 0.7, 0.9, 0.6);
    fill(img, RoundRect{x - 0.1, 9.8, 3.4, 1.2, 0.4}, pal::kWebbing.dark);
  }
  fill(img, Capsule{{5.4, 3.6}, {15.6, 3.6}, 0.8}, pal::kWebbing.mid);
  toon(img, Circle{{15.0, 6.6}, 1.7}, pal::kGrenade, kLine, 0.8, 0.8, 0.6);
  collar(img, pal::kUniform);
  belt(img, pal::kBelt, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// The officer: a buttoned tunic with red tabs on the lapel, ribbons over
// the pocket, brass buttons and a cross strap.
void paint_tunic_trunk(int index, Image& img) {
  const Tone& s = pal::kUniform;
  toon(img, torso(), s, kLine, 1.0, 1.6, 1.0);
  fill(img, Capsule{{14.8, 1.8}, {17.4, 5.6}, 0.5}, s.dark);
  flat(img, Polygon{{{15.2, 2.2}, {18.2, 4.4}, {17.6, 6.0}, {15.0, 4.6}}, 0.3}, pal::kBand.mid, kLine, 0.6);
  for (double y : {8.0, 11.0, 14.0}) flat(img, Circle{{17.0, y}, 0.6}, pal::kBrass, kLine, 0.4);
  pocket(img, 10.6, 7.0, s, pal::kBrass);
  fill(img, RoundRect{10.6, 5.0, 1.4, 1.2, 0.2}, pal::kBand.mid);
  fill(img, RoundRect{12.0, 5.0, 1.4, 1.2, 0.2}, pal::kBuckle);
  fill(img, RoundRect{13.4, 5.0, 1.4, 1.2, 0.2}, pal::kHealth.mid);
  fill(img, Capsule{{6.0, 2.4}, {13.6, 15.6}, 1.0}, pal::kLeather.mid);
  fill(img, Capsule{{6.0, 2.4}, {13.6, 15.6}, 0.35}, pal::kLeather.light);
  toon(img, RoundRect{7.4, 0.6, 5.6, 2.0, 0.8}, darker(s, 0.3), kLine, 0.7, 0.6, 0.4);
  collar(img, s);
  belt(img, pal::kLeather, pal::kBuckle);
  if (index == 1) img.mirror_x();
}

// The heavies: a wider chest under a breastplate and two belly plates, a
// wide belt. Optional camouflage on the plates, or a shell bandolier.
void heavy_trunk(Image& img, const Tone& cloth, const Tone& plate, bool camo, bool bandolier) {
  const Polygon wide{{{1.8, 0.8}, {18.8, 0.8}, {20.8, 6.2}, {20.2, 18.4}, {2.2, 18.4}, {1.0, 8.0}}, 2.0};
  toon(img, wide, cloth, kLine, 1.0, 1.6, 1.0);
  const RoundRect chest{2.4, 2.0, 17.4, 8.8, 2.6};
  toon(img, chest, plate, kLine, 1.0, 1.8, 1.0);
  if (camo) urban_camo(img, both(chest, shifted(chest, kLight * 1.4)));
  toon(img, RoundRect{3.0, 10.4, 16.2, 3.2, 1.2}, plate, kLine, 0.8, 1.0, 0.6);
  toon(img, RoundRect{3.4, 12.8, 15.4, 3.0, 1.2}, darker(plate, 0.15), kLine, 0.8, 1.0, 0.6);
  for (Vec p : {Vec{4.4, 3.8}, Vec{17.8, 3.8}, Vec{4.4, 9.0}, Vec{17.8, 9.0}})
    fill(img, Circle{p, 0.55}, pal::kSteel.light);
  if (bandolier) {
    fill(img, Capsule{{4.0, 2.4}, {16.4, 14.8}, 1.4}, pal::kLeather.mid);
    for (int k = 0; k < 5; ++k) {
      const Vec c{5.6 + 2.3 * k, 4.0 + 2.2 * k};
      flat(img, RoundRect{c.x - 0.7, c.y - 1.3, 1.4, 2.6, 0.4}, pal::kBand.mid, kLine, 0.4);
      fill(img, RoundRect{c.x - 0.7, c.y + 0.5, 1.4, 0.8, 0.2}, pal::kBuckle);
    }
  }
  flat(img, RoundRect{6.8, 0.0, 8.0, 2.8, 1.2}, plate.mid, kLine, 0.8);
  toon(img, RoundRect{2.4, 15.4, 17.6, 3.8, 1.0}, pal::kBelt, kLine, 1.0, 1.0, 0.6);
  flat(img, RoundRect{15.6, 15.9, 3.0, 2.8, 0.6}, pal::kBrass, kLine, 0.6);
}

// The medic: a white vest with a red cross over the green shirt, a bag at the hip.
void paint_medic_trunk(int index, Image& img) {
  toon(img, torso(), pal::kMedicGreen, kLine, 1.0, 1.6, 1.0);
  toon(img, vest(), pal::kMedicWhite, kLine, 0.0, 1.6, 1.0);
  red_cross(img, {13.0, 8.4}, 2.2, 0.8);
  toon(img, RoundRect{3.6, 10.6, 4.6, 5.0, 1.0}, pal::kMedicGreen, kLine, 0.8, 0.9, 0.6);
  red_cross(img, {5.9, 13.1}, 1.1, 0.45);
  collar(img, pal::kMedicGreen);
  belt(img, pal::kBelt, pal::kBrass);
  if (index == 1) img.mirror_x();
}

// ---- gun arms ----
// The shoulder is at (16, 12); the barrels lie along y 11, as on the hero's.

void hand(Image& img, Vec at, const Tone& skin, double r) { toon(img, Circle{at, r}, skin, kLine, 1.0, 1.0, 0.6); }

void arm(Image& img, Vec shoulder, Vec elbow, Vec wrist, const Tone& sleeve, const Tone& skin, double bulk) {
  toon(img, Taper{elbow, wrist, 2.7 + bulk * 0.5, 2.3 + bulk * 0.5}, skin, kLine, 1.0, 1.2, 0.6);
  toon(img, Taper{shoulder, elbow, 3.7 + bulk, 3.0 + bulk}, sleeve, kLine, 1.0, 1.4, 0.8);
  hand(img, wrist, skin, 2.6 + bulk * 0.3);
}
void far_arm(const Outfit& o, Image& img, Vec elbow, Vec wrist, double bulk = 0) {
  arm(img, {15.0, 11.0}, elbow, wrist, darker(o.shirt, 0.35), darker(o.skin, 0.3), bulk);
}
void near_arm(const Outfit& o, Image& img, Vec elbow, Vec wrist, double bulk = 0) {
  arm(img, {16, 12}, elbow, wrist, o.shirt, o.skin, bulk);
}

// A black pump gun: pistol-grip stock, shells in a carrier on the receiver,
// the barrel over its magazine tube and a ribbed slide under the front hand.
void pump_shotgun(const Outfit& o, Image& img) {
  far_arm(o, img, {30.0, 16.5}, {38.6, 13.6});
  toon(img, Polygon{{{8.6, 9.4}, {20.5, 9.2}, {20.5, 12.8}, {12.0, 13.4}, {9.6, 15.6}, {8.2, 15.0}}, 0.8},
       pal::kGunmetal, kLine);
  toon(img, Polygon{{{23.4, 12.4}, {27.0, 12.4}, {26.4, 18.0}, {23.2, 17.6}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, RoundRect{19.6, 8.4, 11.4, 5.0, 1.0}, pal::kGunmetal, kLine);
  for (int k = 0; k < 4; ++k) {
    const double x = 20.6 + 2.2 * k;
    flat(img, RoundRect{x, 9.0, 1.6, 2.8, 0.4}, pal::kBand.mid, kLine, 0.4);
    fill(img, RoundRect{x, 11.0, 1.6, 0.8, 0.2}, pal::kBuckle);
  }
  toon(img, RoundRect{30.6, 8.6, 22.4, 2.4, 0.8}, pal::kSteel, kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{30.6, 11.0, 19.0, 2.0, 0.6}, pal::kGunmetal, kLine, 1.0, 0.6, 0.0);
  toon(img, RoundRect{34.0, 10.2, 9.6, 4.6, 1.4}, pal::kGunmetal, kLine);
  for (int k = 0; k < 5; ++k) fill(img, RoundRect{35.0 + 1.8 * k, 10.8, 0.7, 3.4, 0.3}, pal::kGunmetal.dark);
  fill(img, Circle{{51.8, 8.0}, 0.7}, pal::kSteel.light);
  near_arm(o, img, {20.5, 17.0}, {25.0, 14.2});
}

// The heavies' combat shotgun: a boxy receiver with a carry handle, a big
// drum under it, a thick barrel in a vented shroud and a muzzle brake.
void drum_shotgun(const Outfit& o, Image& img) {
  constexpr double kBulk = 0.8;
  far_arm(o, img, {31.0, 18.0}, {41.4, 15.2}, kBulk);
  toon(img, Polygon{{{43.0, 12.0}, {46.0, 12.0}, {45.6, 18.6}, {43.0, 18.6}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, Polygon{{{7.8, 8.4}, {20.0, 8.0}, {20.0, 13.8}, {11.0, 16.0}, {7.4, 15.6}}, 0.9}, pal::kGunmetal,
       kLine);
  fill(img, RoundRect{7.4, 8.8, 1.6, 6.6, 0.5}, pal::kBelt.dark);
  toon(img, RoundRect{34.0, 7.4, 16.4, 5.6, 1.4}, pal::kGunmetal, kLine);
  for (int k = 0; k < 4; ++k) fill(img, Circle{{37.4 + 3.3 * k, 10.2}, 0.95}, pal::kGunmetal.dark);
  toon(img, RoundRect{50.0, 7.0, 5.6, 6.4, 1.0}, pal::kSteel, kLine);
  for (double x : {51.4, 53.4}) fill(img, RoundRect{x, 7.8, 0.7, 4.8, 0.3}, pal::kGunmetal.dark);
  toon(img, minus(RoundRect{21.0, 3.2, 11.6, 5.0, 1.4}, RoundRect{22.8, 4.8, 8.0, 2.2, 0.6}), pal::kGunmetal,
       kLine, 1.0, 0.8, 0.5);
  toon(img, RoundRect{19.0, 6.8, 16.4, 7.4, 1.2}, pal::kGunmetal, kLine, 1.0, 1.8, 1.0);
  fill(img, RoundRect{20.6, 9.0, 12.0, 0.8, 0.3}, pal::kGunmetal.dark);
  toon(img, Polygon{{{22.0, 13.2}, {25.8, 13.2}, {25.2, 19.4}, {21.8, 19.0}}, 0.6}, pal::kGunmetal, kLine);
  toon(img, Circle{{31.0, 17.4}, 5.0}, pal::kOlive, kLine, 1.0, 1.6, 1.0);
  flat(img, Circle{{31.0, 17.4}, 2.8}, pal::kOlive.dark, kLine, 0.5);
  toon(img, Circle{{31.0, 17.4}, 1.2}, pal::kSteel, kLine, 0.5, 0.5, 0.3);
  near_arm(o, img, {20.0, 18.0}, {24.2, 15.0}, kBulk);
}

// The heavies' armour plate over the near shoulder.
void pauldron(Image& img) {
  const Ellipse e{{16.4, 11.6}, 4.8, 4.2};
  toon(img, e, pal::kArmour, kLine, 1.0, 1.4, 0.8);
  fill(img, both(e, Capsule{{11.0, 13.2}, {22.0, 13.2}, 0.5}), pal::kArmour.dark);
}

// The medic's white band with a red cross, round the near upper arm; the
// elbow is where the hero's arm puts it for that gun.
void arm_band(Image& img, Vec elbow) {
  const Vec shoulder{16, 12}, d = elbow - shoulder;
  const Taper sleeve{shoulder, elbow, 3.7, 3.0};
  const auto strip = both(HalfPlane{shoulder + d * 0.22, d * -1.0}, HalfPlane{shoulder + d * 0.8, d});
  fill(img, both(sleeve, grown(strip, 0.5)), kLine);
  fill(img, both(sleeve, strip), pal::kMedicWhite.light);
  red_cross(img, shoulder + d * 0.51, 1.25, 0.5);
}

constexpr Vec kNearElbow[] = {{22.0, 14.5}, {20.5, 17.0}, {20.5, 17.0}, {20.5, 17.0}, {19.0, 17.5}};

void paint_shotgun_arm(int index, Image& img, bool left) {
  if (index == 0 || index == 2) {
    pump_shotgun(kDarkKit, img);
    if (left) img.mirror_x();
  } else {
    body::paint_gun_arm(kDarkKit, index, img, left);
  }
}

void paint_heavy_arm(int index, Image& img, bool left) {
  if (index == 0 || index == 2)
    drum_shotgun(kHeavyKit, img);
  else
    body::paint_gun_arm(kHeavyKit, index, img, false);
  pauldron(img);
  if (left) img.mirror_x();
}

void paint_medic_arm(int index, Image& img, bool left) {
  body::paint_gun_arm(kMedicKit, index, img, false);
  arm_band(img, kNearElbow[index < 5 ? index : 4]);
  if (left) img.mirror_x();
}

void heavy_trunk_two_way(int index, Image& img, const Tone& cloth, const Tone& plate, bool camo, bool bandolier) {
  heavy_trunk(img, cloth, plate, camo, bandolier);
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

  // The pistol men: light shirts and caps.
  add_part("soldier_trunk_pistol", kTrunk, paint_shirt_trunk);
  add_part("soldier_head_53", kHead, [](int i, Image& img) {
    cap_head(img, pal::kSand, false, false);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_trunk_441", kTrunk, paint_open_shirt_trunk);
  add_part("soldier_head_441", kHead, [](int i, Image& img) {
    cap_head(img, pal::kOlive, false, true);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_hands_pistol_R", kGunArmR, [](int i, Image& img) { paint_gun_arm(kLightKit, i, img, false); });
  add_part("soldier_hands_pistol_L", kGunArmL, [](int i, Image& img) { paint_gun_arm(kLightKit, i, img, true); });

  // The shotgunner: the rifleman's trunk, a bandana and dark sleeves.
  add_part("soldier_head_55", kHead, paint_bandana_head);
  add_part("soldier_hands_shotgun_R", kGunArmR, [](int i, Image& img) { paint_shotgun_arm(i, img, false); });
  add_part("soldier_hands_shotgun_L", kGunArmL, [](int i, Image& img) { paint_shotgun_arm(i, img, true); });

  // The heavies: armour, visored helmets and the drum-fed shotgun.
  add_part("soldier_head_89", kHead, [](int i, Image& img) {
    heavy_head(img, pal::kArmour, false, false);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_trunk_483", kTrunk, [](int i, Image& img) {
    heavy_trunk_two_way(i, img, pal::kUniform, pal::kArmour, false, false);
  });
  add_part("soldier_head_483", kHead, [](int i, Image& img) {
    heavy_head(img, pal::kArmour, false, true);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_hands_heavy_R", kGunArmR, [](int i, Image& img) { paint_heavy_arm(i, img, false); });
  add_part("soldier_hands_heavy_L", kGunArmL, [](int i, Image& img) { paint_heavy_arm(i, img, true); });

  // The tough rifleman and the officer.
  add_part("soldier_trunk_440", kTrunk, paint_carrier_trunk);
  add_part("soldier_head_440", kHead, paint_balaclava_head);
  add_part("soldier_trunk_484", kTrunk, paint_tunic_trunk);
  add_part("soldier_head_484", kHead, paint_officer_head);

  // The men at their posts, in grey urban camouflage.
  add_part("soldier_head_alt", kHead, [](int i, Image& img) {
    helmet_head(img, pal::kUrban, true);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_head_alt1", kHead, [](int i, Image& img) {
    cap_head(img, pal::kUrban, true, false);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_trunk_alt1_2", kTrunk, paint_urban_vest_trunk);
  add_part("soldier_head_alt1_2", kHead, paint_bush_hat_head);
  add_part("soldier_trunk_alt2", kTrunk, [](int i, Image& img) {
    heavy_trunk_two_way(i, img, pal::kUrban, pal::kUrban, true, false);
  });
  add_part("soldier_head_alt2", kHead, [](int i, Image& img) {
    heavy_head(img, pal::kUrban, true, false);
    if (i == 1) img.mirror_x();
  });
  add_part("soldier_trunk_alt2_1", kTrunk, [](int i, Image& img) {
    heavy_trunk_two_way(i, img, pal::kUrban, pal::kArmour, false, true);
  });
  add_part("soldier_head_alt2_1", kHead, [](int i, Image& img) {
    heavy_head(img, pal::kUrban, true, true);
    if (i == 1) img.mirror_x();
  });

  // The medic.
  add_part("soldier_trunk_medic", kTrunk, paint_medic_trunk);
  add_part("soldier_head_medic", kHead, paint_medic_head);
  add_part("soldier_hands_medic_R", kGunArmR, [](int i, Image& img) { paint_medic_arm(i, img, false); });
  add_part("soldier_hands_medic_L", kGunArmL, [](int i, Image& img) { paint_medic_arm(i, img, true); });
}

}  // namespace assets
