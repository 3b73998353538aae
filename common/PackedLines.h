#pragma once
// PackedLines: a list of text lines held compressed, a block of lines at a time. Record lines of
// one kind repeat most of their fields, so a block shrinks to a small part of its text. Lines
// are added at the end into an open block, which is compressed when it fills.
//
// Reading a line expands its block, and the block read last stays expanded: a walk in order
// expands each block once. Reading is therefore not safe from two threads at once.
//
// It reads as a vector of strings whose elements are given by value; set() replaces one.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

class PackedLines {
 public:
  // Lines per compressed block.
  static constexpr std::size_t kBlockLines = 64;

  PackedLines() = default;
  PackedLines(std::size_t count, const std::string& value) { assign(count, value); }
  PackedLines(const PackedLines& other);
  PackedLines& operator=(const PackedLines& other);
  PackedLines(PackedLines&& other) noexcept;
  PackedLines& operator=(PackedLines&& other) noexcept;
  ~PackedLines() = default;

  std::size_t size() const noexcept { return packedCount_ + open_.size(); }
  bool empty() const noexcept { return size() == 0; }

  // Line i; "" outside the list.
  std::string operator[](std::size_t i) const;
  void push_back(std::string line);
  void assign(std::size_t count, const std::string& value);
  // Replaces line i; nothing outside the list.
  void set(std::size_t i, std::string line);
  // Removes line i; nothing outside the list.
  void erase(std::size_t i);
  void clear();

  // Every line, in order.
  std::vector<std::string> Lines() const;
  // The bytes the list holds for its lines (compressed blocks and the open block's text).
  std::size_t HeldBytes() const;

  // Packing keeps a compression stream per thread for the next block. After a burst of packing
  // (a model file read) this gives its memory back; the next block packed sets one up again.
  static void ReleaseCompressor();

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator(const PackedLines* list, std::size_t at) : list_(list), at_(at) {}
    std::string operator*() const { return (*list_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++at_;
      return was;
    }
    const_iterator operator+(std::size_t n) const { return const_iterator(list_, at_ + n); }
    bool operator==(const const_iterator& other) const { return at_ == other.at_ && list_ == other.list_; }
    bool operator!=(const const_iterator& other) const { return !(*this == other); }

   private:
    const PackedLines* list_;
    std::size_t at_;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

 private:
  struct Block {
    std::string packed;        // the compressed text of the block's lines
    std::uint32_t count = 0;   // lines in the block
    std::uint32_t plainSize = 0;
  };
  // A block's text expanded: the lines one after another, with where each starts and ends.
  struct Plain {
    std::string text;
    std::vector<std::uint32_t> ends;  // end of each line in text; a line starts where the last ended
    std::size_t count() const { return ends.size(); }
    std::string Line(std::size_t k) const {
      const std::uint32_t from = k == 0 ? 0 : ends[k - 1];
      return text.substr(from, ends[k] - from);
    }
  };
  static Block Pack(const std::vector<std::string>& lines);
  static Plain Unpack(const Block& block);
  // The lines of block b as a list.
  std::vector<std::string> LinesOf(std::size_t b) const;
  // The block that holds line i (i below packedCount_).
  std::size_t BlockOf(std::size_t i) const;
  // Block b expanded, once, and kept until another block is read.
  const Plain& Expanded(std::size_t b) const;
  void RenumberFrom(std::size_t b);
  void Forget() const;

  std::vector<Block> blocks_;
  std::vector<std::size_t> starts_;  // first line of each block
  std::size_t packedCount_ = 0;
  std::vector<std::string> open_;    // the last lines, not yet compressed
  mutable std::size_t expandedBlock_ = static_cast<std::size_t>(-1);
  mutable Plain expanded_;
};
