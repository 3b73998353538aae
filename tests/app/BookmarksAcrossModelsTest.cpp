// Next Bookmark in a model opened after another: the walk starts again at the model's first
// bookmark, wherever the walk stood in the model before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

class BookmarksAcrossModelsTest : public RunningProgramFixture {
 protected:
  BookmarksAcrossModelsTest() : RunningProgramFixture("bookmarks-across-models") {}

  // The number of the one pipe the workspace shows selected; 0 when none.
  static std::int16_t SelectedPipeNumber() {
    if (GLOBAL::NumSelectedPipes != 1) return 0;
    return GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::SelectedPipes[1])]->Number();
  }
};

TEST_F(BookmarksAcrossModelsTest, NextBookmarkStartsAtTheFirstInTheModelOpened) {
  OpenShippedExample("Gravity Fed Network.qrl");
  ASSERT_GE(GLOBAL::NumPipes, 3);
  std::int16_t marked[3] = {};
  for (std::int16_t i = 1; i <= 3; ++i) {
    WORKMOD::SelectSingleObject(static_cast<std::int16_t>(-i));
    marked[i - 1] = SelectedPipeNumber();
    main->Dispatch(1250);  // View > Set Bookmark
  }
  const std::string saved = (scratch / "Marked.qrl").string();
  h.onFileDialog(ui::SaveDialog).returns(saved);
  main->Dispatch(1005);
  h.verifyAllConsumed();
  // The walk stands on the second bookmark; File > Open, or File > New and then File > Open,
  // of the model starts it again at the first.
  for (const bool newFirst : {false, true}) {
    SCOPED_TRACE(newFirst ? "New, then Open" : "Open");
    for (int step = 0; step < 3 && SelectedPipeNumber() != marked[1]; ++step) main->Dispatch(1253);  // View > Next Bookmark
    ASSERT_EQ(SelectedPipeNumber(), marked[1]);
    if (newFirst) {
      if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
      main->Dispatch(1001);
      h.verifyAllConsumed();
    }
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(saved);
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GE(GLOBAL::NumPipes, 3);
    main->Dispatch(1253);
    EXPECT_EQ(SelectedPipeNumber(), marked[0]);
  }
}

}  // namespace
