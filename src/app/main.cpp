#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options o;
  try {
    o = app::parse_args(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "soldier: " << e.what() << "\n";
    return 2;
  }
  if (o.help) {
    std::cout << app::usage();
    return 0;
  }
  if (o.headless) return app::run_headless(o, std::cerr);
  std::cerr << "soldier: this build has no window front end; use --headless\n";
  return 2;
}
