/*
 * Starts the adverts and answers presses in the title room. Links and adverts go through the
 * services held by the world's config, and their users test them for null first, so the room still
 * runs without them.
 */
#include "frame/title.h"

#include "runtime/kinds.h"
#include "runtime/services.h"
#include "runtime/world.h"

namespace {
#ifdef __ANDROID__
constexpr bool kAndroid = true;
#else
constexpr bool kAndroid = false;
#endif

rt::Services* services(const rt::World& w) { return w.config().services; }
}  // namespace

void playes::pointer_pressed() { world().next_room(); }

void link_button::open(rt::Link l) {
  if (auto* s = services(world()); s && s->links) s->links->open(l);
}

void bannerbasso::create() {
  auto* s = services(world());
  if (!s || !s->ads) return;
  const rt::View& v = world().views[0];
  // The banner goes up at the view's corner first because its size is read only afterwards: in a
  // 960 by 640 window a 320 by 50 banner then moves to 320, 590.
  s->ads->add_banner(s->settings ? s->settings->banner_unit : "", 1, v.x, v.y);
  bw = s->ads->banner_width();
  bh = s->ads->banner_height();
  const rt::InputState& in = world().input;
  s->ads->move_banner(in.window_w() / 2 - bw / 2, in.window_h() - bh);
}

void caricaInterstitial::create() {
  if (!kAndroid) return;
  auto* s = services(world());
  if (!s || !s->ads) return;
  s->ads->initialise(s->settings ? s->settings->interstitial_unit : "");
  s->ads->load_interstitial();
}

void register_title_kinds() {
  rt::add_kind<playes>("playes").sprite("playes");
  rt::add_kind<face>("face").sprite("face");
  rt::add_kind<twitter>("twitter").sprite("twitter");
  rt::add_kind<sito>("sito").sprite("sito");
  rt::add_kind<share>("share").sprite("share");
  rt::add_kind<bannerbasso>("bannerbasso");
  rt::add_kind<caricaInterstitial>("caricaInterstitial");
}
