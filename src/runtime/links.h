#pragma once
// Opening the link buttons' web pages. Only addresses from the settings are
// opened, and only http and https ones: a settings file is user-editable, and
// a browser handed file: or javascript: would do more than show a page.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/settings.h"

namespace rt {

// http:// or https:// (any case), a host, and no spaces or control characters.
bool is_web_address(std::string_view url);

class LinkOpener {
 public:
  explicit LinkOpener(const Settings& s) : settings_(s) {}
  virtual ~LinkOpener() = default;
  // Opens the page; false when its address is missing, not a web address, or
  // could not be handed to the browser.
  bool open(Link l);

 protected:
  // Hands the address to the system, as one argument, never through a shell.
  virtual bool launch(const std::string& url) = 0;

 private:
  const Settings& settings_;
};

// For runs without a window: the page is named in the log, never opened.
class LoggedLinkOpener : public LinkOpener {
 public:
  LoggedLinkOpener(const Settings& s, std::ostream* log) : LinkOpener(s), log_(log) {}
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url) override;

 private:
  std::ostream* log_;
  std::vector<std::string> opened_;
};

}  // namespace rt
