#include "model/junctions/JctPipeValues.h"

JctPipeValues::JctPipeValues(int columns, std::int16_t maxPipes)
    : maxPipes_(maxPipes < 0 ? std::int16_t{0} : maxPipes),
      values_(static_cast<std::size_t>(columns < 0 ? 0 : columns),
              std::vector<float>(static_cast<std::size_t>(maxPipes_) + 1, 0.0f)) {}

void JctPipeValues::Clear() {
  for (auto& column : values_) column.assign(column.size(), 0.0f);
}

float JctPipeValues::Get(int column, std::int16_t slot, std::int16_t count) const {
  if (column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot)) return 0.0f;
  return values_[static_cast<std::size_t>(column)][static_cast<std::size_t>(slot)];
}

void JctPipeValues::Set(int column, std::int16_t slot, std::int16_t count, float value) {
  if (column < 0 || column >= Columns() || slot < 1 || slot > count || !IsSlot(slot)) return;
  values_[static_cast<std::size_t>(column)][static_cast<std::size_t>(slot)] = value;
}

void JctPipeValues::ClearSlot(std::int16_t slot) {
  if (!IsSlot(slot)) return;
  for (auto& column : values_) column[static_cast<std::size_t>(slot)] = 0.0f;
}

void JctPipeValues::Shift(std::int16_t from, std::int16_t to) {
  if (from <= 0 || to <= 0) {
    if (to > 0) ClearSlot(to);
    return;
  }
  if (!IsSlot(from) || !IsSlot(to) || from == to) return;
  for (auto& column : values_) {
    const float moved = column[static_cast<std::size_t>(from)];
    if (from > to) {
      for (int k = from; k > to; --k) column[static_cast<std::size_t>(k)] = column[static_cast<std::size_t>(k - 1)];
    } else {
      for (int k = from; k < to; ++k) column[static_cast<std::size_t>(k)] = column[static_cast<std::size_t>(k + 1)];
    }
    column[static_cast<std::size_t>(to)] = moved;
  }
}

void JctPipeValues::CopySlot(const JctPipeValues& other, std::int16_t from, std::int16_t to) {
  if (!IsSlot(to)) return;
  for (int c = 0; c < Columns(); ++c) {
    const float value = c < other.Columns() && other.IsSlot(from)
                            ? other.values_[static_cast<std::size_t>(c)][static_cast<std::size_t>(from)]
                            : 0.0f;
    values_[static_cast<std::size_t>(c)][static_cast<std::size_t>(to)] = value;
  }
}
