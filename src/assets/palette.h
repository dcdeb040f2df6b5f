#pragma once
// The one palette every sprite is painted from: each colour in a dark, a
// middle and a light shade, and one outline colour for everything.
#include "assets/paint.h"

namespace palette {

using paint::rgb;
using paint::Tone;

inline constexpr paint::Colour kOutline = rgb(0x1B1D24);
inline constexpr paint::Colour kShadow = rgb(0x000000, 70);

// The player soldier: red headband, blue vest, navy trousers, brown boots.
inline constexpr Tone kSkin{rgb(0xB36F45), rgb(0xE0A070), rgb(0xF6CB9A)};
inline constexpr Tone kHair{rgb(0x2E2018), rgb(0x4A3424), rgb(0x6A4C34)};
inline constexpr Tone kBand{rgb(0x8F1D1A), rgb(0xD7362B), rgb(0xFF7A62)};
inline constexpr Tone kVest{rgb(0x22527F), rgb(0x3479BA), rgb(0x68B0E6)};
inline constexpr Tone kShirt{rgb(0x3A4458), rgb(0x56627C), rgb(0x7E8AA4)};
inline constexpr Tone kTrousers{rgb(0x262C3E), rgb(0x3C465F), rgb(0x5C6886)};
inline constexpr Tone kBoots{rgb(0x22160E), rgb(0x3E2A1C), rgb(0x62452E)};
inline constexpr Tone kBelt{rgb(0x1E1E22), rgb(0x34343A), rgb(0x50505A)};
inline constexpr paint::Colour kBuckle = rgb(0xE8B840);
inline constexpr paint::Colour kEye = rgb(0x141418);

// Guns: steel, wood, olive furniture.
inline constexpr Tone kSteel{rgb(0x3E434C), rgb(0x666E7A), rgb(0xA8B0BC)};
inline constexpr Tone kGunmetal{rgb(0x24272D), rgb(0x3A3E46), rgb(0x5E6470)};
inline constexpr Tone kWood{rgb(0x5E3A1C), rgb(0x8E5A2E), rgb(0xC08450)};
inline constexpr Tone kOlive{rgb(0x3E4622), rgb(0x606C34), rgb(0x8E9C52)};
inline constexpr Tone kGrenade{rgb(0x2E3A1E), rgb(0x4C5E2E), rgb(0x7A9048)};
inline constexpr paint::Colour kLens = rgb(0x7FD8FF);

// Ground, platforms, ladders.
inline constexpr Tone kGrass{rgb(0x2F6B22), rgb(0x4F9A32), rgb(0x86CC52)};
inline constexpr Tone kSoil{rgb(0x5A3A20), rgb(0x80552F), rgb(0xA8744A)};
inline constexpr paint::Colour kSoilDeep = rgb(0x3F2816);
inline constexpr Tone kPlank{rgb(0x6E4622), rgb(0xA87438), rgb(0xD8A868)};
inline constexpr Tone kLadder{rgb(0x5E3C1C), rgb(0x9A6432), rgb(0xCC9458)};

// The screen layer and the heads-up display.
inline constexpr paint::Colour kPanel = rgb(0x12161E, 170);
inline constexpr paint::Colour kPanelEdge = rgb(0xE8E8E8, 150);
inline constexpr paint::Colour kTrough = rgb(0x05070A, 200);
inline constexpr Tone kHealth{rgb(0x1E7A22), rgb(0x34B83A), rgb(0x9CF08E)};
inline constexpr paint::Colour kFlash = rgb(0xFFF4C8);
inline constexpr paint::Colour kButtonRing = rgb(0xF4F4F4, 210);
inline constexpr paint::Colour kGlyph = rgb(0xFFFFFF, 235);
inline constexpr Tone kFireButton{rgb(0x7A1410), rgb(0xD8342A), rgb(0xFF8A70)};
inline constexpr Tone kJumpButton{rgb(0x145E1E), rgb(0x2EA83A), rgb(0x8CEB86)};
inline constexpr Tone kThrowButton{rgb(0x7A4A08), rgb(0xE08A1E), rgb(0xFFC870)};
inline constexpr Tone kCycleButton{rgb(0x1A3E7A), rgb(0x3A78D8), rgb(0x96C4FF)};
inline constexpr Tone kPauseButton{rgb(0x30343C), rgb(0x5A606C), rgb(0xA0A8B4)};

// Fire, smoke and blood.
inline constexpr Tone kFire{rgb(0xC8401A), rgb(0xF39A2A), rgb(0xFFE9A0)};
inline constexpr Tone kSmoke{rgb(0x3A3C42), rgb(0x6A6D74), rgb(0xA4A7AE)};
inline constexpr Tone kBlood{rgb(0x5E0A0E), rgb(0x9E1620), rgb(0xD8404A)};
inline constexpr paint::Colour kHot = rgb(0xFFFBEA);  // the white heart of a flash

// The enemy soldiers: grey-green uniform and olive webbing, dark helmet,
// beret and boots, a darker skin than the hero's.
inline constexpr Tone kEnemySkin{rgb(0x6A3F22), rgb(0x9A6240), rgb(0xC48B60)};
inline constexpr Tone kUniform{rgb(0x3F4632), rgb(0x5F6A4A), rgb(0x8A9670)};
inline constexpr Tone kWebbing{rgb(0x3A3522), rgb(0x5A5236), rgb(0x807654)};
inline constexpr Tone kUniformTrousers{rgb(0x343A2A), rgb(0x4E5640), rgb(0x6E785C)};
inline constexpr Tone kEnemyBoots{rgb(0x121214), rgb(0x222226), rgb(0x3A3A40)};
inline constexpr Tone kHelmet{rgb(0x23291C), rgb(0x38422C), rgb(0x5A6846)};
inline constexpr Tone kBeret{rgb(0x141418), rgb(0x26262E), rgb(0x44444E)};
inline constexpr paint::Colour kBrass = rgb(0xA08C50);

// The enemy kinds' own looks: the light shirt of the pistol men, the dark
// fatigues of the shotgunners, the heavies' armour and visors, the grey
// urban camouflage of the men at their posts, the officer's red and the
// medic's white and green.
inline constexpr Tone kSand{rgb(0x7A6A46), rgb(0xA8956A), rgb(0xD2C096)};
inline constexpr Tone kFatigue{rgb(0x23281C), rgb(0x363E2C), rgb(0x545E44)};
inline constexpr Tone kBandana{rgb(0x16171B), rgb(0x2C2E35), rgb(0x4A4D57)};
inline constexpr Tone kArmour{rgb(0x2E343C), rgb(0x505864), rgb(0x84909E)};
inline constexpr Tone kVisor{rgb(0x174256), rgb(0x2C7898), rgb(0x9CE6FF)};
inline constexpr Tone kUrban{rgb(0x4A4E55), rgb(0x74797F), rgb(0xA2A7AE)};
inline constexpr paint::Colour kUrbanBlot = rgb(0x34373C);
inline constexpr paint::Colour kUrbanFleck = rgb(0xC4C8CE);
inline constexpr Tone kMaroon{rgb(0x4A1016), rgb(0x7A1E26), rgb(0xAA3A40)};
inline constexpr Tone kLeather{rgb(0x3E2614), rgb(0x63401F), rgb(0x8C6035)};
inline constexpr Tone kMedicWhite{rgb(0x9EA8A4), rgb(0xDCE2DE), rgb(0xFFFFFF)};
inline constexpr Tone kMedicGreen{rgb(0x3A5A46), rgb(0x5A8668), rgb(0x8CB898)};
inline constexpr paint::Colour kCross = rgb(0xD8262A);

}  // namespace palette
