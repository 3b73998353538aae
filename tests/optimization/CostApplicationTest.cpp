// The Cost Application Manager on a model file opened by the program: the rows it shows for
// pipes and junctions, the edits that reach the objects, what it refuses, and OK and Cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/CTagRegister.h"
#include "common/CommonMessages.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Checks the text keys that tie grid rows to objects. A key holds a prefix for the kind (P for 0,
// RS for -1, JT plus the number otherwise), then index, category code and item, joined by dashes.
// Kind 17, index 5, multipliers, item 9 gives "JT17-5-M-9". Later tests find rows by these keys,
// so a change of format breaks them too.
TEST(CostApplicationKeys, BuildAndReadRowKeys) {
  using F = CostApplyMgrForm;
  // One key in both directions: the first five fields go into BuildRowKey, and readItem is what
  // GetKeyItem returns. The item reads back as text, so 3 becomes "3" and a key without an item
  // reads "None".
  struct Case {
    int kind, index, category, item;
    const char* itemText;
    const char* key;
    const char* readItem;
  };
  // An item of -9999 means no number, so itemText fills the last part if there is any. Index -1
  // and category 0 leave their parts out, which is how {9999, -1, 0} shrinks to "JT9999".
  const Case cases[] = {
      {0, 12, F::kCostDatabases, 3, "", "P-12-CD-3", "3"},
      {17, 5, F::kMultipliers, 9, "", "JT17-5-M-9", "9"},
      {9, 2, F::kServiceDuration, -9999, "S", "JT9-2-S-S", "S"},
      {-1, 1, F::kCostDatabases, -9999, "A", "RS-1-CD-A", "A"},
      {9999, -1, 0, -9999, "", "JT9999", "None"},
      {0, 4, 0, -9999, "", "P-4", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(F::BuildRowKey(c.kind, c.index, c.category, c.item, c.itemText), c.key);
    EXPECT_EQ(F::GetKeyObjectKind(c.key), c.kind);
    EXPECT_EQ(F::GetKeyObjectIndex(c.key), c.index);
    EXPECT_EQ(F::GetKeyCategory(c.key), c.category);
    EXPECT_EQ(F::GetKeyItem(c.key), c.readItem);
  }
  // A key that cannot be read names no category.
  EXPECT_EQ(F::GetKeyCategory("P-1-XX-2"), 0);
  // An unreadable index gives -1, the same value that a key without an index gives.
  EXPECT_EQ(F::GetKeyObjectIndex("P-x"), -1);
}

class CostApplication : public ProjectFixture {
 protected:
  // The settings and the model copy must be in place before StartForm::Run, which opens the model
  // from its command line. A failed assertion here keeps the test body from running.
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    // The environment variable has to be set by now, because a path cannot be built from the null
    // pointer that getenv returns for an unset one.
    const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "CostApplication";
    fs::create_directories(folder);
    const fs::path path = folder / "Loop.qrl";
    // Works on a copy, so the example itself stays as it is. The source is found two levels above
    // the fixtures directory: /x/tests/fixtures leads to /x/data/examples. Overwriting is needed
    // because each test copies to the same path again.
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                      "Pumped Loop With Valves.qrl",
                  path, fs::copy_options::overwrite_existing);
    test_support::WriteSettingsWithoutStartupTip();
    // The path is quoted so that a folder name with spaces stays one argument.
    main = StartForm::Run(h, "\"" + path.string() + "\"");
    ASSERT_TRUE(main);
    ASSERT_EQ(GLOBAL::NumPipes, 4);
    // Two pipe and junction cost databases and an energy cost database connected to the model.
    Connect("Plant Costs", {11, 12});
    // The tests rely on the numbering within each list: "Plant Costs" is item 1 and this one item
    // 2 in the CD rows, while "Tariff" is item 1 in the separate ECD rows.
    Connect("Spare Costs", {11, 12});
    Connect("Tariff", {15});
  }
  // Undoes SetUp in reverse: the main window goes first, while the model it was opened on still
  // exists, and the base fixture last.
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // Builds a database entry in memory, with no file behind it, and marks the given sections as
  // present. Ownership passes to COMPDATA, so db is null after the last line.
  static void Connect(const std::string& description, std::initializer_list<std::int16_t> sections) {
    auto db = std::make_unique<CDatabaseObject>();
    db->Description = description;
    db->DBCategory = 2;
    for (std::int16_t s : sections) db->SetDBField(s, 1);
    COMPDATA::AddDatabaseConnection(std::move(db));
  }
  // Looks a row up by its key, as row positions shift with sorting and with the objects shown. A
  // missing key records a failure and returns row 0, so the caller's next cell access still has a
  // valid row.
  static int RowOf(const CostApplyMgrForm& f, const std::string& key) {
    for (int r = 0; r < f.GRD_CostApply.rows(); ++r)
      if (ui::ToText(f.GRD_CostApply.rowData(r)) == key) return r;
    ADD_FAILURE() << "no row " << key;
    return 0;
  }
  // Opens the window from the View menu and runs the script in it.
  void Open(const std::function<void(CostApplyMgrForm&, ui::test::User&)>& script) {
    // The handler is registered before the command is dispatched, because the window runs its
    // script during Dispatch. Each script has to end with OK or Cancel to close the window.
    h.onModalNamed("CostApplyMgrForm", [&](ui::Form& form, ui::test::User& u) {
      auto& f = static_cast<CostApplyMgrForm&>(form);
      u.select(f.CMB_ExpandCollapse, 4);  // Expand All
      script(f, u);
    });
    main->Dispatch(1227);
    // Without this check a window that never opened would leave the script unrun and its
    // expectations untested.
    h.verifyAllConsumed();
  }
  // Pipes are numbered from 1, and the index is used as it stands.
  CPipe& Pipe(int i) { return *GLOBAL::PipeList[static_cast<std::size_t>(i)]; }
  // Declared before main, so it is destroyed after it; the main window was started on this
  // harness.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(CostApplication, ShowsEachObjectsCategoriesAndTheConnectedDatabases) {
  // The flags are set before the window opens, since the grid is filled from the objects then. 0
  // brings the "not in Cost Report" note on pipe 2, and 3 on the next pipe stands for sizing by a
  // range set.
  Pipe(2).OptimizeFlag = 0;
  Pipe(3).OptimizeFlag = 3;
  Open([&](CostApplyMgrForm& f, ui::test::User& u) {
    const ui::FlexGrid& g = f.GRD_CostApply;
    EXPECT_EQ(g.textMatrix(0, 0), "Pipes");
    EXPECT_EQ(f.PipeDatabases(), (std::vector<std::string>{"Plant Costs", "Spare Costs"}));
    EXPECT_EQ(f.EnergyDatabases(), (std::vector<std::string>{"Tariff"}));
    // Every pipe uses all databases: the option is chosen and no box ticked.
    EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, RowOf(f, "P-1-CD-A"), 1)), CostApplyMgrForm::kTagAllOn);
    EXPECT_EQ(g.textMatrix(RowOf(f, "P-1-CD-2"), 1), "  Spare Costs");
    EXPECT_EQ(g.cellChecked(RowOf(f, "P-1-CD-2"), 1), ui::CheckUnchecked);
    EXPECT_EQ(g.textMatrix(RowOf(f, "P-1-M-1"), 2), "100");
    EXPECT_NE(g.textMatrix(RowOf(f, "P-2"), 0).find(" (not in Cost Report)"), std::string::npos);
    // A pipe sized by a range set takes its databases from the set.
    EXPECT_EQ(g.textMatrix(RowOf(f, "P-3-CD") + 1, 1), "Databases defined by Pipe Size Range Set");
    // The pump (junction 2) has energy databases, an energy multiplier and maximum cost groups;
    // the valves have neither.
    EXPECT_EQ(g.textMatrix(RowOf(f, "JT17-2-ECD-1"), 1), "  Tariff");
    EXPECT_EQ(g.textMatrix(RowOf(f, "JT17-2-M-9"), 1), "Operation/Energy");
    EXPECT_EQ(g.textMatrix(RowOf(f, "JT17-2-MCG-1"), 2), "None");
    // Absence has to be shown by scanning all rows, because RowOf reports a failure for a key it
    // cannot find.
    for (int r = 0; r < g.rows(); ++r) {
      const std::string key = ui::ToText(g.rowData(r));
      // A starts-with test: rfind from position 0 can match only at the beginning. The dash keeps
      // out the bare group key and longer type numbers such as JT80.
      if (key.rfind("JT8-", 0) == 0) {
        EXPECT_NE(CostApplyMgrForm::GetKeyCategory(key), CostApplyMgrForm::kEnergyDatabases);
      }
    }
    // By junction number one group holds them all, each caption naming its type.
    u.click(f.OPT_SortJcts[1]);
    // Kind 9999 is the group that spans all junction types. The rows below it keep their real type
    // in the key, so the pump is still JT17-2.
    const int group = RowOf(f, "JT9999");
    EXPECT_EQ(g.textMatrix(group, 0), "Junctions");
    EXPECT_NE(g.textMatrix(RowOf(f, "JT17-2"), 0).find(" - Pump"), std::string::npos);
    u.click(f.BTN_OK);
  });
}

TEST_F(CostApplication, EditsReachTheObjectsAndOkKeepsThem) {
  Open([&](CostApplyMgrForm& f, ui::test::User& u) {
    ui::FlexGrid& g = f.GRD_CostApply;
    // Ticking a box while all databases apply changes nothing.
    ASSERT_TRUE(u.toggleCell(g, RowOf(f, "P-1-CD-2"), 1));
    EXPECT_TRUE(Pipe(1).IsAllCostDBsSelected());
    // Choosing "Selected Databases" applies exactly the ticked boxes.
    u.clickCell(g, RowOf(f, "P-1-CD-S"), 1);
    // The count is 1 because the grid kept the tick made while "all" was in force.
    EXPECT_EQ(Pipe(1).NumCostDBsUsed(), 1);
    EXPECT_EQ(Pipe(1).CostDBDesc(1), "Spare Costs");
    // With "Selected Databases" in force a tick counts at once, which makes two databases for pipe
    // 1, the number checked again after OK.
    ASSERT_TRUE(u.toggleCell(g, RowOf(f, "P-1-CD-1"), 1));
    EXPECT_TRUE(Pipe(1).IsCostDBUsed("Plant Costs"));
    // Multipliers: 0 is accepted, a negative value or a word refused.
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-1-M-1"), 2, "80"));
    EXPECT_FLOAT_EQ(Pipe(1).GetCostMult(1), 80.0f);
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-1-M-2"), 2, "0"));
    EXPECT_FLOAT_EQ(Pipe(1).GetCostMult(2), 0.0f);
    // The message is announced before the edit that raises it, since the box appears while
    // editCell is still running.
    h.expectMessage("Only positive values are allowed for a cost multiplier.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, RowOf(f, "P-1-M-3"), 2, "-1"));
    // A refused edit has to be cancelled before another cell is edited.
    g.cancelEdit();
    h.expectMessage("Only real values are allowed for a cost multiplier.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, RowOf(f, "P-1-M-3"), 2, "lots"));
    g.cancelEdit();
    // Still the default, so neither refused entry reached the pipe.
    EXPECT_FLOAT_EQ(Pipe(1).GetCostMult(3), 100.0f);
    // Service: a start of 0 means none; an end before the start is refused.
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-4-S-S"), 2, "0"));
    EXPECT_FLOAT_EQ(Pipe(4).ServiceStart, -9999.0f);
    // A start of 5 sets up the next two entries: an end of 2 lies before it and is refused, an end
    // of 20 is accepted.
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-4-S-S"), 2, "5"));
    h.expectMessage("The ending time must be after the starting time.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, RowOf(f, "P-4-S-E"), 2, "2"));
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-4-S-E"), 2, "20"));
    EXPECT_FLOAT_EQ(Pipe(4).ServiceStart, 5.0f);
    EXPECT_FLOAT_EQ(Pipe(4).ServiceEnd, 20.0f);
    // The pump's energy databases: back to all of them.
    CJctCommon& pump = *GLOBAL::JctList[2];
    u.clickCell(g, RowOf(f, "JT17-2-ECD-S"), 1);
    // Selected with nothing ticked means no database at all, which is a different state from all
    // of them.
    EXPECT_EQ(pump.NumEnergyCostDBsUsed(), 0);
    u.clickCell(g, RowOf(f, "JT17-2-ECD-A"), 1);
    // The argument -1 asks about the energy databases; the calls on pipes leave it out and ask
    // about the cost databases.
    EXPECT_TRUE(pump.IsAllCostDBsSelected(-1));
    // Set to true only after the edits, so that the false found once the window has closed comes
    // from OK.
    GLOBAL::DataSaved = true;
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_FLOAT_EQ(Pipe(1).GetCostMult(1), 80.0f);
  EXPECT_EQ(Pipe(1).NumCostDBsUsed(), 2);
}

TEST_F(CostApplication, CancelPutsEveryObjectBack) {
  Open([&](CostApplyMgrForm& f, ui::test::User& u) {
    ui::FlexGrid& g = f.GRD_CostApply;
    u.clickCell(g, RowOf(f, "P-2-CD-S"), 1);
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-2-M-1"), 2, "150"));
    EXPECT_TRUE(u.editCell(g, RowOf(f, "JT8-3-M-1"), 2, "70"));
    // Edits are written to the live objects while the window is open, so Cancel has to restore
    // them. This line proves the edit arrived; otherwise the final check for 100 would pass even
    // if nothing had been changed.
    EXPECT_FLOAT_EQ(GLOBAL::JctList[3]->GetCostMult(1), 70.0f);
    u.click(f.BTN_Cancel);
  });
  EXPECT_TRUE(Pipe(2).IsAllCostDBsSelected());
  EXPECT_FLOAT_EQ(Pipe(2).GetCostMult(1), 100.0f);
  EXPECT_FLOAT_EQ(GLOBAL::JctList[3]->GetCostMult(1), 100.0f);
}

// "Old Costs" is never connected by SetUp. Pipe 1 names nothing else, so its list empties and it
// falls back to all databases; pipe 2 keeps "Plant Costs" alone. The window is closed with Cancel,
// yet the cleaned lists remain.
TEST_F(CostApplication, DisconnectedDatabasesAreDroppedWhenTheGridFills) {
  Pipe(1).ClearAllCostDBs();
  Pipe(1).AddCostDB("Old Costs");
  Pipe(2).ClearAllCostDBs();
  Pipe(2).AddCostDB("Old Costs");
  Pipe(2).AddCostDB("Plant Costs");
  Open([&](CostApplyMgrForm& f, ui::test::User& u) {
    const ui::FlexGrid& g = f.GRD_CostApply;
    EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, RowOf(f, "P-1-CD-A"), 1)), CostApplyMgrForm::kTagAllOn);
    EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, RowOf(f, "P-2-CD-S"), 1)), CostApplyMgrForm::kTagSelectedOn);
    EXPECT_EQ(g.cellChecked(RowOf(f, "P-2-CD-1"), 1), ui::CheckChecked);
    u.click(f.BTN_Cancel);
  });
  EXPECT_TRUE(Pipe(1).IsAllCostDBsSelected());
  EXPECT_EQ(Pipe(2).NumCostDBsUsed(), 1);
  EXPECT_EQ(Pipe(2).CostDBDesc(1), "Plant Costs");
}

TEST_F(CostApplication, ResetAndCopySettingsOverAGroupOfObjects) {
  // Starting values away from the default of 100 make a reset visible.
  for (int i = 1; i <= 4; ++i) Pipe(i).SetCostMult(1, 50.0f);
  GLOBAL::JctList[3]->SetCostMult(2, 40.0f);
  GLOBAL::JctList[4]->SetCostMult(2, 60.0f);
  Open([&](CostApplyMgrForm& f, ui::test::User& u) {
    ui::FlexGrid& g = f.GRD_CostApply;
    // Reset Category on pipe 1's multipliers resets that pipe only.
    u.clickCell(g, RowOf(f, "P-1-M-1"), 1);
    u.click(f.BTN_ResetCategory);
    EXPECT_FLOAT_EQ(Pipe(1).GetCostMult(1), 100.0f);
    EXPECT_FLOAT_EQ(Pipe(2).GetCostMult(1), 50.0f);
    // Pipe 2's material multiplier copied to every pipe.
    EXPECT_TRUE(u.editCell(g, RowOf(f, "P-2-M-1"), 2, "75"));
    // The clicked cell decides what the options refer to: option 0 takes this single item, option
    // 1 its whole category.
    u.clickCell(g, RowOf(f, "P-2-M-1"), 1);
    u.click(f.OPT_DataToChange[0]);
    u.click(f.OPT_ApplyTo[1]);
    EXPECT_EQ(f.OPT_DataToChange[0].caption(), "Current Item -- Material Multiplier");
    h.expectMessage("You are about to CHANGE the following data:\r\n\r\n   DATA: The Material Multiplier\r\n"
                    "   APPLY TO: All Pipes\r\n\r\nDo you want to continue?",
                    ui::MsgYes);
    u.click(f.BTN_ChangeData[0]);
    // Pipe 1 is included, so its 100 from the reset above is overwritten with 75 as well.
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Pipe(i).GetCostMult(1), 75.0f) << i;
    // The valves' multipliers reset as a category.
    u.clickCell(g, RowOf(f, "JT8-3-M-2"), 1);
    u.click(f.OPT_DataToChange[1]);
    h.expectMessage(ui::test::StartsWith("You are about to RESET the following data:\r\n\r\n   DATA: All Multipliers "
                                         "information\r\n   APPLY TO: All Valves"),
                    ui::MsgYes);
    u.click(f.BTN_ChangeData[1]);
    EXPECT_FLOAT_EQ(GLOBAL::JctList[3]->GetCostMult(2), 100.0f);
    // The click was on junction 3, but junction 4 goes from 60 to 100 too, because the reset
    // applies to all valves.
    EXPECT_FLOAT_EQ(GLOBAL::JctList[4]->GetCostMult(2), 100.0f);
    u.click(f.BTN_OK);
  });
}

// Drives the form directly instead of through the menu: load, then SetupForm with the kind and
// index, then show. The start of 4 gives Cancel a value to restore that differs from the "none"
// marker.
TEST_F(CostApplication, OneObjectOpensExpandedAndCancelPutsItBack) {
  Pipe(2).ServiceStart = 4.0f;
  CostApplyMgrForm f(h);
  f.load();
  ASSERT_TRUE(f.SetupForm(CostApplyMgrForm::kPipes, 2));
  f.show();
  EXPECT_EQ(f.CMB_ExpandCollapse.text(), "Expand All");
  EXPECT_FALSE(f.FRM_SortJcts.visible());
  ui::FlexGrid& g = f.GRD_CostApply;
  // Only that pipe, without the note of the all-objects view.
  EXPECT_EQ(RowOf(f, "P-2"), 1);
  EXPECT_EQ(g.textMatrix(1, 0).find("(not in Cost Report)"), std::string::npos);
  EXPECT_TRUE(h.user().editCell(g, RowOf(f, "P-2-M-3"), 2, "250"));
  // An empty entry clears the start just as 0 does, and is stored as -9999.
  EXPECT_TRUE(h.user().editCell(g, RowOf(f, "P-2-S-S"), 2, ""));
  h.user().clickCell(g, RowOf(f, "P-2-CD-S"), 1);
  EXPECT_FLOAT_EQ(Pipe(2).GetCostMult(3), 250.0f);
  EXPECT_FLOAT_EQ(Pipe(2).ServiceStart, -9999.0f);
  h.user().click(f.BTN_Cancel);
  EXPECT_FLOAT_EQ(Pipe(2).GetCostMult(3), 100.0f);
  EXPECT_FLOAT_EQ(Pipe(2).ServiceStart, 4.0f);
  EXPECT_TRUE(Pipe(2).IsAllCostDBsSelected());
}

// Maximum cost groups of pumps in workspace groups: a change asks before it carries over to the
// other members, and carries over with their optimization level lowered to the changed pump's.
class MaxCostGroups : public ProjectFixture {
 protected:
  // Builds three pumps (type 17) without a model file. The types are registered before any
  // junction is created, and the list starts with one unused slot so that pump n sits at index n.
  // Pumps 1 and 2 share a workspace group; pump 3 is alone in another and shows whether a change
  // spreads too far.
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::JctTagRegister.reset();
    GLOBAL::JctList.resize(1);
    for (std::int16_t n = 1; n <= 3; ++n) {
      GLOBAL::NumJcts = n;
      std::int16_t code = 17, status = 0;
      COMPDATA::CreateJctFromDataString("", n, code, 0, status);
      GLOBAL::JctList[static_cast<std::size_t>(n)]->SetNumber(n);
    }
    CGroup& a = COMPDATA::GroupManager.AddGroup("Pumps A");
    a.AddJct(1);
    a.AddJct(2);
    CGroup& b = COMPDATA::GroupManager.AddGroup("Pumps B");
    b.AddJct(3);
  }
  CJctCommon& Pump(int i) { return *GLOBAL::JctList[static_cast<std::size_t>(i)]; }
  ui::test::Harness h;
};

TEST_F(MaxCostGroups, MembersFollowOnlyWhenApplied) {
  CostApplyMgrForm f(h);
  Pump(1).SpecificJunctionType()->SetOptimizeFlag(3);
  Pump(2).SpecificJunctionType()->SetOptimizeFlag(5);
  // Pump 1 joins "Pumps A": pump 2 has another setting.
  Pump(1).SetMaxCostGroup(1, "Pumps A");
  // With false as the last argument the call only reports: 1 when members of the joined group
  // differ, 2 when members of the group being left do, 0 when all agree. With true it returns the
  // same code and also changes the members.
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "None", "Pumps A", false), 1);
  EXPECT_NE(Pump(2).GetMaxCostGroup(1), "Pumps A");
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "None", "Pumps A", true), 1);
  EXPECT_EQ(Pump(2).GetMaxCostGroup(1), "Pumps A");
  // Lowered from 5 to pump 1's level of 3 along with the group setting.
  EXPECT_EQ(Pump(2).SpecificJunctionType()->OptimizeFlag(), 3);
  EXPECT_NE(Pump(3).GetMaxCostGroup(1), "Pumps A");
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "None", "Pumps A", false), 0);
  // Back to no group: the other member of the old group is asked about.
  Pump(1).SetMaxCostGroup(1, "None");
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "Pumps A", "None", false), 2);
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "Pumps A", "None", true), 2);
  EXPECT_EQ(f.ApplyMaxCostGroupToGroup(1, 1, "Pumps A", "None", false), 0);
  // Other cost kinds are untouched.
  EXPECT_EQ(Pump(2).GetMaxCostGroup(2), Pump(3).GetMaxCostGroup(2));
}

TEST_F(MaxCostGroups, PickingAGroupInTheGridAsksAndRefreshesTheOtherRows) {
  CostApplyMgrForm f(h);
  f.load();
  // Index -1 shows all junctions instead of a single one.
  ASSERT_TRUE(f.SetupForm(CostApplyMgrForm::kJunctions, -1));
  f.show();
  h.user().select(f.CMB_ExpandCollapse, 4);
  auto row = [&](const std::string& key) {
    for (int r = 0; r < f.GRD_CostApply.rows(); ++r)
      if (ui::ToText(f.GRD_CostApply.rowData(r)) == key) return r;
    ADD_FAILURE() << key;
    return 0;
  };
  h.expectMessage("Do you want all other pump in the group to be included in the new Maximum Cost Group settings?",
                  ui::MsgYes);
  // Picking the group raises the question expected above; Yes carries the choice over to pump 2,
  // whose row must then show it without reopening the window.
  ASSERT_TRUE(h.user().pickCell(f.GRD_CostApply, row("JT17-1-MCG-1"), 2, "Pumps A"));
  h.verifyAllConsumed();
  EXPECT_EQ(Pump(1).GetMaxCostGroup(1), "Pumps A");
  EXPECT_EQ(Pump(2).GetMaxCostGroup(1), "Pumps A");
  EXPECT_EQ(f.GRD_CostApply.textMatrix(row("JT17-2-MCG-1"), 2), "Pumps A");
  // Pump 3 may only join the group that holds it.
  h.user().clickCell(f.GRD_CostApply, row("JT17-3-MCG-1"), 2);
  // The editor must be open here, because the combo entries are read from it.
  ASSERT_TRUE(f.GRD_CostApply.editCell());
  EXPECT_EQ(f.GRD_CostApply.comboCount(), 2);
  EXPECT_EQ(f.GRD_CostApply.comboItem(1), "Pumps B");
  f.GRD_CostApply.cancelEdit();
  h.user().click(f.BTN_Cancel);
  // Cancel also restores pump 2, which was changed only through its group and never edited in its
  // own row.
  EXPECT_NE(Pump(2).GetMaxCostGroup(1), "Pumps A");
}

// No window handler is registered: with both counts at zero the command answers with the message
// alone.
TEST_F(CostApplication, AModelWithoutObjectsHasNothingToPrice) {
  WORKMOD::ClearModel();
  GLOBAL::NumPipes = 0;
  GLOBAL::NumJcts = 0;
  h.expectMessage("There are no pipes or junctions to set costs.", ui::MsgOK);
  main->Dispatch(1227);
  h.verifyAllConsumed();
}

}  // namespace
