#pragma once
// READMOD: keyword files (settings, language, preference, model and database files) held as
// their lines: sections of "name = value" lines under "[HEADING]" lines.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace READMOD {

// The whole text of a file, read at once into text sized by the file's length (its storage kept
// from an earlier reading); false, and text empty, when the file cannot be opened or read. Only
// a regular file (or a link to one) is read: a folder or a device gives no length to size the
// text by (a folder reports the largest file size on some file systems).
bool ReadWholeFile(const std::string& path, std::string& text);
// Why a path cannot be read as a file, for a message: "" when it names a regular file; else
// "<path> is a folder, not a file.", "<path> does not exist." or "<path> is not a regular file.".
std::string WhyNotAFile(const std::string& path);

// A keyword file held as its text and its lines (without line ends; CR LF and LF both accepted),
// with the index of the next line to read. The lines are views of the text. The text, its lines and
// the index of headings are never changed once made: a copy shares them with the file it was made
// from.
class KeywordFile {
 public:
  KeywordFile() = default;
  KeywordFile(const KeywordFile& other) { *this = other; }
  KeywordFile(KeywordFile&& other) noexcept { *this = std::move(other); }
  KeywordFile& operator=(const KeywordFile& other);
  KeywordFile& operator=(KeywordFile&& other) noexcept;
  ~KeywordFile() = default;
  // False when the file cannot be read or is no regular file (WhyNotAFile says which).
  bool Open(const std::string& path);
  // Opens the file again, as Open does; when its bytes are still those held (unchanged), the
  // lines and the index of headings are kept instead of being made anew.
  bool Reopen(const std::string& path, bool& unchanged);
  bool Load(std::istream& in);         // reads the rest of the stream
  void LoadText(const std::string& content);  // the file's content given as text
  void Close();
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }
  bool ReadLine(std::string& line);
  // The same without a copy: the view lasts while the file stays open.
  bool ReadLine(std::string_view& line);
  std::size_t NextLine() const { return next_; }
  void SetNextLine(std::size_t index) { next_ = index; }
  const std::vector<std::string_view>& Lines() const { return lines_ ? *lines_ : NoLines(); }
  // Byte offset in the source of the start of line index (the size of the source past the end).
  std::size_t LineOffset(std::size_t index) const;
  // The indexes (ascending) of the lines whose trimmed, upper-cased text is heading, a text
  // beginning with "["; the headings are indexed on the first call after the file's lines change.
  const std::vector<std::size_t>& HeadingLines(const std::string& heading);

 private:
  void SplitLines();
  static const std::vector<std::string_view>& NoLines();
  // The rest of the stream into text, of size bytes; false on a read error.
  static bool ReadWhole(std::istream& in, std::unique_ptr<char[]>& text, std::size_t& size);
  using HeadingIndex = std::unordered_map<std::string, std::vector<std::size_t>>;
  // The text, read into storage of its own size that is never filled first.
  std::shared_ptr<const char[]> text_;
  std::size_t size_ = 0;
  std::shared_ptr<const std::vector<std::string_view>> lines_;
  std::shared_ptr<const HeadingIndex> headings_;
  bool headingsIndexed_ = false;
  std::size_t next_ = 0;
  bool open_ = false;
  std::string path_;
};

// The name and value pairs of the section loaded last, 1-based (slot 0 unused): names trimmed
// and upper-cased, values trimmed.
extern std::vector<std::string> SectionNames;
extern std::vector<std::string> SectionValues;

// Positions the file after the line holding the heading (trimmed, compared without regard to
// case; with contains, any line whose upper-cased text holds the heading), searching from the
// current line and then once from the start.
// Status: 0 found, 1 not found, 2 error (file not open or unreadable), 3 empty heading.
// With scrambled, every line is compared as ReadEncipheredLine returns it.
void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status,
                        bool contains = false, bool scrambled = false);

// Code that fills SectionNames itself calls this afterwards, so that lookups see the new names.
void SectionTableChanged();
// Empties the table to its unused slot 0; the texts of its pairs are kept for the pairs loaded
// next, so that a table filled again and again makes no texts.
void EmptySectionTable();
// Adds a pair to the table: the name upper-cased, the value as given (SectionTableChanged
// afterwards).
void AddSectionPair(std::string_view name, std::string_view value);

// Finds the heading and loads the following lines holding "=" after their first character, up
// to the next line beginning with "[" or the end of the file; the file is left at the line that
// ended the section. Returns the number of pairs loaded, 0 when the heading is missing.
int LoadSection(KeywordFile& file, const std::string& heading, bool contains = false,
                bool scrambled = false);

// Looks a name up (upper-cased, exact) among the loaded pairs, starting after position and
// continuing once from the first pair. Found: position is the pair's 1-based index and value
// its text. Not found: position 0 and message "Can't find variable name " + name.
void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message);
// The same lookup for a caller that has no use for the message: true when found.
bool FindSectionValue(std::string_view name, int& position, std::string& value);

// Reads exactly the next line: when the trimmed text left of its first "=" equals name (case
// counts), value is the trimmed text right of it as an integer and status 0; any other line, a
// failed conversion or the end of the file gives status 1.
void ReadNamedInteger(KeywordFile& file, const std::string& name, std::int16_t& value, int& status,
                      bool scrambled = false);

// Makes room in the section table for n pairs and 25 more; the pairs held are kept.
void SizeSectionTable(std::int32_t n);

// Scrambled lines: some database files (the purchased cost databases) are delivered with every
// line scrambled. Each character from blank to "~" is shifted within that range by the key of
// the key mode (1 is the only mode); other characters (tabs, accented letters) stay as they are,
// so a scrambled line is one line of the same length. DecipherLine undoes EncipherLine.
std::string EncipherLine(const std::string& line, int keyMode);
std::string DecipherLine(const std::string& line, int keyMode);
// The next line unscrambled, status 0; at the end of the file an empty text and status 2.
std::string ReadEncipheredLine(KeywordFile& file, int keyMode, int& status);

// One length-prefixed text of a binary file: a character whose code is the length L (0 to 255),
// a flag character, then L characters; a text of more than two characters within double quotes
// loses them. Status 0; 1 when the flag is not zero or the text is cut short by the end of the
// file; 2 (and an empty text) when the file is already at its end.
std::string ReadCountedText(std::istream& in, int& status);

}  // namespace READMOD
