/*
 * Stores a column-by-slot table of floats in one block that is allocated when the first value
 * other than 0 arrives, so a null pointer reads as all zeros. Set and CopySlot allocate through
 * Make, which leaves an existing block alone, and Clear drops the block. Columns lie one after
 * another with maxPipes_ + 1 floats each: with a limit of 4, column 1, slot 2 is element 1 * 5 + 2
 * = 7.
 */
#include "model/junctions/JctPipeValues.h"

#include <algorithm>

JctPipeValues::JctPipeValues(int columns, std::int16_t maxPipes)
    : columns_(static_cast<std::int16_t>(std::clamp(columns, 0, 32767))),
      maxPipes_(maxPipes < 0 ? std::int16_t{0} : maxPipes) {}

JctPipeValues::JctPipeValues(const JctPipeValues& other)
    : columns_(other.columns_), maxPipes_(other.maxPipes_) {
  if (other.values_) {
    values_ = std::make_unique<float[]>(Size());
    std::copy_n(other.values_.get(), Size(), values_.get());
  }
}

JctPipeValues& JctPipeValues::operator=(const JctPipeValues& other) {
  // The full copy is built before the old block is released, so a failed allocation leaves this
  // object unchanged.
  if (this != &other) *this = JctPipeValues(other);
  return *this;
}

void JctPipeValues::Make() {
  if (!values_) values_ = std::make_unique<float[]>(Size());  // every value 0
}

void JctPipeValues::Clear() { values_.reset(); }

void JctPipeValues::Set(int column, std::int16_t slot, std::int16_t count, float value) {
  if (column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot)) return;
  if (!values_) {
    if (value == 0.0f) return;
    Make();
  }
  values_[At(column, slot)] = value;
}

void JctPipeValues::ClearSlot(std::int16_t slot) {
  if (!IsSlot(slot) || !values_) return;
  for (int c = 0; c < columns_; ++c) values_[At(c, slot)] = 0.0f;
}

void JctPipeValues::Shift(std::int16_t from, std::int16_t to) {
  if (from <= 0 || to <= 0) {
    if (to > 0) ClearSlot(to);
    return;
  }
  if (!IsSlot(from) || !IsSlot(to) || from == to || !values_) return;
  for (int c = 0; c < columns_; ++c) {
    const float moved = values_[At(c, from)];
    // The loop must start at from, whose value is already saved. Moving 4 to 2 turns a, b, c, d
    // into a, d, b, c.
    if (from > to) {
      for (int k = from; k > to; --k) values_[At(c, static_cast<std::int16_t>(k))] = values_[At(c, static_cast<std::int16_t>(k - 1))];
    } else {
      for (int k = from; k < to; ++k) values_[At(c, static_cast<std::int16_t>(k))] = values_[At(c, static_cast<std::int16_t>(k + 1))];
    }
    values_[At(c, to)] = moved;
  }
}

void JctPipeValues::CopySlot(const JctPipeValues& other, std::int16_t from, std::int16_t to) {
  if (!IsSlot(to)) return;
  for (int c = 0; c < Columns(); ++c) {
    // A column or slot the source lacks counts as 0, so it overwrites an old value here.
    const float value = c < other.Columns() && other.IsSlot(from) && other.values_ ? other.values_[other.At(c, from)] : 0.0f;
    if (!values_ && value == 0.0f) continue;
    Make();
    values_[At(c, to)] = value;
  }
}
