#include "frame/shell.h"

#include <array>
#include <string_view>

#include "runtime/ads.h"
#include "runtime/kinds.h"
#include "runtime/services.h"
#include "runtime/world.h"

namespace {
constexpr int kKeyP = 80;
}

void pausa::create() {
  gui_width = 960;
  gui_height = 640;
  globals().pausas = 0;
}

void pausa::gui_draw() {
  const double bx = gui_width - 90, by = gui_height - 600;
  input().register_touch_rect(rt::InputState::owner_key(id(), 0), bx, by, bx + 100, by + 100, kKeyP);
  static const rt::SpriteId button = rt::sprite_id("pausaso");
  canvas().sprite(button, frame, bx, by);
}

void pausa::key_pressed(int key) {
  if (key != kKeyP) return;
  auto& w = world();
  // Unpausing wakes the other pause objects, and they would see this same
  // press later in the input stage: they are told it was taken.
  if (flipped_at == w.frame()) return;
  if (globals().pausas == 0) {
    globals().pausas = 1;
    w.deactivate_all();
    flipped_at = w.frame();
  } else {
    globals().pausas = 0;
    w.activate_all();
    const int64_t now = w.frame();
    w.each<pausa>([now](pausa& p) { p.flipped_at = now; });
  }
}

void pausa::fields(rt::FieldVisitor& v) {
  Base::fields(v);
  v.field("gui_width", gui_width);
  v.field("gui_height", gui_height);
}

void Avvia_e_mostra::create() {
  if (auto* s = world().config().services; s && s->ads) s->ads->show_interstitial();
}

void formapersonaggi::create() {
  static constexpr std::array<std::string_view, 4> kPlayers{"pl1", "pl2", "pl3", "pl4"};
  const double c = globals().character;
  for (size_t i = 0; i < kPlayers.size(); ++i)
    if (c == static_cast<double>(i)) {
      // A character whose soldier is not in the game yet makes nothing.
      const rt::KindId k = rt::KindTable::get().find(kPlayers[i]);
      if (k.valid()) world().create_kind(k, x, y);
      return;
    }
}

void register_shell_kinds() {
  rt::add_kind<pausa>("pausa");
  rt::add_kind<Avvia_e_mostra>("Avvia_e_mostra");
  rt::add_kind<formapersonaggi>("formapersonaggi");
}
