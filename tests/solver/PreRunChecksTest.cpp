// The checks before a run: the fluid data of heat-transfer models and the pipe materials in the
// connected databases, each listing what is wrong in the information window.
#include "tests/solver/NetworkFixture.h"

#include <functional>

#include "common/CommonMessages.h"
#include "common/windows/InfoForm.h"
#include "model/CGroupManager.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctValve.h"
#include "platform/ui/Harness.h"

namespace {

// The window handlers of a test queue up on h. The tests that list lines end with
// verifyAllConsumed, so a window that was expected but never opened does not go unnoticed.
class PreRunChecksTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    ui::RouteCommonMessageBoxes();
  }
  // Batch mode and the message lines are global and outlive the fixture, so they are put back
  // here. Otherwise a test that turns batch mode on would change how the next one runs.
  void TearDown() override {
    GLOBAL::BatchMode = false;
    SOLVMOD::ClearMessageLines();
    NetworkFixture::TearDown();
  }

  // Thermal data is marked as present by its units alone. Passing false leaves that units string
  // as constructed, which is how the tests get a fluid without specific heat or conductivity.
  static CFluid& AddFluid(const std::string& name, std::int16_t type, bool specificHeat, bool conductivity) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidName = name;
    fluid->FluidType = type;
    if (specificHeat) fluid->SpecificHeatUnits = "Btu/lbm-R";
    if (conductivity) fluid->ThermalConductivityUnits = "Btu/hr-ft-R";
    // The reference is taken before the move, which leaves the pointer null. The fluid itself does
    // not move in memory, only its ownership passes to SysProps.
    CFluid& added = *fluid;
    COMPDATA::SysProps.AddFluid(std::move(fluid));
    return added;
  }

  // Runs a check that may show the information window; returns the lines it listed.
  std::vector<std::string> Listed(const std::function<void()>& check) {
    std::vector<std::string> lines;
    // The handler is queued before the check runs, because a modal window holds the check until it
    // is closed. It copies the list before clicking Close, and it writes to a local, so the window
    // has to open inside check().
    h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
      for (int i = 0; i < f.LST_Info.listCount(); ++i) lines.push_back(f.LST_Info.list(i));
      u.click(f.BTN_Close);
    });
    check();
    return lines;
  }

  ui::test::Harness h;
};

TEST_F(PreRunChecksTest, HeatTransferWithTheSystemFluidNeedsItsThermalData) {
  struct Case {
    const char* name;
    std::int16_t fluidType;
    bool specificHeat, conductivity;
    std::int16_t pipeModel;  // heat-transfer model of the one pipe
    const char* problem;     // empty: the run goes on
  };
  // Each failing case lacks one thing only. Without conductivity, pipe model 3 passes and model 2
  // fails, so conductivity matters only for a convective pipe. Specific heat is missed even with
  // pipe model 0, and the unspecified fluid has both kinds of data, so its type alone stops it.
  const Case cases[] = {
      {"complete", 1, true, true, 2, ""},
      {"no conductivity, no convective pipe", 1, true, false, 3, ""},
      {"no conductivity, a convective pipe", 1, true, false, 2,
       "Fluid 'Oil' does not have thermal conductivity data. Cannot model convective heat transfer on pipes."},
      {"no specific heat", 1, false, true, 0, "Fluid 'Oil' does not have specific heat data. Cannot model Heat Transfer."},
      {"unspecified fluid", 0, true, true, 0, "Cannot use unspecified fluid with Heat Transfer model."},
      {"water and steam need nothing more", 4, false, false, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty network and fluid list, or the pipes and the 'Oil' of the case
    // before would still be there. SetUp is this class's own, so the message boxes are routed
    // again too.
    NetworkFixture::TearDown();
    SetUp();
    COMPDATA::SysProps.PropertyVariation = 2;
    AddFluid("Oil", c.fluidType, c.specificHeat, c.conductivity);
    Jct(4, 1);
    Jct(4, 2);
    Pipe(1, 1, 2).HeatTransferModel = c.pipeModel;
    bool goOn = false;
    if (*c.problem) {
      EXPECT_EQ(Listed([&] { goOn = SOLVMOD::CheckHeatTransferFluidData(); }), std::vector<std::string>{c.problem});
      EXPECT_FALSE(goOn);
    } else {
      EXPECT_TRUE(SOLVMOD::CheckHeatTransferFluidData());
    }
    h.verifyAllConsumed();
  }
}

TEST_F(PreRunChecksTest, FluidGroupCheckStopsAtTheFirstGroupInError) {
  COMPDATA::SysProps.PropertyVariation = 3;
  // Brine lacks specific heat, so the group South would add a line of its own if the check went on
  // past North. Glycol is never added to the fluids, which makes North fail first.
  AddFluid("Brine", 1, false, true);
  CGroup& missing = COMPDATA::GroupManager.AddGroup("North");
  missing.FluidName = "Glycol";
  missing.FluidType = 1;
  missing.Apply = true;
  CGroup& noHeat = COMPDATA::GroupManager.AddGroup("South");
  noHeat.FluidName = "Brine";
  noHeat.FluidType = 1;
  noHeat.Apply = true;
  const std::vector<std::string> lines = Listed([] { EXPECT_FALSE(SOLVMOD::CheckHeatTransferFluidData()); });
  // The second group, whose fluid lacks specific heat, is not examined.
  EXPECT_EQ(lines, (std::vector<std::string>{"Fluid 'Glycol' could not be found. Please remove it from the fluid group.",
                                             " "}));
  h.verifyAllConsumed();
}

TEST_F(PreRunChecksTest, GroupFluidWithoutConductivityNamesItsConvectivePipes) {
  COMPDATA::SysProps.PropertyVariation = 3;
  AddFluid("Brine", 1, true, false);
  Jct(4, 1);
  Jct(4, 2);
  Pipe(5, 1, 2).HeatTransferModel = 2;
  // Pipe 6 is in the group as well but is not convective. The expected three lines are two of
  // heading and one for pipe 5, so a line for pipe 6 would break the count.
  Pipe(6, 2, 1).HeatTransferModel = 0;
  CGroup& group = COMPDATA::GroupManager.AddGroup("Loop");
  group.FluidName = "Brine";
  group.FluidType = 1;
  group.Apply = true;
  group.AddPipe(5);
  group.AddPipe(6);
  const std::vector<std::string> lines = Listed([] { EXPECT_FALSE(SOLVMOD::CheckHeatTransferFluidData()); });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Fluid 'Brine' does not have thermal conductivity data. Cannot model convective heat transfer.");
  EXPECT_EQ(lines[1], "The following pipes have convective heat transfer:");
  EXPECT_EQ(lines[2].rfind("\tPipe 5", 0), 0u);
  h.verifyAllConsumed();
}

TEST_F(PreRunChecksTest, PipesOfMaterialsNotInTheDatabasesAreListedByNumber) {
  Jct(4, 1);
  Jct(4, 2);
  // The pipes are added as 9, 4, 6 but expected as 4, 9, which shows that the list is ordered by
  // pipe number and not by order of creation.
  Pipe(9, 1, 2).Material = "Unobtainium";
  Pipe(4, 2, 1).Material = "Carbon Steel";
  Pipe(6, 1, 2);  // no material: not looked up
  std::int16_t status = 0;
  const std::vector<std::string> lines = Listed([&] { status = SOLVMOD::CheckPipeMaterialsInDatabases(); });
  EXPECT_EQ(status, -35);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("4", 0), 0u);
  EXPECT_NE(lines[0].find(" -- Carbon Steel, None, None"), std::string::npos);
  EXPECT_EQ(lines[1].rfind("9", 0), 0u);

  // In batch mode nothing is looked up.
  GLOBAL::BatchMode = true;
  // The unknown materials are still on the pipes, so 0 instead of -35 comes from batch mode alone.
  EXPECT_EQ(SOLVMOD::CheckPipeMaterialsInDatabases(), 0);
  h.verifyAllConsumed();
}

}  // namespace

namespace {

// Every junction type's own steady/transient comparison takes part in the check before a run.
class ExtendedTimeRunHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

TEST_F(PreRunChecksTest, ValveWhoseTransientStartDisagreesStopsTheRun) {
  ExtendedTimeRunHost host;
  JunctionModel::SetHost(&host);
  GLOBAL::BatchMode = true;
  CJctCommon& jct = Jct(8, 7);
  CJctValve& valve = *dynamic_cast<CJctValve*>(jct.SpecificJunctionType());
  valve.LossType = 0;
  valve.SetLossValueUser(50.0f);
  // At time 0 the series gives 40 against the steady loss value of 50 set above. This is the
  // disagreement that the check has to find.
  valve.AddTransientData(0, 0.0f, 40.0f);
  valve.AddTransientData(0, 10.0f, 7.0f);
  // Without transient data there would be no start value to compare, so the test stops here
  // instead of blaming the check.
  ASSERT_TRUE(jct.TransientDataExists());
  SOLVMOD::CheckSteadyTransientConsistency();
  JunctionModel::SetHost(nullptr);
  EXPECT_EQ(SOLVMOD::RunStatus, -22);
}

}  // namespace
