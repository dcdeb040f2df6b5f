/*
 * Looks a link's address up in the settings, checks its form and only then hands it to the virtual
 * launch(), so open() passes no unchecked address to a subclass.
 */
#include "runtime/links.h"

#include <ostream>

namespace rt {

bool is_web_address(std::string_view url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != scheme[i]) return false;
    }
    return true;
  };
  size_t rest = 0;
  if (starts("https://")) rest = 8;
  else if (starts("http://")) rest = 7;
  else return false;
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  // Something must name the host.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool LinkOpener::open(Link l) {
  const std::string& url = settings_.link(l);
  if (!is_web_address(url)) return false;
  return launch(url);
}

bool LoggedLinkOpener::launch(const std::string& url) {
  if (log_) *log_ << "links: open " << url << "\n";
  opened_.push_back(url);
  return true;
}

}  // namespace rt
