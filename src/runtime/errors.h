#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// A data file (room, room order, input script) that does not parse.
// what() reads "file:line: reason", ready to show the user as it stands.
struct ParseError : std::runtime_error {
  ParseError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace rt
