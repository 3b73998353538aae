/*
 * Runs a modal dialog that takes measured shear rate and shear stress points and fits either a
 * power law or a Bingham line to them by least squares. ShowRheologicalData sets the kind, the
 * units and any earlier points, and FitConstants then reads the grid and fills the result members.
 * Edits to the grid and clicks in the unit list go through ClearFit, which drops the result and
 * disables OK, so a fit has to be made again before it can be accepted. After the dialog closes,
 * the caller reads Cancelled first and then the fitted constants.
 */
#include "model/curves/RheologicalDataForm.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "platform/ui/Layout.h"

namespace {

// Psia in one lbm/(ft s2).
constexpr double kPsiaPerLbmPerFtSec2 = 0.0002158399718807119;
constexpr int kStartRows = 16;
constexpr char kRateUnits[] = "1/s";

std::string InfoText(std::int16_t kind) {
  return kind == RheologicalDataForm::kBingham
             ? "Enter the measured shear rates and shear stresses. The coefficient of rigidity (Rc) and the yield "
               "stress (Sy) of stress = Sy + Rc x rate are fitted by least squares."
             : "Enter the measured shear rates and shear stresses. K and n of stress = K x rate^n are fitted by "
               "least squares.";
}

}  // namespace

RheologicalDataForm::RheologicalDataForm(ui::Backend& backend)
    : Form(backend, "RheologicalDataForm", "Rheological Data"), rawData_(std::make_unique<CRawDataSet>()) {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  LBL_Info.wordWrap = true;
  LBL_Info.setCaption(InfoText(kPowerLaw));
  LBL_Result.wordWrap = true;
  GRD_Data.setCols(3);
  GRD_Data.setRows(kStartRows + 1);
  GRD_Data.setFixedRows(1);
  GRD_Data.setFixedCols(1);
  GRD_Data.setTextMatrix(0, 1, "Shear Rate (1/s)");
  GRD_Data.setTextMatrix(0, 2, "Shear Stress");
  GRD_Data.setColWidth(0, 500);
  GRD_Data.setColWidth(1, 1800);
  GRD_Data.setColWidth(2, 1800);
  for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
  GRD_Data.editable = ui::EditKeyMouse;
  // Row 0 holds the headings and column 0 the point numbers, so neither can be edited.
  GRD_Data.BeforeEdit = [](int r, int c, bool& cancel) {
    if (r < 1 || c < 1) cancel = true;
  };
  GRD_Data.AfterEdit = [this](int r, int) {
    ClearFit();
    // A point typed in the last row opens another one.
    if (r == GRD_Data.rows() - 1 && GRD_Data.rows() < 1000) {
      // With 17 rows, an edit in row 16 makes 18 rows and labels the new one 17. Growth stops at
      // 1000 rows, heading included.
      GRD_Data.setRows(GRD_Data.rows() + 1);
      GRD_Data.setTextMatrix(GRD_Data.rows() - 1, 0, std::to_string(GRD_Data.rows() - 1));
    }
  };
  BTN_OK.setEnabled(false);
  setLayout(Column({ui::Layout(LBL_Info).minWidth(5600),
                    Row({LBL_StressUnits, ui::Layout(CMB_StressUnits).minWidth(1700), Stretch()}),
                    ui::Layout(GRD_Data).minWidth(4400).grow(),
                    Row({BTN_Fit, Stretch()}), ui::Layout(LBL_Result).minWidth(5600),
                    Buttons({BTN_OK, BTN_Cancel})}));

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Units::FillPressureAbsUnitsList(CMB_StressUnits);
  };
  CMB_StressUnits.Click = [this] { ClearFit(); };
  BTN_Fit.Click = [this] { FitConstants(); };
  BTN_OK.Click = [this] {
    Cancelled = false;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  QueryUnload = [this](int mode, bool&) {
    if (mode == ui::FromControlMenu) Cancelled = true;
  };
}

RheologicalDataForm::~RheologicalDataForm() = default;

void RheologicalDataForm::ShowRheologicalData(ui::Form* owner, std::int16_t kind, const CRawDataSet* previous,
                                              const std::string& viscosityUnits, const std::string& stressUnits) {
  // The Load handler fills the stress unit list, which the unit lookup further down searches, so
  // loading comes first.
  load();
  kind_ = kind == kBingham ? kBingham : kPowerLaw;
  viscosityUnits_ = viscosityUnits;
  // Stays true unless OK is pressed, so other ways of closing count as cancelling.
  Cancelled = true;
  LBL_Info.setCaption(InfoText(kind_));
  std::string units = stressUnits;
  if (previous != nullptr && previous->NumDataPoints() > 0) {
    previous->LoadDataIntoGrid(GRD_Data);
    if (GRD_Data.rows() < kStartRows + 1) GRD_Data.setRows(kStartRows + 1);
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
    GRD_Data.setTextMatrix(0, 1, "Shear Rate (1/s)");
    GRD_Data.setTextMatrix(0, 2, "Shear Stress");
    if (CommonStrings::IsTextSpecified(previous->YUnits(1))) units = previous->YUnits(1);
  }
  // The units stored with the earlier points win over the argument. Units outside the absolute
  // pressure family, or not in the list, fall back to Pascals and then to the first entry.
  int index = Units::IsUnitInFamily(Units::kPressureAbs, units) ? CMB_StressUnits.findItem(units) : -1;
  if (index < 0) index = CMB_StressUnits.findItem("Pascals");
  if (index < 0 && CMB_StressUnits.listCount() > 0) index = 0;
  if (index >= 0) CMB_StressUnits.setListIndex(index);
  ClearFit();
  show(ui::Modal, owner);
}

// Gives the line's raw coefficients in the entered stress units: index 0 the intercept, index 1
// the slope. For a power law the intercept is log10 of K, not K itself. Without a valid fit, or
// for a curve other than 1, the result is 0.
float RheologicalDataForm::Constants(std::int16_t index, std::int16_t curve) const {
  if (curve != 1 || !fitted_) return 0.0f;
  return index == 0 ? constant0_ : index == 1 ? constant1_ : 0.0f;
}

void RheologicalDataForm::ClearFit() {
  fitted_ = false;
  constant0_ = constant1_ = 0.0f;
  KPowerLaw_lbm_p_sec_ft = nPowerLaw = RcBingham_lbm_p_sec_ft = SyBinghamPsia = 0;
  LBL_Result.setCaption("");
  BTN_OK.setEnabled(false);
}

// Clears the old fit first and stores results only after the checks have passed, so a false return
// leaves all constants at 0 and OK disabled.
bool RheologicalDataForm::FitConstants() {
  ClearFit();
  const std::string stressUnits = CMB_StressUnits.text();
  CRawDataSet data;
  data.TransferDataFromGrid(GRD_Data, 1, 1, true);
  data.XUnits = kRateUnits;
  data.SetYUnits(1, stressUnits);
  // Sums of the least-squares line y = a + b x over the usable points.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  std::int32_t count = 0;
  for (std::int16_t i = 1; i <= data.NumDataPoints(); ++i) {
    const double rate = data.XValue(i);
    const double stress = data.YValue(i, 1);
    // Rows without a usable rate or stress are skipped and not counted, whereas a value out of
    // range below ends the whole fit.
    if (!std::isfinite(rate) || !std::isfinite(stress) || stress == static_cast<double>(CRawDataSet::EmptyMark())) continue;
    if (kind_ == kPowerLaw && !(rate > 0.0 && stress > 0.0)) {
      COMMON::ShowMessage("A power law fit needs shear rates and shear stresses greater than zero.",
                          COMMON::kMsgExclamation);
      return false;
    }
    if (kind_ == kBingham && (rate < 0.0 || stress < 0.0)) {
      COMMON::ShowMessage("Shear rates and shear stresses cannot be negative.", COMMON::kMsgExclamation);
      return false;
    }
    // Logarithms turn stress = K x rate^n into the line log(stress) = log(K) + n x log(rate), so
    // both kinds share the same sums. This is why a power law cannot accept zeros, while a Bingham
    // fit can.
    const double x = kind_ == kPowerLaw ? std::log10(rate) : rate;
    const double y = kind_ == kPowerLaw ? std::log10(stress) : stress;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
    ++count;
  }
  if (count < 2) {
    COMMON::ShowMessage("Enter at least two points of shear rate and shear stress.", COMMON::kMsgExclamation);
    return false;
  }
  const double n = static_cast<double>(count);
  const double spread = n * sxx - sx * sx;
  // The spread is zero when all x are equal, as with rates 10 and 10: 2 x 200 - 20 x 20 = 0, and
  // the slope would divide by it. The tolerance scales with the data, and the 1.0 keeps it above
  // zero when every x is 0. The negated test also rejects NaN.
  if (!(std::fabs(spread) > 1e-12 * (sxx * n + 1.0))) {
    COMMON::ShowMessage("The shear rates must not all be the same.", COMMON::kMsgExclamation);
    return false;
  }
  // Bingham points (0, 5) and (10, 25) give sums 10, 30, 100 and 250 and a spread of 100, so the
  // slope is (500 - 300) / 100 = 2 and the intercept (30 - 2 x 10) / 2 = 5.
  const double slope = (n * sxy - sx * sy) / spread;
  const double intercept = (sy - slope * sx) / n;
  // One stress unit in psia (the units are absolute: a plain factor).
  const double psiaPerUnit = Units::ConvertPressure(1.0f, stressUnits, "psia");
  if (kind_ == kPowerLaw) {
    // The power of ten undoes the logarithm, giving K in the entered stress units, which then goes
    // through psia to lbm/(ft s2). It can overflow, hence the finite check.
    const double k = std::pow(10.0, intercept) * psiaPerUnit / kPsiaPerLbmPerFtSec2;
    if (!(slope > 0.0) || !std::isfinite(k) || !(k > 0.0)) {
      COMMON::ShowMessage("The data do not give a power law with a positive n.", COMMON::kMsgExclamation);
      return false;
    }
    KPowerLaw_lbm_p_sec_ft = k;
    nPowerLaw = slope;
  } else {
    // An intercept of exactly 0 passes and gives a yield stress of 0.
    if (!(slope > 0.0) || intercept < 0.0) {
      COMMON::ShowMessage("The data do not give a positive coefficient of rigidity and yield stress.",
                          COMMON::kMsgExclamation);
      return false;
    }
    // The slope is stress per 1/s, so dividing by the psia factor leaves lbm/(ft s), while the
    // yield stress stays in psia.
    RcBingham_lbm_p_sec_ft = slope * psiaPerUnit / kPsiaPerLbmPerFtSec2;
    SyBinghamPsia = intercept * psiaPerUnit;
  }
  constant0_ = static_cast<float>(intercept);
  constant1_ = static_cast<float>(slope);
  fitted_ = true;
  rawData_->CopyMeFrom(data);
  const bool viscosityUnit = CommonStrings::IsTextSpecified(viscosityUnits_);
  // The viscosity unit affects only the caption; the members keep lbm/s-ft.
  const double shownFactor = viscosityUnit ? Units::BaseToViscosityFactor(viscosityUnits_) : 1.0;
  const std::string shownUnits = viscosityUnit ? viscosityUnits_ : "lbm/s-ft";
  if (kind_ == kPowerLaw) {
    LBL_Result.setCaption("K = " + CommonNumbers::NumberToText(static_cast<float>(KPowerLaw_lbm_p_sec_ft * shownFactor)) + " " +
                          shownUnits + ", n = " + CommonNumbers::NumberToText(static_cast<float>(nPowerLaw)));
  } else {
    LBL_Result.setCaption("Rc = " + CommonNumbers::NumberToText(static_cast<float>(RcBingham_lbm_p_sec_ft * shownFactor)) + " " +
                          shownUnits + ", Sy = " + CommonNumbers::NumberToText(static_cast<float>(intercept)) + " " + stressUnits);
  }
  BTN_OK.setEnabled(true);
  return true;
}
