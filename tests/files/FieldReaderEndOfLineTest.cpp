// The delimited field readers at the end of a line and on fields that hold no number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/READMOD_Fields.h"

// Past the end of the line the whole-number reader gives 0 (a shorter, older record's missing
// integers read as 0); the real reader keeps the value it had.
TEST(FieldReaderEndOfLine, TheIntegerReaderGivesZeroPastTheEndAndTheSingleReaderKeepsItsValue) {
  std::int32_t at = 3;  // past "5,"
  int status = 0;
  std::int16_t whole = 7;
  READMOD::ReadNextIntegerField("5,", at, 0, whole, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(whole, 0);
  at = 3;
  float real = 2.5f;
  READMOD::ReadNextSingleField("5,", at, 0, real, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(real, 2.5f);
}

// The 32-bit reader takes only a field that converts: letters and a field of blanks are errors
// (status 2), where the 16-bit reader reads both as 0 with status 0.
TEST(FieldReaderEndOfLine, TheLongReaderRefusesLettersAndBlanksThatTheIntegerReaderReadsAsZero) {
  for (const char* line : {"abc,9", "   ,9"}) {
    SCOPED_TRACE(line);
    std::int32_t at = 1;
    int status = 0;
    std::int32_t big = 4;
    READMOD::ReadNextLongField(line, at, 0, big, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(big, 4);
    at = 1;
    std::int16_t small = 4;
    READMOD::ReadNextIntegerField(line, at, 0, small, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(small, 0);
    EXPECT_EQ(at, 5);
  }
}
