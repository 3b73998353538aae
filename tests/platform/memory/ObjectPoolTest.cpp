// The object pool: every size and alignment it is asked for, freed memory handed out again, no
// memory handed out twice, and the standard allocator form with shared objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/memory/ObjectPool.h"

namespace {

struct Taken {
  char* at;
  std::size_t bytes;
  std::size_t alignment;
};

bool Aligned(const void* p, std::size_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

// Many objects of every size and alignment the pool keeps (and a few it passes to the heap), each
// filled with a pattern of its own: no two overlap, each is aligned, and every pattern is still
// whole after all the others were written and after half of them were freed and taken again.
TEST(ObjectPool, HandsOutAlignedMemoryThatNoOtherObjectShares) {
  std::vector<Taken> taken;
  const std::size_t alignments[] = {1, 8, 16, 32, 64, 128};
  for (std::size_t bytes = 1; bytes <= ObjectPool::kLargest + 200; bytes += bytes < 300 ? 7 : 129) {
    for (const std::size_t alignment : alignments) {
      for (int copy = 0; copy < 3; ++copy) {
        taken.push_back({static_cast<char*>(ObjectPool::Allocate(bytes, alignment)), bytes, alignment});
      }
    }
  }
  const auto fill = [](const Taken& t, std::size_t k) { std::memset(t.at, static_cast<int>(k % 251), t.bytes); };
  const auto whole = [](const Taken& t, std::size_t k) {
    return std::all_of(t.at, t.at + t.bytes, [k](char c) { return static_cast<unsigned char>(c) == k % 251; });
  };
  for (std::size_t k = 0; k < taken.size(); ++k) {
    ASSERT_TRUE(Aligned(taken[k].at, std::max<std::size_t>(taken[k].alignment, 1))) << taken[k].bytes;
    fill(taken[k], k);
  }
  std::vector<std::pair<char*, char*>> spans;
  for (const Taken& t : taken) spans.emplace_back(t.at, t.at + t.bytes);
  std::sort(spans.begin(), spans.end());
  for (std::size_t k = 1; k < spans.size(); ++k) ASSERT_LE(spans[k - 1].second, spans[k].first);

  for (std::size_t k = 0; k < taken.size(); k += 2) {
    ObjectPool::Release(taken[k].at, taken[k].bytes, taken[k].alignment);
    taken[k].at = static_cast<char*>(ObjectPool::Allocate(taken[k].bytes, taken[k].alignment));
    ASSERT_TRUE(Aligned(taken[k].at, taken[k].alignment));
    fill(taken[k], k);
  }
  for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_TRUE(whole(taken[k], k)) << "object " << k;
  for (const Taken& t : taken) ObjectPool::Release(t.at, t.bytes, t.alignment);
}

// An object freed is the next one handed out of its size, and a model closed and opened again
// takes no new blocks: the memory of the first serves the second.
TEST(ObjectPool, ReusesFreedMemoryOfTheSameSize) {
  if (!ObjectPool::Pooling()) GTEST_SKIP() << "this build passes every object to the heap";
  void* first = ObjectPool::Allocate(864);
  ObjectPool::Release(first, 864);
  EXPECT_EQ(ObjectPool::Allocate(864), first);
  ObjectPool::Release(first, 864);

  const auto model = [] {
    std::vector<void*> objects;
    for (int k = 0; k < 20000; ++k) objects.push_back(ObjectPool::Allocate(k % 2 == 0 ? 1152 : 128, 64));
    return objects;
  };
  const auto close = [](const std::vector<void*>& objects) {
    for (std::size_t k = 0; k < objects.size(); ++k) ObjectPool::Release(objects[k], k % 2 == 0 ? 1152 : 128, 64);
  };
  const ObjectPool::Usage before = ObjectPool::CurrentUsage();
  const std::vector<void*> opened = model();
  const ObjectPool::Usage open = ObjectPool::CurrentUsage();
  EXPECT_GE(open.inUseBytes - before.inUseBytes, 10000u * (1152 + 128));
  close(opened);
  const std::vector<void*> reopened = model();
  EXPECT_EQ(ObjectPool::CurrentUsage().blockBytes, open.blockBytes);
  EXPECT_EQ(std::set<void*>(opened.begin(), opened.end()), std::set<void*>(reopened.begin(), reopened.end()));
  close(reopened);
  EXPECT_EQ(ObjectPool::CurrentUsage().inUseBytes, before.inUseBytes);
}

// Objects of one size made one after another lie one after another, as a pass over them in
// creation order reads them.
TEST(ObjectPool, KeepsObjectsOfOneSizeTogetherInTheOrderMade) {
  if (!ObjectPool::Pooling()) GTEST_SKIP() << "this build passes every object to the heap";
  // A size of its own, with no freed objects of other tests to hand out first.
  constexpr std::size_t kBytes = 1088;
  std::vector<char*> pipes;
  std::vector<void*> others;
  for (int k = 0; k < 1000; ++k) {
    pipes.push_back(static_cast<char*>(ObjectPool::Allocate(kBytes, 64)));
    others.push_back(ObjectPool::Allocate(208));  // another size made between them
  }
  int adjacent = 0;
  for (std::size_t k = 1; k < pipes.size(); ++k) adjacent += pipes[k] == pipes[k - 1] + kBytes ? 1 : 0;
  EXPECT_GE(adjacent, 980);
  for (char* p : pipes) ObjectPool::Release(p, kBytes, 64);
  for (void* p : others) ObjectPool::Release(p, 208);
}

// Threads making and freeing objects at once never get the same memory.
TEST(ObjectPool, ThreadsNeverShareAnObject) {
  constexpr int kThreads = 4, kObjects = 4000;
  std::vector<std::vector<void*>> kept(kThreads);
  std::vector<int> damaged(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &kept, &damaged] {
      for (int k = 0; k < kObjects; ++k) {
        auto* own = static_cast<unsigned char*>(ObjectPool::Allocate(96));
        std::memset(own, t + 1, 96);
        void* passing = ObjectPool::Allocate(96);  // made and freed between the kept ones
        ObjectPool::Release(passing, 96);
        kept[static_cast<std::size_t>(t)].push_back(own);
      }
      for (void* p : kept[static_cast<std::size_t>(t)]) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        damaged[static_cast<std::size_t>(t)] += std::all_of(bytes, bytes + 96, [t](unsigned char c) { return c == t + 1; }) ? 0 : 1;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<void*> all;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(damaged[static_cast<std::size_t>(t)], 0) << "thread " << t;
    all.insert(kept[static_cast<std::size_t>(t)].begin(), kept[static_cast<std::size_t>(t)].end());
    for (void* p : kept[static_cast<std::size_t>(t)]) ObjectPool::Release(p, 96);
  }
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kObjects));
}

struct Counted {
  explicit Counted(int v) : value(v) {}
  std::int64_t value;
  char pad[40] = {};
};

// Shared objects made through the allocator are whole and their memory goes back when the last
// owner lets go.
TEST(ObjectPool, AllocatorServesSharedObjects) {
  const ObjectPool::Usage before = ObjectPool::CurrentUsage();
  std::vector<std::shared_ptr<Counted>> shared;
  for (int k = 0; k < 500; ++k) shared.push_back(std::allocate_shared<Counted>(ObjectPool::Allocator<Counted>(), k));
  std::vector<std::shared_ptr<Counted>> copies = shared;
  shared.clear();
  for (int k = 0; k < 500; ++k) ASSERT_EQ(copies[static_cast<std::size_t>(k)]->value, k);
  if (ObjectPool::Pooling()) {
    EXPECT_GT(ObjectPool::CurrentUsage().inUseBytes, before.inUseBytes);
  }
  copies.clear();
  EXPECT_EQ(ObjectPool::CurrentUsage().inUseBytes, before.inUseBytes);
}

}  // namespace
