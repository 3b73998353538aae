/*
 * Runs the window in which the fluid, viscosity model and system data are edited, for the whole
 * model, one pipe or a pipe group. The three openings save COMPDATA::SysProps in SavedSysProps,
 * choose CurrentFluidObj and UsageMode, fill the controls and then show the window modally. While
 * it is open the shared record itself is the working copy, so OK checks and stores the entries and
 * Cancel must copy the saved record back. Handlers are attached in the constructor, and many of
 * them test IsLoading so that filling controls does not count as input. Cancelled carries the
 * outcome after the window is hidden.
 */
#include "windows/SystemPropertiesForm.h"

#include <utility>
#include <initializer_list>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "windows/SystemPropertiesSupport.h"

using namespace sysprops;

namespace {

// One help topic per opening; the opening puts its number in helpContext_, which OnHelp uses for
// both the button and F1.
constexpr int kSystemHelp = 551, kPipeHelp = 585, kGroupHelp = 596;

// The id links a menu entry to CopyFromParent, which accepts 1 to 5 and derives the copy level
// from it, and to OnLoad, which shows or hides entries 2 and 4. Renumbering has to be done in all
// three places.
struct ParentTool {
  int id;
  const char* caption;
};
constexpr ParentTool kParentTools[] = {
    {1, "Fluid Data"}, {2, "Viscosity Model Data"}, {3, "System Data"}, {4, "Slurry Data"}, {5, "All Data"}};

}  // namespace

SystemPropertiesForm::SystemPropertiesForm(ui::Backend& backend)
    : Form(backend, "SystemPropertiesForm", "System Properties"), localRheologicalData_(std::make_unique<CRawDataSet>()) {
  // The form sees keys before the focused control does, which lets OnKeyDown handle its shortcuts
  // wherever the focus is.
  keyPreview = true;
  // These first choices are made before the Click handlers are attached further down, so they
  // start no property calculation.
  OPT_PropertyAccuracy[0].setValue(true);
  OPT_MixtureFraction[0].setValue(true);
  // Element 0 of these control arrays is hidden and is not placed by Arrange; the elements in use
  // start at 1.
  LBL_ViscModelValue[0].setVisible(false);
  TXT_ViscModelValue[0].setVisible(false);
  CMB_ViscModelUnits[0].setVisible(false);
  CHK_NonNewtonianCorrectionToLosses[0].setVisible(false);
  LBL_PropNote.wordWrap = true;
  LBL_TempRange.setVisible(false);
  LVW_AvailableFluids.columns = {{"Name", 4200}};
  WireSlurryPage();
  Arrange();

  // The toolbar serves as the holder of a popup menu. Tools are registered with the bar and listed
  // in the band by id, and the bar itself stays hidden.
  ui::Band& band = ABR_Local.addBand("Same As Parent", ui::BandType::Popup);
  for (const ParentTool& t : kParentTools) {
    ABR_Local.addTool(t.id, t.caption);
    band.tools.push_back(t.id);
  }
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { CopyFromParent(tool.id); };

  Load = [this] { OnLoad(); };
  Activate = [this] { OnActivate(); };
  KeyDown = [this](int& key, int shift) { OnKeyDown(key, shift); };
  DblClick = [this] { ToggleHighlight(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { OnHelp(); };
  BTN_SameAsParent.Click = [this] { OnSameAsParent(); };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { OnSameAsParent(); };
  BTN_EditFluids.Click = [this] { OnEditFluids(); };
  // Closing from the title bar is turned into Cancel: the working record is restored and the
  // unload is stopped, so the window is hidden instead of destroyed. An unload from code, or of a
  // hidden window, goes through without restoring anything.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      OnCancel();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };

  OPT_Database.Click = [this](int i) { OnSourceClick(i); };
  LVW_AvailableFluids.ItemClick = [this](ui::ListView::Item&) { OnListClick(); };
  // A press anywhere over the list or the tree counts as a click on the item or node selected.
  LVW_AvailableFluids.MouseDown = [this](int, int, ui::Twips, ui::Twips) {
    // The check keeps a press on a list without a selection from being handled as a click on an
    // item.
    if (SelectedListItem() > 0) OnListClick();
  };
  TVW_ProjectFluids.MouseDown = [this](int, int, ui::Twips, ui::Twips) {
    if (ui::TreeView::Node* node = TVW_ProjectFluids.selected()) OnNodeClick(*node);
  };
  LVW_AvailableFluids.ColumnClick = [this](int column) { LVW_AvailableFluids.sortByColumn(column); };
  // A double click does what the Add button does, so it respects the button's enabled state as
  // well.
  LVW_AvailableFluids.DblClick = [this] {
    if (BTN_Add.enabled()) OnAdd();
  };
  BTN_Add.Click = [this] { OnAdd(); };
  BTN_Remove.Click = [this] { OnRemove(); };
  BTN_CreateMixture.Click = [this] { OnMixture(false); };
  BTN_AddToDatabase.Click = [this] { OnAddToDatabase(); };
  BTN_EditMixture.Click = [this] { OnMixture(true); };
  BTN_Search.Click = [this] { OnSearch(); };
  TVW_ProjectFluids.NodeClick = [this](ui::TreeView::Node& n) { OnNodeClick(n); };
  TXT_Alias.Change = [this] { OnAliasChange(); };
  BTN_ResetAlias.Click = [this] { OnResetAlias(); };
  OPT_Phase.Click = [this](int i) { OnPhaseClick(i); };
  // The window showing the stored choice while it loads calculates nothing (the fluid shown may
  // not be one the Chempak code knows).
  OPT_PropertyAccuracy.Click = [this](int) {
    // The flag is dropped even while loading, since a changed option outdates the earlier
    // preparation. The calculation itself waits until both pressure and temperature are filled in.
    ChempakPrepared = false;
    if (!IsLoading && !IsBlank(TXT_Pressure) && !IsBlank(TXT_Temperature)) CalcChempakProperties();
  };
  OPT_MixtureFraction.Click = [this](int) {
    ChempakPrepared = false;
    if (!IsLoading && !IsBlank(TXT_Pressure) && !IsBlank(TXT_Temperature)) CalcChempakProperties();
  };
  OPT_PropertyVariation.Click = [this](int i) { OnPropertyVariationClick(i); };

  TXT_Temperature.Change = [this] {
    if (!IsLoading) ClearCalculatedProperties();
  };
  TXT_Pressure.Change = [this] { ClearCalculatedProperties(); };
  TXT_Temperature.LostFocus = [this] { OnTemperatureLostFocus(); };
  TXT_Pressure.LostFocus = [this] { OnPressureLostFocus(); };
  // A new unit makes the shown properties outdated, so they are cleared first and the temperature
  // is then handled as if its box had just been left.
  CMB_TemperatureUnits.Click = [this] {
    if (IsLoading) return;
    ClearCalculatedProperties();
    OnTemperatureLostFocus();
  };
  // With an empty pressure box a unit change has nothing to act on and is ignored.
  CMB_PressureUnits.Click = [this] {
    if (!IsLoading && !IsBlank(TXT_Pressure)) OnPressureLostFocus();
  };
  CMB_DensityUnits.Click = [this] { OnPropertyUnitClick(CMB_DensityUnits, TXT_Density, kDensityList); };
  CMB_ViscosityUnits.Click = [this] { OnPropertyUnitClick(CMB_ViscosityUnits, TXT_Viscosity, kViscosityList); };
  CMB_VaporPressureUnits.Click = [this] {
    OnPropertyUnitClick(CMB_VaporPressureUnits, TXT_VaporPressure, kVaporPressureList);
  };
  CMB_SpecificHeatUnits.Click = [this] {
    OnPropertyUnitClick(CMB_SpecificHeatUnits, TXT_SpecificHeat, kSpecificHeatList);
  };
  CMB_ThermalConductivityUnits.Click = [this] {
    OnPropertyUnitClick(CMB_ThermalConductivityUnits, TXT_ThermalConductivity, kConductivityList);
  };
  BTN_Calculate.Click = [this] { OnCalculate(); };
  // A calculated value is not typed over: a click leaves no part of it selected.
  for (ui::TextBox* box : {&TXT_Density, &TXT_Viscosity, &TXT_VaporPressure}) {
    // The pointer is captured by value because the loop variable is gone when the handler runs;
    // the text boxes it points to are members and live as long as the form.
    box->MouseUp = [this, box](int, int, ui::Twips, ui::Twips) {
      if (FluidSource() != kUnspecified) box->selLength = 0;
    };
  }
  CMB_ViscModel.Click = [this] { OnViscModelClick(); };
  OPT_CorrectionFactor.Click = [this](int i) { OnCorrectionFactorClick(i); };
  CMB_ViscModelUnits[1].Click = [this] { OnViscModelUnitClick(1); };
  CMB_ViscModelUnits[2].Click = [this] { OnViscModelUnitClick(2); };
  OPT_ZURConstantCalculation.Click = [this](int i) { OnConstantSourceClick(i); };
  BTN_ZURConstantCalculation.Click = [this] { OnFitConstants(); };
  // The scaled data of the homogeneous scale-up model are not entered here.
  BTN_EnterScaledData.Click = [] {};
}

// Defined here, where CRawDataSet and CFluid are complete types, because deleting an object
// through a unique_ptr needs the full type.
SystemPropertiesForm::~SystemPropertiesForm() = default;

// Inner frames get their layouts before the page that holds them, and the form's own layout comes
// last. The pages with index 0, 2 and 3 are laid out here, and ArrangeSlurryPage is called before
// the form is put together.
void SystemPropertiesForm::Arrange() {
  using namespace ui::lay;
  // Options run down the columns, 0 to 2 on the left and 3 to 5 on the right, so the index in
  // OPT_Database does not follow the reading order of the rows.
  FRM_Source.setLayout(Grid({{OPT_Database[0], OPT_Database[3]}, {OPT_Database[1], OPT_Database[4]},
                             {OPT_Database[2], OPT_Database[5]}}));
  FRM_Phase.setLayout(Row({OPT_Phase[0], OPT_Phase[1]}));
  FRM_Accuracy.setLayout(Row({OPT_PropertyAccuracy[0], OPT_PropertyAccuracy[1]}));
  FRM_MixtureFraction.setLayout(Row({OPT_MixtureFraction[0], OPT_MixtureFraction[1]}));
  auto liquor = [](ui::Label& l, ui::TextBox& t) { return Row({ui::Layout(l).minWidth(500), ui::Layout(t).minWidth(800)}); };
  FRM_Liquor.setLayout(Column({Grid({{liquor(LBL_BayerTA, TXT_BayerTA), liquor(LBL_BayerTC, TXT_BayerTC),
                                      liquor(LBL_BayerA, TXT_BayerA)},
                                     {liquor(LBL_BayerCl, TXT_BayerCl), liquor(LBL_BayerSO4, TXT_BayerSO4),
                                      liquor(LBL_BayerTOC, TXT_BayerTOC)}}),
                               LBL_BayerUnits}));
  // The rows of this grid have four cells, with Skip filling the unused ones, so that values and
  // units line up. The slurry value shares the third cell with the unit list, which lets it
  // disappear without shifting the other columns.
  FRM_Constant.setLayout(Column(
      {Grid({
           {LBL_Temperature, ui::Layout(TXT_Temperature).minWidth(1300), ui::Layout(CMB_TemperatureUnits).minWidth(1700), Skip()},
           {LBL_Pressure, ui::Layout(TXT_Pressure).minWidth(1300), ui::Layout(CMB_PressureUnits).minWidth(1700), Skip()},
           {Skip(), LBL_PureHeaderAdv, LBL_SlurryHeaderAdv, Skip()},
           {LBL_Density, ui::Layout(TXT_Density).minWidth(1300), Row({ui::Layout(TXT_SlurryDensityAdv).minWidth(1300), ui::Layout(CMB_DensityUnits).minWidth(1700)}), Skip()},
           {LBL_Viscosity, ui::Layout(TXT_Viscosity).minWidth(1300), Row({ui::Layout(TXT_SlurryViscosityAdv).minWidth(1300), ui::Layout(CMB_ViscosityUnits).minWidth(1700)}), CHK_ViscosityOverrideAdv},
           {LBL_VaporPressure, ui::Layout(TXT_VaporPressure).minWidth(1300), Row({ui::Layout(TXT_SlurryVaporPressureAdv).minWidth(1300), ui::Layout(CMB_VaporPressureUnits).minWidth(1700)}), LBL_VaporOptional},
           {LBL_SpecificHeat, ui::Layout(TXT_SpecificHeat).minWidth(1300), ui::Layout(CMB_SpecificHeatUnits).minWidth(1700), Skip()},
           {LBL_ThermalConductivity, ui::Layout(TXT_ThermalConductivity).minWidth(1300), ui::Layout(CMB_ThermalConductivityUnits).minWidth(1700), Skip()}}),
       Row({Stretch(), BTN_Calculate})}));
  // The fluid lists take the spare height when they are shown; without them it stays above the
  // name.
  SSTab.page(0).setLayout(Row(
      {Column({FRM_Source, LBL_AvailableFluids, ui::Layout(LVW_AvailableFluids).minWidth(4600).grow(99),
               Row({BTN_Search, Stretch(), BTN_Add}), LBL_ProjectFluids, ui::Layout(TVW_ProjectFluids).minWidth(4600),
               Row({BTN_Remove, BTN_AddToDatabase, Stretch()}), Row({BTN_EditMixture, BTN_CreateMixture, Stretch()}),
               Stretch(1), Row({LBL_Alias, ui::Layout(TXT_Alias).grow(), BTN_ResetAlias, LBL_Optional})})
           .grow(),
       Column({Row({FRM_Phase, FRM_Accuracy, FRM_MixtureFraction, Stretch()}), FRM_Liquor, FRM_Constant, LBL_TempRange,
               OPT_PropertyVariation[0], OPT_PropertyVariation[1], OPT_PropertyVariation[2], OPT_PropertyVariation[3],
               CHK_ConstantDensity, ui::Layout(LBL_PropNote).minWidth(5200), Stretch()})}));

  FRM_Correction.setLayout(Row({Column({OPT_CorrectionFactor[0], OPT_CorrectionFactor[1]}),
                                ui::Layout(TXT_Correction).minWidth(1300), Stretch()}));
  FRM_PulpStock.setLayout(Column({Grid({{LBL_PulpModel, ui::Layout(CMB_PulpModel).minWidth(3600)},
                                        {LBL_Dryness, ui::Layout(TXT_Dryness).minWidth(1300)}}),
                                  FRM_Correction}));
  FRM_Nonnewtonian.setLayout(Column({Grid({{LBL_ViscModelValue[1], ui::Layout(TXT_ViscModelValue[1]).minWidth(1300),
                                            ui::Layout(CMB_ViscModelUnits[1]).minWidth(1900), LBL_PlasticViscosity},
                                           {LBL_ViscModelValue[2], ui::Layout(TXT_ViscModelValue[2]).minWidth(1300),
                                            ui::Layout(CMB_ViscModelUnits[2]).minWidth(1900), Skip()}}),
                                     Row({Column({OPT_ZURConstantCalculation[0], OPT_ZURConstantCalculation[1]}),
                                          BTN_ZURConstantCalculation, Stretch()})}));
  FRM_ViscModel.setLayout(Column({Row({LBL_ViscModel, ui::Layout(CMB_ViscModel).minWidth(4200), Stretch()}),
                                  FRM_PulpStock, FRM_Nonnewtonian, Row({BTN_EnterScaledData, Stretch()})}));
  FRM_KNonNewtonian.setLayout(Column({CHK_NonNewtonianCorrectionToLosses[1], CHK_NonNewtonianCorrectionToLosses[2],
                                      CHK_NonNewtonianCorrectionToLosses[3], CHK_NonNewtonianCorrectionToLosses[4]}));
  FRM_ZURFittings.setLayout(Column({OPT_Fittings[0], OPT_Fittings[1]}));
  SSTab.page(2).setLayout(Column({FRM_ViscModel, FRM_KNonNewtonian, FRM_ZURFittings, Stretch()}));

  FRM_Environment.setLayout(Grid({{LBL_AtmosphericPressure, ui::Layout(TXT_AtmosphericPressure).minWidth(1300),
                                   ui::Layout(CMB_AtmosphericPressureUnits).minWidth(1700)},
                                  {LBL_Gravity, ui::Layout(TXT_Gravity).minWidth(1300), Skip()}}));
  FRM_Transition.setLayout(Grid({{LBL_Laminar, ui::Layout(TXT_Laminar).minWidth(1300)},
                                 {LBL_Turbulent, ui::Layout(TXT_Turbulent).minWidth(1300)}}));
  SSTab.page(3).setLayout(Column({FRM_Environment, FRM_Transition, Stretch()}));
  ArrangeSlurryPage();
  setLayout(Column({ui::Layout(SSTab).grow(), Row({OPT_SlurryType[1], OPT_SlurryType[2], Stretch()}),
                    Buttons({Row({BTN_SameAsParent, PIC_ButtonImage}), BTN_EditFluids, BTN_EditSolidDB, BTN_OK, BTN_Cancel, BTN_Help})}));
}

// ---- opening ----

void SystemPropertiesForm::OnLoad() {
  // The flag is raised before any list is filled and is not lowered in this method. Without it,
  // filling the unit lists would set off the handlers that clear and recalculate properties.
  IsLoading = true;
  CommonControls::CenterFormInMainWindow(*this);
  // Only the slurry model with its own input offers the two slurry input types.
  const bool slurryInput = WORKMOD::GetSlurryModelMode() == 2;
  OPT_SlurryType[1].setVisible(slurryInput);
  OPT_SlurryType[2].setVisible(slurryInput);
  // The settling-slurry model always works in one of its two inputs: the basic water slurry input
  // for a model without a fluid of its own (a new model) and for a water slurry, the advanced
  // input for an advanced slurry. A record that holds a fluid of its own without a slurry input
  // (written with slurry calculations off, or by an earlier version) opens in the advanced input
  // too, whose pages show that fluid: the water slurry input would replace it. The choice changes
  // the record's slurry type, which Cancel puts back.
  const SysPropsData& sp = COMPDATA::SysProps;
  // The type has to be remembered before an option is set below, because that changes it in the
  // record.
  SlurryTypeBeforeLoad = sp.SlurryType;
  // A record of slurry type 0 counts as having its own fluid when its density unit is given. Such
  // a record opens with option 2, as type 3 does; type 0 without a density unit opens with option
  // 1.
  const bool ownFluid = sp.SlurryType == 0 && CommonStrings::IsTextSpecified(sp.FluidDensityUnits);
  if (slurryInput) OPT_SlurryType[sp.SlurryType == 3 || ownFluid ? 2 : 1].setValue(true);
  // The slurry entry and the viscosity entry of the parent menu exclude each other: slurry input
  // shows 4 and hides 2, and the other modes do the reverse.
  if (ui::Tool* tool = ABR_Local.tool(4)) tool->visible = slurryInput;
  if (ui::Tool* tool = ABR_Local.tool(2)) tool->visible = !slurryInput;
  ArrangeLayout();
  // Without the Chempak data files the two Chempak sources are shown but cannot be chosen.
  const bool chempak = FLUID::ChempakDataPresent();
  OPT_Database[kChempakFluid].setEnabled(chempak);
  OPT_Database[kChempakMixture].setEnabled(chempak);
  if (!chempak) {
    OPT_Database[kChempakFluid].toolTip = "Chempak data files are not installed";
    OPT_Database[kChempakMixture].toolTip = OPT_Database[kChempakFluid].toolTip;
  }
  FillUnitLists();
  Units::FillPressureAbsUnitsList(CMB_ViscModelUnits[2]);
  Units::FillViscosityUnitsList(CMB_ViscModelUnits[1]);
  // This has to follow the two fills above, as it records the units the lists show once they are
  // filled. The loop starts at 1 because element 0 is unused.
  for (int i = 1; i <= 2; ++i) rememberedConstantUnits_[i] = CMB_ViscModelUnits[i].text();
  FillSlurryUnitLists();
  LocalSlurryMRawDataUsed = 0;
  // The solids lists are filled under a wider condition than the input type options: an active
  // slurry model is enough, whatever its mode.
  if (WORKMOD::IsSlurryModelActive()) {
    FillSolidsList();
    FillConcentrationTypes();
  }
}

void SystemPropertiesForm::ShowModalAndWait() {
  // The window takes the size its fluid lists need whichever source it opens on, so that it opens
  // the same way every time and a library source chosen later has its lists at that size: the
  // lists come up with it, and its first activation arranges the source's controls again.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_AvailableFluids, &LVW_AvailableFluids, &BTN_Add,
                                                          &LBL_ProjectFluids, &TVW_ProjectFluids, &BTN_Remove,
                                                          &BTN_AddToDatabase, &BTN_ResetAlias})
    c->setVisible(true);
  // OnActivate reads this flag and arranges the source's controls again, so it must be set before
  // the window is shown.
  sizedForLists_ = true;
  show(ui::Modal, CMainWindow::Current());
}

void SystemPropertiesForm::ShowSystemData() {
  PrepareSystemData();
  ShowModalAndWait();
}

// Does the whole preparation without showing anything. The order matters: save the record, make
// sure fluid 1 exists, copy that fluid, then point the editor at it and fill the controls.
void SystemPropertiesForm::PrepareSystemData() {
  SysPropsData& sp = COMPDATA::SysProps;
  // The fluid objects of the saved record are copies, so fluid 1 edited in place can be put back.
  // The record is saved before the window gives a model without fluids its fluid 1, so Cancel
  // takes that fluid away again. A record that already holds a typed density and viscosity was
  // given them as an unspecified fluid; a model without them starts on the library.
  COMPDATA::CopySysProps(sp, SavedSysProps);
  if (sp.NumFluids < 1) {
    // The list is cut to its slot 0 and the count set to zero, so the fluid added next becomes
    // number 1, the number used to fetch it below.
    sp.Fluids.resize(1);
    sp.NumFluids = 0;
    // Both units must be given for the record to count as typed. With one of them missing the
    // model gets a blank fluid.
    const bool typed = CommonStrings::IsTextSpecified(sp.FluidDensityUnits) &&
                       CommonStrings::IsTextSpecified(sp.FluidViscosityUnits);
    sp.AddFluid(typed ? COMPDATA::NewDefaultSystemFluid() : std::make_unique<CFluid>());
  }
  // This second copy is needed besides SavedSysProps because CurrentFluidObj points at the
  // record's own fluid 1, so edits reach that object directly. RestoreWorkingRecord uses it to
  // refill the object.
  SavedFirstFluid = std::make_unique<CFluid>();
  SavedFirstFluid->CopyMeFromFluidData(*sp.Fluid(1));
  CurrentFluidObj = sp.Fluid(1);
  // Mode 1 stands for the whole model, 2 for one pipe and 3 for a group. It is set before the
  // controls are filled, and OK and Cancel branch on it later.
  UsageMode = 1;
  helpContext_ = kSystemHelp;
  ShowDataOnForm(false);
}

namespace {

// The working record takes the state and property values of the pipe (or the group's carrier).
void TakePipeState(SysPropsData& sp, const CPipe& pipe) {
  // Values travel together with their units, so no conversion takes place. This must run after the
  // record has been saved, or Cancel would leave the pipe's state in the model's record.
  sp.FluidTemperature = pipe.FluidTemperature;
  sp.FluidTemperatureUnits = pipe.FluidTemperatureUnits;
  sp.SystemPressure = pipe.FluidPressure;
  sp.SystemPressureUnits = pipe.FluidPressureUnits;
  sp.FluidDensity = pipe.FluidDensity;
  sp.FluidDensityUnits = pipe.FluidDensityUnits;
  sp.FluidViscosity = pipe.FluidViscosity;
  sp.FluidViscosityUnits = pipe.FluidViscosityUnits;
  sp.FluidVaporPressure = pipe.FluidVaporPressure;
  sp.FluidVaporPressureUnits = pipe.FluidVaporPressureUnits;
}

}  // namespace

// Opens the window on one pipe by loading the pipe's state into the shared record for the time of
// the edit. The fluid being edited is either the model's own entry or a private copy of fluid 1.
void SystemPropertiesForm::ShowPipeFluid(CPipe& pipe) {
  SysPropsData& sp = COMPDATA::SysProps;
  // Unlike in PrepareSystemData, a missing fluid 1 is added before the record is saved, so it is
  // part of what Cancel restores and remains in the model.
  if (sp.NumFluids < 1) sp.AddFluid(std::make_unique<CFluid>());
  COMPDATA::CopySysProps(sp, SavedSysProps);
  TargetPipe = &pipe;
  // The pipe's stored index is used with an active slurry model. In other cases 0 forces the
  // search by name and type.
  TargetFluidIndex = WORKMOD::IsSlurryModelActive() ? pipe.FluidIndex : 0;
  if (TargetFluidIndex == 0) {
    TargetFluidIndex = FLUID::FindFluidIndex(SavedSysProps, pipe.FluidName, pipe.FluidType, 0);
    // The pipe receives the search result as found, before the fallback below may change
    // TargetFluidIndex to 1.
    pipe.FluidIndex = TargetFluidIndex;
  }
  // Fluid 1 is shared by the model, so a pipe that uses it, or whose index is out of range, edits
  // a copy owned by the window. With three fluids, index 2 edits the record's second fluid in
  // place, while 0, 1 and 4 lead to the copy and target 1.
  if (TargetFluidIndex < 2 || TargetFluidIndex > sp.NumFluids) {
    TargetFluidIndex = 1;
    ownedFluid_ = std::make_unique<CFluid>();
    ownedFluid_->CopyMeFromFluidData(*sp.Fluid(1));
    CurrentFluidObj = ownedFluid_.get();
  } else {
    CurrentFluidObj = sp.Fluid(TargetFluidIndex);
  }
  TakePipeState(sp, pipe);
  // The contents are copied into the existing viscosity model, so the record keeps its object and
  // the pipe keeps its own.
  sp.ViscosityModel->CopyMeFrom(pipe.ViscosityData());
  BTN_SameAsParent.setVisible(false);
  PIC_ButtonImage.setVisible(false);
  BTN_EditSolidDB.setVisible(false);
  // One pipe's fluid keeps the model's slurry input type.
  if (WORKMOD::GetSlurryModelMode() == 2) {
    OPT_SlurryType[1].setEnabled(false);
    OPT_SlurryType[2].setEnabled(false);
  }
  UsageMode = 2;
  // The page with index 3 holds atmospheric pressure, gravity and the transition limits, which
  // belong to the model and not to one pipe.
  SSTab.setTabVisible(3, false);
  setCaption("Pipe Fluid Properties");
  LBL_ProjectFluids.setCaption("Fluid in &Current Pipe");
  helpContext_ = kPipeHelp;
  ShowDataOnForm(false);
  ShowModalAndWait();
}

// Works as ShowPipeFluid does, with the carrier standing for the group. It differs in that the
// fluid is searched for even with a slurry model, the carrier's FluidIndex is not written, and the
// viscosity model is neither loaded nor shown.
void SystemPropertiesForm::ShowGroupFluid(CPipe& carrier) {
  SysPropsData& sp = COMPDATA::SysProps;
  if (sp.NumFluids < 1) sp.AddFluid(std::make_unique<CFluid>());
  COMPDATA::CopySysProps(sp, SavedSysProps);
  TargetPipe = &carrier;
  TargetFluidIndex = FLUID::FindFluidIndex(SavedSysProps, carrier.FluidName, carrier.FluidType, 0);
  // The same rule as for a single pipe: fluid 1 and unusable indexes are edited as a copy, and a
  // fluid from 2 up to the count is edited in place.
  if (TargetFluidIndex < 2 || TargetFluidIndex > sp.NumFluids) {
    TargetFluidIndex = 1;
    ownedFluid_ = std::make_unique<CFluid>();
    ownedFluid_->CopyMeFromFluidData(*sp.Fluid(1));
    CurrentFluidObj = ownedFluid_.get();
  } else {
    CurrentFluidObj = sp.Fluid(TargetFluidIndex);
  }
  TakePipeState(sp, carrier);
  BTN_SameAsParent.setVisible(false);
  PIC_ButtonImage.setVisible(false);
  // A group's fluid keeps the model's slurry input type, as one pipe's does.
  if (WORKMOD::GetSlurryModelMode() == 2) {
    OPT_SlurryType[1].setEnabled(false);
    OPT_SlurryType[2].setEnabled(false);
  }
  UsageMode = 3;
  SSTab.setTabVisible(2, false);
  SSTab.setTabVisible(3, false);
  OPT_Database[kUnspecified].setEnabled(false);
  setCaption("Pipe Fluid Properties");
  LBL_ProjectFluids.setCaption("Fluid in &Current Group");
  helpContext_ = kGroupHelp;
  ShowDataOnForm(false);
  // Disabling the unspecified source does not deselect it, and filling the controls may have
  // selected it from the carrier's data. The change to the library therefore has to come after
  // ShowDataOnForm.
  if (OPT_Database[kUnspecified].value()) OPT_Database[kLibrary].setValue(true);
  ShowModalAndWait();
}

void SystemPropertiesForm::OnActivate() {
  // Activation can happen again when the user returns to the window; the focus and the control
  // arrangement are set the first time only.
  if (activated_) return;
  activated_ = true;
  if (sizedForLists_) ArrangeSourceControls(FluidSource());
  const int source = FluidSource();
  // The chain depends on the numeric order of the source constants: after unspecified and library
  // are handled, those up to kSteam start in the pressure box. Higher ones leave the focus where
  // it is.
  ui::TextBox* first = source == kUnspecified ? &TXT_Density
                       : source == kLibrary   ? &TXT_Temperature
                       : source <= kSteam     ? &TXT_Pressure
                                              : nullptr;
  if (first) FocusIfUsable(*first);
}

// The key is passed by reference, and setting it to 0 marks it as used so that the focused control
// does not act on it too.
void SystemPropertiesForm::OnKeyDown(int& key, int shift) {
  if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
    WORKMOD::RunWindowsCalculator();
    key = 0;
  } else if (key == ui::Key::F1) {
    OnHelp();
    key = 0;
  } else if (key == ui::Key::F2) {
    ToggleHighlight();
    key = 0;
  }
}

void SystemPropertiesForm::ToggleHighlight() {
  // With a main window the switch goes through its command; without one the setting is flipped
  // here between 0 and -1. The fields are then enabled and painted afresh to match.
  if (CMainWindow* main = CMainWindow::Current()) main->Dispatch(1711);
  else COMPDATA::InputPrefs.Highlight = COMPDATA::InputPrefs.Highlight != 0 ? 0 : -1;
  EnableStateFields(true);
  PaintHighlight();
}

void SystemPropertiesForm::OnHelp() {
  DIALOG::ShowHelpContext(helpContext_);
  FocusIfUsable(BTN_OK);
}

// ---- OK and Cancel ----

void SystemPropertiesForm::OnOk() {
  // The steps run from checks to calculation, then a question about missing input, clearing of
  // results, and storing. An early return leaves the window open and Cancelled unset, so the user
  // can correct the entry.
  const int source = FluidSource();
  if (LayoutState == 1) {
    if (!CheckSolidsConcentration() || !ValidateWaterSlurrySystemData()) return;
    // The slurry is calculated here if a temperature is given and either a solid amount is entered
    // or the solid source is 0. Otherwise the entries are stored without this calculation.
    if (!IsBlank(TXT_SimpleTemperature) && (!IsBlank(TXT_SolidAmount) || OPT_SolidSource[0].value()))
      OnCalcSlurryProps();
  } else if (!ValidateSystemData()) {
    return;
  }
  // These are read once the checks have passed and before OnCalculate, so they describe what was
  // in the boxes at that moment.
  const bool temperatureGiven = !IsBlank(TXT_Temperature);
  const bool pressureGiven = !IsBlank(TXT_Pressure);
  // A given density is kept only while no solids are added (solid source 0): solids always call
  // for the slurry's.
  const bool densityGiven = !IsBlank(TXT_Density) && SolidSource() == 0;
  if (LayoutState == 1) {
    // The basic water slurry was calculated above.
  } else if (source == kLibrary || source == kBayer) {
    // These sources need a temperature alone. With 20 in the temperature box and an empty density
    // box the properties are calculated; with a density present and no solids they are kept.
    if (temperatureGiven && !densityGiven) OnCalculate();
  } else if (source == kChempakFluid || source == kChempakMixture || source == kSteam) {
    // The liquid check is skipped for steam. A user liquid can be calculated without a pressure,
    // so it also avoids the pressure question below.
    const bool userLiquid = source != kSteam && CheckUserChempakLiquid();
    if (temperatureGiven && (pressureGiven || userLiquid) && !densityGiven) OnCalculate();
    const char* what = source == kSteam ? "the ASME steam table data. If you exit this window the input data will be lost."
                                        : "the Chempak fluid. If you exit this window the Chempak selections will be lost.";
    std::string question;
    ui::TextBox* empty = nullptr;
    // A missing pressure is asked about before a missing temperature, so one question at most
    // appears even when both boxes are empty.
    if (!pressureGiven && !userLiquid) {
      question = std::string("You have not entered a pressure for ") + what;
      empty = &TXT_Pressure;
    } else if (!temperatureGiven) {
      question = std::string("You have not entered a temperature for ") + what;
      empty = &TXT_Temperature;
    }
    if (empty) {
      const int answer = COMMON::ShowMessageBox(question + " Do you still want to exit?", 1 + COMMON::kMsgQuestion);
      // Answer 2 keeps the window open and moves the focus to the empty box; another answer goes
      // on to store the incomplete state.
      if (answer == 2) {
        FocusIfUsable(*empty);
        return;
      }
    }
  }
  bool declined = false;
  // This must come before the data are stored, because the user can refuse to lose the results. A
  // refusal comes back in declined and ends OK without storing.
  GRAPHICS::ClearScenarioResults(0, false, true, declined, true);
  if (declined) return;
  if (!XferDataFromForm()) return;
  // The listing and the check list are refreshed here for the whole model only; after a pipe or
  // group edit this step is left out.
  if (UsageMode == 1) {
    if (GLOBAL::NumPipes > 0) INPUTMOD::BuildModelDataListing();
    CMainWindow* main = CMainWindow::Current();
    if (main) main->SetCheckList_Status(2, FLUID::AreSystemPropertiesDefined());
    // The general section is listed at once if the model data window is in front. In the other
    // cases, including no main window, InputChanged records that the input has changed.
    if (main && main->PrimaryWindowActive == CMainWindow::kModelDataWindow) INPUTMOD::ListGeneralSection();
    else GLOBAL::InputChanged = true;
  }
  // The slurry tables' headers name clear water or the carrier fluid by the slurry input.
  if (WORKMOD::GetSlurryModelMode() == 2) {
    OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryParams);
    OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryTransientParams);
  }
  GLOBAL::DataSaved = false;
  // Set before hiding, since hiding the window lets the waiting opening method return to a caller
  // that may read it.
  Cancelled = false;
  hide();
}

void SystemPropertiesForm::RestoreWorkingRecord() {
  COMPDATA::CopySysProps(SavedSysProps, COMPDATA::SysProps);
  // The slurry type is written after the copy, which would otherwise overwrite it with the type
  // held in SavedSysProps.
  COMPDATA::SysProps.SlurryType = SlurryTypeBeforeLoad;
  if (UsageMode == 1 && SavedFirstFluid) {
    // Fluid 1 is refilled in place, so every holder of the model's fluid 1 sees the old data.
    CFluid* first = COMPDATA::SysProps.Fluid(1);
    // The test covers a restored record that has no fluid 1, as for a model that had no fluids
    // when the window opened.
    if (first) first->CopyMeFromFluidData(*SavedFirstFluid);
  }
}

// Also reached from the title bar through QueryUnload. The record is restored before hiding, so
// the caller already finds the old data when the window is gone.
void SystemPropertiesForm::OnCancel() {
  RestoreWorkingRecord();
  Cancelled = true;
  hide();
}

// ---- Same As Parent ----

void SystemPropertiesForm::OnSameAsParent() {
  // The arrow picture calls this method too and can be clicked while the button is disabled, so
  // the button's state is tested here.
  if (!BTN_SameAsParent.enabled()) return;
  CommonControls::ShowPopupMenuAtPoint(*this, ABR_Local, BTN_SameAsParent.left(),
                                       BTN_SameAsParent.top() + BTN_SameAsParent.height(), 0);
}

// Replaces part of the active scenario's data with the parent's while the window stays open.
// Without a scenario manager or an active scenario, or with an unknown id, nothing happens.
void SystemPropertiesForm::CopyFromParent(int toolId) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  if (scenario == nullptr || toolId < 1 || toolId > 5) return;
  ui::HourglassGuard hourglass(backend().services());
  // Ids 1 to 3 are passed on as levels, while slurry data and all data both become level 0: tool 2
  // gives 2, tools 4 and 5 give 0.
  const int level = toolId <= 3 ? toolId : 0;
  scenario->SetSysPropsSameAsParent(level);
  // These choices can bring in another fluid, so the pointer is taken from the record again; the
  // old one might no longer be its fluid 1. Tools 2 and 3 leave it alone.
  if (toolId == 1 || toolId >= 4) CurrentFluidObj = COMPDATA::SysProps.Fluid(1);
  // The tree is emptied before the controls are filled again, so nodes of the fluid shown earlier
  // do not remain.
  TVW_ProjectFluids.clear();
  ShowDataOnForm(true);
  FocusIfUsable(BTN_OK);
}
