/*
 * Turns the points typed in the data grid into fitted polynomial constants, or marks them for use
 * as raw data, and sets the range of the graphs that show them. A parameter number is first
 * translated into its grid column, constants slot, graph and tab, because each mode lays these out
 * differently. The fit reads the column, stores the constants in the slot arrays, then refreshes
 * the constants grid and graphs and finally accepts the configuration. Choosing another fit type
 * discards the stored constant counts, and a constant edited by hand goes straight into the same
 * slot arrays.
 */
#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/PUMPMod_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CPhysicalProperties.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Services.h"

// ---- parameters and their places -----------------------------------------------------------------

int CurveFitConfigurationForm::NumPropertiesOfMode() const {
  // Zero for the other modes makes the property loops empty and the polynomial test false there.
  if (dataMode_ == 4) return 5;
  if (dataMode_ == 5) return 3;
  return 0;
}

// The range check comes first, so CPhysicalProperties is asked only about indexes that exist in
// the current mode. Properties count from 0.
bool CurveFitConfigurationForm::PropertyIsPolynomial(int p) const {
  return p >= 0 && p < NumPropertiesOfMode() && CPhysicalProperties::PhysicalPropertyIsPolynomial(p);
}

// Counts the polynomial properties with an index less than p; passing p + 1 therefore includes p
// itself. The lookups below rest on this difference. If properties 0 and 2 are polynomial and 1 is
// not, p = 2 gives 1 and p = 3 gives 2.
std::int16_t CurveFitConfigurationForm::PolynomialPropertiesBelow(std::int16_t p) const {
  std::int16_t n = 0;
  for (int i = 0; i < p && i < NumPropertiesOfMode(); ++i)
    if (PropertyIsPolynomial(i)) ++n;
  return n;
}

// Slots start at 1. For a polynomial property both property formulas agree: with 0 and 2
// polynomial, property 2 gets 1 + 1 = 2 in mode 4 and a count up to and including itself of 2 in
// mode 5.
std::int16_t CurveFitConfigurationForm::GetConstantsIndexForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return p;
    case 4: return static_cast<std::int16_t>(1 + PolynomialPropertiesBelow(p));
    case 5: return PolynomialPropertiesBelow(static_cast<std::int16_t>(p + 1));
    default: return 0;
  }
}

// Column 1 holds X, so the first Y column is 2. Non-polynomial properties have no column of their
// own, which is why the property modes count instead of using p directly.
std::int16_t CurveFitConfigurationForm::GetDataGridColumnForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return static_cast<std::int16_t>(p + 1);
    case 4: case 5: return static_cast<std::int16_t>(1 + PolynomialPropertiesBelow(static_cast<std::int16_t>(p + 1)));
    default: return 0;
  }
}

// One less than the data grid column in all these modes, as the units rows need no offset for a
// column in front.
std::int16_t CurveFitConfigurationForm::GetUnitGridRowForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return static_cast<std::int16_t>(p + 1);
    case 4: case 5: return PolynomialPropertiesBelow(static_cast<std::int16_t>(p + 1));
    default: return 0;
  }
}

// Must stay in step with GetGraphTabForParameter: graph g sits on tab g + 2. Property modes start
// at graph 0, the others at graph 1 for parameter 1.
std::int16_t CurveFitConfigurationForm::GetGraphIndexForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return p;
    case 4: case 5: return PolynomialPropertiesBelow(p);
    default: return 0;
  }
}

std::int16_t CurveFitConfigurationForm::GetGraphTabForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return static_cast<std::int16_t>(p + 2);
    case 4: case 5: return static_cast<std::int16_t>(2 + PolynomialPropertiesBelow(p));
    default: return 0;
  }
}

// The property modes keep their points in group 1 whatever the property, while the other modes
// have one group per parameter.
std::int16_t CurveFitConfigurationForm::GetDataSetGroupForParameter(std::int16_t p) const {
  switch (dataMode_) {
    case 1: case 2: case 7: case 8: return p;
    case 4: case 5: return 1;
    default: return 0;
  }
}

// What counts as data depends on the fit type. A fitted curve needs at least one constant other
// than zero, so a fit whose constants are all zero counts as no data; raw data needs two or more
// valid Y points.
bool CurveFitConfigurationForm::DataExists(std::int16_t dataType) const {
  const std::int16_t type = SelectedCurveFitType();
  if (type == 1 || type == -2) {
    const std::int16_t slot = GetConstantsIndexForParameter(dataType);
    const std::int16_t n = NumConstants(slot);
    if (n <= 0) return false;
    std::vector<float> c(static_cast<std::size_t>(n));
    for (std::int16_t k = 0; k < n; ++k) c[static_cast<std::size_t>(k)] = Constants(k, slot);
    return Junction::HasNonZeroEntry(n, c.data());
  }
  if (type == 2) return RawDataObj && RawDataObj->NumValidYDataPoints(GetDataSetGroupForParameter(dataType)) > 1;
  return false;
}

// ---- fit type and order ------------------------------------------------------------------------------

void CurveFitConfigurationForm::OnCurveFitTypeClick() {
  if (LST_CurveFitType.listIndex() < 0) return;
  const std::int16_t code = SelectedCurveFitType();
  const std::int16_t lastSlot = dataMode_ == 1 ? 3 : 1;
  // The size test lets this run before the slot arrays have been sized for the mode.
  auto setTypes = [&](std::int16_t t) {
    for (std::int16_t s = 1; s <= lastSlot && s < static_cast<std::int16_t>(paramFitType_.size()); ++s)
      paramFitType_[static_cast<std::size_t>(s)] = t;
  };
  auto fillOrders = [this](int top) {
    CMB_CurveOrder.clear();
    for (int i = 0; i <= top; ++i) CMB_CurveOrder.addItem(std::to_string(i));
    // Index 2 is order 2, present in both lists because the shortest one runs from 0 to 2.
    CMB_CurveOrder.setListIndex(2);
  };
  if (code == 1 || code == -2) {
    CMB_CurveOrder.setVisible(true);
    LBL_CurveOrder.setVisible(true);
    BTN_PerformCurveFit.setCaption("         Generate Curve &Fit Now");
    GRD_Constants.setVisible(true);
    IMG_Equation.setVisible(true);
    // While the form loads, type 1 leaves the slot types as they are, so that loading does not
    // overwrite the type of a stored fit.
    if (!formLoading_ || code == -2) setTypes(code);
    fillOrders(code == 1 ? 4 : 2);
    LBL_CurveOrder.setCaption(code == 1 ? "Curve Fit Order" : "# of Constants");
  } else if (code == 2) {
    CMB_CurveOrder.setVisible(false);
    LBL_CurveOrder.setVisible(false);
    GRD_Constants.setVisible(false);
    IMG_Equation.setVisible(false);
    BTN_PerformCurveFit.setCaption("Graph Data Now");
    setTypes(2);
  }
  if (configStatus_ == 0 && !formLoading_) SetConfigStatus(1);
  // A type chosen by the user makes the old constants meaningless, so graphs and counts are reset.
  // During loading they must survive, since they belong to the data being shown.
  if (!formLoading_) {
    ClearAllGraphs();
    for (std::int16_t s = 1; s <= lastSlot && s < static_cast<std::int16_t>(paramNumConstants_.size()); ++s)
      paramNumConstants_[static_cast<std::size_t>(s)] = 0;
  }
  // Has to follow the visibility changes above, because the property modes hide the picture again
  // here.
  ShowEquationPicture();
}

// ---- the fit ------------------------------------------------------------------------------------

void CurveFitConfigurationForm::ReadFitData(int yColumn, int xColumn, std::vector<float>& x, std::vector<float>& y,
                                            int& n) const {
  // Both vectors are 1-based: element 0 is a placeholder and the points are 1 to n, so each vector
  // holds n + 1 elements. Callers must skip element 0 when searching for extremes.
  n = 0;
  x.assign(1, 0.0f);
  y.assign(1, 0.0f);
  // Rows 0 to 2 are headings and units. A row lacking X or Y is left out, so the points stay
  // paired and gaps in the table do no harm.
  for (int r = 3; r < GRD_Data.rows(); ++r) {
    const std::string xText = GRD_Data.textMatrix(r, 1);
    const std::string yText = GRD_Data.textMatrix(r, yColumn);
    if (xText.empty() || yText.empty()) continue;
    x.push_back(CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(r, xColumn)));
    y.push_back(CommonNumbers::ParseSingleValue(yText));
    ++n;
  }
}

// Fits each selected parameter of the mode in turn, then updates grid, graphs, tab and status. A
// cancelled question or a failed fit returns at once, before the status changes or the
// configuration is accepted.
void CurveFitConfigurationForm::BTN_PerformCurveFit_Click() {
  ui::Services& services = backend().services();
  const ui::MousePointer savedPointer = services.mousePointer();
  services.setMousePointer(ui::MousePointer::Hourglass);
  auto finish = [&] {
    services.setMousePointer(ui::MousePointer::Default);
    if (BTN_OK.visible() && BTN_OK.enabled() && visible()) BTN_OK.setFocus();
  };
  (void)savedPointer;
  std::vector<std::int16_t> parameters;
  if (dataMode_ == 1) {
    if (!CheckPumpEfficiencyData(true)) {
      services.setMousePointer(ui::MousePointer::Default);
      return;
    }
    parameters = {1, 2, 3};
  }
  if (dataMode_ == 2 || dataMode_ == 4 || dataMode_ == 5 || dataMode_ == 7 || dataMode_ == 8) parameters = {1};
  float largestX = -9999.0f;
  bool treated = false;
  const std::int16_t fitType = SelectedCurveFitType();
  for (std::int16_t p : parameters) {
    const std::int16_t column = GetDataGridColumnForParameter(p);
    const std::int16_t slot = GetConstantsIndexForParameter(p);
    if (!IsCurveFitComponentSelected(p)) continue;
    std::vector<float> x, y;
    int n = 0;
    ReadFitData(column, 1, x, y, n);
    float maxX = 0, minX = 0;
    if (n > 0) {
      maxX = *std::max_element(x.begin() + 1, x.end());
      minX = *std::min_element(x.begin() + 1, x.end());
    }
    largestX = std::max(largestX, maxX);
    formMinGraphX_ = minX;
    if (fitType != 2) {
      std::int16_t m = CommonNumbers::ParseIntegerValue(CMB_CurveOrder.text());
      // A polynomial through n points can have at most n constants: three points with order 4
      // chosen are fitted with order 2.
      if (n > 0 && m >= n) m = static_cast<std::int16_t>(n - 1);
      auto& constants = paramFitConstants_[static_cast<std::size_t>(slot)];
      // An empty column is deselected here, then stored below as the single constant 0.
      if (n == 0) {
        std::fill(constants.begin(), constants.end(), 0.0f);
        SetParameterSelected(p, false);
      }
      if (n > 1) {
        std::vector<float> c(static_cast<std::size_t>(m) + 1, 0.0f);
        if (!CommonNumbers::FitPolynomialLeastSquares(x, y, n, m, c)) {
          // Repeated X values leave the normal equations without a solution: nothing is stored.
          finish();
          COMMON::ShowMessage("The points cannot be curve fit: too few different X values for a curve fit of order " +
                                  std::to_string(m) + ". Enter more points with different X values or choose a lower order.",
                              COMMON::kMsgExclamation);
          return;
        }
        // Only the first pump curve is checked. Cancel leaves before this fit is stored and before
        // the remaining parameters are handled.
        if (dataMode_ == 1 && p == 1 && !PUMPMod::CheckPumpCurveFit(0, c, m, true)) {
          services.setMousePointer(ui::MousePointer::Default);
          if (COMMON::ShowMessageBox("Do you still want to use this curve fit?", 1 + COMMON::kMsgQuestion) != ui::MsgOK)
            return;
        }
        if (static_cast<int>(constants.size()) < m + 1) constants.resize(static_cast<std::size_t>(m) + 1, 0.0f);
        paramNumConstants_[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(m + 1);
        paramFitType_[static_cast<std::size_t>(slot)] = fitType;
        // Clears what a higher earlier fit left behind: after order 4, a new order 2 fit must
        // leave constants 3 and 4 at zero.
        std::fill(constants.begin(), constants.end(), 0.0f);
        for (int k = 0; k <= m; ++k) constants[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(k)];
        // The pump curves share one X range, led by parameter 1; another parameter sets it only if
        // none exists yet. The constants must be stored first, because GetGraphMaxX may look for
        // the root of the curve in slot 1.
        if (p == 1 || dataMode_ != 1 || formMaxGraphX_ == 0) {
          formMaxGraphX_ = GetGraphMaxX();
          formMinGraphX_ = GetGraphMinX();
        }
      } else {
        paramNumConstants_[static_cast<std::size_t>(slot)] = 1;
        paramFitType_[static_cast<std::size_t>(slot)] = fitType;
        // One point gives a horizontal line through its Y value.
        constants[0] = n == 1 ? y[1] : 0.0f;
      }
    } else {
      paramFitType_[static_cast<std::size_t>(slot)] = 2;
    }
    treated = true;
  }
  if (!treated) {
    services.setMousePointer(ui::MousePointer::Default);
    COMMON::ShowMessage("No parameters selected for curve fitting!", COMMON::kMsgInformation);
    finish();
    return;
  }
  FillConstantsGrid();
  ui::TextBox& maxBox = Graphs[1]->TXT_MaxAxisValue;
  if (fitType == 1 || fitType == -2) {
    const float boxValue = CommonNumbers::ParseSingleValue(maxBox.text());
    // The axis is only widened, so a larger maximum set earlier stays: with points up to 100, a
    // box of 110 is kept while 80 is replaced by 120, rounded. Temperatures may all be negative;
    // then the factor 0.9 puts the end to the right of the data, -100 giving -90, where 1.2 would
    // cut it off.
    if (dataMode_ == 4 || dataMode_ == 5) {
      if (largestX > 0 && largestX > boxValue) maxBox.setText(CommonNumbers::NumberToText(CommonNumbers::RoundUpToNiceValue(1.2f * largestX)));
      else if (largestX <= 0 && largestX < boxValue)
        maxBox.setText(CommonNumbers::NumberToText(CommonNumbers::RoundUpToNiceValue(0.9f * largestX)));
    } else if (largestX > boxValue) {
      maxBox.setText(CommonNumbers::NumberToText(CommonNumbers::RoundUpToNiceValue(1.2f * largestX)));
    }
    std::int16_t all = -1;
    UpdateCurveGraphs(all);
  }
  if (!acceptInProgress_ && LST_CurveFitComponents.selCount() > 0) {
    int tab = (dataMode_ == 4 || dataMode_ == 5) ? 2 : GetGraphTabForParameter(1);
    // Several pump curves open the composite graph on tab 2. A single one opens its own tab, so
    // efficiency data in parameter 3 alone leads to tab 5.
    if (dataMode_ == 1) {
      tab = 2;
      if (LST_CurveFitComponents.selCount() < 2)
        for (std::int16_t p = 3; p >= 1; --p)
          if (IsCurveFitComponentSelected(p)) tab = p + 2;
    }
    TAB_Data.setTabVisible(tab, true);
    TAB_Data.setTab(tab);
  }
  SetConfigStatus(2);
  // Without multiple configurations there is no separate update step, so the fit is accepted at
  // once. The flag keeps a fit run during an accept from starting another accept.
  if (configMethod_ != 1 && !acceptInProgress_) {
    BTN_Accept_Click();
    // Raw data skipped the graph update above, so its axis is set and its graphs are drawn here,
    // after the accept.
    if (fitType == 2) {
      maxBox.setText(CommonNumbers::NumberToText(formMaxGraphX_));
      std::int16_t all = -1;
      UpdateCurveGraphs(all);
    }
  }
  finish();
}

// ---- graph X range ------------------------------------------------------------------------------

namespace {

// Zero and negative values pass unchanged, which keeps a negative temperature limit as it was
// found.
float CurveFitRoundUp(float x) {
  if (x <= 0) return x;
  return static_cast<float>(CommonNumbers::RoundToSignificantDigits(x, 1, x < 10000 ? 1 : 2));
}

}  // namespace

// A disabled grid yields 0, which sends GetGraphMaxX on to its fallback values.
float CurveFitConfigurationForm::GetColumnMaximum(int column) const {
  if (!GRD_Data.enabled()) return 0;
  float best = -1e30f;
  for (int r = 1; r < GRD_Data.rows(); ++r) best = std::max(best, CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(r, column)));
  return best;
}

float CurveFitConfigurationForm::GetColumnMinimum() const {
  if (!GRD_Data.enabled()) return 0;
  float best = 1e30f;
  for (int r = 1; r < GRD_Data.rows(); ++r) {
    const std::string t = GRD_Data.textMatrix(r, 1);
    if (!t.empty()) best = std::min(best, CommonNumbers::ParseSingleValue(t));
  }
  return best;
}

// A range already set wins. Otherwise a pump graph ends at the entered end of curve flow, else at
// the root of the head curve, else 5 % beyond the largest X, else at 50. A head of 100 - 0.01Q^2,
// for example, ends at Q = 100. The property modes fall back on the maximum temperature instead of
// 50.
float CurveFitConfigurationForm::GetGraphMaxX() {
  float x = formMaxGraphX_;
  if (dataMode_ == 1) {
    float r = CommonNumbers::ParseSingleValue(TXT_RunoutFlowRate.text());
    if (r <= 0 && NumConstants(1) > 1) {
      std::vector<float> c(paramFitConstants_[1].begin(), paramFitConstants_[1].end());
      r = CommonNumbers::FindPolynomialRoot(c, NumConstants(1), 0);
    }
    if (r <= 0) r = 1.05f * GetColumnMaximum(1);
    x = formMaxGraphX_ > 0 ? formMaxGraphX_ : r > 0 ? r : 50;
  } else if (dataMode_ == 2 || dataMode_ == 7 || dataMode_ == 8) {
    if (x <= 0) x = 1.05f * GetColumnMaximum(1);
    if (x <= 0) x = 50;
  } else if (dataMode_ == 4 || dataMode_ == 5) {
    if (x <= 0) x = 1.05f * GetColumnMaximum(1);
    if (x <= 0) x = CommonNumbers::ParseSingleValue(TXT_MaxTemp.text());
  }
  return CurveFitRoundUp(x);
}

// Axes start at 0 except in the property modes. There a negative minimum is used as it is, while a
// positive one is replaced by 95 % of the lowest X to leave a margin.
float CurveFitConfigurationForm::GetGraphMinX() {
  if (dataMode_ != 4 && dataMode_ != 5) return 0;
  float x = formMinGraphX_;
  if (x >= 0) x = 0.95f * GetColumnMinimum();
  return CurveFitRoundUp(x);
}

// ---- equation ------------------------------------------------------------------------------------

std::string CurveFitConfigurationForm::EquationString() const {
  std::string xs;
  if (dataMode_ == 8) {
    xs = formPressureType_ == 0 ? "dH" : formPressureType_ == 1 ? "dP" : "";
  } else {
    static const char* const kFlow[] = {"Q", "m'", "V", "Re"};
    if (formFlowType_ >= 0 && formFlowType_ <= 3) xs = kFlow[formFlowType_];
  }
  std::string ys;
  const std::string headSymbol = formPressureType_ == 0 ? "dH" : formPressureType_ == 1 ? "dP" : "";
  if (dataMode_ == 1) ys = headSymbol;
  if (dataMode_ == 2) ys = variableKMode_ ? "K" : headSymbol;
  if (dataMode_ == 8) ys = "Cv";
  // In the K form the fifth constant is the exponent of the fourth term, not a coefficient: with Q
  // as X it reads K = a + bQ + cQ^2 + dQ^e.
  if (ys == "K") return "K = a + b" + xs + " + c" + xs + "^2 + d" + xs + "^e";
  return ys + " = a + b" + xs + " + c" + xs + "^2 + d" + xs + "^3 + e" + xs + "^4";
}

void CurveFitConfigurationForm::ShowEquationPicture() {
  if (formLoading_) return;
  const std::int16_t order = static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(CMB_CurveOrder.text()));
  const std::int16_t fit = SelectedCurveFitType();
  switch (dataMode_) {
    case 1:
      Junction::ShowCurveFitEquation(formFlowType_, formPressureType_, fit, order, false, IMG_Equation);
      Junction::ShowCurveFitEquation(formFlowType_, formPressureType_, -1, order, false, IMG_NPSH_Speed);
      break;
    case 2:
      Junction::ShowCurveFitEquation(formFlowType_, formPressureType_, variableKMode_ ? -2 : fit, order, false,
                                     IMG_Equation);
      break;
    case 7: Junction::ShowCurveFitEquation(formFlowType_, 6, fit, order, false, IMG_Equation); break;
    // X is a pressure or head in this mode, so the pressure type takes the place of the flow type.
    case 8: Junction::ShowCurveFitEquation(formPressureType_, 4, fit, order, false, IMG_Equation); break;
    case 4:
    case 5: IMG_Equation.setVisible(false); break;
    default: break;
  }
}

void CurveFitConfigurationForm::SetParameterSelected(std::int16_t parameter, bool selected) {
  // List positions may differ from parameter numbers, so the entry is found by its item data; a
  // parameter not in the list is ignored.
  const int i = CommonControls::FindListIndexByItemData(LST_CurveFitComponents, parameter);
  if (i >= 0) LST_CurveFitComponents.setSelected(i, selected);
}

void CurveFitConfigurationForm::ClearAllGraphs() {
  for (auto& g : Graphs) {
    g->GRA_Curve.model.reset(1);
    g->GRA_Curve.clearGraph();
  }
}

// ---- constants grid -----------------------------------------------------------------------------

void CurveFitConfigurationForm::OnConstantsBeforeEdit(int row, int col, bool& cancel) {
  // Row data is positive only on rows that hold a constant; headings and the first column stay
  // locked.
  if (ui::ToInt(GRD_Constants.rowData(row)) <= 0 || col <= 0) {
    cancel = true;
    constEditRow_ = constEditCol_ = 0;
    return;
  }
  // The first cell is remembered until it is reset, so a repeated event does not replace it.
  if (constEditRow_ == 0) {
    constEditRow_ = row;
    constEditCol_ = col;
  }
}

void CurveFitConfigurationForm::OnConstantsValidateEdit(int row, int, bool& cancel) {
  std::string text = GRD_Constants.editText();
  // A blank entry means zero, so clearing a cell removes that term from the equation.
  if (CommonStrings::TrimBlanks(text).empty()) text = "0";
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::Beep();
    COMMON::ShowMessage("Only real numbers are allowed for loss factors. Please select a loss factor.",
                        COMMON::kMsgExclamation);
    cancel = true;
    return;
  }
  GRD_Constants.setEditText(text);
  const std::int32_t data = ui::ToInt(GRD_Constants.rowData(row));
  // Row data packs slot and constant index as 100 * slot + k: 203 is constant 3 of slot 2. This
  // must match the way the constants grid is filled, and k must stay below 100.
  const std::int16_t slot = static_cast<std::int16_t>(data / 100);
  const std::int16_t k = static_cast<std::int16_t>(data - 100 * slot);
  if (slot > 0 && slot < static_cast<std::int16_t>(paramFitConstants_.size()) && k >= 0 &&
      k < static_cast<std::int16_t>(paramFitConstants_[static_cast<std::size_t>(slot)].size()))
    paramFitConstants_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] = CommonNumbers::ParseSingleValue(text);
  // A hand-edited constant gives the same status as a completed fit.
  SetConfigStatus(2);
}
