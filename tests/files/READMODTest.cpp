// Keyword-file sections and delimited fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "files/READMOD.h"

TEST(READMOD, SectionsLoadUpToTheNextHeadingWithEitherLineEnd) {
  const std::string content =
      "[A]\nKey=1\n[Units]\r\n Alpha = one \r\nnot a pair\r\n=skipped\r\nbeta=two=2\n[C]\nz=3\n";
  READMOD::KeywordFile file;
  file.LoadText(content);
  file.SetNextLine(6);  // at "[C]": the search wraps to the start once
  EXPECT_EQ(READMOD::LoadSection(file, " [UNITS] "), 2);
  EXPECT_EQ(READMOD::SectionNames[0], "2");
  std::string line;
  file.ReadLine(line);
  EXPECT_EQ(line, "[C]");  // the file stays at the line that ended the section

  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("alpha", position, value, message);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(value, "one");
  position = 2;  // the search continues once from the first pair
  READMOD::GetSectionValue("ALPHA", position, value, message);
  EXPECT_EQ(position, 1);
  READMOD::GetSectionValue("BETA", position, value, message);
  EXPECT_EQ(value, "two=2");
  READMOD::GetSectionValue("gamma", position, value, message);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(message, "Can't find variable name gamma");

  READMOD::KeywordFile none;
  none.LoadText("[A]\nx=1\n");
  EXPECT_EQ(READMOD::LoadSection(none, "[B]"), 0);
  int status = 0;
  READMOD::FindSectionHeading(none, "", status);
  EXPECT_EQ(status, 3);
}

TEST(READMOD, TheLookupWithoutAMessageFindsWhatTheOtherFinds) {
  READMOD::KeywordFile file;
  file.LoadText("[FULL]\nalpha= one\nbeta=2\nALPHA=three\n[EMPTY]\n[NEXT]\n");
  struct Case {
    const char* section;
    const char* name;
    int start;
    int position;
    const char* value;
  } cases[] = {{"[FULL]", "alpha", 0, 1, "one"},  {"[FULL]", "Alpha", 1, 3, "three"},
               {"[FULL]", "ALPHA", 3, 1, "one"},  {"[FULL]", "gamma", 2, 0, "kept"},
               {"[FULL]", "", 0, 0, "kept"},      {"[EMPTY]", "alpha", 0, 0, "kept"},
               {"[EMPTY]", "beta", 2, 0, "kept"}, {"[MISSING]", "beta", 1, 0, "kept"}};
  for (const Case& c : cases) {
    READMOD::LoadSection(file, "[FULL]");  // a table of pairs before each
    READMOD::LoadSection(file, c.section);
    int quietPosition = c.start;
    std::string quietValue = "kept";
    const bool found = READMOD::FindSectionValue(c.name, quietPosition, quietValue);
    int position = c.start;
    std::string value = "kept", message;
    READMOD::GetSectionValue(c.name, position, value, message);
    EXPECT_EQ(found, c.position > 0) << c.section << " " << c.name;
    EXPECT_EQ(quietPosition, c.position) << c.section << " " << c.name;
    EXPECT_EQ(position, c.position) << c.section << " " << c.name;
    EXPECT_EQ(quietValue, c.value) << c.section << " " << c.name;
    EXPECT_EQ(value, c.value) << c.section << " " << c.name;
    EXPECT_EQ(message, found ? "" : "Can't find variable name " + std::string(c.name)) << c.section << " " << c.name;
  }
}

TEST(READMOD, FieldsAndFieldArrays) {
  const std::string line = "12, name ,,2.5";
  std::int32_t at = 0;
  int status = 0;
  std::int16_t number = 0;
  READMOD::ReadNextIntegerField(line, at, 0, number, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(at, 4);
  std::string text;
  READMOD::ReadNextTextField(line, at, 0, text, status, false);
  EXPECT_EQ(text, " name ");
  READMOD::ReadNextTextField(line, at, 0, text, status, true);
  EXPECT_EQ(status, -1);
  float single = 0.0f;
  READMOD::ReadNextSingleField(line, at, 0, single, status);
  EXPECT_EQ(single, 2.5f);
  EXPECT_EQ(at, static_cast<std::int32_t>(line.size()) + 1);
  READMOD::ReadNextSingleField(line, at, 0, single, status);
  EXPECT_EQ(status, 1);  // past the end: nothing changes
  EXPECT_EQ(single, 2.5f);
  at = 1;
  READMOD::ReadNextIntegerField("x1,2", at, 0, number, status);
  EXPECT_EQ(status, 0);  // a field without a leading number reads as 0
  EXPECT_EQ(number, 0);
  EXPECT_EQ(at, 4);

  std::vector<std::string> fields(4);
  int count = -1;
  std::string message = "Length Units";
  READMOD::ParseFieldArray("a,b", 1, count, fields, status, message);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fields[2], "b");
  count = -1;
  READMOD::ParseFieldArray("a,b,c,d,e", 1, count, fields, status, message);
  EXPECT_EQ(count, 3);  // up to the array's upper bound
  count = 3;
  message = "the pump";
  READMOD::ParseFieldArray("a,b", 1, count, fields, status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "Not enough data for the pump");
}

// A scrambled file (the purchased cost databases) read through the scrambled flag finds its
// headings, pairs and counts as a plain file gives them; read plainly it finds none.
TEST(READMOD, ScrambledFilesReadLikePlainOnes) {
  const std::vector<std::string> plain = {"Price List", "[Scale Tables]", "Number=2", "Pipe = 1.5, $",
                                          "[Energy]", "Rate=0.12"};
  std::string content;
  for (const std::string& line : plain) {
    const std::string scrambled = READMOD::EncipherLine(line, 1);
    EXPECT_EQ(scrambled.size(), line.size());
    EXPECT_EQ(scrambled.find_first_of("\r\n"), std::string::npos);
    content += scrambled + "\r\n";
  }
  EXPECT_NE(READMOD::EncipherLine("[Energy]", 1), "[Energy]");
  READMOD::KeywordFile file;
  file.LoadText(content);
  int status = -9;
  EXPECT_EQ(READMOD::ReadEncipheredLine(file, 1, status), "Price List");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(READMOD::LoadSection(file, "[Energy]", false, true), 1);
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("RATE", position, value, message);
  EXPECT_EQ(value, "0.12");
  READMOD::FindSectionHeading(file, "[SCALE TABLES]", status, false, true);
  EXPECT_EQ(status, 0);
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number", count, status, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(READMOD::LoadSection(file, "[Energy]"), 0);  // read plainly, nothing matches
  file.SetNextLine(plain.size());
  EXPECT_EQ(READMOD::ReadEncipheredLine(file, 1, status), "");
  EXPECT_EQ(status, 2);
  const std::string odd = "tab\there \xE9";
  EXPECT_EQ(READMOD::DecipherLine(READMOD::EncipherLine(odd, 1), 1), odd);
}

TEST(READMOD, ASectionLongerThanTheFirstTableKeepsEveryPair) {
  std::string content = "[Big]\n";
  for (int i = 1; i <= 60; ++i) content += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  READMOD::KeywordFile file;
  file.LoadText(content);
  ASSERT_EQ(READMOD::LoadSection(file, "[Big]"), 60);
  EXPECT_GE(READMOD::SectionNames.capacity(), 61u);
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("K60", position, value, message);
  EXPECT_EQ(value, "60");
  READMOD::SizeSectionTable(100);
  EXPECT_GE(READMOD::SectionNames.capacity(), 126u);
  EXPECT_EQ(READMOD::SectionNames[0], "60");  // sizing keeps the pairs
}

TEST(READMOD, CountedTextsOfABinaryFile) {
  struct Case {
    std::string bytes;
    std::string text;
    int status;
  };
  const Case cases[] = {
      {std::string("\x05\x00Pumps", 7), "Pumps", 0},
      {std::string("\x07\x00\"Pumps\"", 9), "Pumps", 0},  // quotes around the text go
      {std::string("\x02\x00\"\"", 4), "\"\"", 0},         // two characters keep them
      {std::string("\x03\x01" "abc", 5), "abc", 1},        // a set flag
      {std::string("\x09\x00" "abc", 5), "abc", 1},        // cut short by the end of the file
      {std::string("\xFF", 1), "", 1},                      // the flag missing
      {std::string(), "", 2},                                // already at the end
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    int status = -9;
    EXPECT_EQ(READMOD::ReadCountedText(in, status), c.text);
    EXPECT_EQ(status, c.status);
  }
  std::istringstream two(std::string("\x01\x00" "a\x01\x00" "b", 6));
  int status = 0;
  EXPECT_EQ(READMOD::ReadCountedText(two, status), "a");
  EXPECT_EQ(READMOD::ReadCountedText(two, status), "b");
  EXPECT_EQ(READMOD::ReadCountedText(two, status), "");
  EXPECT_EQ(status, 2);
}

// A number field gives what the number parsers take from it: its leading number ("12 ft" 12),
// rounded for an integer with halves to the even neighbour, and 0 for a field without one, a
// field of blanks or a number beyond the target's range, all with status 0. The checked readers
// refuse (status 2) a field without a number or out of range, and take a field of blanks as
// empty (status -1), both keeping the value; a field with a leading number reads as above.
TEST(READMOD, NumberFieldsTakeTheLeadingNumberAndTheCheckedReadersRefuseTheRest) {
  struct Case {
    const char* field;
    std::int16_t integer;  // the integer reader, status 0
    float single;          // the single reader, status 0
    int checkedStatus;     // both checked readers: 0 (value as above), -1 or 2 (value kept)
  };
  const Case cases[] = {
      {"32767", 32767, 32767.0f, 0}, {"-32768", -32768, -32768.0f, 0}, {"12.0", 12, 12.0f, 0},
      {"1.2E+1", 12, 12.0f, 0},      {"12 ft", 12, 12.0f, 0},          {"1.5", 2, 1.5f, 0},
      {"2.5", 2, 2.5f, 0},           {"-3.5x", -4, -3.5f, 0},          {".5", 0, 0.5f, 0},
      {"abc", 0, 0.0f, 2},           {"NaN", 0, 0.0f, 2},              {"inf", 0, 0.0f, 2},
      {"-", 0, 0.0f, 2},             {"   ", 0, 0.0f, -1},             {"1E+300", 0, 0.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string line = std::string(c.field) + ",next";
    std::int32_t at = 1;
    int status = -9;
    std::int16_t integer = 7;
    READMOD::ReadNextIntegerField(line, at, 0, integer, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(integer, c.integer);
    EXPECT_EQ(at, static_cast<std::int32_t>(std::string(c.field).size()) + 2);
    at = 1;
    float single = 7.0f;
    READMOD::ReadNextSingleField(line, at, 0, single, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(single, c.single);
    at = 1;
    integer = 7;
    READMOD::ReadCheckedIntegerField(line, at, 0, integer, status);
    EXPECT_EQ(status, c.checkedStatus);
    EXPECT_EQ(integer, c.checkedStatus == 0 ? c.integer : 7);
    EXPECT_EQ(at, static_cast<std::int32_t>(std::string(c.field).size()) + 2);
    at = 1;
    single = 7.0f;
    READMOD::ReadCheckedSingleField(line, at, 0, single, status);
    EXPECT_EQ(status, c.checkedStatus);
    EXPECT_FLOAT_EQ(single, c.checkedStatus == 0 ? c.single : 7.0f);
  }
  // Beyond 16 bits an integer reads as 0; the checked reader refuses it.
  for (const char* field : {"32768", "-32769", "3E+9", "40000"}) {
    std::int32_t at = 1;
    int status = -9;
    std::int16_t integer = 7;
    READMOD::ReadNextIntegerField(field, at, 0, integer, status);
    EXPECT_EQ(status, 0) << field;
    EXPECT_EQ(integer, 0) << field;
    at = 1;
    integer = 7;
    READMOD::ReadCheckedIntegerField(field, at, 0, integer, status);
    EXPECT_EQ(status, 2) << field;
    EXPECT_EQ(integer, 7) << field;
  }
}

// A field of blanks is a field, not an empty one: the text reader gives its blanks, or with the
// trim flag an empty text, with status 0; so do the flag and double readers (False, 0). Only a
// delimiter at the position makes a field empty. The long reader refuses letters and trailing
// text, leaving the position on the field, and takes a field of blanks as empty.
TEST(READMOD, AFieldOfBlanksIsReadAndOnlyADelimiterMakesAnEmptyField) {
  const std::string line = "a,  ,,b";
  std::int32_t at = 3;
  int status = -9;
  std::string text = "kept";
  READMOD::ReadNextTextField(line, at, 0, text, status, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(at, 6);
  READMOD::ReadNextTextField(line, at, 0, text, status, true);
  EXPECT_EQ(status, -1);
  at = 3;
  READMOD::ReadNextTextField(line, at, 0, text, status, false);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, "  ");
  at = 3;
  std::int16_t flag = -1;
  READMOD::ReadNextBooleanField(line, at, 0, flag, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(flag, 0);
  at = 3;
  double real = 7.0;
  READMOD::ReadNextDoubleField(line, at, 0, real, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(real, 0.0);
  // The long reader takes only a whole number; the field is passed over either way, so that the
  // next read takes the next field.
  for (const std::string field : {"  ", "abc", "12 ft"}) {
    at = 1;
    std::int32_t whole = 7;
    READMOD::ReadNextLongField(field + ",1", at, 0, whole, status);
    EXPECT_EQ(status, 2) << field;
    EXPECT_EQ(whole, 7) << field;
    EXPECT_EQ(at, static_cast<std::int32_t>(field.size()) + 2) << field;
    READMOD::ReadNextLongField(field + ",1", at, 0, whole, status);
    EXPECT_EQ(whole, 1) << field;
  }
}

// Delimiter code 4 (two blanks): the text reader cuts at each blank, so the second blank leaves
// an empty field; the number readers cut at the two blanks.
TEST(READMOD, TwoBlankDelimiterSplitsTextAtOneBlankAndNumbersAtTwo) {
  std::int32_t at = 1;
  int status = -9;
  std::string text;
  const std::vector<std::pair<std::string, int>> texts = {{"a", 0}, {"", -1}, {"b", 0}};
  for (const auto& [field, expected] : texts) {
    READMOD::ReadNextTextField("a  b", at, 4, text, status, false);
    EXPECT_EQ(status, expected) << field;
    if (status == 0) {
      EXPECT_EQ(text, field);
    }
  }
  READMOD::ReadNextTextField("a  b", at, 4, text, status, false);
  EXPECT_EQ(status, 1);
  at = 1;
  float single = 0.0f;
  for (const float expected : {1.5f, 2.5f, 3.5f}) {
    READMOD::ReadNextSingleField("1.5  2.5  3.5", at, 4, single, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(single, expected);
  }
  READMOD::ReadNextSingleField("1.5  2.5  3.5", at, 4, single, status);
  EXPECT_EQ(status, 1);
}

// A file read from disk gives the lines and line offsets of its text, whatever its line ends,
// its last line and lines longer than the blocks it is read in; a folder is no file.
TEST(READMOD, AFileOnDiskReadsAsItsText) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rurevuv-readmod-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::string large;
  for (int i = 0; i < 3; ++i) large += std::string(70000 + i, static_cast<char>('a' + i)) + "\r\n";
  for (int i = 0; i < 20000; ++i) large += "line " + std::to_string(i) + (i % 2 ? "\n" : "\r\n");
  const std::string texts[] = {"",          "\n",         "\r\n",           "a",          "a\n", "a\r\nb",
                               "a\n\nb\r\n", "\r\r\n", "a\rb\n\n\n", large,      large + "tail"};
  for (const std::string& text : texts) {
    const fs::path path = folder / "model.qrl";
    std::ofstream(path, std::ios::binary) << text;
    READMOD::KeywordFile expected, file;
    expected.LoadText(text);
    ASSERT_TRUE(file.Open(path.string())) << text.size();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Lines(), expected.Lines()) << text.size();
    for (std::size_t i = 0; i <= expected.Lines().size() + 1; ++i)
      EXPECT_EQ(file.LineOffset(i), expected.LineOffset(i)) << text.size() << " line " << i;
  }
  // A folder is refused before its length sizes anything (some file systems report the largest
  // file size for it), and is said to be a folder.
  READMOD::KeywordFile folderFile;
  EXPECT_FALSE(folderFile.Open(folder.string()));
  EXPECT_FALSE(folderFile.IsOpen());
  EXPECT_TRUE(folderFile.Lines().empty());
  bool unchanged = true;
  READMOD::KeywordFile reopened;
  ASSERT_TRUE(reopened.Open((folder / "model.qrl").string()));
  EXPECT_FALSE(reopened.Reopen(folder.string(), unchanged));
  EXPECT_FALSE(reopened.IsOpen());
  std::string whole = "kept";
  EXPECT_FALSE(READMOD::ReadWholeFile(folder.string(), whole));
  EXPECT_TRUE(whole.empty());
  EXPECT_EQ(READMOD::WhyNotAFile(folder.string()), folder.string() + " is a folder, not a file.");
  EXPECT_EQ(READMOD::WhyNotAFile((folder / "none.qrl").string()), (folder / "none.qrl").string() + " does not exist.");
  EXPECT_EQ(READMOD::WhyNotAFile((folder / "model.qrl").string()), "");
  fs::remove_all(folder);
}

// A name held by several pairs is found at each in turn after the position given, then again at
// the first; a table loaded after a larger one holds only its own pairs.
TEST(READMOD, RepeatedNamesAreFoundInTurnAndEachTableHoldsOnlyItsPairs) {
  READMOD::KeywordFile file;
  file.LoadText("[BIG]\nX=1\ny=2\n x = 3\nCustomUnit10=4\nX=5\nCustomUnit1=6\n[SMALL]\nQ = 9\n");
  ASSERT_EQ(READMOD::LoadSection(file, "[BIG]"), 6);
  const std::pair<int, int> steps[] = {{0, 1}, {1, 3}, {3, 5}, {5, 1}, {4, 5}, {6, 1}};
  for (const auto& [from, to] : steps) {
    int position = from;
    std::string value, message;
    READMOD::GetSectionValue("x", position, value, message);
    EXPECT_EQ(position, to) << "after " << from;
    EXPECT_EQ(value, std::to_string(to)) << "after " << from;  // each X pair holds its position
  }
  for (const auto& [name, at] : {std::pair<const char*, int>{"customunit1", 6}, {"CUSTOMUNIT10", 4}, {"Y", 2}}) {
    int position = 0;
    std::string value, message;
    READMOD::GetSectionValue(name, position, value, message);
    EXPECT_EQ(position, at) << name;
  }
  ASSERT_EQ(READMOD::LoadSection(file, "[SMALL]"), 1);
  EXPECT_EQ(READMOD::SectionNames.size(), 2u);
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("X", position, value, message);
  EXPECT_EQ(position, 0);
  READMOD::GetSectionValue("q", position, value, message);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(value, "9");
}

// A copied or moved file reads its own lines, also once the file it came from is gone or reads
// another text; a copy made once the headings were found keeps finding its own.
TEST(READMOD, ACopiedFileKeepsItsLines) {
  READMOD::KeywordFile first;
  first.LoadText("[A]\nx=1\n[B]\ny=2\n");
  ASSERT_EQ(first.HeadingLines("[B]"), std::vector<std::size_t>{2});
  const READMOD::KeywordFile kept(first);
  first.LoadText("[B]\ny=3\n[A]\nx=4\n");  // as long as the first text
  EXPECT_EQ(first.HeadingLines("[B]"), std::vector<std::size_t>{0});
  READMOD::KeywordFile copyOfKept(kept);
  EXPECT_EQ(copyOfKept.HeadingLines("[B]"), std::vector<std::size_t>{2});
  EXPECT_EQ(copyOfKept.Lines()[3], "y=2");

  const std::string text = "[A]\r\nshort\r\n" + std::string(100, 'x') + "\nlast";
  for (const std::string& content : {text, std::string("a\nb")}) {
    auto original = std::make_unique<READMOD::KeywordFile>();
    original->LoadText(content);
    original->SetNextLine(1);
    READMOD::KeywordFile copy(*original);
    READMOD::KeywordFile assigned;
    assigned = *original;
    READMOD::KeywordFile moved(std::move(*original));
    original.reset();
    READMOD::KeywordFile check;
    check.LoadText(content);
    for (READMOD::KeywordFile* file : {&copy, &assigned, &moved}) {
      EXPECT_EQ(file->Lines(), check.Lines());
      EXPECT_EQ(file->NextLine(), 1u);
      std::string line;
      ASSERT_TRUE(file->ReadLine(line));
      EXPECT_EQ(line, check.Lines()[1]);
    }
  }
}
