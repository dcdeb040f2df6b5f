#pragma once
// Shared by the art files: how a sprite is described together with its painter.
#include <functional>
#include <string_view>

#include "assets/paint.h"
#include "assets/palette.h"
#include "runtime/catalogue.h"

namespace assets {

using Painter = std::function<void(int index, paint::Image& img)>;

struct Mask {
  int left, top, right, bottom;
};

// Describes a sprite in the catalogue and keeps its painter; the mask
// defaults to the whole image.
rt::SpriteId add_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                        int subimages, Painter painter);
rt::SpriteId add_sprite(std::string_view name, int w, int h, double xorig, double yorig,
                        int subimages, Mask mask, Painter painter);

// Synthesised sounds, `frames` long on the 60 Hz clock.
using Synth = std::function<std::vector<float>(int rate)>;
rt::SoundId add_sound(std::string_view name, int frames, Synth synth);

void describe_terrain();
void describe_body();
void describe_screen();
void describe_shell();
void describe_backgrounds();
void describe_sounds();
void describe_effects();  // fires, smoke, flashes and the big blast
void describe_soldier_art();  // the enemy soldiers' part sprites
void describe_variant_art();  // the other characters' part sprites
void describe_tower_art();    // the gun towers and their guns
void describe_gun_art();      // the mounted guns and their burst sound

}  // namespace assets
