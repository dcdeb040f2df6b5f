/*
 * Keeps one process-wide table of sprites and one of sounds, where an entry's index is its id.
 * Looking up a name to use it and describing it both go through the same interning step, so they
 * meet at one entry whichever comes first. Entries are only appended here, which keeps ids already
 * handed out correct.
 */
#include "runtime/catalogue.h"

#include <stdexcept>

namespace rt {

// Filled only by explicit calls after start-up, so no static order issue.
Catalogue Catalogue::the_;

namespace {
template <class V>
int16_t index_of(const V& v, std::string_view name) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].name == name) return static_cast<int16_t>(i);
  return -1;
}
template <class V>
int16_t intern(V& v, std::string_view name) {
  int16_t i = index_of(v, name);
  if (i >= 0) return i;
  // Ids are int16_t, which ends at 32767, so this limit keeps every index in range and
  // non-negative.
  if (v.size() >= 32000) throw std::length_error("catalogue full");
  v.emplace_back();
  v.back().name = std::string(name);
  return static_cast<int16_t>(v.size() - 1);
}
}  // namespace

// Interning is a start-up affair (kinds cache their ids), so a linear search
// keeps this simple without costing frames.
SpriteId Catalogue::sprite(std::string_view name) { return SpriteId{intern(sprites_, name)}; }
SoundId Catalogue::sound(std::string_view name) { return SoundId{intern(sounds_, name)}; }
SpriteId Catalogue::find_sprite(std::string_view name) const { return SpriteId{index_of(sprites_, name)}; }
SoundId Catalogue::find_sound(std::string_view name) const { return SoundId{index_of(sounds_, name)}; }

SpriteId Catalogue::describe_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                                    int subimages) {
  SpriteId id = sprite(name);
  // This reference lasts only until another new name makes the table grow.
  SpriteInfo& s = edit(id);
  s.width = w;
  s.height = h;
  s.xorigin = xorig;
  s.yorigin = yorig;
  // At least 1, because Canvas::sprite wraps sub-image numbers by this count.
  s.subimages = subimages < 1 ? 1 : subimages;
  // Describing a sprite again puts the full mask back, so set_mask() has to come afterwards.
  s.mask_left = 0;
  s.mask_top = 0;
  s.mask_right = w - 1;
  s.mask_bottom = h - 1;
  s.described = true;
  return id;
}

void Catalogue::set_mask(SpriteId id, int left, int top, int right, int bottom) {
  SpriteInfo& s = edit(id);
  s.mask_left = left;
  s.mask_top = top;
  s.mask_right = right;
  s.mask_bottom = bottom;
}

SoundId Catalogue::describe_sound(std::string_view name, int frames) {
  SoundId id = sound(name);
  SoundInfo& s = edit(id);
  s.frames = frames < 1 ? 1 : frames;
  s.described = true;
  return id;
}

}  // namespace rt
