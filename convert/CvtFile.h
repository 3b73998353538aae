#pragma once
// The text files of a conversion run: the open input, read line by line with its place kept so
// a reader can step back to the start of a line, and the open output, written with CR LF line
// ends. A failure inside a converter that it does not handle itself is a RunError carrying the
// error number the window reports.
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cvt {

// Error numbers of the run (as the window shows them after "Err = ").
constexpr int kErrInvalidCall = 5;
constexpr int kErrOverflow = 6;
constexpr int kErrSubscript = 9;
constexpr int kErrTypeMismatch = 13;
constexpr int kErrFileNotFound = 53;
constexpr int kErrInputPastEnd = 62;
constexpr int kErrPathAccess = 75;

class RunError : public std::runtime_error {
 public:
  RunError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// The input of a run: every line of the file, read at open. Line ends CR LF, LF or CR.
class TextInput {
 public:
  // Reads the file; false when it cannot be opened or is larger than kMaxBytes.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return open_; }
  bool AtEnd() const { return next_ >= lines_.size(); }
  // The next line; past the end raises error 62.
  std::string ReadLine();
  // Place of the next line to read (0 = the first).
  std::size_t Position() const { return next_; }
  void Seek(std::size_t position) { next_ = position < lines_.size() ? position : lines_.size(); }
  std::size_t LineCount() const { return lines_.size(); }

  static constexpr std::uintmax_t kMaxBytes = 256u * 1024u * 1024u;

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool open_ = false;
};

// The output of a run.
class TextOutput {
 public:
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return out_ != nullptr; }
  // Writes the text and a line end.
  void PrintLine(const std::string& text = {});
  // Writes the text without a line end.
  void Write(const std::string& text);

 private:
  std::unique_ptr<std::ofstream> out_;
};

}  // namespace cvt
