#pragma once
// CommonStrings: text helpers, record-field encoding and the display texts of numbers.
//
// Every model object is stored as one line of comma-separated fields. A comma inside a text
// field is stored as the field marker (the character with code 21), and so are the line breaks
// of a note. "Trim" means removing blanks (only the blank character) at both ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CommonStrings {

// A control or form whose texts can be measured in its own units (the window layer adapts its
// controls to this).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width() const = 0;
  virtual float TextWidth(const std::string& text) const = 0;
};

// The field marker that stands for a comma or a line break inside a record field.
inline constexpr char kFieldMarker = '\x15';

// ---- basics ----
std::string TrimBlanks(const std::string& text);
// The same on the text itself, keeping its storage.
void TrimBlanksInPlace(std::string& text);
std::string ToUpper(std::string text);
// The text without its leading and trailing blanks, as a view of it.
std::string_view TrimBlanksView(std::string_view text);
// Whether ToUpper of the two texts would be the same, without making either.
bool SameTextNoCase(std::string_view a, std::string_view b);

// ---- number clean-up and display (regional) ----
std::string RemoveThousandsSeparators(const std::string& text);
std::string StripLeadingComma(const std::string& text);  // the first comma-separated field
double EmptyToZero(const std::string& valueText);
std::string GetNumberFormat(int decimals);  // "#,##0" then "." and decimals zeros
// A single formatted by a pattern (decimals -1) or with the given decimals after dividing by
// 10^powerOfTen. A special result value is neither scaled nor formatted: its text is shown.
std::string FormatNumberByOption(float value, int powerOfTen, int decimals, const std::string& pattern);
// A single for a grid or label, its pattern chosen by magnitude; special result values show
// their text.
std::string FormatNumberForDisplay(float value, bool trimZeros);
// Removes trailing zeros after the regional decimal character (in place) and returns the text.
std::string TrimTrailingZeros(std::string& text, bool dropDecimalChar);

// ---- lengths with unit marks ----
void TakeNumberBeforeMarker(std::string& text, const std::string& marker, float& total,
                            float factor, bool& finished);
float ParseMixedNumber(std::string text);

// ---- record-field encoding ----
std::string EncodeCommas(const std::string& text, const std::string& marker, bool trim);
std::string DecodeCommas(const std::string& text, bool trim);
std::string EncodeLineBreaks(const std::string& notes, std::string& marker, bool trim);
std::string DecodeLineBreaks(const std::string& notes, std::string& marker, bool trim);
std::string ReplaceChars(const std::string& text, const std::string& find,
                         const std::string& replacement, bool trim);

// ---- replacing and removing ----
std::string ReplaceAll(const std::string& text, const std::string& find,
                       const std::string& replacement, bool toFieldEnd);
std::string RemoveAll(const std::string& text, const std::string& find);
std::string RemoveLineBreaks(const std::string& text);
std::string JoinLinesWithSpaces(const std::string& text);
std::string StripQuotes(const std::string& text);
std::string RemoveTrailingParenthesis(const std::string& text);
std::string RemoveAverageSuffix(const std::string& name);
std::string RemoveExtension(const std::string& fileName);

// ---- searching and counting (1-based positions, 0 not found) ----
int FindNthOccurrence(const std::string& text, const std::string& find, int n);
int FindNthChar(const std::string& text, const std::string& character, int n);
int FindLastChar(const std::string& text, const std::string& character);
int CountChar(const std::string& text, const std::string& character);
bool IsRestOnlyCommas(const std::string& text, int start);
std::string FindNextWordBreak(const std::string& text, int start);
bool ContainsStandaloneText(const std::string& text, const std::string& find);
// Index of the matching element of array[first..last] (first < 0: from the lower bound 0);
// -1 when none.
int FindTextInArray(const std::string& text, const std::vector<std::string>& array, int last,
                    bool caseSensitive, bool allowContains, bool beforeParenthesis, int first);

// ---- delimited fields ----
std::string GetDelimiterText(int code);  // 1 blank, 2 tab, 3 "\", 4 two blanks, 5 "/", 6 ":", else ","
// The same without making a text.
std::string_view DelimiterOf(int code);
std::string GetTrimmedField(int n, const std::string& text, int delimiterCode);
std::string ClearDelimitedField(const std::string& text, int n, int delimiterCode);

// ---- wrapping and shortening ----
void SplitTextInTwo(const std::string& text, std::string& first, std::string& second);
// Takes from the front of text the longest run of whole words that fits the control's width
// less the two margins; text keeps the rest (trimmed). A single word wider than the control is
// taken whole.
void SplitTextToWidth(const TextMeasure& control, std::string& text, std::string& line,
                      float margin1, float margin2);
std::string ShortenSlashPath(const std::string& path, int maxLength);
// A piece of a file's text fit to stand in a message: its first maxLength characters (a
// character of several bytes is not cut) with "..." after them when it is longer, and every
// control character as "?".
std::string MessageExcerpt(std::string_view text, std::size_t maxLength = 40);

// ---- building texts ----
std::string Parenthesize(const std::string& text, bool pad);
std::string BracketText(const std::string& text, bool pad);
std::string InsertText(const std::string& text, const std::string& insert, int position);
std::string DropLeftChars(const std::string& text, int n);
std::string PadIntegerLeft(std::int32_t value, int width, std::int32_t reference);
std::string VariantToText(double value);
std::string VariantToText(float value);
std::string VariantToText(std::int32_t value);
std::string VariantToText(const std::string& value);
void SwapStrings(std::string& a, std::string& b);
std::string GetParenthesisText(const std::string& text);

// ---- tests ----
// Not "", "None", "(None)" or "NA". Inline: asked for every unit and name of every object at every
// run; the length decides first.
inline bool IsTextSpecified(const std::string& text) {
  const std::string_view t(text);
  switch (t.size()) {
    case 0: return false;
    case 2: return t != "NA";
    case 4: return t != "None";
    case 6: return t != "(None)";
    default: return true;
  }
}
inline bool IsTextUnspecified(const std::string& text) { return !IsTextSpecified(text); }

// ---- duplicates (1-based arrays with their count) ----
void RemoveDuplicateIntegers(std::vector<std::int16_t>& array, int& n);
void RemoveDuplicateStrings(std::vector<std::string>& array, int& n, bool caseSensitive);

// ---- fixed texts ----
std::string GetFileErrorText(int code);
std::string GetListActionName(int code);
int GetListActionCode(const std::string& name);
std::string GetPipeEditActionName(int code);
int GetPipeEditActionCode(const std::string& name);
std::string GetEditActionComboList(int fieldKind, int mode);
std::string GetPipeEditActionComboList(int fieldKind, int mode);

}  // namespace CommonStrings

// ---- scenario path in the status bar ----
namespace CommonStrings {
// The prefix followed by the path, the path shortened (ShortenSlashPath, its last parts kept) one
// character of allowance at a time until the whole text measures no wider than `available`.
std::string FitPathToWidth(const std::string& path, const std::string& prefix, float available,
                           const TextMeasure& measure);
// The same for the scenario panel of the main window's status bar: the room is the bar's width
// less every other visible panel and its bevel, measured in the bar's font. Without a main
// window the text is the prefix and the whole path.
std::string FitPathToStatusBar(const std::string& path, const std::string& prefix);
}  // namespace CommonStrings
