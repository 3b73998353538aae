// The cost database window's "Show Engineering Data..." as the user reaches it from the Database
// menu: a pump component of the example cost database opens in the pump window, read-only, and
// looking at it leaves the model as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/AppFolders.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/PumpForm.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

class CostDatabaseEngineeringDataTest : public WorkspaceFixture {};

const ui::TreeView::Node* Child(const ui::TreeView& tree, const ui::TreeView::Node* parent, const std::string& text) {
  for (const ui::TreeView::Node* n : parent ? parent->children : tree.roots())
    if (n->text == text) return n;
  return nullptr;
}

TEST_F(CostDatabaseEngineeringDataTest, ComponentOpensInItsJunctionWindowReadOnly) {
  const auto example = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
  const std::string name = "Example Pump 200 gpm 100 ft 1750 rpm";
  GLOBAL::DataSaved = true;
  bool shown = false;
  h.onModal<CostDatabaseForm>([&](CostDatabaseForm& f, User& u) {
    h.onFileDialog(ui::OpenDialog).returns(example.string());
    u.click(f.BTN_Open[1]);
    ASSERT_TRUE(f.DatabaseLoaded());
    u.selectTab(f.TAB_Specs, CostDatabaseForm::kJunctionTab);
    ASSERT_TRUE(f.BTN_JctEngData.visible());
    const ui::TreeView::Node* pumps = Child(f.TVW_Junctions, nullptr, "Pump");
    ASSERT_NE(pumps, nullptr);
    u.clickNode(f.TVW_Junctions, pumps->key);
    EXPECT_FALSE(f.BTN_JctEngData.enabled());  // a junction type has no engineering data
    const ui::TreeView::Node* pump = Child(f.TVW_Junctions, pumps, name);
    ASSERT_NE(pump, nullptr);
    u.clickNode(f.TVW_Junctions, pump->key);
    ASSERT_TRUE(f.BTN_JctEngData.enabled());
    h.onModal<PumpForm>([&](PumpForm& p, User& pu) {
      shown = true;
      EXPECT_EQ(p.FormUsage(), 4);
      ASSERT_TRUE(p.FormJctObj);
      EXPECT_EQ(p.FormJctObj->JctType, 17);
      EXPECT_EQ(p.FormJctObj->CustomName, name);
      pu.click(p.BTN_Cancel);
    });
    u.click(f.BTN_JctEngData);
    // Nothing was changed: closing asks nothing.
    u.click(f.BTN_Close);
  });
  main->Dispatch(1509);
  h.verifyAllConsumed();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(GLOBAL::NumJcts, 0);
}

}  // namespace
