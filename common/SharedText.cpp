#include "common/SharedText.h"

#include <functional>
#include <mutex>
#include <ostream>
#include <unordered_set>

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

// The kept texts: a node set, so that a text never moves once it is in. Never destroyed, so that
// objects of static lifetime can still read their fields at exit.
struct TextTable {
  std::mutex lock;
  std::unordered_set<std::string, TextHash, TextEqual> texts;
};

TextTable& Table() {
  static TextTable* table = new TextTable;
  return *table;
}

const std::string* InternLocked(std::string_view text) {
  TextTable& table = Table();
  const std::lock_guard<std::mutex> hold(table.lock);
  auto found = table.texts.find(text);
  if (found == table.texts.end()) found = table.texts.emplace(text).first;
  return &*found;
}

}  // namespace

const std::string* SharedText::EmptyText() noexcept {
  static const std::string* const empty = InternLocked(std::string_view());
  return empty;
}

const std::string* SharedText::Intern(std::string_view text) {
  if (text.empty()) return EmptyText();
  // Most fields hold "None" until the engineer gives them a value.
  static const std::string* const none = InternLocked("None");
  if (text == "None") return none;
  return InternLocked(text);
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << *text.text_; }
