// Settings, web pages and the desktop advertising service.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/game.h"
#include "runtime/ads.h"
#include "runtime/links.h"
#include "runtime/settings.h"

namespace {

// Tests which addresses may be opened, how two settings sources merge into one, where the user's
// folders lie, and what the desktop ad service records. The link tests go through a LinkOpener
// whose launch keeps the URL and reports success instead of starting anything, so open() does its
// own checking and the list shows what got past it. Each test builds its own settings, opener or
// service, so none relies on the order they run in.
class Recorder : public rt::LinkOpener {
 public:
  using LinkOpener::LinkOpener;
  std::vector<std::string> launched;

 protected:
  bool launch(const std::string& url) override {
    launched.push_back(url);
    return true;
  }
};

TEST(Links, OnlyWebAddressesOpen) {
  const struct {
    const char* url;
    bool ok;
  } table[] = {
      {"https://www.example.com/soldier/", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.COM/x?y=1#z", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"", false},
      {"https://", false},
      {"https:///path-without-host", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {" https://example.com", false},
      {"httpsx://example.com", false},
  };
  for (const auto& t : table) {
    EXPECT_EQ(rt::is_web_address(t.url), t.ok) << t.url;
    // Settings and opener are rebuilt for each row, so the launch list holds this row's address or
    // nothing. SocialPage1 reads slot 0, which is why the address goes there.
    rt::Settings s;
    s.links[0] = t.url;
    Recorder r(s);
    EXPECT_EQ(r.open(rt::Link::SocialPage1), t.ok) << t.url;
    // A refused address never reaches the system.
    EXPECT_EQ(r.launched.size(), t.ok ? 1u : 0u) << t.url;
  }
}

TEST(Links, EachButtonOpensItsOwnAddress) {
  rt::Settings s;
  s.links = {"https://a.example.com", "https://b.example.com", "https://c.example.com", "https://d.example.com"};
  Recorder r(s);
  // The buttons are pressed out of slot order: slots 3, 0, 2, 1 give d, a, c, b. An opener that
  // ignored its argument or walked the list in order would yield another sequence.
  for (rt::Link l : {rt::Link::StorePage, rt::Link::SocialPage1, rt::Link::WebSite, rt::Link::SocialPage2}) r.open(l);
  EXPECT_EQ(r.launched, (std::vector<std::string>{"https://d.example.com", "https://a.example.com",
                                                   "https://c.example.com", "https://b.example.com"}));
}

TEST(Settings, TheUsersFileOverridesTheDefaultsKeyByKey) {
  const auto d = rt::KeyValueFile::parse(
      "[links]\nsocial_page_1=https://one.example.com\nweb_site=https://site.example.com\n"
      "[ads]\nbanner_unit=unit-b\ninterstitial_unit=unit-i\n"
      "[video]\nfullscreen=0\nscale=2\n[audio]\nvolume=0.8\n");
  const auto u = rt::KeyValueFile::parse("[links]\nweb_site=https://mine.example.org\n[video]\nfullscreen=1\n"
                                         "[audio]\nmute=1\nvolume=7\n");
  // The user's web_site and fullscreen win, while social_page_1, the ad units and scale survive
  // because the user's text does not mention them. Its volume of 7 replaces 0.8 first and is then
  // cut to 1.
  const rt::Settings s = rt::Settings::from(d, u);
  EXPECT_EQ(s.link(rt::Link::SocialPage1), "https://one.example.com");
  EXPECT_EQ(s.link(rt::Link::WebSite), "https://mine.example.org");
  EXPECT_EQ(s.link(rt::Link::StorePage), "");
  EXPECT_EQ(s.banner_unit, "unit-b");
  EXPECT_EQ(s.interstitial_unit, "unit-i");
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(s.scale, 2);
  // Neither text names vsync, so this is the built-in value.
  EXPECT_TRUE(s.vsync);
  EXPECT_TRUE(s.mute);
  EXPECT_EQ(s.volume, 1) << "clamped";
  // Nothing at all: the built-in values.
  const rt::Settings none = rt::Settings::load("/nonexistent/settings.ini", "");
  EXPECT_FALSE(none.fullscreen);
  EXPECT_EQ(none.volume, 1);
  EXPECT_EQ(none.link(rt::Link::WebSite), "");
}

TEST(Settings, TheShippedDefaultsNameWebPagesAndAdUnits) {
  const rt::Settings s = rt::Settings::load(game::data_dir() + "/settings.ini", "");
  for (const auto& url : s.links) {
    EXPECT_TRUE(rt::is_web_address(url)) << url;
    EXPECT_TRUE(url.find(".example.com") != std::string::npos || url.find(".example.org") != std::string::npos) << url;
  }
  EXPECT_FALSE(s.banner_unit.empty());
  EXPECT_FALSE(s.interstitial_unit.empty());
  EXPECT_NE(s.banner_unit, s.interstitial_unit);
  EXPECT_FALSE(s.mute);
}

TEST(Settings, UserFoldersFollowTheXdgRules) {
  // Only an absolute xdg path counts; null, empty and relative values all fall back to home. Both
  // functions get the same xdg value, so a usable one puts the two results under one folder, while
  // the fallbacks differ: .config and .local/share. Without a home either, the result is an empty
  // string.
  const struct {
    const char *xdg, *home, *config, *data;
  } table[] = {
      {"/x/conf", "/home/u", "/x/conf/soldier/settings.ini", "/x/conf/soldier"},
      {nullptr, "/home/u", "/home/u/.config/soldier/settings.ini", "/home/u/.local/share/soldier"},
      {"", "/home/u", "/home/u/.config/soldier/settings.ini", "/home/u/.local/share/soldier"},
      {"relative/dir", "/home/u", "/home/u/.config/soldier/settings.ini", "/home/u/.local/share/soldier"},
      {nullptr, nullptr, "", ""},
      {nullptr, "", "", ""},
  };
  for (const auto& t : table) {
    EXPECT_EQ(rt::user_config_file(t.xdg, t.home), t.config);
    EXPECT_EQ(rt::user_data_dir(t.xdg, t.home), t.data);
  }
}

TEST(Ads, TheDesktopServiceRecordsAndLogsEveryCallAndShowsNothing) {
  std::ostringstream log;
  rt::DesktopAdService ads(&log);
  EXPECT_EQ(ads.banner_width(), 0);
  ads.initialise("unit-i");
  ads.load_interstitial();
  ads.add_banner("unit-b", 1, 0, 0);
  // The size is 0 until a banner is added, so it must be read after add_banner.
  const double bw = ads.banner_width(), bh = ads.banner_height();
  EXPECT_GT(bw, 0);
  EXPECT_GT(bh, 0);
  ads.move_banner(480 - bw / 2, 640 - bh);
  ads.show_interstitial();
  ads.show_interstitial();
  using C = rt::DesktopAdService::Call;
  // The two size queries leave no entry; only the six commands do, in call order. A second show
  // without another load is still recorded.
  EXPECT_EQ(ads.calls(), (std::vector<C>{{"initialise", "unit-i"},
                                         {"load", ""},
                                         {"add_banner", "unit-b", 1, 0, 0},
                                         {"move_banner", "", 0, 480 - bw / 2, 640 - bh},
                                         {"show", ""},
                                         {"show", ""}}));
  // One line per call.
  const std::string text = log.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  EXPECT_NE(text.find("unit-b"), std::string::npos);
}

}  // namespace
