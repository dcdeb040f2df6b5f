/*
 * Exercises the key-value text store in memory, where write(), text(), parse() and read() form a
 * loop, and on disk through save() and load(). The disk cases share a fixture that gives a test
 * its own empty directory, so a stray file shows up in a plain listing. Damaged input should cost
 * only the entries it touches, and read() then hands back the caller's fallback. A fallback that
 * differs from the stored number shows which of the two came back.
 */
#include "runtime/kvfile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compares the representation, because -0.0 == 0.0 holds and a lost sign would pass an ordinary
// comparison.
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const fs::path& p, const std::string& s) {
  // Binary mode keeps newlines and odd bytes as given, and the stream closes on return, so the
  // contents are on file before a test loads them.
  std::ofstream out(p, std::ios::binary);
  out << s;
}

std::vector<std::string> dir_entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // The order of directory_iterator is unspecified, so the names are sorted before a test compares
  // the list.
  std::sort(names.begin(), names.end());
  return names;
}

// The directory carries the running test's name, which keeps the tests of this fixture out of each
// other's files.
class KeyValueFileDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / (std::string("kvfile_") + info->name());
    // A run that broke off before TearDown may have left files here, and they would upset the
    // directory listings.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The literal 9007199254740993.0 is 2^53 + 1, which no double holds; it is already rounded to
// 9007199254740992 before the store sees it.
const double kTrickyDoubles[] = {
    0.1,
    1e300,
    -0.0,
    0.0,
    14,
    -14,
    2.5,
    1.0 / 3.0,
    5e-324,                                   // smallest subnormal
    2.2250738585072014e-308,                  // smallest normal
    -1.5e-310,                                // subnormal, negative
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
    9007199254740993.0,                       // past the exact-integer range
    123456789.125,
    0.30000000000000004,
};

}  // namespace

TEST(KeyValueFile, TrickyDoublesSurviveTextRoundTripBitForBit) {
  for (double v : kTrickyDoubles) {
    SCOPED_TRACE(v);
    rt::KeyValueFile f;
    f.write("stats", "value", v);
    EXPECT_EQ(bits(f.read("stats", "value", 99)), bits(v));
    rt::KeyValueFile back = rt::KeyValueFile::parse(f.text());
    ASSERT_TRUE(back.has("stats", "value"));
    EXPECT_EQ(bits(back.read("stats", "value", 99)), bits(v));
    // Rendering the parsed copy must give the same text again, so repeated loading and saving
    // cannot drift.
    EXPECT_EQ(back.text(), f.text());
  }
}

TEST_F(KeyValueFileDisk, TrickyDoublesSurviveSaveAndLoad) {
  rt::KeyValueFile f;
  // The index makes the keys k0 to k15, so all values share one file and a mix-up between entries
  // would show.
  for (size_t i = 0; i < std::size(kTrickyDoubles); ++i) f.write("s", "k" + std::to_string(i), kTrickyDoubles[i]);
  const std::string path = (dir_ / "save.ini").string();
  ASSERT_TRUE(f.save(path));
  rt::KeyValueFile back = rt::KeyValueFile::load(path);
  for (size_t i = 0; i < std::size(kTrickyDoubles); ++i) {
    SCOPED_TRACE(kTrickyDoubles[i]);
    EXPECT_EQ(bits(back.read("s", "k" + std::to_string(i), 99)), bits(kTrickyDoubles[i]));
  }
}

// Zero and minus zero differ only in the sign here. The unnamed section is written without a
// header line, so the text is the bare entry.
TEST(KeyValueFile, NumbersAreWrittenShortAndWholeNumbersWithoutPoint) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {14, "n=14\n"}, {-3, "n=-3\n"}, {0.0, "n=0\n"}, {-0.0, "n=-0\n"}, {2.5, "n=2.5\n"}, {0.1, "n=0.1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rt::KeyValueFile f;
    f.write("", "n", c.value);
    EXPECT_EQ(f.text(), c.text);
  }
}

TEST(KeyValueFile, ParsesSectionsKeysCommentsAndWhitespace) {
  const std::string text =
      "; leading comment\n"
      "top = 1\n"
      "\n"
      "  [ audio ]  \n"
      "# another comment\n"
      "\tmusic\t=\t0.75  \r\n"
      "sfx=+2\n"
      "sfx=3\n"  // later line wins
      "[video]\n"
      "scale = 2\n"
      "[audio]\n"  // sections reopen and merge
      "voice = -4e2\n";
  // The music line loses its tabs, trailing blanks and carriage return and leaves 0.75. Reopening
  // [audio] adds voice, -4e2 or -400, and keeps the music and sfx read earlier.
  rt::KeyValueFile f = rt::KeyValueFile::parse(text);
  struct Case {
    const char* section;
    const char* key;
    double expected;
  } cases[] = {
      {"", "top", 1}, {"audio", "music", 0.75}, {"audio", "sfx", 3},
      {"video", "scale", 2}, {"audio", "voice", -400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "." + c.key);
    EXPECT_TRUE(f.has(c.section, c.key));
    EXPECT_EQ(f.read(c.section, c.key, -1), c.expected);
  }
  // Comments never turn into keys.
  EXPECT_FALSE(f.has("", "; leading comment"));
  // This line stands below the [audio] header, so a key made from it would land in that section.
  EXPECT_FALSE(f.has("audio", "# another comment"));
}

TEST(KeyValueFile, ValuesThatAreNotCompleteFiniteNumbersReadAsFallback) {
  const char* bad[] = {"abc", "12x", "", "nan", "NaN", "inf", "-inf", "infinity", "1e400", "-1e400",
                       "0x10", "1 2", "--1", "+-1", "++1", "+", "-", ".", "1e", "1,5", "12 x"};
  for (const char* v : bad) {
    SCOPED_TRACE(v);
    rt::KeyValueFile f = rt::KeyValueFile::parse(std::string("[s]\nk=") + v + "\n");
    // The key counts as present even though its value is no number: has() and read() answer
    // different questions. 1e400 is well formed but too large for a double.
    EXPECT_TRUE(f.has("s", "k"));
    EXPECT_EQ(f.read("s", "k", 7.5), 7.5);
  }
}

TEST(KeyValueFile, MissingSectionOrKeyReadsFallback) {
  rt::KeyValueFile f = rt::KeyValueFile::parse("[a]\nx=1\n");
  EXPECT_EQ(f.read("a", "y", 3), 3);
  EXPECT_EQ(f.read("b", "x", 4), 4);
  // The unnamed section is a section of its own, not a search through all of them, so the x of [a]
  // is not found.
  EXPECT_EQ(f.read("", "x", 5), 5);
  EXPECT_FALSE(f.has("a", "y"));
  EXPECT_FALSE(f.has("b", "x"));
  EXPECT_EQ(f.read("a", "x", 0), 1);
}

TEST(KeyValueFile, DamagedTextKeepsWhatParsedAndDropsTheRest) {
  std::string garbage = "[ok]\ngood=5\n";
  // The run contains a newline (10) and an equals sign (61), so it splits into two lines, the
  // second shaped like a key with a value.
  for (int i = 0; i < 256; ++i) garbage += static_cast<char>(i);
  garbage += "\n\xff\xfe=\x01\n";
  garbage += "no equals sign here\n";
  garbage += "=9\n";        // no key
  garbage += "bad=abc\n";
  garbage += "[broken\n";   // header without closing bracket
  garbage += "good=6\n";    // belongs to no known section: must not overwrite ok.good
  garbage += "orphan=1\n";
  garbage += "[later]\n";
  garbage += "fine=8\n";
  rt::KeyValueFile f = rt::KeyValueFile::parse(garbage);
  EXPECT_EQ(f.read("ok", "good", 0), 5);
  EXPECT_EQ(f.read("ok", "bad", 2), 2);
  // The orphan is looked for wherever a broken header might have sent it: the section before, the
  // name without its bracket, and the unnamed section.
  EXPECT_FALSE(f.has("ok", "orphan"));
  EXPECT_FALSE(f.has("broken", "orphan"));
  EXPECT_FALSE(f.has("", "orphan"));
  EXPECT_EQ(f.read("later", "fine", 0), 8);
}

TEST(KeyValueFile, OverlongLinesAreSkipped) {
  // Builds a line of exactly len characters whose value is 1 at any length, as the padding is
  // leading zeros. For 4096 that is "k=", 4093 zeros and "1"; the newline added later is not
  // counted in the limit.
  auto line_of = [](size_t len) {
    std::string l = "k=";
    l += std::string(len - l.size() - 1, '0');
    return l + "1";
  };
  EXPECT_EQ(rt::KeyValueFile::parse(line_of(4096) + "\n").read("", "k", -1), 1);
  EXPECT_EQ(rt::KeyValueFile::parse(line_of(4097) + "\n").read("", "k", -1), -1);
  // A long header is skipped too, so keys stay where they were.
  rt::KeyValueFile f = rt::KeyValueFile::parse("[a]\n[" + std::string(5000, 'x') + "]\nk=2\n");
  // Unlike a header without its bracket, an overlong one does not close the current section, so k
  // still belongs to [a].
  EXPECT_EQ(f.read("a", "k", -1), 2);
}

TEST(KeyValueFile, TextIsIndependentOfWriteOrder) {
  rt::KeyValueFile a, b;
  a.write("zeta", "b", 1);
  a.write("alpha", "y", 2);
  a.write("", "top", 3);
  a.write("zeta", "a", 4);
  b.write("zeta", "a", 4);
  b.write("", "top", 3);
  b.write("alpha", "y", 2);
  b.write("zeta", "b", 1);
  EXPECT_EQ(a.text(), b.text());
  // The unnamed section leads, then sections and keys follow in sorted order with a blank line
  // between sections.
  EXPECT_EQ(a.text(), "top=3\n\n[alpha]\ny=2\n\n[zeta]\na=4\nb=1\n");
}

TEST(KeyValueFile, WriteReplacesParsedValue) {
  rt::KeyValueFile f = rt::KeyValueFile::parse("[s]\nk=junk\n");
  f.write("s", "k", 6);
  // Going through the text shows that the old "junk" is gone from the output too, not just hidden
  // in memory.
  EXPECT_EQ(rt::KeyValueFile::parse(f.text()).read("s", "k", 0), 6);
}

TEST(KeyValueFile, NonFiniteWriteReadsAsFallback) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    rt::KeyValueFile f;
    f.write("s", "k", v);
    // Only the reading is fixed here, in memory and after a round trip; whether the key stays
    // present is left open.
    EXPECT_EQ(f.read("s", "k", 1), 1);
    EXPECT_EQ(rt::KeyValueFile::parse(f.text()).read("s", "k", 2), 2);
  }
}

// Written out, these names would come back as something else: padding is trimmed, a newline splits
// the line, and a leading ; # or [ makes a comment or a header. The empty text shows that a
// refused write leaves no section header behind either.
TEST(KeyValueFile, NamesThatCannotBeReadBackAreRefused) {
  struct Case {
    const char* section;
    const char* key;
  } cases[] = {
      {"s", ""}, {"s", "a=b"}, {"s", " pad"}, {"s", "pad "}, {"s", "a\nb"}, {"s", ";c"},
      {"s", "#c"}, {"s", "[c"}, {"a\nb", "k"}, {" s", "k"}, {"s\r", "k"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "|" + c.key);
    rt::KeyValueFile f;
    f.write(c.section, c.key, 1);
    EXPECT_FALSE(f.has(c.section, c.key));
    EXPECT_EQ(f.text(), "");
  }
}

TEST_F(KeyValueFileDisk, MissingOrUnreadableFileLoadsEmpty) {
  // The directory itself serves as a path that exists but cannot be read as a file.
  for (const fs::path& p : {dir_ / "absent.ini", dir_}) {
    SCOPED_TRACE(p.string());
    rt::KeyValueFile f = rt::KeyValueFile::load(p.string());
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.read("s", "k", 11), 11);
  }
}

TEST_F(KeyValueFileDisk, DamagedFileReadsDefaults) {
  const fs::path p = dir_ / "damaged.ini";
  using namespace std::string_literals;
  // The s suffix keeps the literal's full length; as a plain C string it would end at the leading
  // zero byte.
  spit(p, "\0\x01\x02\n[audio\nmusic=0.5\n[video]\nscale=abc\n\xff\xff"s);
  rt::KeyValueFile f = rt::KeyValueFile::load(p.string());
  EXPECT_EQ(f.read("audio", "music", 1), 1);
  EXPECT_FALSE(f.has("", "music"));
  EXPECT_EQ(f.read("video", "scale", 3), 3);
}

TEST_F(KeyValueFileDisk, FileOverOneMebibyteLoadsEmpty) {
  const fs::path p = dir_ / "big.ini";
  const std::string head = "[s]\nk=1\n";
  const size_t limit = 1u << 20;
  // Blank lines pad the file to exactly 1048576 bytes, which still loads. One byte more and the
  // whole file is refused, although the key sits in its first 8 bytes.
  spit(p, head + std::string(limit - head.size(), '\n'));
  EXPECT_EQ(rt::KeyValueFile::load(p.string()).read("s", "k", 0), 1);
  spit(p, head + std::string(limit - head.size() + 1, '\n'));
  EXPECT_EQ(rt::KeyValueFile::load(p.string()).read("s", "k", 0), 0);
}

TEST_F(KeyValueFileDisk, SaveIntoMissingDirectoryFailsAndLeavesNothing) {
  rt::KeyValueFile f;
  f.write("s", "k", 1);
  const fs::path missing = dir_ / "nope";
  EXPECT_FALSE(f.save((missing / "save.ini").string()));
  // save() must not create the missing parent directory on the way to failing.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_TRUE(dir_entries(dir_).empty());
}

TEST_F(KeyValueFileDisk, SaveReplacesExistingFileAndLeavesNoTemporary) {
  const fs::path p = dir_ / "save.ini";
  // The old file is far longer than the new one, so overwriting without truncating would leave a
  // visible tail.
  spit(p, "[old]\nstale=1\n" + std::string(10000, '#') + "\n");
  rt::KeyValueFile f;
  f.write("new", "fresh", 2);
  ASSERT_TRUE(f.save(p.string()));
  EXPECT_EQ(slurp(p), f.text());
  EXPECT_EQ(dir_entries(dir_), std::vector<std::string>{"save.ini"});
  rt::KeyValueFile back = rt::KeyValueFile::load(p.string());
  EXPECT_FALSE(back.has("old", "stale"));
  EXPECT_EQ(back.read("new", "fresh", 0), 2);
}

TEST_F(KeyValueFileDisk, SaveOntoADirectoryFailsAndCleansUp) {
  const fs::path target = dir_ / "taken";
  fs::create_directory(target);
  fs::path inner = target / "keep";
  // The file inside proves that the failed save neither emptied nor replaced the directory.
  spit(inner, "x");
  rt::KeyValueFile f;
  f.write("s", "k", 1);
  EXPECT_FALSE(f.save(target.string()));
  EXPECT_EQ(dir_entries(dir_), std::vector<std::string>{"taken"});
  EXPECT_EQ(slurp(inner), "x");
}

TEST_F(KeyValueFileDisk, FileExistsOnlyForRegularFiles) {
  const fs::path p = dir_ / "f.ini";
  EXPECT_FALSE(rt::file_exists(p.string()));
  rt::KeyValueFile f;
  f.write("s", "k", 1);
  ASSERT_TRUE(f.save(p.string()));
  EXPECT_TRUE(rt::file_exists(p.string()));
  // A directory exists on disk, yet it does not count as a file.
  EXPECT_FALSE(rt::file_exists(dir_.string()));
  EXPECT_FALSE(rt::file_exists(""));
}
