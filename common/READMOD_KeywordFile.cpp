#include "common/READMOD_KeywordFile.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <istream>
#include <iterator>
#include <memory>

#include "common/CommonStrings.h"

namespace READMOD {

std::vector<std::string> SectionNames(1);
std::vector<std::string> SectionValues(1);

namespace {

// The size of the blocks a file is read in.
constexpr std::size_t kReadBlock = std::size_t{1} << 16;

std::string Key(const std::string& text) {
  return CommonStrings::ToUpper(CommonStrings::TrimBlanks(text));
}

// Line i of the file as the readers see it.
std::string LineText(const KeywordFile& file, std::size_t i, bool scrambled) {
  const std::string& line = file.Lines()[i];
  return scrambled ? DecipherLine(line, 1) : line;
}

// The key of a key mode: the shift of each character position, taken in turn.
constexpr char kLineKey[] = "Qm7#vR2;xT9@kW4!";
constexpr int kFirstShifted = 32;   // blank
constexpr int kShiftedCount = 95;   // blank to "~"

std::string ShiftLine(const std::string& line, int keyMode, int direction) {
  std::string out = line;
  if (keyMode != 1) return out;
  constexpr std::size_t keyLength = sizeof kLineKey - 1;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int c = static_cast<unsigned char>(out[i]);
    if (c < kFirstShifted || c >= kFirstShifted + kShiftedCount) continue;
    const int shift = static_cast<unsigned char>(kLineKey[i % keyLength]) % kShiftedCount;
    const int moved = (c - kFirstShifted + direction * shift + kShiftedCount) % kShiftedCount;
    out[i] = static_cast<char>(kFirstShifted + moved);
  }
  return out;
}

// The positions (ascending) of each name of the loaded pairs, built on the first lookup after
// the table changed, so that a section of n keys is read in time linear in n.
struct SectionIndex {
  std::unordered_map<std::string, std::vector<int>> positions;
  std::size_t count = 0;
  bool built = false;
};

SectionIndex& Index() {
  static SectionIndex index;
  return index;
}

const std::vector<int>* IndexedPositions(const std::string& name) {
  SectionIndex& index = Index();
  if (!index.built || index.count != SectionNames.size()) {
    index.positions.clear();
    for (std::size_t i = 1; i < SectionNames.size(); ++i) {
      index.positions[SectionNames[i]].push_back(static_cast<int>(i));
    }
    index.count = SectionNames.size();
    index.built = true;
  }
  const auto found = index.positions.find(name);
  return found == index.positions.end() ? nullptr : &found->second;
}

}  // namespace

// ---- KeywordFile ----------------------------------------------------------------------------------

void KeywordFile::SplitLines(const std::string& content) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    offsets_.push_back(start);
    start = end + 1;
  }
  offsets_.push_back(content.size());
}

bool KeywordFile::Open(const std::string& path) {
  Close();
  // A large model file is read in large blocks, not the stream's default small ones. The buffer
  // is given before the file is opened, as the stream takes it only then; the stream fills it,
  // so it is not cleared first.
  const std::unique_ptr<char[]> buffer(new char[kReadBlock]);
  std::ifstream in;
  in.rdbuf()->pubsetbuf(buffer.get(), static_cast<std::streamsize>(kReadBlock));
  in.open(path, std::ios::binary);
  if (!in) return false;
  if (!Load(in)) return false;
  path_ = path;
  return true;
}

bool KeywordFile::Load(std::istream& in) {
  Close();
  // Line by line: each line is made once, at its own size, and the file's text is never held
  // whole beside its lines. A large text in one piece needs as large a free block, which the
  // heap of a model just closed seldom has, so it would take fresh pages from the system.
  std::size_t offset = 0;
  try {
    std::string line;
    while (std::getline(in, line)) {
      offsets_.push_back(offset);
      offset += line.size();
      if (!in.eof()) ++offset;  // the line end read with the line
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
    }
  } catch (const std::exception&) {
    Close();
    return false;  // a read error (a folder, a device) is an unreadable file, not a crash
  }
  if (in.bad()) {
    Close();
    return false;
  }
  offsets_.push_back(offset);
  open_ = true;
  return true;
}

void KeywordFile::LoadText(const std::string& content) {
  Close();
  SplitLines(content);
  open_ = true;
}

void KeywordFile::Close() {
  // The storage goes too: a model file's text is large and is not read again.
  std::vector<std::string>().swap(lines_);
  headings_.clear();
  headingsIndexed_ = false;
  std::vector<std::size_t>().swap(offsets_);
  next_ = 0;
  open_ = false;
  path_.clear();
}

bool KeywordFile::ReadLine(std::string& line) {
  if (!open_ || next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

std::size_t KeywordFile::LineOffset(std::size_t index) const {
  if (offsets_.empty()) return 0;
  return offsets_[std::min(index, offsets_.size() - 1)];
}

const std::vector<std::size_t>& KeywordFile::HeadingLines(const std::string& heading) {
  static const std::vector<std::size_t> none;
  if (!headingsIndexed_) {
    headings_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string& line = lines_[i];
      const std::size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos && line[first] == '[') headings_[Key(line)].push_back(i);
    }
    headingsIndexed_ = true;
  }
  const auto found = headings_.find(heading);
  return found == headings_.end() ? none : found->second;
}

// ---- sections -----------------------------------------------------------------------------------

void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status,
                        bool contains, bool scrambled) {
  const std::string wanted = contains ? CommonStrings::ToUpper(heading) : Key(heading);
  if (CommonStrings::TrimBlanks(heading).empty()) {
    status = 3;
    return;
  }
  if (!file.IsOpen()) {
    status = 2;
    return;
  }
  const auto& lines = file.Lines();
  const std::size_t current = std::min(file.NextLine(), lines.size());
  if (!contains && !scrambled && wanted[0] == '[') {
    // A heading line begins with "[" once trimmed: the file's index of headings gives the first
    // at or after the current line, else the first of the file. Scrambled lines are searched
    // line by line, since the index holds the lines as stored.
    const std::vector<std::size_t>& at = file.HeadingLines(wanted);
    if (at.empty()) {
      status = 1;
      return;
    }
    const auto next = std::lower_bound(at.begin(), at.end(), current);
    file.SetNextLine((next != at.end() ? *next : at.front()) + 1);
    status = 0;
    return;
  }
  auto search = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const std::string line = LineText(file, i, scrambled);
      const bool match = contains ? CommonStrings::ToUpper(line).find(wanted) != std::string::npos
                                  : Key(line) == wanted;
      if (match) {
        file.SetNextLine(i + 1);
        return true;
      }
    }
    return false;
  };
  status = (search(current, lines.size()) || search(0, current)) ? 0 : 1;
}

void SectionTableChanged() { Index().built = false; }

int LoadSection(KeywordFile& file, const std::string& heading, bool contains, bool scrambled) {
  SectionNames.assign(1, std::string());
  SectionValues.assign(1, std::string());
  SizeSectionTable(0);
  SectionTableChanged();
  int status = 0;
  FindSectionHeading(file, heading, status, contains, scrambled);
  if (status != 0) return 0;
  const auto& lines = file.Lines();
  std::size_t i = file.NextLine();
  for (; i < lines.size(); ++i) {
    const std::string line = LineText(file, i, scrambled);
    if (!line.empty() && line[0] == '[') break;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    SectionNames.push_back(Key(line.substr(0, eq)));
    SectionValues.push_back(CommonStrings::TrimBlanks(line.substr(eq + 1)));
  }
  file.SetNextLine(i);
  SectionNames[0] = std::to_string(SectionNames.size() - 1);
  SectionTableChanged();
  return static_cast<int>(SectionNames.size()) - 1;
}

void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message) {
  const std::string wanted = CommonStrings::ToUpper(name);
  const int count = static_cast<int>(SectionNames.size()) - 1;
  const int start = (position >= 0 && position < count) ? position : 0;
  // The first pair after start holding the name, else the first of the table.
  auto find = [&] {
    const std::vector<int>* at = IndexedPositions(wanted);
    if (!at) return 0;
    const auto next = std::upper_bound(at->begin(), at->end(), start);
    return next != at->end() ? *next : at->front();
  };
  int found = find();
  if (found >= 1 && SectionNames[static_cast<std::size_t>(found)] != wanted) {
    SectionTableChanged();  // the table was refilled without notice
    found = find();
  }
  if (found >= 1 && found < static_cast<int>(SectionValues.size())) {
    position = found;
    value = SectionValues[static_cast<std::size_t>(found)];
    return;
  }
  position = 0;
  message = "Can't find variable name " + name;
}

void ReadNamedInteger(KeywordFile& file, const std::string& name, std::int16_t& value, int& status,
                      bool scrambled) {
  status = 1;
  std::string line;
  if (!file.ReadLine(line)) return;
  if (scrambled) line = DecipherLine(line, 1);
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  if (CommonStrings::TrimBlanks(line.substr(0, equals)) != name) return;
  const std::string text = CommonStrings::TrimBlanks(line.substr(equals + 1));
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      number < -32768 || number > 32767) {
    return;
  }
  value = static_cast<std::int16_t>(number);
  status = 0;
}

void SizeSectionTable(std::int32_t n) {
  // Growing in steps of a fixed size would copy the table once per step: a table that must grow
  // at least doubles.
  std::size_t room = static_cast<std::size_t>(std::max<std::int32_t>(n, 0)) + 26;
  if (room > SectionNames.capacity()) room = std::max(room, 2 * SectionNames.capacity());
  SectionNames.reserve(room);
  SectionValues.reserve(room);
}

std::string EncipherLine(const std::string& line, int keyMode) { return ShiftLine(line, keyMode, 1); }

std::string DecipherLine(const std::string& line, int keyMode) { return ShiftLine(line, keyMode, -1); }

std::string ReadEncipheredLine(KeywordFile& file, int keyMode, int& status) {
  std::string line;
  if (!file.ReadLine(line)) {
    status = 2;
    return {};
  }
  status = 0;
  return DecipherLine(line, keyMode);
}

std::string ReadCountedText(std::istream& in, int& status) {
  status = 0;
  const int length = in.get();
  if (length == std::char_traits<char>::eof()) {
    in.clear();
    status = 2;
    return {};
  }
  const int flag = in.get();
  if (flag != 0) status = 1;  // a set flag, or the end of the file
  std::string text(static_cast<std::size_t>(length), '\0');
  in.read(text.data(), length);
  if (in.gcount() < length) {
    text.resize(static_cast<std::size_t>(in.gcount()));
    status = 1;
  }
  if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

}  // namespace READMOD
