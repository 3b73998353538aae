// The cost database window as the user drives it: the shipped example database opened, its
// multipliers edited and saved to a new file that opens again as saved; damaged files refused
// without losing the database shown; scale tables added, filled, renamed and deleted; the
// close question.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "model/optimization/windows/EnergyCostForm.h"
#include "model/optimization/windows/ScaleTableForm.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/model/LibraryWindowFixture.h"
#include "tests/model/optimization/CostTestSupport.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

// The node reached from the roots by the texts given, level by level.
const ui::TreeView::Node* NodeByPath(const ui::TreeView& tree, const std::vector<std::string>& texts) {
  // Walks one level per text: {"Steel", "4 inch"} looks for "Steel" among the roots, then for "4
  // inch" among Steel's children. A text must match whole, and where siblings share a text the
  // last one wins, because the inner loop does not stop at the first hit. A text that is not found
  // gives null, and so does an empty list of texts. The node belongs to the tree, so the pointer
  // is good only as long as the tree keeps that node.
  const std::vector<ui::TreeView::Node*>* level = &tree.roots();
  const ui::TreeView::Node* found = nullptr;
  for (const std::string& text : texts) {
    found = nullptr;
    for (const ui::TreeView::Node* n : *level)
      if (n->text == text) found = n;
    if (found == nullptr) return nullptr;
    level = &found->children;
  }
  return found;
}

// Binary mode keeps the "\r\n" pairs as they stand on disk, which the tests rely on when they
// search for whole lines such as "JctMaterialMultiplier=1.5\r\n" or compare two files byte for
// byte. A file that cannot be opened yields an empty text instead of an error, so a search in it
// fails at the caller's own check.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test its own copy of the shipped example database in the program_ folder, so a test
// may save over example_ without touching the installed file or the other tests. Every window is
// built on h, which also takes the answers to dialogs and messages; a test queues these before the
// click that brings them up.
class CostDatabaseFormTest : public LibraryWindowTest {
 protected:
  // The base fixture is set up first because the copy goes into program_, which this class does
  // not fill itself. The example is looked for relative to the running executable, in
  // ../share/rurevuv. copy_file without options throws when the source is missing or the target
  // already exists, so a broken installation stops the test here and not at some later check of
  // the window.
  void SetUp() override {
    LibraryWindowTest::SetUp();
    const auto shipped = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
    example_ = program_ / "ExampleCosts.cst";
    std::filesystem::copy_file(shipped, example_);
  }
  // Opens a file through "Ope&n Any...".
  void OpenAny(CostDatabaseForm& f, const std::filesystem::path& path) {
    // The dialog's answer has to be queued before the click: the window asks for the file while it
    // handles the click, so there is no moment in between to supply it. Any question about unsaved
    // changes must likewise be expected before this call.
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    h.user().click(f.BTN_Open[1]);
  }
  // Texts come back in the order shown, so a comparison with this list also pins the order of the
  // rows, not just which ones are there. List items are counted from 1.
  std::vector<std::string> ListTexts(ui::ListView& list) {
    std::vector<std::string> texts;
    for (int i = 1; i <= list.count(); ++i) texts.push_back(list.item(i).text);
    return texts;
  }
  // Path of the test's own copy, set in SetUp. Tests that click BTN_Save[0] after opening it
  // overwrite this copy.
  std::filesystem::path example_;
};

TEST_F(CostDatabaseFormTest, ExampleDatabaseIsShownOnItsPages) {
  CostDatabaseForm f(h);
  f.show();
  // The state before a file is opened is checked first, so that the opposite values after OpenAny
  // prove that opening changed them.
  EXPECT_TRUE(f.LBL_NoDBMessage.visible());
  EXPECT_FALSE(f.BTN_Save[0].enabled());
  OpenAny(f, example_);
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_FALSE(f.LBL_NoDBMessage.visible());
  EXPECT_EQ(f.TXT_Description.text(), "Example plant costs");
  // The expected caption comes from the same shortening function with the same limit of 100,
  // because the folder the test runs in, and with it the length of the path, differs from machine
  // to machine.
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(example_.string(), 100));
  EXPECT_EQ(f.LBL_EngineeringDescription.caption(), "VUD DEFAULT INTERNAL DATABASE");
  EXPECT_EQ(f.CMB_MonetaryUnit.text(), "U.S. Dollars");
  // The pages show the engineering database's items; choosing one shows its costs.
  ASSERT_NE(NodeByPath(f.TVW_Materials, {"Steel", "4 inch"}), nullptr);
  h.user().selectTab(f.TAB_Specs, CostDatabaseForm::kPipeTab);
  h.user().clickNode(f.TVW_Materials, NodeByPath(f.TVW_Materials, {"Steel", "4 inch"})->key);
  // Column 0 holds the row headings and each cost has a column of its own, so two columns mean one
  // cost. Row 1 is the cost's name, row 7 its value and row 8 what it is priced per; the heading
  // of row 7 carries the database's monetary unit.
  ASSERT_EQ(f.GRD_MaterialCosts.cols(), 2);
  EXPECT_EQ(f.LBL_CurrentPipe.caption(), "Current: Steel, 4 inch, all types");
  EXPECT_EQ(f.GRD_MaterialCosts.textMatrix(1, 1), "Pipe purchase");
  EXPECT_EQ(f.GRD_MaterialCosts.textMatrix(7, 1), "21");
  EXPECT_EQ(f.GRD_MaterialCosts.textMatrix(7, 0), "Cost (U.S. Dollars)");
  EXPECT_EQ(f.LBL_Diameter.caption(), "");
  // A type names its inner diameter.
  const ui::TreeView::Node* type = NodeByPath(f.TVW_Materials, {"Steel", "4 inch"})->child();
  // The child pointer is checked before its key and text are used. The caption must now end in the
  // type's own text where the size level said "all types".
  ASSERT_NE(type, nullptr);
  h.user().clickNode(f.TVW_Materials, type->key);
  EXPECT_EQ(f.LBL_CurrentPipe.caption(), "Current: Steel, 4 inch, " + type->text);
  EXPECT_EQ(f.LBL_Diameter.caption().rfind("Diameter = ", 0), 0u) << f.LBL_Diameter.caption();
  // Going back up to the material must clear the diameter left by the type, and the grid must be
  // rebuilt for the costs kept at this level: three columns, hence two costs.
  h.user().clickNode(f.TVW_Materials, NodeByPath(f.TVW_Materials, {"Steel"})->key);
  EXPECT_EQ(f.LBL_Diameter.caption(), "");
  ASSERT_EQ(f.GRD_MaterialCosts.cols(), 3);
  EXPECT_EQ(f.GRD_MaterialCosts.textMatrix(1, 2), "Inspection and painting");
  EXPECT_EQ(f.GRD_MaterialCosts.textMatrix(8, 2), "Time");
  const ui::TreeView::Node* pump = NodeByPath(f.TVW_Junctions, {"Pump", "Example Pump 200 gpm 100 ft 1750 rpm"});
  ASSERT_NE(pump, nullptr);
  h.user().selectTab(f.TAB_Specs, CostDatabaseForm::kJunctionTab);
  h.user().clickNode(f.TVW_Junctions, pump->key);
  EXPECT_EQ(f.GRD_JctCosts.cols(), 4);
  EXPECT_EQ(f.GRD_JctCosts.textMatrix(12, 1), "Pump power");
  // NodeByPath needs every text from the root down, exactly; here just the last three levels are
  // named and the leaf is matched by its beginning, so the tree is searched through its flat node
  // list and each candidate is checked upwards through its parents. The parent pointers are tested
  // before they are followed, since a root has none.
  const ui::TreeView::Node* elbow = nullptr;  // the threaded standard elbow of 90 degrees
  for (int i = 1; i <= f.TVW_AddLoss.count(); ++i) {
    const ui::TreeView::Node* n = f.TVW_AddLoss.node(i);
    if (n->parent && n->parent->text == "Threaded" && n->parent->parent && n->parent->parent->text == "Standard Elbow" &&
        n->text.rfind("90 deg.", 0) == 0)
      elbow = n;
  }
  ASSERT_NE(elbow, nullptr);
  h.user().selectTab(f.TAB_Specs, CostDatabaseForm::kFittingTab);
  h.user().clickNode(f.TVW_AddLoss, elbow->key);
  ASSERT_EQ(f.GRD_AddLossCosts.cols(), 2);
  EXPECT_EQ(f.GRD_AddLossCosts.textMatrix(1, 1), "Threaded elbow, 90 deg");
  // The fitting page is visible for an ordinary database; a cost-link local file hides it, as a
  // later test checks.
  EXPECT_TRUE(f.TAB_Specs.tabVisible(CostDatabaseForm::kFittingTab));
  // The scale tables: the first is shown when the page is.
  h.user().selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  // No table has been clicked yet, so the values checked next come from the table the page picks
  // itself, the first in the list: its second point reads 4 and 1.8, with the X column in inches.
  EXPECT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"Valve sizes", "Pump power"}));
  EXPECT_EQ(f.GRD_ScaleTable.textMatrix(2, 1), "4");
  EXPECT_EQ(f.GRD_ScaleTable.textMatrix(2, 2), "1.8");
  EXPECT_EQ(f.CMB_ScaleTableUnits.text(), "inches");
  EXPECT_EQ(f.GRD_ScaleTable.textMatrix(0, 1), "Diameter\r\n(inches)");
  // The second table prices directly, so its Y heading must change to the monetary unit. That
  // shows the headings are rebuilt for the table chosen and not just the numbers below them.
  h.user().clickItem(f.LVW_ScaleTables, "Pump power");
  EXPECT_EQ(f.GRD_ScaleTable.textMatrix(0, 2), "Cost\r\n(U.S. Dollars)");
  EXPECT_EQ(f.GRD_ScaleTable.textMatrix(3, 2), "14500");
  h.user().click(f.BTN_Close);
  EXPECT_FALSE(f.loaded());
}

TEST_F(CostDatabaseFormTest, EditedMultipliersAreSavedAsAndOpenAgain) {
  // The target differs from example_, so the test can show at the end that Save As leaves the file
  // that was opened alone.
  const auto saved = program_ / "Plant costs.cst";
  {
    // The first window lives in a block of its own and is gone before the file is read and opened
    // in a second window. What the second one shows therefore comes from the disk.
    CostDatabaseForm f(h);
    f.show();
    OpenAny(f, example_);
    User& u = h.user();
    struct Refused {
      const char* typed;
      const char* message;
    };
    // Covers the three ways a multiplier is turned down: zero, a negative number and text. Zero
    // gets the same message as a negative value, so the limit itself is excluded.
    for (const Refused& c : {Refused{"0", "Value must be greater than zero."}, Refused{"-2", "Value must be greater than zero."},
                             Refused{"cheap", "Only real numbers allowed in this field."}}) {
      SCOPED_TRACE(c.typed);
      h.expectMessage(c.message, ui::MsgOK);
      // A refused edit returns false and leaves the cell in editing, with the typed text still in
      // it. The edit has to be cancelled before the cell is read; then it must show the former 1.
      EXPECT_FALSE(u.editCell(f.GRD_GlobalMultipliers, 2, 1, c.typed));
      h.verifyAllConsumed();
      f.GRD_GlobalMultipliers.cancelEdit();  // the user leaves the refused value with Escape
      EXPECT_EQ(f.GRD_GlobalMultipliers.textMatrix(2, 1), "1");
    }
    // Refused entries must not count as changes, so the database still reads as saved after all
    // three attempts. The accepted edits below then turn the flag.
    EXPECT_TRUE(f.DatabaseSaved());
    // Rows are pipes, junctions and fittings, columns are material, installation and maintenance.
    // So cell (2, 1) is saved as JctMaterialMultiplier=1.5, cell (3, 3) as
    // AddLossMaintenanceMultiplier=2.25, and the emptied cell (1, 2) as
    // PipeInstallationMultiplier=1.
    EXPECT_TRUE(u.editCell(f.GRD_GlobalMultipliers, 2, 1, "1.5"));
    EXPECT_TRUE(u.editCell(f.GRD_GlobalMultipliers, 3, 3, "2.25"));
    EXPECT_TRUE(u.editCell(f.GRD_GlobalMultipliers, 1, 2, ""));  // emptied: saved as one
    EXPECT_EQ(f.GRD_GlobalMultipliers.textMatrix(1, 2), "1");
    EXPECT_FALSE(f.DatabaseSaved());
    u.type(f.TXT_Notes, "Prices of the spring tender");
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    // A description not yet known: the database is offered to the model.
    const std::int16_t connections = COMPDATA::NumDatabaseConnections;
    h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgYes);
    u.click(f.BTN_Save[1]);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.DatabaseSaved());
    ASSERT_EQ(COMPDATA::NumDatabaseConnections, connections + 1);
    const CDatabaseObject& added = *COMPDATA::Connection(COMPDATA::NumDatabaseConnections);
    // A connection made from a saved cost database carries its description, its file, category 2
    // and the engineering database it depends on, with sections 11 to 14 all switched on. The
    // lookup by description must then lead to the new file, since that is how the connected
    // database is found by name.
    EXPECT_EQ(added.Description, "Example plant costs");
    EXPECT_EQ(added.FileName, saved.string());
    EXPECT_EQ(added.DBCategory, 2);
    EXPECT_EQ(added.DBParentDesc, "VUD DEFAULT INTERNAL DATABASE");
    for (std::int16_t section : {11, 12, 13, 14}) EXPECT_TRUE(added.IsDBFieldConnected(section)) << section;
    EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("Example plant costs"), saved.string());
    EXPECT_EQ(f.LBL_CostFilename.caption(), saved.string());
    u.click(f.BTN_Close);
  }
  // The file holds the edits and the costs of the example, and the original is untouched.
  const std::string text = FileText(saved);
  for (const char* line : {"JctMaterialMultiplier=1.5\r\n", "AddLossMaintenanceMultiplier=2.25\r\n",
                           "PipeInstallationMultiplier=1\r\n", "Notes=Prices of the spring tender\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The example must still hold the multiplier it had when it was opened; a Save As that also
  // wrote to the old path would show here.
  EXPECT_NE(FileText(example_).find("JctMaterialMultiplier=1\r\n"), std::string::npos);
  CostDatabaseForm again(h);
  again.show();
  OpenAny(again, saved);
  ASSERT_TRUE(again.DatabaseLoaded());
  EXPECT_EQ(again.GRD_GlobalMultipliers.textMatrix(2, 1), "1.5");
  EXPECT_EQ(again.GRD_GlobalMultipliers.textMatrix(3, 3), "2.25");
  EXPECT_EQ(again.TXT_Notes.text(), "Prices of the spring tender");
  h.user().selectTab(again.TAB_Specs, CostDatabaseForm::kPipeTab);
  h.user().clickNode(again.TVW_Materials, NodeByPath(again.TVW_Materials, {"Steel"})->key);
  EXPECT_EQ(again.GRD_MaterialCosts.cols(), 3);
  // The scale tables and the costs were not edited, so finding two tables and both Steel costs
  // again shows that the save carries over the parts the user did not touch.
  EXPECT_EQ(again.Costs()->NumberOfScaleTables(), 2);
  again.unload();
}

// A damaged line is left out and named; the database opens with its other lines. A file of
// another kind is refused and the database shown stays.
TEST_F(CostDatabaseFormTest, DamagedLinesAreLeftOutAndOtherKindsRefused) {
  // One damaged file: the section added to a good header, the phrase the note must contain, how
  // many costs survive, and whether saving gives a file free of faults.
  struct Case {
    const char* fault;
    std::vector<std::string> section;
    const char* named;
    std::int16_t items;  // the costs the window holds
    bool lineLeftOut;    // a save writes the file without the damage
  };
  // The first section announces three lines and holds one, so the good line is kept: one cost. In
  // the second the only line has "cheap" as its value and is dropped: no cost. In the third the
  // line names a scale table that the file lacks; the cost stays and the note names the table, and
  // because nothing was left out the save is not tried.
  const std::vector<Case> cases = {
      {"count beyond the lines", {"[PIPE COST DATA]", "Number= 3", "2,Steel, 2 inch, all types,Pipe purchase,10010301,U.S. Dollars,feet,NA,0,9.5,None,None"}, "holds 1 of its 3 lines", 1, true},
      {"value no number", {"[PIPE COST DATA]", "Number= 1", "2,Steel, 2 inch, all types,Pipe purchase,10010301,U.S. Dollars,feet,NA,0,cheap,None,None"}, "the cost value is not a number", 0, true},
      {"missing table", {"[PIPE COST DATA]", "Number= 1", "2,Steel, 2 inch, all types,Pipe purchase,10010301,U.S. Dollars,feet,NA,1,9.5,Lost table,None"}, "Lost table", 1, false},
  };
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  ASSERT_TRUE(f.DatabaseLoaded());
  // All the cases go through the same window, so each opening also replaces the database of the
  // case before. No question about changes is expected in between: leaving out a damaged line does
  // not by itself count as an edit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::vector<std::string> lines = cost_test::CostHeader("Damaged costs", "U.S. Dollars");
    // Tied to the engineering database the example uses.
    lines[6] = "EngDataFileName=Rurevuv7.dat";
    lines[7] = "EngDataDescription=VUD DEFAULT INTERNAL DATABASE";
    lines.insert(lines.end(), c.section.begin(), c.section.end());
    const auto damaged = cost_test::WriteLines(program_ / "Damaged.cst", lines);
    // The matcher accepts any text with the right beginning and copies the whole of it here, so
    // that the phrase particular to the case can be checked once the message has been answered.
    // The string lives outside the lambda because the lambda is called later, during OpenAny.
    std::string note;
    h.expectMessage(ui::test::TextMatch("the note of the lines left out",
                                        [&note](const std::string& text) {
                                          note = text;
                                          return text.rfind("The following database holds damaged lines", 0) == 0;
                                        }),
                    ui::MsgOK);
    OpenAny(f, damaged);
    h.verifyAllConsumed();
    EXPECT_NE(note.find(c.named), std::string::npos) << note;
    EXPECT_TRUE(f.DatabaseLoaded());
    EXPECT_EQ(f.TXT_Description.text(), "Damaged costs");
    EXPECT_EQ(f.CostFileName(), damaged.string());
    EXPECT_EQ(f.Costs()->NumberOfCostItems(), c.items);
    if (c.lineLeftOut) {
      // Answering No keeps the description "Damaged costs" unknown to the model, so the next case
      // gets the same question again. With Yes the connection would outlast the case.
      h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
      h.user().click(f.BTN_Save[0]);
      h.verifyAllConsumed();
      // Check lists the faults it finds in a file; an empty list after the save shows that the
      // damaged line and the wrong count are gone from the disk as well as from the window.
      EXPECT_EQ(CostDatabaseFile::Check(damaged.string(), CostDatabaseFile::Kind::Cost, false), std::vector<std::string>{});
    }
  }
  // A good database is opened again so that the refusal below has something to keep. The file name
  // is asserted first, since the last check would mean nothing if another file were showing.
  OpenAny(f, example_);
  ASSERT_EQ(f.CostFileName(), example_.string());
  // A file of another kind.
  const auto energy = cost_test::WriteLines(program_ / "Tariff.cst", {"Tariff", "", "[GENERAL]", "DatabaseType=5"});
  h.expectMessage("This is not a valid cost database.", ui::MsgOK);
  OpenAny(f, energy);
  h.verifyAllConsumed();
  EXPECT_EQ(f.CostFileName(), example_.string());
  f.unload();
}

TEST_F(CostDatabaseFormTest, ScaleTablesAreAddedFilledRenamedAndDeleted) {
  const auto copy = program_ / "Tables.cst";
  // This test works on a further copy because it saves under the same name and reads the file
  // back, while example_ stays as shipped.
  std::filesystem::copy_file(example_, copy);
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, copy);
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  // The names refused in turn, then a power table of costs.
  struct Attempt {
    const char* name;
    const char* refusal;
  };
  // Blanks alone count as no name. "None" is refused because cost lines use that word where a cost
  // has no table, so a table of that name could not be told from no table at all. "Pump power" is
  // already in the example. The last name goes through.
  const std::vector<Attempt> attempts = {{"  ", "You did not enter a name for the table. Please enter a name."},
                                         {"None", "Invalid name. Please enter a different name."},
                                         {"Pump power", "That name already exists. Please enter a different name."},
                                         {"Heater duty", nullptr}};
  // Counts the showings of the table window and picks the name for each. It is captured by
  // reference, since the handler runs several times within a single click on the Add button.
  std::size_t shown = 0;
  // Each refusal brings the same window back, so one click leads to four showings. Type and format
  // are clicked just in the first; the later ones check that the choice is still there, which
  // would fail if the window were reset after a refusal.
  h.onModal<ScaleTableForm>(
      [&](ScaleTableForm& d, User& du) {
        if (shown == 0) {
          du.click(d.OPT_TableType[3]);
          du.click(d.OPT_TableFormat[2]);
        }
        // The type and format chosen stay between showings.
        EXPECT_TRUE(d.OPT_TableType[3].value());
        du.type(d.TXT_Name, attempts[shown++].name);
        du.click(d.BTN_OK);
      },
      static_cast<int>(attempts.size()));
  // The three refusals are queued in the order of the attempts, before the click; the accepted
  // name draws no message.
  for (const Attempt& a : attempts)
    if (a.refusal) h.expectMessage(a.refusal, ui::MsgOK);
  u.click(f.BTN_AddScaleTable);
  h.verifyAllConsumed();
  ASSERT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"Valve sizes", "Pump power", "Heater duty"}));
  // Type option 3 shows as "Power" and format option 2 as "Cost". The same two numbers appear in
  // the saved line "Heater duty,3,2,".
  EXPECT_EQ(f.LVW_ScaleTables.item(3).subItems, (std::vector<std::string>{"Power", "Cost"}));
  // Points typed out of order are stored in ascending X when the database is saved.
  const std::int16_t heater = f.Costs()->GetScaleTableIndex("", "Heater duty");
  u.select(f.CMB_ScaleTableUnits, "kW");
  // The points are typed as 50 then 10. After the save, point 1 must be 10 with 2500, so each Y
  // has moved together with its X. Sorting the X column alone would pair 10 with 9000.
  EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 1, 1, "50"));
  EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 1, 2, "9000"));
  EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 2, 1, "10"));
  EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 2, 2, "2500"));
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[0]);
  EXPECT_TRUE(f.DatabaseSaved());
  // Points are numbered from 1; the second index of YValue selects the curve, and these tables
  // have one.
  const auto data = f.Costs()->ScaleTableData(heater);
  ASSERT_EQ(data->NumDataPoints(), 2);
  EXPECT_FLOAT_EQ(data->XValue(1), 10.0f);
  EXPECT_FLOAT_EQ(data->YValue(1, 1), 2500.0f);
  EXPECT_EQ(data->XUnits, "kW");
  EXPECT_NE(FileText(copy).find("Heater duty,3,2,"), std::string::npos);

  // A table cannot take the name of another: the file would read back one table of that name.
  u.clickItem(f.LVW_ScaleTables, "Valve sizes");
  h.onModal<NameForm>([](NameForm& n, User& nu) {
    nu.type(n.TXT_Name, "Pump power");
    nu.click(n.BTN_OK);
  });
  h.expectMessage("That name already exists. Please enter a different name.", ui::MsgOK);
  u.click(f.BTN_RenameScaleTable);
  EXPECT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"Valve sizes", "Pump power", "Heater duty"}));
  // Renaming a table used by a junction cost renames the cost's reference.
  h.onModal<NameForm>([](NameForm& n, User& nu) {
    EXPECT_EQ(n.caption(), "Rename Table");
    EXPECT_EQ(n.TXT_Name.text(), "Valve sizes");
    nu.type(n.TXT_Name, "Valve bodies");
    nu.click(n.BTN_OK);
  });
  u.click(f.BTN_RenameScaleTable);
  EXPECT_EQ(f.LVW_ScaleTables.item(1).text, "Valve bodies");
  // Costs refer to their table by name, so a rename has to change the references too. If it did
  // not, the cost would point to a table that no longer exists and TableIsUsed would be false for
  // the new name.
  EXPECT_TRUE(f.Costs()->TableIsUsed("Valve bodies"));
  // Deleting it asks with the use named; cancelled, nothing goes.
  h.expectMessage("Table 'Valve bodies' is currently used as a scale table for some junctions or materials. Delete table?",
                  ui::MsgCancel);
  u.click(f.BTN_DeleteScaleTable);
  EXPECT_EQ(f.Costs()->NumberOfScaleTables(), 3);
  // The same question answered with OK. "Pump power" stood ahead of "Heater duty" before and
  // stands behind it afterwards, so positions in the list do not survive a deletion; the test
  // picks the next table by its name for that reason. The costs that used the deleted table must
  // have let go of it.
  h.expectMessage(StartsWith("Table 'Valve bodies' is currently used"), ui::MsgOK);
  u.click(f.BTN_DeleteScaleTable);
  EXPECT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"Heater duty", "Pump power"}));
  EXPECT_FALSE(f.Costs()->TableIsUsed("Valve bodies"));
  // An unused table is asked about by name.
  u.clickItem(f.LVW_ScaleTables, "Heater duty");
  h.expectMessage("Delete 'Heater duty' table?", ui::MsgOK);
  u.click(f.BTN_DeleteScaleTable);
  EXPECT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"Pump power"}));
  f.unload();
}

TEST_F(CostDatabaseFormTest, SummaryListsEveryCostAndIsCopiedAndSaved) {
  CostDatabaseForm f(h);
  f.show();
  User& u = h.user();
  OpenAny(f, example_);
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kSummaryTab);
  u.click(f.BTN_Copy);
  // The copy is made under the hourglass.
  ASSERT_FALSE(h.log().empty());
  EXPECT_EQ(h.log().back().kind, "clipboard");
  EXPECT_EQ(h.log().back().detail, "hourglass");
  std::vector<std::string> lines;
  std::istringstream copied(h.clipboardText());
  // getline splits at the line feed, so the carriage return left at the end is removed. The file
  // saved further down is treated the same way, which makes the two lists comparable.
  for (std::string line; std::getline(copied, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // Every level of the summary tree is indented by five more spaces. A cost line gives the kind,
  // the name in brackets, the value and the units it is priced per; a maintenance cost names two
  // units, and "NA" stands where the second is not used. "all sizes" comes before the single
  // sizes.
  const std::vector<std::string> pipes = {
      "Pipe Costs",
      "     Steel",
      "          all sizes",
      "               all types",
      "                    Installation (Laying and welding)= 14 per feet",
      "                    Maintenance (Inspection and painting)= 150 per years per NA",
      "          2 inch",
      "               all types",
      "                    Material (Pipe purchase)= 9.5 per feet",
  };
  // Checked first because the next line takes as many elements as the expected list has; a shorter
  // copy would send the iterator past the end.
  ASSERT_GE(lines.size(), pipes.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(pipes.size())), pipes);
  // The two forms of a price side by side: a cost with a table is written as its multiplier and
  // the table's name, a plain cost as its value per item.
  const std::vector<std::string> pump = {
      "Junction Costs",
      "     Pump",
      "          Example Pump 200 gpm 100 ft 1750 rpm",
      "               Material (Pump and motor)= Multiplier: 1 (Cost table: Pump power)",
      "               Installation (Setting and alignment)= 1200 per item",
  };
  // The junction part is looked up by its heading, since the number of pipe lines before it
  // depends on the example's contents.
  const auto at = std::find(lines.begin(), lines.end(), "Junction Costs");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(pump.size())), pump);
  // The same lines go to a file.
  const auto file = program_ / "summary.txt";
  // Copy and file export must give the same lines, so the expected text is the clipboard's and not
  // a second list that would have to be kept in step.
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  u.click(f.BTN_File);
  std::ifstream in(file);
  std::vector<std::string> saved;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    saved.push_back(line);
  }
  EXPECT_EQ(saved, lines);
  f.unload();
}

TEST_F(CostDatabaseFormTest, NewDatabaseBelongsToAnEngineeringDatabaseAndNeedsADescription) {
  CostDatabaseForm f(h);
  f.show();
  User& u = h.user();
  // Cancelling the engineering database leaves the window without a database.
  h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) { du.click(d.BTN_Cancel); });
  u.click(f.BTN_New);
  EXPECT_FALSE(f.DatabaseLoaded());
  // Shown by the second click. The list box counts its entries from 0, unlike the list views and
  // trees in these tests, so entry 0 is the first database offered.
  h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) {
    EXPECT_NE(d.LBL_Information.caption().find("must be associated with an Engineering database"), std::string::npos);
    du.select(d.LST_Databases, 0);
    du.click(d.BTN_Select);
  });
  u.click(f.BTN_New);
  ASSERT_TRUE(f.DatabaseLoaded());
  // "None" is the file name of a database not yet written. Because of it the plain Save button has
  // to ask for a file further down, just as Save As would.
  EXPECT_EQ(f.CostFileName(), "None");
  EXPECT_EQ(f.LBL_EngineeringDescription.caption(), "VUD DEFAULT INTERNAL DATABASE");
  // The tree is filled from the engineering database although there is no cost yet; the grid has
  // its heading column alone.
  EXPECT_NE(NodeByPath(f.TVW_Materials, {"Steel", "2 inch"}), nullptr);
  EXPECT_EQ(f.GRD_MaterialCosts.cols(), 1);
  // No description: nothing is written.
  h.expectMessage("Please enter a description for the database", ui::MsgOK);
  u.click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  EXPECT_EQ(f.TAB_Specs.tab(), CostDatabaseForm::kGeneralTab);
  EXPECT_EQ(f.CostFileName(), "None");
  const auto file = program_ / "New costs.cst";
  // With a description the same button now goes on to the save dialog and then to the question
  // about connecting the database.
  u.type(f.TXT_Description, "New costs");
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  EXPECT_EQ(CostDatabaseFile::Check(file.string(), CostDatabaseFile::Kind::Cost, false), std::vector<std::string>{});
  // The engineering database chosen at the start must be written to the file, as it is what ties
  // the costs to their materials at the next opening.
  EXPECT_NE(FileText(file).find("EngDataDescription=VUD DEFAULT INTERNAL DATABASE\r\n"), std::string::npos);
  f.unload();
}

// A cost database whose engineering database is neither on disk nor connected: the window says so
// and lets the user choose it, and the cost pages then show that database's materials.
TEST_F(CostDatabaseFormTest, AMissingEngineeringDatabaseIsReportedAndChosen) {
  // Both the file name and the description are changed. Changing just the file would not do,
  // because a connected database with a matching description is taken in its place, as the next
  // test shows.
  std::string text = FileText(example_);
  // The first entry spells out the pair type so that the type of the list can be deduced; the
  // second may then be written with bare braces.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"EngDataFileName=Rurevuv7.dat", "EngDataFileName=Gone.dat"},
                                 {"EngDataDescription=VUD DEFAULT INTERNAL DATABASE", "EngDataDescription=GONE DATA"}}) {
    const std::size_t at = text.find(from);
    // Stops the test if the shipped example no longer contains the line: replace would throw on a
    // position that was not found, and an unchanged file would test nothing.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  const auto moved = program_ / "Moved costs.cst";
  std::ofstream(moved, std::ios::binary) << text;
  CostDatabaseForm f(h);
  f.show();
  // The message quotes the file name and the description as the cost database has them, so the
  // user can recognise what to look for. It comes before the selection window, and both are queued
  // ahead of the opening that triggers them.
  h.expectMessage("The parent engineering database cannot be found.\r\nFilename: Gone.dat\r\nDescription: GONE DATA\r\n"
                  "Please select the engineering database associated with this cost database.",
                  ui::MsgOK);
  h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) {
    du.select(d.LST_Databases, 0);
    du.click(d.BTN_Select);
  });
  OpenAny(f, moved);
  h.verifyAllConsumed();
  // After the choice the opening carries on as usual: the label shows the database chosen, no
  // longer "GONE DATA", and its materials fill the tree.
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_EQ(f.LBL_EngineeringDescription.caption(), "VUD DEFAULT INTERNAL DATABASE");
  EXPECT_NE(NodeByPath(f.TVW_Materials, {"Steel", "2 inch"}), nullptr);
  f.unload();
}

// An engineering database named with a folder that is no longer there is found among the
// connected databases by its description: the window takes that database's file, which is a change
// to save. The shipped example names its engineering database by the bare file name and opens
// saved.
TEST_F(CostDatabaseFormTest, AMovedEngineeringDatabaseIsTakenFromTheConnectedOne) {
  std::string text = FileText(example_);
  const std::string from = "EngDataFileName=Rurevuv7.dat";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  // Its folder's name is long: the window shows the path shortened.
  const std::string gone = (program_ / std::string(120, 'm') / "Rurevuv7.dat").string();
  text.replace(at, from.size(), "EngDataFileName=" + gone);
  // Here the folder is created, as the cost database itself lies in it. A folder name of 120
  // characters puts the path over the display limit of 100 wherever the test runs.
  std::filesystem::create_directories(program_ / std::string(120, 'c'));
  const auto moved = program_ / std::string(120, 'c') / "Moved costs.cst";
  std::ofstream(moved, std::ios::binary) << text;
  // The expected engineering file is taken from the connection itself, found by the same
  // description the window has to match.
  const CDatabaseObject* engineering = COMPDATA::Connection(CUSTOM::FindCostDBIndex("VUD DEFAULT INTERNAL DATABASE"));
  ASSERT_NE(engineering, nullptr);
  CostDatabaseForm f(h);
  f.show();
  // The unchanged example is the counterpart: its bare file name stays as written and opening it
  // is no change. The window then goes on to the moved file without asking anything.
  OpenAny(f, example_);
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_TRUE(f.DatabaseSaved());
  EXPECT_EQ(f.LBL_EngineeringFilename.caption(), "Rurevuv7.dat");
  OpenAny(f, moved);
  h.verifyAllConsumed();
  ASSERT_TRUE(f.DatabaseLoaded());
  // Replacing the missing path by the connected database's file alters what a save would write, so
  // the window counts as changed although the user has edited nothing.
  EXPECT_FALSE(f.DatabaseSaved());
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(moved.string(), 100));
  // The equality above would also hold if the shortening did nothing; this check proves that the
  // caption really is shorter than the path.
  EXPECT_LT(f.LBL_CostFilename.caption().size(), moved.string().size());
  EXPECT_EQ(f.LBL_EngineeringFilename.caption(), CommonFiles::ShortenPathForDisplay(engineering->FileName, 100));
  EXPECT_EQ(f.LBL_EngineeringDescription.caption(), "VUD DEFAULT INTERNAL DATABASE");
  EXPECT_NE(NodeByPath(f.TVW_Materials, {"Steel", "2 inch"}), nullptr);
  // Saved, the file names the connected database's file; a database the model does not know yet
  // is offered to it once, at its first save.
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  h.user().click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.DatabaseSaved());
  // The replaced path has to reach the file, otherwise each opening would find the old folder
  // missing again and report a change.
  EXPECT_NE(FileText(moved).find("EngDataFileName=" + engineering->FileName + "\r\n"), std::string::npos);
  h.user().click(f.BTN_Close);
  h.verifyAllConsumed();
}

// Cancelling the choice of a missing engineering database abandons the open: the window shows the
// new file's general data with no costs, holds no database (nothing to save over either file) and
// closes without a question.
TEST_F(CostDatabaseFormTest, CancellingTheEngineeringDatabaseChoiceAbandonsTheOpen) {
  // Both references are broken as in the test of the missing database; here the user cancels the
  // choice that follows.
  std::string text = FileText(example_);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"EngDataFileName=Rurevuv7.dat", "EngDataFileName=Gone.dat"},
                                 {"EngDataDescription=VUD DEFAULT INTERNAL DATABASE", "EngDataDescription=GONE DATA"}}) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  const auto moved = program_ / "Moved costs.cst";
  std::ofstream(moved, std::ios::binary) << text;
  CostDatabaseForm f(h);
  f.show();
  // A database is opened first so that there is one to lose: the test shows that the abandoned
  // opening does not leave the former database behind as the current one.
  OpenAny(f, example_);
  ASSERT_TRUE(f.DatabaseLoaded());
  h.expectMessage(StartsWith("The parent engineering database cannot be found."), ui::MsgOK);
  h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) { du.click(d.BTN_Cancel); });
  // The content of both files is held in memory to be compared at the end. This one is read before
  // the second opening, so that whatever the opening does would show.
  const std::string exampleText = FileText(example_);
  OpenAny(f, moved);
  h.verifyAllConsumed();
  EXPECT_FALSE(f.DatabaseLoaded());
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(moved.string(), 100));
  EXPECT_EQ(f.TXT_Description.text(), "Example plant costs");
  EXPECT_TRUE(f.TXT_Description.readOnly);
  // These labels come from the new file, which tells that the window has moved on to it although
  // it holds no database.
  EXPECT_EQ(f.LBL_EngineeringFilename.caption(), "Gone.dat");
  EXPECT_EQ(f.LBL_EngineeringDescription.caption(), "GONE DATA");
  EXPECT_EQ(f.CMB_MonetaryUnit.text(), "U.S. Dollars");
  // Trees and table list have to be emptied; entries left from the example would suggest that its
  // costs belonged to the file now named in the window.
  EXPECT_TRUE(f.TVW_Materials.roots().empty());
  EXPECT_TRUE(f.TVW_Junctions.roots().empty());
  EXPECT_EQ(f.LVW_ScaleTables.count(), 0);
  // With no database in memory both save buttons are off. The read-only mark stays hidden all the
  // same, since that mark belongs to a kind of file and not to an empty window.
  EXPECT_FALSE(f.BTN_Save[0].enabled());
  EXPECT_FALSE(f.BTN_Save[1].enabled());
  EXPECT_FALSE(f.LBL_ReadOnly.visible());
  // Closed, the window asks nothing and writes neither file.
  h.user().click(f.BTN_Close);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(moved), text);
  EXPECT_EQ(FileText(example_), exampleText);
}

// The kind of a cost database is told from its path as written: ".mcd" a purchased database,
// scrambled, whose "DatabaseType" is 3, opened read-only; a non-monetary database shows as one.
TEST_F(CostDatabaseFormTest, PurchasedAndNonMonetaryDatabasesOpenAsTheyAre) {
  const std::string text = FileText(example_);
  // Works on a copy of the example's text and changes the first place where the key occurs;
  // without a match the text comes back as it was.
  const auto replaced = [&text](const std::string& from, const std::string& to) {
    std::string out = text;
    const std::size_t at = out.find(from);
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
  };
  std::string scrambled;
  {
    // Each line is scrambled by itself, with its carriage return taken off first, and gets a plain
    // "\r\n" afterwards. The line ends must stay readable, because they are what divides the file
    // into lines again.
    std::istringstream in(replaced("DatabaseType=2", "DatabaseType=3"));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      scrambled += READMOD::EncipherLine(line, 1) + "\r\n";
    }
  }
  // Two files with the same scrambled content whose names differ in the case of the extension
  // alone, so a different outcome can come from nothing but the extension.
  const auto purchased = program_ / "Purchased.mcd";
  const auto capitals = program_ / "Purchased.MCD";
  const auto counts = program_ / "Counts.cst";
  std::ofstream(purchased, std::ios::binary) << scrambled;
  std::ofstream(capitals, std::ios::binary) << scrambled;
  // A plain database whose cost type is 12 in place of 10; the window must then show the second
  // cost option, "Non-Monetary", as chosen.
  std::ofstream(counts, std::ios::binary) << replaced("CostType=10", "CostType=12");
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, purchased);
  h.verifyAllConsumed();
  // The first cost option is on and the Steel branch is there, so the lines were unscrambled
  // before they were read and the costs are tied to their engineering database as in a plain file.
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_TRUE(f.ReadOnlyDatabase());
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(purchased.string(), 100));
  EXPECT_TRUE(f.OPT_CostType[0].value());
  EXPECT_NE(NodeByPath(f.TVW_Materials, {"Steel", "2 inch"}), nullptr);
  // Capitals are not the purchased kind: read as a plain database, it is none.
  h.expectMessage("This is not a valid cost database.", ui::MsgOK);
  OpenAny(f, capitals);
  h.verifyAllConsumed();
  // The refused file leaves the purchased database showing, as any refusal does.
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(purchased.string(), 100));
  OpenAny(f, counts);
  ASSERT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(counts.string(), 100));
  // An ordinary file opened after a read-only one must clear that state, and the cost option must
  // move from the first button to the second.
  EXPECT_FALSE(f.ReadOnlyDatabase());
  EXPECT_TRUE(f.OPT_CostType[1].value());
  EXPECT_FALSE(f.OPT_CostType[0].value());
  EXPECT_EQ(f.OPT_CostType[1].caption(), "Non-Monetary");
  f.unload();
  h.verifyAllConsumed();
}

TEST_F(CostDatabaseFormTest, TimeTablesAreAlwaysMultiplierTables) {
  ScaleTableForm d(h);
  d.show();
  User& u = h.user();
  // Costs are chosen as the format first, so that the click on the time type has something to
  // override: the format falls back to multipliers and the choice of costs is switched off.
  u.click(d.OPT_TableFormat[2]);
  u.click(d.OPT_TableType[2]);
  EXPECT_TRUE(d.OPT_TableFormat[1].value());
  EXPECT_FALSE(d.OPT_TableFormat[2].enabled());
  // Going back to another type frees the format of costs again but does not restore it. The table
  // stays one of multipliers, format 1, until the user chooses otherwise.
  u.click(d.OPT_TableType[1]);
  EXPECT_TRUE(d.OPT_TableFormat[2].enabled());
  EXPECT_EQ(d.TableFormat(), 1);
  d.unload();
}

TEST_F(CostDatabaseFormTest, CloseAsksAboutUnsavedChanges) {
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  // An accepted edit in cell (1, 1), saved as PipeMaterialMultiplier, makes the window ask on
  // closing.
  EXPECT_TRUE(u.editCell(f.GRD_GlobalMultipliers, 1, 1, "3"));
  // Cancel keeps the window open with the edit still unsaved, which is why the second click asks
  // the same question. No closes it, and the file must still hold the multiplier 1, not the 3 that
  // was typed.
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgCancel);
  u.click(f.BTN_Close);
  EXPECT_TRUE(f.loaded());
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
  u.click(f.BTN_Close);
  EXPECT_FALSE(f.loaded());
  EXPECT_NE(FileText(example_).find("PipeMaterialMultiplier=1\r\n"), std::string::npos);
}

// A cost is entered on the pipe page, its column follows the kind chosen, it is stored when
// the user leaves the item and saved; an incomplete cost is dropped with its warning.
TEST_F(CostDatabaseFormTest, PipeCostsAreEnteredAdjustedStoredAndSaved) {
  const auto saved = program_ / "Pipe costs.cst";
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  ui::FlexGrid& g = f.GRD_MaterialCosts;
  // Keys are copied as texts instead of keeping node pointers, since the items are chosen several
  // times in the course of the test and a key does not depend on the node staying in place.
  const std::string twoInch = NodeByPath(f.TVW_Materials, {"Steel", "2 inch"})->key;
  const std::string fourInch = NodeByPath(f.TVW_Materials, {"Steel", "4 inch"})->key;
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kPipeTab);
  u.clickNode(f.TVW_Materials, twoInch);
  ASSERT_EQ(g.cols(), 2);
  // Delete works on whole cost columns and none is selected yet, so it is off; the junction test
  // shows it coming on.
  EXPECT_FALSE(f.BTN_DeleteMaterialCost.enabled());
  // A new column is numbered by its place, here the second cost, and starts as a material cost per
  // length in the preferred unit. Row 13, the time table, does not apply to a material cost and
  // shows "NA".
  u.click(f.BTN_NewMaterialCost);
  ASSERT_EQ(g.cols(), 3);
  EXPECT_EQ(g.textMatrix(0, 2), "Cost #2");
  EXPECT_EQ(g.textMatrix(2, 2), "Material (NR)");
  EXPECT_EQ(g.textMatrix(8, 2), "Length");
  EXPECT_EQ(g.textMatrix(9, 2), CostPreferredUnit(Units::kLength));
  EXPECT_EQ(g.textMatrix(13, 2), "NA");
  EXPECT_TRUE(u.editCell(g, 1, 2, "Flanges"));
  EXPECT_TRUE(u.editCell(g, 7, 2, "3.5"));
  // "NA" cells cannot be edited: they are a solid block.
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::BackColor, 13, 2)), 0x010101);
  EXPECT_FALSE(u.editCell(g, 13, 2, "x"));
  // Maintenance is priced per time and length and may have a time table; back to Material.
  EXPECT_TRUE(u.pickCell(g, 2, 2, "Maintenance (R)"));
  EXPECT_EQ(g.textMatrix(8, 2), "Time per Length");
  EXPECT_TRUE(Units::IsUnitInFamily(Units::kTimeLong, g.textMatrix(9, 2))) << g.textMatrix(9, 2);
  EXPECT_TRUE(Units::IsUnitInFamily(Units::kLength, g.textMatrix(10, 2))) << g.textMatrix(10, 2);
  EXPECT_EQ(g.textMatrix(13, 2), "(None)");
  EXPECT_TRUE(u.pickCell(g, 2, 2, "Material (NR)"));
  EXPECT_EQ(g.textMatrix(8, 2), "Length");
  EXPECT_EQ(g.textMatrix(9, 2), CostPreferredUnit(Units::kLength));
  EXPECT_EQ(g.textMatrix(10, 2), "NA");
  EXPECT_EQ(g.textMatrix(13, 2), "NA");
  EXPECT_FALSE(f.DatabaseSaved());
  // Leaving the item stores the grid; coming back shows the stored costs.
  u.clickNode(f.TVW_Materials, fourInch);
  u.clickNode(f.TVW_Materials, twoInch);
  ASSERT_EQ(g.cols(), 3);
  EXPECT_EQ(g.textMatrix(1, 2), "Flanges");
  EXPECT_EQ(g.textMatrix(7, 2), "3.5");
  // A cost left without a value is dropped with a warning when the user leaves the item.
  u.click(f.BTN_NewMaterialCost);
  h.expectMessage(
      "A cost item for the previous material was not added because the data for the cost item was either invalid or "
      "incomplete.\r\n\r\nPlease reselect the previous material and reenter the data as needed.",
      ui::MsgOK);
  u.clickNode(f.TVW_Materials, fourInch);
  h.verifyAllConsumed();
  u.clickNode(f.TVW_Materials, twoInch);
  EXPECT_EQ(g.cols(), 3);
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[1]);
  h.verifyAllConsumed();
  u.click(f.BTN_Close);
  // Traced from the grid: kind Material and name "Flanges" in Steel, 2 inch; priced per length,
  // with "NA" for the second unit; 0 for no use of a table; the value 3.5; and "None" for each of
  // the two tables. The length unit is asked for and not written out because it depends on the
  // user's preferred units.
  EXPECT_NE(FileText(saved).find("2,Steel, 2 inch, all types,Flanges,10010301,U.S. Dollars," +
                                 CostPreferredUnit(Units::kLength) + ",NA,0,3.5,None,None\r\n"),
            std::string::npos)
      << FileText(saved);
}

// The junction page: a pump priced from a table of costs, and whole cost columns deleted.
TEST_F(CostDatabaseFormTest, JunctionCostsFollowTheirTableUsageAndColumnsAreDeleted) {
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  ui::FlexGrid& g = f.GRD_JctCosts;
  // Taken once by path; the key serves again after the save, when the pump is chosen a second
  // time.
  const std::string key = NodeByPath(f.TVW_Junctions, {"Pump", "Example Pump 200 gpm 100 ft 1750 rpm"})->key;
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kJunctionTab);
  // "Pump" is a heading for the pumps below it and cannot carry costs, so New is off and nothing
  // follows "Current: ". The pump itself has three costs, hence four columns.
  u.clickNode(f.TVW_Junctions, NodeByPath(f.TVW_Junctions, {"Pump"})->key);
  EXPECT_FALSE(f.BTN_NewJctCost.enabled());
  EXPECT_EQ(f.LBL_CurrentJunction.caption(), "Current: ");
  u.clickNode(f.TVW_Junctions, key);
  EXPECT_EQ(f.LBL_CurrentJunction.caption(), "Current: Pump, Example Pump 200 gpm 100 ft 1750 rpm");
  ASSERT_EQ(g.cols(), 4);
  u.click(f.BTN_NewJctCost);
  ASSERT_EQ(g.cols(), 5);
  EXPECT_EQ(g.textMatrix(3, 4), "NA");  // a pump has no material
  EXPECT_EQ(g.textMatrix(6, 4), "(None)");
  EXPECT_TRUE(u.editCell(g, 1, 4, "Motor starter"));
  // A table of costs gives the price itself, so the value in row 7 and the unit in row 8 no longer
  // apply. In their place row 11 takes a multiplier, 1 to begin with, and row 12 the table.
  EXPECT_TRUE(u.pickCell(g, 6, 4, "Table of Costs"));
  EXPECT_EQ(g.textMatrix(7, 4), "NA");
  EXPECT_EQ(g.textMatrix(8, 4), "NA");
  EXPECT_EQ(g.textMatrix(11, 4), "1");
  EXPECT_EQ(g.textMatrix(12, 4), "(None)");
  // Only the power tables of costs are offered for a pump.
  u.clickCell(g, 12, 4);
  EXPECT_EQ(g.comboList, "(None)|Pump power");
  EXPECT_TRUE(u.pickCell(g, 12, 4, "Pump power"));
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  // The group's name is the type and the component joined by a comma. The pointer is checked
  // before use, and the items are counted from 1, so the new cost is the fourth.
  const CCostGroup* group = f.Costs()->CostGroup(f.Costs()->FindCostGroupIndex("Pump, Example Pump 200 gpm 100 ft 1750 rpm"));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->NumberOfCostItems(), 4);
  const CCostItem& item = *group->CostItem(4);
  EXPECT_EQ(item.Name, "Motor starter");
  // Usage 2 is the table of costs. The multiplier from row 11 is kept in CostValue, which is why
  // that field is 1 and not a price.
  EXPECT_EQ(item.TableUsage, 2);
  EXPECT_FLOAT_EQ(item.CostValue, 1.0f);
  EXPECT_EQ(item.SizeScaleTable, "Pump power");
  // Deleting the second and third of four columns leaves two, numbered again.
  u.clickNode(f.TVW_Junctions, key);
  // Whole columns are selected, from the heading row to the last row. The selection is made by
  // code, so the release of the mouse is sent after it; the delete button must be on by then.
  g.selectRange(0, 2, g.rows() - 1, 3);
  u.mouseUp(g, 1, 0, 0);
  ASSERT_TRUE(f.BTN_DeleteJctCost.enabled());
  // The question names each column with its number and its name, so a selection that is one column
  // off would show in the text.
  h.expectMessage(
      "Are you sure you want to delete the following costs?\r\nCost #2, Setting and alignment\r\nCost #3, Upkeep",
      ui::MsgOK);
  u.click(f.BTN_DeleteJctCost);
  h.verifyAllConsumed();
  // Five columns less two leave three. "Motor starter" moves from the fourth cost to the second
  // and its heading follows, so the numbers have no gap.
  ASSERT_EQ(g.cols(), 3);
  EXPECT_EQ(g.textMatrix(0, 2), "Cost #2");
  EXPECT_EQ(g.textMatrix(1, 2), "Motor starter");
  // The deletion came after the save and is a change of its own, hence the question on closing.
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
  u.click(f.BTN_Close);
  h.verifyAllConsumed();
}

TEST_F(CostDatabaseFormTest, EditTableMenuFillsTheTableThatIsSaved) {
  const auto copy = program_ / "Pasted.cst";
  std::filesystem::copy_file(example_, copy);
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, copy);
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  ASSERT_TRUE(f.BTN_EditTableGrid.visible());
  // Remembered by name so that the same table can be found in the stored data after the save.
  const std::string name = f.LVW_ScaleTables.item(1).text;
  ui::FlexGrid& g = f.GRD_ScaleTable;
  // Cleared, then two points pasted from the clipboard at the first cell.
  h.onPopup("Table").choose(2);
  u.click(f.BTN_EditTableGrid);
  EXPECT_EQ(g.textMatrix(1, 1), "");
  // Tabs divide the columns and "\r\n" the rows. Pasting starts at the current cell, so (1, 1) is
  // selected first and the two lines fill rows 1 and 2.
  h.services().setClipboardText("2\t0.5\r\n6\t1.5\r\n");
  g.select(1, 1);
  h.onPopup("Table").choose(1);
  u.click(f.BTN_EditTableGrid);
  EXPECT_EQ(g.textMatrix(2, 1), "6");
  EXPECT_EQ(g.textMatrix(2, 2), "1.5");
  // Copy gives the table back as text; it changes nothing.
  h.services().setClipboardText("");
  h.onPopup("Table").choose(4);
  u.click(f.BTN_EditTableGrid);
  EXPECT_EQ(h.services().clipboardText().substr(0, 12), "2\t0.5\r\n6\t1.5");
  // Saved without a typed edit, the table holds what the menu put in.
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  const auto data = f.Costs()->ScaleTableData(f.Costs()->GetScaleTableIndex("", name));
  ASSERT_EQ(data->NumDataPoints(), 2);
  EXPECT_FLOAT_EQ(data->XValue(2), 6.0f);
  EXPECT_FLOAT_EQ(data->YValue(2, 1), 1.5f);
  f.unload();
}

TEST_F(CostDatabaseFormTest, CostLinkLocalFileIsShownReadOnly) {
  const auto file = program_ / "Plant_1.kbc";
  {
    std::ofstream out(file, std::ios::binary);
    // The file is written by hand, with no engineering database named in it. Its costs belong to
    // single items of the model, P12 and J5, and not to materials and components of a library.
    for (const char* line : {"Imported costs", "", "[GENERAL]", "DatabaseType=4", "MonetaryUnits=U.S. Dollars", "",
                             "[PIPE COST DATA]", "Number= 1",
                             "0,2,1,12,10010101,P12,RangeSet,Main,1,0,100,feet,None,1,3,inches,Decimal,2,100,4,180,6,260",
                             "", "[COMPONENT COST DATA]", "Number= 1", "0,1,1,17,5,10010110,J5,SingleItem,J5,0,4500"})
      out << line << "\r\n";
  }
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, file);
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_TRUE(f.ReadOnlyDatabase());
  EXPECT_TRUE(f.LBL_ReadOnly.visible());
  EXPECT_EQ(f.TXT_Description.text(), "Imported costs");
  // The three pages that price library items are hidden, and the commands that would alter or
  // write the file are off; the table and summary pages remain for reading.
  for (int tab : {CostDatabaseForm::kPipeTab, CostDatabaseForm::kJunctionTab, CostDatabaseForm::kFittingTab})
    EXPECT_FALSE(f.TAB_Specs.tabVisible(tab)) << tab;
  for (ui::CommandButton* b : {&f.BTN_Save[0], &f.BTN_Save[1], &f.BTN_AddScaleTable, &f.BTN_EditTableGrid})
    EXPECT_FALSE(b->enabled()) << b->displayName();
  // The item priced by a table of its own shows that table.
  EXPECT_EQ(ListTexts(f.LVW_ScaleTables), (std::vector<std::string>{"P12 - Material"}));
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kSummaryTab);
  const ui::TreeView::Node* pipe = NodeByPath(f.TVW_Summary, {"Pipe Costs", "P12"});
  ASSERT_NE(pipe, nullptr);
  // The count is asserted before the first child is read. J5 has a flat price, so its line shows
  // 4500 with no table.
  ASSERT_EQ(pipe->children.size(), 1u);
  EXPECT_EQ(pipe->children[0]->text, "Material=  Cost Table: P12 - Material");
  const ui::TreeView::Node* pump = NodeByPath(f.TVW_Summary, {"Junction Costs", "Pump", "J5"});
  ASSERT_NE(pump, nullptr);
  ASSERT_EQ(pump->children.size(), 1u);
  EXPECT_EQ(pump->children[0]->text, "Material= 4500");
  // Nothing is written back.
  h.expectMessage("Any changes made to the read-only file will be discarded.", ui::MsgOK);
  u.click(f.BTN_Close);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(file).substr(0, 14), "Imported costs");
}

// The read-only state follows each file opened: a cost-link local file locks every command that
// writes or exports, an ordinary database opened after it frees them again.
TEST_F(CostDatabaseFormTest, ReadOnlyStateFollowsEachFileOpened) {
  const auto kbase = program_ / "Plant_1.kbc";
  {
    std::ofstream out(kbase, std::ios::binary);
    for (const char* line : {"Imported costs", "", "[GENERAL]", "DatabaseType=4", "MonetaryUnits=U.S. Dollars"})
      out << line << "\r\n";
  }
  CostDatabaseForm f(h);
  f.show();
  struct Case {
    std::filesystem::path file;
    bool readOnly;
  };
  // The order matters: locked, free, locked again. The middle step shows that the lock is lifted
  // and the last that it is put back, which a state set once per window would miss. The notice
  // about discarded changes is expected at closing and not between the files.
  for (const Case& c : {Case{kbase, true}, Case{example_, false}, Case{kbase, true}}) {
    OpenAny(f, c.file);
    ASSERT_TRUE(f.DatabaseLoaded()) << c.file;
    EXPECT_EQ(f.ReadOnlyDatabase(), c.readOnly) << c.file;
    EXPECT_EQ(f.LBL_ReadOnly.visible(), c.readOnly) << c.file;
    for (ui::CommandButton* b : {&f.BTN_Save[0], &f.BTN_Save[1], &f.BTN_Copy, &f.BTN_File, &f.BTN_AddScaleTable,
                                 &f.BTN_RenameScaleTable, &f.BTN_DeleteScaleTable, &f.BTN_EditTableGrid})
      EXPECT_EQ(b->enabled(), !c.readOnly) << b->displayName() << " " << c.file;
  }
  h.expectMessage("Any changes made to the read-only file will be discarded.", ui::MsgOK);
  h.user().click(f.BTN_Close);
  h.verifyAllConsumed();
}

// "&Open Available..." lists the available cost databases and, when the current scenario names
// a cost-link output file that exists, that file too; choosing it opens it read-only.
TEST_F(CostDatabaseFormTest, OpenAvailableOffersTheScenariosCostLinkFile) {
  const auto model = program_ / "plant.qrl";
  const auto costLink = program_ / "plant_base.kbc";
  {
    std::ofstream out(costLink, std::ios::binary);
    for (const char* line : {"Plant cost link", "", "[GENERAL]", "DatabaseType=4", "MonetaryUnits=U.S. Dollars"})
      out << line << "\r\n";
  }
  // The scenario holds the bare name of its cost-link file, which is looked for beside the model.
  // The path alone is enough for that; the model file itself is not written.
  GLOBAL::ModelFilePath = model.string();
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  // The scenario manager and the model path are globals shared by all tests, so they are put back
  // by a destructor, which runs however the test is left.
  struct Restore {
    ~Restore() {
      COMPDATA::ScenarioManager.reset();
      GLOBAL::ModelFilePath = "Untitled";
    }
  } restore;
  struct Case {
    std::string scenarioFile;
    bool offered;
  };
  // A file that exists is offered; a name without a file, and "None" for no name, are not.
  for (const Case& c : {Case{"plant_base.kbc", true}, Case{"missing.kbc", false}, Case{"None", false}}) {
    COMPDATA::ScenarioManager->ActiveScenario()->KBaseOutputFileName = c.scenarioFile;
    CostDatabaseForm f(h);
    f.show();
    bool listed = false;
    // ListedFiles runs parallel to the entries of the list box, so the position found in it is
    // also the entry to select. Not finding the file is an expected outcome in two of the cases:
    // the window is then cancelled and the flag reports it outside.
    h.onModal<DatabaseSelectionForm>([&](DatabaseSelectionForm& d, User& du) {
      const std::vector<std::string>& files = d.ListedFiles();
      const auto at = std::find(files.begin(), files.end(), costLink.string());
      listed = at != files.end();
      if (!listed) {
        du.click(d.BTN_Cancel);
        return;
      }
      du.select(d.LST_Databases, static_cast<int>(at - files.begin()));
      du.click(d.BTN_Select);
    });
    h.user().click(f.BTN_Open[0]);
    EXPECT_EQ(listed, c.offered) << c.scenarioFile;
    EXPECT_EQ(f.DatabaseLoaded(), c.offered) << c.scenarioFile;
    if (c.offered) {
      EXPECT_EQ(f.CostFileName(), costLink.string());
      EXPECT_EQ(f.TXT_Description.text(), "Plant cost link");
      EXPECT_TRUE(f.ReadOnlyDatabase());
      // Closing gives this notice just when the read-only file was opened, so it is queued only in
      // that case. The other two windows hold no database and must close without a message.
      h.expectMessage("Any changes made to the read-only file will be discarded.", ui::MsgOK);
    }
    h.user().click(f.BTN_Close);
    h.verifyAllConsumed();
  }
}

// The installation's list of available databases, as shipped, names the example cost database:
// "&Open Available..." lists it by its title and opens it.
TEST_F(CostDatabaseFormTest, OpenAvailableListsTheShippedExampleDatabase) {
  const auto shipped = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv";
  // The list itself and the energy cost database are copied beside the example cost database. The
  // energy database lies there too, but the expected titles have one entry: this window must offer
  // cost databases alone.
  for (const char* name : {"DATABASE.LIB", "ExampleEnergyCosts.ecd"}) std::filesystem::copy_file(shipped / name, program_ / name);
  CostDatabaseForm f(h);
  f.show();
  std::vector<std::string> titles;
  // The titles are collected in full and compared after the window is closed, so a failure prints
  // what was listed. If the title is missing, the window is cancelled so that it does not stay
  // open.
  h.onModal<DatabaseSelectionForm>([&](DatabaseSelectionForm& d, User& du) {
    for (int i = 0; i < d.LST_Databases.listCount(); ++i) titles.push_back(d.LST_Databases.list(i));
    const auto at = std::find(titles.begin(), titles.end(), "Example plant costs");
    if (at == titles.end()) {
      du.click(d.BTN_Cancel);
      return;
    }
    du.select(d.LST_Databases, static_cast<int>(at - titles.begin()));
    du.click(d.BTN_Select);
  });
  h.user().click(f.BTN_Open[0]);
  h.verifyAllConsumed();
  EXPECT_EQ(titles, std::vector<std::string>{"Example plant costs"});
  ASSERT_TRUE(f.DatabaseLoaded());
  // Compares the files and not their names, because the path put together from the list may be
  // written differently from the test's own.
  EXPECT_TRUE(std::filesystem::equivalent(f.CostFileName(), example_)) << f.CostFileName();
  EXPECT_EQ(f.TXT_Description.text(), "Example plant costs");
  h.user().click(f.BTN_Close);
  h.verifyAllConsumed();
}

// Units chosen anew for a scale table are a change: opening another file asks first, and No
// drops them.
TEST_F(CostDatabaseFormTest, OpeningAnotherFileAsksAboutANewTableUnit) {
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  ASSERT_EQ(f.CMB_ScaleTableUnits.text(), "inches");
  // A new unit is a change by itself, with no point of the table edited.
  u.select(f.CMB_ScaleTableUnits, "feet");
  // No file dialog is queued for this click: the question has to come first, and Cancel ends the
  // command before any file is asked for. The unit chosen must still be there.
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgCancel);
  u.click(f.BTN_Open[1]);
  EXPECT_EQ(f.CMB_ScaleTableUnits.text(), "feet");
  // With No the opening goes on to the file dialog. The unit is dropped along with the old
  // database, so the same file opened again reads as saved.
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
  OpenAny(f, example_);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.DatabaseSaved());
  // Leaving the table page and returning makes it show the table anew, so the unit checked is the
  // one from the file.
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kGeneralTab);
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  EXPECT_EQ(f.CMB_ScaleTableUnits.text(), "inches");
  u.click(f.BTN_Close);
  EXPECT_FALSE(f.loaded());
}

// The legends of the material sources stand on their colours, each beside the picture that the
// items of that source have in the material tree.
TEST_F(CostDatabaseFormTest, SourceLegendsMatchTheMaterialTreePictures) {
  CostDatabaseForm f(h);
  f.show();
  // Holds references to the window's own controls, so the list must not outlive the window.
  struct Legend {
    const ui::Image& image;
    const ui::Label& label;
    std::string caption;
    ui::Color color;
    std::int16_t position;
  };
  // The positions are not in the order of the legends: 1 for internal, 3 for external and 2 for
  // local user databases. They select the picture within a level, and level 0 is that of the
  // materials.
  const Legend legends[] = {
      {f.IMG_DBInternalColor, f.LBL_DBInternalColor, "VUD Internal Database (Read-Only)", ui::kYellow, 1},
      {f.IMG_DBExternalColor, f.LBL_DBExternalColor, "External Database (Read-Only)", ui::Rgb(0, 255, 255), 3},
      {f.IMG_DBLocalUserColor, f.LBL_DBLocalUserColor, "Local User Database", ui::kGreen, 2}};
  for (const Legend& l : legends) {
    EXPECT_EQ(l.label.caption(), l.caption);
    EXPECT_EQ(l.label.backColor(), l.color) << l.caption;
    EXPECT_EQ(l.image.picture, DatabaseIcons::MaterialLevelIcon(0, l.position)) << l.caption;
    EXPECT_TRUE(l.label.effectivelyVisible()) << l.caption;
  }
  OpenAny(f, example_);
  const ui::TreeView::Node* steel = NodeByPath(f.TVW_Materials, {"Steel"});
  ASSERT_NE(steel, nullptr);
  // It does not matter here which source Steel comes from; its picture must be one of the three
  // explained, or the tree would use a mark without a legend.
  EXPECT_TRUE(std::any_of(std::begin(legends), std::end(legends),
                          [&](const Legend& l) { return l.image.picture == steel->image; }))
      << steel->image;
  h.user().click(f.BTN_Close);
}

TEST_F(CostDatabaseFormTest, DiameterTablesTakeSizesFromTheMaterialLibrary) {
  // The nominal diameter window answers 102.26 mm for the material it is offered.
  struct Uninstall {
    ~Uninstall() { CostDatabaseForm::ChooseNominalDiameter = nullptr; }
  } uninstall;
  std::string offered;
  // Stands in for the window that chooses a nominal diameter: it notes the material it was given,
  // answers through the two references, and returns true as for a choice made.
  CostDatabaseForm::ChooseNominalDiameter = [&offered](ui::Form&, const std::string& material, std::string& diameter,
                                                       std::string& units) {
    offered = material;
    diameter = "102.26";
    units = "mm";
    return true;
  };
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kTablesTab);
  ASSERT_EQ(f.LVW_ScaleTables.item(1).text, "Valve sizes");  // a diameter table in inches
  ASSERT_TRUE(f.BTN_GetNominalID.visible());
  ui::FlexGrid& g = f.GRD_ScaleTable;
  // Row 4 is empty and column 2 holds the multipliers, so the command is refused and the cell
  // stays blank: a diameter must not land among the Y values.
  g.select(4, 2);
  h.expectMessage("The cursor must be in the diameter column in order to insert a diameter.", ui::MsgOK);
  u.click(f.BTN_GetNominalID);
  h.verifyAllConsumed();
  EXPECT_EQ(g.textMatrix(4, 2), "");
  g.select(4, 1);
  u.click(f.BTN_GetNominalID);
  EXPECT_EQ(offered, "Steel");
  // The answer was in millimetres and the table is in inches: 102.26 / 25.4 = 4.026. The tolerance
  // allows for the rounding of the text in the cell.
  EXPECT_NEAR(std::stod(g.textMatrix(4, 1)), 4.026, 1e-3);  // converted to the table's inches
  // A power table has no diameters to choose.
  u.clickItem(f.LVW_ScaleTables, "Pump power");
  EXPECT_FALSE(f.BTN_GetNominalID.visible());
  f.unload();
}

TEST_F(CostDatabaseFormTest, PumpSpeedConfigurationsArePricedApart) {
  // The model's pump of that name runs at two speeds.
  JunctionTypes::RegisterBuiltInTypes();
  CUSTOM::RebuildIndexes();
  const std::string name = "Example Pump 200 gpm 100 ft 1750 rpm";
  CCustomJct* component = nullptr;
  // Slots are read from 1 and may be empty, so each is tested before use. Type 17 is the pump; the
  // name alone would not rule out a component of another type.
  for (std::size_t c = 1; c < COMPDATA::CustomJcts.size(); ++c)
    if (COMPDATA::CustomJcts[c] && COMPDATA::CustomJcts[c]->JctType == 17 && COMPDATA::CustomJcts[c]->CustomName == name)
      component = COMPDATA::CustomJcts[c].get();
  ASSERT_NE(component, nullptr);
  std::int16_t err = 0;
  // The pump object inside the component is available after its data has been set up, so this call
  // and its error code come before InternalJctObj. The matching unload is at the end of the test.
  component->SetUpCustomData(err);
  ASSERT_EQ(err, 0);
  auto* pump = dynamic_cast<CJctPump*>(component->InternalJctObj());
  ASSERT_NE(pump, nullptr);
  ASSERT_EQ(pump->PumpType(), 0);
  while (pump->NumConfigs() < 2) pump->AddPumpConfig();
  for (std::int16_t i = 1; i <= 2; ++i) {
    // Configurations are counted from 1. Speed, impeller, unit and name together make up the text
    // in the tree, such as "RPM= 3500 - Impeller= 8 inches (High)", so the paths below depend on
    // these values.
    pump->PumpConfig(i)->RPM = i == 1 ? 1750.0f : 3500.0f;
    pump->PumpConfig(i)->ImpellerDia = 8.0f;
    pump->PumpConfig(i)->ImpellerDiaUnits = "inches";
    pump->PumpConfig(i)->ConfigName = i == 1 ? "Low" : "High";
  }
  // The window is opened after the speeds have been set, because its tree lists the configurations
  // found when it is filled.
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  const ui::TreeView::Node* fast = NodeByPath(f.TVW_Junctions, {"Pump", name, "RPM= 3500 - Impeller= 8 inches (High)"});
  ASSERT_NE(fast, nullptr);
  ASSERT_NE(NodeByPath(f.TVW_Junctions, {"Pump", name, "RPM= 1750 - Impeller= 8 inches (Low)"}), nullptr);
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kJunctionTab);
  u.clickNode(f.TVW_Junctions, fast->key);
  EXPECT_EQ(f.LBL_CurrentJunction.caption(), "Current: Pump, " + name + " RPM= 3500 - Impeller= 8 inches (High)");
  // The pump has three costs of its own, yet the grid shows none: costs given for the pump as a
  // whole are not shown as those of one speed.
  EXPECT_EQ(f.GRD_JctCosts.cols(), 1);  // the speed has no costs of its own yet
  ASSERT_TRUE(f.BTN_NewJctCost.enabled());
  u.click(f.BTN_NewJctCost);
  EXPECT_TRUE(u.editCell(f.GRD_JctCosts, 1, 1, "Speed kit"));
  EXPECT_TRUE(u.editCell(f.GRD_JctCosts, 7, 1, "250"));
  h.expectMessage(StartsWith("Do you want to make this cost database available and connected?"), ui::MsgNo);
  u.click(f.BTN_Save[0]);
  h.verifyAllConsumed();
  // Opened again, the summary shows the cost under the speed it prices.
  OpenAny(f, example_);
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kSummaryTab);
  const ui::TreeView::Node* speed =
      NodeByPath(f.TVW_Summary, {"Junction Costs", "Pump", name, "RPM= 3500 - Impeller= 8 inches (High)"});
  ASSERT_NE(speed, nullptr);
  ASSERT_EQ(speed->children.size(), 1u);
  EXPECT_EQ(speed->children[0]->text.rfind("Material (Speed kit)= 250", 0), 0u) << speed->children[0]->text;
  component->UnloadCustomData();
  u.click(f.BTN_Close);
}

TEST_F(CostDatabaseFormTest, CostPageTreesExpandAndCollapse) {
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f, example_);
  User& u = h.user();
  u.selectTab(f.TAB_Specs, CostDatabaseForm::kPipeTab);
  ui::TreeView& tree = f.TVW_Materials;
  // Counts anew at each call, and just the nodes that have children: a leaf may carry the expanded
  // flag without anything to show for it.
  const auto expanded = [&tree] {
    int n = 0;
    for (int i = 1; i <= tree.count(); ++i) n += tree.node(i)->expanded && !tree.node(i)->children.empty() ? 1 : 0;
    return n;
  };
  // Nothing chosen yet: only the whole tree can be expanded or collapsed.
  EXPECT_TRUE(f.BTN_ExpandPipeTree.enabled());
  EXPECT_TRUE(f.BTN_CollapsePipeTree.enabled());
  EXPECT_FALSE(f.BTN_ExpandPipeNode.enabled());
  u.click(f.BTN_ExpandPipeTree);
  // The expected number is worked out from the tree itself, so the test does not depend on how
  // many materials the library holds.
  int parents = 0;
  for (int i = 1; i <= tree.count(); ++i) parents += tree.node(i)->children.empty() ? 0 : 1;
  EXPECT_EQ(expanded(), parents);
  u.click(f.BTN_CollapsePipeTree);
  EXPECT_EQ(expanded(), 0);
  // A material's branch opens down to its types; a type has no branch to open.
  const ui::TreeView::Node* steel = NodeByPath(tree, {"Steel"});
  ASSERT_NE(steel, nullptr);
  // The example's materials come from the internal database (connection 1): its icons.
  EXPECT_EQ(steel->image, DatabaseIcons::MaterialLevelIcon(0, 1));
  EXPECT_EQ(NodeByPath(tree, {"Steel", "4 inch"})->image, DatabaseIcons::MaterialLevelIcon(1, 1));
  u.clickNode(tree, steel->key);
  ASSERT_TRUE(f.BTN_ExpandPipeNode.enabled());
  u.click(f.BTN_ExpandPipeNode);
  EXPECT_TRUE(steel->expanded);
  // The size below the material must be open as well; opening just the chosen node would leave the
  // types out of sight.
  EXPECT_TRUE(NodeByPath(tree, {"Steel", "4 inch"})->expanded);
  const ui::TreeView::Node* type = NodeByPath(tree, {"Steel", "4 inch"})->children.front();
  u.clickNode(tree, type->key);
  // Choosing a node is not enough to turn the button on; the node must have children.
  EXPECT_FALSE(f.BTN_ExpandPipeNode.enabled());
  u.click(f.BTN_Close);
}

}  // namespace

namespace {

// The counterpart of the fixture above for energy tariffs: a private copy of the shipped tariff in
// program_, which the tests may change and save over.
class EnergyCostFormTest : public LibraryWindowTest {
 protected:
  // As in the other fixture, the base comes first and a missing shipped file ends the test here
  // with an exception.
  void SetUp() override {
    LibraryWindowTest::SetUp();
    const auto shipped =
        std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleEnergyCosts.ecd";
    example_ = program_ / "ExampleEnergyCosts.ecd";
    std::filesystem::copy_file(shipped, example_);
  }
  void OpenAny(EnergyCostForm& f, const std::filesystem::path& path) {
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    h.user().click(f.BTN_Open[1]);
  }
  // Reads one row as texts from column 0 on, in the order name, value, per, unit, table, start,
  // stop and time unit. Row 0 is the heading, so the first cost is in row 1. Comparing the whole
  // row also catches a value that landed in a neighbouring column.
  std::vector<std::string> Row(EnergyCostForm& f, int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < EnergyCostForm::kColumns; ++c) cells.push_back(f.GRD_EnergyCosts.textMatrix(r, c));
    return cells;
  }
  std::filesystem::path example_;
};

TEST_F(EnergyCostFormTest, ExampleTariffIsShownAndOpeningLeavesItSaved) {
  EnergyCostForm f(h);
  f.show();
  EXPECT_TRUE(f.LBL_NoDBMessage.visible());
  OpenAny(f, example_);
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_EQ(f.TXT_Description.text(), "Example electricity tariff");
  // The description of an opened tariff is locked, whereas New leaves it open for typing and puts
  // the cursor in it.
  EXPECT_FALSE(f.TXT_Description.enabled());
  EXPECT_EQ(f.TXT_Association.text(), "Examples");
  ASSERT_EQ(f.GRD_EnergyCosts.rows(), 3);
  EXPECT_EQ(Row(f, 1), (std::vector<std::string>{"Day rate", "0.14", "Energy", "kW-hr", "(None)", "7", "23", "hours"}));
  EXPECT_EQ(Row(f, 2)[0], "Night rate");
  EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(0, 1), "Cost Value\r\n(U.S. Dollars)");
  // Nothing was changed: closing asks nothing.
  EXPECT_TRUE(f.DatabaseSaved());
  h.user().click(f.BTN_Close);
  EXPECT_FALSE(f.loaded());
}

// New puts the user in the description; a cost row's list cells carry the list marker; a list
// closed on its entry changes nothing; the file name is shown shortened; the table list sorts by
// the column heading clicked.
TEST_F(EnergyCostFormTest, TheWindowMeetsTheUserAsItShould) {
  EnergyCostForm f(h);
  f.show();
  User& u = h.user();
  u.click(f.BTN_New);
  EXPECT_EQ(f.activeControl(), &f.TXT_Description);
  u.selectTab(f.TAB_Specs, EnergyCostForm::kCostsTab);
  u.click(f.BTN_NewCostItem);
  // All the columns are checked, so the test also fails if the marker appears in a cell that is
  // typed freely, such as the value or the starting time.
  for (int c = 0; c < EnergyCostForm::kColumns; ++c) {
    const bool list = c == EnergyCostForm::kPer || c == EnergyCostForm::kPerUnits || c == EnergyCostForm::kTable ||
                      c == EnergyCostForm::kTimeUnits;
    EXPECT_EQ(ui::ToText(f.GRD_EnergyCosts.cell(ui::CellProp::Picture, 1, c)), list ? CommonControls::kComboPicture : "")
        << c;
  }
  // Two tables, listed as added, then by name. Without a table its grid and units are hidden.
  u.selectTab(f.TAB_Specs, EnergyCostForm::kTablesTab);
  EXPECT_FALSE(f.GRD_ScaleTable.visible());
  EXPECT_FALSE(f.LBL_ScaleTableUnits.visible());
  EXPECT_FALSE(f.BTN_EditTableGrid.visible());
  // The names are added against the alphabet so that the sort below has something to change. The
  // name is captured by value for each showing of the name window.
  for (const char* name : {"Winter", "Autumn"}) {
    h.onModal<NameForm>([name](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, name);
      nu.click(n.BTN_OK);
    });
    u.click(f.BTN_AddScaleTable);
  }
  ASSERT_EQ(f.LVW_ScaleTables.count(), 2);
  EXPECT_TRUE(f.LBL_ScaleTableUnits.visible());
  EXPECT_EQ(f.LVW_ScaleTables.item(1).text, "Winter");
  u.clickColumnHeading(f.LVW_ScaleTables, "Table");
  EXPECT_EQ(f.LVW_ScaleTables.item(1).text, "Autumn");
  // The new tariff with its row and tables has not been saved, so opening another file asks first;
  // No lets it go.
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);

  // A database in a folder of a long name: the label shows the path shortened.
  const auto folder = program_ / std::string(120, 'f');
  std::filesystem::create_directories(folder);
  const auto deep = folder / "ExampleEnergyCosts.ecd";
  std::filesystem::copy_file(example_, deep);
  OpenAny(f, deep);
  h.verifyAllConsumed();
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_EQ(f.LBL_CostFilename.caption(), CommonFiles::ShortenPathForDisplay(deep.string(), 100));
  EXPECT_LT(f.LBL_CostFilename.caption().size(), deep.string().size());
  ASSERT_TRUE(f.DatabaseSaved());
  u.selectTab(f.TAB_Specs, EnergyCostForm::kCostsTab);
  // Picks the entry the cell already has. If this counted as a change, the unit would be reset and
  // the tariff marked as modified for nothing. Picking "Time" next does change it, and the unit
  // kW-hr, which no longer fits, gives way to seconds.
  EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kPer, "Energy"));
  EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kPerUnits), "kW-hr");
  EXPECT_TRUE(f.DatabaseSaved());
  EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kPer, "Time"));
  EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kPerUnits), "seconds");
  EXPECT_FALSE(f.DatabaseSaved());
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
  u.click(f.BTN_Close);
  h.verifyAllConsumed();
  // The copy was changed in the window and closed with No, so it must still equal the shipped file
  // byte for byte.
  EXPECT_EQ(FileText(deep), FileText(example_));
}

TEST_F(EnergyCostFormTest, FaultyRowsAreRefusedOnSave) {
  // One or two rows to type and the message that must refuse them. An empty second list means the
  // case needs a single row.
  struct Case {
    std::vector<std::string> first, second;  // name, value, start, stop
    const char* message;
  };
  // Each case has one fault. " peak " against "Peak" shows that names are compared without regard
  // to case or outer blanks. A value of 0 is refused as not positive. A start of 9 with a stop of
  // 7 is refused for its order, so a period running over midnight cannot be entered as one row.
  const std::vector<Case> cases = {
      {{"", "0.1", "", ""}, {}, "Please give each energy cost item a name."},
      {{"Peak", "0.1", "", ""}, {" peak ", "0.2", "", ""}, "The names of the cost items must be unique."},
      {{"Peak", "dear", "", ""}, {}, "The cost value must be a number."},
      {{"Peak", "0", "", ""}, {}, "The cost value must be positive."},
      {{"Peak", "0.1", "7", ""}, {}, "Please enter an ending time."},
      {{"Peak", "0.1", "", "9"}, {}, "Please enter a starting time."},
      {{"Peak", "0.1", "early", "9"}, {}, "The start time must be a number."},
      {{"Peak", "0.1", "7", "late"}, {}, "The stop time must be a number."},
      {{"Peak", "0.1", "9", "7"}, {}, "The stop time must be later than the start time."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto file = program_ / "Tariff.ecd";
    std::filesystem::remove(file);
    EnergyCostForm f(h);
    f.show();
    User& u = h.user();
    u.click(f.BTN_New);
    u.type(f.TXT_Description, "Works tariff");
    u.selectTab(f.TAB_Specs, EnergyCostForm::kCostsTab);
    for (const auto* row : {&c.first, &c.second}) {
      if (row->empty()) continue;
      u.click(f.BTN_NewCostItem);
      // The new cost is the last row of the grid; the heading takes up row 0, so its index is one
      // less than the number of rows.
      const int r = f.GRD_EnergyCosts.rows() - 1;
      const int columns[] = {EnergyCostForm::kName, EnergyCostForm::kValue, EnergyCostForm::kStart, EnergyCostForm::kStop};
      for (int i = 0; i < 4; ++i) {
        const std::string& text = (*row)[static_cast<std::size_t>(i)];
        // Empty texts are not typed, so those cells stay as the new row made them and the check on
        // saving sees cells that were not filled in.
        if (!text.empty()) {
          EXPECT_TRUE(u.editCell(f.GRD_EnergyCosts, r, columns[i], text));
        }
      }
    }
    h.expectMessage(c.message, ui::MsgOK);
    // No save dialog is queued, so the rows must be checked before a file is asked for. The
    // refusal leaves the tariff unsaved, and closing the window therefore asks about it.
    u.click(f.BTN_Save[0]);
    h.verifyAllConsumed();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(f.DatabaseSaved());
    h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
    u.click(f.BTN_Close);
  }
}

TEST_F(EnergyCostFormTest, NewTariffIsSavedAndOpensAgain) {
  const auto file = program_ / "Works tariff.ecd";
  {
    EnergyCostForm f(h);
    f.show();
    User& u = h.user();
    u.click(f.BTN_New);
    u.type(f.TXT_Description, "Works tariff");
    // A time table of multipliers for the cost.
    u.selectTab(f.TAB_Specs, EnergyCostForm::kTablesTab);
    // Unlike the cost database window, this one asks for a name and nothing else: an energy table
    // is a time table of multipliers, which the two columns checked below confirm.
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      EXPECT_EQ(n.caption(), "Energy Cost Scale Table");
      nu.type(n.TXT_Name, "Winter uplift");
      nu.click(n.BTN_OK);
    });
    u.click(f.BTN_AddScaleTable);
    ASSERT_EQ(f.LVW_ScaleTables.count(), 1);
    EXPECT_EQ(f.LVW_ScaleTables.item(1).subItems, (std::vector<std::string>{"Time", "Multiplier"}));
    EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(f.GRD_ScaleTable, 1, 2, "1.2"));
    u.selectTab(f.TAB_Specs, EnergyCostForm::kCostsTab);
    u.click(f.BTN_NewCostItem);
    EXPECT_TRUE(u.editCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kName, "Standing charge"));
    EXPECT_TRUE(u.editCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kValue, "120"));
    EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kPer, "Time"));
    // A cost per time is per the preferred time unit until another is picked.
    EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kPerUnits), "seconds");
    EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kPerUnits, "days"));
    EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kTable, "Winter uplift"));
    // Duplicates take the first free number.
    u.clickCell(f.GRD_EnergyCosts, 1, EnergyCostForm::kName);
    u.click(f.BTN_DuplicateCost);
    EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(2, EnergyCostForm::kName), "Standing charge(2)");
    EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(2, EnergyCostForm::kValue), "120");
    // The copy is turned into a cost of another kind, which shows later in the file that the two
    // rows are independent of each other.
    EXPECT_TRUE(u.editCell(f.GRD_EnergyCosts, 2, EnergyCostForm::kValue, "0.11"));
    EXPECT_TRUE(u.pickCell(f.GRD_EnergyCosts, 2, EnergyCostForm::kPer, "Energy"));
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    h.expectMessage(StartsWith("Do you want to make this energy cost database available and connected?"), ui::MsgYes);
    u.click(f.BTN_Save[0]);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.DatabaseSaved());
    // Answering Yes adds the tariff as the last connection. It has category 5 and section 15,
    // where a cost database has category 2 and sections 11 to 14.
    const CDatabaseObject& added = *COMPDATA::Connection(COMPDATA::NumDatabaseConnections);
    EXPECT_EQ(added.Description, "Works tariff");
    EXPECT_EQ(added.DBCategory, 5);
    EXPECT_TRUE(added.IsDBFieldConnected(15));
    // A later change dropped on closing leaves the saved file to the model: its energy costs
    // are read again when the window closes.
    EXPECT_TRUE(u.editCell(f.GRD_EnergyCosts, 2, EnergyCostForm::kValue, "0.25"));
    h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
    u.click(f.BTN_Close);
    h.verifyAllConsumed();
    ASSERT_TRUE(COMPDATA::EnergyCosts);
    // The group carries the tariff's description as its name. An index above 0 means it was found,
    // and this is asserted before the index is used.
    const std::int16_t tariff = COMPDATA::EnergyCosts->FindCostGroupIndex("Works tariff");
    ASSERT_GT(tariff, 0);
    EXPECT_EQ(COMPDATA::EnergyCosts->CostGroup(tariff)->NumberOfCostItems(), 2);
  }
  const std::string text = FileText(file);
  EXPECT_NE(text.find("DatabaseType=5"), std::string::npos);
  EXPECT_NE(text.find("Standing charge,10090210,"), std::string::npos) << text;
  // The table is written with type 2 and format 1, the same numbers that time and multiplier have
  // as options in the table window of the cost database.
  EXPECT_NE(text.find("Winter uplift,2,1,"), std::string::npos) << text;
  EnergyCostForm again(h);
  again.show();
  OpenAny(again, file);
  ASSERT_EQ(again.GRD_EnergyCosts.rows(), 3);
  // The two empty texts are the start and stop times, which were not entered: a cost without a
  // period is allowed, and its time unit keeps the default of seconds.
  EXPECT_EQ(Row(again, 1),
            (std::vector<std::string>{"Standing charge", "120", "Time", "days", "Winter uplift", "", "", "seconds"}));
  EXPECT_EQ(Row(again, 2)[2], "Energy");
  EXPECT_EQ(Row(again, 2)[1], "0.11");
  // Deleting the table used by the cost asks by its use and clears the cell.
  h.user().selectTab(again.TAB_Specs, EnergyCostForm::kTablesTab);
  // The standing charge refers to this table, hence the question about its use. After OK the cost
  // stays and its cell returns to "(None)", so no row is left naming a table that is gone.
  h.expectMessage("Table 'Winter uplift' is currently being used. Delete table?", ui::MsgOK);
  h.user().click(again.BTN_DeleteScaleTable);
  EXPECT_EQ(again.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kTable), "(None)");
  again.unload();
}

}  // namespace
