/*
 * Answers ad calls by keeping a record of them: each method builds a call entry and passes it to
 * record(), which also writes it as one line when a log stream is set.
 */
#include "runtime/ads.h"

#include <ostream>

namespace rt {

void DesktopAdService::record(Call c) {
  if (log_) {
    *log_ << "ads: " << c.what;
    if (!c.unit.empty()) *log_ << " " << c.unit;
    if (c.what == "add_banner") *log_ << " kind " << c.size_kind;
    if (c.what == "add_banner" || c.what == "move_banner") *log_ << " at " << c.x << "," << c.y;
    *log_ << "\n";
  }
  // Comes last because the move empties the entry that the log lines above read.
  calls_.push_back(std::move(c));
}

void DesktopAdService::initialise(std::string_view unit) { record({"initialise", std::string(unit)}); }
void DesktopAdService::load_interstitial() { record({"load", ""}); }
void DesktopAdService::show_interstitial() { record({"show", ""}); }

void DesktopAdService::add_banner(std::string_view unit, int size_kind, double x, double y) {
  banner_ = true;
  record({"add_banner", std::string(unit), size_kind, x, y});
}

void DesktopAdService::move_banner(double x, double y) { record({"move_banner", "", 0, x, y}); }

}  // namespace rt
