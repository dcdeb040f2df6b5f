// The touch buttons, the pause button and the heads-up display's frame and
// health bar. Buttons are see-through so the fight shows under a thumb.
#include <cmath>

#include "assets/art.h"

namespace assets {

namespace {
using namespace paint;
namespace pal = palette;

// Paints the on-screen controls and the status display and registers them by name through
// add_sprite. The four round buttons share button(), which lays down shadow, face, rim and
// highlight, then calls glyph() twice: for the symbol's shade, then for the symbol itself. Ring is
// a shape for the fill calls, given as a signed distance and a bounding box. The painters keep no
// state of their own, so a picture depends on its arguments, the image and the palette.
struct Ring {
  Vec c;
  // r runs to the middle of the band and t is its full width: radius 15 with width 4 covers 13 to
  // 17 from the centre.
  double r, t;
  // Negative inside the band and zero on its edges: 16 from the centre of that ring gives |16 -
  // 15| - 2 = -1.
  double sd(Vec p) const { return std::abs(length(p - c) - r) - t / 2; }
  Bounds bounds() const { return Circle{c, r + t}.bounds(); }
};

enum class Glyph { Fire, Jump, Throw, Cycle };

void glyph(Image& img, Glyph g, Vec c, double k, Colour col) {
  // k: the button's radius over 44, so the 80-pixel button shrinks alike.
  auto at = [&](double x, double y) { return Vec{c.x + x * k, c.y + y * k}; };
  switch (g) {
    case Glyph::Fire: {
      fill(img, Ring{c, 15 * k, 4 * k}, col);
      for (int i = 0; i < 4; ++i) {
        const double a = i * 90.0;
        // The bars run from 9 to 23 and so cross the ring's band on both sides, which makes the
        // cross-hair.
        fill(img, Capsule{polar(c, 9 * k, a), polar(c, 23 * k, a), 2.0 * k}, col);
      }
      fill(img, Circle{c, 3.2 * k}, col);
      break;
    }
    case Glyph::Jump: {
      fill(img, Polygon{{at(0, -22), at(19, 0), at(8, 0), at(8, 20), at(-8, 20), at(-8, 0), at(-19, 0)}, 2.0 * k}, col);
      break;
    }
    case Glyph::Throw: {
      fill(img, Ellipse{at(0, 5), 13 * k, 15 * k}, col);
      fill(img, RoundRect{c.x - 6 * k, c.y - 17 * k, 12 * k, 7 * k, 2 * k}, col);
      fill(img, Ring{at(10, -17), 5 * k, 3 * k}, col);
      fill(img, RoundRect{c.x - 13 * k, c.y + 2 * k, 26 * k, 3 * k, 1 * k}, with_alpha(pal::kOutline, 0.5));
      break;
    }
    case Glyph::Cycle: {
      // Two arrows chasing each other round the centre.
      const Ring ring{c, 15 * k, 5 * k};
      // Keeps the arc more than 3k above the centre, and the next line the one below it, leaving a
      // 6k gap at each side for the arrowheads.
      fill(img, both(ring, HalfPlane{c + Vec{0, -3 * k}, {0, 1}}), col);
      fill(img, both(ring, HalfPlane{c + Vec{0, 3 * k}, {0, -1}}), col);
      // Centred on 15, the ring's radius, and pointing down at the right; its twin points up at
      // the left, so the turn reads clockwise.
      fill(img, Polygon{{at(8, -4), at(22, -4), at(15, 7)}, 0.8 * k}, col);
      fill(img, Polygon{{at(-8, 4), at(-22, 4), at(-15, -7)}, 0.8 * k}, col);
      break;
    }
  }
}

void button(Image& img, Glyph g, const Tone& t, bool pressed) {
  const double size = img.width();
  const Vec c{size / 2, size / 2};
  // A press shrinks the face within an image of the same size: at 100 pixels the radius drops from
  // 44 to 42 and k from 1 to about 0.95. At 80 pixels a released button has radius 35.2 and k =
  // 0.8.
  const double r = size * (pressed ? 0.42 : 0.44);
  const double k = r / 44;
  fill(img, Circle{c + Vec{0, 2.5 * k}, r + 1.5}, pal::kShadow);
  fill_with(img, Circle{c, r}, Ramp{c + Vec{0, -r}, c + Vec{0, r},
                                     with_alpha(pressed ? t.light : t.mid, pressed ? 0.85 : 0.45),
                                     with_alpha(t.dark, pressed ? 0.85 : 0.5)});
  fill(img, Ring{c, r - 1.5, pressed ? 3.5 : 2.5}, pressed ? pal::kGlyph : pal::kButtonRing);
  // The normal points down and right, away from the side that is kept, so the highlight is an arc
  // at the upper left.
  if (!pressed) fill(img, both(Ring{c, r - 6, 2.0}, HalfPlane{c, {0.6, 0.8}}), with_alpha(pal::kGlyph, 0.25));
  // The shade has to go down first, or it would darken the bright symbol.
  glyph(img, g, c + Vec{1.2 * k, 1.8 * k}, k, with_alpha(pal::kOutline, 0.45));
  glyph(img, g, c, k, pressed ? pal::kGlyph : with_alpha(pal::kGlyph, 0.8));
}

void paint_pause(int, Image& img) {
  const RoundRect box{4, 4, 56, 56, 12};
  fill(img, shifted(box, {0, 2}), pal::kShadow);
  fill(img, box, with_alpha(pal::kPauseButton.dark, 0.55));
  // Cutting out the box shrunk by 2.5 leaves a border of that width inside the edge.
  fill(img, minus(box, grown(box, -2.5)), pal::kButtonRing);
  for (double x : {21.0, 35.0}) {
    fill(img, RoundRect{x + 1, 19, 8, 28, 2}, with_alpha(pal::kOutline, 0.45));
    fill(img, RoundRect{x, 18, 8, 28, 2}, pal::kGlyph);
  }
}

// The heads-up display's frame, laid out for the figures and icons the display
// draws over it: health figure at 20, bar at 63, grenades from 320, weapon
// from 463 (offsets from the view's corner; the frame sits 5 pixels down).
constexpr int kHudW = 600, kHudH = 24;
// kBarFlashes is both the number of sub-images registered and the scale of the flash in
// paint_health_bar, so the last one stays the brightest if it changes.
constexpr int kBarW = 200, kBarH = 17, kBarFlashes = 8;

void paint_hud_frame(int, Image& img) {
  const RoundRect panel{0.5, 0.5, kHudW - 1.0, kHudH - 1.0, 6};
  fill(img, panel, pal::kPanel);
  fill(img, minus(panel, grown(panel, -1.2)), pal::kPanelEdge);
  // Spans 61 to 265, which leaves 2 pixels on either side of a 200-pixel bar placed at 63.
  const RoundRect trough{61, 1.8, kBarW + 4.0, kBarH + 3.4, 4};
  fill(img, trough, pal::kTrough);
  fill(img, minus(trough, grown(trough, -1.0)), with_alpha(pal::kPanelEdge, 0.6));
  for (double x : {300.0, 455.0}) fill(img, RoundRect{x, 4, 1.5, kHudH - 8.0, 0.7}, with_alpha(pal::kPanelEdge, 0.5));
}

void paint_health_bar(int index, Image& img) {
  // Sub-image 0 is the bar at rest; 1 to 7 flash ever brighter after a hit.
  const RoundRect bar{0, 0, double(kBarW), double(kBarH), 4};
  fill_with(img, bar, Ramp{{0, 0}, {0, double(kBarH)}, pal::kHealth.light, pal::kHealth.dark});
  fill(img, both(bar, RoundRect{0, 3.5, double(kBarW), 8, 0}), pal::kHealth.mid);
  fill(img, both(bar, RoundRect{3, 1.5, kBarW - 6.0, 3.2, 1.6}), with_alpha(pal::kGlyph, 0.45));
  fill(img, minus(bar, grown(bar, -1.0)), with_alpha(pal::kOutline, 0.8));
  if (index > 0) {
    // Index 1 mixes in about 0.26 of the flash colour and index 7 mixes in 0.9, so some of the
    // bar's shading survives even at the peak. Index 0 must skip this, as the formula would still
    // give it 0.15.
    const double t = 0.15 + 0.75 * index / (kBarFlashes - 1.0);
    img.recolour([t](Colour c) { return mix(c, pal::kFlash, t); });
  }
}

}  // namespace

void describe_screen() {
  struct ButtonArt {
    const char *released, *pressed;
    int size;
    Glyph glyph;
    const Tone* tone;
  };
  static const ButtonArt kButtons[] = {
      {"A1", "A", 100, Glyph::Fire, &pal::kFireButton},
      {"B1", "B", 100, Glyph::Jump, &pal::kJumpButton},
      {"X1", "X", 100, Glyph::Throw, &pal::kThrowButton},
      {"Y1", "Y", 80, Glyph::Cycle, &pal::kCycleButton},
  };
  for (const auto& b : kButtons) {
    // b is captured by value, so the painter holds its own copy of the row; the tone it points to
    // is a palette constant that outlives this call.
    add_sprite(b.released, b.size, b.size, 0, 0, 1, [b](int, Image& img) { button(img, b.glyph, *b.tone, false); });
    add_sprite(b.pressed, b.size, b.size, 0, 0, 1, [b](int, Image& img) { button(img, b.glyph, *b.tone, true); });
  }
  add_sprite("pausaso", 64, 64, 0, 0, 1, paint_pause);
  add_sprite("hud_frame", kHudW, kHudH, 0, 0, 1, paint_hud_frame);
  add_sprite("sprite82", kBarW, kBarH, 0, 0, kBarFlashes, paint_health_bar);
}

}  // namespace assets
