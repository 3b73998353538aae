#include "common/READMOD_KeywordFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <system_error>
#include <utility>

#include "common/CommonStrings.h"

namespace READMOD {

std::vector<std::string> SectionNames(1);
std::vector<std::string> SectionValues(1);

namespace {

// The size of the blocks a file is read in.
constexpr std::size_t kReadBlock = std::size_t{1} << 16;

// The text without the blanks at its ends (CommonStrings::TrimBlanks, without a copy).
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Sets out to the trimmed, upper-cased text (the key of a name or heading), reusing its storage.
void AssignKey(std::string& out, std::string_view text) {
  out.assign(Trimmed(text));
  for (char& c : out) c = Upper(c);
}

std::string Key(std::string_view text) {
  std::string key;
  AssignKey(key, text);
  return key;
}

// Line i of the file as the readers see it; a scrambled line is unscrambled into buffer.
std::string_view LineText(const KeywordFile& file, std::size_t i, bool scrambled, std::string& buffer) {
  const std::string_view line = file.Lines()[i];
  if (!scrambled) return line;
  buffer = DecipherLine(std::string(line), 1);
  return buffer;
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

// True when the upper-cased name is the key (already upper-cased).
bool EqualsUpper(std::string_view name, std::string_view key) {
  if (name.size() != key.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Upper(name[i]) != key[i]) return false;
  }
  return true;
}

// FNV-1a of a key; of a name, as of its upper-cased text.
std::uint32_t HashKey(std::string_view key) {
  std::uint32_t hash = 2166136261u;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::uint32_t HashUpper(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(Upper(c))) * 16777619u;
  return hash;
}

// The loaded pairs grouped by name: a hash table of the names, and the positions of each name
// side by side in ascending order. Built on the first lookup after the table changed, in time
// linear in the number of pairs; its storage is kept from one table to the next.
struct SectionIndex {
  std::vector<int> buckets;  // 1 + the group of the slot; 0 for an empty slot
  std::vector<std::uint32_t> bucketHash;
  std::vector<int> groupFirst;  // a position holding the group's name
  std::vector<int> groupStart;  // where its positions begin in order
  std::vector<int> groupEnd;    // the count of each group while grouping, then where it ends
  std::vector<int> groupOf;  // the group of each position
  std::vector<int> order;
  std::size_t count = 0;
  bool built = false;
};

SectionIndex& Index() {
  static SectionIndex index;
  return index;
}

void BuildIndex(SectionIndex& index) {
  const std::size_t n = SectionNames.size() - 1;
  std::size_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  const std::size_t mask = slots - 1;
  index.buckets.assign(slots, 0);
  index.bucketHash.assign(slots, 0);
  index.groupFirst.clear();
  index.groupEnd.clear();
  index.groupOf.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    const std::string& name = SectionNames[i];
    const std::uint32_t hash = HashKey(name);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const int held = index.buckets[slot];
      if (held == 0) {
        index.buckets[slot] = static_cast<int>(index.groupFirst.size()) + 1;
        index.bucketHash[slot] = hash;
        index.groupOf[i] = static_cast<int>(index.groupFirst.size());
        index.groupFirst.push_back(static_cast<int>(i));
        index.groupEnd.push_back(1);
        break;
      }
      const auto group = static_cast<std::size_t>(held - 1);
      if (index.bucketHash[slot] == hash && SectionNames[static_cast<std::size_t>(index.groupFirst[group])] == name) {
        ++index.groupEnd[group];
        index.groupOf[i] = static_cast<int>(group);
        break;
      }
    }
  }
  const std::size_t groups = index.groupFirst.size();
  index.groupStart.assign(groups, 0);
  for (std::size_t g = 1; g < groups; ++g) index.groupStart[g] = index.groupStart[g - 1] + index.groupEnd[g - 1];
  // Each group's positions in ascending order: the pairs are placed in their order.
  index.order.assign(n, 0);
  for (std::size_t g = 0; g < groups; ++g) index.groupEnd[g] = index.groupStart[g];
  for (std::size_t i = 1; i <= n; ++i) {
    const auto group = static_cast<std::size_t>(index.groupOf[i]);
    index.order[static_cast<std::size_t>(index.groupEnd[group]++)] = static_cast<int>(i);
  }
  index.count = SectionNames.size();
  index.built = true;
}

// The positions (ascending) holding the name (compared upper-cased).
std::pair<const int*, const int*> IndexedPositions(std::string_view name) {
  SectionIndex& index = Index();
  if (!index.built || index.count != SectionNames.size()) BuildIndex(index);
  const std::uint32_t hash = HashUpper(name);
  const std::size_t mask = index.buckets.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const int held = index.buckets[slot];
    if (held == 0) return {nullptr, nullptr};
    const auto group = static_cast<std::size_t>(held - 1);
    if (index.bucketHash[slot] == hash &&
        EqualsUpper(name, SectionNames[static_cast<std::size_t>(index.groupFirst[group])])) {
      const int* first = index.order.data() + index.groupStart[group];
      return {first, index.order.data() + index.groupEnd[group]};
    }
  }
}

// Texts of earlier section tables kept for the next, so that loading a section makes no text per
// pair once the tables have held as many.
std::vector<std::string>& SpareTexts() {
  static std::vector<std::string> spare;
  return spare;
}

// Empties a table to its unused slot 0, keeping the texts of its pairs for reuse.
void EmptyTable(std::vector<std::string>& table) {
  std::vector<std::string>& spare = SpareTexts();
  while (table.size() > 1) {
    spare.push_back(std::move(table.back()));
    table.pop_back();
  }
  if (table.empty()) table.emplace_back();
  table[0].clear();
}

// A new last pair text, a kept one where there is one.
std::string& AppendText(std::vector<std::string>& table) {
  std::vector<std::string>& spare = SpareTexts();
  if (spare.empty()) return table.emplace_back();
  table.push_back(std::move(spare.back()));
  spare.pop_back();
  return table.back();
}

}  // namespace

// ---- KeywordFile ----------------------------------------------------------------------------------

void KeywordFile::SplitLines() {
  const std::string_view text(text_.get(), size_);
  // The lines are counted first, so that their list is made once at its size instead of growing
  // (and being copied) as the lines are found.
  std::size_t count = 0;
  const char* const textEnd = text.data() + text.size();
  for (const char* at = text.data(); at < textEnd; ++count) {
    const void* lineEnd = std::memchr(at, '\n', static_cast<std::size_t>(textEnd - at));
    at = lineEnd != nullptr ? static_cast<const char*>(lineEnd) + 1 : textEnd;
  }
  std::vector<std::string_view> lines;
  lines.reserve(count);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t last = end;
    if (last > start && text[last - 1] == '\r') --last;
    lines.push_back(text.substr(start, last - start));
    start = end + 1;
  }
  lines_ = std::make_shared<const std::vector<std::string_view>>(std::move(lines));
}

const std::vector<std::string_view>& KeywordFile::NoLines() {
  static const std::vector<std::string_view> none;
  return none;
}

KeywordFile& KeywordFile::operator=(const KeywordFile& other) {
  if (this == &other) return *this;
  text_ = other.text_;
  size_ = other.size_;
  lines_ = other.lines_;
  headings_ = other.headings_;
  headingsIndexed_ = other.headingsIndexed_;
  next_ = other.next_;
  open_ = other.open_;
  path_ = other.path_;
  return *this;
}

KeywordFile& KeywordFile::operator=(KeywordFile&& other) noexcept {
  if (this == &other) return *this;
  text_ = std::move(other.text_);
  size_ = other.size_;
  lines_ = std::move(other.lines_);
  headings_ = std::move(other.headings_);
  headingsIndexed_ = other.headingsIndexed_;
  next_ = other.next_;
  open_ = other.open_;
  path_ = std::move(other.path_);
  other.Close();
  return *this;
}

namespace {

// A file to read whole: a regular file only, since the length its stream reports sizes the read.
bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string WhyNotAFile(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_regular_file(status)) return std::string();
  if (std::filesystem::is_directory(status)) return path + " is a folder, not a file.";
  if (!std::filesystem::exists(status)) return path + " does not exist.";
  return path + " is not a regular file.";
}

bool KeywordFile::Open(const std::string& path) {
  Close();
  if (!IsRegularFile(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  if (!Load(in)) return false;
  path_ = path;
  return true;
}

bool KeywordFile::Reopen(const std::string& path, bool& unchanged) {
  unchanged = false;
  if (!open_) return Open(path);
  if (!IsRegularFile(path)) {
    Close();
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::unique_ptr<char[]> text;
  std::size_t size = 0;
  if (!in || !ReadWhole(in, text, size)) {
    Close();
    return false;
  }
  if (size != size_ || (size > 0 && std::memcmp(text.get(), text_.get(), size) != 0)) {
    lines_.reset();
    headings_.reset();
    headingsIndexed_ = false;
    text_ = std::move(text);
    size_ = size;
    SplitLines();
  } else {
    unchanged = true;
  }
  next_ = 0;
  path_ = path;
  return true;
}

bool KeywordFile::Load(std::istream& in) {
  Close();
  std::unique_ptr<char[]> text;
  std::size_t size = 0;
  if (!ReadWhole(in, text, size)) return false;
  text_ = std::move(text);
  size_ = size;
  SplitLines();
  open_ = true;
  return true;
}

namespace {

// The rest of the stream into buffer, of size bytes: sized once when the stream knows its length,
// doubled when it holds more than it said; false on a read error. Buffer gives Grow(kept, room),
// which keeps the first kept bytes, and Data().
template <class Buffer>
bool ReadRest(std::istream& in, Buffer& buffer, std::size_t& size) {
  size = 0;
  try {
    std::streambuf& source = *in.rdbuf();
    const auto here = source.pubseekoff(0, std::ios::cur, std::ios::in);
    const auto end = here == std::streampos(-1) ? here : source.pubseekoff(0, std::ios::end, std::ios::in);
    // One more than the length, so that the first read ends short and no second block is asked for.
    std::size_t room = kReadBlock;
    if (end != std::streampos(-1)) {
      source.pubseekpos(here, std::ios::in);
      if (end > here) room = static_cast<std::size_t>(end - here) + 1;
    }
    buffer.Grow(0, room);
    for (;;) {
      if (size == room) {
        buffer.Grow(size, 2 * room);
        room *= 2;
      }
      in.read(buffer.Data() + size, static_cast<std::streamsize>(room - size));
      size += static_cast<std::size_t>(in.gcount());
      if (size < room) break;
    }
  } catch (const std::exception&) {
    return false;  // a read error (a folder, a device) is an unreadable file, not a crash
  }
  return !in.bad();
}

// Storage never filled first, for a keyword file's text.
struct CharBuffer {
  std::unique_ptr<char[]>& text;
  void Grow(std::size_t kept, std::size_t room) {
    std::unique_ptr<char[]> larger(new char[room]);
    if (kept > 0) std::memcpy(larger.get(), text.get(), kept);
    text = std::move(larger);
  }
  char* Data() { return text.get(); }
};

// A string whose storage is kept from one reading to the next.
struct StringBuffer {
  std::string& text;
  void Grow(std::size_t, std::size_t room) { text.resize(room); }
  char* Data() { return text.data(); }
};

}  // namespace

bool KeywordFile::ReadWhole(std::istream& in, std::unique_ptr<char[]>& text, std::size_t& size) {
  // The text is read whole into one buffer and the lines are views of it: no text is made per line.
  CharBuffer buffer{text};
  return ReadRest(in, buffer, size);
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  std::ifstream in;
  // The text goes straight from the file into its place: the stream keeps no buffer of its own.
  in.rdbuf()->pubsetbuf(nullptr, 0);
  if (!IsRegularFile(path)) return false;
  in.open(path, std::ios::binary);
  if (!in) return false;
  StringBuffer buffer{text};
  std::size_t size = 0;
  const bool read = ReadRest(in, buffer, size);
  text.resize(read ? size : 0);
  return read;
}

void KeywordFile::LoadText(const std::string& content) {
  Close();
  size_ = content.size();
  if (size_ > 0) {
    std::unique_ptr<char[]> text(new char[size_]);
    std::memcpy(text.get(), content.data(), size_);
    text_ = std::move(text);
  }
  SplitLines();
  open_ = true;
}

void KeywordFile::Close() {
  // The storage goes too: a model file's text is large and is not read again.
  lines_.reset();
  text_.reset();
  size_ = 0;
  headings_.reset();
  headingsIndexed_ = false;
  next_ = 0;
  open_ = false;
  path_.clear();
}

bool KeywordFile::ReadLine(std::string& line) {
  if (!open_ || next_ >= Lines().size()) return false;
  line.assign((*lines_)[next_++]);
  return true;
}

bool KeywordFile::ReadLine(std::string_view& line) {
  if (!open_ || next_ >= Lines().size()) return false;
  line = (*lines_)[next_++];
  return true;
}

std::size_t KeywordFile::LineOffset(std::size_t index) const {
  if (index >= Lines().size()) return size_;
  return static_cast<std::size_t>((*lines_)[index].data() - text_.get());
}

const std::vector<std::size_t>& KeywordFile::HeadingLines(const std::string& heading) {
  static const std::vector<std::size_t> none;
  if (!headingsIndexed_) {
    auto headings = std::make_shared<HeadingIndex>();
    const std::vector<std::string_view>& lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string_view line = lines[i];
      const std::size_t first = line.find_first_not_of(' ');
      if (first != std::string_view::npos && line[first] == '[') (*headings)[Key(line)].push_back(i);
    }
    headings_ = std::move(headings);
    headingsIndexed_ = true;
  }
  const auto found = headings_->find(heading);
  return found == headings_->end() ? none : found->second;
}

// ---- sections -----------------------------------------------------------------------------------

void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status,
                        bool contains, bool scrambled) {
  if (Trimmed(heading).empty()) {
    status = 3;
    return;
  }
  // The heading as searched for, in storage every search shares (a heading is looked for many
  // times in one reading).
  thread_local std::string wanted;
  if (contains) {
    wanted.assign(heading);
    for (char& c : wanted) c = Upper(c);
  } else {
    AssignKey(wanted, heading);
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
  std::string buffer, upper;
  auto search = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const std::string_view line = LineText(file, i, scrambled, buffer);
      bool match = false;
      if (contains) {
        upper.assign(line);
        for (char& c : upper) c = Upper(c);
        match = upper.find(wanted) != std::string::npos;
      } else {
        match = EqualsUpper(Trimmed(line), wanted);
      }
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

void EmptySectionTable() {
  EmptyTable(SectionNames);
  EmptyTable(SectionValues);
  SectionTableChanged();
}

void AddSectionPair(std::string_view name, std::string_view value) {
  std::string& key = AppendText(SectionNames);
  key.assign(name);
  for (char& c : key) c = Upper(c);
  AppendText(SectionValues).assign(value);
}

int LoadSection(KeywordFile& file, const std::string& heading, bool contains, bool scrambled) {
  EmptySectionTable();
  SizeSectionTable(0);
  int status = 0;
  FindSectionHeading(file, heading, status, contains, scrambled);
  if (status != 0) return 0;
  const auto& lines = file.Lines();
  std::string buffer;
  std::size_t i = file.NextLine();
  for (; i < lines.size(); ++i) {
    const std::string_view line = LineText(file, i, scrambled, buffer);
    if (!line.empty() && line[0] == '[') break;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    AssignKey(AppendText(SectionNames), line.substr(0, eq));
    AppendText(SectionValues).assign(Trimmed(line.substr(eq + 1)));
  }
  file.SetNextLine(i);
  SectionNames[0] = std::to_string(SectionNames.size() - 1);
  SectionTableChanged();
  return static_cast<int>(SectionNames.size()) - 1;
}

bool FindSectionValue(std::string_view name, int& position, std::string& value) {
  const int count = static_cast<int>(SectionNames.size()) - 1;
  // An empty table (a group a scenario keeps no lines of) holds no name.
  if (count < 1) {
    position = 0;
    return false;
  }
  const int start = (position >= 0 && position < count) ? position : 0;
  // The first pair after start holding the name, else the first of the table.
  auto find = [&] {
    const auto [first, last] = IndexedPositions(name);
    if (first == last) return 0;
    const int* next = std::upper_bound(first, last, start);
    return next != last ? *next : *first;
  };
  int found = find();
  if (found >= 1 && !EqualsUpper(name, SectionNames[static_cast<std::size_t>(found)])) {
    SectionTableChanged();  // the table was refilled without notice
    found = find();
  }
  if (found >= 1 && found < static_cast<int>(SectionValues.size())) {
    position = found;
    value = SectionValues[static_cast<std::size_t>(found)];
    return true;
  }
  position = 0;
  return false;
}

void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message) {
  if (!FindSectionValue(name, position, value)) message = "Can't find variable name " + name;
}

void ReadNamedInteger(KeywordFile& file, const std::string& name, std::int16_t& value, int& status,
                      bool scrambled) {
  status = 1;
  std::string_view line;
  if (!file.ReadLine(line)) return;
  std::string deciphered;
  if (scrambled) line = deciphered = DecipherLine(std::string(line), 1);
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  if (Trimmed(line.substr(0, equals)) != name) return;
  const std::string_view text = Trimmed(line.substr(equals + 1));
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
