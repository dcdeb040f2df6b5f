// The headless runner: flags, errors and determinism.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "support/sim.h"

namespace {

// Runs the headless runner on fixture rooms and checks the dump, the error text and the exit
// status. Two throwaway kinds supply the behaviour to observe: a wanderer that draws random
// numbers and reads input, and the sparks it sheds, which live a random time. The first two tests
// call the runner in-process through the fixture's helper, and the last starts the built
// executable through a shell.
class fx_spark : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override { set_timer(0, 1 + irandom(20)); }
  void timer(int) override { instance_destroy(); }
};

class fx_wanderer : public rt::Instance {
 public:
  using Base = rt::Instance;
  rt::InstanceRef buddy;
  double steps = 0;
  void step() override {
    // Seed and held keys both feed x, so a difference in either reaches the dump.
    x += random_range(-3, 3);
    if (input().held(rt::key::Right)) x += 2;
    if (chance(4)) create<fx_spark>(x, y);
    // One count per step, so a 120-frame run must dump 120.
    ++steps;
  }
  // These names are the keys the first test searches for in the dump.
  void fields(rt::FieldVisitor& v) override {
    v.field("buddy", buddy);
    v.field("steps", steps);
  }
};

void register_kinds() {
  rt::add_kind<fx_spark>("fx_spark");
  rt::add_kind<fx_wanderer>("fx_wanderer");
}

// A file that can't be opened reads as an empty string, not an error.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string write_temp(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
  }
  // Runs in-process; returns the exit status and fills `out` with the dump.
  int run(std::vector<std::string> args, std::string& out, std::string& err) {
    const std::string dump = ::testing::TempDir() + "runner_dump.json";
    // Without this, a run that fails before dumping would hand back the previous run's dump.
    std::remove(dump.c_str());
    // The defaults go in front so that a case's own flags stay last: a trailing "--room" then
    // really has no value after it.
    args.insert(args.begin(), {"--headless", "--data", TEST_FIXTURE_DIR "/rooms", "--dump", dump});
    std::ostringstream e;
    int rc = 0;
    try {
      rc = app::run_headless(app::parse_args(args), e);
    } catch (const std::invalid_argument& ex) {
      // Refusals that arrive as exceptions get status 2 here; other exception types escape and
      // fail the test.
      e << ex.what();
      rc = 2;
    }
    err = e.str();
    out = read(dump);
    return rc;
  }
};

TEST_F(RunnerTest, SameSeedAndInputGiveTheSameDump) {
  // Right is down for about 35 frames, which adds about 70 to x.
  const std::string script = write_temp("runner_input.txt", "5 press Right\n40 release Right\n41 press Space\n");
  std::string a, b, c, err;
  ASSERT_EQ(run({"--room", "fx_walk", "--frames", "120", "--seed", "42", "--input", script}, a, err), 0) << err;
  ASSERT_EQ(run({"--room", "fx_walk", "--frames", "120", "--seed", "42", "--input", script}, b, err), 0) << err;
  ASSERT_EQ(run({"--room", "fx_walk", "--frames", "120", "--seed", "43", "--input", script}, c, err), 0) << err;
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a.find("\"room\": \"fx_walk\""), std::string::npos);
  EXPECT_NE(a.find("\"frame\": 120"), std::string::npos);
  EXPECT_NE(a.find("\"kind\": \"fx_wanderer\""), std::string::npos);
  EXPECT_NE(a.find("\"buddy\": 100002"), std::string::npos) << "references dump as the instance's id (the floor is #1)";
  EXPECT_NE(a.find("\"steps\": 120"), std::string::npos);
}

TEST_F(RunnerTest, ProblemsAreOneLineAndStatusTwo) {
  // The second line's frame is not a number, hence the "runner_bad.txt:2:" expected below.
  const std::string bad_script = write_temp("runner_bad.txt", "3 press Left\nx press Up\n");
  struct Case {
    std::vector<std::string> args;
    std::string want;
  } cases[] = {
      {{"--room", "nowhere", "--frames", "1"}, "unknown room 'nowhere'"},
      {{"--room", "fx_walk", "--frames", "1", "--input", bad_script}, "runner_bad.txt:2:"},
      {{"--room", "fx_walk", "--frames", "1", "--input", "/no/such/file"}, "cannot read input script"},
      {{"--frames", "-3"}, "--frames wants a whole number"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--room"}, "--room needs a value"},
  };
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(run(c.args, out, err), 2) << c.want;
    EXPECT_NE(err.find(c.want), std::string::npos) << err;
    // Zero newlines also pass, since a caught exception's text is copied without one.
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(RunnerTest, TheGameExecutableRunsAndRefusesBadInput) {
  const std::string dump = ::testing::TempDir() + "exe_dump.json";
  std::string cmd = std::string(GAME_EXE) + " --headless --frames 30 --dump " + dump;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_NE(read(dump).find("\"frame\": 30"), std::string::npos);
  cmd = std::string(GAME_EXE) + " --headless --room nowhere 2>/dev/null";
  const int rc = std::system(cmd.c_str());
  // system returns a wait status, so the exit code must be unpacked before it is compared.
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2);
  const std::string bad_room_dir = ::testing::TempDir() + "bad_rooms";
  std::system(("mkdir -p " + bad_room_dir).c_str());
  std::ofstream(bad_room_dir + "/order.txt") << "broken\n";
  std::ofstream(bad_room_dir + "/broken.room") << "name broken\nsize 10\n";
  // The order matters: stdout goes to the file first, then stderr follows it there.
  cmd = std::string(GAME_EXE) + " --headless --data " + bad_room_dir + " > " + ::testing::TempDir() + "exe_err.txt 2>&1";
  const int rc2 = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc2) && WEXITSTATUS(rc2) == 2);
  EXPECT_NE(read(::testing::TempDir() + "exe_err.txt").find("broken.room:2:"), std::string::npos);
}

}  // namespace
