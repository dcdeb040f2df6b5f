#pragma once
#include "runtime/instance.h"
#include "runtime/settings.h"

// The title room: the play button, the four link buttons and the adverts.
class playes : public rt::Instance {  // to the next room, the select room
 public:
  using Base = rt::Instance;
  void pointer_pressed() override;
};

// A button that opens one of the settings' web pages.
class link_button : public rt::Instance {
 public:
  using Base = rt::Instance;
 protected:
  void open(rt::Link l);
};
class face : public link_button {
 public:
  using Base = link_button;
  void pointer_pressed() override { open(rt::Link::SocialPage1); }
};
class twitter : public link_button {
 public:
  using Base = link_button;
  void pointer_pressed() override { open(rt::Link::SocialPage2); }
};
class sito : public link_button {
 public:
  using Base = link_button;
  void pointer_pressed() override { open(rt::Link::WebSite); }
};
class share : public link_button {
 public:
  using Base = link_button;
  void pointer_pressed() override { open(rt::Link::StorePage); }
};

// Puts a banner at the bottom centre of the display.
class bannerbasso : public rt::Instance {
 public:
  using Base = rt::Instance;
  double bw = 0, bh = 0;
  void create() override;
  void fields(rt::FieldVisitor& v) override {
    v.field("bw", bw);
    v.field("bh", bh);
  }
};

// Loads the one interstitial of the game; phones only.
class caricaInterstitial : public rt::Instance {
 public:
  using Base = rt::Instance;
  void create() override;
};

void register_title_kinds();
