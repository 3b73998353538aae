// Bookmarks: kept once per number and kind, removed by number or index, renumbered with their
// object, and stepped through in a circle.
#include <gtest/gtest.h>

#include <memory>

#include "common/CBookmark.h"
#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "tests/support/ProjectFixture.h"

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

class BookmarkWalk : public ProjectFixture {};

// Bookmarks whose objects are not in the active scenario are passed over, each at most once.
TEST_F(BookmarkWalk, StepsOnlyToObjectsOfTheActiveScenario) {
  GLOBAL::PipeList.resize(1);
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::PipeList.back()->UpdateTagOnly(3);
  GLOBAL::NumPipes = 1;
  CBookmark marks;
  marks.AddBookmark(5, CBookmark::kJunction);  // no junction 5 in the scenario
  marks.AddBookmark(3, CBookmark::kPipe);
  EXPECT_EQ(marks.CycleBookmark(1), 2);
  EXPECT_EQ(marks.CycleBookmark(1), 2);
  EXPECT_EQ(marks.CycleBookmark(-1), 2);

  CBookmark absent;
  absent.AddBookmark(5, CBookmark::kJunction);
  absent.AddBookmark(4, CBookmark::kPipe);
  EXPECT_EQ(absent.CycleBookmark(1), 0);

  CBookmark otherKind;
  otherKind.AddBookmark(7, 9);
  otherKind.AddBookmark(3, CBookmark::kPipe);
  EXPECT_EQ(otherKind.CycleBookmark(1), 0);  // a bookmark of another kind ends the walk
}

}  // namespace
