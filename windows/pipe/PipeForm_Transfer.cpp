// The pipe window's data transfer: the unit and choice lists, the filling of every page from
// the window's pipe, the writing of every page back into it, and the checks run on OK.
#include <algorithm>
#include <cstddef>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::Number;
using PipeFormFields::IsBlank;
using PipeFormFields::NumberText;
using PipeFormFields::SameText;

// The first four kinds of combo row used here carry meaning by position as well as by text.
// ShowDataOnForm and XferDataFromForm rely on the row order set up in this method, so reordering a
// list changes what saved pipes mean.
void PipeForm::SetupUnitCombos() {
  Units::FillUnitsList(CMB_Length, Units::kLength);
  Units::FillUnitsList(CMB_ElevationUnits, Units::kLength);
  Units::FillUnitsList(CMB_InnerDiameterUnits, Units::kDiameter);
  Units::FillUnitsList(CMB_FrictionUnits, Units::kDiameter);
  Units::FillUnitsList(CMB_NonCylinder1Units, Units::kDiameter);
  Units::FillUnitsList(CMB_NonCylinder2Units, Units::kDiameter);
  // The row index of each kind is what the pipe stores as InitialFlowType: 0 for volumetric, 1 for
  // mass, 2 for velocity. The three strings must keep this order.
  CMB_FlowParameterType.clear();
  for (const char* kind : {"Volumetric Flow Rate", "Mass Flow Rate", "Velocity"}) CMB_FlowParameterType.addItem(kind);
  CMB_FlowParameterType.setListIndex(0);
  PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
  FillHeatTransferModels();
  PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
  PIPEMod::FillMaterialCombo(CMB_Material, true, false);
  CMB_NumIntermediateElevations.clear();
  // A preference of zero or less falls back to 100 rows. Row 0 reads "1", so the count shown is
  // one more than the list index.
  const int most = COMPDATA::GeneralPrefs.MaxDataPointsInTables > 0 ? COMPDATA::GeneralPrefs.MaxDataPointsInTables : 100;
  for (int i = 1; i <= most; ++i) CMB_NumIntermediateElevations.addItem(std::to_string(i));
}

// Pipes are counted from 1, so slot 0 of PipeList is skipped. The loop stops at NumPipes or at the
// end of the vector, whichever comes first, and empty slots are passed over.
void PipeForm::FillNameList() {
  CMB_Name.clear();
  std::vector<std::string> names;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i)
    if (const CPipe* p = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) names.push_back(p->Name());
  // Sorting on the upper-case form puts names that differ only in case side by side. The loop
  // below depends on that, because it compares each name with just the one before it: "Main",
  // "Aux", "MAIN" sorts to "Aux" followed by the two spellings of Main.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CommonStrings::ToUpper(a) < CommonStrings::ToUpper(b); });
  for (std::size_t i = 0; i < names.size(); ++i)
    if (i == 0 || !SameText(names[i], names[i - 1])) CMB_Name.addItem(names[i]);
  // The text is set last, so the box ends up with this pipe's own name whether or not the list
  // holds it.
  CMB_Name.setText(FormPipeObj->Name());
}

// Loads the controls from FormPipeObj, which is read here through a const reference.
// XferDataFromForm is the reverse path, so a change to how a value is shown usually needs a
// matching change there.
void PipeForm::ShowDataOnForm() {
  const CPipe& pipe = *FormPipeObj;
  FillNameList();
  EditRow = EditCol = 0;
  ClearOptimizationChoice();
  TXT_Length.setText("");
  // The length stays blank unless its unit is found in the list and the pipe has at least one
  // segment. A number is therefore not shown beside a unit it was not stored in.
  const bool lengthUnit = CommonControls::SelectComboItemByText(CMB_Length, pipe.LengthUnits());
  if (lengthUnit && pipe.NumLengthSegments() >= 1) TXT_Length.setText(NumberText(pipe.LengthTotal()));
  TXT_TotalLosses.setText("");
  ShowSizeData(pipe, true, 0);
  FormLossString.clear();
  if (pipe.Losses > 0) TXT_TotalLosses.setText(NumberText(pipe.Losses));
  // The loss string is loaded after the total is written to its box, so the pipe's own string is
  // what remains whatever happens while the text is being set.
  FormLossString = pipe.PipeLossString();

  if (CommonStrings::IsTextSpecified(pipe.InitialFlowUnits)) {
    // Going through -1 makes the next assignment a real change of index even when the same kind
    // was already selected. The clamp keeps a stored type inside the three rows, so 5 selects row
    // 2.
    CMB_FlowParameterType.setListIndex(-1);
    CMB_FlowParameterType.setListIndex(std::clamp<int>(pipe.InitialFlowType, 0, 2));
    if (!CommonControls::SelectComboItemByText(CMB_InitialFlowUnits, pipe.InitialFlowUnits)) OnFlowParameterTypeClick();
    TXT_InitialFlow.setText(CommonNumbers::NumberToText(pipe.InitialFlow));
  } else {
    CMB_FlowParameterType.setListIndex(-1);
    CMB_FlowParameterType.setListIndex(0);
    TXT_InitialFlow.setText("");
  }

  ShowOptimizationPage();
  if (COMPDATA::SysProps.PropertyVariation == 1) ShowFluidData();
  if (heatTransferModel_) ShowHeatTransferPage();
  else ShowInsulationFrame();

  // Both options are cleared first, so a condition other than 0 or 1, such as -1, leaves neither
  // selected.
  OPT_SpecialCondition[0].setValue(false);
  OPT_SpecialCondition[1].setValue(false);
  if (pipe.SpecialCondition() == 0) OPT_SpecialCondition[0].setValue(true);
  else if (pipe.SpecialCondition() == 1) OPT_SpecialCondition[1].setValue(true);

  // Box i stands for the bit 1, 2, 4 or 8 at the same position. The saving code uses an identical
  // table, and the two must stay in step.
  const std::int16_t bits[] = {1, 2, 4, 8};
  for (int i = 0; i < 4; ++i) CHK_ShowOnWorkspace[i].setValue(pipe.IsTextShownOnWksp(bits[i]) ? 1 : 0);

  // A negative thickness means the default is used. Other values are stored counting from 1 while
  // the list counts from 0, so 3 selects row 2. The clamp limits the row to 0 through 9, so 0
  // shows the first row and 12 the tenth.
  if (pipe.PipeThickness < 0) {
    OPT_SizeDefaults[0].setValue(true);
    CMB_PipeThickness.setEnabled(false);
    LBL_PipeThickness.setEnabled(false);
    LIN_Sample.setEnabled(false);
  } else {
    OPT_SizeDefaults[1].setValue(true);
    CMB_PipeThickness.setListIndex(std::clamp<int>(pipe.PipeThickness - 1, 0, 9));
  }
  // Negative again means the default. A specific colour is held in the label's background, which
  // is where XferDataFromForm reads it back.
  if (pipe.PipeColor < 0) {
    OPT_ColorDefaults[0].setValue(true);
    BTN_SetColors.setEnabled(false);
    LBL_PipeColor.setEnabled(false);
  } else {
    OPT_ColorDefaults[1].setValue(true);
    LBL_PipeColor.setBackColor(static_cast<ui::Color>(pipe.PipeColor));
  }

  // A factor that is zero or negative is shown as 1, the same value that a blank box is saved as.
  TXT_DesignFactorPipe.setText(pipe.DesignFactor > 0 ? NumberText(pipe.DesignFactor) : "1");
  TXT_DesignFactorPipeLosses.setText(pipe.DesignFactorLosses > 0 ? NumberText(pipe.DesignFactorLosses) : "1");
  if (heatTransferModel_)
    TXT_DesignFactorHeatTransfer.setText(pipe.DesignFactorHeatTransfer > 0 ? NumberText(pipe.DesignFactorHeatTransfer) : "1");

  // Zero or less stands for scaling switched off. No separate flag is stored on the pipe.
  if (pipe.ScalingFactor > 0) {
    CHK_Scaling.setValue(1);
    TXT_ScalingFactor.setText(NumberText(pipe.ScalingFactor));
  } else {
    CHK_Scaling.setValue(0);
    CommonControls::SetTextBoxEnabled(TXT_ScalingFactor, false, true, true);
    LBL_Scaling2.setEnabled(false);
  }
  TXT_ParallelPipes.setText(pipe.NumParallelPipes() < 2 ? "1" : std::to_string(pipe.NumParallelPipes()));

  // The alerts_ vector and the visible list are filled together, skipping null limits in both, so
  // row n of the list describes alerts_[n]. Saving reads the vector, not the list text.
  alerts_.clear();
  LST_DefinedDL.clear();
  for (std::int16_t i = 1; i <= pipe.NumDesignLimits(); ++i)
    if (const CDesignLimit* limit = pipe.DesignLimit(i)) {
      alerts_.push_back({limit->Parameter, limit->MinMax, limit->Value, limit->Units});
      LST_DefinedDL.addItem(DesignAlertText(limit->Parameter, limit->MinMax, limit->Value, limit->Units));
    }

  std::string marker;
  TXT_Notes.setText(CommonStrings::DecodeLineBreaks(pipe.Notes, marker, false));
  ShowElevations();
  RefreshTabMarks();
}

// Writes the pages into FormPipeObj without checking the entries; that is the work of
// CheckFormData. Each comparison that raises LabelsChanged needs the old value, so it has to come
// before the assignment that replaces it.
void PipeForm::XferDataFromForm() {
  CPipe& pipe = *FormPipeObj;
  // The labels-changed flag is not cleared here: a transfer made earlier in the visit (for the
  // Status page or Same As) compared against the window's pipe and may have been the only one to
  // see the change, which OK must still draw.
  const std::int16_t oldCondition = pipe.SpecialCondition();
  // The load flag is raised just for the number change and must be lowered again straight after,
  // so no early exit belongs between the two calls.
  pipe.SetLoadFlagForObj(true);
  if (CurrentPipeIndex > 0) pipe.SetNumber(CommonNumbers::ParseIntegerValue(TXT_PipeNumber.text()));
  pipe.SetLoadFlagForObj(false);

  const std::string name = CMB_Name.text();
  // The question is asked only when the pipe was still called "Pipe", has now been renamed, and
  // its name box is not ticked. It must come before SetName, which replaces the old name, and
  // before the boxes are gathered into ShowNameNum, so that a tick made here is saved.
  if (!SameText(name, pipe.Name()) && SameText(pipe.Name(), "Pipe") && CHK_ShowOnWorkspace[1].value() != 1 &&
      formUsage_ == 0) {
    if (COMMON::ShowMessageBox("Do you want to display the pipe name on the Workspace?", 4 + COMMON::kMsgQuestion) == 6)
      CHK_ShowOnWorkspace[1].setValue(1);
  }
  // This is an exact comparison, unlike the SameText test above, so any change of spelling marks
  // the labels for drawing.
  if (name != pipe.Name()) GLOBAL::LabelsChanged = true;
  pipe.SetName(name);

  // Old segments are dropped first, so the typed length replaces them instead of adding to them. A
  // length of 120 becomes one segment of 120. With a blank length, or with the elevation box
  // ticked, no segment is added at this step.
  pipe.ClearAllLengthSegments();
  if (IsBlank(TXT_Length)) {
    pipe.SetLengthUnits("None");
  } else {
    pipe.SetLengthUnits(CommonStrings::TrimBlanks(CMB_Length.text()));
    if (CHK_UsePipeElev.value() != 1) {
      pipe.AddLengthSegment(Number(TXT_Length), 0.0f);
      pipe.SetBeginElevation(0.0f);
    }
  }
  XferSizeData(pipe, true);

  if (!IsBlank(TXT_InitialFlow)) {
    pipe.InitialFlow = CommonNumbers::ParseDoubleValue(TXT_InitialFlow.text());
    pipe.InitialFlowUnits = CommonStrings::TrimBlanks(CMB_InitialFlowUnits.text());
    // With no kind selected the index is -1, which is raised to 0 and saved as volumetric flow.
    pipe.InitialFlowType = static_cast<std::int16_t>(std::max(0, CMB_FlowParameterType.listIndex()));
  } else {
    pipe.InitialFlow = 0.0;
    pipe.InitialFlowUnits = "None";
    pipe.InitialFlowType = COMPDATA::InputPrefs.FlowRateType;
  }

  const std::int16_t variation = COMPDATA::SysProps.PropertyVariation;
  if (variation == 0 || variation == 1) SaveInsulationFrame();
  if (variation == 1) SaveFluidData();
  if (heatTransferModel_) SaveHeatTransferPage();
  // The resistance order is updated after the insulation and heat transfer pages are saved, so
  // that it works on the new data.
  if (variation != 1) pipe.UpdateHTResistanceOrder();
  SaveOptimizationPage();

  // A condition of -1 is kept as it is. For other pipes the first option gives 0, and anything
  // else gives 1.
  if (pipe.SpecialCondition() != -1) pipe.SetSpecialCondition(OPT_SpecialCondition[0].value() ? 0 : 1);

  const std::int16_t oldShow = pipe.ShowNameNum;
  std::int16_t show = 0;
  const std::int16_t bits[] = {1, 2, 4, 8};
  // The ticked boxes are combined into one number: the first and third together give 1 | 4 = 5.
  for (int i = 0; i < 4; ++i)
    if (CHK_ShowOnWorkspace[i].value() == 1) show = static_cast<std::int16_t>(show | bits[i]);
  pipe.ShowNameNum = show;
  // A tick in either of the last two boxes marks the labels as changed on every transfer, even
  // with the flags unchanged. The first two boxes count only when they alter the flags.
  if (CHK_ShowOnWorkspace[2].value() == 1 || CHK_ShowOnWorkspace[3].value() == 1 || show != oldShow)
    GLOBAL::LabelsChanged = true;

  // The list row is turned back into a value counting from 1, so row 4 is saved as 5 and no
  // selection as 1. The default choice is saved as -1.
  const std::int16_t thickness =
      OPT_SizeDefaults[1].value() ? static_cast<std::int16_t>(std::max(0, CMB_PipeThickness.listIndex()) + 1) : -1;
  if (thickness != pipe.PipeThickness) GLOBAL::LabelsChanged = true;
  pipe.PipeThickness = thickness;
  const std::int32_t colour = OPT_ColorDefaults[1].value() ? static_cast<std::int32_t>(LBL_PipeColor.backColor()) : -1;
  if (colour != pipe.PipeColor) GLOBAL::LabelsChanged = true;
  pipe.PipeColor = colour;

  pipe.DesignFactor = IsBlank(TXT_DesignFactorPipe) ? 1.0f : Number(TXT_DesignFactorPipe);
  pipe.DesignFactorLosses = IsBlank(TXT_DesignFactorPipeLosses) ? 1.0f : Number(TXT_DesignFactorPipeLosses);
  if (heatTransferModel_)
    pipe.DesignFactorHeatTransfer = IsBlank(TXT_DesignFactorHeatTransfer) ? 1.0f : Number(TXT_DesignFactorHeatTransfer);
  // Clearing the tick stores 0 even if a factor is still typed in the box, and 0 reads back as
  // scaling off.
  pipe.ScalingFactor = CHK_Scaling.value() == 1 && !IsBlank(TXT_ScalingFactor) ? Number(TXT_ScalingFactor) : 0.0f;
  pipe.SetNumParallelPipes(IsBlank(TXT_ParallelPipes) ? 1 : CommonNumbers::ParseLongValue(TXT_ParallelPipes.text()));

  // The pipe's limits are rebuilt in full from alerts_, so limits removed from that vector
  // disappear from the pipe here.
  pipe.ClearAllDesignLimits();
  for (const Alert& a : alerts_) pipe.AddDesignLimit(a.parameter, a.minMax, a.value, a.units);
  std::string marker;
  pipe.Notes = CommonStrings::EncodeLineBreaks(TXT_Notes.text(), marker, false);
  pipe.Losses = IsBlank(TXT_TotalLosses) ? 0.0f : Number(TXT_TotalLosses);
  pipe.SetPipeLossString(FormLossString);

  SaveElevations();
  // The condition is compared at the very end, so a change made by any of the saving steps above
  // is noticed, not just one made by the option buttons.
  if (pipe.SpecialCondition() != oldCondition) GLOBAL::LabelsChanged = true;
}

// Failures are kept in two places: the DataCheckOK member, which guards the later checks, and the
// local error flag, which does not stop most of them. Both must be good for the result to be true,
// so a caller should use the return value and not the member alone.
bool PipeForm::CheckFormData() {
  DataCheckOK = true;
  bool error = false;
  if (CurrentPipeIndex >= 1 && !CheckPipeNumber()) DataCheckOK = false;
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  // A refused number only sets the error flag, so the checks after it still run and show their own
  // messages; a refused pipe number, diameter, friction, loss factor or geometry stops the later ones.
  if (DataCheckOK) CommonControls::ValidateNumericEntry(TXT_Length, "Pipe Length", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  // This handler's result is not returned here, so a refused diameter has to arrive through
  // DataCheckOK, which the next line tests.
  if (DataCheckOK) OnDiameterLostFocus();
  if (DataCheckOK && !CheckFrictionBox()) DataCheckOK = false;
  // The factor and parallel pipe checks are not guarded by DataCheckOK, so they run even after a
  // refused pipe number or diameter.
  CommonControls::ValidateNumericEntry(TXT_DesignFactorPipe, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorPipeLosses, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, error,
                                       false);
  if (heatTransferModel_)
    CommonControls::ValidateNumericEntry(TXT_DesignFactorHeatTransfer, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, error,
                                         false);
  // The lower limit of 0 is allowed and the upper limit of 100 is excluded. The entry is checked
  // only while scaling is ticked, because otherwise 0 is saved whatever the box holds.
  if (CHK_Scaling.value() == 1)
    CommonControls::ValidateNumericEntry(TXT_ScalingFactor, "Scaling Factor", 0, kLimitAllowed, 100, kLimitExcluded, error,
                                         false);
  CommonControls::ValidateNumericEntry(TXT_ParallelPipes, "Number of Parallel Pipes", 0, kLimitExcluded, 0, kNoMaximum, error,
                                       false);
  if (DataCheckOK && !CheckTotalLosses()) DataCheckOK = false;
  if (DataCheckOK) {
    // The table pairs a geometry code with the names used in messages for the two dimension boxes.
    // A code without a row gets no dimension check, and a null second name means that only the
    // first box is used.
    const std::int16_t geometry = GetGeometryCode();
    const struct {
      std::int16_t geometry;
      const char* first;
      const char* second;
    } labels[] = {{1, "Outer Pipe ID", "Inner Pipe OD"}, {2, "Flow Area", "Wetted Perimeter"}, {3, "Coil Diameter", nullptr},
                  {4, "Duct Width", "Duct Height"}};
    // The dimensions are compared only once both passed their own checks.
    bool dimensionRefused = false;
    for (const auto& l : labels) {
      if (l.geometry != geometry) continue;
      CommonControls::ValidateNumericEntry(TXT_NonCylinder1, l.first, 0, kLimitExcluded, 0, kNoMaximum, dimensionRefused, false);
      if (l.second)
        CommonControls::ValidateNumericEntry(TXT_NonCylinder2, l.second, 0, kLimitExcluded, 0, kNoMaximum, dimensionRefused,
                                             false);
    }
    if (dimensionRefused) error = true;
    // The boxes can have different units, so both sizes are converted before they are compared. An
    // outer pipe of 4 inches is about 0.33 feet and is refused with an inner pipe of 0.5 feet.
    // Equal sizes are refused too, and a blank box skips the test.
    if (!dimensionRefused && geometry == 1 && !IsBlank(TXT_NonCylinder1) && !IsBlank(TXT_NonCylinder2) &&
        DiameterFeet(TXT_NonCylinder2, CMB_NonCylinder2Units) >= DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                             COMMON::kMsgExclamation);
      DataCheckOK = false;
    }
    // For this geometry the tube size comes from the ordinary inner diameter box, and the first
    // dimension box holds the coil diameter. Equal diameters are refused as well.
    if (!dimensionRefused && geometry == 3 && !IsBlank(TXT_NonCylinder1) && !IsBlank(TXT_InnerDiameter) &&
        DiameterFeet(TXT_InnerDiameter, CMB_InnerDiameterUnits) >= DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("A tube diameter greater than a coil diameter is not physically meaningful. Please select a tube "
                             "diameter that is smaller than the coil diameter.",
                             COMMON::kMsgExclamation);
      DataCheckOK = false;
    }
  }
  if (DataCheckOK && HasInternalInsulation()) {
    if (CurrentPipeIndex > 0 && InternalInsulationTooThick()) {
      COMMON::Beep();
      COMMON::ShowMessageBox("The internal insulation thickness entered is greater than the inside pipe dimensions. Please "
                             "change the internal insulation thickness.",
                             COMMON::kMsgExclamation);
      DataCheckOK = false;
    }
    // This test does not depend on the thickness test above, so both messages can appear in one
    // pass.
    if (CHK_Scaling.value() == 1) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Cannot model internal insulation and pipe scaling at the same time.", COMMON::kMsgExclamation);
      DataCheckOK = false;
    }
  }
  // The ambient temperature is checked only when everything before it has passed and its box is
  // visible. Heat transfer models 3 and 4 skip the check.
  if (DataCheckOK && !error && TXT_TAmb.visible()) {
    const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
    bool failed = false;
    if (model != 3 && model != 4) Junction::ValidateTemperatureEntry(TXT_TAmb, CMB_TAmbUnits, failed);
    if (failed) DataCheckOK = false;
  }
  return DataCheckOK && !error;
}
