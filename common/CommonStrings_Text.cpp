// Text helpers: trimming, replacing, searching, delimited fields, captions and fixed texts.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "common/CLanguage.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace CommonStrings {

namespace {

// 1-based position of find in text from a 1-based start, 0 when missing (InStr).
int InStr(const std::string& text, const std::string& find, int start = 1) {
  // A start below 1 counts as 1, so start - 1 cannot wrap round when it becomes an unsigned index.
  if (start < 1) start = 1;
  if (find.empty() || static_cast<size_t>(start) > text.size()) return 0;
  size_t hit = text.find(find, static_cast<size_t>(start - 1));
  return hit == std::string::npos ? 0 : static_cast<int>(hit) + 1;
}

// Replaces every occurrence in one pass from the left; the inserted texts are not searched again.
std::string ReplaceEach(std::string text, const std::string& find, const std::string& replacement) {
  // An empty find would match at every position and the loop would not end.
  if (find.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(find, pos)) != std::string::npos) {
    text.replace(pos, find.size(), replacement);
    // Continues behind the inserted text, so a replacement that holds find, such as "," by ",,",
    // is not expanded again.
    pos += replacement.size();
  }
  return text;
}

// Cuts at each delimiter and keeps empty fields: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty field. The delimiter must not be empty, or start would never advance.
std::vector<std::string> SplitFields(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t hit = text.find(delimiter, start);
    if (hit == std::string::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, hit - start));
    start = hit + delimiter.size();
  }
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- basics ----

std::string TrimBlanks(const std::string& text) {
  // Blanks here are spaces alone: tabs and line breaks at the ends stay.
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Does the work of TrimBlanks within the caller's own string. Once a non-blank character is known
// to exist, both erases have a valid bound.
void TrimBlanksInPlace(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

std::string ToUpper(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char may hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The result points into the caller's characters and copies nothing, so it must not outlive them.
std::string_view TrimBlanksView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
  // Equal lengths are also what makes indexing b with a's positions valid below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// ---- record-field encoding ----

std::string ReplaceChars(const std::string& text, const std::string& find,
                         const std::string& replacement, bool trim) {
  // This exit comes before the trimming, so the text goes back exactly as given, even with trim
  // set.
  if (replacement == find) return text;
  std::string result = trim ? TrimBlanks(text) : text;
  if (result.empty() || find.empty()) return result;
  // An empty replacement stands for kFieldMarker, so this function cannot be used to delete text;
  // RemoveAll does that.
  std::string with = replacement.empty() ? std::string(1, kFieldMarker) : replacement;
  // A replacement that holds the sought text would be found again for ever: replace each
  // occurrence once instead.
  if (with.find(find) != std::string::npos) return ReplaceEach(result, find, with);
  // Searching again from the start after each replacement: the text before the last hit held
  // no occurrence, so the search may resume where a new one could begin.
  size_t from = 0;
  size_t pos;
  // Bounds the number of replacements, since some pairs of texts could keep forming new
  // occurrences: a text of 3 characters allows 3 * 4 + 16 = 28.
  size_t guard = result.size() * 4 + 16;
  while ((pos = result.find(find, from)) != std::string::npos && guard-- > 0) {
    result.replace(pos, find.size(), with);
    // Steps back by one character less than find, because the inserted text may complete an
    // occurrence with what stands before it. With "ab" replaced by "a", "abb" becomes "ab" and
    // then "a".
    from = pos >= find.size() - 1 ? pos - (find.size() - 1) : 0;
  }
  return result;
}

std::string EncodeCommas(const std::string& text, const std::string& marker, bool trim) {
  std::string result = trim ? TrimBlanks(text) : text;
  if (result.empty()) return std::string();
  std::string with = marker.empty() ? std::string(1, kFieldMarker) : marker;
  result = ReplaceEach(result, ",", with);
  // Trimmed a second time because a marker of blanks may have put new ones at the ends: "a," with
  // the marker " " becomes "a " and then "a".
  return trim ? TrimBlanks(result) : result;
}

// Turns every kFieldMarker into a comma, so it reverses EncodeCommas where that ran with its
// default marker and the text held no such character before.
std::string DecodeCommas(const std::string& text, bool trim) {
  std::string result = trim ? TrimBlanks(text) : text;
  if (result.empty()) return std::string();
  result = ReplaceEach(result, std::string(1, kFieldMarker), ",");
  return trim ? TrimBlanks(result) : result;
}

// An empty marker is filled in with kFieldMarker, and as it is passed by reference the caller
// learns which marker was used.
std::string EncodeLineBreaks(const std::string& notes, std::string& marker, bool trim) {
  if (marker.empty()) marker = std::string(1, kFieldMarker);
  // The pair has to go first: if "\r" and "\n" were replaced singly before it, one line break
  // would yield two markers.
  std::string result = ReplaceChars(notes, "\r\n", marker, trim);
  result = ReplaceChars(result, "\r", marker, trim);
  return ReplaceChars(result, "\n", marker, trim);
}

// Each marker comes back as "\r\n", whichever kind of line break it stood for. As in
// EncodeLineBreaks, an empty marker is set to kFieldMarker for the caller too.
std::string DecodeLineBreaks(const std::string& notes, std::string& marker, bool trim) {
  if (marker.empty()) marker = std::string(1, kFieldMarker);
  return ReplaceChars(notes, marker, "\r\n", trim);
}

// ---- replacing and removing ----

std::string ReplaceAll(const std::string& text, const std::string& find,
                       const std::string& replacement, bool toFieldEnd) {
  // The text is trimmed in all cases, even when nothing is found; the result is not trimmed again
  // after replacing.
  std::string result = TrimBlanks(text);
  if (result.empty() || find.empty()) return result;
  size_t pos = 0;
  while ((pos = result.find(find, pos)) != std::string::npos) {
    size_t length = find.size();
    if (toFieldEnd) {
      // The replaced stretch runs from the hit up to the next comma or the end, and the comma
      // stays. With find "a=" and replacement "a=5", "a=1,b=2" becomes "a=5,b=2". The search
      // starts behind the hit, so a comma inside find does not end the field.
      size_t comma = result.find(',', pos + find.size());
      length = (comma == std::string::npos ? result.size() : comma) - pos;
    }
    result.replace(pos, length, replacement);
    pos += replacement.size();
  }
  return result;
}

// Works in a single pass, so text that closes up into a new occurrence stays: removing "ab" from
// "aabb" leaves "ab".
std::string RemoveAll(const std::string& text, const std::string& find) {
  return ReplaceAll(text, find, "", false);
}

std::string RemoveLineBreaks(const std::string& text) {
  std::string result = TrimBlanks(text);
  for (char& c : result) {
    // Commas become blanks as well, which keeps the text within one comma-separated field.
    // Characters are exchanged one for one, so "\r\n" leaves two blanks, unlike in
    // JoinLinesWithSpaces.
    if (c == '\r' || c == '\n' || c == ',') c = ' ';
  }
  return result;
}

std::string JoinLinesWithSpaces(const std::string& text) {
  // Pairs go first so that they give one blank; the loop then handles single characters. Commas
  // stay.
  std::string result = ReplaceEach(text, "\r\n", " ");
  for (char& c : result) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return result;
}

std::string StripQuotes(const std::string& text) {
  std::string result = TrimBlanks(text);
  // Each end is handled for itself, and the two marks need not match or both be there. The second
  // emptiness test covers a text that was a single quote mark.
  if (!result.empty() && (result.front() == '"' || result.front() == '\'')) result.erase(0, 1);
  if (!result.empty() && (result.back() == '"' || result.back() == '\'')) result.pop_back();
  return result;
}

std::string RemoveTrailingParenthesis(const std::string& text) {
  size_t open = text.rfind('(');
  if (open == std::string::npos) return text;
  // Counts the closing marks behind the last "(". More than one means that this parenthesis lies
  // inside another: "Pipe (a (b))" is first cut to "Pipe (a", and the recursive call cuts that to
  // "Pipe".
  int closing = static_cast<int>(std::count(text.begin() + static_cast<long>(open), text.end(), ')'));
  std::string result = TrimBlanks(text.substr(0, open));
  if (closing > 1) {
    std::string again = RemoveTrailingParenthesis(result);
    if (!again.empty()) result = again;
  }
  return result;
}

std::string RemoveAverageSuffix(const std::string& name) {
  std::string word = "Average";
  // Without a language object the English word is sought.
  if (GLOBAL::Language) word = GLOBAL::Language->GetLangString(2, "Average");
  // The word ends the name ("Pressure Static Average") or stands before other words.
  int pos = InStr(name, " " + word);
  // The blank before the word is part of the search, so "Average Pressure" stays whole. In
  // "Pressure Static Average" the blank is at position 16, and the first 15 characters are
  // returned.
  if (pos <= 1) return name;
  return name.substr(0, static_cast<size_t>(pos - 1));
}

std::string RemoveExtension(const std::string& fileName) {
  // An empty argument means the current model file.
  std::string name = fileName.empty() ? GLOBAL::ModelFileName : fileName;
  size_t dot = name.rfind('.');
  size_t slash = name.rfind('/');
  // A dot in a folder name is no extension.
  if (dot == std::string::npos || (slash != std::string::npos && slash > dot)) return name;
  // The folder part is kept, and only the last extension goes: "a/b.c.d" gives "a/b.c".
  return name.substr(0, dot);
}

// ---- searching and counting ----

int FindNthOccurrence(const std::string& text, const std::string& find, int n) {
  if (n < 1 || find.empty()) return 0;
  int start = 1;
  int hit = 0;
  for (int i = 0; i < n; ++i) {
    hit = InStr(text, find, start);
    if (hit == 0) return 0;
    // Goes on one character after the hit, not behind it, so overlapping occurrences count: the
    // second "aa" in "aaa" is at position 2.
    start = hit + 1;
  }
  return hit;
}

int FindNthChar(const std::string& text, const std::string& character, int n) {
  // Only the first character of the given text is sought. A negative n counts from the right, but
  // the result is still a 1-based position from the left: for "a/b/c", "/" and -1 it is 4.
  if (n == 0 || character.empty()) return 0;
  char c = character[0];
  int seen = 0;
  if (n > 0) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == c && ++seen == n) return static_cast<int>(i) + 1;
    }
  } else {
    for (size_t i = text.size(); i-- > 0;) {
      if (text[i] == c && ++seen == -n) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int FindLastChar(const std::string& text, const std::string& character) {
  if (character.empty()) return 0;
  // The whole of character is sought here, whereas FindNthChar and CountChar look at its first
  // character only.
  size_t hit = text.rfind(character);
  return hit == std::string::npos ? 0 : static_cast<int>(hit) + 1;
}

int CountChar(const std::string& text, const std::string& character) {
  if (character.empty()) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), character[0]));
}

// A start behind the end leaves nothing to check and gives true. Blanks do not pass as commas.
bool IsRestOnlyCommas(const std::string& text, int start) {
  if (start < 1) start = 1;
  for (size_t i = static_cast<size_t>(start - 1); i < text.size(); ++i) {
    if (text[i] != ',') return false;
  }
  return true;
}

// Returns the text from start up to the next blank or "\r\n", not a position. It is empty when
// start is behind the end or on a break itself.
std::string FindNextWordBreak(const std::string& text, int start) {
  if (start < 1) start = 1;
  if (static_cast<size_t>(start) > text.size()) return std::string();
  size_t from = static_cast<size_t>(start - 1);
  // npos is the largest size_t, so a break that is missing loses against one that was found.
  size_t end = std::min(text.find(' ', from), text.find("\r\n", from));
  if (end == std::string::npos) end = text.size();
  return text.substr(from, end - from);
}

bool ContainsStandaloneText(const std::string& text, const std::string& find) {
  if (find.empty()) return false;
  size_t hit = text.find(find);
  if (hit == std::string::npos) return false;
  // Digits are the only neighbours that disqualify the hit: "12" does not stand alone in "112",
  // but does in "P12".
  if (hit > 0 && IsDigitChar(text[hit - 1])) return false;
  size_t after = hit + find.size();
  return !(after < text.size() && IsDigitChar(text[after]));
}

int FindTextInArray(const std::string& text, const std::vector<std::string>& array, int last,
                    bool caseSensitive, bool allowContains, bool beforeParenthesis, int first) {
  if (array.empty()) return -1;
  if (first < 0) first = 0;
  // With last clamped to the final index, a first beyond it simply leaves the loop without a pass
  // and gives -1.
  if (last > static_cast<int>(array.size()) - 1) last = static_cast<int>(array.size()) - 1;
  // Both sides go through the same preparation, so without case and with beforeParenthesis "Valve
  // (A)" matches "VALVE (B)". A parenthesis at the very start is kept, as cutting there would
  // leave an empty text.
  auto prepare = [&](std::string s) {
    if (!caseSensitive) s = ToUpper(s);
    if (beforeParenthesis) {
      size_t open = s.find('(');
      if (open != std::string::npos && open > 0) s = s.substr(0, open);
    }
    return s;
  };
  std::string sought = prepare(text);
  for (int i = first; i <= last; ++i) {
    std::string element = prepare(array[static_cast<size_t>(i)]);
    if (element == sought) return i;
    // Tested element by element together with equality, so an earlier element that contains the
    // text wins over a later one that equals it. An empty text is contained in every element.
    if (allowContains && element.find(sought) != std::string::npos) return i;
  }
  return -1;
}

// ---- delimited fields ----

std::string GetDelimiterText(int code) { return std::string(DelimiterOf(code)); }

// The views refer to string literals, which last as long as the program. No result is empty, which
// SplitFields relies on, and an unknown code means a comma.
std::string_view DelimiterOf(int code) {
  switch (code) {
    case 1: return " ";
    case 2: return "\t";
    case 3: return "\\";
    case 4: return "  ";
    case 5: return "/";
    case 6: return ":";
    default: return ",";
  }
}

// Fields count from 1. A missing field and a blank one both give an empty text, so the caller
// cannot tell them apart.
std::string GetTrimmedField(int n, const std::string& text, int delimiterCode) {
  if (n < 1) return std::string();
  std::vector<std::string> fields = SplitFields(text, GetDelimiterText(delimiterCode));
  if (static_cast<size_t>(n) > fields.size()) return std::string();
  return TrimBlanks(fields[static_cast<size_t>(n - 1)]);
}

// Removes the field's contents but leaves its delimiters, so later fields keep their numbers:
// clearing field 2 of "a,b,c" gives "a,,c". If there is no such field the text is returned
// unchanged.
std::string ClearDelimitedField(const std::string& text, int n, int delimiterCode) {
  if (n < 1) return text;
  std::string delimiter = GetDelimiterText(delimiterCode);
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    size_t hit = text.find(delimiter, start);
    if (hit == std::string::npos) return text;
    start = hit + delimiter.size();
  }
  size_t end = text.find(delimiter, start);
  if (end == std::string::npos) end = text.size();
  if (end == start) return text;
  return text.substr(0, start) + text.substr(end);
}

// ---- wrapping and shortening ----

void SplitTextInTwo(const std::string& text, std::string& first, std::string& second) {
  // A slash takes precedence over blanks and stays with the first part: "a/b" gives "a/" and "b".
  // Its 1-based position is also the index of the character behind it.
  int slash = InStr(text, "/");
  if (slash > 0) {
    first = TrimBlanks(text.substr(0, static_cast<size_t>(slash)));
    second = text.substr(static_cast<size_t>(slash));
    return;
  }
  if (text.find(' ') == std::string::npos) {
    first = text;
    second.clear();
    return;
  }
  // In the default rounding mode nearbyint takes halves to the even number, so 5 characters give 2
  // and 7 give 4. One character would give 0, which the next line raises to 1.
  int middle = static_cast<int>(std::nearbyint(static_cast<double>(text.size()) / 2.0));
  if (middle < 1) middle = 1;
  int forward = InStr(text, " ", middle);
  int backward = 0;
  for (int i = std::min<int>(middle, static_cast<int>(text.size())); i >= 1; --i) {
    if (text[static_cast<size_t>(i - 1)] == ' ') {
      backward = i;
      break;
    }
  }
  int split = forward;
  // The blank nearer to the middle wins, and a tie goes to the later one. "ab cd ef" has its
  // middle at 4 and blanks at 3 and 6, so it splits into "ab" and "cd ef". At least one blank was
  // found, since the text is known to hold one.
  if (backward > 0 && (forward == 0 || middle - backward < forward - middle)) split = backward;
  first = TrimBlanks(text.substr(0, static_cast<size_t>(split)));
  second = text.substr(static_cast<size_t>(split));
}

// Takes one line off the front of text and leaves the rest in it, so a caller gets all the lines
// by repeating the call until text is empty.
void SplitTextToWidth(const TextMeasure& control, std::string& text, std::string& line,
                      float margin1, float margin2) {
  text = TrimBlanks(text);
  if (text.empty()) {
    line.clear();
    return;
  }
  float available = control.Width() - margin1 - margin2;
  float whole = control.TextWidth(text);
  if (whole <= available) {
    line = text;
    text.clear();
    return;
  }
  // First guess from the average character width, a little generous.
  double share = whole > 0 ? static_cast<double>(available) / whole : 0.0;
  // The extra 10 characters make the guess start too long rather than too short, as the loop below
  // can only shorten it. With half the width available, 40 characters give 0.5 * 40 + 10 = 30. The
  // maximum with 0 covers margins wider than the control.
  size_t n = static_cast<size_t>(std::max(0.0, share * static_cast<double>(text.size()))) + 10;
  n = std::min(n, text.size());
  size_t taken = n;
  while (true) {
    std::string chunk = text.substr(0, n);
    size_t blank = chunk.rfind(' ');
    // With no blank to break at, the chunk is taken as it is, without measuring. As n is at least
    // 1, each call removes something from text.
    if (blank == std::string::npos || blank == 0) {
      line = chunk;
      taken = n;
      break;
    }
    line = TrimBlanks(chunk.substr(0, blank));
    taken = blank;  // the rest starts after the blank, so no word is lost
    if (control.TextWidth(line) <= available) break;
    // The next chunk ends before this blank, so rfind has to find an earlier one and the loop
    // comes to an end.
    n = blank;  // one character less than up to the blank
  }
  text = TrimBlanks(text.substr(taken));
}

std::string MessageExcerpt(std::string_view text, std::size_t maxLength) {
  std::size_t end = text.size();
  if (end > maxLength) {
    // The limit counts bytes, and the "..." comes on top of it. If the first byte left out
    // continues a character, that character is dropped whole: "aé" with a limit of 2 gives "a...".
    end = maxLength;
    // Back to the first byte of a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  std::string excerpt(text.substr(0, end));
  for (char& c : excerpt) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters, line breaks and tabs among them, become "?", which keeps the excerpt on
    // one line. Bytes from 0x80 up are left alone, so characters of several bytes survive.
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  if (end < text.size()) excerpt += "...";
  return excerpt;
}

// Drops leading parts until the rest fits. "aa/bbb/cc" with a limit of 8 first leaves "bbb/cc",
// which needs 6 + 4 = 10, and then "cc", giving ".../cc". The last part is kept whole even if it
// exceeds the limit.
std::string ShortenSlashPath(const std::string& path, int maxLength) {
  if (static_cast<int>(path.size()) <= maxLength) return path;
  std::string rest = path;
  while (true) {
    size_t slash = rest.find('/');
    if (slash == std::string::npos) break;
    rest = rest.substr(slash + 1);
    // The 4 is the length of ".../".
    if (static_cast<int>(rest.size()) + 4 <= maxLength) break;
  }
  return ".../" + rest;
}

// ---- building texts ----

std::string Parenthesize(const std::string& text, bool pad) {
  std::string result = "(" + text + ")";
  return pad ? " " + result + " " : result;
}

std::string BracketText(const std::string& text, bool pad) {
  std::string result = "[" + text + "]";
  return pad ? " " + result + " " : result;
}

// position is the 1-based place the inserted text will start at: "X" at 2 in "abc" gives "aXbc".
// Positions outside the text put it at the nearer end.
std::string InsertText(const std::string& text, const std::string& insert, int position) {
  if (position <= 1) return insert + text;
  if (static_cast<size_t>(position) > text.size()) return text + insert;
  return text.substr(0, static_cast<size_t>(position - 1)) + insert +
         text.substr(static_cast<size_t>(position - 1));
}

std::string DropLeftChars(const std::string& text, int n) {
  if (n <= 0) return text;
  if (static_cast<size_t>(n) >= text.size()) return std::string();
  return text.substr(static_cast<size_t>(n));
}

std::string PadIntegerLeft(std::int32_t value, int width, std::int32_t reference) {
  std::string number = std::to_string(value);
  // A reference other than 0 sets the width by its own length, minus sign included, and width is
  // then ignored: 7 with the reference 120 becomes "  7". A longer number is not cut.
  size_t wanted = reference != 0 ? std::to_string(reference).size()
                                 : static_cast<size_t>(std::max(width, 0));
  if (number.size() < wanted) number.insert(0, wanted - number.size(), ' ');
  return number;
}

std::string VariantToText(double value) { return CommonNumbers::NumberToText(value); }
std::string VariantToText(float value) { return CommonNumbers::NumberToText(value); }
std::string VariantToText(std::int32_t value) { return CommonNumbers::NumberToText(value); }
std::string VariantToText(const std::string& value) { return value; }

void SwapStrings(std::string& a, std::string& b) { a.swap(b); }

// Starts at the last ")" and walks left to the "(" that balances it, so inner pairs stay in the
// result: "f(a(b)) x" gives "a(b)". Without a balancing "(" the result is empty.
std::string GetParenthesisText(const std::string& text) {
  size_t close = text.rfind(')');
  if (close == std::string::npos) return std::string();
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) return text.substr(i + 1, close - i - 1);
  }
  return std::string();
}

// ---- duplicates ----

void RemoveDuplicateIntegers(std::vector<std::int16_t>& array, int& n) {
  if (n < 1 || array.size() < 2) return;
  // Entries are used from index 1, so the last valid n is one less than the size.
  n = std::min<int>(n, static_cast<int>(array.size()) - 1);
  // Element 0 is carried over and takes no part in the comparison, hence the search from begin() +
  // 1. {0, 3, 3, 5} with n = 3 becomes {0, 3, 5} with n = 2.
  std::vector<std::int16_t> kept(1, array[0]);
  for (int i = 1; i <= n; ++i) {
    if (std::find(kept.begin() + 1, kept.end(), array[static_cast<size_t>(i)]) == kept.end()) {
      kept.push_back(array[static_cast<size_t>(i)]);
    }
  }
  n = static_cast<int>(kept.size()) - 1;
  // The array shrinks to n + 1 elements, so anything that stood behind the old n is gone.
  array = std::move(kept);
}

void RemoveDuplicateStrings(std::vector<std::string>& array, int& n, bool caseSensitive) {
  if (n < 1 || array.size() < 2) return;
  n = std::min<int>(n, static_cast<int>(array.size()) - 1);
  std::vector<std::string> kept(1, array[0]);
  // Holds the compared forms apart from the kept texts, so the first spelling survives: of "Pipe"
  // and "PIPE", "Pipe" stays when case is ignored. Unlike kept it has no element 0 to skip.
  std::vector<std::string> keys;
  for (int i = 1; i <= n; ++i) {
    const std::string& item = array[static_cast<size_t>(i)];
    std::string key = caseSensitive ? item : ToUpper(item);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      keys.push_back(key);
      kept.push_back(item);
    }
  }
  n = static_cast<int>(kept.size()) - 1;
  array = std::move(kept);
}

// ---- fixed texts ----

std::string GetFileErrorText(int code) {
  switch (code) {
    case 1: return "Cannot open file.";
    case 2: return "Line too long.";
    case 3: return "Field too long.";
    case 4:
    case 5: return "Invalid field index.";
    case 6: return "Syntax error.";
    case 7: return "Unrecognized variable.";
    case 8: return "Unbalanced brackets.";
    case 9: return "Division by zero.";
    case 10: return "Argument domain error.";
    case 11: return "Argument has singularity.";
    case 12: return "Overflow.";
    case 13:
    case 14:
    case 15:
    case 16: return "Unknown error.";
    default: return std::string();
  }
}

namespace {
// Built when the program starts, so the name functions below must not be called from another
// file's static initialisation.
const std::string kSeparator(20, '-');
}

std::string GetListActionName(int code) {
  switch (code) {
    case 0: return "Replace With";
    case 1: return "Replace All";
    case 2: return "Add";
    case 3: return "Update";
    case 4: return "Remove";
    case 5: return kSeparator;
    default: return std::string();
  }
}

// Searches the names of GetListActionName, so the two cannot drift apart as long as the loop
// covers every code named there. A name without a match gives 0, which is also the code of
// "Replace With".
int GetListActionCode(const std::string& name) {
  int found = 0;
  for (int code = 0; code <= 5; ++code) {
    if (GetListActionName(code) == name) found = code;
  }
  return found;
}

std::string GetPipeEditActionName(int code) {
  switch (code) {
    case 0: return "Replace With";
    case 1: return "Replace All";
    case 2: return "Add";
    case 3: return "Update";
    case 4: return "Remove";
    case 5: return "Data Application";
    case 9: return "Convection Data";
    case 10: return "Conductivity Data";
    case 11: return "Thickness";
    case 12: return "HT Area Ratio";
    case 13: return kSeparator;
    default: return std::string();
  }
}

int GetPipeEditActionCode(const std::string& name) {
  int found = 0;
  // The bound must reach the highest code in GetPipeEditActionName; a name added beyond it would
  // not be found.
  for (int code = 0; code <= 13; ++code) {
    if (GetPipeEditActionName(code) == name) found = code;
  }
  return found;
}

namespace {
// Every entry ends with "|", the last one too: the codes 0 and 2 give "Replace With|Add|". The
// name function is a parameter so that both sets of actions can share this.
std::string JoinEntries(std::initializer_list<int> codes, std::string (*name)(int)) {
  std::string list;
  for (int code : codes) list += name(code) + "|";
  return list;
}
}  // namespace

std::string GetEditActionComboList(int fieldKind, int mode) {
  bool threeWay = fieldKind == 1 || fieldKind == 3 || fieldKind == 5 || fieldKind == 6;
  bool twoWay = fieldKind == 2 || fieldKind == 4 || fieldKind == 7;
  if (!threeWay && !twoWay) return std::string();
  // Mode 1 offers the plain replacement alone; modes other than 0 and 1 give an empty list.
  if (mode == 1) return JoinEntries({0}, &GetListActionName);
  if (mode != 0) return std::string();
  return threeWay ? JoinEntries({0, 2, 4}, &GetListActionName) : JoinEntries({0, 2}, &GetListActionName);
}

std::string GetPipeEditActionComboList(int fieldKind, int mode) {
  // These kinds are settled before mode is looked at, so mode has no effect on them. The order of
  // the codes is the order of the entries, with 13 placing the separator line after the general
  // actions.
  switch (fieldKind) {
    case 7:
    case 9: return JoinEntries({1, 13, 5, 9, 12}, &GetPipeEditActionName);
    case 8: return JoinEntries({1, 13, 5, 10, 11, 12}, &GetPipeEditActionName);
    case 10:
    case 11:
    case 12: return JoinEntries({1, 2, 13, 5, 10, 11, 12}, &GetPipeEditActionName);
    default: break;
  }
  bool known = fieldKind == 1 || fieldKind == 2 || fieldKind == 3 || fieldKind == 4 ||
               fieldKind == 5 || fieldKind == 13;
  if (!known) return std::string();
  if (mode == 1) return JoinEntries({0}, &GetPipeEditActionName);
  if (mode != 0) return std::string();
  if (fieldKind == 1 || fieldKind == 3) return JoinEntries({0, 2}, &GetPipeEditActionName);
  if (fieldKind == 4) return JoinEntries({0, 2, 3, 4}, &GetPipeEditActionName);
  // Kinds 2, 5 and 13 are left here and get "Replace With|Add|Remove|".
  return JoinEntries({0, 2, 4}, &GetPipeEditActionName);
}

}  // namespace CommonStrings
