// The curve-fit window: fits of typed and imported points, the modes' transfers, the OK rules,
// the table commands, graphs and the printed graph page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "common/windows/DataFormatForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctValve.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;
using Form = CurveFitConfigurationForm;

// An independent least-squares polynomial: the Vandermonde columns orthonormalised by modified
// Gram-Schmidt in long double, then R c = Q'y solved backwards.
std::vector<long double> ReferenceFit(const std::vector<double>& x, const std::vector<double>& y, int order) {
  // An order of 2 gives m = 3 columns: 1, x and x squared. The x values must include at least m
  // distinct ones, or a column reduces to about zero and the division by its norm gives
  // meaningless coefficients.
  const std::size_t n = x.size(), m = static_cast<std::size_t>(order) + 1;
  std::vector<std::vector<long double>> q(m, std::vector<long double>(n));
  std::vector<std::vector<long double>> r(m, std::vector<long double>(m, 0.0L));
  // The power 0 column comes out as all ones even for x = 0, because pow(0, 0) is 1. This makes
  // coefficient 0 the constant term.
  for (std::size_t j = 0; j < m; ++j)
    for (std::size_t i = 0; i < n; ++i) q[j][i] = std::pow(static_cast<long double>(x[i]), static_cast<long double>(j));
  // Columns are processed left to right. When column j is reached, the columns before it are
  // already orthonormal, so subtracting its projections on them leaves only the part that is new
  // in x^j.
  for (std::size_t j = 0; j < m; ++j) {
    for (std::size_t k = 0; k < j; ++k) {
      long double dot = 0;
      // The product uses column j as already reduced by the earlier k, not the original powers.
      // That is what makes this the modified form, which keeps the columns closer to orthogonal
      // when the powers of x are nearly parallel.
      for (std::size_t i = 0; i < n; ++i) dot += q[k][i] * q[j][i];
      r[k][j] = dot;
      for (std::size_t i = 0; i < n; ++i) q[j][i] -= dot * q[k][i];
    }
    long double norm = 0;
    for (std::size_t i = 0; i < n; ++i) norm += q[j][i] * q[j][i];
    norm = std::sqrt(norm);
    // Only r[k][j] with k <= j is ever written, so r is upper triangular and its zeros below the
    // diagonal come from the initial fill.
    r[j][j] = norm;
    for (std::size_t i = 0; i < n; ++i) q[j][i] /= norm;
  }
  std::vector<long double> qty(m, 0.0L), c(m, 0.0L);
  for (std::size_t j = 0; j < m; ++j)
    for (std::size_t i = 0; i < n; ++i) qty[j] += q[j][i] * y[i];
  // The test happens before the decrement, so the body sees j = m-1 down to 0 and the unsigned
  // index is not used after it wraps. The last coefficient must come first, since each row needs
  // those after it.
  for (std::size_t j = m; j-- > 0;) {
    long double s = qty[j];
    for (std::size_t k = j + 1; k < m; ++k) s -= r[j][k] * c[k];
    c[j] = s / r[j][j];
  }
  return c;
}

// The shared setting of the tests: a valve junction, an empty data set and an owner that hands
// both to the window. The owner holds raw pointers to jct and temp, and is declared after them so
// that it is destroyed first. The tests for other junction types build their own junction and
// owner and take only the harness from here.
class CurveFitWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    // These preferences are static and outlive a test. Without the reset, the NumFlashes = 3 set
    // by the flashing test would carry over into the tests run after it.
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    COMPDATA::ResetRawDataManager();
    JunctionTypes::RegisterBuiltInTypes();
    Units::InitUnitFamilies();
    jct.InitializeJctType(8);
    // Type number 8 has to produce a CJctValve. If the cast fails, the fatal assertion in SetUp
    // keeps the test body from running, so the tests can use valve without checking it.
    valve = dynamic_cast<CJctValve*>(jct.SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    valve->FlowType = 0;
    valve->FlowUnits = "gal/min";
    valve->PressureType = 0;
    valve->PressureUnits = "feet";
    // Starting below zero means that a positive maximum found after the transfer must have come
    // from the window.
    valve->MaxGraphX = -1;
    owner.FormJctObj = &jct;
    // This is the address of the shared pointer itself, not of a data set. The transfer can
    // therefore put a new set into temp, and a test can preload the window by assigning temp
    // before showing it.
    owner.TempRawDataObj = &temp;
    // Option 3 leads to the loss curve. The variable K test overrides it with 2, and the relief
    // valve test uses 5 in its own owner.
    owner.LossOption = 3;
  }
  void TearDown() override { h.verifyAllConsumed(); }

  // The points typed into the table, one cell edit each.
  static void TypePoints(Form& f, User& u, const std::vector<double>& x, const std::vector<double>& y) {
    // A fit brings a graph tab forward, so the table tab has to be selected again before typing.
    // Points can then be typed after an earlier fit in the same window.
    u.selectTab(f.TAB_Data, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
      // Rows 0 to 2 hold the title, kind and units, so point 0 goes to row 3. Column 1 is X and
      // column 2 the first Y. Only x.size() rows are written: rows below keep what they had, and y
      // must be at least as long as x.
      u.editCell(f.GRD_Data, static_cast<int>(i) + 3, 1, CommonNumbersText(x[i]));
      u.editCell(f.GRD_Data, static_cast<int>(i) + 3, 2, CommonNumbersText(y[i]));
    }
  }
  static std::string CommonNumbersText(double v) {
    char buf[32];
    // Nine significant digits are enough to bring any float back unchanged, and the longest text
    // %.9g gives for a double fits easily in 32 characters.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
  }

  Harness h;
  CJctCommon jct;
  CJctValve* valve = nullptr;
  std::shared_ptr<CRawDataSet> temp;
  CurveFitOwner owner;
};

}  // namespace

TEST_F(CurveFitWindow, LossCurveFitMatchesAnIndependentLeastSquaresFitForEachOrder) {
  const std::vector<double> x{0, 50, 100, 150, 200, 250, 300};
  const std::vector<double> y{0.4, 2.9, 11.2, 24.1, 42.8, 66.0, 95.1};
  for (int order : {1, 2, 3, 4}) {
    SCOPED_TRACE(order);
    Form f(h);
    f.load();
    // The lambda is only stored here and runs inside ShowJctData, while the window is open. It has
    // to be registered before that call, and what it captures by reference must still exist then.
    h.onModal<Form>([&](Form& w, User& u) {
      u.select(w.CMB_CurveOrder, std::to_string(order));
      TypePoints(w, u, x, y);
      u.click(w.BTN_PerformCurveFit);
      EXPECT_EQ(w.TAB_Data.tab(), 3);  // the loss graph is brought forward
      u.click(w.BTN_OK);
    });
    f.ShowJctData(owner);
    ASSERT_FALSE(f.Cancelled);
    const std::vector<long double> ref = ReferenceFit(x, y, order);
    ASSERT_EQ(f.NumConstants(1), order + 1);
    // The fitted curve reproduces the reference fit's values at the points.
    long double worst = 0;
    for (double xi : x) {
      long double fit = 0, reference = 0;
      for (int k = 0; k <= order; ++k) {
        // The first index of Constants is the power of x, from 0, and the second is the number of
        // the parameter, from 1.
        fit += f.Constants(static_cast<std::int16_t>(k), 1) * std::pow(static_cast<long double>(xi), k);
        reference += ref[static_cast<std::size_t>(k)] * std::pow(static_cast<long double>(xi), k);
      }
      // The difference is scaled by the largest Y, 95.1, so the limit of 1e-6 allows a gap of
      // about 0.0000951 feet at any point. Comparing curve values instead of coefficients judges
      // the fit by what it predicts.
      worst = std::max(worst, std::fabs(fit - reference) / 95.1L);
    }
    EXPECT_LE(worst, 1e-6L);
    // Closing with OK is not the whole path: this separate call writes the form's results into the
    // valve and the data set into temp. The form must still exist, as its constants are read from
    // it.
    f.XferJctDataFromForm(owner);
    EXPECT_EQ(valve->CurveFitType, 1);
    ASSERT_EQ(valve->NumCurveFitConsts(), order + 1);
    EXPECT_FLOAT_EQ(valve->CurveFitConstant(1), f.Constants(1, 1));
    EXPECT_EQ(valve->FlowUnits, "gal/min");
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->NumDataPoints(), 7);
    EXPECT_EQ(temp->XUnits, "gal/min");
    EXPECT_GT(valve->MaxGraphX, 300.0f);
    // Without this the next order would open with the points of this one already loaded, since the
    // window shows the set that temp holds.
    temp.reset();
  }
}

TEST_F(CurveFitWindow, ExactQuadraticIsRecoveredAndDrawnWithItsPoints) {
  // dH = 2 + 0.5 Q + 0.01 Q^2 at Q = 0, 10, 20, 30: the fit passes through every point.
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_EQ(w.TAB_Data.tabCaption(0), "  Junction &Data  ");
    EXPECT_EQ(w.TAB_Data.tabCaption(3), "  Junction &Graph  ");
    // The points follow the formula exactly: at Q = 20, 2 + 10 + 4 = 16, and at Q = 30, 2 + 15 + 9
    // = 26. No order is selected, so the window's default must reach at least the squared term.
    TypePoints(w, u, {0, 10, 20, 30}, {2, 8, 16, 26});
    u.click(w.BTN_PerformCurveFit);
    EXPECT_NEAR(w.Constants(0, 1), 2.0f, 1e-4);
    EXPECT_NEAR(w.Constants(1, 1), 0.5f, 1e-5);
    EXPECT_NEAR(w.Constants(2, 1), 0.01f, 1e-6);
    // The constants grid shows the section and letters a, b, c.
    EXPECT_EQ(w.GRD_Constants.textMatrix(0, 1), "CONSTANTS");
    // Row 0 is the heading, so constant k stands in row k + 1: a is row 1 and c, the squared term,
    // is row 3.
    EXPECT_EQ(w.GRD_Constants.textMatrix(3, 0), "c");
    // Graph i sits on tab i + 2: Graphs[1] on tab 3 is the loss or head graph, and Graphs[0] on
    // tab 2 is the pump's combined graph.
    const ui::Graph& g = w.Graphs[1]->GRA_Curve;
    ASSERT_FALSE(g.model.series.empty());
    EXPECT_EQ(g.model.marks.points.size(), 4u);
    EXPECT_EQ(g.model.bottomTitle, "Volumetric Flow Rate (gal/min)");
    EXPECT_EQ(g.model.leftTitle, "Head Loss (feet)");
    // The curve runs from 0 to the Max X box, 1.2 x the largest flow.
    EXPECT_FLOAT_EQ(w.FormMaxGraphX(), 36.0f);
    EXPECT_EQ(w.Graphs[0]->TXT_MaxAxisValue.text(), "36");
    EXPECT_FLOAT_EQ(static_cast<float>(g.model.series[0].points.back().x), 36.0f);
    // At Q = 36 the terms are 2, 0.5 x 36 = 18 and 0.01 x 1296 = 12.96, so the curve ends at
    // 32.96.
    EXPECT_NEAR(g.model.series[0].points.back().y, 2 + 18 + 12.96, 1e-3);
    // The text gives the general form up to the fourth power, although this fit has only three
    // constants.
    EXPECT_EQ(w.EquationString(), "dH = a + bQ + cQ^2 + dQ^3 + eQ^4");
    // The equation picture of head loss against volumetric flow.
    EXPECT_TRUE(w.IMG_Equation.visible());
    EXPECT_EQ(w.IMG_Equation.picture, "equation-1");
    const ui::PrintDocument page = w.BuildGraphPrintout(1);
    ASSERT_EQ(page.pageCount(), 1);
    const std::vector<std::string> texts = page.page(1).texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Constants for loss curve:"), texts.end());
    // The expected text is built from the window's own float constant, not from 0.01, so rounding
    // in the fit cannot make the texts differ.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "C = " + CommonNumbers::NumberToText(w.Constants(2, 1))), texts.end());
    u.click(w.Graphs[1]->BTN_PrintGraph);
    u.click(w.BTN_OK);
  });
  f.ShowJctData(owner);
  bool printed = false;
  // The log holds other events besides printing, so the whole of it is searched for a print entry
  // answered with 1.
  for (const auto& e : h.log()) printed |= e.kind == "print" && e.answer == 1;
  EXPECT_TRUE(printed);
}

// The cases run in one window on purpose: each starts from the constants the previous one left,
// which shows whether a failed fit changes them.
TEST_F(CurveFitWindow, TooFewPointsAndRepeatedXValues) {
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    // One point: the constant curve through it.
    TypePoints(w, u, {10}, {7});
    u.click(w.BTN_PerformCurveFit);
    // The number of constants is limited by the number of points: one point gives one constant,
    // whatever higher order is selected.
    EXPECT_EQ(w.NumConstants(1), 1);
    EXPECT_FLOAT_EQ(w.Constants(0, 1), 7.0f);
    // Two points at one X: no curve of order 1 exists; nothing is stored.
    TypePoints(w, u, {10, 10}, {7, 9});
    h.expectMessage(ui::test::StartsWith("The points cannot be curve fit"), ui::MsgOK);
    u.click(w.BTN_PerformCurveFit);
    // The 7 here is still the result of the one-point fit. A refused fit must leave both the count
    // and the value alone.
    EXPECT_EQ(w.NumConstants(1), 1);
    EXPECT_FLOAT_EQ(w.Constants(0, 1), 7.0f);
    // No points: the parameter's constants become 0 and it is deselected; then nothing is selected.
    u.selectTab(w.TAB_Data, 0);
    // Only the X cells are emptied. The Y values 7 and 9 stay in column 2, so a row without an X
    // must not count as a point.
    for (int r = 3; r <= 4; ++r) u.editCell(w.GRD_Data, r, 1, "");
    u.click(w.BTN_PerformCurveFit);
    EXPECT_FLOAT_EQ(w.Constants(0, 1), 0.0f);
    h.expectMessage(ui::test::StartsWith("No parameters selected for curve fitting!"), ui::MsgOK);
    u.selectTab(w.TAB_Data, 0);
    // The previous click deselected the only parameter, so this second click finds nothing to fit
    // and brings the message queued above.
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_Cancel);
  });
  f.ShowJctData(owner);
  EXPECT_TRUE(f.Cancelled);
}

TEST_F(CurveFitWindow, OkRulesForUnfittedData) {
  {
    // Edited but empty: the data set is emptied and the window closes without a question.
    Form f(h);
    f.load();
    // A set placed in temp before the window is shown is loaded into the table; its single point
    // appears in row 3.
    temp = std::make_shared<CRawDataSet>();
    temp->ResetNumYGroups(1);
    temp->AddXYData(1, 1, 1, 0);
    h.onModal<Form>([&](Form& w, User& u) {
      EXPECT_EQ(w.GRD_Data.textMatrix(3, 1), "1");
      u.editCell(w.GRD_Data, 3, 1, "");
      u.editCell(w.GRD_Data, 3, 2, "");
      // Status 1 means the data was edited and is not fitted yet. Emptying the cells counts as an
      // edit too.
      EXPECT_EQ(w.GetConfigStatus(), 1);
      u.click(w.BTN_OK);
    });
    f.ShowJctData(owner);
    // No message was queued for this OK, so the window has to close on its own. The set object
    // stays but holds no points.
    EXPECT_FALSE(f.Cancelled);
    EXPECT_EQ(f.RawDataObj->NumDataPoints(), 0);
  }
  // The emptied set is dropped so that the next window starts without a stored one.
  temp.reset();
  {
    // Points below an empty first row are data: OK asks for the fit and keeps them.
    Form f(h);
    f.load();
    h.onModal<Form>([&](Form& w, User& u) {
      u.editCell(w.GRD_Data, 4, 1, "10");
      u.editCell(w.GRD_Data, 4, 2, "5");
      u.editCell(w.GRD_Data, 5, 1, "20");
      u.editCell(w.GRD_Data, 5, 2, "20");
      // Answering Yes makes OK do the fit itself. The points (10, 5) and (20, 20) allow two
      // constants, a line with slope 1.5 and intercept -10, which is why the count is checked as 2
      // after closing.
      h.expectMessage(ui::test::StartsWith("The current data has not been curve fit yet."), ui::MsgYes);
      u.click(w.BTN_OK);
    });
    f.ShowJctData(owner);
    EXPECT_FALSE(f.Cancelled);
    EXPECT_EQ(f.RawDataObj->NumDataPoints(), 2);
    EXPECT_EQ(f.NumConstants(1), 2);
  }
  {
    // A letter typed into a point cell is refused with the window's warning.
    Form f(h);
    f.load();
    h.onModal<Form>([&](Form& w, User& u) {
      h.expectMessage(ui::test::StartsWith("Only real numbers are allowed for loss factors."), ui::MsgOK);
      EXPECT_FALSE(u.editCell(w.GRD_Data, 3, 1, "abc"));
      // The refused text leaves the cell editor open, so it is cancelled before another control is
      // clicked.
      w.GRD_Data.cancelEdit();
      u.click(w.BTN_Cancel);
    });
    f.ShowJctData(owner);
  }
}

TEST_F(CurveFitWindow, VariableLossFactorModeAndQuadraticFill) {
  owner.LossOption = 2;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    ASSERT_EQ(w.LST_CurveFitType.listCount(), 1);
    EXPECT_EQ(w.LST_CurveFitType.list(0), "Variable K");
    EXPECT_EQ(w.GRD_Data.textMatrix(0, 2), "Loss Factor\r\nK\r\n ");
    // The K column's kind and units cannot be changed; the flow column's can.
    EXPECT_FALSE(u.pickCell(w.GRD_Data, 1, 2, "Head"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
    EXPECT_EQ(w.GRD_Data.textMatrix(0, 1).substr(0, 8), "Flow\r\nm'");
    // These cells are written directly, without the cell editor, so the fill has exactly one point
    // to work from.
    w.GRD_Data.setTextMatrix(3, 1, "100");
    w.GRD_Data.setTextMatrix(3, 2, "10");
    u.click(w.BTN_CreateQuadratic);
    // The fill scales K with the square of the flow: from (100, 10), a flow of 200 gives 10 x (200
    // / 100)^2 = 40.
    EXPECT_EQ(w.GRD_Data.textMatrix(5, 1), "200");
    EXPECT_EQ(w.GRD_Data.textMatrix(5, 2), "40");
    // The message is queued only after the first click, so the first fill must pass without one.
    // The second is refused because the table now holds more than the starting point.
    h.expectMessage(ui::test::StartsWith("To use a quadratic fill"), ui::MsgOK);
    u.click(w.BTN_CreateQuadratic);
    u.click(w.BTN_PerformCurveFit);
    EXPECT_EQ(w.EquationString(), "K = a + bm' + cm'^2 + dm'^e");
    EXPECT_EQ(w.IMG_Equation.picture, "equation-10");  // variable K against mass flow
    u.click(w.BTN_OK);
  });
  f.ShowJctData(owner);
  f.XferJctDataFromForm(owner);
  // Variable K is stored as type -2, apart from the 1 of a loss polynomial and the 2 of an
  // interpolated table.
  EXPECT_EQ(valve->CurveFitType, -2);
  // SetUp left the valve on volumetric flow, type 0. The 1 comes from choosing Mass in the table
  // header.
  EXPECT_EQ(valve->FlowType, 1);
  ASSERT_EQ(valve->NumCurveFitConsts(), 3);
  // The filled points lie on K = c x flow^2, so c = 10 / 100^2 = 0.001.
  EXPECT_NEAR(valve->CurveFitConstant(2), 0.001f, 1e-7);
}

TEST_F(CurveFitWindow, ReliefValveCvTableTakesThePressureControlOfItsWindow) {
  CJctCommon relief;
  relief.InitializeJctType(21);
  auto* rv = dynamic_cast<CJctReliefValve*>(relief.SpecificJunctionType());
  ASSERT_NE(rv, nullptr);
  // The valve starts as a polynomial with three constants, so the later type 2 and count 0 prove
  // that the transfer replaces the old fit.
  rv->CurveFitType = 1;
  rv->SetNumCurveFitConsts(3);
  CurveFitOwner rvOwner;
  std::shared_ptr<CRawDataSet> rvSet;
  rvOwner.FormJctObj = &relief;
  rvOwner.TempRawDataObj = &rvSet;
  rvOwner.LossOption = 5;
  // The kind and units of the X column come from the owner, not from the relief valve object. The
  // transfer later writes them into the valve.
  rvOwner.PressureControlType = 1;
  rvOwner.PressureUnitsText = "psid";
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_EQ(w.GRD_Data.textMatrix(1, 1), "Pressure");
    EXPECT_EQ(w.GRD_Data.textMatrix(2, 1), "psid");
    EXPECT_EQ(w.LST_CurveFitType.list(0), "Interpolated X-Y Data");
    TypePoints(w, u, {10, 20, 40}, {5, 8, 11});
    // An interpolated table needs no fit: OK is clicked without one, and no question is expected.
    u.click(w.BTN_OK);
  });
  f.ShowReliefValveData(rvOwner);
  f.XferJctDataFromForm(rvOwner);
  EXPECT_EQ(rv->CurveFitType, 2);
  EXPECT_EQ(rv->NumCurveFitConsts(), 0);
  EXPECT_EQ(rv->PressureType, 1);
  EXPECT_EQ(rv->PressureUnits, "psid");
  ASSERT_TRUE(rvSet);
  EXPECT_EQ(rvSet->NumDataPoints(), 3);
  // Points and Y groups are both counted from 1, so this is the third point's first Y.
  EXPECT_FLOAT_EQ(rvSet->YValue(3, 1), 11.0f);
}

TEST_F(CurveFitWindow, HeatRateCurveFitAndInterpolatedTable) {
  CJctCommon hexJct;
  hexJct.InitializeJctType(15);
  auto* hex = dynamic_cast<CJctHeatExch*>(hexJct.SpecificJunctionType());
  ASSERT_NE(hex, nullptr);
  std::shared_ptr<CRawDataSet> heatSet;
  CurveFitOwner hexOwner;
  hexOwner.FormJctObj = &hexJct;
  hexOwner.TempHeatRawDataObj = &heatSet;
  // Both passes share the junction and heatSet. The table pass therefore begins with the two
  // constants of the polynomial pass, and the transfer has to bring the count back to 0.
  for (std::int16_t type : {std::int16_t{1}, std::int16_t{2}}) {
    Form f(h);
    f.load();
    h.onModal<Form>([&](Form& w, User& u) {
      EXPECT_EQ(w.GRD_Data.textMatrix(1, 2), "Heat Rate");
      u.select(w.LST_CurveFitType, type == 1 ? "Polynomial" : "Interpolated X-Y Data");
      if (type == 1) u.select(w.CMB_CurveOrder, "1");
      TypePoints(w, u, {1, 2, 3}, {10, 20, 30});
      u.click(w.BTN_PerformCurveFit);
      u.click(w.BTN_OK);
    });
    f.ShowHexHeatRateData(hexOwner);
    f.XferHexHeatRateDataFromForm(hexOwner);
    EXPECT_EQ(hex->HeatRateCurveFitType, type);
    if (type == 1) {
      EXPECT_EQ(hex->NumHeatRateCurveFitConsts, 2);
      // The points lie on 10 times X, so the constant of the first power is 10 and constant 0 is
      // about 0.
      EXPECT_NEAR(hex->HeatRateCurveFitConstant(1), 10.0f, 1e-4);
    } else {
      EXPECT_EQ(hex->NumHeatRateCurveFitConsts, 0);
    }
    ASSERT_TRUE(heatSet);
    EXPECT_EQ(heatSet->NumDataPoints(), 3);
  }
}

TEST_F(CurveFitWindow, TableCommandsPasteCopyClearAndImport) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / "rurevuv-curvefit-import.csv";
  {
    // Binary mode writes the line ends as given; text mode on Windows would turn each \r\n into
    // \r\r\n. The enclosing block closes the stream, so the data is on disk before the import
    // reads it.
    std::ofstream out(file, std::ios::binary);
    out << "Q,dH\r\n100,5\r\nnot a number\r\n200,21\r\n";
  }
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    h.setClipboardText("1\t2\r\n3\t4");
    w.GRD_Data.select(1, 2);  // a title row: the block starts at row 3
    // The command numbers used here are 1 for paste, 5 for copy, 2 for clear, 4 for import and, in
    // the pump test, 3 for clearing all data.
    w.ABR_Local_Click(1);
    EXPECT_EQ(w.GRD_Data.textMatrix(3, 1), "1");
    EXPECT_EQ(w.GRD_Data.textMatrix(4, 2), "4");
    w.ABR_Local_Click(5);
    // Two rows of two cells with tabs and line ends make exactly ten characters. Only these are
    // compared, so whatever the copy adds after them does not matter.
    EXPECT_EQ(h.clipboardText().substr(0, 10), "1\t2\r\n3\t4\r\n");
    // Clear answered Cancel keeps the points but marks the data edited.
    h.expectMessage(ui::test::StartsWith("Clear raw data?"), ui::MsgCancel);
    w.ABR_Local_Click(2);
    EXPECT_EQ(w.GRD_Data.textMatrix(3, 1), "1");
    EXPECT_EQ(w.GetConfigStatus(), 1);
    // Import: header skipped; a line of letters is a row of 0, so the rows after it keep their
    // places.
    h.onFileDialog(ui::Open).returns(file.string());
    // Command 4 opens the file dialog and then the format window while it runs, so the answers to
    // both must be queued before the call.
    h.onModal<DataFormatForm>([](DataFormatForm& d, User& du) {
      du.click(d.CHK_IgnoreFirstLine);
      du.click(d.BTN_OK);
    });
    w.ABR_Local_Click(4);
    EXPECT_EQ(w.GRD_Data.textMatrix(3, 1), "100");
    EXPECT_EQ(w.GRD_Data.textMatrix(4, 1), "0");
    EXPECT_EQ(w.GRD_Data.textMatrix(4, 2), "");
    EXPECT_EQ(w.GRD_Data.textMatrix(5, 1), "200");
    EXPECT_EQ(w.GRD_Data.textMatrix(5, 2), "21");
    // The line end that closes the last line of the file must not add a further row.
    EXPECT_EQ(w.GRD_Data.textMatrix(6, 1), "");
    u.click(w.BTN_Cancel);
  });
  f.ShowJctData(owner);
  fs::remove(file);
}

// "Clear All Data" in the pump's window also drops the end of curve flow and a user best
// efficiency point, so the refitted configuration keeps neither.
TEST_F(CurveFitWindow, ClearAllDataDropsThePumpsOptionalData) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  pump->PowerUnits = "Percent";
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    u.selectTab(w.TAB_Data, 1);
    u.type(w.TXT_RunoutFlowRate, "420");
    // The user value has to be chosen first, because TXT_BEP is disabled while option 0 is set.
    u.click(w.OPT_BEP[1]);
    u.type(w.TXT_BEP, "200");
    u.type(w.TXT_NPSHVarSpeed, "2.5");
    h.expectMessage(ui::test::StartsWith("Clear all raw data and curve fit data?"), ui::MsgOK);
    w.ABR_Local_Click(3);
    EXPECT_EQ(w.TXT_RunoutFlowRate.text(), "");
    EXPECT_EQ(w.TXT_NPSHVarSpeed.text(), "");
    EXPECT_TRUE(w.OPT_BEP[0].value());
    EXPECT_FALSE(w.TXT_BEP.enabled());
    TypePoints(w, u, {0, 100, 200}, {120, 110, 90});
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_OK);
  });
  f.ShowPumpData(pumpOwner);
  ASSERT_FALSE(f.Cancelled);
  f.XferPumpDataFromForm(pumpJct);
  ASSERT_EQ(pump->NumConfigs(), 1);
  const CPumpConfiguration& c = *pump->PumpConfig(1);
  // A flow of -1 with units "None" is how a configuration stores that no value was given.
  EXPECT_EQ(c.RunoutFlow, -1.0f);
  EXPECT_EQ(c.RunoutFlowUnits, "None");
  EXPECT_EQ(c.BEPUserUnits, "None");
  // With the exponent box empty, the configuration gets the usual exponent of 2, not 0 and not the
  // 2.5 typed before the clearing.
  EXPECT_EQ(c.NPSHAffinityExponent, 2.0f);
}

TEST_F(CurveFitWindow, InsulationChecksAndConductivityFit) {
  CInsulation insulation;
  insulation.Name = "Foam";
  // A new insulation never loads the values passed in.
  insulation.Properties.TemperatureUnits = "deg. F";
  insulation.Properties.MaxTemp = 400;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_EQ(w.caption(), "Insulation Physical Properties");
    EXPECT_TRUE(w.TXT_MaxTemp.text().empty());
    EXPECT_EQ(w.GRD_Data.cols(), 3);
    u.select(w.CMB_TemperatureUnits, "deg. F");
    u.type(w.TXT_Name, "Glass");
    u.type(w.TXT_MinTemp, "100");
    // OK makes its checks in order and stops at the first that fails, keeping the window open.
    // Each step below mends one fault to reach the next check: temperatures, then conductivity,
    // then density.
    u.type(w.TXT_MaxTemp, "20");
    h.expectMessage(ui::test::StartsWith("Minimum temperature is greater than the maximum."), ui::MsgOK);
    u.click(w.BTN_OK);
    // Minimum and maximum are now both 100. Equal limits pass, so the next message is the one
    // about conductivity.
    u.type(w.TXT_MaxTemp, "100");
    h.expectMessage(ui::test::StartsWith("All conductivity constants are zero."), ui::MsgOK);
    u.click(w.BTN_OK);
    // k = 0.02 + 0.0001 T, fitted as a line.
    u.select(w.CMB_CurveOrder, "1");
    TypePoints(w, u, {0, 100, 200}, {0.02, 0.03, 0.04});
    u.click(w.BTN_PerformCurveFit);
    // The constants index is looked up from the parameter number, so the check does not assume
    // that the two are the same.
    EXPECT_NEAR(w.Constants(1, w.GetConstantsIndexForParameter(1)), 0.0001f, 1e-8);
    EXPECT_EQ(w.TAB_Data.tab(), 2);
    h.expectMessage(ui::test::StartsWith("Density not entered."), ui::MsgOK);
    u.click(w.BTN_OK);
    // The refused OK also brings forward the tab with the density box, where the value is then
    // typed.
    EXPECT_EQ(w.TAB_Data.tab(), 1);
    u.type(w.TXT_MaterialDensity, "3");
    u.click(w.BTN_OK);
  });
  f.ShowInsulationPropertyData(nullptr, insulation, false);
  EXPECT_FALSE(f.Cancelled);
  EXPECT_TRUE(f.DataExists(1));
  // Column 1 is the temperature, so the first parameter's values are in column 2.
  EXPECT_EQ(f.GetDataGridColumnForParameter(1), 2);
  EXPECT_EQ(f.RawDataObj->NumDataPoints(), 3);
  EXPECT_EQ(f.RawDataObj->XUnits, "deg. F");
}

TEST_F(CurveFitWindow, PipeMaterialLoadsItsConductivityAndNonNewtonianRequestIsEmpty) {
  CPipeMaterial material;
  material.Geometry = 1;
  material.Properties.TemperatureUnits = "deg. C";
  material.Properties.MinTemp = -20;
  material.Properties.MaxTemp = 300;
  material.Properties.SetNumCurveFitConsts(1, 2);
  // Here the parameter comes first and the power second, the reverse of the form's
  // Constants(power, parameter).
  material.Properties.SetCurveFitConstant(1, 0, 45.0f);
  material.Properties.SetCurveFitConstant(1, 1, -0.02f);
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_FALSE(w.BTN_DensityConversion.enabled());
    EXPECT_FALSE(w.IMG_Equation.visible());
    EXPECT_EQ(w.TXT_MaxTemp.text(), "300");
    EXPECT_FLOAT_EQ(w.Constants(1, 1), -0.02f);
    // With no points the graph reaches the maximum allowable temperature.
    EXPECT_TRUE(w.TAB_Data.tabVisible(2));
    EXPECT_FLOAT_EQ(w.FormMaxGraphX(), 300.0f);
    u.click(w.BTN_OK);
  });
  f.ShowPipeMaterialData(nullptr, material);
  EXPECT_FALSE(f.Cancelled);
}

TEST_F(CurveFitWindow, PumpCurvesFitTogetherAndGoBackToThePump) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  pump->PowerUnits = "Percent";
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  const std::vector<double> q{0, 100, 200, 300, 400};
  const std::vector<double> head{120, 118, 110, 96, 75}, npshr{4, 5, 6.5, 9, 13}, eff{0, 45, 68, 75, 66};
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_EQ(w.caption(), "Pump Configuration");
    EXPECT_EQ(w.IMG_Equation.picture, "equation-1");
    EXPECT_EQ(w.IMG_NPSH_Speed.picture, "equation-23");
    EXPECT_EQ(w.GRD_Data.cols(), 5);
    EXPECT_EQ(w.GRD_Constants.textMatrix(0, 1), "PUMP CURVE");
    // A largest efficiency of 120 % is questioned; Cancel stops the fit.
    TypePoints(w, u, {0, 100}, {120, 110});
    // Column 4 is the efficiency; column 3, the NPSH values, stays empty for now.
    u.editCell(w.GRD_Data, 3, 4, "10");
    u.editCell(w.GRD_Data, 4, 4, "120");
    h.expectMessage(ui::test::StartsWith("The maximum pump efficiency entered is 120%. The largest possible"),
                    ui::MsgCancel);
    u.click(w.BTN_PerformCurveFit);
    // Cancel must stop the fit before any curve is stored, the head curve included, although its
    // own points were fine.
    EXPECT_EQ(w.NumConstants(1), 0);
    TypePoints(w, u, q, head);
    for (std::size_t i = 0; i < q.size(); ++i) {
      u.editCell(w.GRD_Data, static_cast<int>(i) + 3, 3, CommonNumbersText(npshr[i]));
      // The loop also overwrites the 10 and 120 typed earlier in column 4, so the next fit raises
      // no question.
      u.editCell(w.GRD_Data, static_cast<int>(i) + 3, 4, CommonNumbersText(eff[i]));
    }
    u.click(w.BTN_PerformCurveFit);
    EXPECT_EQ(w.TAB_Data.tab(), 2);  // the combined pump graph
    EXPECT_FALSE(w.Graphs[0]->GRA_Curve.model.overlayCurve.points.empty());
    u.selectTab(w.TAB_Data, 1);
    u.type(w.TXT_RunoutFlowRate, "420");
    // A negative exponent is not kept: the configuration is checked below to hold 2.
    u.type(w.TXT_NPSHVarSpeed, "-1");
    u.click(w.BTN_OK);
  });
  f.ShowPumpData(pumpOwner);
  ASSERT_FALSE(f.Cancelled);
  f.XferPumpDataFromForm(pumpJct);
  ASSERT_EQ(pump->NumConfigs(), 1);
  EXPECT_EQ(pump->CurrentConfig, 1);
  const CPumpConfiguration& c = *pump->PumpConfig(1);
  // Data, counts and the accessors chosen in the loop must keep the same order: head, NPSH,
  // efficiency.
  const std::vector<double>* data[] = {&head, &npshr, &eff};
  const std::int16_t counts[] = {c.NumCurveFitConsts, c.NumNPSHCurveFitConsts, c.NumEffCurveFitConsts};
  for (int curve = 0; curve < 3; ++curve) {
    SCOPED_TRACE(curve);
    ASSERT_EQ(counts[curve], 3);
    const std::vector<long double> ref = ReferenceFit(q, *data[curve], 2);
    for (std::int16_t k = 0; k < 3; ++k) {
      const float got = curve == 0 ? c.CurveFitConstant(k) : curve == 1 ? c.NPSHCurveFitConstant(k) : c.EffCurveFitConstant(k);
      // The tolerance is relative, with a small floor for constants near zero: a constant of 120
      // may differ by about 0.0012.
      EXPECT_NEAR(got, static_cast<double>(ref[static_cast<std::size_t>(k)]),
                  1e-5 * std::fabs(static_cast<double>(ref[static_cast<std::size_t>(k)])) + 1e-9);
    }
  }
  EXPECT_FLOAT_EQ(c.RunoutFlow, 420.0f);
  EXPECT_EQ(c.RunoutFlowUnits, "gal/min");
  EXPECT_FLOAT_EQ(c.NPSHAffinityExponent, 2.0f);
  EXPECT_EQ(c.BEPUserUnits, "None");
  EXPECT_EQ(pump->PowerUnits, "Percent");
  ASSERT_TRUE(f.ConfigRawData(1));
  EXPECT_EQ(f.ConfigRawData(1)->NumDataPoints(), 5);
  // The data set keeps all curves as Y groups over one flow column; group 3 is the efficiency,
  // here at the fifth flow.
  EXPECT_FLOAT_EQ(f.ConfigRawData(1)->YValue(5, 3), 66.0f);
  // The pump opened without configurations, so old number 0 leads to the new configuration 1, and
  // that one has 0 as its original.
  EXPECT_EQ(f.NewConfigNumber(0), 1);
  EXPECT_EQ(f.OrigainalConfigIndex(1), 0);
}

// Choosing power for the fourth column renames the efficiency component and tab, and the drawn
// graphs that show it take the new axis title at once.
TEST_F(CurveFitWindow, PowerKindChosenInTheHeaderRetitlesTheDrawnGraphs) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  pump->PowerUnits = "Percent";
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    TypePoints(w, u, {0, 100, 200, 300}, {120, 116, 104, 84});
    const double eff[] = {0, 50, 70, 60};
    for (int i = 0; i < 4; ++i) u.editCell(w.GRD_Data, i + 3, 4, CommonNumbersText(eff[i]));
    u.click(w.BTN_PerformCurveFit);
    ASSERT_TRUE(w.Graphs[3]->BTN_PrintGraph.enabled());
    // A result of 0 from rfind with start position 0 means that the title begins with this text;
    // the units after it are left open.
    EXPECT_EQ(w.Graphs[3]->GRA_Curve.model.leftTitle.rfind("Efficiency", 0), 0u);
    u.selectTab(w.TAB_Data, 0);
    ASSERT_TRUE(u.pickCell(w.GRD_Data, 1, 4, "Power"));
    EXPECT_EQ(w.LST_CurveFitComponents.list(2), "Power");
    EXPECT_EQ(w.TAB_Data.tabCaption(5), "  Power Graph  ");
    // Neither the fit nor the graph button was clicked again, so the new title must come from the
    // choice in the header alone.
    EXPECT_EQ(w.Graphs[3]->GRA_Curve.model.leftTitle.rfind("Power (", 0), 0u) << w.Graphs[3]->GRA_Curve.model.leftTitle;
    EXPECT_EQ(w.Graphs[0]->GRA_Curve.model.overlayTitle.rfind("Power (", 0), 0u)
        << w.Graphs[0]->GRA_Curve.model.overlayTitle;
    u.click(w.BTN_Cancel);
  });
  f.ShowPumpData(pumpOwner);
  EXPECT_TRUE(f.Cancelled);
}

TEST_F(CurveFitWindow, MultiplePumpConfigurationsTreeDuplicatesAndDelete) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  pumpJct.SetName("P1");
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  for (float dia : {10.0f, -1.0f, -1.0f}) {
    pump->AddPumpConfig();
    // Configurations are numbered from 1 and a new one is added at the end, so the count is also
    // the number of the one just added.
    CPumpConfiguration& c = *pump->PumpConfig(pump->NumConfigs());
    c.RPM = 1750;
    // A diameter of -1 with units "None" stands for unspecified. Two such configurations at one
    // speed are allowed, and the tree tells them apart by a running number.
    c.ImpellerDia = dia;
    c.ImpellerDiaUnits = dia > 0 ? "inches" : "None";
    c.NumCurveFitConsts = 2;
    c.SetCurveFitConstant(0, 100);
    c.SetCurveFitConstant(1, -0.1f);
  }
  pump->CurrentConfig = 2;
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_TRUE(w.OPT_ConfigurationMethod[1].value());
    // With several configurations stored, the window must not let the user go back to the Simple
    // method.
    EXPECT_FALSE(w.OPT_ConfigurationMethod[0].enabled());
    ASSERT_NE(w.TVW_PumpConfigs.node("1750 RPM"), nullptr);
    const auto& group = w.TVW_PumpConfigs.node("1750 RPM")->children;
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0]->text, "10 inches");
    EXPECT_EQ(group[1]->text, "Unspecified Dia. 1");
    EXPECT_EQ(group[2]->text, "Unspecified Dia. 2");
    // The pump's current configuration is shown and selected.
    EXPECT_EQ(w.GetConfigStatus(), 4);
    EXPECT_EQ(w.CMB_ImpellerDia.text(), "Unspecified");
    // A new configuration at 1750 RPM and 10 inches is refused as a duplicate.
    u.click(w.BTN_Create);
    EXPECT_EQ(w.GetConfigStatus(), 1);
    u.type(w.CMB_RPM, "1750");
    u.type(w.CMB_ImpellerDia, "10");
    u.select(w.CMB_ImpellerDiaUnits, "inches");
    TypePoints(w, u, {0, 100}, {50, 40});
    u.select(w.CMB_CurveOrder, "1");
    u.click(w.BTN_PerformCurveFit);
    // The fit moves the status from 1, edited, to 2, fitted and waiting for Accept. The refused
    // duplicate leaves this fit in place, so it can be accepted later without fitting again.
    EXPECT_EQ(w.GetConfigStatus(), 2);
    h.expectMessage(ui::test::StartsWith("The RPM and Impeller Diameter specified is already configured"), ui::MsgOK);
    u.click(w.BTN_Accept);
    EXPECT_EQ(w.NumConfigs(), 3);
    // Without a diameter it is accepted after the question.
    u.type(w.CMB_ImpellerDia, "");
    h.expectMessage(ui::test::StartsWith("No Impeller Diameter was specified. Do you want"), ui::MsgYes);
    u.click(w.BTN_Accept);
    EXPECT_EQ(w.NumConfigs(), 4);
    EXPECT_EQ(w.GetConfigStatus(), 0);
    // Deleting the pump's current configuration (the second).
    w.TVW_PumpConfigs.select(w.TVW_PumpConfigs.node("1750 RPM Unspecified Dia. 1"));
    h.expectMessage(ui::test::StartsWith("Are you sure you want to delete the following configuration?"), ui::MsgYes);
    u.click(w.BTN_Delete);
    EXPECT_EQ(w.NumConfigs(), 3);
    u.click(w.BTN_OK);
  });
  f.ShowPumpData(pumpOwner);
  ASSERT_FALSE(f.Cancelled);
  // This message is queued only after the window has closed, because it comes from the transfer
  // below and not from the deletion.
  h.expectMessage(ui::test::StartsWith("The current configuration has been deleted."), ui::MsgOK);
  f.XferPumpDataFromForm(pumpJct);
  EXPECT_EQ(pump->NumConfigs(), 3);
  EXPECT_EQ(pump->CurrentConfig, 0);
  // Old 2 was deleted, so old 1 stays 1, old 3 moves up to 2, and the configuration created in the
  // window becomes 3 with no original.
  EXPECT_EQ(f.NewConfigNumber(1), 1);
  EXPECT_EQ(f.NewConfigNumber(3), 2);
  EXPECT_EQ(f.OrigainalConfigIndex(3), 0);
  // The typed points (0, 50) and (100, 40) give a slope of (40 - 50) / 100 = -0.1.
  EXPECT_FLOAT_EQ(pump->PumpConfig(3)->CurveFitConstant(1), -0.1f);
}

TEST_F(CurveFitWindow, SwitchToMultipleFlashesCreateAndConstantsCanBeEdited) {
  COMPDATA::GeneralPrefs.NumFlashes = 3;
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    // Ctrl+F in the table fills the sample pump's points.
    u.selectTab(w.TAB_Data, 0);
    w.GRD_Data.select(3, 1);
    // The key goes to the cell editor, so a cell must be in edit mode before Ctrl+F is sent, and
    // the editor is cancelled afterwards.
    ASSERT_TRUE(w.GRD_Data.editCell());
    w.GRD_Data.editKeyDown(ui::Key::Letter('F'), ui::CtrlMask);
    w.GRD_Data.cancelEdit();
    EXPECT_EQ(w.GRD_Data.textMatrix(5, 2), "70");
    EXPECT_EQ(w.GRD_Data.textMatrix(4, 4), "85");
    u.select(w.CMB_CurveOrder, "1");
    u.click(w.BTN_PerformCurveFit);
    u.selectTab(w.TAB_Data, 0);
    // A constant typed into the constants grid replaces the fitted one.
    ASSERT_EQ(w.GRD_Constants.textMatrix(2, 0), "b");
    EXPECT_TRUE(u.editCell(w.GRD_Constants, 2, 1, "-0.25"));
    EXPECT_FLOAT_EQ(w.Constants(1, 1), -0.25f);
    h.expectMessage(ui::test::StartsWith("Only real numbers are allowed for loss factors. Please select"), ui::MsgOK);
    EXPECT_FALSE(u.editCell(w.GRD_Constants, 2, 1, "x"));
    w.GRD_Constants.cancelEdit();
    // With the Simple method the fit was accepted at once; switching shows the panel and flashes
    // Create three times.
    u.click(w.OPT_ConfigurationMethod[1]);
    EXPECT_TRUE(w.TVW_PumpConfigs.visible());
    int yellow = 0;
    ui::Color last = w.BTN_Create.backColor();
    // Twenty steps of 250 ms advance the harness clock by five seconds. A flash is counted only
    // when the colour changes to yellow, so a flash lasting several steps counts once.
    for (int i = 0; i < 20; ++i) {
      h.advance(std::chrono::milliseconds(250));
      if (w.BTN_Create.backColor() != last && w.BTN_Create.backColor() == 0xC0FFFF) ++yellow;
      last = w.BTN_Create.backColor();
    }
    EXPECT_EQ(yellow, 3);
    // The button must end in its normal colour, not stay highlighted after the last flash.
    EXPECT_EQ(last, ui::kButtonFace);
    u.click(w.BTN_Cancel);
  });
  f.ShowPumpData(pumpOwner);
  EXPECT_TRUE(f.Cancelled);
}

// A maximum X typed for a fitted pump configuration is kept with it: OK carries it back to the
// pump, and the window opened again shows it and draws to it.
TEST_F(CurveFitWindow, MaxXTypedForAFittedPumpConfigurationIsKeptAfterOk) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  pump->AddPumpConfig();
  CPumpConfiguration& c = *pump->PumpConfig(1);
  c.NumCurveFitConsts = 3;
  c.SetCurveFitConstant(0, 120);
  c.SetCurveFitConstant(1, 0);
  c.SetCurveFitConstant(2, -0.0002f);
  c.MaxGraphX = 500;
  pump->CurrentConfig = 1;
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  {
    Form f(h);
    f.load();
    h.onModal<Form>([&](Form& w, User& u) {
      ASSERT_EQ(w.Graphs[1]->TXT_MaxAxisValue.text(), "500");
      u.selectTab(w.TAB_Data, 3);
      u.type(w.Graphs[1]->TXT_MaxAxisValue, "800");
      // The maximum is shared: typing it at one graph updates the box of the others.
      EXPECT_EQ(w.Graphs[0]->TXT_MaxAxisValue.text(), "800");
      u.click(w.BTN_OK);
    });
    f.ShowPumpData(pumpOwner);
    ASSERT_FALSE(f.Cancelled);
    f.XferPumpDataFromForm(pumpJct);
  }
  // The first window is gone by now, so the 800 shown by the second can only have come from the
  // pump.
  ASSERT_EQ(pump->NumConfigs(), 1);
  EXPECT_FLOAT_EQ(pump->PumpConfig(1)->MaxGraphX, 800.0f);
  Form again(h);
  again.load();
  h.onModal<Form>([&](Form& w, User& u) {
    EXPECT_EQ(w.Graphs[1]->TXT_MaxAxisValue.text(), "800");
    EXPECT_FLOAT_EQ(w.FormMaxGraphX(), 800.0f);
    u.click(w.BTN_Cancel);
  });
  again.ShowPumpData(pumpOwner);
}

// A fitted head curve is drawn over the whole X range: with a Max X past the entered flows, the
// falling curve goes on to the Max X.
TEST_F(CurveFitWindow, FittedPumpCurveIsDrawnToTheMaxXPastTheEnteredFlows) {
  CJctCommon pumpJct;
  pumpJct.InitializeJctType(17);
  auto* pump = dynamic_cast<CJctPump*>(pumpJct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  pump->FlowUnits = "gal/min";
  pump->PressureUnits = "feet";
  CurveFitOwner pumpOwner;
  pumpOwner.FormJctObj = &pumpJct;
  Form f(h);
  f.load();
  h.onModal<Form>([&](Form& w, User& u) {
    // These heads lie exactly on 120 - Q^2 / 3750: the drops from 120 are 6, 24 and 54 at flows of
    // 150, 300 and 450.
    TypePoints(w, u, {0, 150, 300, 450}, {120, 114, 96, 66});
    u.click(w.BTN_PerformCurveFit);
    u.selectTab(w.TAB_Data, 3);
    u.type(w.Graphs[1]->TXT_MaxAxisValue, "800");
    u.click(w.Graphs[1]->BTN_Graph);
    // The reference is taken after the redraw, so it describes the curve drawn to 800 and not the
    // one from the fit.
    const std::vector<ui::GraphSeries>& series = w.Graphs[1]->GRA_Curve.model.series;
    ASSERT_FALSE(series.empty());
    const std::vector<ui::GraphPoint>& curve = series[0].points;
    ASSERT_GT(curve.size(), 10u);
    EXPECT_NEAR(curve.back().x, 800.0, 1e-3);
    int past = 0;
    for (const ui::GraphPoint& p : curve) {
      if (p.x <= 450) continue;
      ++past;
      EXPECT_FALSE(p.notDrawn) << p.x;
    }
    // This makes sure that the loop really examined points beyond 450; with none there, its checks
    // would pass without testing anything.
    EXPECT_GT(past, 10);
    // At 800 the curve gives 120 - 640000 / 3750, about -50.7.
    EXPECT_LT(curve.back().y, 0.0);  // the falling quadratic goes below zero head by 800
    u.click(w.BTN_Cancel);
  });
  f.ShowPumpData(pumpOwner);
}
