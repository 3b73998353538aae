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
  Dissector(int n, const int* outer, const int* inner) : outer_(outer), inner_(inner), member_(AtUnknown(n), 0) {
    for (Structure& s : structures_) {
      s.reached.reserve(AtUnknown(n));
      s.visit.assign(AtUnknown(n), 0);
      s.level.assign(AtUnknown(n), 0);
    }
    pending_.reserve(AtUnknown(n));
    others_.reserve(AtUnknown(n));
  }

  // Orders the unknowns 0 .. n - 1 (any number of connected parts) after those already ordered.
  void Order(int n, std::vector<int>& sequence) {
    for (int u = 0; u < n; ++u) pending_.push_back(u);
    tasks_.push_back({0, n, true});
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
      // Its connected parts in their turn: the first one is split here, the others wait.
      const int stamp = ++stamp_;
      for (int q = task.begin; q < task.end; ++q) member_[AtUnknown(pending_[AtUnknown(q)])] = stamp;
      current_ = 0;
      Levels(pending_[AtUnknown(task.begin)], stamp, structures_[0]);
      const Structure& first = structures_[0];
      others_.clear();
      if (static_cast<int>(first.reached.size()) < task.end - task.begin) {
        for (int q = task.begin; q < task.end; ++q) {
          const int u = pending_[AtUnknown(q)];
          if (first.visit[AtUnknown(u)] != first.stamp) others_.push_back(u);
        }
      }
      pending_.resize(AtUnknown(task.begin));
      if (!others_.empty()) Push(others_, true);
      Split(stamp, sequence);
    }
  }

 private:
  // A level structure: the unknowns in level order, each level's start (then the end), and the
  // level of each unknown it reached (those whose visit is its stamp).
  struct Structure {
    std::vector<int> reached;
    std::vector<int> start;
    std::vector<int> visit;
    std::vector<int> level;
    int stamp = 0;
    int Depth() const { return static_cast<int>(start.size()) - 1; }
  };
  // A part to order, or a set of unknowns to append as it is: pending_[begin] .. pending_[end - 1].
  struct Task {
    int begin;
    int end;
    bool split;
  };

  const int* outer_;
  const int* inner_;
  std::vector<int> member_;  // the stamp of the part an unknown belongs to
  Structure structures_[2];  // the structure in use (current_) and a candidate
  int current_ = 0;
  int stamp_ = 0;
  int visits_ = 0;
  std::vector<int> pending_;
  std::vector<Task> tasks_;
  std::vector<int> others_, before_, after_, splitting_;

  void Push(const std::vector<int>& unknowns, bool split) {
    const int begin = static_cast<int>(pending_.size());
    pending_.insert(pending_.end(), unknowns.begin(), unknowns.end());
    tasks_.push_back({begin, static_cast<int>(pending_.size()), split});
  }

  int Degree(int u) const { return outer_[u + 1] - outer_[u]; }

  // The level structure from root among the unknowns stamped 'stamp' into s. Returns the number
  // of levels.
  int Levels(int root, int stamp, Structure& s) {
    s.reached.clear();
    s.start.clear();
    s.stamp = ++visits_;
    const int visit = s.stamp;
    int* const level = s.level.data();
    int* const seen = s.visit.data();
    const int* const member = member_.data();
    s.reached.push_back(root);
    seen[root] = visit;
    level[root] = 0;
    for (std::size_t q = 0; q < s.reached.size(); ++q) {
      const int u = s.reached[q];
      const int next = level[u] + 1;
      if (static_cast<int>(s.start.size()) == next - 1) s.start.push_back(static_cast<int>(q));
      for (int k = outer_[u]; k < outer_[u + 1]; ++k) {
        const int v = inner_[k];
        if (member[v] != stamp || seen[v] == visit) continue;
        seen[v] = visit;
        level[v] = next;
        s.reached.push_back(v);
      }
    }
    s.start.push_back(static_cast<int>(s.reached.size()));
    return s.Depth();
  }

  // Splits the connected part stamped 'stamp' whose level structure is the current one: its two
  // sides go on the tasks to be split before the unknowns that split them are appended.
  void Split(int stamp, std::vector<int>& sequence) {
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
      if (Levels(root, stamp, structures_[1 - current_]) <= depth) break;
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
          reachesNext = member_[AtUnknown(v)] == stamp && level[v] == split + 1;
        }
        (reachesNext ? splitting_ : before_).push_back(u);
      }
    }
    Push(splitting_, false);
    Push(after_, true);
    Push(before_, true);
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
