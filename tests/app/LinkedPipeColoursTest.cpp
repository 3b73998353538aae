// The linked-pipe colours of the Workspace follow the "colour linked pipes" tool: pipes linked in
// the Link Pipes window while the tool is checked are drawn in their group's colour at once, and
// with the tool unchecked an edit brings no colours back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/InfoForm.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "workspace/LinkPipesForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class LinkedPipeColoursTest : public RunningProgramFixture {
 protected:
  LinkedPipeColoursTest() : RunningProgramFixture("linked-pipe-colours") {}

  // The two-loop network, whose pipes are sized by its discrete optimization, opened beside its
  // databases (they join the user's list with a note the user closes).
  void OpenTwoLoop() {
    for (const char* name : {"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}) {
      fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / name, scratch / name,
                    fs::copy_options::overwrite_existing);
    }
    h.onModal<InfoForm>([](InfoForm& f, User& u) { u.click(f.BTN_Close); });
    h.onFileDialog(ui::OpenDialog).returns((scratch / "Two Loop.qrl").string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::NumPipes, 8);
  }
  // Edit > Select All, then the Link Pipes window links every pipe to the basis it offers first.
  void LinkAllPipes() {
    main->Dispatch(1107);
    h.onModal<LinkPipesForm>([](LinkPipesForm& f, User& u) {
      ASSERT_GT(f.CMB_LinkBasis.listCount(), 0);
      u.select(f.CMB_LinkBasis, 0);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1406);
    h.verifyAllConsumed();
  }
  static const CPipe* Basis() {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->LinkData() < 0) return GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    return nullptr;
  }
};

TEST_F(LinkedPipeColoursTest, ColoursFollowTheToolThroughLinkingEdits) {
  OpenTwoLoop();
  main->Dispatch(1407);  // colour linked pipes: nothing is linked yet
  ASSERT_TRUE(PRIMARY::IsToolChecked(1407));
  ASSERT_EQ(GLOBAL::ShowLinkedPipeColors, 1);

  // Linked while the tool is checked: the group takes its colour, the tool stays checked.
  LinkAllPipes();
  const CPipe* basis = Basis();
  ASSERT_NE(basis, nullptr);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 1);
  EXPECT_GE(basis->WkspLinkPipeColor, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    EXPECT_EQ(GLOBAL::PipeList[static_cast<std::size_t>(i)]->WkspLinkPipeColor, basis->WkspLinkPipeColor) << i;

  // The tool unchecked: the colours go, and the next edit leaves them off.
  main->Dispatch(1407);
  ASSERT_FALSE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
  LinkAllPipes();
  EXPECT_FALSE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
}

}  // namespace
