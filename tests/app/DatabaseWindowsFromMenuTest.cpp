// The Database Manager and the Cost Database window as the user opens them from the Database menu
// of a fresh program: the shipped example cost database is offered by its title in both, and
// Escape closes each window as its Close button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GLOBAL.h"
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
