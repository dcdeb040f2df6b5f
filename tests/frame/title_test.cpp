// The title room's buttons and adverts, and the unlock pickups.
#include <gtest/gtest.h>

#include "frame/saves.h"
#include "frame/title.h"
#include "frame/unlocks.h"
#include "player/pl1.h"
#include "runtime/ads.h"
#include "runtime/links.h"
#include "runtime/services.h"
#include "support/sim.h"

namespace {

// Member order matters: links is built from settings, so settings must come first. SetUp fills
// settings only after that, so the link test relies on the opener reading the addresses when a
// button is pressed.
class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_all();
    settings.links = {"https://social-one.example.org/p", "https://social-two.example.org/p",
                      "https://www.example.org/", "https://store.example.org/app"};
    settings.banner_unit = "banner-unit";
    settings.interstitial_unit = "interstitial-unit";
    services.ads = &ads;
    services.links = &links;
    services.settings = &settings;
  }
  rt::Settings settings;
  rt::DesktopAdService ads;
  rt::LoggedLinkOpener links{settings, nullptr};
  rt::Services services;
};

TEST_F(TitleTest, LinkButtonsOpenTheirPagesAndPlayGoesOn) {
  // The four link buttons stand in the order of settings.links, which lets the log be compared
  // with the whole list. The sel room is added so that playes has somewhere to go.
  test::Sim sim(test::empty_room("title") + "face 100 100\ntwitter 200 100\nsito 300 100\nshare 400 100\nplayes 500 100\n");
  sim.add_room(test::empty_room("sel"));
  sim.services = &services;
  auto& w = sim.start();
  for (double x : {100.5, 200.5, 300.5, 400.5}) {
    w.input.click(x, 100.5);
    sim.frames(1);
  }
  EXPECT_EQ(links.opened(), (std::vector<std::string>(settings.links.begin(), settings.links.end())));
  EXPECT_EQ(w.room_name(), "title");
  w.input.click(500.5, 100.5);
  sim.frames(1);
  EXPECT_EQ(w.room_name(), "sel");
}

TEST_F(TitleTest, BannerSitsAtTheBottomCentreAndNoInterstitialLoadsOnDesktop) {
  test::Sim sim(test::empty_room("title") + "bannerbasso 0 0\ncaricaInterstitial 0 0\n");
  sim.services = &services;
  auto& w = sim.start();
  auto* b = w.first<bannerbasso>();
  EXPECT_EQ(b->bw, rt::DesktopAdService::kBannerW);
  const auto& calls = ads.calls();
  // The size is asserted first because the checks below index the list. The banner is added, then
  // moved: its left edge is 480 less half its width, its top 640 less its height.
  ASSERT_EQ(calls.size(), 2u);  // add and move; the desktop loads no interstitial
  EXPECT_EQ(calls[0].what, "add_banner");
  EXPECT_EQ(calls[0].unit, "banner-unit");
  EXPECT_EQ(calls[0].size_kind, 1);
  EXPECT_EQ(calls[1].what, "move_banner");
  EXPECT_EQ(calls[1].x, 960 / 2 - rt::DesktopAdService::kBannerW / 2);
  EXPECT_EQ(calls[1].y, 640 - rt::DesktopAdService::kBannerH);
}

TEST_F(TitleTest, RunsWithoutServices) {
  test::Sim sim(test::empty_room("title") + "face 100 100\nbannerbasso 0 0\n");
  auto& w = sim.start();
  w.input.click(100.5, 100.5);
  sim.frames(2);
  EXPECT_EQ(w.room_name(), "title");
}

TEST_F(TitleTest, UnlockPickupsSetAndStoreAtOnce) {
  struct Case {
    const char* kind;
    double livello, bomba;
  } cases[] = {{"mitras", 1, 0}, {"fucilepompa", 2, 0}, {"mirinolaset", 3, 0}, {"bazooka", 4, 0}, {"bombas", 4, 1}};
  // One world serves every row, so their order matters: bombas expects weapon level 4 because
  // bazooka has just set it.
  test::Sim sim(test::empty_room("lvl", 2000, 480) + "object1 0 400 scale_x=60\n");
  auto& w = sim.start();
  // Starting at 4 makes the first row prove that a pickup assigns its level: mitras brings 4 down
  // to 1 instead of keeping the higher value.
  w.globals.livello = 4;
  for (const auto& c : cases) {
    auto* p = w.create<pl1>(300, 300);
    // The pickup is made on top of the player, so a single frame is enough for the touch, the new
    // global and the stored value.
    w.create_kind(rt::KindTable::get().find(c.kind), 300, 300);
    sim.frames(1);
    EXPECT_EQ(w.count(rt::KindTable::get().find(c.kind)), 0) << c.kind;
    EXPECT_EQ(w.globals.livello, c.kind == std::string("bombas") ? 4 : c.livello) << c.kind;
    EXPECT_EQ(saves::read(w, saves::kWeapons), c.kind == std::string("bombas") ? 4 : c.livello);
    EXPECT_EQ(saves::read(w, saves::kGrenades), c.bomba);
    // Removes this row's player so that the next row again has just one.
    w.destroy(*p);
  }
  // An earlier weapon's pickup after a later one locks the later ones again.
  w.create<pl1>(300, 300);
  w.create<mitras>(300, 300);
  sim.frames(1);
  EXPECT_EQ(w.globals.livello, 1);
  EXPECT_EQ(saves::read(w, saves::kWeapons), 1);
}

}  // namespace
