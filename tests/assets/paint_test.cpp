// The painter library's shapes, edges and outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/paint.h"

namespace {

using namespace paint;

// Draws shapes into small images and checks their area, signed distance, outline, edge softness,
// blending, bleeding and noise. Summing alpha counts a partly covered edge pixel by its share,
// which lets an area be compared with the exact formula. Shapes are given in unscaled units while
// the image holds scale times as many pixels each way, so expected areas grow with the square of
// the scale.
double coverage(const Image& img) {
  double a = 0;
  for (auto p : img.pixels()) a += alpha(p) / 255.0;
  return a;
}

TEST(Paint, ShapesCoverTheirAreaAtEveryScale) {
  const double pi = 3.14159265358979323846;
  for (double scale : {1.0, 1.5, 2.0, 3.0}) {
    Image img(40, 40, scale);
    fill(img, Circle{{20, 20}, 12}, rgb(0xFFFFFF));
    // A radius of 12 covers about 452 units, which at scale 1.5 is 2.25 times as many pixels,
    // about 1018.
    EXPECT_NEAR(coverage(img), pi * 144 * scale * scale, 0.01 * pi * 144 * scale * scale) << scale;
    Image box(40, 40, scale);
    fill(box, RoundRect{4, 6, 20, 10, 0}, rgb(0xFFFFFF));
    // The box edges fall on whole pixels at all four scales, so the tolerance can be half a pixel
    // in total.
    EXPECT_NEAR(coverage(box), 200 * scale * scale, 0.5) << scale;
    Image tri(40, 40, scale);
    fill(tri, Polygon{{{0, 0}, {30, 0}, {0, 30}}}, rgb(0xFFFFFF));
    EXPECT_NEAR(coverage(tri), 450 * scale * scale, 0.02 * 450 * scale * scale) << scale;
  }
}

TEST(Paint, DistancesAreNegativeInsideAndPositiveOutside) {
  // An L shape: concave, so the sign test is not just a box test.
  const Polygon l{{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}};
  const struct {
    Vec p;
    double d;
  } table[] = {
      {{2, 2}, -2}, {{8, 2}, -2}, {{2, 8}, -2}, {{8, 8}, 4}, {{12, 2}, 2}, {{-3, 5}, 3}, {{7, 7}, 3},
  };
  // The point (8, 8) is inside the bounding box but in the notch, 4 away from both inner edges, so
  // it must give +4.
  for (const auto& t : table) EXPECT_NEAR(l.sd(t.p), t.d, 1e-9) << t.p.x << "," << t.p.y;
  // The corner arc is centred on (3, 3), which is sqrt(18) from the origin, less the radius of 3.
  EXPECT_NEAR((RoundRect{0, 0, 10, 10, 3}.sd({0, 0})), std::sqrt(18.0) - 3, 1e-9);
  EXPECT_NEAR((Capsule{{0, 0}, {10, 0}, 2}.sd({5, 5})), 3, 1e-9);
  // Past the end of the segment the distance runs from the end point: (13, 4) is 5 from (10, 0),
  // less the radius of 2.
  EXPECT_NEAR((Capsule{{0, 0}, {10, 0}, 2}.sd({13, 4})), 3, 1e-9);
  EXPECT_NEAR((Ellipse{{0, 0}, 8, 4}.sd({8, 0})), 0, 1e-9);
  EXPECT_NEAR((Ellipse{{0, 0}, 8, 4}.sd({0, -6})), 2, 0.05);
}

TEST(Paint, OutlinesRingTheShapeAndShadesStayInside) {
  Image img(30, 30, 2);
  const Tone t{rgb(0x200000), rgb(0x800000), rgb(0xFF8080)};
  const Colour line = rgb(0x000010);
  toon(img, Circle{{15, 15}, 8}, t, line, 1.5);
  // Takes shape units and doubles them, because the image has scale 2.
  auto px = [&](double x, double y) { return img.at(static_cast<int>(x * 2), static_cast<int>(y * 2)); };
  EXPECT_EQ(px(15 + 8.7, 15), line) << "the outline just outside the edge";
  EXPECT_EQ(alpha(px(15 + 10.5, 15)), 0u) << "nothing beyond the outline";
  EXPECT_EQ(px(15, 15), t.mid);
  EXPECT_EQ(px(15 + 4.3, 15 + 5.75), t.dark) << "the side away from the light";
  EXPECT_EQ(px(15 - 4.5, 15 - 6.2), t.light) << "the side toward it";
}

TEST(Paint, EdgesAreSoftForOnePixel) {
  Image img(10, 10, 1);
  fill(img, RoundRect{2.5, 0, 5, 10, 0}, rgb(0xFFFFFF));
  // A pixel half inside is half covered.
  EXPECT_NEAR(alpha(img.at(2, 5)), 128, 1);
  EXPECT_EQ(alpha(img.at(3, 5)), 255u);
  EXPECT_EQ(alpha(img.at(1, 5)), 0u);
}

TEST(Paint, MixBlendAndMirror) {
  EXPECT_EQ(mix(rgb(0x000000), rgb(0xFFFFFF), 0.5), rgb(0x808080));
  EXPECT_EQ(with_alpha(rgb(0x123456), 0.5), rgb(0x123456, 128));
  Image img(4, 1, 1);
  img.blend(0, 0, rgb(0xFF0000), 1);
  // Alpha 128 is just over half, so red falls to 127 and blue rises to 128.
  img.blend(0, 0, rgb(0x0000FF, 128), 1);
  EXPECT_EQ(img.at(0, 0), rgb(0x7F0080)) << "half blue over red";
  img.blend(3, 0, rgb(0x00FF00), 0.5);
  EXPECT_EQ(img.at(3, 0), rgb(0x00FF00, 128)) << "over nothing keeps its colour";
  const auto before = img.pixels();
  img.mirror_x();
  EXPECT_EQ(img.at(0, 0), before[3]);
  img.mirror_x();
  EXPECT_EQ(img.pixels(), before);
}

TEST(Paint, BleedColoursTheClearPixelsAroundAShape) {
  std::vector<Colour> px(9, 0u);
  px[4] = rgb(0x336699);
  bleed(px, 3, 3);
  for (size_t i = 0; i < 9; ++i) {
    if (i == 4) continue;
    // Only the colour spreads; alpha stays 0, so the shape does not grow.
    EXPECT_EQ(px[i], rgb(0x336699, 0)) << i;
  }
}

TEST(Paint, NoiseIsFixedAndInRange) {
  double sum = 0;
  for (int i = 0; i < 1000; ++i) {
    const double v = hash01(i, i * 7, 42);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
    sum += v;
    EXPECT_EQ(v, hash01(i, i * 7, 42));
  }
  EXPECT_NEAR(sum / 1000, 0.5, 0.05);
  EXPECT_NE(hash01(1, 2, 3), hash01(1, 2, 4));
}

}  // namespace
