// The converter's number and text rules, its section and field readers, its helper routines and
// the recognition and naming of the files it converts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/CvtFile.h"
#include "convert/FileKinds.h"
#include "convert/READMOD.h"

namespace fs = std::filesystem;
namespace CN = cvt::CommonNumbers;
namespace CS = cvt::CommonStrings;

namespace {

// Binary mode keeps the "\r\n" line ends exactly as given. The unnamed stream is destroyed at the
// end of its statement, so the file is flushed and closed before a reader opens the returned path.
// RUREVUV_HOME must be set, since a path cannot be built from the null that getenv gives
// otherwise.
fs::path WriteFile(const std::string& name, const std::string& text) {
  const fs::path p = fs::path(std::getenv("RUREVUV_HOME")) / name;
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

TEST(ConverterNumbers, ParsersTakeTheLeadingNumberAndGiveZeroForWhatDoesNotFit) {
  struct Case {
    const char* text;
    std::int16_t integer;
    std::int32_t wide;
    float single;
  };
  // 70000 is above 32767, so only the 16-bit parser gives 0. Halves go to the even neighbour: -2.5
  // becomes -2 and 3.5 becomes 4. 1e99 is too large for a float and gives 0, not infinity.
  const Case cases[] = {
      {"12 feet", 12, 12, 12.0f},   {"70000", 0, 70000, 70000.0f}, {"  -2.5 ", -2, -2, -2.5f},
      {"3.5", 4, 4, 3.5f},          {"1,234", 1234, 1234, 1234.0f}, {"abc", 0, 0, 0.0f},
      {"", 0, 0, 0.0f},             {"1e3x", 1000, 1000, 1000.0f},  {"1e99", 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CN::ParseIntegerValue(c.text), c.integer);
    EXPECT_EQ(CN::ParseLongValue(c.text), c.wide);
    EXPECT_FLOAT_EQ(CN::ParseSingleValue(c.text), c.single);
  }
  // Cut at the separator first: ",,12,feet" gives 12.
  EXPECT_EQ(CN::ParseIntegerValue(",,12,feet", true), 12);
  // 0.15f is not exactly 0.15. Widened to double it shows further digits, so the text has to stop
  // at what a single can hold.
  EXPECT_EQ(CN::SingleText(0.15f), "0.15");
  EXPECT_EQ(CN::SingleText(-9999.0f), "-9999");
  EXPECT_EQ(CN::SingleText(1e30f), "1E+30");
  EXPECT_EQ(CN::SingleText(1.7f), "1.7");
  // A positive number has a blank where the minus sign would stand, and both forms end with a
  // blank.
  EXPECT_EQ(CN::PrintForm(3), " 3 ");
  EXPECT_EQ(CN::PrintForm(-3), "-3 ");
}

TEST(ConverterStrings, CommasNamesAndFields) {
  EXPECT_EQ(CS::GetFirstField(",,12,feet"), "12");
  EXPECT_EQ(CS::GetFirstField(","), "");
  EXPECT_EQ(CS::GetFirstField("12"), "12");
  // The literal is split because a hex escape takes every hex digit that follows it: "\x15b" would
  // be read as one escape.
  EXPECT_EQ(CS::EncodeCommas(" a,b "), "a\x15" "b");
  EXPECT_EQ(CS::DecodeCommas(" a\x15" "b ", false), "a,b");  // trimmed even when not asked first
  EXPECT_FALSE(CS::IsTextSpecified("None"));
  EXPECT_FALSE(CS::IsTextSpecified("(None)"));
  EXPECT_FALSE(CS::IsTextSpecified(""));
  EXPECT_TRUE(CS::IsTextSpecified(" None"));
  EXPECT_FALSE(CS::IsTextSpecified("NA"));
  // Near misses of the empty markers. A different letter, case or bracket, or an added blank,
  // makes the text count as specified.
  for (const char* said : {"NB", "MA", "Nona", "Mone", "(none)", "[None)", "N", "NAN", "None "}) {
    EXPECT_TRUE(CS::IsTextSpecified(said)) << said;
  }
  // Positions count from 1 and matches may overlap: "aa" stands in "aaa" at 1 and at 2. There is
  // no third match, which gives 0.
  EXPECT_EQ(CS::FindNthOccurrence("aaa", "aa", 2), 2);
  EXPECT_EQ(CS::FindNthOccurrence("aaa", "aa", 3), 0);
  EXPECT_EQ(CS::ReplaceChars("a.b", ".", ".", true), "a.b");
  EXPECT_EQ(CS::ReplaceChars(" x ", "x", "xx", true), "xx");  // a replacement holding the text ends
  EXPECT_EQ(CS::RemoveThousandsSeparators(",100"), "100");
  EXPECT_EQ(CS::DropLeftChars("abc", 5), "");
  EXPECT_EQ(CS::CountChar("a,b,c", ","), 2);
}

TEST(ConverterReaders, SectionsAreFoundInAnyCaseAndLoadedUpToTheNextHeading) {
  // In [Two] the line "none" has no "=", so two of its three lines count. The last line has no
  // line end, so that [Last] also tests reading up to the end of the file.
  const fs::path p = WriteFile("sections.ini", "[One]\r\na= 1\r\n=skipped\r\n[Two]\r\n  B Key = two  \r\nnone\r\n c= 3\r\n[Last]\r\nz=9");
  cvt::TextInput in;
  ASSERT_TRUE(in.Open(p.string()));
  // No call below is expected to give 9, so a status that was not written fails its check.
  std::int16_t status = 9, count = 0;
  cvt::READMOD::FindSection(in, "  [last] ", status);
  EXPECT_EQ(status, 0);
  cvt::READMOD::FindSection(in, "[one]", status);  // before the current place: found from the top
  EXPECT_EQ(status, 0);
  cvt::READMOD::FindSection(in, "[Missing]", status);
  EXPECT_EQ(status, 1);
  cvt::READMOD::FindSection(in, " ", status);
  EXPECT_EQ(status, 3);
  cvt::READMOD::ReadSectionLines(in, "[Two]", count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(in.ReadLine(), "[Last]");  // the file stands on the next heading
  std::int32_t index = 0;
  std::string value, message;
  // The index carries over between calls, and a search starts from where the last one ended. A
  // failed search sets it back to 0.
  cvt::READMOD::FindKeyValue("c", index, value, message);
  EXPECT_EQ(value, "3");
  cvt::READMOD::FindKeyValue("b key", index, value, message);  // out of order: the second pass
  EXPECT_EQ(value, "two");
  EXPECT_EQ(index, 1);
  cvt::READMOD::FindKeyValue("nothing", index, value, message);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(message, "Can't find variable name nothing");
  // ReadLine above has already consumed the "[Last]" heading, so the section can be found only by
  // starting again from the top.
  cvt::READMOD::ReadSectionLines(in, "[Last]", count);  // its only line is the file's last
  EXPECT_EQ(count, 1);
}

TEST(ConverterReaders, FieldsReportEmptyAndPastTheEnd) {
  const std::string text = "one,,3.5";
  std::int32_t position = 0;
  std::string field = "kept";
  std::int16_t status = 9;
  cvt::READMOD::ReadTextField(text, position, cvt::READMOD::kDelimList, field, status);
  EXPECT_EQ(field, "one");
  EXPECT_EQ(status, 0);
  // An empty field gives status -1 and leaves the variable alone, so it still holds "one" from the
  // call before. The position moves on all the same, and the next read gets 3.5.
  cvt::READMOD::ReadTextField(text, position, cvt::READMOD::kDelimList, field, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(field, "one");
  float single = 0;
  cvt::READMOD::ReadSingleField(text, position, cvt::READMOD::kDelimList, single, status);
  EXPECT_FLOAT_EQ(single, 3.5f);
  cvt::READMOD::ReadSingleField(text, position, cvt::READMOD::kDelimList, single, status);
  EXPECT_EQ(status, 1);
  // From here the field is letters, which a number reader reports as status 2, apart from 1 for
  // reading past the end.
  position = 1;
  std::int32_t wide = 0;
  cvt::READMOD::ReadLongField(text, position, cvt::READMOD::kDelimList, wide, status);
  EXPECT_EQ(status, 2);

  std::vector<std::int16_t> ids;
  std::int32_t count = -1;
  std::string message = "ids";
  // The values are stored from index 2 on, so 4, 5 and 6 land in ids[2] to ids[4]. A count of -1
  // takes all there are and comes back as the last index used, 4.
  cvt::READMOD::ReadIntegerArrayFields("4,5,6", 2, count, ids, status, message);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(ids[4], 6);
  count = 5;
  // The message goes in as the name of the data and comes back as the error text, so it is set
  // again within the call.
  cvt::READMOD::ReadIntegerArrayFields("4,5,6", 1, count, ids, status, message = "ids");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "Not enough data for ids");
}

TEST(ConverterHelpers, FittingCodesTakeTheNewNumbering) {
  EXPECT_EQ(cvt::Convert::ConvertFittingCodeList("1001045 2005"), "100004000 200005");
  EXPECT_EQ(cvt::Convert::ConvertFittingCodeList("0312"), "03120");
  struct Case {
    std::int32_t code;
    std::int16_t angle;
    std::int32_t expected;
  };
  // The angle can decide the new code: 1205 becomes 106001 at 90 but 106003 at 30.
  for (const Case& c : {Case{1205, 90, 106001}, Case{1205, 30, 106003}, Case{1210, 0, 111001}, Case{1101, 60, 101005},
                        Case{505, 0, 500005}, Case{8123, 0, 80123}})
    EXPECT_EQ(cvt::Convert::ConvertFittingCode(c.code, c.angle), c.expected) << c.code << " " << c.angle;
  EXPECT_DOUBLE_EQ(cvt::Convert::SpecialValue(1, false), -1e30);
  EXPECT_DOUBLE_EQ(cvt::Convert::SpecialValue(1, true), -1.05e30);
  EXPECT_EQ(cvt::Convert::FindNthComma("abc", 1), 0);
  EXPECT_EQ(cvt::Convert::LeftOfNthComma("a,b,c", 2), "a,b");
  EXPECT_THROW(cvt::Convert::LeftOfNthComma("a,b", 3), cvt::RunError);
  std::int16_t word = 0;
  // Bits are numbered from 1, so bit 3 has the value 4. The setter takes the new value before the
  // bit number; the getter takes the bit number before the word.
  cvt::Convert::SetBitValue(1, 3, word);
  EXPECT_EQ(word, 4);
  EXPECT_EQ(cvt::Convert::GetBitValue(3, 5), 1);
  EXPECT_EQ(cvt::Convert::GetBitValue(2, 5), 0);
  // The target is a global that the converter's routines read, so it is put back to 0 below for
  // the tests that follow.
  cvt::TargetFormat = 13;
  EXPECT_EQ(cvt::Convert::TargetProductCode(), 0);
  cvt::TargetFormat = 0;
}

TEST(ConverterFileKinds, FilesAreRecognisedByFirstLineOrName) {
  const fs::path v3 = WriteFile("model3.tsd", "VUD VOZIDI VERSION 3.0 model\r\n");
  const fs::path lower = WriteFile("lower.tsd", "vud vozidi version 3.0\r\n");
  // The first line says nothing here, so kind 210 can be recognised only by the file name, in any
  // letter case.
  const fs::path user = WriteFile("my_TSD_User.dat", "anything\r\n");
  const fs::path ini = WriteFile("v.ini", "x=1\r\n[highlight]\r\n");
  const fs::path empty = WriteFile("empty.tsd", "");
  using cvt::FileKinds::CheckForFileType;
  // 0 means the file is of the kind asked for, 2 that it is not, and 1 that no name was given. A
  // file that is missing or has no first line throws instead.
  EXPECT_EQ(CheckForFileType(v3.string(), 2), 0);
  EXPECT_EQ(CheckForFileType(v3.string(), 1), 2);
  EXPECT_EQ(CheckForFileType(lower.string(), 2), 2);
  EXPECT_EQ(CheckForFileType(user.string(), 210), 0);
  EXPECT_EQ(CheckForFileType(v3.string(), 210), 2);
  EXPECT_EQ(CheckForFileType(v3.string(), 301), 0);
  EXPECT_EQ(CheckForFileType(v3.string(), 201), 2);
  EXPECT_EQ(CheckForFileType(ini.string(), 101), 0);
  EXPECT_EQ(CheckForFileType("", 2), 1);
  EXPECT_THROW(CheckForFileType(empty.string(), 2), cvt::RunError);
  EXPECT_THROW(CheckForFileType((v3.string() + ".gone"), 2), cvt::RunError);
}

TEST(ConverterFileKinds, OutputNamesFollowKindAndTarget) {
  struct Case {
    const char* input;
    std::int16_t kind, target;
    const char* output;
  };
  // The dot in "/m.d/plant" belongs to the folder, so ".rvt" is added, not swapped in. Kinds 101,
  // 210 and 220 give fixed names without the folder, and a pair with no output gives an empty
  // name.
  const Case cases[] = {
      {"/m/plant.tsd", 2, 3, "/m/plant.tsd"},       {"/m/plant.tsd", 2, 31, "/m/plant.qrl"},
      {"/m/plant", 12, 4, "/m/plant.tsd"},          {"/m.d/plant", 3, 12, "/m.d/plant.rvt"},
      {"/m/a.ini", 101, 4, "Vozidi5.ini"},          {"/m/v.tvs", 202, 3, "/m/v.tvs (overwrite)"},
      {"/m/l.dat", 301, 5, "/m/l.dat (overwrite)"}, {"/m/tsd_user.dat", 210, 31, "Qrl_user5.dat"},
      {"/m/x.lib", 220, 4, "Database.lib (overwrite)"}, {"/m/x.dat", 301, 4, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cvt::FileKinds::OutputNameFor(c.input, c.kind, c.target), c.output) << c.input << " " << c.kind;
  EXPECT_EQ(cvt::FileKinds::GetFileNameOfPath("/a/b/c.tsd"), "c.tsd");
  EXPECT_EQ(cvt::FileKinds::GetFileNameOfPath("c.tsd"), "c.tsd");
  EXPECT_EQ(cvt::FileKinds::GetFileNameOfPath("C:x.tsd"), "x.tsd");
  EXPECT_EQ(cvt::FileKinds::FindExtensionDot("/a.b/c"), 0);
  // The position counts from 1, which leaves 0 free to mean that the name has no extension.
  EXPECT_EQ(cvt::FileKinds::FindExtensionDot("/a/c.tsd"), 5);
  EXPECT_EQ(cvt::FileKinds::GetFormatName(202), "Vozidi Visual Preferences");
  EXPECT_EQ(cvt::FileKinds::GetFormatName(301), "unknown");
  EXPECT_TRUE(cvt::FileKinds::MatchesPattern("A.TSD", "*.tsd"));
  EXPECT_FALSE(cvt::FileKinds::MatchesPattern("a.tsdx", "*.tsd"));
}

}  // namespace
