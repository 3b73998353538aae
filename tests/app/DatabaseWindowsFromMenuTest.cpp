// The Database Manager and the Cost Database window as the user opens them from the Database menu
// of a fresh program: the shipped example cost database is offered by its title in both, and
// Escape closes each window as its Close button does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"

namespace {

using ui::test::User;

class DatabaseWindowsFromMenuTest : public WorkspaceFixture {};

const ui::TreeView::Node* Find(const std::vector<ui::TreeView::Node*>& nodes, const std::string& text) {
  for (const ui::TreeView::Node* n : nodes)
    if (n->text == text) return n;
  return nullptr;
}

// The Database Manager's available tree holds each cost database under the engineering database
// it belongs to, by the title its file gives, beside the always-present Kbase entry; the Cost
// Database window's "Open Available..." offers the same database.
TEST_F(DatabaseWindowsFromMenuTest, ShippedCostDatabaseIsOfferedByItsTitle) {
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    const std::vector<ui::TreeView::Node*>& roots = f.TVW_AvailableDB.roots();
    const ui::TreeView::Node* standard = Find(roots, "VUD DEFAULT INTERNAL DATABASE");
    ASSERT_NE(standard, nullptr);
    const ui::TreeView::Node* costs = Find(standard->children, "Example plant costs");
    ASSERT_NE(costs, nullptr);
    EXPECT_NE(costs->key.find("ExampleCosts.cst"), std::string::npos) << costs->key;
    EXPECT_NE(Find(roots, "Kbase Cost Information"), nullptr);
    EXPECT_EQ(Find(roots, "Example plant costs"), nullptr);  // only under its engineering database
    u.click(f.BTN_Close);
  });
  main->Dispatch(1508);
  h.verifyAllConsumed();

  std::vector<std::string> offered;
  h.onModal<CostDatabaseForm>([&](CostDatabaseForm& f, User& u) {
    h.onModal<DatabaseSelectionForm>([&](DatabaseSelectionForm& s, User& su) {
      for (int i = 0; i < s.LST_Databases.listCount(); ++i) offered.push_back(s.LST_Databases.list(i));
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_Open[0]);
    u.click(f.BTN_Close);
  });
  main->Dispatch(1509);
  h.verifyAllConsumed();
  EXPECT_EQ(offered, std::vector<std::string>{"Example plant costs"});
}

// Edit Available List > Add Cost Database... opens where the shipped databases lie; the example
// database chosen there is already available: the user is told so and finds it chosen in the
// available tree, open under its engineering database, where Add to Connections connects it.
TEST_F(DatabaseWindowsFromMenuTest, ShippedCostDatabaseChosenByFileIsFoundInTheAvailableTree) {
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    const ui::TreeView::Node* standard = Find(f.TVW_AvailableDB.roots(), "VUD DEFAULT INTERNAL DATABASE");
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->expanded);
    const ui::TreeView::Node* costs = Find(standard->children, "Example plant costs");
    ASSERT_NE(costs, nullptr);
    h.onPopup("ABR_AddDB").choose(2);
    h.onFileDialog(ui::FileDialogKind::Open).returns(costs->key);
    h.expectMessage("This cost database is already listed as available.", ui::MsgOK);
    u.click(f.BTN_AddRemove);
    EXPECT_EQ(f.TVW_AvailableDB.selected(), costs);
    ASSERT_TRUE(f.BTN_AddConnection.enabled());
    u.click(f.BTN_AddConnection);
    EXPECT_GT(CUSTOM::FindCostDBIndex("Example plant costs"), 0);
    EXPECT_EQ(f.LST_CostDatabases.listCount(), 1);
    u.click(f.BTN_Close);
  });
  main->Dispatch(1508);
  h.verifyAllConsumed();
  const CDatabaseObject& connection = *COMPDATA::Connection(CUSTOM::FindCostDBIndex("Example plant costs"));
  EXPECT_TRUE(connection.IsDBFieldConnected(12));
  EXPECT_NE(connection.FileName.find("ExampleCosts.cst"), std::string::npos);
}

// Workspace preferences taken from a newly connected database are the workspace's on closing
// the Database Manager, and the drawing follows them: icons of the preferred size keep their
// centres when that size changes.
TEST_F(DatabaseWindowsFromMenuTest, WorkspacePreferencesFromADatabaseRealignTheDrawing) {
  Drop(2, 3000, 1000);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  CJctCommon& jct = *GLOBAL::JctList[1];
  const float left = jct.ImageLeft();
  const std::int16_t size = COMPDATA::WorkspacePrefs.JunctionSize;
  const std::int16_t wanted = size == 50 ? 80 : 50;
  const std::string file = (std::filesystem::path(std::getenv("RUREVUV_HOME")) / "layout.dat").string();
  {
    std::ofstream out(file, std::ios::binary);
    out << "LAYOUT DATABASE\r\n[Fluid List]\r\nNumber= 1\r\nGlycol,9,z\r\n[WORKSPACE PREFERENCES]\r\nJunction Size="
        << wanted << "\r\n\r\n";
  }
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    h.onPopup("ABR_AddDB").choose(1);
    h.onFileDialog(ui::FileDialogKind::Open).returns(file);
    u.click(f.BTN_AddRemove);
    u.select(f.LST_ConnectedDB, "Workspace Preferences");
    u.click(f.BTN_Close);
  });
  main->Dispatch(1508);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::WorkspacePrefs.JunctionSize, wanted);
  EXPECT_NE(jct.ImageLeft(), left);
}

// Escape acts as the Close button of each window: the window goes, and the menu opens it again.
TEST_F(DatabaseWindowsFromMenuTest, EscapeClosesEachDatabaseWindow) {
  const struct {
    int command;
    const char* form;
  } windows[] = {{1508, "DatabaseManagerForm"}, {1509, "CostDatabaseForm"}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.form);
    bool open = false;
    h.onModalNamed(
        w.form,
        [&](ui::Form& f, User& u) {
          u.pressKey(f, ui::Key::Escape);
          open = f.loaded() && f.visible();
        },
        2);
    main->Dispatch(w.command);
    EXPECT_FALSE(open);
    main->Dispatch(w.command);
    h.verifyAllConsumed();
    EXPECT_FALSE(open);
  }
}

}  // namespace
