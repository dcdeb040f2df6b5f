#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/kvfile.h"

namespace {

// Bit-level compare so -0.0 and 0.0 count as different.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rt::KeyValueFile f = rt::KeyValueFile::parse(text);

  const char* sections[] = {"", "audio", "s"};
  const char* keys[] = {"k", "volume", "a"};
  for (const char* s : sections)
    for (const char* k : keys) (void)f.read(s, k, 1.0);

  // Whatever parsed must print and re-parse to the same text.
  const std::string once = f.text();
  if (rt::KeyValueFile::parse(once).text() != once) std::abort();

  // Take a value from the input's first bytes so the fuzzer explores odd doubles.
  double v = 0;
  if (size >= sizeof v) std::memcpy(&v, data, sizeof v);
  f.write("fuzz", "value", v);
  f.write("audio", "k", static_cast<double>(size));

  rt::KeyValueFile back = rt::KeyValueFile::parse(f.text());
  const double fallback = 12345.5;
  const double want = std::isfinite(v) ? v : fallback;
  if (!same(back.read("fuzz", "value", fallback), want)) std::abort();
  if (!same(back.read("audio", "k", fallback), static_cast<double>(size))) std::abort();
  if (back.text() != f.text()) std::abort();
  return 0;
}
