// The adjustment of the solution tolerances and the goal-seek gradient step offered after a goal
// seek and control run whose goals were not met.
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "output/GRAPHICS.h"
#include "output/OUTPUT.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace OUTPUT {

namespace {

constexpr double kVrkCloseRatio = 0.99999;

bool VrkClose(double a, double b) { return CommonNumbers::AreValuesClose(a, b, kVrkCloseRatio); }

bool VrkAtOrBelow(double value, double limit) { return value < limit || VrkClose(value, limit); }

// The smaller of a tolerance and the smallest so far; a special value gives way.
double VrkSmaller(float tolerance, double smallest) {
  if (!COMMON::IsValuePresent(tolerance)) return smallest;
  return tolerance < smallest ? static_cast<double>(tolerance) : smallest;
}

}  // namespace

VrkAdjustmentProposal ProposeVrkAdjustment(const SolutionControlData& control, bool heatTransfer,
                                           double gradientStep) {
  VrkAdjustmentProposal proposal;
  const bool flowUsed = control.FlowTolType != 0;
  const bool presUsed = control.PresTolType != 0;
  const bool tempUsed = control.TempTolType != 0 && heatTransfer;
  if (flowUsed || presUsed || tempUsed) {
    double smallest = 1.0e30;
    double previous = -1.0;
    bool equal = true;
    if (flowUsed) {
      smallest = VrkSmaller(control.FlowRelTol, smallest);
      previous = control.FlowRelTol;
    }
    if (presUsed) {
      smallest = VrkSmaller(control.PresRelTol, smallest);
      equal = true;
      if (previous > 0) equal = VrkClose(control.PresRelTol, previous);
      previous = control.PresRelTol;
    }
    if (tempUsed) {
      smallest = VrkSmaller(control.TempRelTol, smallest);
      if (previous > 0) equal = equal && VrkClose(control.TempRelTol, previous);
    }
    if (!equal) {
      proposal.ToleranceProposed = true;
      proposal.Tolerance = smallest;
    } else if (!VrkAtOrBelow(smallest, 1.0e-6)) {
      proposal.ToleranceProposed = true;
      if (VrkAtOrBelow(smallest, 1.0e-5))
        proposal.Tolerance = 1.0e-6;
      else if (VrkAtOrBelow(smallest, 1.0e-4))
        proposal.Tolerance = 1.0e-5;
      else
        proposal.Tolerance = 1.0e-4;
    }
  }
  if (VrkClose(gradientStep, 0.01))
    proposal.GradientStep = 0.005;
  else if (VrkClose(gradientStep, 0.005))
    proposal.GradientStep = 0.001;
  else
    proposal.GradientStep = 0.01;
  return proposal;
}

bool OfferVrkParameterAdjustment(std::int32_t vrkMode, double& gradientStep) {
  if (vrkMode != 1) return false;
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return false;
  SolutionControlData& control = COMPDATA::SolutionControl;
  const bool heatTransfer = IsHeatTransferModel();
  const VrkAdjustmentProposal proposal = ProposeVrkAdjustment(control, heatTransfer, gradientStep);

  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Goal Seek & Control Parameter Adjustment");
  box.SetShowCancel(-1);
  box.SetShowRemember(0);
  box.SetHelpID(4002);
  box.LBL_GeneralOptions.setCaption(
      std::string("Adjustments can be made here to Solution Control Tolerances and Goal Seek && Control numerical "
                  "parameters. To change these manually") +
      " use the Solution Control window or Goal Seek && Control Manager.");
  box.OPT_GeneralOptions[0].setCaption("Change Gradient Finite Difference Step Size to: " +
                                       CommonNumbers::NumberToText(proposal.GradientStep));
  if (proposal.ToleranceProposed) {
    box.NumOptions = 3;
    box.OPT_GeneralOptions[1].setCaption("Change All Solution Control Relative Tolerances to: " +
                                         CommonNumbers::NumberToText(proposal.Tolerance));
    box.OPT_GeneralOptions[2].setCaption("Change Both");
    box.OPT_GeneralOptions[2].setValue(true);
  } else {
    box.NumOptions = 1;
    box.OPT_GeneralOptions[0].setValue(true);
  }
  box.ArrangeForm(true);
  COMMON::Beep();
  backend->services().setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal);
  const bool cancelled = box.CancelProp != 0;
  const std::int16_t chosen = box.OptChosen;
  box.unload();
  if (cancelled || chosen < 0) return false;

  if (chosen == 0 || chosen == 2) gradientStep = proposal.GradientStep;
  if ((chosen == 1 || chosen == 2) && proposal.ToleranceProposed) {
    const auto tolerance = static_cast<float>(proposal.Tolerance);
    control.FlowRelTol = tolerance;
    control.PresRelTol = tolerance;
    if (heatTransfer) control.TempRelTol = tolerance;
  }
  bool clearCancelled = false;
  GRAPHICS::ClearScenarioResults(0, true, false, clearCancelled, true);
  return true;
}

}  // namespace OUTPUT
