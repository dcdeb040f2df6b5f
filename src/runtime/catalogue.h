#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Sprites and sounds are named once and referred to by small ids. Ids are
// interned by name, so a kind may look one up before the asset code has
// described it; the description fills the entry in later. The catalogue is
// immutable asset data shared by every world in the process.
struct SpriteId {
  int16_t v = -1;
  bool valid() const { return v >= 0; }
  bool operator==(const SpriteId&) const = default;
};
struct SoundId {
  int16_t v = -1;
  bool valid() const { return v >= 0; }
  bool operator==(const SoundId&) const = default;
};

struct SpriteInfo {
  std::string name;
  int width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  int subimages = 1;
  // Collision mask, pixels relative to the sprite's top-left, inclusive.
  int mask_left = 0, mask_top = 0, mask_right = 0, mask_bottom = 0;
  bool described = false;
  // Paints sub-image `index` into an RGBA buffer of width*height pixels.
  std::function<void(int index, uint32_t* rgba)> paint;
};

struct SoundInfo {
  std::string name;
  int frames = 1;  // length on the frame clock
  bool described = false;
  // Renders the sound as mono float samples at the given rate.
  std::function<std::vector<float>(int rate)> synth;
};

class Catalogue {
 public:
  static Catalogue& get() { return the_; }

  SpriteId sprite(std::string_view name);  // interns
  SoundId sound(std::string_view name);
  SpriteId find_sprite(std::string_view name) const;  // invalid if never named
  SoundId find_sound(std::string_view name) const;

  // Describes a sprite; the mask defaults to the whole image.
  SpriteId describe_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                           int subimages = 1);
  void set_mask(SpriteId id, int left, int top, int right, int bottom);
  SoundId describe_sound(std::string_view name, int frames);

  const SpriteInfo& info(SpriteId id) const { return sprites_[static_cast<size_t>(id.v)]; }
  SpriteInfo& edit(SpriteId id) { return sprites_[static_cast<size_t>(id.v)]; }
  const SoundInfo& info(SoundId id) const { return sounds_[static_cast<size_t>(id.v)]; }
  SoundInfo& edit(SoundId id) { return sounds_[static_cast<size_t>(id.v)]; }
  size_t sprite_count() const { return sprites_.size(); }
  size_t sound_count() const { return sounds_.size(); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  static Catalogue the_;
};

inline SpriteId sprite_id(std::string_view name) { return Catalogue::get().sprite(name); }
inline SoundId sound_id(std::string_view name) { return Catalogue::get().sound(name); }

}  // namespace rt
