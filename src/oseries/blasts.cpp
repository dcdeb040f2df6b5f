#include "oseries/blasts.h"

#include "runtime/catalogue.h"
#include "runtime/world.h"

namespace {
// Where the view's middle is taken to be, from its top-left corner.
constexpr double kMidX = 320, kMidY = 240;
}  // namespace

void oabmbox::create() {
  wepatt = 8;
  weppw = 150;
  set_timer(0, 2);
}

void oabmbox::timer(int n) {
  if (n == 0) instance_destroy();
}

void oaexbm::create() {
  const rt::View& v = world().views[0];
  world().create<oabmbox>(v.x + kMidX, v.y + kMidY);
  static const rt::SoundId blast = rt::sound_id("fabmex");
  play_sound(blast);
  anim_speed = 0.25;
}

void oaexbm::step() {
  if (frame > 11) alpha -= 0.08;
}

void oralp::create() {
  scale_x = 20;
  scale_y = 15;
  alpha = 1;
}

void oralp::end_step() {
  const rt::View& v = world().views[0];
  x = v.x + kMidX;
  y = v.y + kMidY;
  alpha -= 0.1;
  // Ten tenths taken from 1 leave a crumb above 0 in floating point.
  if (alpha <= 1e-9) instance_destroy();
}
