// Bookmarks: kept once per number and kind, removed by number or index, renumbered with their
// object, and stepped through in a circle.
#include <gtest/gtest.h>

#include "common/CBookmark.h"

namespace {

TEST(Bookmarks, OnePerNumberAndKindInTheOrderAdded) {
  CBookmark marks;
  marks.AddBookmark(3, CBookmark::kPipe);
  marks.AddBookmark(3, CBookmark::kPipe);
  marks.AddBookmark(3, CBookmark::kJunction);
  marks.AddBookmark(8, CBookmark::kPipe);
  ASSERT_EQ(marks.NumBookmarks(), 3);
  EXPECT_EQ(marks.GetBookmarkIndex(3, CBookmark::kJunction), 2);
  EXPECT_EQ(marks.BookmarkTag(0), 0);
  EXPECT_EQ(marks.BookmarkObjType(4), 0);

  marks.ChangeBookmarkTag(3, 30, CBookmark::kJunction);
  EXPECT_EQ(marks.BookmarkTag(2), 30);
  EXPECT_EQ(marks.BookmarkTag(1), 3);  // the pipe of the same number keeps it

  for (const std::int16_t outside : {0, 4, -1}) {
    marks.RemoveBookmark(outside, 0);
    EXPECT_EQ(marks.NumBookmarks(), 3) << outside;
  }
  marks.RemoveBookmark(3, CBookmark::kPipe);
  ASSERT_EQ(marks.NumBookmarks(), 2);
  EXPECT_EQ(marks.BookmarkTag(1), 30);
  marks.RemoveBookmark(2, 0);
  EXPECT_EQ(marks.NumBookmarks(), 1);
}

TEST(Bookmarks, StepsWrapAroundBothWays) {
  CBookmark marks;
  EXPECT_EQ(marks.NextBookmarkPosition(), 0);
  EXPECT_EQ(marks.PreviousBookmarkPosition(), 0);
  for (std::int16_t n = 1; n <= 3; ++n) marks.AddBookmark(n, CBookmark::kPipe);
  EXPECT_EQ(marks.PreviousBookmarkPosition(), 3);  // from none, back goes to the last
  EXPECT_EQ(marks.NextBookmarkPosition(), 1);
  EXPECT_EQ(marks.NextBookmarkPosition(), 2);
  EXPECT_EQ(marks.PreviousBookmarkPosition(), 1);
  EXPECT_EQ(marks.PreviousBookmarkPosition(), 3);
  marks.ClearAllBookmarks();
  EXPECT_EQ(marks.CyclePosition(), 3);  // clearing keeps the position
  EXPECT_EQ(marks.NextBookmarkPosition(), 0);
}

}  // namespace
