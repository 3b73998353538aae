#include "platform/matrix/Dissection.h"

#include <cstddef>

namespace matrixlib {

namespace {

std::size_t AtUnknown(int i) { return static_cast<std::size_t>(i); }

// Each side must keep this share of its part's unknowns for a level to split the part; where no
// level does, the middle level splits it.
constexpr double kLeastSide = 0.3;

class Dissector {
 public:
  Dissector(int n, const int* outer, const int* inner) : outer_(outer), inner_(inner), mark_(AtUnknown(n), 0) {
    for (Structure& s : structures_) {
      s.reached.reserve(AtUnknown(n));
      s.level.assign(AtUnknown(n), 0);
    }
    pending_.reserve(AtUnknown(n));
    others_.reserve(AtUnknown(n));
  }

  // Orders the unknowns 0 .. n - 1 (any number of connected parts) after those already ordered.
  void Order(int n, std::vector<int>& sequence) {
    for (int u = 0; u < n; ++u) pending_.push_back(u);
    tasks_.push_back({0, n, true, false});
    while (!tasks_.empty()) {
      // The work left, last in first out, each task's unknowns the last ones of pending_.
      const Task task = tasks_.back();
      tasks_.pop_back();
      if (!task.split) {
        sequence.insert(sequence.end(), pending_.begin() + task.begin, pending_.begin() + task.end);
        pending_.resize(AtUnknown(task.begin));
        continue;
      }
      if (task.begin == task.end) continue;
      part_ = ++marks_;
      for (int q = task.begin; q < task.end; ++q) mark_[AtUnknown(pending_[AtUnknown(q)])] = part_;
      if (task.levelsKnown) {
        // The side nearer the root of the structure just split, taken at once: the structure
        // from that root among its unknowns alone is the one it had there.
        Structure& s = structures_[current_];
        s.reached.assign(pending_.begin() + task.begin, pending_.begin() + task.end);
        s.start.clear();
        for (std::size_t q = 0; q < s.reached.size(); ++q) {
          if (static_cast<int>(s.start.size()) == s.level[AtUnknown(s.reached[q])]) s.start.push_back(static_cast<int>(q));
        }
        s.start.push_back(static_cast<int>(s.reached.size()));
        pending_.resize(AtUnknown(task.begin));
        Split(sequence);
        continue;
      }
      // Its connected parts in their turn: the first one is split here, the others wait.
      current_ = 0;
      Levels(pending_[AtUnknown(task.begin)], structures_[0]);
      others_.clear();
      if (static_cast<int>(structures_[0].reached.size()) < task.end - task.begin) {
        for (int q = task.begin; q < task.end; ++q) {
          const int u = pending_[AtUnknown(q)];
          if (mark_[AtUnknown(u)] != part_) others_.push_back(u);
        }
      }
      pending_.resize(AtUnknown(task.begin));
      if (!others_.empty()) Push(others_, true, false);
      Split(sequence);
    }
  }

 private:
  // A level structure: the unknowns in level order, each level's start (then the end), and the
  // level of each unknown it reached.
  struct Structure {
    std::vector<int> reached;
    std::vector<int> start;
    std::vector<int> level;
    int Depth() const { return static_cast<int>(start.size()) - 1; }
  };
  // A part to order, or a set of unknowns to append as it is: pending_[begin] .. pending_[end - 1];
  // levelsKnown where the part is the side nearer the root of the current structure.
  struct Task {
    int begin;
    int end;
    bool split;
    bool levelsKnown;
  };

  const int* outer_;
  const int* inner_;
  // The unknowns of the part being worked on are marked part_ (each new part, and each level
  // structure in it, takes a new mark: a structure marks the unknowns it reaches, and the part is
  // then the unknowns so marked); no other unknown is.
  std::vector<int> mark_;
  int marks_ = 0;
  int part_ = 0;
  Structure structures_[2];  // the structure in use (current_) and a candidate
  int current_ = 0;
  std::vector<int> pending_;
  std::vector<Task> tasks_;
  std::vector<int> others_, before_, after_, splitting_;

  void Push(const std::vector<int>& unknowns, bool split, bool levelsKnown) {
    const int begin = static_cast<int>(pending_.size());
    pending_.insert(pending_.end(), unknowns.begin(), unknowns.end());
    tasks_.push_back({begin, static_cast<int>(pending_.size()), split, levelsKnown});
  }

  int Degree(int u) const { return outer_[u + 1] - outer_[u]; }

  // The level structure from root among the unknowns of the part into s, which then holds the
  // unknowns reached alone. Returns the number of levels.
  int Levels(int root, Structure& s) {
    s.reached.clear();
    s.start.clear();
    const int inPart = part_;
    const int visit = part_ = ++marks_;
    int* const level = s.level.data();
    int* const mark = mark_.data();
    s.reached.push_back(root);
    mark[root] = visit;
    level[root] = 0;
    // Level by level: the unknowns of level l - 1 reach those of level l.
    std::size_t begin = 0;
    for (int l = 1; begin < s.reached.size(); ++l) {
      const std::size_t end = s.reached.size();
      s.start.push_back(static_cast<int>(begin));
      for (std::size_t q = begin; q < end; ++q) {
        const int u = s.reached[q];
        for (int k = outer_[u]; k < outer_[u + 1]; ++k) {
          const int v = inner_[k];
          if (mark[v] != inPart) continue;
          mark[v] = visit;
          level[v] = l;
          s.reached.push_back(v);
        }
      }
      begin = end;
    }
    s.start.push_back(static_cast<int>(s.reached.size()));
    return s.Depth();
  }

  // Splits the connected part whose level structure is the current one: its two sides go on the
  // tasks to be split before the unknowns that split them are appended.
  void Split(std::vector<int>& sequence) {
    // A far end: the unknown of least degree in the last level, taken as the root for as long as
    // that deepens the structure.
    for (;;) {
      const Structure& s = structures_[current_];
      const int depth = s.Depth();
      const int size = static_cast<int>(s.reached.size());
      int root = s.reached[AtUnknown(s.start[AtUnknown(depth - 1)])];
      for (int q = s.start[AtUnknown(depth - 1)]; q < size; ++q) {
        const int u = s.reached[AtUnknown(q)];
        if (Degree(u) < Degree(root)) root = u;
      }
      if (Levels(root, structures_[1 - current_]) <= depth) break;
      current_ = 1 - current_;
    }
    const Structure& s = structures_[current_];
    const int depth = s.Depth();
    const int size = static_cast<int>(s.reached.size());
    if (depth < 3) {
      // Appended at once: the task would be the next one taken.
      sequence.insert(sequence.end(), s.reached.begin(), s.reached.end());
      return;
    }
    // The splitting level: the smallest with enough on either side, else the middle one.
    int split = 1;
    while (split + 1 < depth - 1 && s.start[AtUnknown(split) + 1] <= size / 2) ++split;
    int smallest = size + 1;
    for (int l = 1; l < depth - 1; ++l) {
      const int below = s.start[AtUnknown(l)];
      const int above = size - s.start[AtUnknown(l) + 1];
      if (below < kLeastSide * size || above < kLeastSide * size) continue;
      const int width = s.start[AtUnknown(l) + 1] - below;
      if (width < smallest) {
        smallest = width;
        split = l;
      }
    }
    before_.clear();
    after_.clear();
    splitting_.clear();
    const int* const level = s.level.data();
    for (const int u : s.reached) {
      const int l = level[u];
      if (l < split) {
        before_.push_back(u);
      } else if (l > split) {
        after_.push_back(u);
      } else {
        // The unknowns of the part reached are those of its structure.
        bool reachesNext = false;
        for (int k = outer_[u]; k < outer_[u + 1] && !reachesNext; ++k) {
          const int v = inner_[k];
          reachesNext = mark_[AtUnknown(v)] == part_ && level[v] == split + 1;
        }
        (reachesNext ? splitting_ : before_).push_back(u);
      }
    }
    Push(splitting_, false, false);
    Push(after_, true, false);
    Push(before_, true, true);
  }
};

}  // namespace

void DissectionOrdering(int n, const int* outer, const int* inner, std::vector<int>& sequence) {
  sequence.clear();
  sequence.reserve(AtUnknown(n));
  if (n < 1) return;
  Dissector(n, outer, inner).Order(n, sequence);
}

}  // namespace matrixlib
