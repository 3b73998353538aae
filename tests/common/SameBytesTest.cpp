/*
 * Compares SameText with equal texts, texts one byte longer and texts differing in one byte, at
 * each position for lengths 0 to 20.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/SameBytes.h"

namespace {

TEST(SameBytesTest, SameTextAgreesWithEqualityAtEveryLengthAndPlace) {
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string a(n, 'x');
    EXPECT_TRUE(CommonBytes::SameText(a, a + "")) << n;
    EXPECT_FALSE(CommonBytes::SameText(a, a + "x")) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = 'y';
      EXPECT_FALSE(CommonBytes::SameText(a, b)) << n << " at " << at;
    }
  }
}

}  // namespace
