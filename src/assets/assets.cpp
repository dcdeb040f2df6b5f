/*
 * Registers sprites and sounds with the runtime catalogue and keeps a table of painters beside it,
 * indexed by sprite id. add_sprite fills both; paint_sprite looks the painter up and runs it at
 * whatever scale the image has, and the catalogue's own 1:1 hook takes the same path. describe_all
 * runs the describe functions once, and has to come before sprites are painted or an atlas is
 * built.
 */
#include "assets/assets.h"

#include <vector>

#include "assets/art.h"

namespace assets {

namespace {
std::vector<Painter>& painters() {
  static std::vector<Painter> p;
  return p;
}
}  // namespace

rt::SpriteId add_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                        int subimages, Mask mask, Painter painter) {
  auto& c = rt::Catalogue::get();
  const rt::SpriteId id = c.describe_sprite(name, w, h, xorig, yorig, subimages);
  c.set_mask(id, mask.left, mask.top, mask.right, mask.bottom);
  auto& table = painters();
  // Ids described without a painter leave empty slots here, which paint_sprite answers with false.
  if (table.size() <= static_cast<size_t>(id.v)) table.resize(static_cast<size_t>(id.v) + 1);
  table[static_cast<size_t>(id.v)] = painter;
  // The catalogue's own painter: one logical pixel per pixel.
  c.edit(id).paint = [id, w, h](int index, uint32_t* rgba) {
    paint::Image img(w, h, 1.0);
    paint_sprite(id, index, img);
    std::copy(img.pixels().begin(), img.pixels().end(), rgba);
  };
  return id;
}

rt::SpriteId add_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                        int subimages, Painter painter) {
  // Mask edges are inclusive, so a sprite 40 wide gets 0 to 39.
  return add_sprite(name, w, h, xorig, yorig, subimages, Mask{0, 0, w - 1, h - 1}, std::move(painter));
}

rt::SoundId add_sound(std::string_view name, int frames, Synth synth) {
  auto& c = rt::Catalogue::get();
  const rt::SoundId id = c.describe_sound(name, frames);
  c.edit(id).synth = std::move(synth);
  return id;
}

bool paint_sprite(rt::SpriteId id, int index, paint::Image& img) {
  const auto& table = painters();
  if (!id.valid() || static_cast<size_t>(id.v) >= table.size() || !table[static_cast<size_t>(id.v)])
    return false;
  const auto& info = rt::Catalogue::get().info(id);
  const int n = info.subimages;
  // Wraps the index both ways, since % keeps the sign: with 2 sub-images, 5 becomes 1 and -1
  // becomes 1.
  index %= n;
  if (index < 0) index += n;
  table[static_cast<size_t>(id.v)](index, img);
  return true;
}

int font(std::string_view name) {
  for (size_t i = 0; i < kFonts.size(); ++i)
    if (kFonts[i].name == name) return static_cast<int>(i);
  return 0;
}

void describe_all() {
  static bool done = false;
  if (done) return;
  done = true;
  describe_terrain();
  describe_body();
  describe_screen();
  describe_shell();
  describe_backgrounds();
  describe_sounds();
  describe_effects();
  describe_soldier_art();
  describe_variant_art();
  describe_tower_art();
  describe_gun_art();
}

}  // namespace assets
