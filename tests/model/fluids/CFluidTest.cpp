// Property evaluation of a fluid from its curve fits, equations and tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "tests/model/fluids/DataSetPoints.h"

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::g_messages;
using testsupport::Record;
using testsupport::Silent;

// Each test gives its own CFluid the inputs for one way of finding a property, then checks the
// value returned. The curve fit type picks the way: in these tests 0 sums polynomial constants, 1
// evaluates an equation in T and 2 interpolates the fluid's own copy of a raw data set. The
// fixture prepares the unit families and sends COMMON's message boxes to a recorder, so a test can
// read error texts from g_messages. The handlers and that list are shared by the tests, so they
// are set and cleared for each one.
class FluidEvaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    g_messages.clear();
    COMMON::SetMessageBoxHandler(&Record);
    COMMON::SetBeepHandler(&Silent);
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }
};

TEST_F(FluidEvaluation, NewFluidAndPolynomials) {
  CFluid fluid;
  // A new fluid already has five density constants, all 0, so the sum is 0 at any temperature.
  EXPECT_EQ(fluid.GetDensityValue(123.0f, false), 0.0f);
  EXPECT_EQ(fluid.RefTemp, -99999.0f);
  EXPECT_EQ(fluid.NumDensityCurveFitConstants(), 5);
  EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), 0);
  EXPECT_EQ(fluid.NumRawDataSets(), 0);

  fluid.SetDensityConstant(0, 1000.0f);
  fluid.SetDensityConstant(1, -0.5f);
  // 1000 - 0.5 x 20 = 990. The terms are exact in float, so EXPECT_EQ can be used.
  EXPECT_EQ(fluid.GetDensityValue(20.0f, false), 990.0f);
  EXPECT_EQ(fluid.GetDensityValue(20.0f, true), 990.0f);  // no solids: unchanged
  EXPECT_EQ(fluid.GetDensityValue(0.0f, false), 1000.0f);  // X^0 = 1 at X = 0

  // Hand value: 2 + 3 T + 0.5 T^2 at T = 4 is 22.
  fluid.SetSpecificHeatConstant(0, 2.0f);
  fluid.SetSpecificHeatConstant(1, 3.0f);
  fluid.SetSpecificHeatConstant(2, 0.5f);
  EXPECT_EQ(fluid.GetSpecificHeatValue(4.0f, false), 22.0f);

  // Constants outside 0 ... count-1 read 0 and are not written.
  EXPECT_EQ(fluid.DensityConstant(5), 0.0f);
  fluid.SetDensityConstant(5, 7.0f);
  EXPECT_EQ(fluid.DensityConstant(5), 0.0f);
  EXPECT_EQ(fluid.DensityConstant(-1), 0.0f);
}

TEST_F(FluidEvaluation, CurveFitTypeResetsConstantsAndEquation) {
  CFluid fluid;
  fluid.DensityEquation = "2*T";
  // Choosing type 1 resets the equation to "None", so an equation has to be assigned after the
  // type, as EquationsInT does.
  fluid.SetDensityCurveFitType(1);
  EXPECT_EQ(fluid.DensityEquation, "None");
  EXPECT_EQ(fluid.NumDensityCurveFitConstants(), 0);
  fluid.SetDensityCurveFitType(0);
  EXPECT_EQ(fluid.NumDensityCurveFitConstants(), 5);
  EXPECT_EQ(fluid.DensityConstant(4), 0.0f);
  // Other types are only stored.
  fluid.SetDensityConstant(0, 3.0f);
  fluid.DensityEquation = "T";
  fluid.SetDensityCurveFitType(2);
  EXPECT_EQ(fluid.NumDensityCurveFitConstants(), 5);
  EXPECT_EQ(fluid.DensityEquation, "T");
  // Enthalpy and density-table types clear their counts.
  fluid.SetEnthalpyCounts(3, 2);
  fluid.SetEnthalpyCurveFitType(1);
  EXPECT_EQ(fluid.NumEnthalpyCurveFitConstants(), 0);
  EXPECT_EQ(fluid.NumPressure_EnthalpyCurves(), 0);
  fluid.SetDensityTableCounts(2, 2);
  fluid.SetDensityTableCurveFitType(-3);
  EXPECT_EQ(fluid.NumPressure_DensityCurves(), 0);
}

TEST_F(FluidEvaluation, EquationsInT) {
  CFluid fluid;
  fluid.SetViscosityCurveFitType(1);
  fluid.ViscosityEquation = "0.001*T";
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(300.0f, false), 0.3f);
  // The variable may be written in either case: 0.001 x 300 = 0.3 both times, with no message.
  fluid.ViscosityEquation = "0.001*t";
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(300.0f, false), 0.3f);
  EXPECT_TRUE(g_messages.empty());
  fluid.ViscosityEquation = "0.001*X";
  // An unknown variable gives the error value -100000 and one message. The size is asserted first
  // because g_messages[0] must exist.
  EXPECT_EQ(fluid.GetViscosityValue(300.0f, false), -100000.0f);
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_EQ(g_messages[0], "Equation error- Unrecognized variable.");
}

TEST_F(FluidEvaluation, TablesInterpolateAndExtendTheEndSegments) {
  CFluid fluid;
  fluid.SetViscosityCurveFitType(2);
  EXPECT_EQ(fluid.GetViscosityValue(10.0f, false), 0.0f);  // no data set

  CRawDataSet narrow;
  narrow.ResetNumYGroups(1);
  AddPoint(narrow, 0.0f, {1.0f});
  AddPoint(narrow, 10.0f, {2.0f});
  fluid.CreateRawDataSet(narrow);
  EXPECT_TRUE(COMMON::IsSpecialValue(fluid.GetViscosityValue(5.0f, false)));  // column 2 missing

  CRawDataSet set;
  set.ResetNumYGroups(5);
  AddPoint(set, 0.0f, {1.0f, 22.0f, 0.1f, 0.7f, 0.2f});
  AddPoint(set, 40.0f, {1.0f, 6.5f, 0.2f, 0.7f, 0.2f});
  AddPoint(set, 80.0f, {1.0f, 2.8f, 0.5f, 0.7f, 0.2f});
  // The second data set replaces the narrow one, so the count stays 1.
  fluid.CreateRawDataSet(set);
  EXPECT_EQ(fluid.NumRawDataSets(), 1);
  // Viscosity is read from column 2. 20 lies midway between 0 and 40, so the value is (22 + 6.5) /
  // 2 = 14.25.
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(20.0f, false), 14.25f);
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(100.0f, false), 0.95f);   // 2.8 - 0.5 x 3.7
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(-20.0f, false), 29.75f);  // 22 + 0.5 x 15.5
  fluid.SetVaporPressureCurveFitType(2);
  // Vapor pressure uses column 3 of the same set: midway between 0.2 at 40 and 0.5 at 80 is 0.35.
  EXPECT_FLOAT_EQ(fluid.GetVaporPressureValue(60.0f), 0.35f);
  // The copy is the fluid's own: changing the source changes nothing.
  set.ClearAllXYData();
  EXPECT_FLOAT_EQ(fluid.GetViscosityValue(20.0f, false), 14.25f);
  fluid.DestroyRawDataSet();
  EXPECT_EQ(fluid.GetViscosityValue(20.0f, false), 0.0f);
}

TEST_F(FluidEvaluation, ViscosityOverrideOfASlurry) {
  CFluid fluid;
  fluid.SetViscosityConstant(0, 1.0f);
  fluid.ViscosityUnits = "centipoise";
  fluid.NumSolidsAdded = 1;
  fluid.SolidMassFraction = 0.2f;
  fluid.OverrideViscosity = true;
  fluid.NewViscosity = 0.005f;
  fluid.NewViscosityUnits = "Pa-sec";
  // With solids included the override replaces the polynomial value and is converted to
  // ViscosityUnits: 0.005 Pa-sec = 5 centipoise. Without solids the constant 1 still applies.
  EXPECT_NEAR(fluid.GetViscosityValue(20.0f, true), 5.0f, 1e-4);
  EXPECT_EQ(fluid.GetViscosityValue(20.0f, false), 1.0f);
}

TEST_F(FluidEvaluation, ColumnsAndUseOfProperties) {
  CFluid fluid;
  // Column numbers count from 1, and 0 means the table has no column for that property. With
  // variable type 2, properties 6 and 7 move into columns 3 and 4, which properties 2 and 3 hold
  // under type 0.
  const int columns0[8] = {1, 2, 3, 4, 5, 0, 0, 0};
  const int columns2[8] = {1, 2, 0, 0, 0, 0, 3, 4};
  for (int p = 0; p < 8; ++p) {
    fluid.IndependentVariableType = 0;
    EXPECT_EQ(fluid.InterpolatedColumn(p), columns0[p]) << p;
    EXPECT_EQ(fluid.PhysicalPropertyIsUsed(p), p <= 4) << p;
    fluid.IndependentVariableType = 2;
    EXPECT_EQ(fluid.InterpolatedColumn(p), columns2[p]) << p;
    // The properties in use are those with a nonzero column in the arrays above.
    EXPECT_EQ(fluid.PhysicalPropertyIsUsed(p), p <= 1 || p >= 6) << p;
    EXPECT_EQ(CFluid::PhysicalPropertyIsPolynomial(p), p != 5) << p;
  }
  EXPECT_FALSE(CFluid::PhysicalPropertyIsPolynomial(8));
}

TEST_F(FluidEvaluation, ScaleUpDiameter) {
  CFluid fluid;
  fluid.SetRJBScaleIDUnits("inches");
  fluid.SetRJBScaleID(-3.0f);
  // A negative diameter is stored as 0, which also leaves the unit at "None".
  EXPECT_EQ(fluid.RJBScaleID(), 0.0f);
  EXPECT_EQ(fluid.RJBScaleIDUnits(), "None");
  EXPECT_EQ(fluid.RJBScaleIDFeet(), 0.0f);
  // The unit of a diameter of 0 is dropped, so the diameter comes first.
  fluid.SetRJBScaleID(2.0f);
  fluid.SetRJBScaleIDUnits("inches");
  EXPECT_NEAR(fluid.RJBScaleIDFeet(), 2.0f / 12.0f, 1e-7);
  EXPECT_EQ(fluid.RJBScaleData().NumYGroups(), 2);
}

TEST_F(FluidEvaluation, MixtureList) {
  CFluid fluid;
  fluid.AddMixtureItem();
  fluid.AddMixtureItem();
  fluid.CPMixture(1)->FluidName = "a";
  fluid.CPMixture(2)->FluidName = "b";
  fluid.RemoveMixtureItem(1);
  ASSERT_EQ(fluid.CPNumFluidsInMixture(), 1);
  // Items are numbered from 1 and close up after a removal, so "b" moves from 2 to 1 and index 2
  // then gives null.
  EXPECT_EQ(fluid.CPMixture(1)->FluidName, "b");
  EXPECT_EQ(fluid.CPMixture(2), nullptr);
  fluid.RemoveMixtureItem(1);
  EXPECT_EQ(fluid.CPNumFluidsInMixture(), 0);
}

}  // namespace
