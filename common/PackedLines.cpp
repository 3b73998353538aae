/*
 * Holds a long list of text lines in memory, mostly compressed. New lines collect as plain strings
 * in open_ until there are kBlockLines of them, then become one deflated block. Indexes below
 * packedCount_ lie in blocks, located through starts_, the index of each block's first line; later
 * ones lie in open_. Indexed reads keep the last expanded block, so neighbouring lines share one
 * unpacking. Changing a packed line repacks its whole block and drops that copy.
 */
#include "common/PackedLines.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Fast compression: lines are packed while a model file is read. The blocks live only in memory,
// so they are raw streams without zlib's header and checksum.
constexpr int kLevel = Z_BEST_SPEED;
// Negative is zlib's sign for a raw stream, and 15 means a 32 KB window. Expand must pass the same
// value, or inflate would look for a header.
constexpr int kRawWindowBits = -15;

// One compression stream per thread, reset for each block: setting one up costs more than packing
// a block of lines.
class Deflater {
 public:
  Deflater() {
    ready_ = deflateInit2(&stream_, kLevel, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }
  // zlib's internal state points back to its z_stream, so the object must neither be copied nor
  // moved; ThreadDeflater therefore holds it by pointer.
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Packs `plain` into `out`; false when it cannot.
  bool Pack(const std::string& plain, std::string& out) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) return false;
    // Room for the worst case, so that a single deflate call can finish the stream; anything but
    // Z_STREAM_END then counts as failure.
    out.resize(deflateBound(&stream_, static_cast<uLong>(plain.size())));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream_.avail_in = static_cast<uInt>(plain.size());
    stream_.next_out = reinterpret_cast<Bytef*>(out.data());
    stream_.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return false;
    out.resize(stream_.total_out);
    return true;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

// This thread's stream, set up on first use; Release gives its memory back (about 270 KB).
std::unique_ptr<Deflater>& ThreadDeflater() {
  thread_local std::unique_ptr<Deflater> deflater;
  return deflater;
}

// Expands a raw stream into exactly `plain.size()` bytes; false when it does not fill them exactly.
bool Expand(const std::string& packed, std::string& plain) {
  z_stream stream{};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(plain.data());
  stream.avail_out = static_cast<uInt>(plain.size());
  const int result = inflate(&stream, Z_FINISH);
  // Both tests are needed: the stream must end, and it must have filled the buffer that the caller
  // sized from the block's plainSize.
  const bool whole = result == Z_STREAM_END && stream.total_out == plain.size();
  inflateEnd(&stream);
  return whole;
}

// Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC 02,
// and 0 is a single zero byte.
void PutLength(std::string& out, std::size_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7f) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
}

// The length at `at`, which moves past it; false when the text ends first.
bool TakeLength(const std::string& in, std::size_t& at, std::size_t& n) {
  n = 0;
  // The shift limit stops after ten bytes, enough for 64 bits, so a run of continuation bytes
  // cannot shift out of range.
  for (unsigned shift = 0; at < in.size() && shift < 64; shift += 7) {
    const auto byte = static_cast<unsigned char>(in[at++]);
    n |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

}  // namespace

PackedLines::PackedLines(const PackedLines& other)
    : blocks_(other.blocks_), starts_(other.starts_), packedCount_(other.packedCount_), open_(other.open_) {}

PackedLines& PackedLines::operator=(const PackedLines& other) {
  if (this == &other) return *this;
  blocks_ = other.blocks_;
  starts_ = other.starts_;
  packedCount_ = other.packedCount_;
  open_ = other.open_;
  // The expanded copy is known only by its block number, which now names a different block.
  Forget();
  return *this;
}

PackedLines::PackedLines(PackedLines&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      starts_(std::move(other.starts_)),
      packedCount_(other.packedCount_),
      open_(std::move(other.open_)) {
  // packedCount_ was merely copied, so without this the source would still claim lines whose
  // blocks have moved away.
  other.clear();
}

PackedLines& PackedLines::operator=(PackedLines&& other) noexcept {
  if (this == &other) return *this;
  blocks_ = std::move(other.blocks_);
  starts_ = std::move(other.starts_);
  packedCount_ = other.packedCount_;
  open_ = std::move(other.open_);
  Forget();
  other.clear();
  return *this;
}

PackedLines::Block PackedLines::Pack(const std::vector<std::string>& lines) {
  // The lengths of the lines first, then their texts one after another.
  std::string plain;
  std::size_t total = 0;
  // Three bytes cover the length of a line below 2 MB (2^21 bytes). This is only an estimate for
  // reserve; longer lines just make the text grow.
  for (const std::string& line : lines) total += line.size() + 3;
  plain.reserve(total);
  for (const std::string& line : lines) PutLength(plain, line.size());
  for (const std::string& line : lines) plain += line;
  if (plain.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many lines in a block");
  Block block;
  block.count = static_cast<std::uint32_t>(lines.size());
  block.plainSize = static_cast<std::uint32_t>(plain.size());
  std::unique_ptr<Deflater>& deflater = ThreadDeflater();
  if (!deflater) deflater = std::make_unique<Deflater>();
  if (!deflater->Pack(plain, block.packed)) throw std::bad_alloc();
  // Gives back the slack of the worst-case buffer, which would otherwise stay with the block.
  block.packed.shrink_to_fit();
  return block;
}

// Affects the calling thread alone; the next Pack there sets up a new stream.
void PackedLines::ReleaseCompressor() { ThreadDeflater().reset(); }

PackedLines::Plain PackedLines::Unpack(const Block& block) {
  const auto damaged = [] { return std::runtime_error("a block of packed lines is damaged"); };
  Plain plain;
  plain.text.resize(block.plainSize);
  if (!Expand(block.packed, plain.text)) throw damaged();
  // The lengths become the ends of the lines, counted from the first line's text.
  plain.ends.reserve(block.count);
  std::size_t at = 0, end = 0;
  for (std::uint32_t k = 0; k < block.count; ++k) {
    std::size_t n = 0;
    // Lines "ab", "" and "c" are stored as 02 00 01 followed by "abc", and give the ends 2, 2, 3.
    // A length beyond the whole text is refused at once, which also keeps the sum from wrapping.
    if (!TakeLength(plain.text, at, n) || n > plain.text.size()) throw damaged();
    end += n;
    plain.ends.push_back(static_cast<std::uint32_t>(end));
  }
  // The lengths must account for exactly the bytes that follow them.
  if (end != plain.text.size() - at) throw damaged();
  plain.text.erase(0, at);
  return plain;
}

std::vector<std::string> PackedLines::LinesOf(std::size_t b) const {
  const Plain& plain = Expanded(b);
  std::vector<std::string> lines;
  lines.reserve(plain.count());
  for (std::size_t k = 0; k < plain.count(); ++k) lines.push_back(plain.Line(k));
  return lines;
}

std::size_t PackedLines::BlockOf(std::size_t i) const {
  return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
}

const PackedLines::Plain& PackedLines::Expanded(std::size_t b) const {
  if (expandedBlock_ != b) {
    // Dropped before unpacking, so a throw leaves no block marked as expanded. The returned
    // reference holds only until the next Expanded or Forget. As const reads change this copy,
    // threads sharing one object need a lock.
    Forget();
    expanded_ = Unpack(blocks_[b]);
    expandedBlock_ = b;
  }
  return expanded_;
}

void PackedLines::Forget() const {
  expandedBlock_ = static_cast<std::size_t>(-1);
  expanded_ = Plain();
}

std::string PackedLines::operator[](std::size_t i) const {
  if (i >= size()) return std::string();
  if (i >= packedCount_) return open_[i - packedCount_];
  const std::size_t b = BlockOf(i);
  return Expanded(b).Line(i - starts_[b]);
}

void PackedLines::push_back(std::string line) {
  if (open_.empty()) open_.reserve(kBlockLines);
  open_.push_back(std::move(line));
  if (open_.size() < kBlockLines) return;
  // Pack runs before the members change. If it throws, the lines stay readable in open_, and the
  // next push_back tries again with one line more, which is why the count below uses open_.size().
  blocks_.push_back(Pack(open_));
  starts_.push_back(packedCount_);
  packedCount_ += open_.size();
  open_.clear();
}

void PackedLines::assign(std::size_t count, const std::string& value) {
  clear();
  for (std::size_t k = 0; k < count; ++k) push_back(value);
}

void PackedLines::set(std::size_t i, std::string line) {
  if (i >= size()) return;
  if (i >= packedCount_) {
    open_[i - packedCount_] = std::move(line);
    return;
  }
  const std::size_t b = BlockOf(i);
  // Copies of the lines, so they outlive the Forget below.
  std::vector<std::string> lines = LinesOf(b);
  lines[i - starts_[b]] = std::move(line);
  Forget();
  // Replaced only once Pack has succeeded; a throw leaves the old block in place.
  blocks_[b] = Pack(lines);
}

void PackedLines::erase(std::size_t i) {
  if (i >= size()) return;
  if (i >= packedCount_) {
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i - packedCount_));
    return;
  }
  const std::size_t b = BlockOf(i);
  std::vector<std::string> lines = LinesOf(b);
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i - starts_[b]));
  Forget();
  // No empty block is kept, so the starts stay strictly rising and BlockOf finds a single match.
  if (lines.empty()) {
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
  } else {
    blocks_[b] = Pack(lines);
  }
  --packedCount_;
  // The blocks after it start one line earlier.
  RenumberFrom(lines.empty() ? b : b + 1);
}

void PackedLines::RenumberFrom(std::size_t b) {
  for (std::size_t k = b; k < starts_.size(); ++k) --starts_[k];
}

void PackedLines::clear() {
  blocks_.clear();
  starts_.clear();
  packedCount_ = 0;
  open_.clear();
  Forget();
}

std::vector<std::string> PackedLines::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (const Block& block : blocks_) {
    // Unpacked directly, so a full read leaves the block kept for indexed reads as it was.
    const Plain part = Unpack(block);
    for (std::size_t k = 0; k < part.count(); ++k) lines.push_back(part.Line(k));
  }
  lines.insert(lines.end(), open_.begin(), open_.end());
  return lines;
}

// Counts the capacity of the packed and open texts, not the vectors around them, the expanded
// block or the thread's compressor.
std::size_t PackedLines::HeldBytes() const {
  std::size_t bytes = 0;
  for (const Block& block : blocks_) bytes += block.packed.capacity();
  for (const std::string& line : open_) bytes += line.capacity();
  return bytes;
}
