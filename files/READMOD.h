#pragma once
// READMOD: reading of keyword files (settings, language, preference, model and database files):
// sections of "name = value" lines under "[HEADING]" lines, and delimited fields of data lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace READMOD {

// A keyword file held as its lines (without line ends; CR LF and LF both accepted), with the
// index of the next line to read.
class KeywordFile {
 public:
  bool Open(const std::string& path);  // false when the file cannot be read
  bool Load(std::istream& in);         // reads the rest of the stream
  void LoadText(const std::string& content);  // the file's content given as text
  void Close();
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }
  bool ReadLine(std::string& line);
  std::size_t NextLine() const { return next_; }
  void SetNextLine(std::size_t index) { next_ = index; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Byte offset in the source of the start of line index (the size of the source past the end).
  std::size_t LineOffset(std::size_t index) const;

 private:
  void SplitLines(const std::string& content);
  std::vector<std::string> lines_;
  std::vector<std::size_t> offsets_;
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
void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status,
                        bool contains = false);

// Finds the heading and loads the following lines holding "=" after their first character, up
// to the next line beginning with "[" or the end of the file; the file is left at the line that
// ended the section. Returns the number of pairs loaded, 0 when the heading is missing.
int LoadSection(KeywordFile& file, const std::string& heading, bool contains = false);

// Looks a name up (upper-cased, exact) among the loaded pairs, starting after position and
// continuing once from the first pair. Found: position is the pair's 1-based index and value
// its text. Not found: position 0 and message "Can't find variable name " + name.
void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message);

// Reads comma-separated fields of data into array (its last index the upper bound) from
// firstIndex on. count <= 0 reads up to the upper bound; a negative count stops without error
// at the first missing or empty field and returns the number read. A positive count that runs
// out of fields sets status 1 and the message "Not enough data for " + its former text.
void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message);

// Reads the field that starts at the 1-based position (0 counts as 1) of a delimited line
// (delimiter by code as in CommonStrings::GetDelimiterText, 0 the comma) and moves position past its delimiter
// (length + 1 after the last field). Status 0 read, -1 empty field, 1 position outside the line
// (nothing changed), 2 a number field that does not hold a number (value unchanged).
void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim);
void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);
void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status);

// Field 1 of a comma-delimited record as a single (a file number) and field 2 as trimmed text.
// Both read: label becomes empty. Otherwise value and units keep what could not be read and
// label becomes "Can't determine value and units for " followed by its former text.
void ReadValueAndUnits(const std::string& record, float& value, std::string& units,
                       std::string& label);

void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status);
// A flag field: -1 for a number other than 0 or a text that is no piece of "FALSE", else 0.
void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);

}  // namespace READMOD

// ---- further field readers and named lines ---------------------------------------------------
namespace READMOD {

// The field protocol of ReadNextTextField for a 32-bit integer (a field that is no whole
// number: status 2, position unchanged).
void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status);

// Reads n - 1 fields from position and returns the new position (also left in position), so
// that the next read returns field n counted from where it started.
std::int32_t SkipFields(const std::string& line, int delimiterCode, std::int32_t n, int& status,
                        std::int32_t& position);

// Reads exactly the next line: when the trimmed text left of its first "=" equals name (case
// counts), value is the trimmed text right of it as an integer and status 0; any other line, a
// failed conversion or the end of the file gives status 1.
void ReadNamedInteger(KeywordFile& file, const std::string& name, std::int16_t& value, int& status);

// A flag field held as bool (see ReadNextBooleanField above).
void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status);

}  // namespace READMOD

// ---- the section table in memory, record lines and array parsers ----------------------------
namespace READMOD {

// Copies the table's pairs 1..n into names and values (1-based; enlarged when too small).
void CopySectionEntries(std::vector<std::string>& names, std::vector<std::string>& values);
// Builds the table from pairs 1..count of the arrays (names upper-cased, values as given), so a
// section reader can run on lines kept in memory.
void LoadSectionEntries(std::int32_t count, const std::vector<std::string>& names,
                        const std::vector<std::string>& values);
void ClearSectionTable();
// The number of pairs in the table.
std::int16_t ReadFirstFieldInteger();

// ReadNamedInteger for a 32-bit value.
void ReadNamedLong(KeywordFile& file, const std::string& name, std::int32_t& value, int& status);
// The next line trimmed; "*$*EOF" at the end of the file, "*$*[" for a line beginning with "[".
std::string ReadSectionLine(KeywordFile& file);
// The trimmed text after the first "=" of a line; "" when it has none.
std::string GetLineValue(const std::string& line);
// The number of the field that holds character n: 1 plus the delimiters among the first n - 1
// characters (n first cut to the text's length).
std::int32_t FieldNumberAtPosition(const std::string& text, std::int32_t n, char delimiter);
// Fields 1 and 2 of a comma record as singles. Both read: label emptied; else label becomes
// "Can't determine x and y values for " followed by its former text.
void ReadXYValues(const std::string& record, float& x, float& y, std::string& label);

// Array parsers with the count protocol of ParseFieldArray: a positive count demands that many
// fields, 0 demands fields up to the array's upper bound, a negative count takes what the text
// holds and returns the number read. A missing field sets status 1 and the label to "Not enough
// data for " + label; a field that does not convert sets status 1 and "Parsing " + label.
void ParseLongArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int32_t>& array, int& status, std::string& label);
void ParseSingleArray(const std::string& data, int firstIndex, int& count,
                      std::vector<float>& array, int& status, std::string& label);
// 16-bit integers; with allowEmpty an empty field leaves its element unchanged.
void ParseTextArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int16_t>& array, int& status, std::string& label,
                    bool allowEmpty = false);

}  // namespace READMOD
