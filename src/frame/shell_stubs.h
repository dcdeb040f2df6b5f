#pragma once
#include "runtime/instance.h"

// Kinds the player makes at every creation and death. They hold no behaviour
// yet: the pause control, the heads-up display and the interstitial request
// are completed with the shell and the display.
class pausa : public rt::Instance {
 public:
  using Base = rt::Instance;
};

// The heads-up display; its `frame` is the hit flash that hurts raise.
class object37 : public rt::Instance {
 public:
  using Base = rt::Instance;
};

class Avvia_e_mostra : public rt::Instance {
 public:
  using Base = rt::Instance;
};
