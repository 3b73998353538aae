#include "model/junctions/JctPipeValues.h"

JctPipeValues::JctPipeValues(int columns, std::int16_t maxPipes)
    : columns_(columns < 0 ? 0 : columns), maxPipes_(maxPipes < 0 ? std::int16_t{0} : maxPipes) {}

void JctPipeValues::Make() {
  if (values_.empty()) values_.assign(static_cast<std::size_t>(columns_) * (static_cast<std::size_t>(maxPipes_) + 1), 0.0f);
}

void JctPipeValues::Clear() { std::vector<float>().swap(values_); }

float JctPipeValues::Get(int column, std::int16_t slot, std::int16_t count) const {
  if (column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot) || values_.empty()) return 0.0f;
  return values_[At(column, slot)];
}

void JctPipeValues::Set(int column, std::int16_t slot, std::int16_t count, float value) {
  if (column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot)) return;
  if (values_.empty()) {
    if (value == 0.0f) return;
    Make();
  }
  values_[At(column, slot)] = value;
}

void JctPipeValues::ClearSlot(std::int16_t slot) {
  if (!IsSlot(slot) || values_.empty()) return;
  for (int c = 0; c < columns_; ++c) values_[At(c, slot)] = 0.0f;
}

void JctPipeValues::Shift(std::int16_t from, std::int16_t to) {
  if (from <= 0 || to <= 0) {
    if (to > 0) ClearSlot(to);
    return;
  }
  if (!IsSlot(from) || !IsSlot(to) || from == to || values_.empty()) return;
  for (int c = 0; c < columns_; ++c) {
    const float moved = values_[At(c, from)];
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
    const float value = c < other.Columns() && other.IsSlot(from) && !other.values_.empty() ? other.values_[other.At(c, from)] : 0.0f;
    if (values_.empty() && value == 0.0f) continue;
    Make();
    values_[At(c, to)] = value;
  }
}
