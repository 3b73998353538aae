#pragma once
// CBookmark: the bookmarked pipes and junctions of the model, kept by object number and kind
// (1 junction, 2 pipe) in the order they were added, and the model file's "[BOOKMARKS]" section.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ListControl;
}  // namespace ui

class CBookmark {
 public:
  static constexpr std::int16_t kJunction = 1;
  static constexpr std::int16_t kPipe = 2;
  // Most bookmarks a model holds (a 16-bit count).
  static constexpr std::int16_t kMaxBookmarks = 32000;

  std::int16_t NumBookmarks() const { return static_cast<std::int16_t>(tags_.size()); }
  // Appends a bookmark unless one with the same number and kind exists (or the list is full).
  void AddBookmark(std::int16_t newTag, std::int16_t newObjType);
  // The number and kind of bookmark index (1-based); 0 outside 1..count.
  std::int16_t BookmarkTag(std::int16_t index) const;
  std::int16_t BookmarkObjType(std::int16_t index) const;
  // The bookmark with the old number and that kind takes the new number.
  void ChangeBookmarkTag(std::int16_t oldTag, std::int16_t newTag, std::int16_t objType);
  // Removes every bookmark; the cycle position is kept.
  void ClearAllBookmarks();
  // Index of the first bookmark with that number and kind; 0 when none.
  std::int16_t GetBookmarkIndex(std::int16_t findTag, std::int16_t objType) const;
  // Kind 0: removeTag is a bookmark index; otherwise the bookmark of that number and kind.
  // Out of range: nothing changes. The cycle position is not adjusted.
  void RemoveBookmark(std::int16_t removeTag, std::int16_t objType);
  // Steps the cycle position forward or back, wrapping; 0 when there are no bookmarks.
  std::int16_t NextBookmarkPosition();
  std::int16_t PreviousBookmarkPosition();
  std::int16_t CyclePosition() const { return cycle_; }
  // Steps to the next (direction above 0) or previous bookmark whose object is in the active
  // scenario, passing over the others around the end of the list, each at most once. Returns the
  // index of the bookmark to show; 0 when none can be shown (or a bookmark of another kind ends
  // the walk).
  std::int16_t CycleBookmark(std::int16_t direction);
  // Lists the bookmarks of objects in the active scenario: "J" or "P", the number, a tab and the
  // object's name, with the bookmark's index as the item's data.
  void FillBookmarkList(ui::ListControl& list) const;

  // Appends the section (nothing when there are no bookmarks).
  void SaveAllBookmarks(std::string& out) const;
  // Reads the section already loaded into the keyword reader's table; errorText names the last
  // missing line.
  void ReadAllBookmarks(std::string& errorText);

 private:
  std::vector<std::int16_t> tags_;
  std::vector<std::int16_t> kinds_;
  std::int16_t cycle_ = 0;
};

namespace COMPDATA {

// The model's bookmarks; emptied whenever the project is cleared.
extern CBookmark Bookmarks;

}  // namespace COMPDATA
