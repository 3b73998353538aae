#pragma once
// Values a junction type keeps per connected pipe (loss factors, elevation deltas, depths),
// one column per value, indexed by the junction's pipe slot 1 to the type's pipe limit.
#include <cstdint>
#include <memory>

class JctPipeValues {
 public:
  JctPipeValues(int columns, std::int16_t maxPipes);
  JctPipeValues(const JctPipeValues& other);
  JctPipeValues& operator=(const JctPipeValues& other);
  JctPipeValues(JctPipeValues&&) noexcept = default;
  JctPipeValues& operator=(JctPipeValues&&) noexcept = default;
  ~JctPipeValues() = default;

  // The slots a junction of `pipes` connected pipes keeps values for: one per pipe, and one for a
  // junction without pipes (the global junction edit's template, whose single row "All" stands
  // for every pipe of the junctions it is applied to).
  static std::int16_t SlotsFor(std::int16_t pipes) { return pipes > 0 ? pipes : std::int16_t{1}; }
  // The slots a copy from a junction of sourcePipes pipes into one of ownPipes carries: the
  // source's, and the template's one set only into another junction without pipes (a junction
  // with pipes keeps its own values when a pipeless source, a database component, is applied).
  static std::int16_t CopiedSlots(std::int16_t sourcePipes, std::int16_t ownPipes) {
    return sourcePipes > 0 ? sourcePipes : ownPipes > 0 ? std::int16_t{0} : std::int16_t{1};
  }

  std::int16_t MaxPipes() const { return maxPipes_; }
  int Columns() const { return columns_; }
  // Every value 0 again.
  void Clear();
  // The value of a slot, 0 outside 1..count; a write outside 1..count is ignored. Inline: a
  // run's set-up reads the elevation deltas of every junction's pipes several times.
  float Get(int column, std::int16_t slot, std::int16_t count) const {
    if (!values_ || column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot)) return 0.0f;
    return values_[At(column, slot)];
  }
  void Set(int column, std::int16_t slot, std::int16_t count, float value);
  // False while no value was set other than 0 since the values were made or cleared: all are 0.
  bool HoldsValues() const { return values_ != nullptr; }
  // A slot's values reset to 0 (slot within 1..MaxPipes).
  void ClearSlot(std::int16_t slot);
  // Moves the values of slot from to slot to, the slots between moving one place toward from
  // (a rotation); from or to 0 or less clears to (when it is a slot) instead.
  void Shift(std::int16_t from, std::int16_t to);
  // Copies the values of slot from of another object into slot to.
  void CopySlot(const JctPipeValues& other, std::int16_t from, std::int16_t to);

 private:
  bool IsSlot(std::int16_t slot) const { return slot >= 1 && slot <= maxPipes_; }
  std::size_t At(int column, std::int16_t slot) const {
    return static_cast<std::size_t>(column) * (static_cast<std::size_t>(maxPipes_) + 1) + static_cast<std::size_t>(slot);
  }
  // Made by the first value other than 0: most junctions keep every value 0.
  void Make();
  std::size_t Size() const {
    return static_cast<std::size_t>(columns_) * (static_cast<std::size_t>(maxPipes_) + 1);
  }
  std::unique_ptr<float[]> values_;  // [column][slot] one column after another, slot 0 unused; null: all 0
  std::int16_t columns_;
  std::int16_t maxPipes_;
};
