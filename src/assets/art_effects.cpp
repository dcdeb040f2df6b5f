// Fires that stay, rising smoke, the white flash and the big view-wide blast,
// with the blast's sound.
#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "assets/blobs.h"
#include "assets/synth.h"

namespace assets {

namespace {
using namespace paint;
using namespace blobs;
namespace pal = palette;
using pal::kFire;
using pal::kHot;
using pal::kSmoke;

// A wide standing fire: five tongues that lick up in turn over a bed of embers.
void paint_standing_fire(int index, Image& img) {
  const double w = img.width(), h = img.height();
  glow(img, {w / 2, h - 6}, w * 0.45, kFire.mid, 0.35);
  for (int i = 0; i < 5; ++i) {
    const double ph = (index + i * 5) % 8 / 8.0 * kTau;
    const double cx = w * (0.16 + 0.17 * i);
    const double reach = (i == 2 ? 0.95 : i % 2 ? 0.75 : 0.55) * h;
    const double top = h - reach * (0.8 + 0.2 * std::sin(ph));
    const double sway = 3 * std::sin(ph + 1.3);
    fill(img, Polygon{{{cx - 9, h}, {cx + sway, top}, {cx + 9, h}}, 3}, kFire.dark);
    fill(img, Polygon{{{cx - 6, h}, {cx + sway * 0.7, top + reach * 0.25}, {cx + 6, h}}, 3}, kFire.mid);
    fill(img, Polygon{{{cx - 3, h}, {cx + sway * 0.4, top + reach * 0.55}, {cx + 3, h}}, 2}, kFire.light);
  }
  fill(img, RoundRect{w * 0.1, h - 5, w * 0.8, 5, 2.5}, kFire.dark);
}

// Rising smoke: a soft grey cloud that turns a little each sub-image.
void paint_rising_smoke(int index, Image& img) {
  cloud(img, kSmoke, 0.75, 0x0B5 + static_cast<uint32_t>(index));
}

// Sixteen sub-images: a white-hot flash, a fireball swelling under a dark
// rim, a column of smoke rising out of it; the view-wide blast fades the
// last four. Drawn to the image's size; the origin is the blast's foot.
void paint_blast(int index, Image& img) {
  const double w = img.width(), h = img.height(), k = w / 256;
  const double t = index / 15.0;
  const Vec c{w / 2, h - (40 + 50 * t) * k};
  const double r = (30 + 60 * std::sqrt(t)) * k;
  if (index < 2) {
    glow(img, c, 70 * k, kHot, 0.9);
    toon(img, lumps(c, (38 + 14 * index) * k, 8, 0xB16B), {kFire.light, kHot, kHot}, kFire.mid, 2 * k, 2 * k, 0);
    return;
  }
  const double smoke = std::clamp((index - 5) / 6.0, 0.0, 1.0);
  const Lumps puff = lumps({c.x, c.y - 6}, r, 11, 0xB16C, 0.8);
  if (smoke > 0) {
    fill(img, grown(puff, 2 * k), with_alpha(pal::kOutline, 0.7 * smoke));
    fill(img, puff, with_alpha(kSmoke.dark, smoke));
    fill(img, both(puff, shifted(puff, kLight * 5 * k)), with_alpha(kSmoke.mid, smoke));
    fill(img, minus(puff, shifted(puff, kLight * -3 * k)), with_alpha(kSmoke.light, 0.8 * smoke));
  }
  const double fire = 1 - smoke;
  if (fire <= 0) return;
  const double fr = r * (1 - 0.5 * smoke);
  const Lumps ball = lumps(c, fr, 10, 0xB16D + static_cast<uint32_t>(index), 0.9);
  fill(img, grown(ball, 2 * k), with_alpha(kFire.dark, fire));
  fill(img, ball, with_alpha(kFire.mid, fire));
  fill(img, lumps({c.x - fr * 0.1, c.y - fr * 0.1}, fr * 0.6, 8, 0xF00D), with_alpha(kFire.light, fire));
  if (index < 5) glow(img, c, fr * 0.5, kHot, 1 - index / 5.0);
}

// A burning scrap thrown by a big explosion.
void paint_ember(int index, Image& img) {
  glow(img, {6, 6}, 6, kFire.mid, 0.7);
  fill(img, Polygon{{{3, 4}, {8, 2.5}, {9.5, 7}, {5, 9.5}}, 0.6}, index ? kFire.light : kFire.mid);
  fill(img, Circle{{6, 6}, 1.6}, kHot);
}

// A gas tank on its legs; burnt, a blackened shell torn open at the top.
void paint_gas_tank(bool burnt, Image& img) {
  const double w = img.width(), h = img.height();
  constexpr Tone kTank{rgb(0x7A1E14), rgb(0xB83A22), rgb(0xE8724A)};
  const Tone body = burnt ? Tone{rgb(0x1E1C1A), rgb(0x34302C), rgb(0x4C4640)} : kTank;
  fill(img, RoundRect{6, h - 14, 6, 14, 1}, pal::kGunmetal.dark);
  fill(img, RoundRect{w - 12, h - 14, 6, 14, 1}, pal::kGunmetal.dark);
  if (burnt) {
    toon(img,
         Polygon{{{5, h - 12}, {5, 30}, {w * 0.3, 18}, {w * 0.45, 28}, {w * 0.62, 14}, {w * 0.8, 26}, {w - 5, 22},
                  {w - 5, h - 12}},
                 3},
         body, pal::kOutline, 1.2, 1.4, 0.6);
    fill(img, Ellipse{{w / 2, 40}, 14, 6}, rgb(0x0E0C0B));
    return;
  }
  toon(img, RoundRect{4, 10, w - 8, h - 22, 14}, body, pal::kOutline, 1.2, 1.6, 0.8);
  fill(img, RoundRect{4, 30, w - 8, 4, 1}, body.dark);
  fill(img, RoundRect{4, h - 34, w - 8, 4, 1}, body.dark);
  toon(img, RoundRect{w / 2 - 5, 3, 10, 9, 2}, pal::kSteel, pal::kOutline, 1.0, 1.0, 0.5);
  // A flame sign: keep away.
  const double sy = h * 0.55;
  fill(img, Polygon{{{w / 2, sy - 16}, {w / 2 + 10, sy}, {w / 2, sy + 16}, {w / 2 - 10, sy}}, 1.5}, rgb(0xF0D040));
  fill(img, Polygon{{{w / 2, sy - 8}, {w / 2 + 4, sy + 2}, {w / 2, sy + 8}, {w / 2 - 4, sy + 2}}, 1}, kFire.dark);
}

// An explosion's roar and thump, `frames` long; `weight` 0..1 from a pop to a blast.
std::vector<float> boom(int rate, int frames, double weight, uint32_t seed) {
  synth::Noise n(seed);
  synth::LowPass lp1, lp2;
  synth::Osc sub;
  const double tau = 0.15 + 0.35 * weight;
  return synth::render(frames, rate, 0.7 + 0.25 * weight, [=](double t, size_t) mutable {
    const double roar = lp2.run(lp1.run(n.white(), synth::glide(t, 4500, 300, tau), rate), 1400, rate) *
                        synth::hit(t, 0.004, tau);
    const double thump = sub.sine(synth::glide(t, 110, 40, 0.15), rate) * synth::hit(t, 0.003, tau * 0.8);
    return std::tanh(3.0 * roar + (0.6 + weight) * thump);
  });
}

std::vector<float> big_blast(int rate) {
  synth::Noise n(0xB1A57), crackle(0xC7AC);
  synth::LowPass lp1, lp2;
  synth::Osc sub;
  return synth::render(150, rate, 1.0, [=](double t, size_t) mutable {
    const double w = n.white();
    const double roar = lp2.run(lp1.run(w, synth::glide(t, 3000, 160, 0.4), rate), 900, rate) *
                        synth::hit(t, 0.006, 0.8);
    const double boom = sub.sine(synth::glide(t, 70, 28, 0.35), rate) * synth::hit(t, 0.005, 0.6);
    const double c = crackle.white();
    const double pops = (c > 0.99 ? c : 0.0) * synth::decay(t, 0.7) * 0.9;
    return std::tanh(3.2 * roar + 1.6 * boom + pops);
  });
}

}  // namespace

void describe_effects() {
  add_sprite("ogfire", 96, 80, 48, 80, 8, paint_standing_fire);
  add_sprite("obsmoke", 64, 64, 32, 32, 4, paint_rising_smoke);
  add_sprite("oaexbm", 256, 256, 128, 236, 16, paint_blast);
  // The machines' explosions: big ones of 16 sub-images at a quarter a
  // frame, small ones at a half.
  for (const char* big : {"ocexp", "ocexp1", "ocexpn"}) add_sprite(big, 128, 128, 64, 118, 16, paint_blast);
  add_sprite("ocexps", 64, 64, 32, 59, 16, paint_blast);
  add_sprite("ocexpsn", 32, 32, 16, 30, 16, paint_blast);
  add_sprite("oedisp", 12, 12, 6, 6, 2, paint_ember);
  // Standing on its feet; its fire burns on its top, 120 above them.
  add_sprite("ogas", 56, 120, 28, 120, 1, [](int, Image& img) { paint_gas_tank(false, img); });
  add_sprite("ogasb", 56, 120, 28, 120, 1, [](int, Image& img) { paint_gas_tank(true, img); });
  add_sound("fexp1", 40, [](int rate) { return boom(rate, 40, 0.5, 0xE1); });
  add_sound("fexp2", 90, [](int rate) { return boom(rate, 90, 1.0, 0xE2); });
  // Drawn at 20 by 15: the whole view, whatever it shows.
  add_sprite("oralp", 32, 32, 16, 16, 1, [](int, Image& img) { fill(img, RoundRect{0, 0, 32, 32, 0}, kHot); });
  // The blast's damage box reaches the whole view from its middle; never drawn.
  add_sprite("oabmbox", 640, 480, 320, 240, 1, [](int, Image&) {});
  add_sound("fabmex", 150, big_blast);
}

}  // namespace assets
