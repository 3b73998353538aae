#pragma once
// Equality of short byte runs and texts without a library call.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace CommonBytes {


// Whether n bytes at a and b are the same, read a word at a time: the tables and unit texts the
// kept values are compared by (a pump's curves, a run's unit conversions) are a few words long,
// shorter than a library call takes to set up. The bytes past the last whole word are read as a
// word ending with them, which takes in again some already found the same; fewer than four are
// read one by one, the first, middle and last.
template <typename Word>
[[gnu::always_inline]] inline bool SameWordAt(const unsigned char* p, const unsigned char* q) {
  Word x = 0, y = 0;
  std::memcpy(&x, p, sizeof x);
  std::memcpy(&y, q, sizeof y);
  return x == y;
}

[[gnu::always_inline]] inline bool SameBytes(const void* a, const void* b, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(a);
  const auto* q = static_cast<const unsigned char*>(b);
  if (n >= 8) {
    for (; n > 8; n -= 8, p += 8, q += 8) {
      if (!SameWordAt<std::uint64_t>(p, q)) return false;
    }
    return SameWordAt<std::uint64_t>(p + n - 8, q + n - 8);
  }
  if (n >= 4) return SameWordAt<std::uint32_t>(p, q) && SameWordAt<std::uint32_t>(p + n - 4, q + n - 4);
  return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
}

// The same as a == b.
[[gnu::always_inline]] inline bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

}  // namespace CommonBytes
