/*
 * Tests how room text becomes an rt::RoomDef and how a play order text becomes a list of names.
 * Good texts are parsed and the result is compared field by field, with expect_instances checking
 * the placed objects and the source line each came from. Bad texts sit in tables of BadCase rows
 * that expect_bad feeds to a parser, using error_of to turn the thrown rt::ParseError into a
 * message that must begin with the file name and line. Expected line numbers are written by hand,
 * so adding or removing a line in a sample text means renumbering the rows that depend on it.
 */
#include "rooms/room_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace {

using rooms::parse_room;
using rooms::parse_room_order;

// One expected instance. `fields` holds name and value as raw text in the order written, without
// the `name=` option, which goes to `name`. `line` is the 1-based source line; for an object
// placed by a grid it is the line of its row.
struct Placed {
  std::string kind;
  double x, y;
  std::string name;
  std::vector<std::pair<std::string, std::string>> fields;
  int line;
};

// Compares by position, so the order of instances is part of the check. A failed ASSERT leaves
// this helper alone and the calling test goes on, which lets table tests report several bad cases
// in one run.
void expect_instances(const rt::RoomDef& room, const std::vector<Placed>& want) {
  // Must come before the loop, which indexes room.instances by the size of `want`.
  ASSERT_EQ(room.instances.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("instance " + std::to_string(i));
    const rt::InstanceDef& got = room.instances[i];
    EXPECT_EQ(got.kind, want[i].kind);
    EXPECT_DOUBLE_EQ(got.x, want[i].x);
    EXPECT_DOUBLE_EQ(got.y, want[i].y);
    EXPECT_EQ(got.name, want[i].name);
    EXPECT_EQ(got.line, want[i].line);
    // Guards the field loop in the same way. Fields are compared by index too, so `hp=3 ammo=2`
    // and `ammo=2 hp=3` count as different.
    ASSERT_EQ(got.fields.size(), want[i].fields.size());
    for (std::size_t f = 0; f < want[i].fields.size(); ++f) {
      EXPECT_EQ(got.fields[f].name, want[i].fields[f].first);
      EXPECT_EQ(got.fields[f].value, want[i].fields[f].second);
    }
  }
}

// Runs the parse and returns the message, or "" when it did not throw.
template <class Parse>
std::string error_of(Parse&& parse) {
  // Just rt::ParseError is caught. An exception of another type passes through and fails the
  // running test instead of being taken for a proper parse message.
  try {
    parse();
  } catch (const rt::ParseError& e) {
    return e.what();
  }
  return "";
}

// One input that must be refused. `label` names the row in failure output, and `line` is the
// 1-based line the message must report.
struct BadCase {
  std::string label;
  std::string text;
  int line;
  std::string reason;  // must appear in the reason part of the message
};

// Works with either parser, as both take the text and then the file name. The ASSERT inside the
// loop returns at the first row with a wrong prefix, so later rows are not run until that one is
// put right; a wrong reason just records a failure and the loop goes on.
template <class Parse>
void expect_bad(const std::vector<BadCase>& cases, const std::string& file, Parse&& parse) {
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string msg = error_of([&] { parse(c.text, file); });
    const std::string prefix = file + ":" + std::to_string(c.line) + ": ";
    // Also catches input that was accepted: error_of then returns "", which can't equal the
    // prefix. Passing here proves the message is at least as long as the prefix.
    ASSERT_EQ(msg.substr(0, prefix.size()), prefix) << msg;
    // The search starts after the prefix, so a reason can't be found by accident in the file name
    // or line number.
    EXPECT_NE(msg.find(c.reason, prefix.size()), std::string::npos) << msg;
  }
}

const std::string kHead = "name r\nsize 100 100\n";  // lines 1-2

// `text` followed by comment lines up to exactly `bytes` long.
std::string padded(std::string text, std::size_t bytes) {
  // Each round adds one whole line, newline included, until the size is met exactly. `text` should
  // end in a newline, or the first '#' lands on its last line. Text that is already long enough
  // comes back unchanged.
  while (text.size() < bytes) {
    const std::size_t room = bytes - text.size();
    // With a single byte left there is no space for '#' and a newline, and `len - 2` would wrap
    // around as an unsigned value, so a bare newline fills the gap.
    if (room < 2) {
      text.append(room, '\n');
    } else {
      // Capped at 4000 to stay under the 4096 byte line limit, so that the file size is the one
      // limit being tested. For the 20 bytes of kHead and a target of 8388608, this gives 2097
      // lines of 4000 bytes and a last one of 588.
      const std::size_t len = std::min<std::size_t>(room, 4000);
      text += '#';
      text.append(len - 2, 'c');
      text += '\n';
    }
  }
  return text;
}

// Uses each header keyword once or more, with grid and plain instances mixed. The numbers beside
// the text are the source lines that the expected instances refer to.
TEST(RoomFile, FullExampleRoundTrips) {
  const std::string text =
      "# first room\n"                                                      // 1
      "name level_one\n"                                                    // 2
      "size 2048 480   # wide\n"                                            // 3
      "colour 1A2b3C\n"                                                     // 4
      "view 0 0 0 640 480 follow=player hborder=200 vborder=120 hspeed=8 vspeed=-1\n"  // 5
      "view\t3 10 20 320 240\n"                                             // 6
      "background 0 sky x=5 y=-6 hspeed=0.5 vspeed=-1.25 tile_h=0 tile_v=1 foreground=1 visible=0\n"  // 7
      "background 2 hills\n"                                                // 8
      "music theme_one\n"                                                   // 9
      "level 7\n"                                                           // 10
      "legend X wall\n"                                                     // 11
      "legend = floor merge\n"                                              // 12
      "player 32 400 name=hero hp=3\n"                                      // 13
      "grid 16 16\n"                                                        // 14
      "X..X\n"                                                              // 15
      ".==X\n"                                                              // 16
      "endgrid\n"                                                           // 17
      "\n"                                                                  // 18
      "door 100.5 -2.5e1 target=@hero name=exit sprite=spr_door\n";         // 19
  const rt::RoomDef room = parse_room(text, "rooms/level_one.room");

  EXPECT_EQ(room.name, "level_one");
  // The second argument is stored as given, directory included, and is not derived from the `name`
  // line.
  EXPECT_EQ(room.file, "rooms/level_one.room");
  EXPECT_DOUBLE_EQ(room.width, 2048);
  EXPECT_DOUBLE_EQ(room.height, 480);
  // The text has mixed case, 1A2b3C, so hex digits must be read in either case.
  EXPECT_EQ(room.colour, 0x1a2b3cu);
  EXPECT_EQ(room.music, "theme_one");
  EXPECT_EQ(room.level, 7);

  const rt::ViewDef& v0 = room.views[0];
  EXPECT_TRUE(v0.enabled);
  EXPECT_DOUBLE_EQ(v0.x, 0);
  EXPECT_DOUBLE_EQ(v0.y, 0);
  EXPECT_DOUBLE_EQ(v0.w, 640);
  EXPECT_DOUBLE_EQ(v0.h, 480);
  EXPECT_EQ(v0.follow, "player");
  EXPECT_DOUBLE_EQ(v0.hborder, 200);
  EXPECT_DOUBLE_EQ(v0.vborder, 120);
  EXPECT_DOUBLE_EQ(v0.hspeed, 8);
  EXPECT_DOUBLE_EQ(v0.vspeed, -1);

  // Views are indexed by the number in the text, so `view 3` fills slot 3 although it is the
  // second one written. A tab after the keyword separates words as a space does.
  const rt::ViewDef& v3 = room.views[3];
  EXPECT_TRUE(v3.enabled);
  EXPECT_DOUBLE_EQ(v3.x, 10);
  EXPECT_DOUBLE_EQ(v3.y, 20);
  EXPECT_DOUBLE_EQ(v3.w, 320);
  EXPECT_DOUBLE_EQ(v3.h, 240);
  // From here on the view shows its defaults, since its line gives no options: nothing to follow,
  // zero border and speed -1.
  EXPECT_EQ(v3.follow, "");
  EXPECT_DOUBLE_EQ(v3.hborder, 0);
  EXPECT_DOUBLE_EQ(v3.hspeed, -1);
  // Slots that the text doesn't mention must stay disabled.
  for (int i : {1, 2, 4, 5, 6, 7}) EXPECT_FALSE(room.views[static_cast<std::size_t>(i)].enabled) << i;

  // Unlike views, backgrounds form a list in file order and carry their number in `index`:
  // `background 2` is element 1 here.
  ASSERT_EQ(room.backgrounds.size(), 2u);
  const rt::BackgroundDef& b0 = room.backgrounds[0];
  EXPECT_EQ(b0.index, 0);
  EXPECT_EQ(b0.sprite, "sky");
  EXPECT_DOUBLE_EQ(b0.x, 5);
  EXPECT_DOUBLE_EQ(b0.y, -6);
  EXPECT_DOUBLE_EQ(b0.hspeed, 0.5);
  EXPECT_DOUBLE_EQ(b0.vspeed, -1.25);
  EXPECT_FALSE(b0.tile_h);
  EXPECT_TRUE(b0.tile_v);
  EXPECT_TRUE(b0.foreground);
  EXPECT_FALSE(b0.visible);
  const rt::BackgroundDef& b1 = room.backgrounds[1];
  EXPECT_EQ(b1.index, 2);
  EXPECT_EQ(b1.sprite, "hills");
  // No options were given for this background, so these are the defaults: origin 0, tiled
  // horizontally but not vertically, behind, and visible.
  EXPECT_DOUBLE_EQ(b1.x, 0);
  EXPECT_TRUE(b1.tile_h);
  EXPECT_FALSE(b1.tile_v);
  EXPECT_FALSE(b1.foreground);
  EXPECT_TRUE(b1.visible);

  // With 16 by 16 cells, the second X of row "X..X" is in column 3, so x is 3 * 16 = 48. In ".==X"
  // the merged run starts in column 1 and covers two cells, giving one floor at 16,16 with scale_x
  // "2". The door's y of -2.5e1 is read as -25.
  expect_instances(room, {
                             {"player", 32, 400, "hero", {{"hp", "3"}}, 13},
                             {"wall", 0, 0, "", {}, 15},
                             {"wall", 48, 0, "", {}, 15},
                             {"floor", 16, 16, "", {{"scale_x", "2"}}, 16},
                             {"wall", 48, 16, "", {}, 16},
                             {"door", 100.5, -25, "exit", {{"target", "@hero"}, {"sprite", "spr_door"}}, 19},
                         });
}

// The header works with `size` ahead of `name`, and CRLF line ends must not leave a carriage
// return in the name.
TEST(RoomFile, MinimalRoomKeepsDefaults) {
  const rt::RoomDef room = parse_room("size 10 20\r\nname a1\r\n", "m.room");
  // A default-built RoomDef supplies the expected colour, so this test needs no change if that
  // default moves.
  const rt::RoomDef plain;
  EXPECT_EQ(room.name, "a1");
  EXPECT_DOUBLE_EQ(room.width, 10);
  EXPECT_DOUBLE_EQ(room.height, 20);
  EXPECT_EQ(room.colour, plain.colour);
  EXPECT_EQ(room.music, "");
  EXPECT_EQ(room.level, 0);
  EXPECT_TRUE(room.backgrounds.empty());
  EXPECT_TRUE(room.instances.empty());
  for (const rt::ViewDef& v : room.views) EXPECT_FALSE(v.enabled);
}

// Values on the accepted side of the limits that bad_rooms crosses: size 100000 passes while
// 100001 fails, and likewise level 99 and 100, view or background 7 and 8. Zero speeds are fine as
// well, although other negatives than -1 are refused.
TEST(RoomFile, AcceptsEdgeValues) {
  const rt::RoomDef room = parse_room(
      "name 9_lives\nsize 100000 0.5\ncolour ffffff\nlevel 99\n"
      "view 7 -5 -5 1 1 hspeed=0 vspeed=0\nbackground 7 s\n"
      "_k .5 -0 f=a=b\n",
      "e.room");
  // Room names may start with a digit; kind names may not, as the '3abc' row in bad_rooms shows.
  EXPECT_EQ(room.name, "9_lives");
  EXPECT_DOUBLE_EQ(room.width, 100000);
  EXPECT_DOUBLE_EQ(room.height, 0.5);
  EXPECT_EQ(room.colour, 0xffffffu);
  EXPECT_EQ(room.level, 99);
  EXPECT_TRUE(room.views[7].enabled);
  EXPECT_DOUBLE_EQ(room.views[7].hspeed, 0);
  // The single background sits at position 0 while its index is 7.
  EXPECT_EQ(room.backgrounds.at(0).index, 7);
  // A value is everything after the first '='.
  expect_instances(room, {{"_k", 0.5, 0, "", {{"f", "a=b"}}, 7}});
}

// Runs small grids against a fixed legend where X does not merge and '=', '-' and '#' do. Cells
// are 10 wide and 30 high, so a mix-up of width and height shows in the positions.
TEST(RoomFile, GridRowsPlaceKinds) {
  // `rows` holds just the grid body; the test adds the header, legend and endgrid around it.
  struct Case {
    std::string label;
    std::string rows;
    std::vector<Placed> want;  // lines are relative: 0 is the first row
  };
  // A merged run always carries scale_x, even "1" for a lone cell, whereas plain kinds get no
  // field. In "==X==" the first floor covers columns 0 and 1, the wall stands at 20, and a new
  // floor starts at 30 with scale_x "2". An empty line still counts as a row, so the X after it
  // lies at y = 2 * 30 = 60.
  const std::vector<Case> cases = {
      {"single cells", "X.X\n", {{"wall", 0, 0, "", {}, 0}, {"wall", 20, 0, "", {}, 0}}},
      {"non-merge run stays separate",
       "XXX\n",
       {{"wall", 0, 0, "", {}, 0}, {"wall", 10, 0, "", {}, 0}, {"wall", 20, 0, "", {}, 0}}},
      {"merge run becomes one", "===\n", {{"floor", 0, 0, "", {{"scale_x", "3"}}, 0}}},
      {"lone merge cell", "=.=\n",
       {{"floor", 0, 0, "", {{"scale_x", "1"}}, 0}, {"floor", 20, 0, "", {{"scale_x", "1"}}, 0}}},
      {"run broken by another kind",
       "==X==\n",
       {{"floor", 0, 0, "", {{"scale_x", "2"}}, 0},
        {"wall", 20, 0, "", {}, 0},
        {"floor", 30, 0, "", {{"scale_x", "2"}}, 0}}},
      {"adjacent merge kinds do not join",
       "==--\n",
       {{"floor", 0, 0, "", {{"scale_x", "2"}}, 0}, {"ledge", 20, 0, "", {{"scale_x", "2"}}, 0}}},
      {"runs stop at row end",
       "==\n==\n",
       {{"floor", 0, 0, "", {{"scale_x", "2"}}, 0}, {"floor", 0, 30, "", {{"scale_x", "2"}}, 1}}},
      {"empty line is an empty row", "X\n\nX\n", {{"wall", 0, 0, "", {}, 0}, {"wall", 0, 60, "", {}, 2}}},
      {"row of dots places nothing", "....\n", {}},
      {"hash is a legend character in a grid",
       "#X##\n",
       {{"block", 0, 0, "", {{"scale_x", "1"}}, 0},
        {"wall", 10, 0, "", {}, 0},
        {"block", 20, 0, "", {{"scale_x", "2"}}, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The legend line for '#' takes the first '#' as the character being defined and the later one
    // as the start of a comment.
    const std::string text = kHead +
                             "legend X wall\nlegend = floor merge\nlegend - ledge merge\n"  // 3-5
                             "legend # block merge # solid\n"                              // 6
                             "grid 10 30\n" +                                              // 7
                             c.rows + "endgrid\n";
    // Copied because the cases are const and the lines have to be shifted.
    std::vector<Placed> want = c.want;
    for (Placed& p : want) p.line += 8;
    expect_instances(parse_room(text, "g.room"), want);
  }
}

TEST(RoomFile, GridOriginAndOrderAmongInstances) {
  const std::string text = kHead +
                           "legend X wall\n"     // 3
                           "first 1 2\n"         // 4
                           "grid 10 20 100 50\n" // 5
                           "X\n"                 // 6
                           ".X\n"                // 7
                           "  endgrid  \n"       // 8
                           "middle 3 4\n"        // 9
                           "grid 5 5\n"          // 10
                           "X\n"                 // 11
                           "endgrid\n"           // 12
                           "last 5 6\n";         // 13
  expect_instances(parse_room(text, "o.room"), {
                                                   {"first", 1, 2, "", {}, 4},
                                                   {"wall", 100, 50, "", {}, 6},
                                                   {"wall", 110, 70, "", {}, 7},
                                                   {"middle", 3, 4, "", {}, 9},
                                                   {"wall", 0, 0, "", {}, 11},
                                                   {"last", 5, 6, "", {}, 13},
                                               });
}

// The accepting half of the limit checks; the rows under "sizes" in bad_rooms and the two pushed
// after them go just beyond each limit.
TEST(RoomFile, LimitsAcceptedAtTheBoundary) {
  // A line of exactly the limit, CR not counted.
  const std::string longest = "k 1 2 #" + std::string(4096 - 7, 'x');
  // The opening "k 1 2 #" is 7 characters, hence the 4096 - 7 above. This assert catches an edit
  // to that text which would quietly move the line off the boundary.
  ASSERT_EQ(longest.size(), 4096u);
  // Both the carriage return and the newline must be left out of the length, or this line would be
  // refused. One instance shows that the line was really parsed.
  EXPECT_EQ(parse_room(kHead + longest + "\r\n", "b.room").instances.size(), 1u);

  // Exactly the cell limit, spread over two grids.
  std::string cells = kHead + "grid 1 1\n";
  // Dots place nothing but still count as cells.
  for (int i = 0; i < 24; ++i) cells += std::string(4096, '.') + "\n";
  cells += "endgrid\ngrid 1 1\n";
  for (int i = 0; i < 24; ++i) cells += std::string(4096, '.') + "\n";
  // 48 rows of 4096 make 196608 cells, so this last row needs 3392 dots to reach 200000.
  cells += std::string(200000 - 48 * 4096, '.') + "\nendgrid\n";
  EXPECT_NO_THROW(parse_room(cells, "b.room"));

  // Exactly the size limit.
  EXPECT_NO_THROW(parse_room(padded(kHead, 8u * 1024 * 1024), "b.room"));
}

// Builds the table of refused rooms. It is a function because some rows need long generated text,
// and the last ones are pushed after the list.
std::vector<BadCase> bad_rooms() {
  // Rows read label, text, line, reason. A repeated item is reported where it occurs the second
  // time, and a grid that is never closed at its opening line. A missing name or size is known
  // only at the end, so it is reported one past the last line: 1 for empty text, 2 after "size 1
  // 1\n", and 3 for two lines even when the second has no newline. Columns in grid messages count
  // from 1, so the Z in ".XZ" is column 3.
  std::vector<BadCase> c = {
      // header lines
      {"empty file", "", 1, "missing 'name'"},
      {"no name", "size 1 1\n", 2, "missing 'name'"},
      {"no name, no final newline", "# x\nsize 1 1", 3, "missing 'name'"},
      {"no size", "name a\nk 1 2\n\n", 4, "missing 'size'"},
      {"name twice", kHead + "name b\n", 3, "name given twice"},
      {"size twice", kHead + "size 1 1\n", 3, "size given twice"},
      {"bad room name", "name a-b\n", 1, "bad room name 'a-b'"},
      {"name needs one word", "name a b\n", 1, "name NAME"},
      {"name alone", "name\n", 1, "name NAME"},
      {"size needs two", "name a\nsize 5\n", 2, "size W H"},
      {"size zero", "name a\nsize 0 10\n", 2, "room width must be positive"},
      {"size negative", "name a\nsize 10 -3\n", 2, "room height must be positive"},
      {"size too big", "name a\nsize 100001 10\n", 2, "at most 100000"},
      {"size nan", "name a\nsize nan 10\n", 2, "not finite"},
      {"size inf", "name a\nsize 10 inf\n", 2, "not finite"},
      {"size trailing junk", "name a\nsize 12px 10\n", 2, "junk after the number: '12px'"},
      {"size comma decimal", "name a\nsize 1,5 10\n", 2, "junk after the number"},
      {"size not a number", "name a\nsize abc 10\n", 2, "not a number: 'abc'"},
      {"size plus sign", "name a\nsize +5 10\n", 2, "not a number"},
      {"size overflow", "name a\nsize 1e999 10\n", 2, "out of range"},
      {"colour short", kHead + "colour 12345\n", 3, "six hex digits"},
      {"colour not hex", kHead + "colour 12345g\n", 3, "six hex digits"},
      {"colour twice", kHead + "colour 000000\ncolour 111111\n", 4, "colour given twice"},
      // views
      {"view number high", kHead + "view 8 0 0 1 1\n", 3, "view number '8' is out of range 0..7"},
      {"view number negative", kHead + "view -1 0 0 1 1\n", 3, "out of range 0..7"},
      {"view number fraction", kHead + "view 1.5 0 0 1 1\n", 3, "whole number"},
      {"view number huge", kHead + "view 99999999999 0 0 1 1\n", 3, "out of range"},
      {"view too short", kHead + "view 0 0 0 1\n", 3, "view N X Y W H"},
      {"view width zero", kHead + "view 0 0 0 0 1\n", 3, "view width must be positive"},
      {"view x junk", kHead + "view 0 x 0 1 1\n", 3, "view x is not a number"},
      {"view twice", kHead + "view 2 0 0 1 1\nview 2 0 0 1 1\n", 4, "view 2 given twice"},
      {"view unknown option", kHead + "view 0 0 0 1 1 zoom=2\n", 3, "unknown view option 'zoom'"},
      {"view option without =", kHead + "view 0 0 0 1 1 follow\n", 3, "expected FIELD=VALUE"},
      {"view option twice", kHead + "view 0 0 0 1 1 hborder=1 hborder=2\n", 3, "'hborder' given twice"},
      {"view follow bad", kHead + "view 0 0 0 1 1 follow=3x\n", 3, "bad follow kind name '3x'"},
      {"view border negative", kHead + "view 0 0 0 1 1 vborder=-1\n", 3, "vborder must not be negative"},
      {"view speed negative", kHead + "view 0 0 0 1 1 hspeed=-2\n", 3, "-1 or at least 0"},
      {"view speed just below zero", kHead + "view 0 0 0 1 1 vspeed=-0.5\n", 3, "vspeed must be -1 or at least 0"},
      // backgrounds, music, level
      {"background too short", kHead + "background 0\n", 3, "background N SPRITE"},
      {"background number", kHead + "background 8 sky\n", 3, "background number '8' is out of range"},
      {"background twice", kHead + "background 1 a\nbackground 1 b\n", 4, "background 1 given twice"},
      {"background sprite", kHead + "background 0 1sky\n", 3, "bad background sprite name '1sky'"},
      {"background flag", kHead + "background 0 sky tile_h=2\n", 3, "tile_h must be 0 or 1"},
      {"background number option", kHead + "background 0 sky x=left\n", 3, "background x is not a number"},
      {"background option", kHead + "background 0 sky alpha=1\n", 3, "unknown background option 'alpha'"},
      {"music twice", kHead + "music a\nmusic b\n", 4, "music given twice"},
      {"music bad", kHead + "music a.ogg\n", 3, "bad music sound name"},
      {"level high", kHead + "level 100\n", 3, "level '100' is out of range 0..99"},
      {"level negative", kHead + "level -1\n", 3, "out of range 0..99"},
      {"level fraction", kHead + "level 3.0\n", 3, "whole number"},
      {"level word", kHead + "level one\n", 3, "whole number"},
      {"level twice", kHead + "level 1\nlevel 2\n", 4, "level given twice"},
      // legend and grid
      {"legend short", kHead + "legend X\n", 3, "legend C KIND"},
      {"legend two chars", kHead + "legend XY wall\n", 3, "single character"},
      {"legend hash then text", kHead + "legend #x wall\n", 3, "single character, got '#x'"},
      {"legend hash alone", kHead + "legend #\n", 3, "legend C KIND"},
      {"comment after legend char", kHead + "legend X #wall\n", 3, "legend C KIND"},
      {"legend dot", kHead + "legend . wall\n", 3, "'.' is reserved"},
      {"legend control char", kHead + "legend \x01 wall\n", 3, "printable"},
      {"legend twice", kHead + "legend X wall\nlegend X floor\n", 4, "legend character 'X' given twice"},
      {"legend kind", kHead + "legend X 9wall\n", 3, "bad legend kind name"},
      {"legend trailer", kHead + "legend X wall merged\n", 3, "expected 'merge'"},
      {"grid args", kHead + "grid 16\nendgrid\n", 3, "grid CW CH [X0 Y0]"},
      {"grid three args", kHead + "grid 16 16 5\nendgrid\n", 3, "grid CW CH [X0 Y0]"},
      {"grid cell zero", kHead + "grid 0 16\nendgrid\n", 3, "grid cell width must be positive"},
      {"grid cell huge", kHead + "grid 16 1e6\nendgrid\n", 3, "grid cell height must be at most"},
      {"grid origin", kHead + "grid 16 16 a 0\nendgrid\n", 3, "grid x origin is not a number"},
      {"grid not closed", kHead + "legend X w\ngrid 16 16\nX\nX\n", 4, "grid without endgrid"},
      {"endgrid alone", kHead + "endgrid\n", 3, "endgrid without grid"},
      {"grid unknown cell", kHead + "legend X w\ngrid 8 8\nX..\n.XZ\nendgrid\n", 6,
       "grid cell 'Z' at column 3 is not in the legend"},
      {"grid has no comments", kHead + "legend X w\ngrid 8 8\nX #\nendgrid\n", 5, "grid cell ' ' at column 2"},
      {"legend after its grid", kHead + "grid 8 8\nY\nendgrid\nlegend Y w\n", 4, "'Y' at column 1"},
      // instances
      {"bad kind", kHead + "3abc 1 2\n", 3, "bad kind name '3abc'"},
      {"unknown punctuation", kHead + "@ 1 2\n", 3, "unknown keyword"},
      {"instance short", kHead + "wall 1\n", 3, "KIND X Y"},
      {"instance x", kHead + "wall a 2\n", 3, "x is not a number: 'a'"},
      {"instance y", kHead + "wall 1 -inf\n", 3, "y is not finite"},
      {"instance tiny", kHead + "wall 1 1e-400\n", 3, "out of range"},
      {"field without =", kHead + "wall 1 2 hp\n", 3, "expected FIELD=VALUE, got 'hp'"},
      {"field empty value", kHead + "wall 1 2 hp=\n", 3, "field 'hp' has no value"},
      {"field bad name", kHead + "wall 1 2 2x=1\n", 3, "bad field name '2x'"},
      {"field no name", kHead + "wall 1 2 =1\n", 3, "bad field name ''"},
      {"field twice", kHead + "wall 1 2 hp=1 ammo=2 hp=3\n", 3, "field 'hp' given twice"},
      {"name twice on line", kHead + "wall 1 2 name=a name=b\n", 3, "field 'name' given twice"},
      {"bad instance name", kHead + "wall 1 2 name=a-b\n", 3, "bad instance name 'a-b'"},
      {"instance name reused", kHead + "wall 1 2 name=door\nwall 3 4\nbox 5 6 name=door\n", 5,
       "instance name 'door' used twice"},
      // sizes
      {"line too long", kHead + "k 1 2 #" + std::string(4090, 'x') + "\n", 3, "longer than 4096"},
      {"grid row too long", kHead + "grid 1 1\n" + std::string(4097, '.') + "\nendgrid\n", 4, "longer than 4096"},
      {"odd bytes escaped", kHead + "k\xff 1 2\n", 3, "'k\\xff'"},
  };

  // One cell over the limit, counted across grids.
  std::string cells = kHead + "grid 1 1\n";                                       // 3
  // 25 rows of 4000 are 100000 cells, so the two grids together reach exactly 200000, which is
  // still allowed.
  for (int i = 0; i < 25; ++i) cells += std::string(4000, '.') + "\n";  // 4-28
  cells += "endgrid\ngrid 1 1\n";                                     // 29-30
  for (int i = 0; i < 25; ++i) cells += std::string(4000, '.') + "\n";  // 31-55
  cells += ".\nendgrid\n";                                            // 56
  c.push_back({"too many grid cells", cells, 56, "more than 200000 grid cells"});

  c.push_back({"file too large", padded(kHead, 8u * 1024 * 1024 + 1), 1, "larger than 8 MiB"});
  return c;
}

// parse_room is handed over as a plain function, and expect_bad supplies the file name that must
// open each message.
TEST(RoomFile, BadInputsNameTheLine) { expect_bad(bad_rooms(), "bad.room", parse_room); }

// Blank lines, comments, indentation, a tab before a comment and a CRLF ending must not change the
// names. The last name, "9", has no newline after it and must still be read; it also shows that a
// name may consist of digits.
TEST(RoomOrder, ReadsNamesInOrder) {
  const auto order = parse_room_order("# play order\nfirst\n\n  second\t# boss next\r\nthird_3\n9", "order.txt");
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third_3", "9"}));
}

TEST(RoomOrder, BadInputsNameTheLine) {
  const std::vector<BadCase> cases = {
      {"empty", "", 1, "no rooms"},
      {"only comments", "# nothing\n\n", 3, "no rooms"},
      {"duplicate", "a\nb\na\n", 3, "room 'a' listed twice"},
      {"bad name", "a\nroom-2\n", 2, "bad room name 'room-2'"},
      {"two per line", "a b\n", 1, "one room name per line"},
      {"line too long", "a\n" + std::string(4097, 'b') + "\n", 2, "longer than 4096"},
      {"too large", padded("a\n", 8u * 1024 * 1024 + 1), 1, "larger than 8 MiB"},
  };
  expect_bad(cases, "order.txt", parse_room_order);
}

}  // namespace
