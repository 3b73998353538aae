/*
 * Collects text by overwriting a blank-filled buffer at a moving position, and keeps three
 * parallel lists that share one index and one count. The blanks after the position are padding,
 * which Data cuts off.
 */
#include "common/clsString.h"

#include <algorithm>

namespace {
constexpr std::size_t kInitialBuffer = 10000;
constexpr std::size_t kGrowthStep = 1000;
}  // namespace

clsString::clsString() { Clear(); }

void clsString::Clear() {
  buffer_.assign(kInitialBuffer, ' ');
  position_ = 1;
  numArrayItems_ = 0;
  texts_.assign(1, std::string());
  longs_.assign(1, 0);
  singles_.assign(1, 0.0f);
}

void clsString::Add(const std::string& text) {
  const std::size_t start = static_cast<std::size_t>(position_ - 1);
  // The step is the length rounded down to whole thousands plus 1000, so it exceeds the text and
  // one append is enough: 2500 characters add 3000.
  if (buffer_.size() < static_cast<std::size_t>(position_) + text.size()) {
    buffer_.append((text.size() / kGrowthStep) * kGrowthStep + kGrowthStep, ' ');
  }
  std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
  position_ += static_cast<std::int32_t>(text.size());
}

std::string clsString::Data() const {
  return buffer_.substr(0, static_cast<std::size_t>(position_ - 1));
}

void clsString::AddArray(const std::string& text, std::int32_t longValue, float singleValue) {
  // The three lists grow together, so one size check covers them. The first entry takes them from
  // 1 slot to 1001.
  if (static_cast<std::size_t>(numArrayItems_) + 1 >= texts_.size()) {
    const std::size_t room = texts_.size() + kGrowthStep;
    texts_.resize(room);
    longs_.resize(room, 0);
    singles_.resize(room, 0.0f);
  }
  ++numArrayItems_;
  const auto i = static_cast<std::size_t>(numArrayItems_);
  texts_[i] = text;
  longs_[i] = longValue;
  singles_[i] = singleValue;
}

std::string clsString::DataArray(std::int32_t i) const {
  // The check goes by the entry count, since the lists also hold spare slots.
  return InList(i) ? texts_[static_cast<std::size_t>(i)] : std::string();
}

std::int32_t clsString::DataArrayLongData(std::int32_t i) const {
  return InList(i) ? longs_[static_cast<std::size_t>(i)] : 0;
}

float clsString::DataArraySingleData(std::int32_t i) const {
  return InList(i) ? singles_[static_cast<std::size_t>(i)] : 0.0f;
}
