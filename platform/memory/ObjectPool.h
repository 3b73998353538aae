#pragma once
// ObjectPool: the memory of a model's many objects of one size (pipes, junctions and their type
// objects, the solver's legs). A large model holds tens of thousands of them and the run's set-up
// passes over all of them again and again, so where they lie decides how many page and cache
// misses a pass takes. The pool keeps them in large blocks that the system is asked, before they
// are first touched, to back with large pages; objects of one size come from runs of their own
// inside a block, in the order they are made. Freed objects go to a list of their size and are
// handed out again first, so closing a model and opening another reuses the memory; the blocks
// themselves are kept for the program's life.
//
// A class takes its objects from the pool by declaring the class allocation functions below (see
// CPipe); a shared object takes it through ObjectPool::Allocator with std::allocate_shared.
// Objects above kLargest bytes, or aligned to more than kAlignment, come from the C++ heap as
// usual. In a build with the address checks everything comes from the C++ heap, so that a
// freed or overrun object is still caught.
//
// Safe to call from any thread.
#include <cstddef>
#include <new>

namespace ObjectPool {

inline constexpr std::size_t kLargest = 4096;   // larger objects come from the heap
inline constexpr std::size_t kAlignment = 64;   // alignments up to this one are kept

// `bytes` of memory aligned to `alignment` (a power of two), from the pool when they fit in it and
// from the C++ heap otherwise; throws std::bad_alloc when the system has none left.
void* Allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
// Gives back memory from Allocate with the same size and alignment; nullptr is ignored.
void Release(void* memory, std::size_t bytes, std::size_t alignment = alignof(std::max_align_t)) noexcept;

// What the pool holds: the blocks it took from the system, and of them the bytes handed out now
// and the bytes on the free lists.
struct Usage {
  std::size_t blockBytes = 0;
  std::size_t inUseBytes = 0;
  std::size_t freeListBytes = 0;
};
Usage CurrentUsage();

// Whether the pool hands out memory of its own in this build (false in a build with the address
// checks, where it passes everything to the C++ heap).
bool Pooling();

// The pool as a standard allocator, for std::allocate_shared (which sizes one block for the
// object and its reference counts) and containers of few elements.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() noexcept = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T), alignof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace ObjectPool
