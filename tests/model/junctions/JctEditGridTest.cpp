// The common rows of the global junction edit grid, their copy into a junction and the common
// pop-up lines, on junctions of a test type so that only the common part is seen.
#include "model/CGroupManager.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "tests/model/junctions/GridTestSupport.h"
#include "workspace/WORKMOD.h"

namespace {

// Test fixture that puts CTestJctType behind type codes 1 to 27, so that AddJunction(type, number)
// gives a junction whose rows and pop-up lines come from the common code. The tests fill the grid
// from a template junction, tick rows by id, and let a second junction read them through
// CopyDataFromGrid. The junction list, the group manager, the icon manager and the workspace
// preferences are shared state, so whatever a test puts there has to be gone before the next one
// starts.
class JctEditGridTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // The code is captured by value because the factory runs later, in AddJunction, when the loop
    // variable no longer exists.
    for (std::int16_t code = 1; code <= 27; ++code) {
      JunctionTypes::Register(code, [code] { return std::make_unique<CTestJctType>(code); });
    }
  }
  void TearDown() override {
    // Groups live in a static manager and would otherwise outlast the test: a "North" group left
    // over could change the membership checks of a later one.
    COMPDATA::GroupManager.Clear();
    GridFixture::TearDown();
  }
};

// Compares the whole grid text, so a new, missing or reordered row fails here. Start and end of
// the service duration share one unit field, yet an end that was never set prints "None" without a
// unit.
TEST_F(JctEditGridTest, GeneralAndCostRowsFollowTheTemplateJunction) {
  CJctCommon& jct = AddJunction(8, 4);
  jct.SetName("Feed");
  jct.SetElevationUnits("feet");
  jct.SetElevation(12.5f);
  jct.ServiceUnits = "years";
  jct.ServiceStart = 2.0f;
  jct.FillEditGrid(grid);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "[General Data]", "Name=Feed", "Inlet Elevation=12.5 feet",
                         "Outlet Elevation=Set Outlet Elev. Equal To Inlet", "Cost Database=All Connected",
                         "Material Cost Multiplier=100%", "Installation Cost Multiplier=100%",
                         "Maintenance Cost Multiplier=100%", "Operation/Energy Cost Multiplier=100%",
                         "Service Duration Start=2 years", "Service Duration End=None", "[Notes]",
                         "Notes=No Notes"}));
  // RowOf turns a row id into its present grid row and gives -1 if the row is absent. Counting
  // from 0, the heading is row 0, the name 1, the inlet elevation 2 and the outlet row 3.
  EXPECT_EQ(RowOf(17), 3);
  EXPECT_EQ(grid.textMatrix(RowOf(19), 2), "Replace With");
  EXPECT_EQ(grid.cellChecked(RowOf(2), 1), ui::CheckUnchecked);

  // Ids 16 and 17 exclude each other: 17 says that the outlet equals the inlet, 16 shows an outlet
  // elevation of its own. The second fill also proves that the old rows are replaced, since id 17
  // can no longer be found.
  jct.SecondElevationUsed = true;
  jct.SetElevationOut(10.0f);
  jct.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(16), "10 feet");
  EXPECT_EQ(RowOf(17), -1);
}

// Which cost rows appear depends on the type code: 17 has the energy database row 20 and the group
// rows from 25 on, 9 has the group rows but no row 20, and 1 has no row 25.
TEST_F(JctEditGridTest, PumpsAndControlValvesListEnergyDatabaseAndMaximumCostGroups) {
  CJctCommon& pump = AddJunction(17, 1);
  pump.SetMaxCostGroup(2, "North");
  // The second argument picks the list: -1 is the energy cost list of row 20, while 0, used in the
  // other tests, is the ordinary cost list of row 19. That is why row 19 still reads "All
  // Connected" after two names were added.
  pump.ClearAllCostDBs(-1);
  pump.AddCostDB("A", -1);
  pump.AddCostDB("B", -1);
  pump.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(19), "All Connected");
  EXPECT_EQ(ValueOf(20), "2 Selected");
  // Group n is shown in row 24 + n, so the group set with index 2 appears in row 26 and leaves row
  // 25 at "None".
  EXPECT_EQ(ValueOf(25), "None");
  EXPECT_EQ(ValueOf(26), "North");
  CJctCommon& valve = AddJunction(9, 2);
  valve.FillEditGrid(grid);
  EXPECT_EQ(RowOf(20), -1);
  EXPECT_EQ(ValueOf(27), "None");
  CJctCommon& branch = AddJunction(1, 3);
  branch.FillEditGrid(grid);
  EXPECT_EQ(RowOf(25), -1);
}

TEST_F(JctEditGridTest, OptionalCommonRowsDependOnTypeAndHeatTransfer) {
  CJctCommon& branch = AddJunction(1, 1);
  // ShowNameNum is a sum of 1 for the number and 2 for the name: 3 shows both, 0 shows no label
  // text.
  branch.ShowNameNum = 3;
  branch.InitialPressure = 20.0;
  branch.InitialPressureUnits = "psia";
  // With false as its last argument FillEditGridJctCommon writes no heading, and the grid is given
  // its size by hand because FillEditGrid has not prepared it.
  grid.setRows(0);
  grid.setCols(5);
  branch.FillEditGridJctCommon(grid, branch, false);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elevation=Unspecified", "Show on Workspace=Number, Name",
                                               "Design Factor=1", "Initial Pressure/HGL=20 psia",
                                               "Junction Icon=Apply Selected Junction Icon",
                                               "Junction Size=Default"}));
  // The initial temperature row depends on the host's heat transfer setting, so it is missing from
  // the branch above and present for the reservoir below.
  gridHost.HeatTransfer = true;
  CJctCommon& reservoir = AddJunction(2, 2);
  reservoir.ShowNameNum = 0;
  // With true the rows start under a "[Common Data]" heading, and the expected list holds none of
  // the branch's rows although the grid was not emptied here.
  reservoir.FillEditGridJctCommon(grid, reservoir, true);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[Common Data]", "Elevation=Unspecified",
                                               "Show on Workspace=No Label Text", "Design Factor=1",
                                               "Initial Pressure/HGL=Unspecified", "Initial Temperature=Unspecified",
                                               "Junction Size=Default"}));
  grid.setRows(0);
  reservoir.FillEditGridJctCommon(grid, reservoir, false);
  // For a reservoir the initial pressure row, id 6, is written only in the call with true; the
  // same junction leaves it out with false.
  EXPECT_EQ(RowOf(6), -1);
}

// One ticked row applied from a template to a target: what the target holds afterwards.
struct CommonCopyCase {
  // Handed to SCOPED_TRACE, so a failure inside the shared loop tells which case it belongs to.
  const char* name;
  std::int16_t id;
  // "Add" merges with what the target holds, "Remove" takes the template's part away; the cases
  // with an empty text or "Replace With" overwrite the target.
  const char* action;
  // Sets up both junctions before the row is ticked; whatever it leaves alone keeps the value of a
  // new junction.
  std::function<void(CJctCommon& source, CJctCommon& target)> prepare;
  std::function<void(const CJctCommon& target)> check;
};

// Runs the cases through one loop. In the label cases adding 2 to 1 gives 3, and removing 1 from 3
// leaves 2, so the actions work on the two parts of ShowNameNum separately.
TEST_F(JctEditGridTest, TickedCommonRowsAreCopiedByTheirActions) {
  // In the notes case the expected literal is split before "B" because B is a hexadecimal digit:
  // written in one piece, the compiler would read it as part of the \x15 escape.
  const std::vector<CommonCopyCase> cases = {
      {"show name added to number", 4, "Add", [](CJctCommon& s, CJctCommon& t) { s.ShowNameNum = 2; t.ShowNameNum = 1; },
       [](const CJctCommon& t) { EXPECT_EQ(t.ShowNameNum, 3); }},
      {"show number removed", 4, "Remove", [](CJctCommon& s, CJctCommon& t) { s.ShowNameNum = 1; t.ShowNameNum = 3; },
       [](const CJctCommon& t) { EXPECT_EQ(t.ShowNameNum, 2); }},
      {"show replaced", 4, "", [](CJctCommon& s, CJctCommon& t) { s.ShowNameNum = 0; t.ShowNameNum = 3; },
       [](const CJctCommon& t) { EXPECT_EQ(t.ShowNameNum, 0); }},
      {"initial pressure added only where unspecified", 6, "Add",
       [](CJctCommon& s, CJctCommon& t) {
         // Both sides have a pressure, so "Add" must leave the target at 9 psia; it fills in a
         // value only where there is none.
         s.InitialPressure = 5.0;
         s.InitialPressureUnits = "psig";
         t.InitialPressure = 9.0;
         t.InitialPressureUnits = "psia";
       },
       [](const CJctCommon& t) { EXPECT_EQ(t.InitialPressureUnits, "psia"); EXPECT_EQ(t.InitialPressure, 9.0); }},
      {"initial temperature replaced", 7, "Replace With",
       [](CJctCommon& s, CJctCommon& t) {
         // Value and units travel together: the target ends at 60 deg. F, not at 60 converted into
         // its former deg. C.
         s.InitialTemperature = 60.0;
         s.InitialTemperatureUnits = "deg. F";
         t.InitialTemperatureUnits = "deg. C";
       },
       [](const CJctCommon& t) { EXPECT_EQ(t.InitialTemperatureUnits, "deg. F"); EXPECT_EQ(t.InitialTemperature, 60.0); }},
      {"elevation with trimmed units", 5, "",
       [](CJctCommon& s, CJctCommon&) {
         s.SetElevationUnits("meters");
         s.SetElevation(3.0f);
       },
       [](const CJctCommon& t) { EXPECT_EQ(t.Elevation(), 3.0f); EXPECT_EQ(t.ElevationUnits(), "meters"); }},
      {"outlet equal to own inlet", 17, "",
       [](CJctCommon&, CJctCommon& t) {
         // The outlet takes the target's own inlet, 7, and nothing from the template, whose
         // elevation is left unset here to make a mix-up visible.
         t.SetElevationUnits("feet");
         t.SetElevation(7.0f);
         t.SecondElevationUsed = true;
       },
       [](const CJctCommon& t) { EXPECT_FALSE(t.SecondElevationUsed); EXPECT_EQ(t.ElevationOut(), 7.0f); }},
      {"notes added after two line breaks", 8, "Add",
       [](CJctCommon& s, CJctCommon& t) { s.SetNotes("B"); t.SetNotes("A"); },
       [](const CJctCommon& t) { EXPECT_EQ(t.Notes(), "A\x15\x15" "B"); }},
      {"design factor", 14, "", [](CJctCommon& s, CJctCommon&) { s.DesignFactor = 1.2f; },
       [](const CJctCommon& t) { EXPECT_EQ(t.DesignFactor, 1.2f); }},
      {"special condition", 101, "", [](CJctCommon& s, CJctCommon&) { s.SetSpecialCondition(1); },
       [](const CJctCommon& t) { EXPECT_EQ(t.SpecialCondition(), 1); }},
      {"cost databases added", 19, "Add",
       [](CJctCommon& s, CJctCommon& t) {
         // A new junction counts as connected to all databases, so both lists are cleared first to
         // get explicit ones. Adding {B} to {A} then gives two entries.
         s.ClearAllCostDBs(0);
         t.ClearAllCostDBs(0);
         s.AddCostDB("B", 0);
         t.AddCostDB("A", 0);
       },
       [](const CJctCommon& t) { EXPECT_EQ(t.NumCostDBsUsed(), 2); }},
      {"cost databases removed", 19, "Remove",
       [](CJctCommon& s, CJctCommon& t) {
         // Taking {A} from {A, B} leaves B, which moves up to entry 1; the entries are counted
         // from 1.
         s.ClearAllCostDBs(0);
         t.ClearAllCostDBs(0);
         s.AddCostDB("A", 0);
         t.AddCostDB("A", 0);
         t.AddCostDB("B", 0);
       },
       [](const CJctCommon& t) { EXPECT_EQ(t.NumCostDBsUsed(), 1); EXPECT_EQ(t.CostDBDesc(1), "B"); }},
      {"service start from hours into days", 28, "",
       [](CJctCommon& s, CJctCommon& t) {
         // Start and end share ServiceUnits, so taking over a start in hours forces the end, which
         // was not ticked, to be converted: 2 days become 48 hours. Without that step the end
         // would read as 2 hours.
         s.ServiceUnits = "hours";
         s.ServiceStart = 12.0f;
         t.ServiceUnits = "days";
         t.ServiceEnd = 2.0f;
       },
       [](const CJctCommon& t) {
         EXPECT_EQ(t.ServiceUnits, "hours");
         EXPECT_EQ(t.ServiceStart, 12.0f);
         EXPECT_NEAR(t.ServiceEnd, 48.0f, 1e-4);
       }},
  };
  for (const CommonCopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the junctions of the previous case but keeps entry 0, so that numbers 1 and 2 can be
    // used again with fresh values.
    GLOBAL::JctList.resize(1);
    CJctCommon& source = AddJunction(1, 1);
    CJctCommon& target = AddJunction(1, 2);
    c.prepare(source, target);
    TickedOnly({c.id}, c.action);
    // False means that the copy added no message to the target's error list.
    EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
    c.check(target);
  }
}

// The template is a reservoir, type 2. Its name is copied once ticked, but its common elevation of
// 99 is not, even with row 5 ticked, and the target stays at 0.
TEST_F(JctEditGridTest, UntickedRowsAndReservoirElevationsChangeNothing) {
  CJctCommon& source = AddJunction(2, 1);
  CJctCommon& target = AddJunction(1, 2);
  source.SetName("New");
  target.SetName("Old");
  source.SetElevationUnits("feet");
  source.SetElevation(99.0f);
  // A freshly filled grid has no row ticked, so the first copy must leave the name "Old" alone.
  source.FillEditGrid(grid);
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.Name(), "Old");
  Tick({2, 5});
  target.CopyDataFromGrid(source, grid);
  EXPECT_EQ(target.Name(), "New");
  EXPECT_EQ(target.Elevation(), 0.0f);
}

TEST_F(JctEditGridTest, MaximumCostGroupIsSetOnlyForMembersOfTheGroup) {
  CGroup& group = COMPDATA::GroupManager.AddGroup("North");
  // Membership goes by junction number: 2 is in the group, 3 is not.
  group.AddJct(2);
  CJctCommon& source = AddJunction(17, 1);
  source.SetMaxCostGroup(1, "North");
  CJctCommon& member = AddJunction(17, 2);
  CJctCommon& outsider = AddJunction(17, 3);
  TickedOnly({25});
  EXPECT_FALSE(member.CopyDataFromGrid(source, grid));
  EXPECT_EQ(member.GetMaxCostGroup(1), "North");
  // A refused group leaves the old value in place, adds one message and makes CopyDataFromGrid
  // return true.
  EXPECT_TRUE(outsider.CopyDataFromGrid(source, grid));
  EXPECT_EQ(outsider.GetMaxCostGroup(1), "None");
  ASSERT_EQ(outsider.GetNumErrorArray(), 1);
  EXPECT_EQ(outsider.GetErrorArray(1),
            "Junction 3, error setting Max Cost Group to 'North'. Junction not in specified group.");
  // Ticking "Database Source" empties the list first; what follows still reads from entry 1.
  TickedOnly({3, 25});
  EXPECT_TRUE(outsider.CopyDataFromGrid(source, grid));
  // Still one message and not two, because the list was emptied before the group row was handled.
  ASSERT_EQ(outsider.GetNumErrorArray(), 1);
  EXPECT_EQ(outsider.GetErrorArray(1),
            "Junction 3, error setting Max Cost Group to 'North'. Junction not in specified group.");
  // A template without a group clears the member's group and reports nothing.
  TickedOnly({25});
  source.SetMaxCostGroup(1, "None");
  EXPECT_FALSE(member.CopyDataFromGrid(source, grid));
  EXPECT_EQ(member.GetMaxCostGroup(1), "None");
}

// One unit field serves the four multipliers. Ticking row 21 copies 150 into the first and
// switches the target to percent, so the second, unticked, has to go from 0.5 to 50 to keep its
// meaning. The conversion must not touch the copied value, or 150 would become 15000.
TEST_F(JctEditGridTest, CostMultipliersTakeTheTemplateUnitsConvertingTheOthers) {
  CJctCommon& source = AddJunction(1, 1);
  CJctCommon& target = AddJunction(1, 2);
  source.SetCostMultUnits("Percent");
  source.SetCostMult(1, 150.0f);
  target.SetCostMultUnits("Decimal");
  target.SetCostMult(1, 1.0f);
  target.SetCostMult(2, 0.5f);
  TickedOnly({21});
  target.CopyDataFromGrid(source, grid);
  EXPECT_EQ(target.CostMultUnits(), "Percent");
  EXPECT_EQ(target.GetCostMult(1), 150.0f);
  EXPECT_NEAR(target.GetCostMult(2), 50.0f, 1e-4);
}

// The target's inlet is in feet and the template's outlet in meters. The copy still switches the
// separate outlet on, but records a warning that names the target by its label, J7.
TEST_F(JctEditGridTest, OutletElevationInOtherUnitsIsReported) {
  CJctCommon& source = AddJunction(1, 1);
  CJctCommon& target = AddJunction(1, 7);
  source.SetElevationUnits("meters");
  source.SecondElevationUsed = true;
  source.SetElevationOut(4.0f);
  target.SetElevationUnits("feet");
  TickedOnly({16});
  EXPECT_TRUE(target.CopyDataFromGrid(source, grid)) << "the warning must reach the window's list";
  EXPECT_TRUE(target.SecondElevationUsed);
  ASSERT_EQ(target.GetNumErrorArray(), 1);
  EXPECT_EQ(target.GetErrorArray(1), "There is an inconsistent units for the outlet elevation at junction J7");
}

// Level 0 leaves out what is empty, unset or at its default: a new junction yields the type line
// alone, and a design factor of 1 is not mentioned while 1.1 is.
TEST_F(JctEditGridTest, ShortPopUpHoldsOnlyWhatIsGiven) {
  CJctCommon& jct = AddJunction(1, 1);
  jct.SetName("");
  EXPECT_EQ(jct.FillPopUp(0), std::vector<std::string>{"Junction Type: " + gridHost.JctTypeName(1)});
  EXPECT_EQ(jct.NumPopUpLines, 1);

  jct.SetName("Tank Feed");
  jct.SetElevationUnits("feet");
  jct.SetElevation(3.0f);
  jct.DesignFactor = 1.1f;
  EXPECT_EQ(jct.FillPopUp(0), (std::vector<std::string>{"Junction Type: " + gridHost.JctTypeName(1),
                                                        "Name: Tank Feed", "Elevation= 3 feet",
                                                        "Design Factor= 1.1"}));
}

// Level 2 prints unset and default values too, such as "Unspecified", "None" and a design factor
// of 1, and drops the type line. Type 17 is used because it also has the energy database and group
// lines.
TEST_F(JctEditGridTest, FullPopUpListsEveryCommonLine) {
  CJctCommon& jct = AddJunction(17, 1);
  jct.SetName("P1");
  jct.DesignFactor = 1.0f;
  jct.ClearAllCostDBs(0);
  jct.SetElevationUnits("feet");
  jct.SecondElevationUsed = true;
  jct.SetElevation(1.0f);
  jct.SetElevationOut(2.0f);
  const std::vector<std::string> lines = jct.FillPopUp(2);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Name: P1", "Database Source: None", "Show on Workspace: Number Only", "Inlet Elevation= 1 feet",
                       "Outlet Elevation= 2 feet", "Design Factor= 1", "Initial Pressure/HGL= Unspecified",
                       "Initial Temperature= Unspecified", "Junction Icon", "Junction Size = Default",
                       "Cost Database= None", "Energy Cost Database= All Connected",
                       "Material Cost Multiplier= 100%", "Installation Cost Multiplier= 100%",
                       "Maintenance Cost Multiplier= 100%", "Operation/Energy Cost Multiplier= 100%", "Max Material Cost From Group= None",
                       "Max Installation Cost From Group= None", "Max Maintenance Cost From Group= None",
                       "Service Duration Start= None", "Service Duration End= None", "Notes"}));
}

// Types 2 and 4 both go without the initial pressure line, but only type 2 also lacks the
// elevation.
TEST_F(JctEditGridTest, ReservoirsAndAssignedPressuresLeaveOutTheirCommonLines) {
  for (std::int16_t type : {2, 4}) {
    CJctCommon& jct = AddJunction(type, type);
    jct.SetElevationUnits("feet");
    const std::vector<std::string> lines = jct.FillPopUp(2);
    auto has = [&lines](const std::string& start) {
      // rfind with position 0 matches only at the start of a line, so "Elevation= " is not found
      // inside "Inlet Elevation= ".
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(has("Elevation= "), type != 2) << type;
    EXPECT_FALSE(has("Initial Pressure/HGL= ")) << type;
  }
}

TEST_F(JctEditGridTest, CostLinesFollowTheOptimizationLevelAndMultiplierValues) {
  CJctCommon& jct = AddJunction(1, 1);
  jct.SetName("");
  jct.ClearAllCostDBs(0);
  // The junction owns its type object, so the cast reaches the test type's own switches through
  // the junction.
  auto* type = dynamic_cast<CTestJctType*>(jct.SpecificJunctionType());
  type->JctHasCostData = true;
  type->OptFlag = 0;
  // Having cost data is not enough: with OptFlag 0 the type line stays the only one.
  EXPECT_EQ(jct.FillPopUp(0).size(), 1u);
  type->OptFlag = 3;
  jct.SetCostMultUnits("Percent");
  jct.SetCostMult(1, 100.0f);
  jct.SetCostMult(2, 120.0f);
  const std::vector<std::string> lines = jct.FillPopUp(0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Cost Database= None"), lines.end());
  // At level 0 a multiplier of 100% changes nothing and is left out, while 120% is listed.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Material Cost Multiplier= 100%"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Installation Cost Multiplier= 120%"), lines.end());
}

}  // namespace

namespace {

// A new icon from the global edit: with the icon cache in use the junction's old picture is
// released, the new one cached, and the image redrawn; a junction without an image is only
// given the index.
TEST_F(JctEditGridTest, NewIconIsRedrawnThroughTheIconCache) {
  COMPDATA::WorkspacePrefs.IconSource = 2;
  COMPDATA::IconManager.ClearAllImages();
  std::vector<std::int16_t> drawn;
  // The draw callback keeps a reference to the local vector and notes the number of the junction
  // being drawn.
  WORKMOD::SetJctImageView({[&drawn](CJctCommon& jct, std::int16_t, std::int16_t, std::int16_t&) {
                              drawn.push_back(jct.Number());
                            },
                            nullptr});
  CJctCommon& source = AddJunction(8, 1);
  CJctCommon& shown = AddJunction(8, 2);
  CJctCommon& hidden = AddJunction(8, 3);
  source.IconIndex = 3;
  // A nonzero ImageIndex makes this junction count as having an image; the hidden one gets none
  // and must never be drawn.
  shown.ImageIndex = 1;
  shown.IconRotation = 1;
  // Caches the old picture, so that there is something to release later. FindIconKey returns an
  // index from 1, or 0 if the key is unknown.
  WORKMOD::RotateJctIcon(shown, 0, false);
  ASSERT_EQ(COMPDATA::IconManager.FindIconKey(8011), 1);

  TickedOnly({15});
  shown.CopyDataFromGrid(source, grid);
  hidden.CopyDataFromGrid(source, grid);
  EXPECT_EQ(shown.IconIndex, 3);
  EXPECT_EQ(hidden.IconIndex, 3);
  EXPECT_EQ(COMPDATA::IconManager.FindIconKey(8011), 0);  // no junction uses the old picture
  ASSERT_EQ(COMPDATA::IconManager.NumIcons(), 1);
  // Only the tens digit of the key differs from 8011, which agrees with the copied IconIndex 3;
  // the target keeps its IconRotation of 1.
  EXPECT_EQ(COMPDATA::IconManager.IconKeyname(1), 8031);
  EXPECT_EQ(COMPDATA::IconManager.JctTags(1), (std::vector<std::int16_t>{2}));
  // Junction 2 is drawn twice, once by RotateJctIcon and once by the copy; junction 3 does not
  // appear.
  EXPECT_EQ(drawn, (std::vector<std::int16_t>{2, 2}));

  // The callback has to go before the vector it refers to is destroyed; the cache and icon source
  // are shared by later tests as well.
  WORKMOD::SetJctImageView({});
  COMPDATA::IconManager.ClearAllImages();
  COMPDATA::WorkspacePrefs.IconSource = 0;
}

}  // namespace
