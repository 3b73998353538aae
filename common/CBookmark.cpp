/*
 * Keeps the bookmarks in two parallel vectors, tags_ and kinds_, so adding, removing and clearing
 * must touch both at the same position. Callers see 1-based indexes with 0 for not found, while
 * storage is 0-based, hence the index - 1 in the accessors. The cycle position is a separate
 * cursor that is brought back into range only when it is next stepped. ReadAllBookmarks rebuilds
 * the list through AddBookmark from the text form that SaveAllBookmarks writes.
 */
#include "common/CBookmark.h"

#include "common/CommonNumbers.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

namespace COMPDATA {

CBookmark Bookmarks;

}  // namespace COMPDATA

void CBookmark::AddBookmark(std::int16_t newTag, std::int16_t newObjType) {
  // NumBookmarks casts the size to 16 bits, so the cap has to stay below 32768.
  if (GetBookmarkIndex(newTag, newObjType) > 0 || NumBookmarks() >= kMaxBookmarks) return;
  tags_.push_back(newTag);
  kinds_.push_back(newObjType);
}

std::int16_t CBookmark::BookmarkTag(std::int16_t index) const {
  if (index < 1 || index > NumBookmarks()) return 0;
  return tags_[static_cast<std::size_t>(index - 1)];
}

std::int16_t CBookmark::BookmarkObjType(std::int16_t index) const {
  if (index < 1 || index > NumBookmarks()) return 0;
  return kinds_[static_cast<std::size_t>(index - 1)];
}

void CBookmark::ChangeBookmarkTag(std::int16_t oldTag, std::int16_t newTag, std::int16_t objType) {
  const std::int16_t index = GetBookmarkIndex(oldTag, objType);
  if (index > 0) tags_[static_cast<std::size_t>(index - 1)] = newTag;
}

void CBookmark::ClearAllBookmarks() {
  tags_.clear();
  kinds_.clear();
}

std::int16_t CBookmark::GetBookmarkIndex(std::int16_t findTag, std::int16_t objType) const {
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i] == findTag && kinds_[i] == objType) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

void CBookmark::RemoveBookmark(std::int16_t removeTag, std::int16_t objType) {
  const std::int16_t index = objType == 0 ? removeTag : GetBookmarkIndex(removeTag, objType);
  if (index < 1 || index > NumBookmarks()) return;
  tags_.erase(tags_.begin() + (index - 1));
  kinds_.erase(kinds_.begin() + (index - 1));
}

std::int16_t CBookmark::NextBookmarkPosition() {
  if (NumBookmarks() == 0) {
    cycle_ = 0;
  } else {
    // From 0 the first step lands on 1; with 3 bookmarks the walk goes 1, 2, 3, 1. A position left
    // beyond the end by a removal also returns to 1.
    cycle_ = cycle_ >= NumBookmarks() ? std::int16_t{1} : static_cast<std::int16_t>(cycle_ + 1);
  }
  return cycle_;
}

std::int16_t CBookmark::PreviousBookmarkPosition() {
  if (NumBookmarks() == 0) {
    cycle_ = 0;
  } else {
    // Positions 0 and 1 wrap to the last bookmark, and so does one beyond the end: 5 with 3
    // bookmarks becomes 3.
    cycle_ = cycle_ <= 1 || cycle_ > NumBookmarks() ? NumBookmarks() : static_cast<std::int16_t>(cycle_ - 1);
  }
  return cycle_;
}

void CBookmark::SaveAllBookmarks(std::string& out) const {
  if (tags_.empty()) return;
  out += " \r\n[BOOKMARKS]\r\nNumberOfBookmarks =" + std::to_string(tags_.size()) + "\r\n";
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    out += "Bookmark " + std::to_string(i + 1) + " =" + std::to_string(tags_[i]) + "," + std::to_string(kinds_[i]) +
           "\r\n";
  }
}

void CBookmark::ReadAllBookmarks(std::string& errorText) {
  ClearAllBookmarks();
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue("NumberOfBookmarks", position, value, message);
  const std::int16_t count = position >= 1 ? CommonNumbers::ParseIntegerValue(value) : std::int16_t{0};
  // Every bookmark has a line of its own: numbers beyond the loaded lines are missing without a
  // look, so a hostile count costs no search.
  const std::int32_t lines = static_cast<std::int32_t>(READMOD::SectionNames.size()) - 1;
  // A count of 500 with 3 loaded lines makes three lookups, and the check after the loop then
  // names Bookmark 500.
  for (std::int32_t i = 1; i <= count && i <= lines; ++i) {
    const std::string name = "Bookmark " + std::to_string(i);
    READMOD::GetSectionValue(name, position, value, message);
    if (position < 1) {
      errorText = message;
      continue;
    }
    std::int32_t field = 1;
    std::int16_t tag = 0;
    std::int16_t kind = 0;
    int status = 0;
    // The number is read before the kind, the order in which SaveAllBookmarks writes them.
    READMOD::ReadNextIntegerField(value, field, 0, tag, status);
    READMOD::ReadNextIntegerField(value, field, 0, kind, status);
    // A repeated pair is dropped here, so the list can end up shorter than the stated count.
    AddBookmark(tag, kind);
  }
  if (count > lines) errorText = "Can't find variable name Bookmark " + std::to_string(count);
}
