// The frame: stage order, timers, timelines, counts, destruction and change of kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim.h"

namespace {

// Handlers of the kinds below append to this one log. SetUp empties it, and tests empty it again
// after sim.start(), so entries from room creation don't reach the comparison.
std::vector<std::string> g_log;

void log(const std::string& s) { g_log.push_back(s); }

class fr_wall : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class fr_probe : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override {
    // Armed during creation with a count of 1, this runs out in the first frame's timer stage,
    // which is where "timer0" in the stage test comes from.
    set_timer(0, 1);
    timeline = rt::timeline_id("fr_probe_tl");
    timeline_running = true;
  }
  void begin_step() override { log("begin_step"); }
  void timer(int i) override { log("timer" + std::to_string(i)); }
  void key_pressed(int k) override { log("key_pressed " + std::to_string(k)); }
  void key_held(int k) override { log("key_held " + std::to_string(k)); }
  void step() override {
    log("step x=" + std::to_string(static_cast<int>(x)));
    // Set after x is logged: the step reports 100, and the motion that follows brings the probe to
    // 104 for the collision stage.
    set_hspeed(4);
  }
  void touch_wall(fr_wall&) { log("collision x=" + std::to_string(static_cast<int>(x))); }
  void end_step() override { log("end_step"); }
  void draw() override { log("draw"); }
  void draw_end() override { log("draw_end"); }
  void gui_draw() override { log("gui_draw"); }
  void gui_draw_end() override { log("gui_draw_end"); }
};

// Arms a timer from a field so a table of cases can drive it.
class fr_timer : public rt::Instance {
 public:
  using Base = rt::Instance;
  // A nonzero arm is handed to timer 3 in the next begin step; zero means there is nothing to arm.
  // A positive rearm restarts the timer each time it fires.
  double arm = 0, rearm = 0;
  std::vector<int64_t> fired;
  void create() override {}
  void begin_step() override {
    if (arm != 0) {
      set_timer(3, arm);
      // Cleared so the timer is armed once. Left set, it would restart the count in every begin
      // step, and a count above 1 would never run out.
      arm = 0;
    }
  }
  void timer(int i) override {
    if (i != 3) return;
    fired.push_back(world().frame());
    if (rearm > 0) set_timer(3, rearm);
  }
  void fields(rt::FieldVisitor& v) override {
    v.field("arm", arm);
    v.field("rearm", rearm);
  }
};

class fr_counter;
class fr_child : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class fr_counter : public rt::Instance {
 public:
  using Base = rt::Instance;
  std::vector<int> seen;
  // Each step creates two children and destroys the first, sampling the count around every change.
  // Starting from none it reads 0, 1, 2, 1 and leaves one child alive.
  void step() override {
    seen.push_back(count<fr_child>());
    auto* a = create<fr_child>(0, 0);
    seen.push_back(count<fr_child>());
    create<fr_child>(0, 0);
    seen.push_back(count<fr_child>());
    world().destroy(*a);
    seen.push_back(count<fr_child>());
  }
};

class fr_doomed : public rt::Instance {
 public:
  using Base = rt::Instance;
  // Static, so the tests can still read these after the instance is gone. They outlive a test as
  // well, so each test resets the one it checks.
  static inline bool finished = false;
  static inline int made_in_destroy = 0;
  void step() override {
    instance_destroy();
    instance_destroy();  // a second time does nothing
    finished = true;     // the handler runs on after destroying itself
  }
  void destroy() override { ++made_in_destroy; }
  // Logged so that an empty log proves the end step stage passed over an instance destroyed in its
  // step.
  void end_step() override { log("doomed end_step"); }
};

// Two kinds that share a plain base of fields: a change of kind keeps them.
class fr_shared : public rt::Instance {
 public:
  using Base = rt::Instance;
  double heal = 0;
};
class fr_before : public fr_shared {
 public:
  using Base = fr_shared;
  double only_before = 0;
  void create() override { log("before create"); }
  void destroy() override { log("before destroy"); }
};
class fr_after : public fr_shared {
 public:
  using Base = fr_shared;
  // A nonzero default, so a test can tell a freshly constructed field from a zeroed one.
  double only_after = 7;
  void create() override { log("after create"); }
  void destroy() override { log("after destroy"); }
};

void register_kinds() {
  rt::Catalogue::get().describe_sprite("fr_box", 16, 16, 0, 0);
  rt::add_kind<fr_wall>("fr_wall").sprite("fr_box");
  rt::add_kind<fr_probe>("fr_probe").sprite("fr_box").collide(&fr_probe::touch_wall);
  rt::add_kind<fr_timer>("fr_timer");
  rt::add_kind<fr_child>("fr_child");
  rt::add_kind<fr_counter>("fr_counter");
  rt::add_kind<fr_doomed>("fr_doomed");
  rt::add_kind<fr_before>("fr_before").sprite("fr_box");
  // Registered without a sprite, unlike fr_before, so a change of kind visibly drops the old
  // sprite.
  rt::add_kind<fr_after>("fr_after");
  // SetUp calls this function for every test, but the timeline table outlives them; the flag adds
  // the moments once per process.
  static bool tl = false;
  if (!tl) {
    tl = true;
    auto id = rt::timeline_id("fr_probe_tl");
    rt::TimelineTable::get().add(id, 0, [](rt::Instance&) { log("timeline 0"); });
    auto t2 = rt::timeline_id("fr_loop_tl");
    rt::TimelineTable::get().add(t2, 0, [](rt::Instance&) { log("loop 0"); });
    rt::TimelineTable::get().add(t2, 2, [](rt::Instance& o) {
      log("loop 2");
      o.timeline_position = 0;  // start over
    });
    auto t3 = rt::timeline_id("fr_change_tl");
    rt::TimelineTable::get().add(t3, 1, [](rt::Instance& o) {
      log("change 1");
      // With false, neither the old kind's destroy handler nor the new kind's create handler runs,
      // so the log holds just the two moments.
      o.change_kind<fr_after>(false);
    });
    rt::TimelineTable::get().add(t3, 2, [](rt::Instance&) { log("change 2"); });
  }
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    register_kinds();
    g_log.clear();
  }
};

TEST_F(FrameTest, StagesRunInOrder) {
  // Both boxes are 16 wide. At 100 the probe covers [100,116) and merely touches the wall at 116;
  // after moving 4 it covers [104,120) and overlaps, so the collision handler needs the motion to
  // have happened first.
  test::Sim sim(test::empty_room() + "fr_probe 100 100\nfr_wall 116 100\n");
  auto& w = sim.start();
  g_log.clear();
  // The key goes down between frames, so a single frame reports it both as pressed and as held.
  w.input.key_down(rt::key::Space);
  w.step_frame();
  const std::vector<std::string> want = {
      "begin_step", "timer0", "timeline 0", "key_pressed 32", "key_held 32", "step x=100",
      // motion moved it 4 pixels before the collision stage
      "collision x=104", "end_step", "draw", "draw_end", "gui_draw", "gui_draw_end"};
  EXPECT_EQ(g_log, want);
}

TEST_F(FrameTest, TimersCountFrames) {
  // The count covers timer stages, starting with the one in the frame that arms it: 2.5 rounds up
  // to 3 stages, frames 0, 1 and 2. A re-arm from the handler starts counting in the next frame,
  // so {2, 2} fires at 1, then after frames 2 and 3 at 3, and so on.
  struct Case {
    double arm, rearm;
    std::vector<int64_t> want;  // frames (0-based) whose timer stage ran the handler
  } cases[] = {
      {1, 0, {0}},           // set in the begin step, runs out in the same frame's timer stage
      {3, 0, {2}},
      {2.5, 0, {2}},         // a fractional count runs out after ceil(n) timer stages
      {0.2, 0, {0}},
      {0, 0, {}},            // n <= 0 disarms
      {-4, 0, {}},
      {2, 2, {1, 3, 5, 7}},  // re-armed from its own handler
  };
  for (const auto& c : cases) {
    test::Sim sim(test::empty_room() + "fr_timer 0 0\n");
    auto& w = sim.start();
    auto* t = w.first<fr_timer>();
    t->arm = c.arm;
    t->rearm = c.rearm;
    // Eight frames are 0 to 7, which gives the one-shot cases room to show they don't fire again.
    sim.frames(8);
    EXPECT_EQ(t->fired, c.want) << "arm " << c.arm << " rearm " << c.rearm;
  }
}

TEST_F(FrameTest, RestartingATimerPutsItOff) {
  test::Sim sim(test::empty_room() + "fr_timer 0 0\n");
  auto& w = sim.start();
  auto* t = w.first<fr_timer>();
  t->set_timer(3, 3);
  sim.frames(2);
  // One stage was left here, so without the restart the timer would fire in frame 2. The new count
  // of 3 uses up frames 2, 3 and 4.
  t->set_timer(3, 3);  // restarted before it ran out
  sim.frames(2);
  EXPECT_TRUE(t->fired.empty());
  sim.frames(1);
  EXPECT_EQ(t->fired, std::vector<int64_t>{4});
  // A timer that has run out reads -1, not 0.
  EXPECT_EQ(t->timer_left(3), -1);
}

TEST_F(FrameTest, TimelinesRunMomentsAndStartOver) {
  test::Sim sim(test::empty_room() + "fr_wall 0 0\n");
  auto& w = sim.start();
  auto* o = w.first<fr_wall>();
  // The wall has no timeline code of its own; setting these two fields is enough to run one on any
  // instance.
  o->timeline = rt::timeline_id("fr_loop_tl");
  o->timeline_running = true;
  g_log.clear();
  sim.frames(6);
  // 0 at frame 0, 2 at frame 2 which restarts, so 0 again at frame 3, 2 at frame 5.
  EXPECT_EQ(g_log, (std::vector<std::string>{"loop 0", "loop 2", "loop 0", "loop 2"}));
}

TEST_F(FrameTest, TimelineSurvivesChangeOfKind) {
  test::Sim sim(test::empty_room() + "fr_before 0 0\n");
  auto& w = sim.start();
  auto* o = w.first<fr_before>();
  o->timeline = rt::timeline_id("fr_change_tl");
  o->timeline_running = true;
  g_log.clear();
  sim.frames(4);
  EXPECT_EQ(g_log, (std::vector<std::string>{"change 1", "change 2"}));
  ASSERT_EQ(w.count<fr_after>(), 1);
  // The position advances by one each frame, including the frame in which the kind changed, and
  // keeps going past the last moment at 2.
  EXPECT_EQ(w.first<fr_after>()->timeline_position, 4);
}

TEST_F(FrameTest, CountsSeeCreationAndDestructionAtOnce) {
  test::Sim sim(test::empty_room() + "fr_counter 0 0\n");
  auto& w = sim.start();
  sim.frames(1);
  EXPECT_EQ(w.first<fr_counter>()->seen, (std::vector<int>{0, 1, 2, 1}));
  EXPECT_EQ(w.count<fr_child>(), 1);
}

TEST_F(FrameTest, DestroyInsideAHandler) {
  test::Sim sim(test::empty_room() + "fr_doomed 0 0\n");
  auto& w = sim.start();
  // Taken while the instance exists. A reference can be resolved after destruction and gives null,
  // whereas the raw pointer must not be used by then.
  const rt::InstanceRef ref = w.first<fr_doomed>()->ref();
  fr_doomed::finished = false;
  g_log.clear();
  w.step_frame();
  EXPECT_TRUE(fr_doomed::finished);
  EXPECT_EQ(w.count<fr_doomed>(), 0);
  EXPECT_EQ(w.resolve(ref), nullptr);
  // Its own end step never ran: it stopped existing in the step.
  EXPECT_TRUE(g_log.empty());
}

TEST_F(FrameTest, DestroyHandlerRunsOnce) {
  fr_doomed::made_in_destroy = 0;
  test::Sim sim(test::empty_room() + "fr_doomed 0 0\n");
  sim.start();
  // The step calls instance_destroy twice, and the extra frames would reveal a handler run again
  // later.
  sim.frames(3);
  EXPECT_EQ(fr_doomed::made_in_destroy, 1);
}

TEST_F(FrameTest, ChangeOfKindKeepsSharedFieldsTimersAndId) {
  // Both modes must keep the same state; they differ in whether the destroy and create handlers
  // run.
  for (bool events : {false, true}) {
    test::Sim sim(test::empty_room() + "fr_before 10 20\n");
    auto& w = sim.start();
    auto* b = w.first<fr_before>();
    b->heal = 55;
    b->only_before = 3;
    b->set_timer(5, 9);
    b->set_hspeed(2);
    // The id and the reference are copied before the change, so the checks below need nothing from
    // b, whose place a has taken.
    const auto id = b->id();
    const auto ref = b->ref();
    g_log.clear();
    auto* a = b->change_kind<fr_after>(events);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id(), id);
    EXPECT_EQ(w.resolve(ref), a);
    EXPECT_EQ(a->heal, 55);        // the shared base came along
    EXPECT_EQ(a->only_after, 7);   // the new kind's own fields start fresh
    EXPECT_EQ(a->timer_left(5), 9);
    EXPECT_EQ(a->hspeed(), 2);
    EXPECT_EQ(a->x, 10);
    EXPECT_FALSE(a->sprite.valid());  // the new kind's default sprite
    EXPECT_EQ(w.count<fr_before>(), 0);
    EXPECT_EQ(w.count<fr_after>(), 1);
    if (events) {
      // The old kind's destroy handler comes first, then the new kind's create handler.
      EXPECT_EQ(g_log, (std::vector<std::string>{"before destroy", "after create"}));
    } else {
      EXPECT_TRUE(g_log.empty());
    }
    sim.frames(1);
    // The changed instance stays the same object through a whole frame, so a pointer from
    // change_kind is still good after it.
    EXPECT_EQ(w.first<fr_after>(), a);
  }
}

}  // namespace
