// Stepping through the bookmarks and listing them: only objects of the active scenario are shown.
#include "common/CBookmark.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"

// Steps in the given direction (above 0 is forward, otherwise back) until it meets a bookmark
// whose object has an index in the model, and returns that position. The steps are limited to the
// number of bookmarks, so when none qualifies the walk ends with 0 instead of circling for ever.
std::int16_t CBookmark::CycleBookmark(std::int16_t direction) {
  const std::int16_t count = NumBookmarks();
  for (std::int32_t step = 0; step < count; ++step) {
    const std::int16_t at = direction > 0 ? NextBookmarkPosition() : PreviousBookmarkPosition();
    if (at == 0) return 0;
    const std::int16_t tag = BookmarkTag(at);
    switch (BookmarkObjType(at)) {
      case kJunction:
        if (WORKMOD::GetJctIndex(tag) > 0) return at;
        break;
      case kPipe:
        if (WORKMOD::GetPipeIndex(tag) > 0) return at;
        break;
      default:
        return 0;
    }
  }
  return 0;
}

void CBookmark::FillBookmarkList(ui::ListControl& list) const {
  list.clear();
  for (std::int16_t i = 1; i <= NumBookmarks(); ++i) {
    const std::int16_t tag = BookmarkTag(i);
    const bool junction = BookmarkObjType(i) == kJunction;
    const CTagRegister* registry = junction ? COMPDATA::JctTagRegister.get() : COMPDATA::PipeTagRegister.get();
    // Without a register for the object type the bookmark is left out too, as its scenario cannot
    // be checked.
    if (!registry || !registry->IsTagInCurrentScenario(tag)) continue;
    // The name stays empty when the object is not found; the row is still added with its prefix
    // and tag.
    std::string name;
    if (junction) {
      const std::int16_t index = WORKMOD::GetJctIndex(tag);
      if (index > 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() && GLOBAL::JctList[index])
        name = GLOBAL::JctList[static_cast<std::size_t>(index)]->Name();
    } else {
      const std::int16_t index = WORKMOD::GetPipeIndex(tag);
      if (index > 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() && GLOBAL::PipeList[index])
        name = GLOBAL::PipeList[static_cast<std::size_t>(index)]->Name();
    }
    const int item = list.addItem(std::string(junction ? "J" : "P") + std::to_string(tag) + "\t" + name);
    // Keeps the bookmark's own position, as skipped bookmarks make the rows differ: if bookmark 2
    // of 3 is left out, the second row carries 3.
    list.setItemData(item, i);
  }
}
