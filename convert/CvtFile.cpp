#include "convert/CvtFile.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace cvt {

bool TextInput::Open(const std::string& path) {
  Close();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxBytes || !std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines_.push_back(line);
  open_ = true;
  return true;
}

void TextInput::Close() {
  lines_.clear();
  next_ = 0;
  open_ = false;
}

std::string TextInput::ReadLine() {
  if (!open_ || next_ >= lines_.size()) throw RunError(kErrInputPastEnd, "Input past end of file");
  return lines_[next_++];
}

bool TextOutput::Open(const std::string& path) {
  Close();
  auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*out) return false;
  out_ = std::move(out);
  return true;
}

void TextOutput::Close() {
  if (out_) out_->close();
  out_.reset();
}

void TextOutput::PrintLine(const std::string& text) {
  Write(text);
  Write("\r\n");
}

void TextOutput::Write(const std::string& text) {
  if (!out_) throw RunError(kErrInvalidCall, "No output file is open");
  *out_ << text;
  if (!*out_) throw RunError(kErrPathAccess, "The output file could not be written");
}

}  // namespace cvt
