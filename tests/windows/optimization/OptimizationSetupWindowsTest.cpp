// The optimization set-up windows as the user drives them: the constraint grid's rules, renaming
// and deleting a set in the objects that use it, Cancel bringing back the sets and the objects,
// loading sets from a file, and the range-set page's checks, deletion and renaming.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonMessages.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/DBText.h"
#include "model/junctions/CCustomJct.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptimizationLists.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/optimization/PipeSizeRanges.h"
#include "platform/ui/Harness.h"
#include "tests/solver/NetworkFixture.h"
#include "tests/windows/optimization/OptimizationWindowSteps.h"
#include "windows/optimization/OptSummaryForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/pipe/PipeSizeSelectionForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::StartsWith;
using ui::test::User;

// The next delete of a set in use asks in the information window: its caption, question and the
// lines that name the users; the answer is OK or Cancel.
void AnswerDeleteQuestion(ui::test::Harness& h, const std::string& caption, const std::string& question,
                          const std::vector<std::string>& lines, bool ok) {
  // Everything is captured by value because the handler runs after this function has returned;
  // references to its parameters would be dangling by then.
  h.onModal<InfoForm>([=](InfoForm& f, User& u) {
    EXPECT_EQ(f.caption(), caption);
    EXPECT_EQ(f.LBL_Question.caption(), question);
    std::vector<std::string> shown;
    // Reads no more lines than were expected, so the list is compared by its beginning. An empty
    // expectation checks no line at all, while a list that is too short still fails the
    // comparison.
    for (int i = 0; i < f.LST_Info.listCount() && shown.size() < lines.size(); ++i) shown.push_back(f.LST_Info.list(i));
    EXPECT_EQ(shown, lines);
    u.click(ok ? f.BTN_OK : f.BTN_Cancel);
  });
}

// Builds a small network, one material, two range sets and one constraint set, all in the
// program's global tables. Pipes 1 and 2 use the range set Mains and the constraint set Velocity;
// the range set Branches has no user. What belongs to the program is put aside first and given
// back in TearDown.
class OptimizationSetupWindowsTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    // The managers are initialised before they are cleared, and the range sets are cleared too, so
    // the sets added below get the numbers the tests rely on: Mains 1, Branches 2, Velocity 1.
    Optimization::InitializeConstraintManagers();
    Optimization::ClearConstraintManagers();
    Optimization::ClearPipeSizeSets();
    // The preferred pressure unit is a global preference. It is fixed here so that the units shown
    // do not depend on its earlier value, and restored afterwards.
    savedPressureUnits_ = COMPDATA::InputPrefs.PreferredUnits[Units::kPressure];
    COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psig";
    dir_ = fs::temp_directory_path() / ("rurevuv_opt_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // One material of three sizes, two pipes using a range set and a constraint set.
    // The program's materials are kept aside for the test's own one and given back after it.
    savedMaterials_.swap(COMPDATA::PipeMaterials);
    // The count is a global apart from the vector, so it has to be saved and restored together
    // with it.
    savedMaterialCount_ = COMPDATA::NumPipeMaterials;
    COMPDATA::PipeMaterials.clear();
    // Slot 0 stays empty because materials are numbered from 1: Steel becomes material 1, and the
    // count is the vector's size less one.
    COMPDATA::PipeMaterials.resize(1);
    auto material = std::make_unique<CPipeMaterial>();
    material->SetName("Steel");
    for (const char* name : {"2 inch", "4 inch", "6 inch"}) {
      CPipeSize& size = *material->PipeSize(material->AddNewSize(name));
      CPipeType& type = *size.PipeType(size.AddNewType("STD"));
      // The diameter comes from the first digit of the name: '4' - '0' gives 4 inches. This works
      // for sizes with a single digit only.
      type.ID = static_cast<float>(name[0] - '0');
      type.IDUnits = "inches";
    }
    COMPDATA::PipeMaterials.push_back(std::move(material));
    COMPDATA::NumPipeMaterials = 1;
    Jct(kBranch, 1);
    Jct(kBranch, 2);
    Jct(kBranch, 3);
    for (std::int16_t p = 1; p <= 2; ++p) {
      CPipe& pipe = Pipe(p, p, static_cast<std::int16_t>(p + 1));
      pipe.SetPipeSizeRangeName("Mains");
      pipe.AddConstraint("Velocity");
    }
    Optimization::PipeSizeRangeSet mains;
    mains.Name = "Mains";
    mains.MaterialName = "Steel";
    // The diameters of a range set are in feet, unlike the inches of the material: 2 inch is 2 /
    // 12 = 0.167. The 6 inch size of the material is left out of the set.
    mains.Sizes = {{"2 inch", "STD", 2.0f / 12, 0, 0}, {"4 inch", "STD", 4.0f / 12, 0, 0}};
    mains.CostDBs = {"%ALL%"};
    Optimization::AddPipeSizeSet(mains);
    // A copy that differs in name only, so a test can tell the used set from the unused one.
    Optimization::PipeSizeRangeSet branches = mains;
    branches.Name = "Branches";
    Optimization::AddPipeSizeSet(branches);
    const std::int16_t set = Optimization::PipeConstraints.CreateConstraintSet("Velocity");
    // The set is fetched by the number that creating it returned; its one limit is 10 feet/sec.
    Optimization::PipeConstraints.ConstraintSet(set)->AddConstraintParam(0, "Velocity Maximum", 10.0f, "feet/sec");
  }
  void TearDown() override {
    Optimization::ClearConstraintManagers();
    Optimization::ClearPipeSizeSets();
    // Swapping gives the program its materials back and leaves the test's in the member, which
    // frees them with the fixture.
    COMPDATA::PipeMaterials.swap(savedMaterials_);
    COMPDATA::NumPipeMaterials = savedMaterialCount_;
    COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = savedPressureUnits_;
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    NetworkFixture::TearDown();
  }
  // Each table keeps one empty entry, because the lists are counted from 1 and slot 0 is not a
  // list.
  static void ClearLists() {
    Optimization::PumpLists.assign(1, {});
    Optimization::ControlValveLists.assign(1, {});
    Optimization::JctLists.assign(1, {});
  }
  ui::test::Harness h;
  std::string savedPressureUnits_;
  // The types are taken from the globals themselves, so the saved copies keep matching if those
  // change.
  decltype(COMPDATA::PipeMaterials) savedMaterials_;
  decltype(COMPDATA::NumPipeMaterials) savedMaterialCount_ = 0;
  fs::path dir_;
};

// Two rows are checked but only one is given a value, and the stored set is then compared with the
// grid. The second half loads a new window to see how the stored set is shown.
TEST_F(OptimizationSetupWindowsTest, ConstraintGridKeepsOnlyCheckedRowsWithValueAndUnits) {
  h.onModal<PumpOptimizationForm>([&](PumpOptimizationForm& f, User& u) {
    EXPECT_FALSE(f.SSTab.tabVisible(OptimizationSetupForm::kListsPage));
    EXPECT_FALSE(f.GRD_ConstraintParams.enabled());  // no set chosen
    // The name is queued before the click, since creating a set asks for it at once.
    NameNext(h, "Duty");
    u.click(f.BTN_CreateConstraintSet);
    EXPECT_TRUE(f.OPT_ShowConstraintParams[0].value());  // a new set shows every row
    ui::FlexGrid& g = f.GRD_ConstraintParams;
    // Row 0 is the heading; rows 1 and 2 are used below.
    ASSERT_GE(g.rows(), 3);
    // The value column takes numbers only; an empty value is accepted.
    EXPECT_TRUE(u.toggleCell(g, 1, OptimizationSetupForm::kApplyCol));
    h.expectMessage("Only real numbers allowed in this field.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 1, OptimizationSetupForm::kValueCol, "fast"));
    // The refused text leaves the cell in editing, which has to end before the cell is edited
    // again.
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 1, OptimizationSetupForm::kValueCol, "12.5"));
    // The test types no units: they are already in the row once it has been checked.
    const std::string units = g.textMatrix(1, OptimizationSetupForm::kUnitsCol);
    EXPECT_FALSE(units.empty());
    // A checked row without a value is left out; unchecking empties a row at once.
    EXPECT_TRUE(u.toggleCell(g, 2, OptimizationSetupForm::kApplyCol));
    // Unchecking row 1 drops its 12.5, so the value has to be typed again after the row is checked
    // a second time. Row 2 stays checked and empty until OK.
    EXPECT_TRUE(u.toggleCell(g, 1, OptimizationSetupForm::kApplyCol));
    EXPECT_EQ(g.textMatrix(1, OptimizationSetupForm::kValueCol), "");
    EXPECT_TRUE(u.toggleCell(g, 1, OptimizationSetupForm::kApplyCol));
    EXPECT_TRUE(u.editCell(g, 1, OptimizationSetupForm::kValueCol, "12.5"));
    u.click(f.BTN_OK);
  });
  PumpOptimizationForm f(h);
  f.show(ui::Modal);
  h.verifyAllConsumed();
  // Asserted, not just expected, because the next line dereferences set 1.
  ASSERT_EQ(Optimization::PumpConstraints.NumConstraintSets(), 1);
  const CConstraintSet& set = *Optimization::PumpConstraints.ConstraintSet(1);
  // One parameter of the two checked rows: row 1 with its value was stored, row 2 without one was
  // not.
  ASSERT_EQ(set.NumConstraintParams(), 1);
  EXPECT_EQ(set.ConstraintIndex(1), 1);
  EXPECT_EQ(set.ConstraintValue(1), 12.5f);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Shown again: only its defined row, with "Show Active Parameters".
  PumpOptimizationForm again(h);
  // Loaded without being shown, so the controls can be read here directly and no handler is
  // needed. It has to be unloaded by hand.
  again.load();
  again.LST_ConstraintDataSets.setListIndex(0);
  // A set that already has parameters opens on the active rows, while the new set above opened on
  // every row.
  EXPECT_TRUE(again.OPT_ShowConstraintParams[1].value());
  EXPECT_FALSE(again.GRD_ConstraintParams.rowHidden(1));
  EXPECT_TRUE(again.GRD_ConstraintParams.rowHidden(2));
  again.unload();
}

TEST_F(OptimizationSetupWindowsTest, RenamingAConstraintSetFollowsInThePipesAndCancelBringsBothBack) {
  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    // The pipe window opens on its range-set page, so the constraint page has to be chosen first.
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    u.select(f.LST_ConstraintDataSets, "Velocity");
    EXPECT_TRUE(f.OPT_ShowConstraintParams[1].value());
    // The row is looked up by the constraint's name, so the test does not depend on the order of
    // the grid. A result of 0 or less would not be a constraint row.
    const int row = ConstraintRow(f.GRD_ConstraintParams, "Velocity Maximum");
    ASSERT_GT(row, 0);
    EXPECT_EQ(f.GRD_ConstraintParams.textMatrix(row, OptimizationSetupForm::kValueCol), "10");
    NameNext(h, "Speed");
    // Action 2 renames the chosen set, 1 deletes it and 5 loads sets from a file. For 1 and 2
    // these are also the choices of the "Other Actions" menu used by the junction windows.
    f.RunAction(2);
    EXPECT_EQ(f.LST_ConstraintDataSets.list(0), "Speed");
    // The rename reaches the pipes and the set at once, before OK. That is why Cancel has to
    // restore the pipes as well as the sets.
    EXPECT_EQ(PipeAt(1).ConstraintName(1), "Speed");
    EXPECT_EQ(Optimization::PipeConstraints.ConstraintSet(1)->SetName, "Speed");
    // A second set, then Cancel: the window's changes go.
    NameNext(h, "Spare");
    u.click(f.BTN_CreateConstraintSet);
    u.click(f.BTN_Cancel);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
  // Cancel undoes both steps together: Spare is gone, and Speed is Velocity again in the set and
  // in both pipes.
  ASSERT_EQ(Optimization::PipeConstraints.NumConstraintSets(), 1);
  EXPECT_EQ(Optimization::PipeConstraints.ConstraintSet(1)->SetName, "Velocity");
  EXPECT_EQ(PipeAt(1).ConstraintName(1), "Velocity");
  EXPECT_EQ(PipeAt(2).ConstraintName(1), "Velocity");
}

// The name Duty exists in two managers, for pumps and for general junctions. Deleting it in the
// pump window must reach pumps 4 and 5 but not valve 6, whose reference belongs to the other
// manager.
TEST_F(OptimizationSetupWindowsTest, DeletingAJunctionConstraintSetTakesItFromTheJunctionsOfTheWindowsKind) {
  Jct(kPump, 4).SpecificJunctionType()->AddConstraint("Duty");
  // Spare comes before Duty in this pump, so the deletion has to take out one reference and leave
  // the other standing.
  CJctType& second = *Jct(kPump, 5).SpecificJunctionType();
  second.AddConstraint("Spare");
  second.AddConstraint("Duty");
  Jct(kValve, 6).SpecificJunctionType()->AddConstraint("Duty");  // a general junction set of that name
  Optimization::PumpConstraints.CreateConstraintSet("Duty");
  Optimization::PumpConstraints.CreateConstraintSet("Spare");
  Optimization::GeneralJctConstraints.CreateConstraintSet("Duty");
  // Reads the junction anew on each call and joins its constraint names in order, counted from 1.
  // For pump 5 this gives "Spare,Duty" at first and "Spare" after the deletion.
  const auto names = [](std::int16_t index) {
    const CJctType& type = *JctAt(index).SpecificJunctionType();
    std::string text;
    for (std::int16_t i = 1; i <= type.NumConstraints(); ++i) text += (i > 1 ? "," : "") + type.ConstraintName(i);
    return text;
  };
  h.onModal<PumpOptimizationForm>([&](PumpOptimizationForm& f, User& u) {
    // The general junction grid further down has a fifth column, for the junction types.
    EXPECT_EQ(f.GRD_ConstraintParams.cols(), 4);
    u.select(f.LST_ConstraintDataSets, "Duty");
    // Declined: nothing changes.
    h.onPopup("Other Actions").choose(1);
    AnswerDeleteQuestion(h, "Delete Pump Constraint Set", "Are you sure you want to delete the pump constraint set: Duty?",
                         {"This pump constraint set is being used by 2 pumps.",
                          "If you delete this pump constraint set, the pumps listed below will lose their constraint "
                          "data.",
                          ""},
                         false);
    // This one click uses two answers: choice 1 of the menu, then Cancel in the question that the
    // choice opens.
    u.click(f.BTN_EditConstraintSet);
    EXPECT_EQ(f.LST_ConstraintDataSets.listCount(), 2);
    EXPECT_EQ(names(4), "Duty");
    h.onPopup("Other Actions").choose(1);
    // The lines were checked the first time, so none are given here and only the caption and the
    // question are compared.
    AnswerDeleteQuestion(h, "Delete Pump Constraint Set", "Are you sure you want to delete the pump constraint set: Duty?",
                         {}, true);
    u.click(f.BTN_EditConstraintSet);
    ASSERT_EQ(f.LST_ConstraintDataSets.listCount(), 1);
    EXPECT_EQ(names(4), "");
    EXPECT_EQ(names(5), "Spare");
    EXPECT_EQ(names(6), "Duty");  // not a pump: its set is another window's
    u.click(f.BTN_OK);
  });
  {
    // The block ends this window's life before the general junction window is built and shown.
    PumpOptimizationForm f(h);
    f.show(ui::Modal);
  }
  h.verifyAllConsumed();
  ASSERT_EQ(Optimization::PumpConstraints.NumConstraintSets(), 1);
  EXPECT_EQ(Optimization::PumpConstraints.ConstraintSet(1)->SetName, "Spare");
  // After OK the deletion stays: pump 4 has no constraint left.
  EXPECT_EQ(names(4), "");

  // A valve's reference follows a rename and goes with the set; Cancel brings back both.
  h.onModal<GeneralJunctionOptimizationForm>([&](GeneralJunctionOptimizationForm& f, User& u) {
    // This grid alone names the junction types each constraint applies to.
    ui::FlexGrid& g = f.GRD_ConstraintParams;
    ASSERT_EQ(g.cols(), 5);
    EXPECT_EQ(g.textMatrix(0, OptimizationSetupForm::kApplicableCol), "Applicable Junctions");
    // Rows are found by the constraint id stored with each row, not by position, and a failure
    // prints the id.
    for (const auto& [id, text] : {std::pair{301, "Multiple"}, std::pair{302, "Valve"}, std::pair{305, "Spray Discharge"}}) {
      const int row = CommonControls::FindGridRowByRowData(g, id, 1);
      ASSERT_GT(row, 0) << id;
      EXPECT_EQ(g.textMatrix(row, OptimizationSetupForm::kApplicableCol), text);
    }
    u.select(f.LST_ConstraintDataSets, "Duty");
    // Rename and deletion follow each other in one window, so Cancel has to go back past both, to
    // the name Duty and not to Shut.
    NameNext(h, "Shut");
    h.onPopup("Other Actions").choose(2);
    u.click(f.BTN_EditConstraintSet);
    EXPECT_EQ(names(6), "Shut");
    h.onPopup("Other Actions").choose(1);
    AnswerDeleteQuestion(h, "Delete Junction Constraint Set",
                         "Are you sure you want to delete the junction constraint set: Shut?",
                         {"This junction constraint set is being used by 1 junction."}, true);
    u.click(f.BTN_EditConstraintSet);
    EXPECT_EQ(names(6), "");
    u.click(f.BTN_Cancel);
  });
  {
    GeneralJunctionOptimizationForm f(h);
    f.show(ui::Modal);
  }
  h.verifyAllConsumed();
  // The set is back in its manager, and the valve refers to it by its first name again.
  EXPECT_EQ(Optimization::GeneralJctConstraints.NumConstraintSets(), 1);
  EXPECT_EQ(names(6), "Duty");
}

// The file holds a set called Velocity, which exists already, and a new one called Pressure. The
// loader has to keep the first as it is and still go on to the second.
TEST_F(OptimizationSetupWindowsTest, LoadingSetsFromAFileSkipsANameAlreadyThere) {
  const fs::path file = dir_ / "sets.dat";
  {
    // Opened as binary so that the \r\n line ends reach the file exactly as written. The
    // surrounding block closes the stream, so the file is complete before the window reads it.
    std::ofstream out(file, std::ios::binary);
    out << "Saved sets\r\n[PIPE CONSTRAINT SETS]\r\nNumber Constraint Sets =2\r\n"
        << "Constraint Set 1= Velocity,1\r\n";
    // The limit is raised to 99 only while the file's copy of Velocity is written, then put back
    // to 10. If the loader overwrote the existing set, the check at the end would find 99.
    Optimization::PipeConstraints.ConstraintSet(1)->SetConstraintValue(1, 99.0f);
    out << Optimization::PipeConstraints.ConstraintSet(1)->BuildData(1) << "\r\n";
    Optimization::PipeConstraints.ConstraintSet(1)->SetConstraintValue(1, 10.0f);
    out << "Constraint Set 2= Pressure,1\r\n"
        << Optimization::PipeConstraints.ConstraintSet(1)->BuildData(1) << "\r\n";
  }
  const fs::path wrong = dir_ / "ranges.dat";
  // The temporary stream is closed at the end of this statement. Its heading names range sets, so
  // it does not pass as a file of constraint sets.
  std::ofstream(wrong) << "Saved ranges\r\n[PIPE SIZE RANGES]\r\n";
  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    h.onFileDialog(ui::OpenDialog).returns(wrong.string());
    h.expectMessage("This is not a valid Pipe Constraint Set file", ui::MsgOK);
    f.RunAction(5);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    h.expectMessage("Constraint Set: Velocity already exists.", ui::MsgOK);
    f.RunAction(5);
    // One set more than before: Pressure was added although the set ahead of it was skipped.
    EXPECT_EQ(f.LST_ConstraintDataSets.listCount(), 2);
    u.click(f.BTN_OK);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
  ASSERT_EQ(Optimization::PipeConstraints.NumConstraintSets(), 2);
  EXPECT_EQ(Optimization::PipeConstraints.ConstraintSet(1)->ConstraintValue(1), 10.0f);  // kept
  EXPECT_EQ(Optimization::PipeConstraints.ConstraintSet(2)->SetName, "Pressure");
}

// The window edits the global range table and the pipes directly. The checks inside the handler
// follow these changes while it is open, and those after it show that Cancel restores them.
TEST_F(OptimizationSetupWindowsTest, RangeSetsNeedTwoSizesAndFollowInThePipesWhenRenamedOrDeleted) {
  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    ASSERT_EQ(f.LST_PipeSizeRangeDataSets.listCount(), 2);
    // The frame for the sizes stays off until a set is chosen.
    EXPECT_FALSE(f.FRM_DiscreteDiameter.enabled());
    u.select(f.LST_PipeSizeRangeDataSets, "Branches");
    ASSERT_EQ(f.LST_PipeSizes.listCount(), 2);
    EXPECT_EQ(f.LST_PipeSizes.list(1), "4 inch, STD");
    // Choosing the material again empties the sizes; OK refuses a set of fewer than two.
    u.click(f.CMB_PipeMaterials);
    EXPECT_EQ(f.LST_PipeSizes.listCount(), 0);
    h.expectMessage("Pipe Size Ranges must have at least 2 pipes", ui::MsgOK);
    // Branches has no sizes at this point, so OK shows the message and the window stays open.
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    // The emptied set is already in the table although OK was refused, so Cancel cannot rely on
    // the table being untouched.
    EXPECT_EQ(Optimization::PipeSizeSets[2].Sizes.size(), 0u);
    // Renamed: the pipes follow.
    u.select(f.LST_PipeSizeRangeDataSets, "Mains");
    // Mains is the set the two pipes use, which makes the rename visible in them.
    NameNext(h, "Trunk");
    f.RunAction(2);
    EXPECT_EQ(PipeAt(1).PipeSizeRangeName(), "Trunk");
    // Deleted while pipes use it: asked, then the pipes lose it and the last set moves up.
    AnswerDeleteQuestion(h, "Delete Pipe Size Range Set", "Are you sure you want to delete the pipe size range set: Trunk?",
                         {"This pipe size range is being used by 2 pipes."}, true);
    f.RunAction(1);
    // A pipe without a range set gives "None" as the name.
    EXPECT_EQ(PipeAt(1).PipeSizeRangeName(), "None");
    ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
    // Branches moves from number 2 to number 1 when the first set goes.
    EXPECT_EQ(Optimization::PipeSizeSets[1].Name, "Branches");
    ASSERT_EQ(f.LST_PipeSizeRangeDataSets.listCount(), 1);
    // Each list entry carries the number of its set in the table. After the deletion it has to be
    // 1; the old 2 would point past the last set.
    EXPECT_EQ(f.LST_PipeSizeRangeDataSets.itemData(0), 1);
    // Branches is still empty here, and Cancel closes the window without asking for two sizes.
    u.click(f.BTN_Cancel);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
  // Cancel brings back the table and the pipes' range sets.
  ASSERT_EQ(Optimization::NumPipeSizeSets, 2);
  EXPECT_EQ(Optimization::PipeSizeSets[1].Name, "Mains");
  // The sizes lost by choosing the material again are back too.
  EXPECT_EQ(Optimization::PipeSizeSets[2].Sizes.size(), 2u);
  EXPECT_EQ(PipeAt(1).PipeSizeRangeName(), "Mains");
  EXPECT_EQ(PipeAt(2).PipeSizeRangeName(), "Mains");
}

// In type order the schedules stand as a reader counts (20 before 100); a Shift-click in the
// range set's list takes the run of entries from the one clicked before, and Delete drops them.
TEST_F(OptimizationSetupWindowsTest, SchedulesStandInNumberOrderAndShiftClickTakesARunOfSizes) {
  auto material = std::make_unique<CPipeMaterial>();
  material->SetName("Schedule Pipe");
  for (const char* size : {"2 inch", "3 inch", "4 inch", "6 inch"}) {
    CPipeSize& s = *material->PipeSize(material->AddNewSize(size));
    // The count already includes the size just added, so the four sizes start at 3, 4, 5 and 6
    // inches. Each further schedule takes off 0.1: the first size has 3.0, 2.9, 2.8 and 2.7.
    float id = static_cast<float>(material->NumSizes()) + 2.0f;
    // Added in the order of their text, where "100" stands before "20"; the number order expected
    // below has to come from the window's sorting.
    for (const char* schedule : {"10", "100", "20", "40"}) {
      CPipeType& type = *s.PipeType(s.AddNewType(schedule));
      type.ID = id;
      type.IDUnits = "inches";
      id -= 0.1f;
    }
  }
  COMPDATA::PipeMaterials.push_back(std::move(material));
  COMPDATA::NumPipeMaterials = static_cast<std::int16_t>(COMPDATA::PipeMaterials.size() - 1);
  // The material's number is part of the tree's node keys. Here it is 2, after Steel.
  const std::string m = std::to_string(COMPDATA::NumPipeMaterials);
  Optimization::PipeSizeRangeSet set;
  set.Name = "Schedules";
  set.MaterialName = "Schedule Pipe";
  // The set starts without sizes; the selection window is to fill it.
  Optimization::AddPipeSizeSet(set);
  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    u.select(f.LST_PipeSizeRangeDataSets, "Schedules");
    // Registered inside the outer handler, before the click on the button that opens this second
    // window.
    h.onModal<PipeSizeSelectionForm>([&](PipeSizeSelectionForm& s, User& su) {
      su.click(s.OPT_Sort[1]);
      std::vector<std::string> roots;
      // The roots have keys of the form "O2-1", the material's number and then the position. A
      // missing node is skipped, so it shows up as a shorter list in the comparison and not as a
      // null pointer.
      for (int k = 1; k <= 4; ++k)
        if (const ui::TreeView::Node* node = s.TVW_MaterialSizes.node("O" + m + "-" + std::to_string(k))) roots.push_back(node->text);
      EXPECT_EQ(roots, (std::vector<std::string>{"10", "20", "40", "100"}));
      // The second root is schedule 20, and adding it takes that schedule in all four sizes.
      su.clickNode(s.TVW_MaterialSizes, "O" + m + "-2");
      su.click(s.BTN_Add);
      ASSERT_EQ(s.LST_PipeDataSet.listCount(), 4);
      su.select(s.LST_PipeDataSet, 0);
      // With entry 0 clicked first, the Shift-click on entry 2 selects entries 0 to 2. Deleting
      // these three leaves the fourth, 6 inch.
      su.shiftSelect(s.LST_PipeDataSet, 2);
      EXPECT_EQ(s.LST_PipeDataSet.selCount(), 3);
      su.click(s.BTN_Delete);
      ASSERT_EQ(s.LST_PipeDataSet.listCount(), 1);
      EXPECT_EQ(s.LST_PipeDataSet.list(0), "6 inch, 20");
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_SelectPipes);
    u.click(f.BTN_Cancel);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
}

// Four ducts are added, two of which are the same duct turned. Storing the set removes one of that
// pair and then reports the width and height pairs that are missing.
TEST_F(OptimizationSetupWindowsTest, DuctRangeSetsLoseTurnedDuplicatesAndListMissingCombinations) {
  auto duct = std::make_unique<CPipeMaterial>();
  duct->SetName("Duct");
  // The set takes this geometry over from its material, as the check at the end shows.
  duct->Geometry = 4;
  struct Size {
    const char* name;
    float width, height;
  };
  for (const Size& d : {Size{"10x6", 10, 6}, Size{"6x10", 6, 10}, Size{"12x6", 12, 6}, Size{"10x8", 10, 8}}) {
    // The object expression is evaluated before the argument (a C++17 rule), so NumSizes() already
    // counts the size being added and both PipeSize calls reach the same one.
    CPipeType& type = *duct->PipeSize(duct->AddNewSize(d.name))->PipeType(duct->PipeSize(duct->NumSizes())->AddNewType("Galv"));
    // The hydraulic diameter of a rectangle, four times the area over the perimeter. For 10 x 6
    // this is 120 / 16 = 7.5 inches, and 6 x 10 gives the same.
    type.ID = 2 * d.width * d.height / (d.width + d.height);
    type.IDUnits = "inches";
    type.NonCylinder1 = d.width;
    type.NonCylinder1Units = "inches";
    type.NonCylinder2 = d.height;
    type.NonCylinder2Units = "inches";
  }
  COMPDATA::PipeMaterials.push_back(std::move(duct));
  COMPDATA::NumPipeMaterials = 2;
  // The missing size is reported in the preferred diameter unit, so it is fixed to match the text
  // expected below.
  COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter] = "inches";
  Optimization::PipeSizeRangeSet ducts;
  ducts.Name = "Ducts";
  ducts.MaterialName = "Duct";
  Optimization::AddPipeSizeSet(ducts);
  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    u.select(f.LST_PipeSizeRangeDataSets, "Ducts");
    EXPECT_EQ(f.CMB_PipeMaterials.text(), "Duct");
    h.onModal<PipeSizeSelectionForm>([](PipeSizeSelectionForm& s, User& su) {
      su.click(s.OPT_Sort[1]);
      // All four sizes share the type Galv, so in type order the first root holds every one of
      // them.
      su.clickNode(s.TVW_MaterialSizes, "O2-1");
      su.click(s.BTN_Add);
      // Close keeps what was added: the range set's page shows the four sizes afterwards.
      su.click(s.BTN_Close);
    });
    u.click(f.BTN_SelectPipes);
    // The turned duplicate is still in the list, since the check waits until the page is left.
    ASSERT_EQ(f.LST_PipeSizes.listCount(), 4);
    // Leaving the page stores the set: 6 x 10 is 10 x 6 turned, and 12 x 8 is missing.
    h.expectMessage("There was 1 duplicate duct size. All duplicates were removed from the range set.", ui::MsgOK);
    // Without 6 x 10 the widths are 10 and 12 and the heights 6 and 8. Of these four pairs the set
    // has 10 x 6, 12 x 6 and 10 x 8, which leaves 12 x 8. It is read from the last line of the
    // list.
    h.onModal<InfoForm>([](InfoForm& info, User& iu) {
      EXPECT_EQ(info.caption(), "Missing Required Duct Sizes");
      ASSERT_GT(info.LST_Info.listCount(), 0);
      EXPECT_EQ(info.LST_Info.list(info.LST_Info.listCount() - 1), "Width= 12 x Height= 8 inches");
      iu.click(info.BTN_Close);
    });
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    // The missing pair is only reported; OK still accepts the set with three sizes.
    u.click(f.BTN_OK);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
  // Number 3, after Mains and Branches from the fixture.
  const Optimization::PipeSizeRangeSet& stored = Optimization::PipeSizeSets[3];
  ASSERT_EQ(stored.Sizes.size(), 3u);
  for (const auto& size : stored.Sizes) EXPECT_NE(size.SizeName, "6x10");
  EXPECT_EQ(stored.Geometry, 4);
  // Widths are stored in feet as well, 10 inches as 0.833, so the comparison allows for float
  // rounding.
  EXPECT_NEAR(stored.Sizes[0].WidthFeet * 12.0, 10.0, 1e-4);
}

// ---- the hidden lists page of the junction windows ----

TEST_F(OptimizationSetupWindowsTest, ControlValveListsPageShowsTheListsAndWritesThemBackWhole) {
  // Components are numbered from 1 too, so slot 0 stays empty: PRV-2 becomes 1, the pump 2 and
  // PRV-4 3.
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
  for (const auto& [name, type] : std::vector<std::pair<std::string, std::int16_t>>{
           {"PRV-2", 9}, {"Duty pump", 17}, {"PRV-4", 9}}) {
    auto component = std::make_unique<CCustomJct>();
    component->CustomName = name;
    component->JctType = type;
    COMPDATA::CustomJcts.push_back(std::move(component));
  }
  ClearLists();
  Optimization::OptListData small, large;
  small.ListName = "Small";
  small.ListItemNames = {"PRV-2"};
  // A list refers to its members by component number beside their names. The member "Gone" in the
  // second list has number 0, as no component of that name exists.
  small.ListItemComponents = {1};
  small.ListItemSources = {3};
  large.ListName = "Large";
  large.ListItemNames = {"PRV-4", "Gone"};
  large.ListItemComponents = {3, 0};
  large.ListItemSources = {4, 0};
  Optimization::ControlValveLists.push_back(small);
  Optimization::ControlValveLists.push_back(large);
  h.onModal<ControlValveOptimizationForm>([&](ControlValveOptimizationForm& f, User& u) {
    // The tab is hidden, but the page and its controls exist and work, so the test drives them
    // through Lists.
    EXPECT_FALSE(f.SSTab.tabVisible(OptimizationSetupForm::kListsPage));
    EXPECT_EQ(f.SSTab.tab(), OptimizationSetupForm::kConstraintPage);
    // The page is dereferenced next, so the test cannot go on without it.
    ASSERT_TRUE(f.Lists);
    OptimizationSetupForm::ListPage& page = *f.Lists;
    EXPECT_EQ(page.LST_Lists.name(), "LST_CVLists");
    EXPECT_EQ(page.FRM_InList.caption(), "Control Valve List Definition");
    ASSERT_EQ(page.LST_Lists.listCount(), 2);
    EXPECT_EQ(page.LST_Lists.list(1), "Large");
    // The control valves of the databases may join a list; the pump may not.
    ASSERT_EQ(page.LST_Available.listCount(), 2);
    EXPECT_EQ(page.LST_Available.list(1), "PRV-4");
    // The entry carries the component's number, 3, and not its place in this box, since the pump
    // between the two valves is left out.
    EXPECT_EQ(page.LST_Available.itemData(1), 3);
    // Nothing chosen when the window opens: the definition and the list commands are off.
    EXPECT_EQ(page.LST_Lists.listIndex(), -1);
    // Pointers to the common base type let frames, boxes and buttons be checked in one loop; the
    // failure text names the control.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&page.FRM_InList, &page.LST_InList, &page.BTN_DeleteList,
                                                              &page.BTN_RenameList, &page.BTN_SaveList[0]})
      EXPECT_FALSE(c->enabled()) << c->displayName();
    // A chosen list shows its members; adding and removing wait for a choice.
    page.LST_Lists.setListIndex(1);
    EXPECT_TRUE(page.FRM_InList.enabled());
    EXPECT_TRUE(page.BTN_DeleteList.enabled());
    EXPECT_FALSE(page.BTN_Select.enabled());
    EXPECT_FALSE(page.BTN_Remove.enabled());
    ASSERT_EQ(page.LST_InList.listCount(), 2);
    // A member without a component is still shown, by its name.
    EXPECT_EQ(page.LST_InList.list(1), "Gone");
    EXPECT_EQ(page.LST_InList.itemData(0), 3);
    // Another list: the one shown is written back, then the other shown.
    page.LST_Lists.setListIndex(0);
    ASSERT_EQ(page.LST_InList.listCount(), 1);
    EXPECT_EQ(page.LST_InList.list(0), "PRV-2");
    // No list: nothing is shown, and choosing one again writes nothing into the old one.
    page.LST_Lists.setListIndex(-1);
    EXPECT_EQ(page.LST_InList.listCount(), 0);
    // Had the window still counted Small as the list shown, this choice would write the empty box
    // back into it, and the check of its names after OK would fail.
    page.LST_Lists.setListIndex(1);
    EXPECT_EQ(page.LST_InList.listCount(), 2);
    // OK writes back the list on show as well, here Large.
    u.click(f.BTN_OK);
  });
  ControlValveOptimizationForm f(h);
  f.show(ui::Modal);
  h.verifyAllConsumed();
  ASSERT_EQ(Optimization::NumControlValveLists(), 2);
  const Optimization::OptListData& first = Optimization::ControlValveLists[1];
  const Optimization::OptListData& second = Optimization::ControlValveLists[2];
  EXPECT_EQ(first.ListItemNames, std::vector<std::string>({"PRV-2"}));
  // The sources do not appear in the boxes, so this shows that writing a list back keeps the
  // fields the page does not display.
  EXPECT_EQ(first.ListItemSources, std::vector<std::int16_t>({3}));
  EXPECT_EQ(second.ListItemNames, std::vector<std::string>({"PRV-4", "Gone"}));
  EXPECT_EQ(second.ListItemSources, std::vector<std::int16_t>({4, 0}));
  // The lists and components are globals that this fixture's own TearDown does not touch, so the
  // test puts them back to the empty slot 0 itself.
  ClearLists();
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
}

TEST_F(OptimizationSetupWindowsTest, PumpAndJunctionListsPagesNameTheirOwnListsAndComponents) {
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
  // One component for each kind of window: the pump page may offer only type 17, and the junction
  // page only type 8, not the control valve of type 9.
  for (const auto& [name, type] : std::vector<std::pair<std::string, std::int16_t>>{
           {"PRV-2", 9}, {"Duty pump", 17}, {"Gate", 8}}) {
    auto component = std::make_unique<CCustomJct>();
    component->CustomName = name;
    component->JctType = type;
    COMPDATA::CustomJcts.push_back(std::move(component));
  }
  ClearLists();
  Optimization::OptListData pumps, valves;
  pumps.ListName = "Duty pumps";
  valves.ListName = "Isolation";
  Optimization::PumpLists.push_back(pumps);
  Optimization::JctLists.push_back(valves);
  // Holding the forms through their base class lets one loop check both windows. The rows own the
  // forms and cannot be copied, so the loop takes them by reference.
  struct Case {
    std::unique_ptr<OptimizationSetupForm> form;
    const char* listBox;
    const char* list;
    const char* available;
  };
  Case cases[] = {{std::make_unique<PumpOptimizationForm>(h), "LST_PumpLists", "Duty pumps", "Duty pump"},
                  {std::make_unique<GeneralJunctionOptimizationForm>(h), "LST_JctLists", "Isolation", "Gate"}};
  for (Case& c : cases) {
    // Loaded but not shown: the page is filled by load alone, so no handler is needed.
    c.form->load();
    ASSERT_TRUE(c.form->Lists);
    const OptimizationSetupForm::ListPage& page = *c.form->Lists;
    EXPECT_EQ(page.LST_Lists.name(), c.listBox);
    ASSERT_EQ(page.LST_Lists.listCount(), 1) << c.listBox;
    EXPECT_EQ(page.LST_Lists.list(0), c.list);
    ASSERT_EQ(page.LST_Available.listCount(), 1) << c.listBox;
    EXPECT_EQ(page.LST_Available.list(0), c.available);
    // No list is chosen after loading, so the definition frame is off although one list exists.
    EXPECT_FALSE(page.FRM_InList.enabled());
    c.form->unload();
  }
  ClearLists();
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
}

// ---- the optimization summary ----

TEST_F(OptimizationSetupWindowsTest, SummaryTreesCountEachUserOnceAndListTheOptimizedPipes) {
  PipeAt(1).AddConstraint("Velocity");  // named twice: counted once
  // With this flag both pipes count as optimized; the link set below then makes pipe 2 follow pipe
  // 1.
  PipeAt(1).OptimizeFlag = 5;
  PipeAt(2).OptimizeFlag = 5;
  // A linked pipe stores the number of its basis, and the basis itself is marked with -1.
  PipeAt(2).SetLinkData(static_cast<std::int16_t>(PipeAt(1).Number()));
  PipeAt(1).SetLinkData(-1);
  // No range set has this name, so the pipe has to appear under the invalid ones.
  PipeAt(2).SetPipeSizeRangeName("Gone");
  const fs::path saved = dir_ / "summary.txt";
  h.onModal<OptSummaryForm>([&](OptSummaryForm& f, User& u) {
    // FillList builds one tree in the shared list box without changing the tab, so the trees can
    // be checked one after the other.
    f.FillList(OptSummaryForm::kConstraintTab);
    const std::string p1 = PipeAt(1).NumberAndName(true, 3, false), p2 = PipeAt(2).NumberAndName(true, 3, false);
    // The heading, the set and its two pipes: pipe 1 has one line although it names the set twice.
    ASSERT_EQ(f.LST_Summary.listCount(), 4);
    EXPECT_EQ(f.LST_Summary.list(0), "Pipe Constraint Sets");
    EXPECT_EQ(f.LST_Summary.list(1), "     Velocity (2 pipes)");
    EXPECT_EQ(f.LST_Summary.list(2), "          " + p1);
    // Range sets: a set nobody uses has no count; a name no set has is listed apart.
    f.FillList(OptSummaryForm::kRangeSetTab);
    // Each level is indented by five more spaces, and a single user is written as "1 pipe".
    const std::vector<std::string> ranges = {"Pipe Range Sets", "     Mains (1 pipe)", "          " + p1,
                                             "     Branches", "     Pipes With An Invalid Range Set (1 pipe)",
                                             "          " + p2};
    // The count is asserted first, so the loop does not read past the end of the list box.
    ASSERT_EQ(f.LST_Summary.listCount(), static_cast<int>(ranges.size()));
    for (std::size_t i = 0; i < ranges.size(); ++i) EXPECT_EQ(f.LST_Summary.list(static_cast<int>(i)), ranges[i]);
    // Links: the basis with its linked pipe.
    f.FillList(OptSummaryForm::kLinkTab);
    ASSERT_EQ(f.LST_Summary.listCount(), 3);
    EXPECT_EQ(f.LST_Summary.list(1), "     " + p1 + " -- Link Basis [1 link]");
    EXPECT_EQ(f.LST_Summary.list(2), "          " + p2);
    // Two pipes are optimized and one of them takes its size from the other, which leaves one
    // design variable and one linked pipe.
    EXPECT_EQ(f.LBL_NumberOfDesignVariables.caption(), "1");
    EXPECT_EQ(f.LBL_NumberOfLinkedPipes.caption(), "1");
    f.FillList(7);  // no such tree: the list stays
    EXPECT_EQ(f.LST_Summary.listCount(), 3);
    // Copy and Save write the tree of the tab shown.
    u.selectTab(f.SSTab, OptSummaryForm::kRangeSetTab);
    // The list box last held the link tree, so the copied text has to come from the tab just
    // selected.
    u.click(f.BTN_Copy);
    // The first 24 characters are the heading (15), the line end \r\n (2), five spaces and the
    // first two letters of Mains. They show both the line ends and the indent.
    EXPECT_EQ(h.services().clipboardText().substr(0, 24), "Pipe Range Sets\r\n     Ma");
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    u.click(f.BTN_File);
    u.click(f.BTN_Close);
  });
  OptSummaryForm::ShowSummary(h, nullptr);
  h.verifyAllConsumed();
  std::ifstream in(saved);
  std::string first;
  std::getline(in, first);
  // getline removes the \n only, so the \r that stays shows that the file was saved with \r\n line
  // ends.
  EXPECT_EQ(first, "Pipe Range Sets\r");
}

TEST_F(OptimizationSetupWindowsTest, SummaryCostTreeListsEachFittingOfThePricedPipes) {
  COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
  // Two fittings are defined, but the cost file below prices only 100001, so 200001 is the one
  // without data.
  for (const char* item : {"1,100001,1,1,Standard Elbow,Threaded,1,90,,x,1,0.3", "1,200001,1,2,Gate Valve,None,0,0,,x,1,0.2"})
    ASSERT_GT(COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd(item, 1), 0) << item;
  // A cost database priced for the elbow only, connected for fitting costs.
  const fs::path file = dir_ / "fittings.cst";
  // The first line of the file and the connection's description are the same text, and it heads
  // the tree.
  ASSERT_TRUE(DBText::WriteFileLines(
      file.string(), {"Fitting prices", "", "[GENERAL]", "DatabaseType=2", "CostType=10", "Association=",
                      "EngDataFileName=Plant.dat", "EngDataDescription=PLANT", "MonetaryUnits=U.S. Dollars", "Notes=",
                      "", "[ADDITIONAL LOSS COST DATA]", "Number= 1",
                      "5,100001,Steel,All Sizes,All Types,Elbow,10010101,U.S. Dollars,NA,None,0,18,None,None"}));
  auto connection = std::make_unique<CDatabaseObject>();
  connection->Description = "Fitting prices";
  connection->FileName = file.string();
  // The category matches the DatabaseType given in the file.
  connection->DBCategory = 2;
  connection->SetDBField(13, 1);
  COMPDATA::AddDatabaseConnection(std::move(connection));
  // Costs are loaded after the connection has been added, so that the new file is among those
  // read.
  CostLoading::LoadAllCosts();
  // Pipe 1 is sized from a range set with two fittings; pipe 2 is priced as it is, with one.
  PipeAt(1).OptimizeFlag = 5;
  // The text gives id and quantity: two elbows and one gate valve. The tree lists a fitting once
  // whatever its quantity, so the two elbows make one line.
  PipeAt(1).AddLossObj().ParseLossString("100001:2 200001:1", false);
  PipeAt(2).OptimizeFlag = 2;
  PipeAt(2).Material = "Steel";
  PipeAt(2).Size = "2 inch";
  PipeAt(2).MaterialType = "STD";
  // Cleared first, so that "%ALL%" is the pipe's only entry and no earlier choice narrows the
  // databases.
  PipeAt(2).ClearAllCostDBs();
  PipeAt(2).AddCostDB("%ALL%");
  PipeAt(2).AddLossObj().ParseLossString("100001:1", false);
  // Looks the fitting up by id and uses the program's own display name, so the expected lines
  // follow its formatting.
  const auto fitting = [](std::int32_t id) {
    return COMPDATA::AddLossMgr->AddLossItem(COMPDATA::AddLossMgr->GetAddLossIndex(id))->GetDisplayName(2, false);
  };
  const std::string p1 = PipeAt(1).NumberAndName(true, 1, false), p2 = PipeAt(2).NumberAndName(true, 1, false);
  h.onModal<OptSummaryForm>([&](OptSummaryForm& f, User& u) {
    f.FillList(OptSummaryForm::kCostTab);
    // Pipe 1 is listed under its range set, with a mark on the fitting that has no price. Branches
    // keeps its heading although no pipe uses it. Pipe 2 is not sized from a range, so it stands
    // one level higher, beside the range-set headings.
    const std::vector<std::string> expected = {
        "Fitting prices",
        "     Additional Loss Costs",
        "          Range Set: Mains",
        "               " + p1 + " - " + fitting(100001),
        "               " + p1 + " - " + fitting(200001) + "  **no data**",
        "          Range Set: Branches",
        "          " + p2 + " - " + fitting(100001),
    };
    ASSERT_EQ(f.LST_Summary.listCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(f.LST_Summary.list(static_cast<int>(i)), expected[i]);
    u.click(f.BTN_Close);
  });
  OptSummaryForm::ShowSummary(h, nullptr);
  h.verifyAllConsumed();
  // The manager is a global owned by this pointer; resetting it takes the two fittings away from
  // later tests.
  COMPDATA::AddLossMgr.reset();
}

TEST_F(OptimizationSetupWindowsTest, SummaryCostTreeListsThePipesPricedByTheCostLink) {
  // The link's local cost file prices pipe 1 by a table of its own.
  const fs::path file = dir_ / "Plant_1.kbc";
  // The cost item carries the number of pipe 1, read from the network, and this is what ties the
  // item to that pipe.
  ASSERT_TRUE(DBText::WriteFileLines(
      file.string(), {"Imported costs", "", "[GENERAL]", "DatabaseType=4", "", "[PIPE COST DATA]", "Number= 1",
                      "0,2,1," + std::to_string(PipeAt(1).Number()) +
                          ",10010101,P1,RangeSet,Main,1,0,100,feet,None,1,3,inches,Decimal,2,100,4,180,6,260"}));
  auto connection = std::make_unique<CDatabaseObject>();
  connection->Description = "Imported costs";
  connection->FileName = file.string();
  connection->DBCategory = 4;
  connection->SetDBField(12, 1);
  COMPDATA::AddDatabaseConnection(std::move(connection));
  CostLoading::LoadAllCosts();
  // Both pipes get the same size, type and databases, so the link's item is the only thing that
  // can make the tree treat them differently.
  for (std::int16_t p = 1; p <= 2; ++p) {
    PipeAt(p).OptimizeFlag = 2;
    PipeAt(p).Material = "Steel";
    PipeAt(p).Size = "2 inch";
    PipeAt(p).MaterialType = "STD";
    PipeAt(p).ClearAllCostDBs();
    PipeAt(p).AddCostDB("%ALL%");
  }
  h.onModal<OptSummaryForm>([&](OptSummaryForm& f, User& u) {
    f.FillList(OptSummaryForm::kCostTab);
    // Only the pipe with an item of the link is listed.
    const std::vector<std::string> expected = {"Imported costs", "     Pipe Costs",
                                               "          " + PipeAt(1).NumberAndName(true, 1, false) +
                                                   " - Steel, 2 inch, STD"};
    // Three lines in all: pipe 2 is missing although it has the same size as pipe 1 and may use
    // every database.
    ASSERT_EQ(f.LST_Summary.listCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(f.LST_Summary.list(static_cast<int>(i)), expected[i]);
    u.click(f.BTN_Close);
  });
  OptSummaryForm::ShowSummary(h, nullptr);
  h.verifyAllConsumed();
}

}  // namespace
