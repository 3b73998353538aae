// The data set register: keys, references across scenarios and the model file sections.
#include "model/curves/CRawDataManager.h"

#include "model/curves/CRawDataSet.h"
#include "files/READMOD.h"
#include "solver/SOLVMOD.h"
#include "tests/model/junctions/JctTestSupport.h"

#include <sstream>

namespace {

class RawDataManagerTest : public JunctionFixture {
 protected:
  // Looks the register up on each call. After ResetRawDataManager a test must call this again
  // instead of using a reference it took before.
  CRawDataManager& Reg() { return COMPDATA::RawDataManager(); }
};

// Positions start at 1, and creating an existing key returns 0 and adds nothing. The next key uses
// the lowest free number, so RDS2 fills the gap between RDS1 and RDS3. Destroying a set moves
// later ones down a position, so only the key identifies a set for long.
TEST_F(RawDataManagerTest, KeysAndCreation) {
  CRawDataManager& r = Reg();
  EXPECT_EQ(r.GetNextRawDataRef(), "RDS1");
  EXPECT_EQ(r.CreateRawDataSet("RDS1"), 1);
  EXPECT_EQ(r.CreateRawDataSet("RDS3"), 2);
  EXPECT_EQ(r.GetNextRawDataRef(), "RDS2");
  EXPECT_EQ(r.CreateRawDataSet("RDS1"), 0);
  EXPECT_EQ(r.NumRawDataSets(), 2);
  EXPECT_EQ(r.GetDataSetIndex("rds3"), 0);  // keys compare exactly
  EXPECT_EQ(r.RawDataSet(3), nullptr);
  r.DestroyRawDataSet(1);
  EXPECT_EQ(r.RawDataSet(1)->RefKey, "RDS3");
}

// The arguments after the key start with the object and the scenario. Object 0 gives -1 and an
// unknown key 0; otherwise the result is the set's new number of references.
TEST_F(RawDataManagerTest, ReferencesByKey) {
  CRawDataManager& r = Reg();
  r.CreateRawDataSet("RDS1");
  r.CreateRawDataSet("RDS2");
  EXPECT_EQ(r.AddRawDataReference("RDS1", 0, 1, 1), -1);
  EXPECT_EQ(r.AddRawDataReference("RDS9", 4, 1, 1), 0);
  EXPECT_EQ(r.AddRawDataReference("RDS1", 4, 1, 1), 1);
  EXPECT_EQ(r.AddRawDataReference("RDS1", 4, 3, 1), 2);
  EXPECT_EQ(r.AddRawDataReference("RDS2", 4, 2, 1), 1);
  EXPECT_EQ(r.AddRawDataReference("RDS2", 6, 4, 1), 2);
  EXPECT_TRUE(r.IsObjectReferenced("RDS1", 4));
  EXPECT_FALSE(r.IsObjectReferenced("RDS9", 4));
  // Deleting scenario 2 removes its references and lowers the higher numbers by one: for RDS1
  // scenario 3 becomes 2, while RDS2 loses object 4 and its reference from scenario 4 now says 3.
  r.DeleteAndShiftScenarioReferences(2);
  EXPECT_EQ(r.RawDataSet(1)->RefObjectScenarioNum(2), 2);
  EXPECT_EQ(r.RawDataSet(2)->NumRefObjects(), 1);
  EXPECT_EQ(r.RawDataSet(2)->RefObjectScenarioNum(1), 3);
  // Takes object 4 out of both remaining scenarios of RDS1. That leaves RDS1 unused, so the
  // clean-up drops it, while RDS2 survives through object 6.
  r.RemoveAllReferencesOfTag(4, 1, 0);
  EXPECT_EQ(r.RawDataSet(1)->NumRefObjects(), 0);
  r.ClearUnusedDataSets();
  EXPECT_EQ(r.NumRawDataSets(), 1);
  EXPECT_EQ(r.RawDataSet(1)->RefKey, "RDS2");
}

TEST_F(RawDataManagerTest, ModelFileSectionsRoundTrip) {
  host.Scenarios = 3;
  host.Paths = {{1, "Base"}, {2, "Base/A"}, {3, "Base/B"}};
  CRawDataManager& r = Reg();
  r.CreateRawDataSet("RDS1");
  r.CreateRawDataSet("RDS2");
  r.CreateRawDataSet("RDS3");  // no references: dropped on writing
  CRawDataSet& pump = *r.RawDataSet(1);
  std::int32_t position = 1;
  // The line holds the key, 3 Y columns, 2 points, the X unit and three Y units, then each point
  // as X followed by its Y values. The first point is 0, 120 and two missing values, written as
  // -9E+29.
  pump.ParseDataSetData("RDS1,3,2,gal/min,feet,feet,Percent,0,120,-9E+29,-9E+29,500,95,12,78", position, true);
  r.RawDataSet(2)->AddXYData(1.0f, 2.0f, 1, 0);
  r.AddRawDataReference("RDS2", 5, 1, 1);
  r.AddRawDataReference("RDS2", 7, 1, 1);
  r.AddRawDataReference("RDS2", 5, 3, 1);
  r.AddRawDataReference("RDS1", 2, 2, 1);

  std::ostringstream out;
  r.WriteAllRawDataSets(out);
  r.WriteAllRawDataReferences(out, false);
  const std::string file = out.str();
  // The sets count is 2 because RDS3 was dropped. In a reference line, the key and a 1 are
  // followed by the number of scenarios, then for each scenario its number, its object count and
  // the objects. RDS2 thus has 2 scenarios: scenario 1 with objects 5 and 7, and scenario 3 with
  // object 5.
  EXPECT_EQ(file,
            "\r\n[RAW DATA SETS]\r\nNumber Raw Data Sets= 2\r\n"
            "RDS1,3,2,gal/min,feet,feet,Percent,0,120,-9E+29,-9E+29,500,95,12,78\r\n"
            "RDS2,1,1,,,1,2\r\n"
            "\r\n[RAW DATA REFERENCES]\r\nRDS1,1,1,2,1,2\r\nRDS2,1,2,1,2,5,7,3,1,5\r\n");

  // Only some scenarios written: scenario 3 becomes 2, scenario 2 is left out.
  host.Pruned = {{1, 1}, {2, 0}, {3, 2}};
  std::ostringstream pruned;
  r.WriteAllRawDataReferences(pruned, true);
  // RDS1 was used only in scenario 2, so it keeps its line with a scenario count of 0.
  EXPECT_EQ(pruned.str(), "\r\n[RAW DATA REFERENCES]\r\nRDS1,1,0\r\nRDS2,1,2,1,2,5,7,2,1,5\r\n");

  // A copy is needed because pump refers to a set inside the register that is reset next.
  CRawDataSet written;
  written.CopyMeFrom(pump);
  COMPDATA::ResetRawDataManager();
  // The unrelated section in front makes sure the readers look for their own headings instead of
  // starting at the top.
  READMOD::KeywordFile in; in.LoadText("[OTHER]\r\nx=1" + file);
  CRawDataManager& back = Reg();
  // The sets must be read before the references, since a reference to a key that is not registered
  // is not added.
  back.ReadAllRawDataSets(in);
  back.ReadRawDataReferences(in);
  ASSERT_EQ(back.NumRawDataSets(), 2);
  EXPECT_FALSE(back.RawDataSet(1)->HasDataChanged(written));
  EXPECT_EQ(back.RawDataSet(2)->NumRefObjects(), 3);
  EXPECT_TRUE(back.IsObjectReferenced("RDS1", 2));
}

// The heading announces two sets, but the repeated key leaves one. The count in the file is
// therefore no measure of what the register holds afterwards.
TEST_F(RawDataManagerTest, DuplicateKeysAndMissingReferenceSection) {
  READMOD::KeywordFile in; in.LoadText(
      "[RAW DATA SETS]\nNumber Raw Data Sets= 2\nRDS1,1,1,,,1,2\nRDS1,1,1,,,5,6\n[NEXT]\n");
  CRawDataManager& r = Reg();
  r.ReadAllRawDataSets(in);
  ASSERT_EQ(r.NumRawDataSets(), 1);
  EXPECT_EQ(r.RawDataSet(1)->XValue(1), 1.0f);  // the first line of the key stays
  // Clearing the log first means the comparison covers only this read. Without a reference section
  // the reader makes a single call, which asks the host to set the references.
  host.Calls.clear();
  r.ReadRawDataReferences(in);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"SetRawDataRefForScenarios 0"});
  // A file without the sets section leaves the register empty.
  COMPDATA::ResetRawDataManager();
  READMOD::KeywordFile none; none.LoadText("[OTHER]\n");
  Reg().ReadAllRawDataSets(none);
  EXPECT_EQ(Reg().NumRawDataSets(), 0);
}

// The path text decides descent: "Base/A/B" lies below "Base", "Other" does not. Of the five
// references to RDS1 three stay, and scenario 2 moves to RDS2, which its own data already names.
// The one of scenario 4 disappears from both sets, because that scenario names RDS7.
TEST_F(RawDataManagerTest, NewSetReachesDescendantScenarios) {
  host.Scenarios = 5;
  host.Paths = {{1, "Base"}, {2, "Base/A"}, {3, "Other"}, {4, "Base/A/B"}, {5, "Base/C"}};
  // Scenario 4 keeps a set of its own; scenario 5's own data still names the previous set.
  host.ScenarioKeys = {{2, "RDS2"}, {3, "RDS1"}, {4, "RDS7"}, {5, "RDS1"}};
  CRawDataManager& r = Reg();
  r.CreateRawDataSet("RDS1");
  r.CreateRawDataSet("RDS2");
  for (std::int16_t s : {1, 2, 3, 4, 5}) r.AddRawDataReference("RDS1", 5, s, 1);
  r.ChangeRawDataRefsOnDataSetChange(5, 1, "RDS1", "RDS2");
  const CRawDataSet& previous = *r.RawDataSet(1);
  const CRawDataSet& next = *r.RawDataSet(2);
  EXPECT_EQ(previous.NumRefObjects(), 3);  // the current scenario, the unrelated one and scenario 5 stay
  EXPECT_EQ(previous.NumRefObjsFromScenario(1), 1);
  EXPECT_EQ(previous.NumRefObjsFromScenario(3), 1);
  EXPECT_EQ(previous.NumRefObjsFromScenario(5), 1);
  EXPECT_EQ(next.NumRefObjects(), 1);
  EXPECT_EQ(next.RefObjectScenarioNum(1), 2);
}

// Three of the four references move to the new key: both junctions in scenario 1, and the sharer
// in the descendant scenario 2. The edited junction is the source of the copy, so its log stays
// empty, while the sharer receives its data from J1.
TEST_F(RawDataManagerTest, UpdatingEverySharerOfASet) {
  host.Scenarios = 3;
  host.Paths = {{1, "Base"}, {2, "Base/A"}, {3, "Other"}};
  CJctCommon& edited = AddJunction(8, 1);
  CJctCommon& sharer = AddJunction(8, 2);
  edited.RawDataFileName = sharer.RawDataFileName = "RDS1";
  CRawDataManager& r = Reg();
  r.CreateRawDataSet("RDS1");
  r.CreateRawDataSet("RDS2");
  r.AddRawDataReference("RDS1", 1, 1, 1);
  r.AddRawDataReference("RDS1", 2, 1, 1);
  r.AddRawDataReference("RDS1", 2, 2, 1);  // a descendant scenario
  r.AddRawDataReference("RDS1", 2, 3, 1);  // an unrelated scenario
  r.UpdateDataForAllReferences(edited.JctIndex(), 1, "RDS1", "RDS2", 0);
  EXPECT_EQ(r.RawDataSet(1)->NumRefObjects(), 1);
  EXPECT_EQ(r.RawDataSet(1)->RefObjectScenarioNum(1), 3);
  EXPECT_EQ(r.RawDataSet(2)->NumRefObjects(), 3);
  EXPECT_EQ(sharer.RawDataFileName, "RDS2");
  EXPECT_EQ(TypeOf(sharer).Calls, std::vector<std::string>{"CopyFrom J1 group 6"});
  EXPECT_TRUE(TypeOf(edited).Calls.empty());

  // Pump curve data: only the configuration that used the old key follows.
  CJctCommon& pumpA = AddJunction(17, 3);
  CJctCommon& pumpB = AddJunction(17, 4);
  // Configurations count from 1, so the empty first entry is a filler. Configuration 2 holds the
  // old key, and the copy is logged with -2.
  TypeOf(pumpB).ConfigKeys = {"", "RDS5", "RDS1"};
  r.AddRawDataReference("RDS1", 4, 1, 1);
  r.UpdateDataForAllReferences(pumpA.JctIndex(), 1, "RDS1", "RDS2", 7);
  EXPECT_EQ(TypeOf(pumpB).ConfigKeys[2], "RDS2");
  EXPECT_EQ(TypeOf(pumpB).Calls, std::vector<std::string>{"CopyFrom J3 group -2"});
}

}  // namespace

namespace {

using ValveCurveTest = JunctionFixture;

// The area 0.785398 is pi/4 square feet, so d is 12 inches and d^2 is 144. K = 1 gives 4296.96,
// and K = 4 gives half of that because of the square root. A negative K means closed, hence a Cv
// of 0; K = 0 would divide by zero and gives a special value instead.
TEST_F(ValveCurveTest, CvOfALossFactorMatchesTheTextbookRule) {
  host.Areas = {{1, 0.785398f}};  // a 12-inch bore (area kind 3 is half of that here)
  // Cv = 29.84 d^2 / sqrt(K) with d in inches.
  EXPECT_NEAR(SOLVMOD::ConvertKToCv(1, 1.0f, 1), 29.84f * 144.0f, 0.001f * 29.84f * 144.0f);
  EXPECT_NEAR(SOLVMOD::ConvertKToCv(1, 4.0f, 1), 29.84f * 144.0f / 2.0f, 0.001f * 29.84f * 72.0f);
  EXPECT_EQ(SOLVMOD::ConvertKToCv(1, -1.0f, 1), 0.0f);
  EXPECT_EQ(SOLVMOD::ConvertKToCv(1, 0.0f, 1), static_cast<float>(COMMON::GetSpecialValue(3)));
}

TEST_F(ValveCurveTest, ClosedValvePointsInterpolateInCv) {
  host.Areas = {{1, 0.5f}};
  CRawDataSet curve;  // K against percent open; a negative K marks the closed valve
  curve.AddXYData(0.0f, -1.0f, 1, 0);
  curve.AddXYData(100.0f, 5.0f, 1, 0);
  curve.AddXYData(200.0f, -1.0f, 1, 0);
  curve.AddXYData(300.0f, -2.0f, 1, 0);
  // The solver arrays are set up before the Cv arrays, and both before the first lookup. The bore
  // area cancels out of the expected values, since K is converted to Cv and back with the same
  // area.
  curve.SetupArraysInSolverUnits();
  curve.SetupArraysInCvUnits(1);
  // Passed by reference and kept between the lookups. The last one goes back from 250 to 50, so
  // the hint left by the earlier call must not decide the interval.
  std::int16_t hint = 0;
  bool extrapolated = false;
  // Half way from closed to K = 5 the Cv is half the open Cv: K = 5 x 2^2.
  EXPECT_NEAR(curve.GetInterpolatedValueSolverUnits(50.0f, 1, false, hint, extrapolated, true), 20.0f, 1e-3f);
  EXPECT_NEAR(curve.GetInterpolatedValueSolverUnits(150.0f, 1, false, hint, extrapolated, true), 20.0f, 1e-3f);
  // Both neighbours are closed, so the Cv is 0 all the way between them. The answer is the closed
  // mark -1, not the -1.5 that plain interpolation would give.
  EXPECT_EQ(curve.GetInterpolatedValueSolverUnits(250.0f, 1, false, hint, extrapolated, true), -1.0f);
  // Without the valve flag the loss factors interpolate as they are.
  EXPECT_FLOAT_EQ(curve.GetInterpolatedValueSolverUnits(50.0f, 1, false, hint, extrapolated, false), 2.0f);
}

}  // namespace

namespace {

using WindowDataSetTest = JunctionFixture;

TEST_F(WindowDataSetTest, SavingAWorkingCopy) {
  host.Scenarios = 3;
  host.Paths = {{1, "Base"}, {2, "Base/A"}, {3, "Other"}};
  CRawDataManager& r = COMPDATA::RawDataManager();
  r.CreateRawDataSet("RDS1");
  r.RawDataSet(1)->AddXYData(1.0f, 1.0f, 1, 0);
  r.AddRawDataReference("RDS1", 4, 2, 1);
  r.AddRawDataReference("RDS1", 4, 3, 1);

  CRawDataSet working;
  working.CopyMeFrom(*r.RawDataSet(1));
  // Ties the working copy to the set at position 1, which is the one an overwrite goes to. The X
  // value changes from 1 to 2, so the checks below can tell old data from new.
  working.TempObjIndex = 1;
  working.ClearAllXYData();
  working.XUnits = "gal/min";
  working.AddXYData(2.0f, 5.0f, 1, 0);

  // In scenario A, scenario "Other" still uses the set: the change goes into a new set.
  host.Current = 2;
  EXPECT_EQ(COMPDATA::SaveRawDataFromWindow(working, 3), "RDS2");
  EXPECT_EQ(r.RawDataSet(1)->XValue(1), 1.0f);
  EXPECT_EQ(r.RawDataSet(2)->XValue(1), 2.0f);
  EXPECT_EQ(r.RawDataSet(2)->XUnits, "gal/min");
  // The base scenario always overwrites; the set keeps its key and its references.
  host.Current = 1;
  EXPECT_EQ(COMPDATA::SaveRawDataFromWindow(working, 3), "RDS1");
  EXPECT_EQ(r.RawDataSet(1)->XValue(1), 2.0f);
  EXPECT_EQ(r.RawDataSet(1)->NumRefObjects(), 2);
  // The last argument selects how to save: 1 makes a new set even though the copy still belongs to
  // RDS1.
  EXPECT_EQ(COMPDATA::SaveRawDataFromWindow(working, 1), "RDS3");
  working.TempObjIndex = 0;
  EXPECT_EQ(COMPDATA::SaveRawDataFromWindow(working, 2), "RDS4");  // nothing to overwrite
}

// The stale reference of object 9 goes and that of the valve comes, so the count for scenario 1 is
// 1 before and after. Only the check for object 1 shows that the right one remains. A junction
// naming a key that is not registered is reset to "None".
TEST_F(WindowDataSetTest, RebuildingTheCurrentScenariosReferences) {
  host.Scenarios = 2;
  host.Paths = {{1, "Base"}, {2, "Base/A"}};
  CRawDataManager& r = COMPDATA::RawDataManager();
  r.CreateRawDataSet("RDS1");
  r.AddRawDataReference("RDS1", 9, 1, 1);  // a junction no longer in the scenario
  r.AddRawDataReference("RDS1", 9, 2, 1);
  CJctCommon& valve = AddJunction(8, 1);
  valve.RawDataFileName = "RDS1";
  CJctCommon& lost = AddJunction(8, 2);
  lost.RawDataFileName = "RDS5";
  COMPDATA::RebuildRawDataReferences(0);
  EXPECT_TRUE(r.IsObjectReferenced("RDS1", 1));
  EXPECT_EQ(r.RawDataSet(1)->NumRefObjsFromScenario(1), 1);
  EXPECT_EQ(r.RawDataSet(1)->NumRefObjsFromScenario(2), 1);  // other scenarios untouched
  EXPECT_EQ(lost.RawDataFileName, "None");
}

}  // namespace
