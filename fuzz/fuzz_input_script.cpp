#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto events = rt::parse_input_script(text, "fuzz");
    int64_t last = 0;
    for (const rt::ScriptEvent& e : events) {
      if (e.frame < last || e.frame > 100000000) std::abort();
      last = e.frame;
    }
  } catch (const rt::ParseError&) {
    // A bad script is expected input; any other exception escapes and is a bug.
  }
  return 0;
}
