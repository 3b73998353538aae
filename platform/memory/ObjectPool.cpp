#include "platform/memory/ObjectPool.h"

#include <atomic>
#include <cstdint>
#include <thread>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define RUREVUV_POOL_TO_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUREVUV_POOL_TO_HEAP 1
#endif
#endif

namespace ObjectPool {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;  // one large page of the processor
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kLargest / kGranule + 1;
// The run a size takes from a block at a time: short for the first objects of a size, so that
// a small model spreads over few pages, and doubling up to the longest as more are made.
constexpr std::size_t kFirstRun = std::size_t{16} << 10;
constexpr std::size_t kLongestRun = std::size_t{256} << 10;

constexpr std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

// The distance between two objects of a size: a multiple of the granule, of a cache line for
// objects of more than a few lines (so that each starts on a line, as the heap would not place
// them), and of the alignment asked for. Every slot of a run is then aligned as its size asks,
// runs starting on a cache line.
constexpr std::size_t Stride(std::size_t bytes, std::size_t alignment) {
  std::size_t stride = RoundUp(bytes == 0 ? 1 : bytes, kGranule);
  if (stride > 4 * kAlignment) stride = RoundUp(stride, kAlignment);
  return RoundUp(stride, alignment);
}

bool FitsPool(std::size_t bytes, std::size_t alignment) {
#if defined(RUREVUV_POOL_TO_HEAP)
  (void)bytes;
  (void)alignment;
  return false;
#else
  return alignment <= kAlignment && Stride(bytes, alignment) <= kLargest;
#endif
}

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;  // freed slots, the last freed first
  char* next = nullptr;      // the current run's first slot not yet handed out
  char* end = nullptr;
  std::size_t runBytes = 0;  // the length of the next run
};

// Everything is trivially destroyed, so the pool outlives every object freed while the program
// ends (static lists of models destroyed after it).
struct Pool {
  std::atomic_flag busy;
  SizeClass classes[kClasses];
  char* blockNext = nullptr;
  char* blockEnd = nullptr;
  Usage usage;
};

constinit Pool pool;

// The pool's lock, held for a few instructions at a time: objects are made and freed on the main
// thread, so it is almost never contended.
class Hold {
 public:
  Hold() {
    while (pool.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  ~Hold() { pool.busy.clear(std::memory_order_release); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

// A new block from the system, aligned to its own size so that it is one large page, asked for
// large pages before any of it is touched. Null when the system gave none.
char* NewBlock() {
  void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  char* const start = static_cast<char*>(mapped);
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(start);
  char* const block = start + (RoundUp(at, kBlockBytes) - at);
  if (block != start) munmap(start, static_cast<std::size_t>(block - start));
  char* const tail = block + kBlockBytes;
  const std::size_t tailBytes = static_cast<std::size_t>(start + 2 * kBlockBytes - tail);
  if (tailBytes != 0) munmap(tail, tailBytes);
#if defined(MADV_HUGEPAGE)
  // Where the system has no large pages (or they are off), the block stays in small pages.
  madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
  return block;
}

// Starts a new run of `size` in the current block, or in a new one when the current block's rest
// does not hold one slot. False when the system gave no memory.
bool NewRun(SizeClass& size, std::size_t stride) {
  if (size.runBytes == 0) size.runBytes = kFirstRun;
  const std::size_t wanted = RoundUp(size.runBytes < stride ? stride : size.runBytes, stride);
  pool.blockNext = pool.blockNext + (RoundUp(reinterpret_cast<std::uintptr_t>(pool.blockNext), kAlignment) -
                                     reinterpret_cast<std::uintptr_t>(pool.blockNext));
  if (pool.blockNext == nullptr || pool.blockNext > pool.blockEnd ||
      static_cast<std::size_t>(pool.blockEnd - pool.blockNext) < stride) {
    char* const block = NewBlock();
    if (block == nullptr) return false;
    pool.blockNext = block;
    pool.blockEnd = block + kBlockBytes;
    pool.usage.blockBytes += kBlockBytes;
  }
  const std::size_t rest = static_cast<std::size_t>(pool.blockEnd - pool.blockNext);
  const std::size_t run = wanted <= rest ? wanted : rest / stride * stride;
  size.next = pool.blockNext;
  size.end = pool.blockNext + run;
  pool.blockNext += run;
  if (size.runBytes < kLongestRun) size.runBytes *= 2;
  return true;
}

}  // namespace

void* Allocate(std::size_t bytes, std::size_t alignment) {
  if (!FitsPool(bytes, alignment)) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes, std::align_val_t{alignment});
    return ::operator new(bytes);
  }
  const std::size_t stride = Stride(bytes, alignment);
  {
    const Hold hold;
    SizeClass& size = pool.classes[stride / kGranule];
    void* slot = nullptr;
    if (size.free != nullptr) {
      slot = size.free;
      size.free = size.free->next;
      pool.usage.freeListBytes -= stride;
    } else if (size.next != size.end || NewRun(size, stride)) {
      slot = size.next;
      size.next += stride;
    }
    if (slot != nullptr) {
      pool.usage.inUseBytes += stride;
      return slot;
    }
  }
  throw std::bad_alloc();
}

void Release(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
  if (memory == nullptr) return;
  if (!FitsPool(bytes, alignment)) {
    // The unsized forms: not every compiler declares the sized ones by default.
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
      ::operator delete(memory, std::align_val_t{alignment});
    } else {
      ::operator delete(memory);
    }
    return;
  }
  const std::size_t stride = Stride(bytes, alignment);
  const Hold hold;
  SizeClass& size = pool.classes[stride / kGranule];
  FreeSlot* const slot = static_cast<FreeSlot*>(memory);
  slot->next = size.free;
  size.free = slot;
  pool.usage.inUseBytes -= stride;
  pool.usage.freeListBytes += stride;
}

Usage CurrentUsage() {
  const Hold hold;
  return pool.usage;
}

bool Pooling() { return FitsPool(1, 1); }

}  // namespace ObjectPool
