#pragma once
// READMOD: readers of keyword files (settings, language and preference files) and of the
// delimited fields of record lines.
//
// A keyword file holds section headings in square brackets and lines of a name, "=" and a value.
// Files may end their lines with CR LF or LF alone.
#include <cstdint>
#include <string>
#include <vector>

namespace READMOD {

// An open keyword file: its lines and the index of the next line to read.
class KeywordFile {
 public:
  bool Open(const std::string& path);  // false when the file cannot be read
  void Close();
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }
  // The next line (without its line end); false at the end of the file.
  bool ReadLine(std::string& line);
  std::size_t NextLine() const { return next_; }
  void SetNextLine(std::size_t index) { next_ = index; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool open_ = false;
  std::string path_;
};

// Positions the file after the line holding the heading (trimmed, compared without regard to
// case), searching from the current line and then once from the start.
// status: 0 found, 1 not found, 2 error, 3 empty heading.
void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status);

// Finds the heading and loads the following lines holding "=" after their first character, up
// to the next line beginning with "[" or the end of the file, into the shared name and value
// table (names trimmed and upper-cased, values trimmed). Returns the number of such lines, 0 when
// the heading is missing; the file is left at the line that ended the section.
int LoadSection(KeywordFile& file, const std::string& heading);

// Looks the name up (upper-cased, compared exactly) in the section loaded last, starting after
// position and continuing once from the first pair. Found: position is the pair's 1-based index
// and value its text. Otherwise position is 0 and message "Can't find variable name " + name.
void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message);

// Reads the field of a delimited line that starts at the 1-based position (0 counts as 1) and
// moves the position past the delimiter that ends it (length + 1 after the last field).
// status: 0 read, -1 empty field (field ""), 1 position outside the line (nothing changed).
void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim);
// The same, read as a 16-bit integer or as a single written with a decimal point; an empty
// field or a position outside the line leaves the value unchanged.
void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);
void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status);

}  // namespace READMOD
