#include "platform/matrix/Dissection.h"

#include <cstddef>
#include <utility>

namespace matrixlib {

namespace {

std::size_t AtUnknown(int i) { return static_cast<std::size_t>(i); }

// Each side must keep this share of its part's unknowns for a level to split the part; where no
// level does, the middle level splits it.
constexpr double kLeastSide = 0.3;

class Dissector {
 public:
  Dissector(int n, const int* outer, const int* inner)
      : outer_(outer), inner_(inner), member_(AtUnknown(n), 0), level_(AtUnknown(n), -1) {}

  // Orders the unknowns of 'part' (any number of connected parts) after those already ordered.
  void Order(std::vector<int> part, std::vector<int>& sequence) {
    // The work left, last in first out: a part to order, or a set of unknowns to append as it is.
    struct Task {
      std::vector<int> unknowns;
      bool split;
    };
    std::vector<Task> tasks;
    tasks.push_back({std::move(part), true});
    while (!tasks.empty()) {
      Task task = std::move(tasks.back());
      tasks.pop_back();
      if (!task.split) {
        sequence.insert(sequence.end(), task.unknowns.begin(), task.unknowns.end());
        continue;
      }
      if (task.unknowns.empty()) continue;
      // Its connected parts in their turn: the first one is split here, the others wait.
      const int stamp = ++stamp_;
      for (const int u : task.unknowns) member_[AtUnknown(u)] = stamp;
      std::vector<int> connected;
      Levels(task.unknowns.front(), stamp, connected);
      if (connected.size() < task.unknowns.size()) {
        std::vector<int> others;
        others.reserve(task.unknowns.size() - connected.size());
        for (const int u : task.unknowns) {
          if (level_[AtUnknown(u)] == -1) others.push_back(u);
        }
        tasks.push_back({std::move(others), true});
      }
      Split(connected, stamp, tasks);
    }
  }

 private:
  const int* outer_;
  const int* inner_;
  std::vector<int> member_;  // the stamp of the part an unknown belongs to
  std::vector<int> level_;   // -1 outside the level structure being worked on
  std::vector<int> levelStart_;
  int stamp_ = 0;

  // The level structure from root among the unknowns stamped 'stamp', in level order into 'reached'
  // with each level's start into levelStart_ (then the end); the levels stay in level_ until
  // ClearLevels. Returns the number of levels.
  int Levels(int root, int stamp, std::vector<int>& reached) {
    reached.clear();
    levelStart_.clear();
    reached.push_back(root);
    level_[AtUnknown(root)] = 0;
    for (std::size_t q = 0; q < reached.size(); ++q) {
      const int u = reached[q];
      if (static_cast<int>(levelStart_.size()) == level_[AtUnknown(u)]) levelStart_.push_back(static_cast<int>(q));
      for (int k = outer_[u]; k < outer_[u + 1]; ++k) {
        const int v = inner_[k];
        if (member_[AtUnknown(v)] != stamp || level_[AtUnknown(v)] != -1) continue;
        level_[AtUnknown(v)] = level_[AtUnknown(u)] + 1;
        reached.push_back(v);
      }
    }
    levelStart_.push_back(static_cast<int>(reached.size()));
    return static_cast<int>(levelStart_.size()) - 1;
  }
  void ClearLevels(const std::vector<int>& reached) {
    for (const int u : reached) level_[AtUnknown(u)] = -1;
  }

  // Splits a connected part stamped 'stamp' whose level structure 'part' is in level_: its two
  // sides go on the tasks to be split before the unknowns that split them are appended.
  template <class Tasks>
  void Split(std::vector<int>& part, int stamp, Tasks& tasks) {
    const int size = static_cast<int>(part.size());
    int depth = static_cast<int>(levelStart_.size()) - 1;
    // A far end: the unknown of least degree in the last level, taken as the root for as long as
    // that deepens the structure.
    std::vector<int> candidate;
    for (;;) {
      int root = part[AtUnknown(levelStart_[AtUnknown(depth - 1)])];
      for (int q = levelStart_[AtUnknown(depth - 1)]; q < size; ++q) {
        const int u = part[AtUnknown(q)];
        if (outer_[u + 1] - outer_[u] < outer_[root + 1] - outer_[root]) root = u;
      }
      const std::vector<int> starts = levelStart_;
      ClearLevels(part);
      const int candidateDepth = Levels(root, stamp, candidate);
      if (candidateDepth <= depth) {
        // The structure before stays, its levels put back.
        ClearLevels(candidate);
        levelStart_ = starts;
        for (int l = 0; l < depth; ++l) {
          for (int q = levelStart_[AtUnknown(l)]; q < levelStart_[AtUnknown(l) + 1]; ++q) level_[AtUnknown(part[AtUnknown(q)])] = l;
        }
        break;
      }
      part.swap(candidate);
      depth = candidateDepth;
    }
    if (depth < 3) {
      ClearLevels(part);
      for (const int u : part) member_[AtUnknown(u)] = 0;
      tasks.push_back({std::move(part), false});
      return;
    }
    // The splitting level: the smallest with enough on either side, else the middle one.
    int split = 1;
    while (split + 1 < depth - 1 && levelStart_[AtUnknown(split) + 1] <= size / 2) ++split;
    int smallest = size + 1;
    for (int l = 1; l < depth - 1; ++l) {
      const int below = levelStart_[AtUnknown(l)];
      const int above = size - levelStart_[AtUnknown(l) + 1];
      if (below < kLeastSide * size || above < kLeastSide * size) continue;
      const int width = levelStart_[AtUnknown(l) + 1] - below;
      if (width < smallest) {
        smallest = width;
        split = l;
      }
    }
    std::vector<int> before, after, splitting;
    for (const int u : part) {
      const int l = level_[AtUnknown(u)];
      if (l < split) {
        before.push_back(u);
      } else if (l > split) {
        after.push_back(u);
      } else {
        bool reachesNext = false;
        for (int k = outer_[u]; k < outer_[u + 1] && !reachesNext; ++k) {
          const int v = inner_[k];
          reachesNext = member_[AtUnknown(v)] == stamp && level_[AtUnknown(v)] == split + 1;
        }
        (reachesNext ? splitting : before).push_back(u);
      }
    }
    ClearLevels(part);
    for (const int u : part) member_[AtUnknown(u)] = 0;
    tasks.push_back({std::move(splitting), false});
    tasks.push_back({std::move(after), true});
    tasks.push_back({std::move(before), true});
  }
};

}  // namespace

void DissectionOrdering(int n, const int* outer, const int* inner, std::vector<int>& sequence) {
  sequence.clear();
  sequence.reserve(AtUnknown(n));
  if (n < 1) return;
  std::vector<int> all(AtUnknown(n));
  for (int u = 0; u < n; ++u) all[AtUnknown(u)] = u;
  Dissector(n, outer, inner).Order(std::move(all), sequence);
}

}  // namespace matrixlib
