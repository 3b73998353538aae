// The solution control and fluid model sections of the general output: tolerance lines by type,
// the lowered tolerance and relaxation notes, automatic relaxation, the temperature limits, and
// the fluid lines by fluid kind with the "Default " prefix, solids and the viscosity model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "output/OUTPUT_SettingsSections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Each test fills the global settings, lets an OUTPUT function write into a list box and compares
// its rows with the expected text. The functions take the list as an argument, so a bare form with
// one list box is enough and no output form has to be loaded.
class SettingsSectionsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Default settings are the starting point, and the expected lines rely on them: a field that a
    // test does not set shows its default text or no line at all.
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SysProps = SysPropsData{};
    form = std::make_unique<ui::Form>(h, "SettingsSectionsHost");
    list = std::make_unique<ui::ListBox>(*form, "LST_Lines");
  }
  void TearDown() override {
    // The list box was created on the form, so it has to go first.
    list.reset();
    form.reset();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SysProps = SysPropsData{};
    ProjectFixture::TearDown();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list->listCount(); ++i) lines.push_back(list->list(i));
    return lines;
  }
  // Fluids are numbered from 1, with a null entry holding index 0. The first call makes two
  // entries and NumFluids 1, the second three entries and NumFluids 2. Name and alias start out
  // equal, so only one of them is listed unless a test changes the alias.
  static CFluid& AddFluid(std::int16_t type, const std::string& name) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = type;
    fluid->FluidName = name;
    fluid->FluidNameAlias = name;
    // Taken before the pointer is moved. The object itself stays where it is, so the returned
    // reference remains valid, even when the vector grows with a later fluid.
    CFluid& added = *fluid;
    SysPropsData& sys = COMPDATA::SysProps;
    if (sys.Fluids.empty()) sys.Fluids.push_back(nullptr);
    sys.Fluids.push_back(std::move(fluid));
    sys.NumFluids = static_cast<std::int16_t>(sys.Fluids.size() - 1);
    return added;
  }

  ui::test::Harness h;
  std::unique_ptr<ui::Form> form;
  std::unique_ptr<ui::ListBox> list;
};

TEST_F(SettingsSectionsTest, SolutionControlLinesByToleranceTypeAndRelaxation) {
  SolutionControlData& control = COMPDATA::SolutionControl;
  // Type 2 lists the absolute tolerance and then the relative one with "OR"; type 3, used for the
  // flow below, joins them with "AND".
  control.PresTolType = 2;
  control.PresAbsTol = 0.5f;
  // The trailing blank is deliberate: the expected line ends in "psi" without it.
  control.PresAbsTolUnits = "psi ";
  control.PresRelTol = 0.0001f;
  control.FlowTolType = 3;
  control.FlowAbsTol = 0.01f;
  control.FlowAbsTolUnits = "lbm/sec";
  control.FlowRelTol = 0.001f;
  control.TempTolType = 7;  // no such type: no line
  // With 0 both relaxations are listed as automatic; with 1, further down, their numbers are
  // shown.
  control.RelaxationType = 0;
  control.FlowBalance = false;
  control.TempLimitUnits = "deg. F";
  control.TempLimitUpper = 300.0f;
  control.TempLimitLower = 0.0f;  // not shown
  // The two numbers are the flow relaxation and the relative flow tolerance that the solver ended
  // with. Each adds its own note, and the small tolerance is printed in exponent form, 5.0E-05.
  OUTPUT::WriteSolutionControlOutput(*list, 0.25f, 0.00005f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         " ",
                         "Pressure/Head Tolerance= 0.5 psi",
                         "OR = 0.0001 relative change",
                         "Flow Rate Tolerance= 0.01 lbm/sec",
                         "AND = 0.001 relative change",
                         "Relative flow tolerance lowered to 5.0E-05 because relaxation was reduced automatically.",
                         "Flow Relaxation=  (Automatic)",
                         "Flow relaxation automatically lowered to 0.25",
                         "Pressure Relaxation=  (Automatic)",
                         "Global Mass Balance Disabled",
                         "Maximum Temperature Limit= 300 deg. F",
                     }));

  list->clear();
  // Assigning through the reference resets the global in place, so the reference can still be
  // used.
  control = SolutionControlData{};
  control.RelaxationType = 1;
  control.FlowRelaxation = 0.5f;
  // Negative arguments mean that nothing was lowered, so neither note appears. The remaining lines
  // show the defaults: relative tolerances of 0.0001, pressure relaxation 1, and no line for mass
  // balance or temperature limits.
  OUTPUT::WriteSolutionControlOutput(*list, -1.0f, -1.0f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{" ", "Pressure/Head Tolerance= 0.0001 relative change",
                                               "Flow Rate Tolerance= 0.0001 relative change",
                                               "Temperature Tolerance= 0.0001 relative change", "Flow Relaxation= 0.5",
                                               "Pressure Relaxation= 1"}));
}

TEST_F(SettingsSectionsTest, FluidLinesOfTwoFluidsWithDefaultPrefix) {
  SysPropsData& sys = COMPDATA::SysProps;
  // A value of 1 selects the variable property model; the default, seen in the last test, is
  // listed as constant.
  sys.PropertyVariation = 1;
  // These belong to the system, not to a fluid, which is why they are listed with the "Default "
  // prefix.
  sys.FluidDensity = 62.4f;
  sys.FluidDensityUnits = "lbm/ft3";
  sys.FluidTemperature = 68.0f;
  sys.FluidTemperatureUnits = "deg. F";
  CFluid& water = AddFluid(1, "Water");
  // An alias that differs from the name is listed first, with the name in parentheses.
  water.FluidNameAlias = "Cooling Water";
  water.MaxTemp = 212.0f;
  water.MinTemp = 32.0f;
  water.TemperatureUnits = "deg. F";
  // A fluid named "None" is listed by its alias alone, trimmed of blanks and without a number,
  // although it is the second of two.
  CFluid& slurry = AddFluid(0, "None");
  slurry.FluidNameAlias = " Sludge ";
  slurry.NumSolidsAdded = 1;
  auto solid = std::make_unique<CSolids>();
  // The field marker inside a stored name comes out as a comma, so the line reads "Sand, fine".
  solid->SolidName = std::string("Sand") + CommonStrings::kFieldMarker + " fine";
  // The fluid takes over the solid; the local pointer is empty from here on.
  slurry.SetFluidSolid(std::move(solid));
  // Type 3 gives the concentration the label "Solid Ratio".
  slurry.SolidConcentrationType = 3;
  slurry.SolidConcentration = 0.2f;
  OUTPUT::WriteFluidModelOutput(*list);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         " ",
                         "Variable Fluid Property Model",
                         "Fluid Database: VUD Standard",
                         "Fluid 1: Cooling Water (Water)",
                         "Max Fluid Temperature Data= 212 deg. F",
                         "Min Fluid Temperature Data= 32 deg. F",
                         "Default Temperature= 68 deg. F",
                         "Fluid Database: Unspecified",
                         "Fluid= Sludge",
                         "Solid Name= Sand, fine",
                         "Solid Concentration= 0.2 Solid Ratio",
                         "Default Density= 62.4 lbm/ft3",
                         "Default Viscosity= Unspecified",
                         "Default Vapor Pressure= Unspecified",
                         "Viscosity Model= Newtonian",
                     }));

  // With constant density the model says so and no label has the prefix; one fluid has no number.
  list->clear();
  sys.AlwaysUseConstantDensity = true;
  // This destroys the second fluid, so its reference must not be used any more. NumFluids does not
  // follow the vector and is lowered by hand on the next line.
  sys.Fluids.pop_back();
  sys.NumFluids = 1;
  OUTPUT::WriteFluidModelOutput(*list);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Variable Fluid Property Model (with Constant Density)");
  EXPECT_EQ(lines[3], "Fluid: Cooling Water (Water)");
  // Counted from the end, since the viscosity model line closes the section.
  EXPECT_EQ(lines[lines.size() - 2], "Vapor Pressure= Unspecified");
}

TEST_F(SettingsSectionsTest, SteamWithoutRangeTakesTheRangeOfTheTables) {
  // Liquid water at one atmosphere: from 32 deg. F to the boiling point, 212 deg. F.
  SysPropsData& sys = COMPDATA::SysProps;
  sys.FluidTemperature = 68.0f;
  sys.FluidTemperatureUnits = "deg. F";
  sys.SystemPressure = 14.696f;
  sys.SystemPressureUnits = "psia";
  // Phase 0 is the liquid, so the range ends at the boiling point for the system pressure set
  // above.
  sys.SteamPhase = 0;
  // Type 4 is the steam table fluid. Its temperature limits are left unset, which makes the writer
  // look them up.
  CFluid& water = AddFluid(4, "Water");
  OUTPUT::WriteFluidModelOutput(*list);
  // The fluid keeps the range in the unit of the steam tables; it is listed in the reference
  // temperature's unit.
  EXPECT_EQ(water.TemperatureUnits, "deg. R");
  // In deg. R the limits are 671.67 and 491.67. The upper one gets the wider tolerance because the
  // boiling point depends on the pressure and the tables.
  EXPECT_NEAR(water.MaxTemp, 212.0 + 459.67, 0.1);
  EXPECT_NEAR(water.MinTemp, 32.0 + 459.67, 0.01);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], "Fluid Database: ASME Steam/Water Tables");
  EXPECT_EQ(lines[3], "Fluid: Water");
  EXPECT_EQ(lines[4], "Temperature= 68 deg. F");
  EXPECT_EQ(lines[5], "Pressure= 14.696 psia");
  // Only "21" is compared because the computed boiling point may be printed slightly below 212.
  EXPECT_EQ(lines[6].rfind("Max Fluid Temperature Data= 21", 0), 0u) << lines[6];
  EXPECT_EQ(lines[7].rfind("Min Fluid Temperature Data= 32", 0), 0u) << lines[7];
  // The text " deg. F" has seven characters, including the blank in front.
  EXPECT_EQ(lines[7].substr(lines[7].size() - 7), " deg. F") << lines[7];
  // A range already set is kept.
  water.MaxTemp = 150.0f;
  // The list is emptied, but the fluid keeps what the first call stored in it, so this call meets
  // a range that is already set and must not overwrite it.
  list->clear();
  OUTPUT::WriteFluidModelOutput(*list);
  EXPECT_EQ(water.MaxTemp, 150.0f);
}

TEST_F(SettingsSectionsTest, UnnamedSteamEndsTheSectionAndViscosityModels) {
  // Without a name the section stops after the model line: not even the database line is written.
  AddFluid(4, "None");
  OUTPUT::WriteFluidModelOutput(*list);
  EXPECT_EQ(Lines(), (std::vector<std::string>{" ", "Constant Fluid Property Model"}));

  list->clear();
  // Removes the unnamed fluid as well, so the next one is again number 1.
  COMPDATA::SysProps = SysPropsData{};
  AddFluid(2, "Water");
  // The global owns the model; the reference below holds until SysProps is replaced or reset.
  COMPDATA::SysProps.ViscosityModel = std::make_unique<CViscosityModel>();
  CViscosityModel& model = *COMPDATA::SysProps.ViscosityModel;
  model.SetViscosityModel(1);
  model.SetViscosityConstant(1, 3.0f);
  // The negative constant asks for an automatic factor, so the line shows a text instead of a
  // number.
  model.SetViscosityConstant(2, -1.0f);
  COMPDATA::SysProps.NonnewtonianCorrect = 0;
  OUTPUT::WriteFluidModelOutput(*list);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 2], "Correction Saftey Factor= Automatic based on temperature");
  EXPECT_EQ(lines.back(), "Also apply non-newtonian correction to: None");

  list->clear();
  // The same model object is switched over, so both constants are written again; the values of the
  // first model would otherwise remain.
  model.SetViscosityModel(3);
  model.SetViscosityConstant(1, 0.02f);
  model.SetViscosityConstantUnits(1, "lbm/s-ft");
  model.SetViscosityConstant(2, 0.6f);
  // The settings are flags that can be combined. Two of them give two names joined by a comma,
  // while 0 above gives "None".
  COMPDATA::SysProps.NonnewtonianCorrect = 2 | 8;
  OUTPUT::WriteFluidModelOutput(*list);
  const std::vector<std::string> powerLaw = Lines();
  ASSERT_GE(powerLaw.size(), 4u);
  // Only the last three lines are compared; the size check before it keeps end() - 3 inside the
  // vector.
  EXPECT_EQ(std::vector<std::string>(powerLaw.end() - 3, powerLaw.end()),
            (std::vector<std::string>{"K= 0.02 lbm/s-ft", "n= 0.6",
                                      "Also apply non-newtonian correction to: Junction K factors, Junction Polynomials"}));
}

}  // namespace
