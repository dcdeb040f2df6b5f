/*
 * Checks the text format of input scripts, where each line holds a frame number, a verb and the
 * verb's arguments. Key names are checked on their own first, then tables of single lines go
 * through the parser, to be compared field by field or matched against the error they must raise.
 * The last tests feed in whole scripts and look at which error is reported, what is skipped and
 * how events are ordered. The parser returns events sorted by frame, or throws a ParseError that
 * starts with the script's name and line number. The tests share no state.
 */
#include "runtime/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"

namespace {

using Type = rt::ScriptEvent::Type;

}  // namespace

// Names match in any letter case, and -1 means no such key. A single character is the key that
// types it, while two or more digits are the code itself: "7" gives 55 but "07" gives 7. Codes
// stop at 255. Numpad digits count up from 96 and function keys from 112 for F1, so F12 is 123;
// these names take no leading zero, so "F01" fails although "0065" is accepted as a number.
TEST(KeyCodeFromName, NamesAndNumbersMapToCodes) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"Left", 37},     {"up", 38},        {"RIGHT", 39},    {"Down", 40},      {"Space", 32},
      {"Enter", 13},    {"return", 13},    {"Escape", 27},   {"Shift", 16},     {"control", 17},
      {"Tab", 9},       {"BackSpace", 8},  {"A", 65},        {"a", 65},         {"z", 90},
      {"Z", 90},        {"0", 48},         {"7", 55},        {"9", 57},         {"Numpad0", 96},
      {"numpad9", 105}, {"NUMPAD5", 101},  {"F1", 112},      {"f2", 113},       {"F12", 123},
      {"10", 10},       {"255", 255},      {"00", 0},        {"07", 7},         {"0065", 65},
      {"Space ", -1},   {"", -1},          {"256", -1},      {"-1", -1},        {"F0", -1},
      {"F13", -1},      {"F01", -1},       {"Numpad10", -1}, {"Numpad", -1},    {"F", 70},
      {"LeftArrow", -1}, {"Esc", -1},      {"1.5", -1},      {"+5", -1},        {"99999999999999999999", -1},
      {"AB", -1},       {"?", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::key_code_from_name(c.name), c.code);
  }
}

// Each line must give exactly one event, with code, x and y left at 0 where the verb doesn't use
// them. Fields may be separated by any run of spaces or tabs, and a trailing carriage return is
// dropped. The last case is the largest frame accepted; one more is refused in the bad-line table.
TEST(InputScript, GoodLinesGiveTheirEvents) {
  struct Case {
    const char* line;
    int64_t frame;
    Type type;
    int code;
    double x, y;
  } cases[] = {
      {"0 press Left", 0, Type::Press, 37, 0, 0},
      {"12 release space", 12, Type::Release, 32, 0, 0},
      {"3 press Z", 3, Type::Press, 90, 0, 0},
      {"3 press 200", 3, Type::Press, 200, 0, 0},
      {"3 press 5", 3, Type::Press, 53, 0, 0},
      {"4 press F2", 4, Type::Press, 113, 0, 0},
      {"  5\tpress\t Enter  ", 5, Type::Press, 13, 0, 0},
      {"6 press Numpad3\r", 6, Type::Press, 99, 0, 0},
      {"7 touch 0 10 20", 7, Type::Touch, 0, 10, 20},
      {"7 touch 3 -1.5 2e2", 7, Type::Touch, 3, -1.5, 200},
      {"8 untouch 2", 8, Type::Untouch, 2, 0, 0},
      {"9 button 1 down", 9, Type::ButtonDown, 1, 0, 0},
      {"9 button 8 up", 9, Type::ButtonUp, 8, 0, 0},
      {"10 click 480 320", 10, Type::Click, 0, 480, 320},
      {"10 click 959.5 0.25", 10, Type::Click, 0, 959.5, 0.25},
      {"00042 press A", 42, Type::Press, 65, 0, 0},
      {"100000000 press A", 100000000, Type::Press, 65, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto events = rt::parse_input_script(c.line, "good.txt");
    // Asserted rather than expected, because events[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(events.size(), 1u);
    const rt::ScriptEvent& e = events[0];
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.code, c.code);
    // Exact comparison works because the coordinates in the table, such as -1.5 and 0.25, have
    // exact binary values.
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
  }
}

// The cases sit on or just past the limits: frames are whole numbers from 0 to 100000000, touch
// devices 0 to 3, buttons 1 to 8, and coordinates must be finite and use up the whole word. A #
// after an event is an extra word, not a comment.
TEST(InputScript, BadLinesReportFileAndLine) {
  struct Case {
    const char* bad_line;
    const char* reason_word;  // something the message should mention
  } cases[] = {
      {"-1 press A", "frame"},
      {"1.5 press A", "frame"},
      {"x press A", "frame"},
      {"+3 press A", "frame"},
      {"100000001 press A", "frame"},
      {"99999999999999999999999 press A", "frame"},
      {"5", "verb"},
      {"5 jump A", "verb"},
      {"5 press", "missing"},
      {"5 press A B", "extra"},
      {"5 press Nope", "key"},
      {"5 press 256", "key"},
      {"5 release -3", "key"},
      {"5 touch 4 1 1", "device"},
      {"5 touch -1 1 1", "device"},
      {"5 touch x 1 1", "device"},
      {"5 touch 0 1", "missing"},
      {"5 touch 0 1 2 3", "extra"},
      {"5 touch 0 nan 1", "coordinate"},
      {"5 touch 0 1 inf", "coordinate"},
      {"5 touch 0 1e999 1", "coordinate"},
      {"5 touch 0 1x 1", "coordinate"},
      {"5 untouch", "missing"},
      {"5 untouch 0 1", "extra"},
      {"5 untouch 9", "device"},
      {"5 button 0 down", "button"},
      {"5 button 9 down", "button"},
      {"5 button 1.5 down", "button"},
      {"5 button 1 pressed", "down"},
      {"5 button 1", "missing"},
      {"5 button 1 down now", "extra"},
      {"5 click 1", "missing"},
      {"5 click 1 2 3", "extra"},
      {"5 click -inf 2", "coordinate"},
      {"5 click 1 abc", "coordinate"},
      {"5 press A # trailing comment", "extra"},
  };
  for (const auto& c : cases) {
    // At 1 the bad line opens the script. At 4 it follows a good line, a comment and a blank one,
    // which shows that skipped lines still count towards the reported number.
    for (int line : {1, 4}) {
      // Good lines, a comment and a blank line before the bad one.
      std::string script;
      const char* before[] = {"1 press A", "# note", ""};
      for (int i = 1; i < line; ++i) script += std::string(before[(i - 1) % 3]) + "\n";
      script += c.bad_line;
      // A good line after the bad one must not rescue the script.
      script += "\n2 press B\n";
      SCOPED_TRACE(script);
      try {
        rt::parse_input_script(script, "script.txt");
        // Reached when nothing was thrown; it records the failure and lets the remaining cases
        // run.
        ADD_FAILURE() << "no error for: " << c.bad_line;
      } catch (const rt::ParseError& e) {
        const std::string msg = e.what();
        const std::string prefix = "script.txt:" + std::to_string(line) + ": ";
        EXPECT_EQ(msg.substr(0, prefix.size()), prefix) << msg;
        EXPECT_NE(msg.find(c.reason_word), std::string::npos) << msg;
      }
    }
  }
}

TEST(InputScript, FirstBadLineIsTheOneReported) {
  try {
    rt::parse_input_script("1 press A\n2 pres B\n3 press Nope\n", "s");
    ADD_FAILURE() << "no error";
  } catch (const rt::ParseError& e) {
    // Searching backwards from position 0 can match just at the start, so the result is 0 or npos.
    EXPECT_EQ(std::string(e.what()).rfind("s:2: ", 0), 0u) << e.what();
  }
}

// A comment may be indented, and a line of spaces counts as blank. A script with no events gives
// an empty list, not an error.
TEST(InputScript, CommentsAndBlankLinesAreSkipped) {
  auto events = rt::parse_input_script("# header\n\n   \n  # indented\r\n1 press A\r\n\n", "s");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].code, 65);
  EXPECT_TRUE(rt::parse_input_script("", "s").empty());
  EXPECT_TRUE(rt::parse_input_script("# only\n", "s").empty());
}

// File order within a frame matters because a press and a release of the same key may share it, as
// A does in frame 30; swapping them would change the outcome.
TEST(InputScript, EventsAreSortedByFrameKeepingFileOrderWithinAFrame) {
  const char* script =
      "30 press A\n"
      "10 press B\n"
      "30 release A\n"
      "0 click 1 2\n"
      "10 release B\n"
      "30 press C\n"
      "10 button 2 down\n";
  auto events = rt::parse_input_script(script, "s");
  struct Want {
    int64_t frame;
    Type type;
    int code;
  } want[] = {
      {0, Type::Click, 0},    {10, Type::Press, 66},  {10, Type::Release, 66}, {10, Type::ButtonDown, 2},
      {30, Type::Press, 65},  {30, Type::Release, 65}, {30, Type::Press, 67},
  };
  // Must hold before the loop, which indexes both lists by the number of events.
  ASSERT_EQ(events.size(), std::size(want));
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].frame, want[i].frame);
    EXPECT_EQ(events[i].type, want[i].type);
    EXPECT_EQ(events[i].code, want[i].code);
  }
}

TEST(InputScript, LongScriptsKeepFileOrderWithinAFrame) {
  // Enough events that an unstable sort would visibly shuffle them.
  std::string script;
  // The frames cycle through 0, 2, 4, 1, 3, giving 30 events to each. The codes run from 10 to 159
  // in file order; starting at 10 keeps them at two or more digits, so they are read as codes and
  // not as digit keys. Within a frame the codes must therefore rise strictly.
  for (int i = 0; i < 150; ++i) script += std::to_string((i * 7) % 5) + " press " + std::to_string(10 + i) + "\n";
  auto events = rt::parse_input_script(script, "s");
  ASSERT_EQ(events.size(), 150u);
  for (size_t i = 1; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_LE(events[i - 1].frame, events[i].frame);
    if (events[i - 1].frame == events[i].frame) {
      ASSERT_LT(events[i - 1].code, events[i].code);
    }
  }
}
