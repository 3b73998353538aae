/*
 * These tests fix the exact results of the text helpers, mainly in CommonStrings, that encode
 * record fields, search and replace, split captions and build display texts. Encoding and decoding
 * are checked as pairs, since a field must survive being joined into a comma-separated line and
 * split again. Positions in a text count from 1 with 0 for not found, whereas array searches
 * return an index with -1 for not found. Several helpers hand results back through reference
 * arguments, so some checks depend on what the preceding call left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/COMMON_Model.h"
#include "model/curves/CPumpConfiguration.h"

using namespace CommonStrings;

namespace {

// This one character replaces a comma or a line break inside an encoded field, so the field can
// sit in a comma-separated line.
const std::string kMark(1, '\x15');

TEST(RecordFieldEncoding, CommasRoundTripThroughARecordLine) {
  EXPECT_EQ(EncodeCommas("  Tank, north  ", "", true), "Tank" + kMark + " north");
  EXPECT_EQ(DecodeCommas("Tank" + kMark + " north ", true), "Tank, north");
  EXPECT_EQ(EncodeCommas("   ", "", true), "");
  // A replacement that is given is used instead of the mark; the empty one in the calls above
  // selects the mark.
  EXPECT_EQ(EncodeCommas("a,b", ";", false), "a;b");

  // Text fields with commas survive a record line split at every comma.
  const std::vector<std::string> names = {"Pump, main", ",lead", "trail,", "a,,b", "plain"};
  // The leading 7 takes field 0, which is why name i is read back from field i + 1 below.
  std::string line = "7";
  for (const auto& name : names) line += "," + EncodeCommas(name, "", true);
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t hit; (hit = line.find(',', start)) != std::string::npos; start = hit + 1) {
    fields.push_back(line.substr(start, hit - start));
  }
  // No comma follows the last field, so the loop ends before storing it.
  fields.push_back(line.substr(start));
  ASSERT_EQ(fields.size(), names.size() + 1);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(DecodeCommas(fields[i + 1], true), names[i]);
}

TEST(RecordFieldEncoding, LineBreaksOfNotes) {
  std::string marker;
  // CR LF counts as one break and gives one mark, as a lone CR or LF does. The empty marker comes
  // back holding the character used.
  std::string encoded = EncodeLineBreaks("one\r\ntwo\rthree\nfour", marker, false);
  EXPECT_EQ(marker, kMark);
  EXPECT_EQ(encoded, "one" + kMark + "two" + kMark + "three" + kMark + "four");
  EXPECT_EQ(encoded.find_first_of("\r\n,"), std::string::npos);
  std::string again;
  // Each mark decodes to CR LF whatever the break was before, so only notes written with CR LF
  // come back identical.
  EXPECT_EQ(DecodeLineBreaks(encoded, again, false), "one\r\ntwo\r\nthree\r\nfour");
  // A note written with CR LF comes back exactly, blank lines included.
  std::string note = "Line 1\r\n\r\n  indented, with comma\r\nend";
  std::string m2;
  // The inner call finishes first, so m2 already holds the mark when decoding starts.
  EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(note, m2, false), m2, false), note);
}

TEST(ReplaceChars, EngineRules) {
  EXPECT_EQ(ReplaceChars("a.b", ".", "", false), "a" + kMark + "b");
  EXPECT_EQ(ReplaceChars(" a.b ", ".", ".", true), " a.b ");  // equal texts: untouched
  // The text shrinks from aaaa to aaa, aa and then a; a single pass over the text would stop at
  // aa.
  EXPECT_EQ(ReplaceChars("aaaa", "aa", "a", false), "a");       // searches from the start each time
  // A replacement holding the sought text is replaced once per hit instead of for ever.
  EXPECT_EQ(ReplaceChars("x,y", ",", ",,", false), "x,,y");
  EXPECT_EQ(ReplaceChars("abc", "", "x", false), "abc");
}

TEST(TextHelpers, ReplacingAndRemoving) {
  EXPECT_EQ(ReplaceAll(" a1,b1,c ", "1", "11", false), "a11,b11,c");
  // With the last argument true, a hit also takes the characters after it up to the next comma, so
  // k=5 becomes X as a whole.
  EXPECT_EQ(ReplaceAll("k=5,k=7", "k=", "X", true), "X,X");
  EXPECT_EQ(RemoveAll("  a-b-c ", "-"), "abc");
  // CR and LF each become a blank here, giving two, and the comma becomes one too;
  // JoinLinesWithSpaces below turns the pair into a single blank.
  EXPECT_EQ(RemoveLineBreaks(" a\r\nb,c "), "a  b c");
  EXPECT_EQ(JoinLinesWithSpaces("a\r\nb\rc\nd"), "a b c d");
  EXPECT_EQ(StripQuotes(" \"Pump 1' "), "Pump 1");
  EXPECT_EQ(RemoveTrailingParenthesis("Pipe (a) (b)"), "Pipe (a)");
  // The group is matched from its closing parenthesis outwards; cutting at the last opening one
  // would leave "Pipe (x".
  EXPECT_EQ(RemoveTrailingParenthesis("Pipe (x (y))"), "Pipe");
  EXPECT_EQ(RemoveTrailingParenthesis("(all)"), "");
  EXPECT_EQ(RemoveTrailingParenthesis("Plain"), "Plain");
  EXPECT_EQ(RemoveAverageSuffix("Velocity Average In"), "Velocity");
  EXPECT_EQ(RemoveAverageSuffix("Pressure Static Average"), "Pressure Static");
  EXPECT_EQ(RemoveAverageSuffix("Average Velocity"), "Average Velocity");
  EXPECT_EQ(RemoveExtension("model.fth"), "model");
  // A dot in a folder name does not start an extension.
  EXPECT_EQ(RemoveExtension("models.v2/model"), "models.v2/model");
}

TEST(TextHelpers, SearchingAndCounting) {
  // Overlapping hits count: aa is found in aaa at 1 and again at 2.
  EXPECT_EQ(FindNthOccurrence("aaa", "aa", 2), 2);
  EXPECT_EQ(FindNthOccurrence("aaa", "aa", 3), 0);
  EXPECT_EQ(FindNthOccurrence("aaa", "aa", 0), 0);
  // An occurrence number of -1 asks for the last hit.
  EXPECT_EQ(FindNthChar("a/b/c", "/", -1), 4);
  EXPECT_EQ(FindNthChar("a/b/c", "/", 1), 2);
  EXPECT_EQ(FindNthChar("a/b/c", "/", 3), 0);
  EXPECT_EQ(FindNthChar("a/b/c", "/", 0), 0);
  EXPECT_EQ(FindLastChar("a/b/c", "/"), 4);
  EXPECT_EQ(CountChar("a,b,,c", ","), 3);
  EXPECT_TRUE(IsRestOnlyCommas("5,,,", 2));
  // A start beyond the end leaves nothing to contradict the rule, so the answer is true.
  EXPECT_TRUE(IsRestOnlyCommas("5", 9));
  EXPECT_FALSE(IsRestOnlyCommas("5,,1", 2));
  EXPECT_EQ(FindNextWordBreak("one two", 1), "one");
  EXPECT_EQ(FindNextWordBreak("one\r\ntwo three", 1), "one");
  EXPECT_EQ(FindNextWordBreak("one two", 5), "two");
  EXPECT_TRUE(ContainsStandaloneText("Pipe P1 ", "P1"));
  EXPECT_FALSE(ContainsStandaloneText("P12", "P1"));
  const std::vector<std::string> items = {"Water", "Pump (1)", "Oil", "WATER"};
  // The three flags ask for matching case, accepting a part of an item, and comparing only what
  // precedes a parenthesis. The last argument is where the search starts, with -1 covering the
  // whole array.
  EXPECT_EQ(FindTextInArray("water", items, 3, false, false, false, -1), 0);
  EXPECT_EQ(FindTextInArray("water", items, 3, true, false, false, -1), -1);
  EXPECT_EQ(FindTextInArray("Pump", items, 3, true, false, true, -1), -1);  // "Pump " before "("
  EXPECT_EQ(FindTextInArray("Pump ", items, 3, true, false, true, -1), 1);
  EXPECT_EQ(FindTextInArray("il", items, 3, true, true, false, 0), 2);
  EXPECT_EQ(FindTextInArray("WATER", items, 3, true, false, false, 1), 3);
  EXPECT_EQ(FindTextInArray("Water", items, 3, true, false, false, 9), -1);
}

TEST(TextHelpers, DelimitedFields) {
  EXPECT_EQ(GetTrimmedField(2, "x , y ", 0), "y");
  EXPECT_EQ(GetTrimmedField(3, "x , y ", 0), "");
  EXPECT_EQ(GetTrimmedField(2, "a\tb", 2), "b");
  // Only the content goes and the delimiters stay, so the other fields keep their numbers.
  EXPECT_EQ(ClearDelimitedField("a,bb,c", 2, 0), "a,,c");
  EXPECT_EQ(ClearDelimitedField("a,bb,c", 1, 0), ",bb,c");
  EXPECT_EQ(ClearDelimitedField("a,bb,c", 3, 0), "a,bb,");
  EXPECT_EQ(ClearDelimitedField("a,,c", 2, 0), "a,,c");
  EXPECT_EQ(ClearDelimitedField("a,bb,c", 7, 0), "a,bb,c");
  EXPECT_EQ(GetDelimiterText(4), "  ");
  // An unknown delimiter code falls back to a comma.
  EXPECT_EQ(GetDelimiterText(99), ",");
}

TEST(TextHelpers, CaptionsAndPaths) {
  std::string first;
  std::string second;
  // A split at a slash keeps the slash in the first part, while a split at a blank drops the
  // blank.
  SplitTextInTwo("Flow/Rate", first, second);
  EXPECT_EQ(first, "Flow/");
  EXPECT_EQ(second, "Rate");
  SplitTextInTwo("Velocity", first, second);
  EXPECT_EQ(first, "Velocity");
  EXPECT_EQ(second, "");
  SplitTextInTwo("Static Pressure In", first, second);  // middle 9: blank at 7 nearer than 16
  EXPECT_EQ(first, "Static");
  EXPECT_EQ(second, "Pressure In");
  // Whole leading parts are dropped until the rest fits: ".../Case A/Case B" would need 17
  // characters, ".../Case B" needs 10.
  EXPECT_EQ(ShortenSlashPath("Base/Case A/Case B", 12), ".../Case B");
  EXPECT_EQ(ShortenSlashPath("Base/Case A", 20), "Base/Case A");
}

// Every character 10 units wide.
class FixedWidth : public TextMeasure {
 public:
  explicit FixedWidth(float width) : width_(width) {}
  float Width() const override { return width_; }
  float TextWidth(const std::string& text) const override { return 10.0f * static_cast<float>(text.size()); }

 private:
  float width_;
};

TEST(TextHelpers, SplitTextToWidthTakesWholeWords) {
  FixedWidth control(120);  // 10 characters after the two margins of 10
  std::string text = "  the quick brown fox jumps over  ";
  std::string line;
  std::vector<std::string> lines;
  // Each call removes the returned line from text; the guard ends the loop even if a call were to
  // remove nothing.
  for (int guard = 0; guard < 10 && !text.empty(); ++guard) {
    SplitTextToWidth(control, text, line, 10, 10);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"the quick", "brown fox", "jumps over"}));
  // The first word needs 150 units where 100 are available. It is returned whole instead of being
  // cut, so the text still gets shorter.
  text = "extraordinarily long";
  SplitTextToWidth(control, text, line, 10, 10);
  EXPECT_EQ(line, "extraordinarily");
  EXPECT_EQ(text, "long");
  text = "   ";
  SplitTextToWidth(control, text, line, 10, 10);
  EXPECT_EQ(line, "");
}

TEST(TextHelpers, BuildingTexts) {
  EXPECT_EQ(Parenthesize("ft", true), " (ft) ");
  EXPECT_EQ(BracketText("General", false), "[General]");
  // The inserted text starts at the given position; 0 puts it in front and a position past the end
  // appends it.
  EXPECT_EQ(InsertText("abc", "X", 2), "aXbc");
  EXPECT_EQ(InsertText("abc", "X", 0), "Xabc");
  EXPECT_EQ(InsertText("abc", "X", 9), "abcX");
  EXPECT_EQ(DropLeftChars("abc", 1), "bc");
  EXPECT_EQ(DropLeftChars("abc", 3), "");
  // With a width of 0 the width comes from the last argument: 100 has three digits, so 7 gets two
  // blanks. A number longer than the width is not cut, as 12345 shows.
  EXPECT_EQ(PadIntegerLeft(7, 0, 100), "  7");
  EXPECT_EQ(PadIntegerLeft(7, 1, 0), "7");
  EXPECT_EQ(PadIntegerLeft(7, 3, -10), "  7");
  EXPECT_EQ(PadIntegerLeft(12345, 2, 0), "12345");
  // The inner pair belongs to the result, so the text runs to the outer closing parenthesis.
  EXPECT_EQ(GetParenthesisText("Flow (in (m3/s))"), "in (m3/s)");
  EXPECT_EQ(GetParenthesisText("Flow ()"), "");
  EXPECT_EQ(GetParenthesisText("Flow"), "");
  COMMON::SetRegionalSettings(".", ",");
  CPumpConfiguration config;
  config.ConfigName.clear();
  config.RPM = 1750;
  config.ImpellerDia = 10.5f;
  config.ImpellerDiaUnits = "inches";
  EXPECT_EQ(GetPumpConfigDescription(config), "RPM= 1750 - Impeller= 10.5 inches");
  config.ConfigName = "Summer";
  EXPECT_EQ(GetPumpConfigDescription(config), "RPM= 1750 - Impeller= 10.5 inches (Summer)");
}

TEST(TextHelpers, SpecifiedTextsAndDuplicates) {
  // The comparison is by case: "none" counts as a specified text, "None" does not.
  EXPECT_TRUE(IsTextSpecified("none"));
  for (const char* text : {"None", "(None)", "NA", ""}) EXPECT_TRUE(IsTextUnspecified(text)) << text;
  // Slot 0 is unused and n is the last index. The first of each value stays in order, so 4, 2, 4,
  // 9, 2 becomes 4, 2, 9, with n lowered to 3 and the vector shortened to match.
  std::vector<std::int16_t> numbers = {0, 4, 2, 4, 9, 2};
  int n = 5;
  RemoveDuplicateIntegers(numbers, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(numbers, (std::vector<std::int16_t>{0, 4, 2, 9}));
  std::vector<std::string> names = {"", "ft", "FT", "m", "ft"};
  n = 4;
  RemoveDuplicateStrings(names, n, true);
  EXPECT_EQ(names, (std::vector<std::string>{"", "ft", "FT", "m"}));
  // The second pass works on the list the first one left, where ft and FT are now duplicates
  // because case is ignored.
  n = 3;
  RemoveDuplicateStrings(names, n, false);
  EXPECT_EQ(names, (std::vector<std::string>{"", "ft", "m"}));
}

TEST(TextHelpers, FixedTextsAndEditActions) {
  EXPECT_EQ(GetFileErrorText(1), "Cannot open file.");
  EXPECT_EQ(GetFileErrorText(5), "Invalid field index.");
  EXPECT_EQ(GetFileErrorText(16), "Unknown error.");
  EXPECT_EQ(GetFileErrorText(17), "");
  EXPECT_EQ(GetListActionCode("Remove"), 4);
  EXPECT_EQ(GetListActionCode("Unknown"), 0);
  EXPECT_EQ(GetListActionName(5), std::string(20, '-'));
  EXPECT_EQ(GetPipeEditActionCode(""), 8);
  EXPECT_EQ(GetPipeEditActionCode("HT Area Ratio"), 12);
  // Every entry ends with a bar, the last one included, and an action code with no choices gives
  // an empty text.
  EXPECT_EQ(GetEditActionComboList(5, 0), "Replace With|Add|Remove|");
  EXPECT_EQ(GetEditActionComboList(7, 0), "Replace With|Add|");
  EXPECT_EQ(GetEditActionComboList(2, 1), "Replace With|");
  EXPECT_EQ(GetEditActionComboList(8, 0), "");
  EXPECT_EQ(GetPipeEditActionComboList(4, 0), "Replace With|Add|Update|Remove|");
  EXPECT_EQ(GetPipeEditActionComboList(8, 1),
            "Replace All|--------------------|Data Application|Conductivity Data|Thickness|HT Area Ratio|");
  EXPECT_EQ(GetPipeEditActionComboList(13, 2), "");
  EXPECT_EQ(GetPipeEditActionComboList(6, 0), "");
}

}  // namespace
