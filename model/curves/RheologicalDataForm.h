#pragma once
// RheologicalDataForm ("Rheological Data"): measured shear rates and shear stresses of a
// non-Newtonian fluid and the least-squares fit of a power law (stress = K rate^n) or a Bingham
// plastic (stress = Sy + Rc rate) to them. The caller shows it with ShowRheologicalData, reads
// Cancelled when it hides and, unless cancelled, the fitted constants and the data set.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CRawDataSet;

class RheologicalDataForm : public ui::Form {
 public:
  static constexpr std::int16_t kPowerLaw = 0, kBingham = 1;

  explicit RheologicalDataForm(ui::Backend& backend);
  ~RheologicalDataForm() override;

  // Shows the window modally for a fit of kind (kPowerLaw or kBingham), starting from the points
  // of previous (may be null or empty). The fitted K or Rc is shown in viscosityUnits; the
  // stress column starts in stressUnits when that is an absolute pressure unit.
  void ShowRheologicalData(ui::Form* owner, std::int16_t kind, const CRawDataSet* previous,
                           const std::string& viscosityUnits, const std::string& stressUnits);

  // ---- results read by the caller ----
  bool Cancelled = true;
  // The fitted constants in solver units: K and Rc in lbm/s-ft, Sy in psia.
  double KPowerLaw_lbm_p_sec_ft = 0, nPowerLaw = 0, RcBingham_lbm_p_sec_ft = 0, SyBinghamPsia = 0;
  // The points of the fit: X shear rate (1/s), Y group 1 shear stress in the stress unit.
  const CRawDataSet& RawData() const { return *rawData_; }
  // The fitted line in the data's own units, constants 0 and 1 of curve 1: power law
  // log10(stress) = c0 + c1 log10(rate); Bingham plastic stress = c0 + c1 rate.
  float Constants(std::int16_t index, std::int16_t curve) const;

  // Reads the table and fits it; false (with a message) when the points allow no fit.
  bool FitConstants();

  ui::Label LBL_Info{*this, "LBL_Info"};
  ui::Label LBL_StressUnits{*this, "LBL_StressUnits", "Shear Stress &Units:"};
  ui::ComboBox CMB_StressUnits{*this, "CMB_StressUnits"};
  ui::FlexGrid GRD_Data{*this, "GRD_Data"};
  ui::CommandButton BTN_Fit{*this, "BTN_Fit", "&Fit Constants"};
  ui::Label LBL_Result{*this, "LBL_Result"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};

 private:
  void ClearFit();
  std::int16_t kind_ = kPowerLaw;
  std::string viscosityUnits_;
  bool fitted_ = false;
  float constant0_ = 0.0f, constant1_ = 0.0f;
  std::unique_ptr<CRawDataSet> rawData_;
};
