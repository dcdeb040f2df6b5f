#pragma once
#include <array>
#include <string_view>

namespace rt {
class World;
}

// The three save files and the level rooms they route to.
namespace saves {

struct Key {
  const char* file;
  const char* section;
  const char* key;
};
inline constexpr Key kProgress{"zelvo.ini", "zelvo", "highscore"};   // last level room entered, 1-14
inline constexpr Key kWeapons{"zelvono.ini", "zelvono", "livello"};  // weapon-unlock level, 1-4
inline constexpr Key kGrenades{"bomba.ini", "bomba", "livello"};     // grenade unlock, 1

// Level number -> room. Number 0 is the room after `sel`, which records nothing.
inline constexpr std::array<std::string_view, 15> kLevelRooms = {
    "",        "begining2", "begining3", "forest1", "desolation1", "desolation2", "desolation3", "city2",
    "city2_1", "city2_2",   "city3",     "CITY3_1", "outcity",     "city5",       "boss1"};

// Reads a save key; a missing file or key reads as 0.
double read(const rt::World& w, const Key& k);
// Sets one key and stores the file at once. A failed write goes unnoticed,
// as the game has no way to report it; the old file stays whole.
void write(const rt::World& w, const Key& k, double value);

}  // namespace saves
