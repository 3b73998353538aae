// The database manager, selection and browse windows driven as a user drives them.
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/ShowDBForm.h"
#include "common/InfoForm.h"
#include "platform/ui/CommonMessages.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"

namespace {

using ui::test::Harness;
using ui::test::User;

class DatabaseWindowsTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    external_ = root_ / "pumps.dat";
    WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Number= 2", "Brine,1,a", "Oil,1,b",
                                     "[UNIT PREFERENCES]", "Unit System= 2", "Length= 1", "",
                                     "[OUTPUT PREFERENCES]", "Digits= 4"});
    WriteLines(external_, {"PLANT DATABASE", "[Fluid List]", "Number= 1", "Oil,9,z", "[WORKSPACE PREFERENCES]",
                           "GridSize= 3", "", "[Valve List]", "Number= 1", "Gate,11070008,2,0,x"});
    WriteLines(DBText::SearchPathFile(3), {"VUD User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 1",
                                           external_.string()});
    CUSTOM::ReadDatabaseList();
  }
  std::filesystem::path external_;
  Harness h;
};

// Picks the database of this title in the selection window the next time it opens.
void PickDatabase(Harness& h, const std::string& title) {
  h.onModal<DatabaseSelectionForm>([title](DatabaseSelectionForm& f, User& u) {
    u.select(f.LST_Databases, title);
    u.click(f.BTN_Select);
  });
}

TEST_F(DatabaseWindowsTest, EditTabCopiesMovesAndDeletesItemsAndSections) {
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.selectTab(f.TAB_Databases, 3);
    u.click(f.OPT_SourceDBType[2]);  // the local user database
    EXPECT_EQ(f.LBL_SourceDBTitle.caption(), "RUREVUV LOCAL USER DATABASE");
    EXPECT_FALSE(f.BTN_TransferItems[0].enabled());  // no target yet
    PickDatabase(h, "PLANT DATABASE");
    u.click(f.BTN_SelectTargetDB);
    EXPECT_EQ(f.TargetFileName(), external_.string());
    ASSERT_EQ(f.CMB_SourceSection.text(), "Fluids");
    ASSERT_EQ(f.LST_SourceDBItems.listCount(), 2);
    // Copy both fluids: Oil is in the target already and is skipped.
    u.click(f.BTN_SelSource[0]);
    u.click(f.BTN_TransferItems[0]);
    EXPECT_EQ(ReadLines(external_),
              (std::vector<std::string>{"PLANT DATABASE", "[Fluid List]", "Number = 2", "Oil,9,z", "Brine,1,a",
                                        "[WORKSPACE PREFERENCES]", "GridSize= 3", "", "[Valve List]", "Number= 1",
                                        "Gate,11070008,2,0,x"}));
    // A settings section the target lacks is appended with one empty line; one it has keeps
    // its place and the heading after it.
    u.select(f.CMB_SourceSection, "Unit Preferences");
    ASSERT_EQ(f.LST_SourceDBItems.list(0), "All Data");
    u.click(f.BTN_TransferItems[0]);
    EXPECT_EQ(ReadLines(external_).back(), "");
    EXPECT_EQ(ReadLines(external_).size(), 15u);
    // Move Oil: it leaves the local user database.
    u.select(f.CMB_SourceSection, "Fluids");
    u.select(f.LST_SourceDBItems, "Oil");
    u.click(f.BTN_TransferItems[1]);
    EXPECT_EQ(ReadLines(LocalUserDatabase())[2], "Number = 1");
    EXPECT_EQ(ReadLines(LocalUserDatabase())[3], "Brine,1,a");
    // Delete every fluid of the target: heading and count line go too.
    u.select(f.CMB_TargetSection, "Fluids");
    u.click(f.BTN_SelTarget[0]);
    h.onModalNamed("InfoForm", [](ui::Form& info, User& iu) {
      iu.click(static_cast<InfoForm&>(info).BTN_OK);
    });
    u.click(f.BTN_DeleteTargetItem);
    for (const auto& line : ReadLines(external_)) EXPECT_NE(line, "[Fluid List]");
    // The same file on both sides is refused.
    u.click(f.OPT_SourceDBType[0]);
    PickDatabase(h, "PLANT DATABASE");
    u.click(f.BTN_SelectSourceDB);
    u.select(f.LST_SourceDBItems, 0);
    h.expectMessage("The source and target databases are the same.", ui::MsgOK);
    u.click(f.BTN_TransferItems[0]);
    EXPECT_TRUE(f.ModelChanged());
    u.click(f.BTN_Close);
  });
  GLOBAL::DataSaved = true;
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  EXPECT_FALSE(GLOBAL::DataSaved);
  h.verifyAllConsumed();
}

}  // namespace
