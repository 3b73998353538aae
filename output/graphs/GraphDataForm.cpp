/*
 * Drives the graph selection window: it lists what the current model and run can plot, turns the
 * choices on seven tabs into curves, and puts them with titles, legends and colours into the graph
 * window held in graph_. A Show runs through OnShow, which remembers the looks of the curves
 * already drawn and calls one builder for the tab in GraphKind; a builder returns true when there
 * is no graph to show, and the window then comes back. The click handlers share SelectionChanged
 * and the UseDefault flags, which decide whether a Show renews the labels or keeps them. Graph
 * sets store the same choices and bring them back by setting the controls in an order that lets
 * their handlers fill the dependent lists first. The lists belong to one model and analysis type,
 * recorded as a stamp, and are filled again on Activate when it differs.
 */
#include "output/graphs/GraphDataForm.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/NameForm.h"
#include "common/windows/WindowKeys.h"
#include "files/CGraphSet.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/PIPEMod.h"
#include "model/COutputParam.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctControlValve.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/graphs/GraphForm.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "solver/SOLVMOD.h"

namespace {

constexpr int kGraphDataHelpContext = 522, kGenerationMethodHelpContext = 607;
// The values of JctType that this window tells apart. Some of them also stand as plain numbers in
// the valve entry of TimeObjectTypes further down (10 and 21), so both places have to change
// together.
constexpr std::int16_t kReservoirJct = 2, kAssignedFlowJct = 3, kAssignedPressureJct = 4, kControlValveJct = 9,
                       kCheckValveJct = 10, kSprayJct = 16, kPumpJct = 17, kReliefValveJct = 21;
// The longest title or legend put on a graph, counted in bytes by Cut: a text of 95 bytes keeps
// its first 80.
constexpr std::size_t kMaxTitle = 80;

// One text per tab, in the order of the GraphKind values, because the Info button uses GraphKind
// (held to 0..6) as the index. A new kind needs its text at the matching position.
const char* const kKindInfo[] = {
    "Pump curves are plotted against System Resistance curves for single pumps or groups of pumps. To Create the system "
    "curve, the pump flow rate is varied over the specified range by treating it as a fixed flow pump. The same "
    "limitations therefore exist as if the user modeled the pump as a fixed flow. Specifically , there must be "
    "sufficient reference pressures. See Help for more information.",
    "System curves for a single junction connected to a single pipe. To create the system curve, the selected junction "
    "flow rate is varied over the specified range. See Help for more information.",
    "The flow path is specified by selecting the pipes that comprise the path. The path must be continuous. Multiple "
    "parameters can be plotted together if parameters are of same type (e.g., all pressures). Results are plotted "
    "against flow length.",
    "The EGL, HGL and elevation profiles are plotted along a flow path. The flow path is specified by selecting the "
    "pipes that comprise the path. The path must be continuous. Results are plotted against flow length.",
    "Choose the specific pipes or junctions of interest then select which parameters to graph. Multiple parameters can "
    "be plotted together if parameters are of same type (e.g., all pressures). Results are plotted against pipe or "
    "junction number.",
    "Plots the data for a selected pipe or junction parameter as it varies with time. Select the pipes or junctions you "
    "want to plot and add it to the list. The junctions available are those selected in the Transient Control window.",
    "Plots the system curve for a slurry in a single path of pipes. See Help for more information.",
};

// The number and, when it has one, the name of a junction as the lists show it.
void SelectUnit(ui::ComboBox& combo, const std::string& preferred) {
  // A preferred unit that the list lacks falls back to the first item, and an empty list gets -1,
  // so the combo never points at an item that is not there.
  const int at = combo.findItem(preferred);
  combo.setListIndex(at >= 0 ? at : (combo.listCount() > 0 ? 0 : -1));
}

// A unit (stored, or chosen before) that the list does not offer leaves the list's choice as it was.
void SelectStoredUnit(ui::ComboBox& combo, const std::string& stored) {
  // Used after a list has been filled and has its own default: with "psia" kept from before and
  // the list now holding temperatures, nothing is found and the default of the temperature list
  // stands.
  const int at = combo.findItem(stored);
  if (at >= 0) combo.setListIndex(at);
}

// The unit family of a profile parameter kind (-1: the values have no unit).
int ProfileFamily(std::int16_t kind) {
  // The kinds are positions in GRAPHS::ProfileParams, the same numbers the parameter lists carry
  // as item data. Kinds without a case, such as 2 and 8, give -1, and so does the -1 that stands
  // for no chosen parameter; the unit combo then stays empty.
  switch (kind) {
    case 0: case 1: case 3: return Units::kLength;
    case 4: return Units::kMassFlow;
    case 5: case 6: return Units::kPressure;
    case 7: return Units::kTime;
    case 9: return Units::kTemperature;
    case 10: return Units::kVelocity;
    case 11: return Units::kVolFlow;
    default: return -1;
  }
}

// A value of a profile kind in its base unit, in the unit chosen for the Y axis.
double ProfileValueIn(std::int16_t kind, double value, const std::string& unit) {
  // Pressures and temperatures go through their own conversions because their scales can differ by
  // an offset as well as a factor: 491.67 degrees Rankine are 32 degrees Fahrenheit, which no
  // single factor gives. The other families are multiplied by one factor from the kind's base
  // unit. Without a family or a unit the value passes through unchanged.
  const int family = ProfileFamily(kind);
  if (family < 0 || unit.empty()) return value;
  if (family == Units::kPressure) return Units::ConvertPressure(static_cast<float>(value), "psia", unit);
  if (family == Units::kTemperature) return Units::ConvertTemperature(static_cast<float>(value), "deg. R", unit);
  return value * Units::GetUnitConversionFactor(family, GRAPHS::ProfileBaseUnit(kind), unit);
}

// Parameters plotted together share the unit family of the one clicked in a list of output
// parameters of a catalogue kind: the others of another family are unselected.
void KeepSameUnitSelection(ui::ListBox& list, std::int32_t catalogueKind, int clicked) {
  // The clicked parameter wins and is skipped in the loop. An item whose parameter is not in the
  // catalogue stays selected, and when the clicked one itself is not found nothing is unselected
  // at all.
  const COutputParam* chosen = OUTPUT::FindOutputParam(catalogueKind, list.itemData(clicked));
  for (int i = 0; i < list.listCount(); ++i) {
    if (i == clicked || !list.selected(i)) continue;
    const COutputParam* other = OUTPUT::FindOutputParam(catalogueKind, list.itemData(i));
    if (chosen && other && other->UnitType != chosen->UnitType) list.setSelected(i, false);
  }
}

std::string Cut(const std::string& text) { return text.size() > kMaxTitle ? text.substr(0, kMaxTitle) : text; }

// A word or phrase shown on a graph in the output language (graph words, or the general words of
// group 2); "xxxx" in it stands for the number given.
std::string TrIn(int group, const std::string& english, const std::string& number) {
  // With a language object the lookup and the number are left to it. Without one the English text
  // is used: "System Curve for Pump xxxx" with "17" becomes "System Curve for Pump 17". Only the
  // first marker is replaced, and an empty number leaves the marker in the text.
  if (GLOBAL::Language) return GLOBAL::Language->GetLangString(group, english, number);
  std::string text = CommonStrings::TrimBlanks(english);
  const std::size_t at = text.find("xxxx");
  if (at != std::string::npos && !number.empty()) text.replace(at, 4, number);
  return text;
}
std::string Tr(const std::string& english, const std::string& number = std::string()) { return TrIn(3, english, number); }
std::string Tr2(const std::string& english) { return TrIn(2, english, std::string()); }
// a "vs." b.
std::string Versus(const std::string& a, const std::string& b) { return a + " " + Tr("vs.") + " " + b; }

}  // namespace

// Only layout and wiring happen here; the lists are filled in Load and Activate, when the model is
// known. Setting an option from code also runs its Click handler, which
// FillSelectedSolutionsParameters relies on, so the handlers below serve the user and
// LoadSettingsFromSet alike.
GraphDataForm::GraphDataForm(ui::Backend& backend, GraphForm& graph)
    : ui::Form(backend, "GraphDataForm", "Select Graph Data"), graph_(graph) {
  LST_ControlValves.multiSelect = ui::MultiSelect::Extended;
  LST_PipesProfile.multiSelect = ui::MultiSelect::Extended;
  LST_PipesGradeline.multiSelect = ui::MultiSelect::Extended;
  LST_ParametersGradeline.multiSelect = ui::MultiSelect::Extended;
  // The drop-down style lets the user type a count that is not in the list, so the text can also
  // be blank; CurveTextsMissing checks for that before a curve is computed.
  CMB_DataPointsPumpSystem.style = ui::ComboStyle::DropDown;
  CMB_DataPointsSystem.style = ui::ComboStyle::DropDown;

  LST_MultiplePumps.multiSelect = ui::MultiSelect::Extended;
  // Number, name and flow of each candidate in columns.
  for (ui::ListBox* list : {&LST_SinglePumps, &LST_MultiplePumps, &LST_ControlValves, &LST_JunctionsSystemCurve})
    list->tabStops = {20, 100};
  // Long names can be scrolled into view.
  for (ui::ListBox* list : {&LST_ComponentsSelectedSolutions, &LST_PipesProfile, &LST_PipesGradeline})
    list->horizontalExtent = 1200;
  // This list shares its place on the page with LST_SinglePumps. OnPumpSystemType shows exactly
  // one of the two, and SelectedPumpNumbers reads the one that belongs to the arrangement.
  LST_MultiplePumps.setVisible(false);
  FRM_PumpSystemType.setLayout(ui::lay::Column({OPT_PumpSystemSingle, OPT_PumpSystemParallel, OPT_PumpSystemSeries}));
  FRM_PumpFlowSplit.setLayout(ui::lay::Column({OPT_PumpFlowSplitTraditional,
                                               ui::lay::Row({OPT_PumpFlowSplitEnhanced, BTN_PumpSytremCurveGenerationHelp})}));
  FRM_FlowRangePumpSystem.setLayout(ui::lay::Column({ui::lay::Row({OPT_FlowRangeAutomatic, OPT_FlowRangeUser}),
                                                     ui::lay::Grid({{LBL_StartPumpSystem, ui::Layout(TXT_StartPumpSystemCurve).minWidth(1200),
                                                                     ui::Layout(LBL_StartPumpSystemCurveUnits).minWidth(1400)},
                                                                    {LBL_EndPumpSystem, ui::Layout(TXT_EndPumpSystemCurve).minWidth(1200),
                                                                     ui::Layout(LBL_EndPumpSystemCurveUnits).minWidth(1400)}})}));
  FRM_FlowTypePumpSystem.setLayout(ui::lay::Column({OPT_FlowTypePumpVolumetric, OPT_FlowTypePumpMass}));
  FRM_PressureTypePumpSystem.setLayout(ui::lay::Column({OPT_PressureTypePumpHead, OPT_PressureTypePumpPressure}));
  FRM_ValveStatesPumpSystem.setLayout(ui::lay::Column({CHK_ValveStateChangesPumpSystem}));
  // The page numbers are the GraphKind values: the clicked tab is cast straight to a kind, and tab
  // visibility is set by kind. A page cannot move without the constants moving too.
  TAB_Specs.page(0).setLayout(ui::lay::Row({
      ui::lay::Column({FRM_PumpSystemType, LBL_SinglePumps, ui::Layout(LST_SinglePumps).minWidth(2800).grow(),
                       ui::Layout(LST_MultiplePumps).minWidth(2800).grow(),
                       ui::lay::Row({BTN_SelectAllPumpSystem, BTN_SelectNonePumpSystem})})
          .grow(),
      ui::lay::Column({FRM_PumpFlowSplit, CHK_ShowIndividualPumpCurves, CHK_ShowCompositePumpCurves,
                       CHK_CompositeEfficiencyCurve, LBL_ControlValves, ui::Layout(LST_ControlValves).grow(),
                       ui::lay::Row({BTN_SelectAll, BTN_None})})
          .grow(),
      ui::lay::Column({FRM_FlowRangePumpSystem, ui::lay::Row({LBL_DataPointsPumpSystem, CMB_DataPointsPumpSystem}),
                       ui::lay::Row({FRM_FlowTypePumpSystem, FRM_PressureTypePumpSystem}), FRM_ValveStatesPumpSystem,
                       ui::lay::Grid({{LBL_XUnits0, CMB_XUnits0}, {LBL_YUnits0, CMB_YUnits0}}), ui::lay::Stretch()}),
  }));

  FRM_FlowRangeSystem.setLayout(ui::lay::Grid({{LBL_StartSystem, ui::Layout(TXT_StartSystemCurve).minWidth(1200),
                                                ui::Layout(LBL_StartSystemCurveUnits).minWidth(1400)},
                                               {LBL_EndSystem, ui::Layout(TXT_EndSystemCurve).minWidth(1200),
                                                ui::Layout(LBL_EndSystemCurveUnits).minWidth(1400)}}));
  FRM_FlowTypeSystem.setLayout(ui::lay::Column({OPT_FlowTypeSystemVolumetric, OPT_FlowTypeSystemMass}));
  FRM_PressureTypeSystem.setLayout(ui::lay::Column({OPT_PressureTypeSystemHead, OPT_PressureTypeSystemPressure}));
  FRM_SearchLogicSystem.setLayout(ui::lay::Column({OPT_SearchInterpolation, OPT_SearchIncremental}));
  FRM_ValveStatesSystem.setLayout(ui::lay::Column({CHK_ValveStateChangesSystem}));
  TAB_Specs.page(1).setLayout(ui::lay::Row({
      ui::lay::Column({LBL_JunctionsSystemCurve, ui::Layout(LST_JunctionsSystemCurve).minWidth(2800).grow()}).grow(),
      ui::lay::Column({FRM_FlowRangeSystem, ui::lay::Row({LBL_DataPointsSystem, CMB_DataPointsSystem}),
                       ui::lay::Row({FRM_FlowTypeSystem, FRM_PressureTypeSystem}), FRM_SearchLogicSystem,
                       FRM_ValveStatesSystem, ui::lay::Grid({{LBL_XUnits1, CMB_XUnits1}, {LBL_YUnits1, CMB_YUnits1}}),
                       ui::lay::Stretch()}),
  }));

  FRM_ProfilePath.setLayout(ui::lay::Column({OPT_ProfilePathSingle, OPT_ProfilePathGroups}));
  FRM_ParameterProfile.setLayout(ui::lay::Column({OPT_ParameterProfile0, OPT_ParameterProfile1, OPT_ParameterProfile2,
                                                  OPT_ParameterProfile4, OPT_ParameterProfile5}));
  FRM_ParameterGradeline.setLayout(ui::lay::Column({OPT_ParameterGradeline0, OPT_ParameterGradeline1,
                                                    OPT_ParameterGradeline2, OPT_ParameterGradeline4,
                                                    OPT_ParameterGradeline5}));
  // The steady-results option is chosen by the window alone.
  OPT_ParameterProfile5.setVisible(false);
  OPT_ParameterGradeline5.setVisible(false);
  FRM_GradelinePath.setLayout(ui::lay::Column({OPT_GradelinePathSingle, OPT_GradelinePathGroups}));
  TAB_Specs.page(2).setLayout(ui::lay::Row({
      ui::lay::Column({FRM_ProfilePath, LBL_PipesProfile, ui::Layout(LST_PipesProfile).minWidth(2400).grow(),
                       ui::Layout(GRD_PipesProfile).minWidth(4800).grow(),
                       ui::lay::Row({BTN_SelectListProfile0, BTN_SelectListProfile1, BTN_SelectListProfile2,
                                     BTN_SelectListProfile3, BTN_SelectListProfile4})})
          .grow(),
      ui::lay::Column({LBL_ParametersProfile, ui::Layout(LST_ParametersProfile).minWidth(2800).grow(),
                       ui::lay::Grid({{LBL_XUnits2, CMB_XUnits2}, {LBL_YUnits2, CMB_YUnits2}}),
                       ui::lay::Row({FRM_ParameterProfile, ui::lay::Column({CHK_DesignAlerts2, CHK_AnimateTime2, ui::lay::Stretch()})})})
          .grow(),
  }));
  TAB_Specs.page(3).setLayout(ui::lay::Row({
      ui::lay::Column({FRM_GradelinePath, LBL_PipesGradeline, ui::Layout(LST_PipesGradeline).minWidth(2400).grow(),
                       ui::Layout(GRD_PipesGradeline).minWidth(4800).grow(),
                       ui::lay::Row({BTN_SelectListGradeline0, BTN_SelectListGradeline1, BTN_SelectListGradeline2,
                                     BTN_SelectListGradeline3, BTN_SelectListGradeline4})})
          .grow(),
      ui::lay::Column({LBL_ParametersGradeline, ui::Layout(LST_ParametersGradeline).minWidth(2800).grow(),
                       ui::lay::Grid({{LBL_XUnits3, CMB_XUnits3}, {LBL_YUnits3, CMB_YUnits3}}),
                       ui::lay::Row({FRM_ParameterGradeline, ui::lay::Column({CHK_DesignAlerts3, CHK_AnimateTime3, ui::lay::Stretch()})})})
          .grow(),
  }));

  LST_ComponentsSelectedSolutions.multiSelect = ui::MultiSelect::Extended;
  LST_ParametersSelectedSolutions.multiSelect = ui::MultiSelect::Extended;
  FRM_ComponentsSelectedSolutions.setLayout(ui::lay::Row({OPT_ComponentsPipes, OPT_ComponentsJunctions}));
  FRM_FilterParamsSelectedSolutions.setLayout(ui::lay::Column({OPT_FilterOutputControl, OPT_FilterAll}));
  TAB_Specs.page(4).setLayout(ui::lay::Row({
      ui::lay::Column({FRM_ComponentsSelectedSolutions, ui::Layout(LST_ComponentsSelectedSolutions).minWidth(2400).grow(),
                       ui::lay::Row({BTN_SelectAllSelected, BTN_SelectNoneSelected, BTN_SelectInvertSelected,
                                     BTN_SelectWorkspaceSelected, BTN_SelectSpecialSelected})})
          .grow(),
      ui::lay::Column({LBL_ParametersSelectedSolutions, ui::Layout(LST_ParametersSelectedSolutions).minWidth(2800).grow(),
                       FRM_FilterParamsSelectedSolutions,
                       ui::lay::Grid({{LBL_XUnits4, CMB_XUnits4}, {LBL_YUnits4, CMB_YUnits4}})})
          .grow(),
  }));

  LST_TransientObjects.multiSelect = ui::MultiSelect::Extended;
  LST_TransientObjects.tabStops = {50};
  LST_TransientParameters.multiSelect = ui::MultiSelect::Extended;
  FRM_TransientObjects.setLayout(ui::lay::Column({OPT_TransientObjects0, OPT_TransientObjects1, LBL_ObjectType,
                                                  ui::Layout(LST_TransientObjects).minWidth(2000).grow(),
                                                  ui::lay::Row({BTN_SelectListTransient0, BTN_SelectListTransient1,
                                                                BTN_SelectListTransient2, BTN_SelectListTransient3,
                                                                BTN_SelectListTransient4})}));
  FRM_TimeFrame.setLayout(ui::lay::Column({OPT_StartStopTimeObject0, OPT_StartStopTimeObject1,
                                           ui::lay::Grid({{LBL_StartTimeObject, ui::Layout(TXT_StartTimeObject).minWidth(1200)},
                                                          {LBL_StopTimeObject, ui::Layout(TXT_StopTimeObject).minWidth(1200)}})}));
  TAB_Specs.page(5).setLayout(ui::lay::Row({
      ui::lay::Column({LBL_TransientTypes, ui::Layout(LST_TransientTypes).minWidth(2000).grow(), FRM_TimeFrame}),
      ui::Layout(FRM_TransientObjects).grow(),
      ui::lay::Column({LBL_TransientParameters, OPT_TransientParameters0, OPT_TransientParameters1,
                       ui::Layout(LST_TransientParameters).minWidth(2400).grow(),
                       ui::lay::Grid({{LBL_XUnits5, CMB_XUnits5}, {LBL_YUnits5, CMB_YUnits5}}), CHK_DesignAlerts5})
          .grow(),
  }));

  // These two take list items only, since their texts are compared by name later ("Velocity",
  // "8V/D", "SEC") and their positions are what a graph set stores. The number of points below
  // stays free to type.
  CMB_SlurryFlowParameter.style = ui::ComboStyle::DropDownList;
  CMB_SlurryPressureParameter.style = ui::ComboStyle::DropDownList;
  CMB_DataPointsSlurrySystem.style = ui::ComboStyle::DropDown;
  LBL_SlurryInverseTime.setVisible(false);
  FRM_FlowRangeSlurry.setLayout(ui::lay::Grid(
      {{LBL_StartSlurry, ui::Layout(TXT_StartSlurrySystemCurve).minWidth(1200), ui::Layout(LBL_StartSlurrySystemCurveUnits).minWidth(1400)},
       {LBL_EndSlurry, ui::Layout(TXT_EndSlurrySystemCurve).minWidth(1200), ui::Layout(LBL_EndSlurrySystemCurveUnits).minWidth(1400)}}));
  TAB_Specs.page(6).setLayout(ui::lay::Row({
      ui::lay::Column({ui::lay::Grid({{LBL_SlurryFlowParameter, ui::Layout(CMB_SlurryFlowParameter).minWidth(2400)},
                                      {LBL_SlurryPressureParameter, ui::Layout(CMB_SlurryPressureParameter).minWidth(2400)},
                                      {LBL_OperatingPointSlurry, ui::Layout(LBL_SlurryOperatingPoint).minWidth(2400)},
                                      {LBL_VsmSlurry, ui::Layout(LBL_SlurryVsm).minWidth(2400)}}),
                       CHK_ShowPumpCurveSlurry, CHK_ShowWaterCurveSlurry, ui::lay::Stretch()})
          .grow(),
      ui::lay::Column({FRM_FlowRangeSlurry, ui::lay::Row({LBL_DataPointsSlurry, CMB_DataPointsSlurrySystem}),
                       ui::lay::Grid({{LBL_XUnits6, ui::lay::Row({ui::Layout(CMB_XUnits6).minWidth(1800), LBL_SlurryInverseTime})},
                                      {LBL_YUnits6, ui::Layout(CMB_YUnits6).minWidth(1800)}}),
                       ui::lay::Stretch()})
          .grow(),
  }));

  setLayout(ui::lay::Column({
      ui::Layout(TAB_Specs).grow(),
      ui::lay::Row({ui::lay::Column({CHK_ShowLegend, CHK_ResetAllColors, CHK_ResetAllLabels, ui::lay::Stretch()}),
                    ui::lay::Column({LBL_GraphSets, ui::Layout(LST_GraphSets).minWidth(2800).grow()}).grow(),
                    ui::lay::Column({BTN_LoadSet, BTN_SaveSet, BTN_SaveSetAs, ui::lay::Stretch()}),
                    ui::lay::Column({BTN_ChangeSetName, BTN_DeleteSet, ui::lay::Stretch()})}),
      ui::lay::Buttons({BTN_Info, BTN_Show, BTN_Cancel, BTN_Help}),
  }));
  // The window sees key presses before the control with the focus does, so the keys handled in
  // KeyDown work from every field and list.
  keyPreview = true;

  Load = [this] {
    // The lists of a large model take a while to fill.
    ui::HourglassGuard hourglass(this->backend().services());
    CommonControls::CenterFormInMainWindow(*this);
    CHK_ShowLegend.setValue(1);
    // The lists come first because the opening tab depends on them: the pump tab when at least one
    // pump is listed, otherwise the profile tab. The automatic flow range is switched on after
    // that, so its handler finds a chosen pump and filled unit lists to work from.
    InitializeLists();
    const std::int16_t first = LST_SinglePumps.listCount() > 0 ? kPumpSystem : kProfile;
    TAB_Specs.setTab(first);
    ShowGraphTypes(first);
    OPT_FlowRangeAutomatic.setValue(true);
    OPT_SearchInterpolation.setValue(true);
  };
  Activate = [this] {
    // Another model (or one of other objects) since the lists were filled: fill them again.
    if (ModelStamp() != listsStamp_) {
      InitializeLists();
      // The tab the user was on is kept if the newly filled lists still offer it; otherwise the
      // choice is the same as at Load.
      ShowGraphTypes(TAB_Specs.tabVisible(GraphKind) ? GraphKind : (LST_SinglePumps.listCount() > 0 ? kPumpSystem : kProfile));
    } else {
      // Groups made or changed since the window was last shown join the groups grids.
      RefillGroupsGridsIfChanged();
    }
    // A visit starts with no change on record. This has to follow the refill above, because the
    // handlers that run during it report changes of their own.
    SetSelectionChanged(false);
    // The set the user chose stays chosen when the window comes back.
    const int chosen = LST_GraphSets.listIndex();
    // The choice is carried over by name and not by position, since the rebuilt list can have
    // gained, lost or hidden sets. FillGraphSetList selects the most recent set by itself, so this
    // choice is put back after it.
    const std::string chosenSet = chosen >= 0 ? LST_GraphSets.list(chosen) : std::string();
    FillGraphSetList();
    if (!chosenSet.empty()) {
      const int at = LST_GraphSets.findItem(chosenSet);
      if (at >= 0) LST_GraphSets.setListIndex(at);
    }
    // The set list as it stood when the window came up: the name dialog and a failed Show give
    // the window its activation back within the same visit, which keeps the backup first taken.
    if (!GLOBAL::GraphSet.SetsBackedUp()) GLOBAL::GraphSet.BackupGraphSets();
    if (BTN_Show.visible() && BTN_Show.enabled()) BTN_Show.setFocus();
  };
  // Another tab means another kind of graph, so it counts as a change and the next Show takes the
  // default labels of that kind.
  TAB_Specs.Click = [this](int) {
    ShowGraphTypes(static_cast<std::int16_t>(TAB_Specs.tab()));
    SetSelectionChanged(true);
  };
  BTN_Show.Click = [this] { OnShow(); };
  // Takes back what was done to the graph sets in this visit (added, overwritten, renamed or
  // deleted sets) by restoring the backup made on Activate. A successful Show drops that backup
  // instead, which makes the changes stay.
  BTN_Cancel.Click = [this] {
    GLOBAL::GraphSet.RestoreGraphSets();
    hide();
    COMMON::BringMainWindowToFront();
  };
  // Closing the window from its control menu counts as Cancel. An unload for another reason leaves
  // the sets as they are.
  QueryUnload = [](int mode, bool&) {
    if (mode == ui::FromControlMenu) GLOBAL::GraphSet.RestoreGraphSets();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kGraphDataHelpContext);
  BTN_Help.Click = [this] { this->backend().services().showHelp(kGraphDataHelpContext); };
  BTN_Info.Click = [this] {
    COMMON::ShowMessageBoxTitled(kKindInfo[std::clamp<int>(GraphKind, 0, 6)], COMMON::kMsgInformation, GLOBAL::AppTitle);
  };
  // Only the legends are asked for again. SelectionChanged is left alone, so titles the user has
  // edited and the chosen graph set survive switching the legends on or off.
  CHK_ShowLegend.Click = [this] { UseDefaultLegends = true; };
  OPT_TransientParameters0.toolTip = "Parameters Selected in Output Control";
  OPT_TransientParameters1.toolTip = "All Output Control Parameters ";
  // The control valves all or none: a change of the choice only when the selection differs.
  const auto valveListButton = [this](bool all) {
    // The selection is read before it is overwritten. A press that leaves every valve as it was
    // records no change, which keeps the loaded set marked and the labels untouched.
    std::vector<bool> before;
    for (int i = 0; i < LST_ControlValves.listCount(); ++i) before.push_back(LST_ControlValves.selected(i));
    bool differs = false;
    for (int i = 0; i < LST_ControlValves.listCount(); ++i) {
      LST_ControlValves.setSelected(i, all);
      differs = differs || before[static_cast<std::size_t>(i)] != all;
    }
    if (!SelectionChanged && differs) SetSelectionChanged(true);
  };
  BTN_SelectAll.Click = [valveListButton] { valveListButton(true); };
  BTN_None.Click = [valveListButton] { valveListButton(false); };
  // The order matters: the unit list is filled first because the range captions, the list texts
  // and the automatic range all read the chosen unit. RefreshCurveLists also records each pump's
  // flow in that unit, and SetAutomaticPumpRange reads the record, so it has to come last of the
  // three.
  const auto pumpFlowKind = [this] {
    FillFlowUnits(CMB_XUnits0, OPT_FlowTypePumpMass.value());
    LBL_XUnits0.setCaption(OPT_FlowTypePumpMass.value() ? "Mass Flow Rate Units" : "Volumetric Flow Rate Units");
    ShowRangeUnits(true);
    RefreshCurveLists(true);
    SetAutomaticPumpRange();
    SetSelectionChanged(true);
  };
  OPT_FlowTypePumpVolumetric.Click = pumpFlowKind;
  OPT_FlowTypePumpMass.Click = pumpFlowKind;
  // The Y unit touches neither the list texts nor the flow range, so only the unit list and its
  // caption follow.
  const auto pumpYKind = [this] {
    FillHeadUnits(CMB_YUnits0, OPT_PressureTypePumpPressure.value());
    LBL_YUnits0.setCaption(OPT_PressureTypePumpPressure.value() ? "Pressure Units" : "Head Units");
    SetSelectionChanged(true);
  };
  OPT_PressureTypePumpHead.Click = pumpYKind;
  OPT_PressureTypePumpPressure.Click = pumpYKind;
  // This tab has no automatic range. The numbers typed for start and end stay as they are; just
  // the unit shown beside them changes.
  const auto systemFlowKind = [this] {
    FillFlowUnits(CMB_XUnits1, OPT_FlowTypeSystemMass.value());
    LBL_XUnits1.setCaption(OPT_FlowTypeSystemMass.value() ? "Mass Flow Rate Units" : "Volumetric Flow Rate Units");
    ShowRangeUnits(false);
    RefreshCurveLists(false);
    SetSelectionChanged(true);
  };
  OPT_FlowTypeSystemVolumetric.Click = systemFlowKind;
  OPT_FlowTypeSystemMass.Click = systemFlowKind;
  const auto systemYKind = [this] {
    FillHeadUnits(CMB_YUnits1, OPT_PressureTypeSystemPressure.value());
    LBL_YUnits1.setCaption(OPT_PressureTypeSystemPressure.value() ? "Pressure Loss Units" : "Head Loss Units");
    SetSelectionChanged(true);
  };
  OPT_PressureTypeSystemHead.Click = systemYKind;
  OPT_PressureTypeSystemPressure.Click = systemYKind;
  OPT_FlowRangeAutomatic.Click = [this] {
    SetAutomaticPumpRange();
    SetSelectionChanged(true);
  };
  OPT_FlowRangeUser.Click = [this] {
    TXT_StartPumpSystemCurve.setEnabled(true);
    TXT_EndPumpSystemCurve.setEnabled(true);
    // The user's range is typed next, from its start.
    if (TXT_StartPumpSystemCurve.effectivelyVisible() && TXT_StartPumpSystemCurve.effectivelyEnabled())
      TXT_StartPumpSystemCurve.setFocus();
    SetSelectionChanged(true);
  };
  // In automatic mode the end flow depends on the pump, and the efficiency curve is offered only
  // for a pump that has the data, so both are worked out again for the new choice.
  LST_SinglePumps.Click = [this] {
    if (OPT_FlowRangeAutomatic.value()) SetAutomaticPumpRange();
    UpdateEfficiencyCheck();
    SetSelectionChanged(true);
  };
  OPT_PumpSystemSingle.Click = [this] { OnPumpSystemType(0); };
  OPT_PumpSystemParallel.Click = [this] { OnPumpSystemType(1); };
  OPT_PumpSystemSeries.Click = [this] { OnPumpSystemType(2); };
  LST_MultiplePumps.Click = [this] { OnMultiplePumpsClick(); };
  // The combinations box can be used only while the individual curves are on, so it is looked at
  // again whenever this one changes.
  CHK_ShowIndividualPumpCurves.Click = [this] {
    UpdateCombinationsCheck();
    SetSelectionChanged(true);
  };
  // The other choices of the curve tabs: a change of any is a new graph.
  for (ui::CheckBox* check : {&CHK_ShowCompositePumpCurves, &CHK_CompositeEfficiencyCurve, &CHK_ValveStateChangesPumpSystem,
                              &CHK_ValveStateChangesSystem, &CHK_AnimateTime2, &CHK_AnimateTime3})
    check->Click = [this] { SetSelectionChanged(true); };
  for (ui::OptionButton* option : {&OPT_PumpFlowSplitTraditional, &OPT_PumpFlowSplitEnhanced, &OPT_SearchInterpolation,
                                   &OPT_SearchIncremental})
    option->Click = [this] { SetSelectionChanged(true); };
  LST_ControlValves.Click = [this] { SetSelectionChanged(true); };
  // The chosen numbers are compared before and after, so a press without effect is not taken as a
  // change. The range is computed after the selection is in place: for pumps in parallel it is a
  // sum over the chosen ones.
  const auto pumpListButton = [this](bool all) {
    const std::vector<std::int16_t> before = SelectedPumpNumbers();
    for (int i = 0; i < LST_MultiplePumps.listCount(); ++i) LST_MultiplePumps.setSelected(i, all);
    if (before != SelectedPumpNumbers()) SetSelectionChanged(true);
    if (OPT_FlowRangeAutomatic.value()) SetAutomaticPumpRange();
  };
  BTN_SelectAllPumpSystem.Click = [pumpListButton] { pumpListButton(true); };
  BTN_SelectNonePumpSystem.Click = [pumpListButton] { pumpListButton(false); };
  BTN_PumpSytremCurveGenerationHelp.Click = [this] { this->backend().services().showHelp(kGenerationMethodHelpContext); };
  LST_JunctionsSystemCurve.Click = [this] { SetSelectionChanged(true); };
  LST_PipesProfile.Click = [this] { SetSelectionChanged(true); };
  LST_PipesGradeline.Click = [this] { SetSelectionChanged(true); };
  LST_ParametersGradeline.Click = [this] { SetSelectionChanged(true); };
  LST_ParametersProfile.Click = [this] {
    UseDefaultTitle = UseDefaultYTitle = UseDefaultLegends = ResetYAxisScale = true;
    const int at = LST_ParametersProfile.listIndex();
    const std::int16_t kind = at >= 0 ? static_cast<std::int16_t>(LST_ParametersProfile.itemData(at)) : -1;
    // The unit is read before the list is emptied. Going from one pressure parameter to the other
    // keeps "psia", while going on to a temperature finds no such unit and takes the default of
    // the new list.
    const std::string kept = CMB_YUnits2.text();
    CMB_YUnits2.clear();
    const int family = ProfileFamily(kind);
    if (family >= 0) {
      // The user's preferred unit of the family, or the unit chosen before where it fits.
      Units::FillUnitsList(CMB_YUnits2, family);
      SelectStoredUnit(CMB_YUnits2, kept);
    }
    if (at >= 0) LBL_YUnits2.setCaption(LST_ParametersProfile.list(at) + " Units");
    SetSelectionChanged(true);
  };
  // A new Y unit renews the Y title alone; the main title, the X title and the legends stay unless
  // something else has changed.
  for (ui::ComboBox* c : {&CMB_YUnits0, &CMB_YUnits1, &CMB_YUnits2, &CMB_YUnits3, &CMB_YUnits4}) {
    c->Click = [this] { UseDefaultYTitle = true; };
  }
  const auto components = [this] {
    FillSelectedSolutionsObjects();
    SetSelectionChanged(true);
  };
  OPT_ComponentsPipes.Click = components;
  OPT_ComponentsJunctions.Click = components;
  const auto filter = [this] {
    FillSelectedSolutionsParameters();
    SetSelectionChanged(true);
  };
  OPT_FilterOutputControl.Click = filter;
  OPT_FilterAll.Click = filter;
  const auto selectedButton = [this](int button) {
    HandleListButton(button, LST_ComponentsSelectedSolutions, OPT_ComponentsJunctions.value());
  };
  BTN_SelectAllSelected.Click = [selectedButton] { selectedButton(0); };
  BTN_SelectNoneSelected.Click = [selectedButton] { selectedButton(1); };
  BTN_SelectInvertSelected.Click = [selectedButton] { selectedButton(2); };
  BTN_SelectWorkspaceSelected.Click = [selectedButton] { selectedButton(3); };
  ui::CommandButton* profileButtons[] = {&BTN_SelectListProfile0, &BTN_SelectListProfile1, &BTN_SelectListProfile2,
                                         &BTN_SelectListProfile3};
  ui::CommandButton* gradelineButtons[] = {&BTN_SelectListGradeline0, &BTN_SelectListGradeline1,
                                           &BTN_SelectListGradeline2, &BTN_SelectListGradeline3};
  for (int b = 0; b < 4; ++b) {
    profileButtons[b]->Click = [this, b] { PathListButton(false, b); };
    gradelineButtons[b]->Click = [this, b] { PathListButton(true, b); };
  }
  BTN_SelectListProfile4.Click = [this] { PathListButton(false, 4); };
  BTN_SelectListGradeline4.Click = [this] { PathListButton(true, 4); };
  BTN_SelectSpecialSelected.Click = [selectedButton] { selectedButton(4); };
  LST_TransientTypes.Click = [this] { OnTransientTypeClick(); };
  OPT_TransientObjects0.Click = [this] { OnTransientObjectsOption(); };
  OPT_TransientObjects1.Click = [this] { OnTransientObjectsOption(); };
  LST_TransientObjects.Click = [this] { OnTransientObjectClick(); };
  OPT_TransientParameters0.Click = [this] { FillTransientParameters(); };
  OPT_TransientParameters1.Click = [this] { FillTransientParameters(); };
  LST_TransientParameters.Click = [this] { OnTransientParameterClick(); };
  OPT_StartStopTimeObject0.Click = [this] { OnTimeFrameOption(); };
  OPT_StartStopTimeObject1.Click = [this] { OnTimeFrameOption(); };
  CMB_YUnits5.Click = [this] { UseDefaultYTitle = true; };
  CMB_YUnits6.Click = [this] { UseDefaultYTitle = true; };
  CHK_DesignAlerts5.Click = [this] { SetSelectionChanged(true); };
  CMB_SlurryFlowParameter.Click = [this] { OnSlurryFlowParameter(); };
  CMB_SlurryPressureParameter.Click = [this] { OnSlurryPressureParameter(); };
  CMB_XUnits6.Click = [this] { OnSlurryXUnits(); };
  // A new X unit renews the X-axis title at the next Show.
  for (ui::ComboBox* units : {&CMB_XUnits2, &CMB_XUnits3, &CMB_XUnits4, &CMB_XUnits5})
    units->Click = [this] { UseDefaultXTitle = true; };
  // The list texts are refreshed before the range is computed because that pass stores each pump's
  // flow in the new unit, and the automatic range starts from the stored flow.
  CMB_XUnits0.Click = [this] {
    UseDefaultXTitle = true;
    RefreshCurveLists(true);
    SetAutomaticPumpRange();
    ShowRangeUnits(true);
  };
  CMB_XUnits1.Click = [this] {
    UseDefaultXTitle = true;
    RefreshCurveLists(false);
    ShowRangeUnits(false);
  };
  CHK_ShowPumpCurveSlurry.Click = [this] { SetSelectionChanged(true); };
  CHK_ShowWaterCurveSlurry.Click = [this] { SetSelectionChanged(true); };
  ui::CommandButton* transientButtons[] = {&BTN_SelectListTransient0, &BTN_SelectListTransient1, &BTN_SelectListTransient2,
                                           &BTN_SelectListTransient3, &BTN_SelectListTransient4};
  for (int b = 0; b < 5; ++b) {
    transientButtons[b]->Click = [this, b] {
      // Type code 31 stands for pipes; every other type on this tab lists junctions, which is what
      // the flag tells HandleListButton.
      HandleListButton(b, LST_TransientObjects, TransientObjectType() != 31);
      LST_TransientObjects.setListIndex(-1);
    };
  }
  LST_ComponentsSelectedSolutions.Click = [this] { SetSelectionChanged(true); };
  LST_ParametersSelectedSolutions.Click = [this] {
    UseDefaultTitle = UseDefaultYTitle = UseDefaultLegends = true;
    const int clicked = LST_ParametersSelectedSolutions.listIndex();
    if (LST_ParametersSelectedSolutions.selCount() == 0 || clicked < 0) {
      CMB_YUnits4.clear();
      return;
    }
    // The catalogue kinds of the output parameters: 1 for junctions, 2 for pipes. The same ids
    // mean different parameters in each, so the kind has to match the component option.
    const std::int32_t kind = OPT_ComponentsJunctions.value() ? 1 : 2;
    KeepSameUnitSelection(LST_ParametersSelectedSolutions, kind, clicked);
    const std::string kept = CMB_YUnits4.text();
    CMB_YUnits4.clear();
    const auto id = static_cast<std::int16_t>(LST_ParametersSelectedSolutions.itemData(clicked));
    // The unit the output tables show the parameter in, unless the unit chosen before fits.
    const std::string shown = OUTPUT::FindOutputParamIndex(kind, id) > 0 ? OUTPUT::GetOutputParamUnits(kind, id) : "";
    if (kind == 2) OUTPUT::FillPipeParamUnitsCombo(CMB_YUnits4, id, shown);
    else OUTPUT::FillJctParamUnitsCombo(CMB_YUnits4, id, shown);
    SelectStoredUnit(CMB_YUnits4, kept);
    // The unit is settled in falling order: the one chosen before, if the new list has it, then
    // the unit of the output tables, then the first item. A list with items is thus never left
    // without a choice.
    if (CMB_YUnits4.listIndex() < 0 && CMB_YUnits4.listCount() > 0) CMB_YUnits4.setListIndex(0);
    // The caption names the first selected parameter in list order, not the clicked one, because
    // the default title and the Y title are built from that first parameter too.
    for (int i = 0; i < LST_ParametersSelectedSolutions.listCount(); ++i) {
      if (!LST_ParametersSelectedSolutions.selected(i)) continue;
      LBL_YUnits4.setCaption(LST_ParametersSelectedSolutions.list(i) + " Units");
      break;
    }
    SetSelectionChanged(true);
  };
  for (bool gradeline : {false, true}) {
    ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
    grid.setVisible(false);
    grid.editable = ui::EditKeyMouse;
    // The flag is captured by value: the loop variable is long gone when an edit starts. Both
    // grids share these handlers and are told apart by the flag alone.
    grid.BeforeEdit = [this, gradeline](int r, int c, bool& cancel) { OnGroupsBeforeEdit(gradeline, r, c, cancel); };
    grid.AfterEdit = [this, gradeline](int r, int c) { OnGroupsAfterEdit(gradeline, r, c); };
  }
  for (ui::OptionButton* o : {&OPT_ParameterProfile0, &OPT_ParameterProfile1, &OPT_ParameterProfile2,
                              &OPT_ParameterProfile4, &OPT_ParameterProfile5})
    o->Click = [this] { OnParameterValues(false); };
  for (ui::OptionButton* o : {&OPT_ParameterGradeline0, &OPT_ParameterGradeline1, &OPT_ParameterGradeline2,
                              &OPT_ParameterGradeline4, &OPT_ParameterGradeline5})
    o->Click = [this] { OnParameterValues(true); };
  CHK_DesignAlerts2.Click = [this] { SetSelectionChanged(true); };
  CHK_DesignAlerts3.Click = [this] { SetSelectionChanged(true); };
  OPT_ProfilePathSingle.Click = [this] { OnPathOption(false); };
  OPT_ProfilePathGroups.Click = [this] { OnPathOption(false); };
  OPT_GradelinePathSingle.Click = [this] { OnPathOption(true); };
  OPT_GradelinePathGroups.Click = [this] { OnPathOption(true); };
  BTN_LoadSet.Click = [this] { OnLoadSet(); };
  BTN_SaveSetAs.Click = [this] { OnSaveSetAs(); };
  BTN_DeleteSet.Click = [this] { OnDeleteSet(); };
  BTN_SaveSet.Click = [this] { OnSaveSet(); };
  BTN_ChangeSetName.Click = [this] { OnChangeSetName(); };
  LST_GraphSets.Click = [this] { EnableSetButtons(); };
}

// Takes the progress window away from the solver before it is destroyed, in case the form goes
// while a curve run still has one open.
GraphDataForm::~GraphDataForm() { CloseProgress(); }

void GraphDataForm::FillFlowUnits(ui::ComboBox& combo, bool mass) {
  // The current text is read before the list is emptied. A mass unit stays when the mass list is
  // filled again, but after a switch to volumetric flow it is not found and "gal/min" is taken, or
  // the first item if that is missing too.
  const std::string kept = combo.text();
  combo.clear();
  if (mass) Units::FillMassFlowUnitsList(combo);
  else Units::FillVolFlowUnitsList(combo);
  SelectUnit(combo, combo.findItem(kept) >= 0 ? kept : (mass ? "lbm/sec" : "gal/min"));
}

void GraphDataForm::FillHeadUnits(ui::ComboBox& combo, bool pressure) {
  // The pressure list holds differences ("psid") because the curve tabs plot a rise or a loss and
  // not a pressure level. With pressure false the list is plain lengths, so it also serves the
  // flow length axis of the profile and gradeline tabs.
  const std::string kept = combo.text();
  combo.clear();
  if (pressure) Units::FillPressureDiffUnitsList(combo);
  else Units::FillLengthUnitsList(combo);
  SelectUnit(combo, combo.findItem(kept) >= 0 ? kept : (pressure ? "psid" : "feet"));
}

void GraphDataForm::FillSelectedSolutionsObjects() {
  LST_ComponentsSelectedSolutions.clear();
  CMB_XUnits4.clear();
  CMB_YUnits4.clear();
  const bool pipes = !OPT_ComponentsJunctions.value();
  // In number order; the pipes chosen on the workspace come chosen.
  if (pipes) {
    PIPEMod::FillPipeList(LST_ComponentsSelectedSolutions, true, false);
  } else {
    Junction::JctListOptions options;
    options.appendTypeName = true;
    Junction::FillJctListBox(LST_ComponentsSelectedSolutions, 0, options);
  }
  LST_ComponentsSelectedSolutions.setListIndex(-1);
  CMB_XUnits4.setListIndex(CMB_XUnits4.addItem(pipes ? "Pipe Number" : "Junction Number"));
  // Pipes and junctions have separate parameter catalogues, so a new kind of object always brings
  // a new parameter list. The unit lists were emptied above because they belong to the old one.
  FillSelectedSolutionsParameters();
}

void GraphDataForm::FillSelectedSolutionsParameters() {
  LST_ParametersSelectedSolutions.clear();
  if (!OPT_FilterOutputControl.value() && !OPT_FilterAll.value()) {
    OPT_FilterOutputControl.setValue(true);  // fills the list through its own click
    return;
  }
  const bool all = OPT_FilterAll.value();
  const bool pipes = !OPT_ComponentsJunctions.value();
  // The highest id asked for in each catalogue. Ids without an entry are skipped in the loop, so
  // gaps do no harm, but a parameter with an id above the bound is listed only once the bound is
  // raised.
  const std::int32_t last = pipes ? 155 : 63;
  for (std::int32_t id = 1; id <= last; ++id) {
    // Names are not values.
    if (pipes ? (id == 56 || id == 57 || id == 114) : (id == 31 || id == 32 || id == 40)) continue;
    const COutputParam* param = OUTPUT::FindOutputParam(pipes ? 2 : 1, id);
    if (!param || param->OutputCtrlName.empty()) continue;
    // A DisplayStatus above 0 is listed under both filters, 0 only when all parameters are asked
    // for, and a negative one under neither. The id goes into the item data, since list positions
    // shift with the filter.
    if (param->DisplayStatus > 0 || (all && param->DisplayStatus == 0))
      LST_ParametersSelectedSolutions.setItemData(LST_ParametersSelectedSolutions.addItem(param->OutputCtrlName), id);
  }
}

std::string GraphDataForm::ModelStamp() {
  // The analysis type decides the plot kinds and the Transient tab.
  const CMainWindow* main = CMainWindow::Current();
  // The parts are joined into one text that Activate compares as a whole, so opening another
  // model, adding a pipe or switching between a steady and a time analysis gives a different
  // stamp. Without a main window the analysis type counts as -1.
  return GLOBAL::ModelFilePath + "|" + std::to_string(GLOBAL::NumPipes) + "|" + std::to_string(GLOBAL::NumJcts) + "|" +
         std::to_string(main ? main->AnalysisType() : -1);
}

std::string GraphDataForm::CurveListText(std::int16_t number, bool pumpTab) {
  // Gives the text of one list item and, for a pump on the pump tab, records its flow as a side
  // effect. JctList is indexed by position from 1, while the lists carry junction numbers, hence
  // the lookup. A number without a junction reads as the bare number.
  const std::int16_t index = WORKMOD::GetJctIndex(number);
  const CJctCommon* jct = index > 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size()
                              ? GLOBAL::JctList[static_cast<std::size_t>(index)].get()
                              : nullptr;
  if (!jct) return std::to_string(number);
  const bool mass = pumpTab ? OPT_FlowTypePumpMass.value() : OPT_FlowTypeSystemMass.value();
  std::string unit = (pumpTab ? CMB_XUnits0 : CMB_XUnits1).text();
  // While the unit list is still empty the default flow unit of the same kind, mass or volumetric,
  // is used, so an item shows a unit from the first fill on.
  if (unit.empty()) unit = COMPDATA::GetDefaultFlowUnits(mass ? 1 : 0);
  // The results are written by junction position, so the array has to reach up to this one: for
  // position 7 it has 8 entries, of which just the last is read.
  std::vector<double> flow(static_cast<std::size_t>(index) + 1, 0.0);
  const CMainWindow* current = CMainWindow::Current();
  const bool steady = !current || current->AnalysisType() == 1;
  // Over time the lists show the first time step, read from the run's time-series file; the
  // readers are closed between uses, so the file is opened for the read and closed after it.
  CTransientOutput* file = steady ? nullptr : GLOBAL::TransientOutput.get();
  // The file is closed at the end only if it was opened here. A reader that already had it open
  // keeps it.
  const bool opened = file != nullptr && !file->FileIsOpen;
  if (opened) file->OpenFile(0, 0, true);
  // Parameter 29 is read for mass flow and 30 for volumetric flow, in the unit chosen on the tab.
  // A steady run is read with step -1 and a run over time with step 0, its first.
  SOLVMOD::GetJunctionOutputValues(flow, mass ? 29 : 30, unit, index, true, steady ? -1 : 0, false, SOLVMOD::kRequesterOutput);
  if (opened) file->CloseFile(false);
  const double value = flow[static_cast<std::size_t>(index)];
  // A flow the results do not hold reads as the tables show it ("N/A"), not as its marker value.
  const bool special = COMMON::IsSpecialValue(value);
  const std::string flowText = special ? COMMON::SpecialValueText(value) : COMPDATA::FormatNumberForOutput(value, value, value, 6);
  // The flow is taken from the formatted text, so the automatic range starts from the same rounded
  // number the user sees. A flow the results do not hold counts as 0.
  if (pumpTab && jct->JctType == kPumpJct) listedPumpFlow_[number] = special ? 0.0 : CommonNumbers::ParseDoubleValue(flowText);
  // Number, name and flow are separated by tabs to fall into the columns set by the tab stops, for
  // example 5, the name, then "(120.5 gal/min)".
  return std::to_string(number) + "\t" + jct->Name() + "\t(" + flowText + " " + unit + ")";
}

void GraphDataForm::ShowRangeUnits(bool pumpTab) {
  const std::string unit = (pumpTab ? CMB_XUnits0 : CMB_XUnits1).text();
  (pumpTab ? LBL_StartPumpSystemCurveUnits : LBL_StartSystemCurveUnits).setCaption(unit);
  (pumpTab ? LBL_EndPumpSystemCurveUnits : LBL_EndSystemCurveUnits).setCaption(unit);
}

void GraphDataForm::RefreshCurveLists(bool pumpTab) {
  const auto refresh = [&](ui::ListBox& list) {
    // The item data holds the junction number, so each text can be rewritten in place when the
    // unit changes without building the list again.
    for (int i = 0; i < list.listCount(); ++i) list.setList(i, CurveListText(static_cast<std::int16_t>(list.itemData(i)), pumpTab));
  };
  if (pumpTab) {
    refresh(LST_SinglePumps);
    refresh(LST_MultiplePumps);
    refresh(LST_ControlValves);
    // The selected valves are the ones handed to the curve run as open. Every refresh of this tab
    // selects all of them again.
    for (int i = 0; i < LST_ControlValves.listCount(); ++i) LST_ControlValves.setSelected(i, true);
  } else {
    refresh(LST_JunctionsSystemCurve);
  }
}

void GraphDataForm::InitializeLists() {
  // The stamp is taken at the start, so Activate treats everything filled below as belonging to
  // this model. Lists, options and tab visibility are all set up again from the model; nothing
  // chosen before is carried over here.
  listsStamp_ = ModelStamp();
  LST_SinglePumps.clear();
  LST_MultiplePumps.clear();
  LST_ControlValves.clear();
  LST_JunctionsSystemCurve.clear();
  // The candidates of the curve tabs, by number: pumps and control valves that nothing closes
  // off (not a pressure drop valve, nor one under a special condition), and boundary junctions
  // with one pipe. Each item shows the junction's flow in the tab's unit.
  std::vector<std::int16_t> pumps, valves, ends;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    // A junction with a non-blank closing entry cannot carry flow, so it is no candidate on either
    // curve tab.
    if (!jct || !CommonStrings::TrimBlanks(jct->JctClosedBy.str()).empty()) continue;
    switch (jct->JctType) {
      case kPumpJct: pumps.push_back(jct->Number()); break;
      case kControlValveJct: {
        const CJctControlValve* valve = jct->TypedSlot<CJctControlValve>(kControlValveJct);
        // The slot is null when the junction holds no control valve data; such a junction is
        // passed over like a valve of type 3.
        if (valve && valve->ValveType != 3 && jct->SpecialCondition() == 0) valves.push_back(jct->Number());
        break;
      }
      case kReservoirJct: case kAssignedFlowJct: case kAssignedPressureJct: case kSprayJct:
        if (jct->NumberOfPipes() == 1) ends.push_back(jct->Number());
        break;
      default: break;
    }
  }
  // JctList need not be in number order, so the numbers are sorted before the items are made.
  // Later code counts on it: in series the first pump of the list gives the automatic range.
  for (std::vector<std::int16_t>* numbers : {&pumps, &valves, &ends}) std::sort(numbers->begin(), numbers->end());
  // The items are added blank with the junction number as data. RefreshCurveLists then writes
  // their texts, so a text is built in one place for the first fill and for every change of unit.
  for (std::int16_t number : pumps) {
    LST_SinglePumps.setItemData(LST_SinglePumps.addItem(""), number);
    LST_MultiplePumps.setItemData(LST_MultiplePumps.addItem(""), number);
  }
  for (std::int16_t number : valves) LST_ControlValves.setItemData(LST_ControlValves.addItem(""), number);
  for (std::int16_t number : ends) LST_JunctionsSystemCurve.setItemData(LST_JunctionsSystemCurve.addItem(""), number);
  RefreshCurveLists(true);
  RefreshCurveLists(false);
  LBL_ControlValves.setEnabled(LST_ControlValves.listCount() > 0);
  LST_ControlValves.setBackColor(LST_ControlValves.listCount() > 0 ? ui::kWindowBackground : ui::kButtonFace);
  // Valve states can change only where the model has a control, check or relief valve.
  bool stateValves = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct && (jct->JctType == kControlValveJct || jct->JctType == kCheckValveJct || jct->JctType == kReliefValveJct))
      stateValves = true;
  }
  CommonControls::EnableContainerControls(*this, FRM_ValveStatesPumpSystem, stateValves);
  CommonControls::EnableContainerControls(*this, FRM_ValveStatesSystem, stateValves);
  // Off until a curve run sets it from the box on its own tab.
  GLOBAL::AllowValveStateChanges = false;
  if (LST_SinglePumps.listCount() > 0) LST_SinglePumps.setListIndex(0);
  for (ui::ComboBox* combo : {&CMB_DataPointsPumpSystem, &CMB_DataPointsSystem}) {
    combo->clear();
    for (int n : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200}) combo->addItem(std::to_string(n));
    combo->setText("30");
  }
  // The pipes by number, each its number, a tab and its name; nothing chosen yet.
  for (ui::ListBox* list : {&LST_PipesProfile, &LST_PipesGradeline}) {
    PIPEMod::FillPipeList(*list, false, false);
    list->setListIndex(-1);
  }
  LST_ParametersProfile.clear();
  // The item data is the position in this table, and that position is the "kind" used all through
  // the profile and gradeline code, in ProfileFamily as well as in the path plots.
  const auto& params = GRAPHS::ProfileParams();
  for (std::size_t k = 0; k < params.size(); ++k)
    LST_ParametersProfile.setItemData(LST_ParametersProfile.addItem(Tr(params[k].Name)), static_cast<std::int32_t>(k));
  LST_ParametersGradeline.clear();
  // The kinds offered on the gradeline tab, all preselected: energy grade line, hydraulic grade
  // line and elevation. Their order counts, since the title and the Y title take the first
  // selected one.
  for (std::int16_t k : {0, 3, 1}) {
    const int at = LST_ParametersGradeline.addItem(Tr(params[static_cast<std::size_t>(k)].Name));
    LST_ParametersGradeline.setItemData(at, k);
    LST_ParametersGradeline.setSelected(at, true);
  }
  // A tab without candidates is hidden. OnLoadSet looks at the same visibility and refuses a
  // stored set whose tab is not shown.
  TAB_Specs.setTabVisible(kPumpSystem, LST_SinglePumps.listCount() > 0);
  TAB_Specs.setTabVisible(kSystemCurve, LST_JunctionsSystemCurve.listCount() > 0);
  OPT_ProfilePathSingle.setValue(true);
  OPT_GradelinePathSingle.setValue(true);
  FillGroupsGrid(false);
  FillGroupsGrid(true);
  OnPathOption(false);
  OnPathOption(true);
  SetupParameterValues();
  // Graphs against time need the stored steps of an extended-time run.
  const CMainWindow* main = CMainWindow::Current();
  // Analysis type 0 is a run over time and 1 a steady one. The time tab and the plot kinds of
  // maximum, minimum and animation depend on this test.
  const bool timeRun = main && main->AnalysisType() == 0;
  TAB_Specs.setTabVisible(kTime, timeRun);
  if (timeRun) {
    FillTimeObjectTypes();
    OPT_StartStopTimeObject0.setValue(true);
    OnTimeFrameOption();
  }
  SetupSlurryTab();
}

// Run for both path tabs. A run over time starts with maximum and minimum together; without one
// the visible options are greyed and the hidden steady option is chosen, so PlotKind has an answer
// in both cases.
void GraphDataForm::SetupParameterValues() {
  const CMainWindow* main = CMainWindow::Current();
  const bool timeRun = main && main->AnalysisType() == 0;
  for (bool gradeline : {false, true}) {
    ui::Frame& frame = gradeline ? FRM_ParameterGradeline : FRM_ParameterProfile;
    ui::CheckBox& animateTime = gradeline ? CHK_AnimateTime3 : CHK_AnimateTime2;
    frame.setEnabled(timeRun);
    for (ui::OptionButton* o : gradeline ? std::vector<ui::OptionButton*>{&OPT_ParameterGradeline0, &OPT_ParameterGradeline1,
                                                                          &OPT_ParameterGradeline2, &OPT_ParameterGradeline4}
                                         : std::vector<ui::OptionButton*>{&OPT_ParameterProfile0, &OPT_ParameterProfile1,
                                                                          &OPT_ParameterProfile2, &OPT_ParameterProfile4})
      o->setEnabled(timeRun);
    (gradeline ? OPT_ParameterGradeline4 : OPT_ParameterProfile4).setEnabled(timeRun && LST_PipesProfile.listCount() > 0);
    if (timeRun) {
      (gradeline ? OPT_ParameterGradeline0 : OPT_ParameterProfile0).setValue(true);
    } else {
      (gradeline ? OPT_ParameterGradeline5 : OPT_ParameterProfile5).setValue(true);
    }
    // Set after the options, because choosing an option runs OnParameterValues, which changes this
    // same box. It ends up unchecked and greyed until the animation is chosen, and visible only
    // for a run over time.
    animateTime.setValue(0);
    animateTime.setEnabled(false);
    animateTime.setVisible(timeRun);
  }
}

void GraphDataForm::OnParameterValues(bool gradeline) {
  const std::int16_t kind = PlotKind(gradeline);
  ui::CheckBox& animateTime = gradeline ? CHK_AnimateTime3 : CHK_AnimateTime2;
  // The time can appear in the title only of an animated graph, so for every other kind the box is
  // greyed and also cleared.
  animateTime.setEnabled(kind == GRAPHS::kPlotAnimate);
  if (kind != GRAPHS::kPlotAnimate) animateTime.setValue(0);
  if (kind == GRAPHS::kPlotSteady) animateTime.setVisible(false);
  SetSelectionChanged(true);
}

std::int16_t GraphDataForm::PlotKind(bool gradeline) const {
  // The options are asked in turn and steady is what remains. It covers the hidden fifth option
  // and the case that none is set, so the result is always a usable plot kind.
  if (gradeline) {
    if (OPT_ParameterGradeline0.value()) return GRAPHS::kPlotMaxAndMin;
    if (OPT_ParameterGradeline1.value()) return GRAPHS::kPlotMaximum;
    if (OPT_ParameterGradeline2.value()) return GRAPHS::kPlotMinimum;
    if (OPT_ParameterGradeline4.value()) return GRAPHS::kPlotAnimate;
    return GRAPHS::kPlotSteady;
  }
  if (OPT_ParameterProfile0.value()) return GRAPHS::kPlotMaxAndMin;
  if (OPT_ParameterProfile1.value()) return GRAPHS::kPlotMaximum;
  if (OPT_ParameterProfile2.value()) return GRAPHS::kPlotMinimum;
  if (OPT_ParameterProfile4.value()) return GRAPHS::kPlotAnimate;
  return GRAPHS::kPlotSteady;
}

void GraphDataForm::SelectPlotKind(bool gradeline, std::int16_t kind) {
  // Plot kinds over time only where the analysis has them.
  if (!(gradeline ? FRM_ParameterGradeline : FRM_ParameterProfile).enabled()) return;
  ui::OptionButton* options[] = {gradeline ? &OPT_ParameterGradeline0 : &OPT_ParameterProfile0,
                                 gradeline ? &OPT_ParameterGradeline1 : &OPT_ParameterProfile1,
                                 gradeline ? &OPT_ParameterGradeline2 : &OPT_ParameterProfile2, nullptr,
                                 gradeline ? &OPT_ParameterGradeline4 : &OPT_ParameterProfile4};
  // There is no option for kind 3, hence the empty place in the table. Kind 3, a kind outside 0 to
  // 4 and a greyed option all leave the present choice as it is.
  if (kind >= 0 && kind <= 4 && options[kind] && options[kind]->enabled()) options[kind]->setValue(true);
}

bool GraphDataForm::IsAnimateSelected() const {
  return (GraphKind == kProfile || GraphKind == kGradeline) && PlotKind(GraphKind == kGradeline) == GRAPHS::kPlotAnimate;
}

namespace {

// A pipe as the groups grid shows it: its number, and its name in brackets unless it has none.
std::string PipeEntry(std::int16_t number) {
  // This text is also a key: the drop-down of the groups grid is filled with it, and
  // OnGroupsAfterEdit compares the picked text with it again. Both sides have to come from this
  // function. A pipe that no longer exists reads as its bare number.
  const std::int16_t index = WORKMOD::GetPipeIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
    return std::to_string(number);
  return GLOBAL::PipeList[static_cast<std::size_t>(index)]->NumberAndName(false, 1, true);
}

}  // namespace

namespace {

// The groups of the model with their pipes, as the groups grids show them.
std::string GroupsStamp() {
  // Control characters separate the parts, so a name cannot run into the pipe numbers: a group A
  // with pipes 1 and 2 gives the name, a separator, "1,2," and an end mark. Renaming a group,
  // changing its pipes or changing their order all give another stamp.
  std::string stamp;
  for (std::int16_t g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
    const CGroup* group = COMPDATA::GroupManager.Group(g);
    if (!group) continue;
    stamp += group->GroupName + '\x1f';
    for (int i = 1; i <= group->NumPipes(); ++i) stamp += std::to_string(group->PipeTag(i)) + ',';
    stamp += '\x1e';
  }
  return stamp;
}

}  // namespace

void GraphDataForm::RefillGroupsGridsIfChanged() {
  // A refill unchecks every group and drops the chosen starting pipes, so it is done only when the
  // groups really differ from those shown.
  if (GroupsStamp() == groupsStamp_) return;
  FillGroupsGrid(false);
  FillGroupsGrid(true);
}

void GraphDataForm::FillGroupsGrid(bool gradeline) {
  groupsStamp_ = GroupsStamp();
  EditRow = EditCol = 0;
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  // Entry 0 is a blank path that stands for the header row. Grid row r and entry r then always
  // belong together, and all the edit handlers count on that.
  paths.assign(1, cFlowPath{});
  grid.setCols(4);
  grid.setRows(1);
  grid.setFixedRows(1);
  grid.setFixedCols(0);
  const char* headers[] = {"Plot", "Groups With Sequential Pipes", "Starting Pipe", "Common Pipe"};
  for (int c = 0; c < 4; ++c) {
    grid.setTextMatrix(0, c, headers[c]);
    grid.setCell(ui::CellProp::Alignment, 0, c, static_cast<std::int32_t>(ui::AlignCenterCenter));
  }
  for (std::int16_t g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
    const CGroup* group = COMPDATA::GroupManager.Group(g);
    if (!group || group->NumPipes() < 1) continue;
    // Tags of pipes that are not in the model are dropped, and a group left without pipes is not
    // listed.
    std::vector<std::int16_t> numbers;
    for (int i = 1; i <= group->NumPipes(); ++i)
      if (WORKMOD::GetPipeIndex(group->PipeTag(i)) > 0) numbers.push_back(group->PipeTag(i));
    if (numbers.empty()) continue;
    std::vector<std::int16_t> orderedPipes, orderedJcts;
    // The check returns a message, so an empty text means the pipes form one continuous path; it
    // also hands back pipes and junctions in path order. Groups that do not form a path are left
    // out without telling the user.
    if (!GRAPHS::CheckContinuousPath(numbers, orderedPipes, orderedJcts).empty()) continue;
    // All reasons to skip a group come before this point. Once the row is added its path has to be
    // added too, or the rows below would be paired with the wrong paths.
    const int r = grid.rows();
    grid.setRows(r + 1);
    grid.setTextMatrix(r, 1, group->GroupName);
    // A filled grid starts with every group unchecked.
    grid.setCell(ui::CellProp::Checked, r, 0, static_cast<std::int32_t>(ui::CheckUnchecked));
    grid.setRowData(r, static_cast<std::int32_t>(g));
    cFlowPath path;
    GRAPHS::FillFlowPath(path, orderedPipes, orderedJcts);
    path.GroupName = group->GroupName;
    path.Selected = false;
    grid.setTextMatrix(r, 2, PipeEntry(path.PipeTagFirst()));
    grid.setTextMatrix(r, 3, PipeEntry(path.PipeTagCommon()));
    // The end pipes of a path of two pipes or more can be chosen from a drop-down list.
    const std::int32_t mark = path.NumPipes() > 1 ? 1 : 0;
    // The mark tells OnGroupsBeforeEdit that this cell has a choice. A path of one pipe has the
    // same pipe at both ends, so its cells get 0 and refuse the edit.
    grid.setCell(ui::CellProp::Data, r, 2, mark);
    grid.setCell(ui::CellProp::Data, r, 3, mark);
    paths.push_back(std::move(path));
  }
  grid.setColWidth(0, 600);
  grid.setColAlignment(0, ui::AlignCenterCenter);
  // A group's name stands at the left whatever it reads (a name of digits included).
  grid.setColAlignment(1, ui::AlignLeftCenter);
  grid.setColWidth(1, 3000);
  grid.setColWidth(2, 1200);
  grid.setColWidth(3, 1200);
  CommonControls::RefreshGridComboButtons(grid, 2, -1);
  CommonControls::RefreshGridComboButtons(grid, 3, -1);
  ui::OptionButton& single = gradeline ? OPT_GradelinePathSingle : OPT_ProfilePathSingle;
  ui::OptionButton& groups = gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups;
  const bool any = grid.rows() > 1;
  // When no group is left, the tab goes back to the single path before the groups option is
  // greyed; otherwise a greyed option would stay chosen over an empty grid.
  if (!any && groups.value()) single.setValue(true);
  groups.setEnabled(any);
}

void GraphDataForm::OnPathOption(bool gradeline) {
  // Swaps the pipe list for the groups grid or back. The buttons for the workspace selection and
  // for Select Special go away with the list, because PathListButton does nothing with them for
  // groups.
  const bool groups = (gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups).value();
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  ui::ListBox& list = gradeline ? LST_PipesGradeline : LST_PipesProfile;
  ui::Label& label = gradeline ? LBL_PipesGradeline : LBL_PipesProfile;
  grid.setVisible(groups);
  list.setVisible(!groups);
  (gradeline ? BTN_SelectListGradeline3 : BTN_SelectListProfile3).setVisible(!groups);
  (gradeline ? BTN_SelectListGradeline4 : BTN_SelectListProfile4).setVisible(!groups);
  label.setCaption(groups ? "Groups With Continuous P&ipes" : "P&ipes");
  if (groups) {
    // Groups can have been changed while the pipe list was showing, so the grid is compared with
    // the model before it is used.
    RefillGroupsGridsIfChanged();
    CommonControls::RefreshGridComboButtons(grid, 2, -1);
    CommonControls::RefreshGridComboButtons(grid, 3, -1);
  }
  // Design limits and steady lines are drawn along one path only; the steady lines need a run
  // over time.
  ui::CheckBox& crossPlot = gradeline ? CHK_DesignAlerts3 : CHK_DesignAlerts2;
  const CMainWindow* main = CMainWindow::Current();
  // On the profile tab the box draws design limits and needs just a single path. On the gradeline
  // tab it draws the steady-state lines and needs a run over time as well. When it cannot apply it
  // is cleared too, since the builders read its value.
  const bool can = !groups && (!gradeline || (main && main->AnalysisType() == 0));
  if (!can) crossPlot.setValue(0);
  crossPlot.setEnabled(can);
  if (grid.rows() > 1) grid.select(1, 0);
  SetSelectionChanged(true);
}

void GraphDataForm::OnGroupsBeforeEdit(bool gradeline, int row, int col, bool& cancel) {
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  // Emptied first, so that a cell without a choice does not show the list of the cell edited
  // before it.
  grid.comboList.clear();
  if (row < 1 || static_cast<std::size_t>(row) >= paths.size()) return;
  // Column 0 holds the check box and may be edited freely; column 1, the group's name, is refused.
  // No cell is recorded for either.
  if (col < 2) {
    EditRow = EditCol = 0;
    cancel = col == 1;
    return;
  }
  const cFlowPath& path = paths[static_cast<std::size_t>(row)];
  if (ui::ToInt(grid.cell(ui::CellProp::Data, row, col)) != 1 || path.NumPipes() < 2) {
    cancel = true;
    return;
  }
  // The path's two end pipes, the lower number first.
  const std::int16_t a = std::min(path.PipeTagFirst(), path.PipeTagLast());
  const std::int16_t b = std::max(path.PipeTagFirst(), path.PipeTagLast());
  // The entries are separated by a bar, so a path that runs from pipe 7 to pipe 3 offers "3|7".
  // Both columns offer the same two ends.
  grid.comboList = PipeEntry(a) + "|" + PipeEntry(b);
  // One click shows the list: the cell is recorded and its editor opened at once.
  if (groupEditOpening_ || grid.editing()) return;
  EditRow = row;
  EditCol = col;
  groupEditOpening_ = true;
  const bool opened = grid.editCell();
  groupEditOpening_ = false;
  // If the editor did not open, no edit will end either, so the recorded cell is cleared here
  // instead of in OnGroupsAfterEdit.
  if (!opened) EditRow = EditCol = 0;
  SetSelectionChanged(true);
}

void GraphDataForm::OnGroupsAfterEdit(bool gradeline, int row, int col) {
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  EditRow = EditCol = 0;
  if (row < 1 || static_cast<std::size_t>(row) >= paths.size()) return;
  cFlowPath& path = paths[static_cast<std::size_t>(row)];
  const std::string chosen = grid.textMatrix(row, col);
  const auto same = [](const std::string& x, const std::string& y) {
    return CommonStrings::ToUpper(x) == CommonStrings::ToUpper(y);
  };
  if (col == 0) {
    // The path follows the check box at once: CheckedGroupPaths reads the flag in the path and
    // never looks at the grid.
    path.Selected = grid.cellChecked(row, 0) == ui::CheckChecked;
  } else if (col == 2) {
    // The chosen end becomes the path's start.
    if (path.NumPipes() > 1 && same(chosen, PipeEntry(path.PipeTagLast()))) path.ReverseObjects();
    // The cell is written from the path and not from the picked text. For a path of pipes 3, 5 and
    // 7, picking 7 turns the path round and the cell reads 7; picking 3 leaves both as they are.
    grid.setTextMatrix(row, 2, PipeEntry(path.PipeTagFirst()));
  } else if (col == 3) {
    // The common pipe is one of the two ends, so any text other than the present one moves it to
    // the other end: with ends 3 and 7 and the common pipe at 3, picking 7 sets 7.
    if (!same(chosen, PipeEntry(path.PipeTagCommon())))
      path.SetPipeTagCommon(path.PipeTagCommon() == path.PipeTagFirst() ? path.PipeTagLast() : path.PipeTagFirst());
    grid.setTextMatrix(row, 3, PipeEntry(path.PipeTagCommon()));
  }
  SetSelectionChanged(true);
}

void GraphDataForm::HandleListButton(int button, ui::ListBox& list, bool junctions) {
  // The selection as it was serves two ends: inverting needs it while the list is being
  // overwritten, and the comparison at the end decides whether there was a change at all.
  std::vector<bool> before;
  for (int i = 0; i < list.listCount(); ++i) before.push_back(list.selected(i));
  if (button == 4) {
    // Select Special, limited to the list's kind, starting from the list's selection.
    SelectSpecialForm::ChooseInList(*this, junctions ? 1 : 2, list);
    for (int i = 0; i < list.listCount(); ++i) {
      if (list.selected(i) != before[static_cast<std::size_t>(i)]) {
        SetSelectionChanged(true);
        break;
      }
    }
    return;
  }
  for (int i = 0; i < list.listCount(); ++i) {
    // Button 0 selects all, 2 inverts and 3 takes the workspace selection. Button 1 has no case of
    // its own and falls to the default, which leaves every item unselected.
    bool on = false;
    switch (button) {
      case 0: on = true; break;
      case 2: on = !before[static_cast<std::size_t>(i)]; break;
      case 3: {
        // Exactly the objects selected on the workspace.
        const std::vector<std::int16_t>& chosen = junctions ? GLOBAL::SelectedJcts : GLOBAL::SelectedPipes;
        const std::int16_t count = junctions ? GLOBAL::NumSelectedJcts : GLOBAL::NumSelectedPipes;
        // The workspace selection is counted from 1, with entry 0 unused. Both it and the item
        // data hold positions in the object lists, so they can be compared directly.
        for (std::int32_t k = 1; k <= count && static_cast<std::size_t>(k) < chosen.size(); ++k)
          if (chosen[static_cast<std::size_t>(k)] == list.itemData(i)) on = true;
        break;
      }
      default: break;
    }
    list.setSelected(i, on);
  }
  for (int i = 0; i < list.listCount(); ++i) {
    if (list.selected(i) != before[static_cast<std::size_t>(i)]) {
      SetSelectionChanged(true);
      break;
    }
  }
}

void GraphDataForm::PathListButton(bool gradeline, int button) {
  // For a single path the button works on the pipe list like on the other tabs. With groups
  // showing it works on the check boxes of the grid, where only all, none and invert (0 to 2) have
  // a meaning.
  if (!(gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups).value()) {
    HandleListButton(button, gradeline ? LST_PipesGradeline : LST_PipesProfile, false);
    return;
  }
  if (button > 2) return;
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  for (int r = 1; r < grid.rows() && static_cast<std::size_t>(r) < paths.size(); ++r) {
    const bool was = grid.cellChecked(r, 0) == ui::CheckChecked;
    const bool on = button == 0 || (button == 2 && !was);
    grid.setCell(ui::CellProp::Checked, r, 0, static_cast<std::int32_t>(on ? ui::CheckChecked : ui::CheckUnchecked));
    // Check box and path flag are changed together. The graph is built from the flags, but
    // SavePathToSet reads the check boxes, so a difference would make a saved set unlike the graph
    // shown.
    paths[static_cast<std::size_t>(r)].Selected = on;
    if (on != was) SetSelectionChanged(true);
  }
}

bool GraphDataForm::CheckedGroupPaths(bool gradeline, std::vector<cFlowPath>& out) {
  const std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  // Entry 0 belongs to the header row and is passed over. The checked paths are copied in grid
  // order, which is also the order of their curves and legends.
  out.clear();
  for (std::size_t r = 1; r < paths.size(); ++r)
    if (paths[r].Selected) out.push_back(paths[r]);
  if (out.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("No groups were selected for plotting." + RefusalEnd(), COMMON::kMsgExclamation,
                                 GLOBAL::AppTitle);
    return false;
  }
  // The offsets are set on the copies and over all checked paths together, so the paths kept for
  // the grid stay as they are for another choice of groups.
  GRAPHS::SetupPathOffsets(out);
  return true;
}

void GraphDataForm::SetSelectionChanged(bool changed) {
  // Every handler that changes what would be plotted ends here. While a set is being loaded
  // SetLoadDone is false, so the many handlers that run then do not take the mark off the set.
  SelectionChanged = changed;
  // A change after a set was loaded: the window no longer shows that set.
  if (changed && SetLoadDone) {
    LST_GraphSets.setListIndex(-1);
    GLOBAL::GraphSet.RecentSet = "None";
    EnableSetButtons();
  }
}

void GraphDataForm::ShowGraphTypes(std::int16_t kind) {
  // Prepares the tab of a kind. It runs on a tab click, at Load and before a set is loaded, so a
  // loaded set always starts from options and unit lists that are filled.
  GraphKind = kind;
  switch (kind) {
    case kPumpSystem:
      // Pumps in parallel or in series need at least two pumps in the model.
      OPT_PumpSystemParallel.setEnabled(LST_SinglePumps.listCount() > 1);
      OPT_PumpSystemSeries.setEnabled(LST_SinglePumps.listCount() > 1);
      // Cleared and then set, so that the option really changes and its handler runs even when it
      // was chosen already. The handlers fill the unit lists, the captions and the pump list that
      // belongs to the arrangement.
      OPT_PumpSystemSingle.setValue(false);
      OPT_PumpSystemSingle.setValue(true);
      OPT_FlowTypePumpVolumetric.setValue(false);
      OPT_FlowTypePumpVolumetric.setValue(true);
      OPT_PressureTypePumpHead.setValue(false);
      OPT_PressureTypePumpHead.setValue(true);
      break;
    case kSystemCurve: {
      // The flow and pressure kinds the user works in.
      ui::OptionButton& flow = COMPDATA::InputPrefs.FlowRateType == 1 ? OPT_FlowTypeSystemMass : OPT_FlowTypeSystemVolumetric;
      ui::OptionButton& y = COMPDATA::InputPrefs.HGLPressure == 1 ? OPT_PressureTypeSystemPressure : OPT_PressureTypeSystemHead;
      flow.setValue(false);
      flow.setValue(true);
      y.setValue(false);
      y.setValue(true);
      if (!OPT_SearchInterpolation.value() && !OPT_SearchIncremental.value()) OPT_SearchInterpolation.setValue(true);
      break;
    }
    case kProfile:
      // Filled once only, so a unit the user has chosen stays when the tab is opened again.
      if (CMB_XUnits2.listCount() == 0) FillHeadUnits(CMB_XUnits2, false);
      break;
    case kGradeline:
      if (CMB_XUnits3.listCount() == 0) FillHeadUnits(CMB_XUnits3, false);
      if (CMB_YUnits3.listCount() == 0) FillHeadUnits(CMB_YUnits3, false);
      break;
    case kSelectedSolutions:
      OPT_ComponentsPipes.setValue(false);
      // Choosing pipes refills the object list and, through it, the parameter list, so this tab
      // starts afresh every time it is opened.
      OPT_ComponentsPipes.setValue(true);
      break;
    case kTime: {
      const std::string kept = CMB_XUnits5.text();
      CMB_XUnits5.clear();
      Units::FillTimeUnitsList(CMB_XUnits5);
      // The list is rebuilt, but the unit chosen before is put back; the very first time seconds
      // are taken.
      SelectUnit(CMB_XUnits5, kept.empty() ? std::string("seconds") : kept);
      break;
    }
    default: break;
  }
  // The test ends the circle: the Click handler of the tabs calls this method, which would
  // otherwise set the tab again.
  if (TAB_Specs.tab() != kind) TAB_Specs.setTab(kind);
}

void GraphDataForm::SetAutomaticPumpRange() {
  // Also called after changes made while the user's own range is on, which must not be
  // overwritten.
  if (!OPT_FlowRangeAutomatic.value()) return;
  const std::int16_t kind = PumpSystemType();
  const std::vector<std::int16_t> pumps = SelectedPumpNumbers();
  // A single arrangement without a chosen pump keeps the texts it has. In parallel or series an
  // empty selection goes on and gives an end flow of zero.
  if (kind == 0 && pumps.empty()) return;
  TXT_StartPumpSystemCurve.setText("0");
  // Single: the pump's own end; parallel: the sum of the pumps' ends; series: the first pump's.
  double total = 0.0;
  const GRAPHS::CurveSettings settings = PumpCurveSettings();
  for (std::size_t i = 0; i < pumps.size(); ++i) {
    double start = 0.0, end = 0.0;
    const auto listed = listedPumpFlow_.find(pumps[i]);
    // The flow shown in the list is handed on as a starting value for the search of the range; a
    // pump without a recorded flow gives 0.
    const double listedFlow = listed != listedPumpFlow_.end() ? listed->second : 0.0;
    if (GRAPHS::AutomaticPumpFlowRange(pumps[i], settings, listedFlow, start, end)) total += end;
    // Only pumps in parallel are added up. With end flows of 100 and 150 the range ends at 250 in
    // parallel but at 100 in series, where the same flow passes through every pump.
    if (kind != 1) break;
  }
  const double endFlow = static_cast<float>(total);
  TXT_EndPumpSystemCurve.setText(COMPDATA::FormatNumberForOutput(endFlow, endFlow, endFlow, 3));
  // Computed texts cannot be edited. OPT_FlowRangeUser opens both fields again.
  TXT_StartPumpSystemCurve.setEnabled(false);
  TXT_EndPumpSystemCurve.setEnabled(false);
}

std::int16_t GraphDataForm::PumpSystemType() const {
  // 0 single, 1 parallel, 2 series. The same numbers go into a graph set as PumpCurveType, so they
  // cannot be changed without breaking stored sets.
  if (OPT_PumpSystemParallel.value()) return 1;
  if (OPT_PumpSystemSeries.value()) return 2;
  return 0;
}

std::vector<std::int16_t> GraphDataForm::SelectedPumpNumbers() const {
  // Each arrangement reads its own list. The result is in list order, which is number order, and
  // is empty when nothing is chosen; callers that need a pump have to test for that.
  std::vector<std::int16_t> out;
  if (PumpSystemType() == 0) {
    const int at = LST_SinglePumps.listIndex();
    if (at >= 0) out.push_back(static_cast<std::int16_t>(LST_SinglePumps.itemData(at)));
    return out;
  }
  for (int i = 0; i < LST_MultiplePumps.listCount(); ++i)
    if (LST_MultiplePumps.selected(i)) out.push_back(static_cast<std::int16_t>(LST_MultiplePumps.itemData(i)));
  return out;
}

bool GraphDataForm::PumpCurvesAvailable() const { return GRAPHS::PumpCurvesAvailable(SelectedPumpNumbers()); }

bool GraphDataForm::SelectedPumpsHaveSameCurve() const {
  return GRAPHS::SelectedPumpsHaveSameCurve(SelectedPumpNumbers());
}

bool GraphDataForm::CanShowEfficiencyCurve() const {
  const std::vector<std::int16_t> pumps = SelectedPumpNumbers();
  if (pumps.empty()) return false;
  if (PumpSystemType() == 0) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(pumps.front()))].get();
    if (!jct || jct->JctType != kPumpJct) return false;
    const CJctPump& pump = *jct->TypedSlot<CJctPump>(kPumpJct);
    // For a single pump the data come from the configuration in use now, and only a pump of type 0
    // is asked for one. For several pumps the curve is offered when all have the same efficiency.
    const CPumpConfiguration* config = pump.PumpType() == 0 ? pump.PumpConfig(pump.CurrentConfig) : nullptr;
    return config && config->EfficiencyDataExists();
  }
  return GRAPHS::SelectedPumpsHaveSameEfficiency(pumps);
}

void GraphDataForm::UpdateEfficiencyCheck() {
  const bool can = CanShowEfficiencyCurve();
  CHK_CompositeEfficiencyCurve.setEnabled(can);
  // A greyed box is cleared as well, since the Show and SaveSettingsToSet read its value without
  // asking whether it can be used.
  if (!can) CHK_CompositeEfficiencyCurve.setValue(0);
}

void GraphDataForm::UpdateCombinationsCheck() {
  // More than two pumps are needed because the combinations are the steps between one pump and all
  // of them. With two equal pumps the only step is one pump, which the individual curve already
  // shows; with three there is also the curve of two operating.
  const bool can = CHK_ShowIndividualPumpCurves.value() == 1 && SelectedPumpNumbers().size() > 2 && SelectedPumpsHaveSameCurve();
  CHK_ShowCompositePumpCurves.setEnabled(can);
  if (!can) CHK_ShowCompositePumpCurves.setValue(0);
}

// Sets what each arrangement allows and then clears the pump choice. Whoever sets the arrangement
// and the pumps from code has to set the arrangement first, as LoadSettingsFromSet does.
void GraphDataForm::OnPumpSystemType(std::int16_t kind) {
  const bool single = kind == 0;
  BTN_SelectAllPumpSystem.setEnabled(!single);
  BTN_SelectNonePumpSystem.setEnabled(!single);
  // The choice between the two flow split methods counts only in parallel, so the other
  // arrangements grey the frame and go back to the traditional one.
  const auto method = [this](bool enabled, bool enhanced) {
    FRM_PumpFlowSplit.setEnabled(enabled);
    OPT_PumpFlowSplitTraditional.setEnabled(enabled);
    OPT_PumpFlowSplitEnhanced.setEnabled(enabled);
    BTN_PumpSytremCurveGenerationHelp.setEnabled(enabled);
    (enhanced ? OPT_PumpFlowSplitEnhanced : OPT_PumpFlowSplitTraditional).setValue(true);
  };
  if (single) {
    method(false, false);
    CHK_ShowIndividualPumpCurves.setValue(0);
    CHK_ShowIndividualPumpCurves.setEnabled(false);
    CHK_ShowCompositePumpCurves.setValue(0);
    CHK_ShowCompositePumpCurves.setEnabled(false);
  } else if (kind == 1) {
    method(true, true);
    const bool same = SelectedPumpsHaveSameCurve();
    CHK_ShowIndividualPumpCurves.setEnabled(same);
    if (!same) CHK_ShowIndividualPumpCurves.setValue(0);
    // Partial combinations start at three pumps, so with fewer the box is switched off;
    // OnMultiplePumpsClick opens it again as pumps are picked.
    if (SelectedPumpNumbers().size() < 3) {
      CHK_ShowCompositePumpCurves.setValue(0);
      CHK_ShowCompositePumpCurves.setEnabled(false);
    }
  } else {
    method(false, false);
    CHK_ShowIndividualPumpCurves.setValue(0);
    CHK_ShowIndividualPumpCurves.setEnabled(false);
    CHK_ShowCompositePumpCurves.setValue(0);
    CHK_ShowCompositePumpCurves.setEnabled(false);
  }
  LBL_SinglePumps.setCaption(single ? "Pump:" : "Pumps:");
  LST_SinglePumps.setVisible(single);
  LST_MultiplePumps.setVisible(!single);
  if (!single) {
    // A new arrangement starts with no pump selected, also when it changes from parallel to
    // series.
    for (int i = 0; i < LST_MultiplePumps.listCount(); ++i) LST_MultiplePumps.setSelected(i, false);
  }
  // Done after the selection is cleared, so that the efficiency box and the range reflect the
  // pumps now chosen and not the earlier ones.
  UpdateEfficiencyCheck();
  if (OPT_FlowRangeAutomatic.value()) SetAutomaticPumpRange();
  SetSelectionChanged(true);
}

void GraphDataForm::OnMultiplePumpsClick() {
  // Having neither range option set counts as automatic.
  if (OPT_FlowRangeAutomatic.value() || !OPT_FlowRangeUser.value()) {
    OPT_FlowRangeAutomatic.setValue(true);
    SetAutomaticPumpRange();
  }
  const std::size_t count = SelectedPumpNumbers().size();
  const bool curves = PumpCurvesAvailable();
  const bool same = SelectedPumpsHaveSameCurve();
  if (PumpSystemType() == 1) {
    // Without curves for every chosen pump there is nothing to split the flow by or to draw per
    // pump, so the traditional method is forced and the three boxes are switched off. The early
    // return keeps the checks further down from opening them again.
    if (!curves) {
      OPT_PumpFlowSplitTraditional.setValue(true);
      OPT_PumpFlowSplitEnhanced.setEnabled(false);
      for (ui::CheckBox* c : {&CHK_ShowIndividualPumpCurves, &CHK_ShowCompositePumpCurves, &CHK_CompositeEfficiencyCurve}) {
        c->setValue(0);
        c->setEnabled(false);
      }
      SetSelectionChanged(true);
      return;
    }
    OPT_PumpFlowSplitEnhanced.setEnabled(true);
    // Pumps with different curves only clear the box; it can be checked again, and each pump then
    // gets a curve of its own, named by its number in PumpLegends.
    if (!same) CHK_ShowIndividualPumpCurves.setValue(0);
    CHK_ShowIndividualPumpCurves.setEnabled(count > 1);
    if (count <= 1) CHK_ShowIndividualPumpCurves.setValue(0);
  } else {
    const bool can = count > 1 && curves;
    CHK_ShowIndividualPumpCurves.setEnabled(can);
    if (!can) CHK_ShowIndividualPumpCurves.setValue(0);
  }
  // After the lines above, because this check reads the value of the individual curves box that
  // they may just have cleared.
  UpdateCombinationsCheck();
  UpdateEfficiencyCheck();
  SetSelectionChanged(true);
}

// Reads the tab without checking it. Blank or reversed ranges are caught by CurveTextsMissing
// before a run; SetAutomaticPumpRange also calls this while the end flow is still to be found, so
// the end text may be an old one there.
GRAPHS::CurveSettings GraphDataForm::PumpCurveSettings() const {
  GRAPHS::CurveSettings s;
  s.DataPoints = CommonNumbers::ParseIntegerValue(CMB_DataPointsPumpSystem.text());
  s.StartFlow = CommonNumbers::ParseDoubleValue(TXT_StartPumpSystemCurve.text());
  s.EndFlow = CommonNumbers::ParseDoubleValue(TXT_EndPumpSystemCurve.text());
  s.FlowUnits = CMB_XUnits0.text();
  s.YUnits = CMB_YUnits0.text();
  // 1 is mass flow and 1 is pressure; 0 stands for volumetric flow and head. SetCurveAxisTitles
  // words the axis titles by the same numbers.
  s.FlowKind = OPT_FlowTypePumpMass.value() ? 1 : 0;
  s.YKind = OPT_PressureTypePumpPressure.value() ? 1 : 0;
  s.AllowValveStateChanges = CHK_ValveStateChangesPumpSystem.value() == 1;
  return s;
}

GRAPHS::CurveSettings GraphDataForm::SystemCurveSettings() const {
  GRAPHS::CurveSettings s;
  s.DataPoints = CommonNumbers::ParseIntegerValue(CMB_DataPointsSystem.text());
  s.StartFlow = CommonNumbers::ParseDoubleValue(TXT_StartSystemCurve.text());
  s.EndFlow = CommonNumbers::ParseDoubleValue(TXT_EndSystemCurve.text());
  s.FlowUnits = CMB_XUnits1.text();
  s.YUnits = CMB_YUnits1.text();
  s.FlowKind = OPT_FlowTypeSystemMass.value() ? 1 : 0;
  s.YKind = OPT_PressureTypeSystemPressure.value() ? 1 : 0;
  // The search method is a choice of this tab only; the pump tab leaves the field at its default.
  s.SearchMethod = OPT_SearchIncremental.value() ? 1 : 0;
  s.AllowValveStateChanges = CHK_ValveStateChangesSystem.value() == 1;
  return s;
}

// The pipe lists carry positions in PipeList, while paths and graph sets work with pipe numbers,
// so each selected position is turned into its number here. A position outside the list is left
// out. The curve tabs differ: their item data already is a junction number.
std::vector<std::int16_t> GraphDataForm::GetSelectedPipeNumbers(const ui::ListBox& list) {
  std::vector<std::int16_t> numbers;
  for (int i = 0; i < list.listCount(); ++i) {
    if (!list.selected(i)) continue;
    const std::int32_t index = list.itemData(i);
    if (index >= 1 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(index)])
      numbers.push_back(GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number());
  }
  return numbers;
}

// Opens the progress window and returns the function a curve run calls with its status text. That
// function answers whether to go on: false means the user has cancelled. It holds the window by
// plain pointer, so it must not be called after CloseProgress.
GRAPHS::CurveProgress GraphDataForm::Progress(const std::string& caption) {
  CloseProgress();
  progress_ = std::make_unique<CancelForm>(backend());
  CancelForm* form = progress_.get();
  // The solver is given the window as well, so that a cancel can reach it between the calls of the
  // returned function. CloseProgress takes it away again.
  SOLVMOD::SetCurveCancelWindow(form);
  form->setCaption(caption);
  form->load();
  form->show(ui::Modeless, this);
  // The run is long and can be cancelled: the pointer is the normal one over the progress window.
  backend().services().setMousePointer(ui::MousePointer::Default);
  return [this, form](const std::string& text) {
    // One agreed text is a command and not a message: it hides the window and lets the run go on.
    if (text == GRAPHS::kCurveHideText) {
      form->hide();
      backend().services().setMousePointer(ui::MousePointer::Default);
      return true;
    }
    form->SetLabel(text);
    // Once the run is about to finish it can no longer be cancelled, so the button is greyed.
    if (GRAPHS::CurveProgressEnding(text)) form->BTN_Cancel.setEnabled(false);
    // The run keeps the program busy, so waiting events are handled here. Without this the click
    // on Cancel would not arrive and the flag read on the next line would stay false.
    backend().services().doEvents();
    return !form->Cancelled;
  };
}

// Runs a curve computation and makes sure the progress window is gone afterwards, whichever way it
// ends. Only a result of 0 counts as computed; any other result gives false without a message
// here, while an exception tells its text.
bool GraphDataForm::CurveComputed(const std::function<std::int16_t()>& compute) {
  std::int16_t result = -1;
  try {
    result = compute();
  } catch (const std::exception& e) {
    // The computation has put the model back; the user is told what went wrong.
    CloseProgress();
    COMMON::ShowMessageBoxTitled(e.what(), COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return false;
  }
  CloseProgress();
  return result == 0;
}

void GraphDataForm::CloseProgress() {
  // Does nothing without an open window, so it can be called from every way out. The solver is
  // detached first, so that it never holds a pointer to a window that has been destroyed.
  if (!progress_) return;
  SOLVMOD::SetCurveCancelWindow(nullptr);
  progress_->unload();
  progress_->release();
  progress_.reset();
}

namespace {

// Checks of a curve tab's texts; the first failure is told and ends the Show.
bool CurveTextsMissing(const std::string& points, const std::string& start, const std::string& end) {
  // The tests run in order and the first failure decides the message. Start and end are compared
  // as single-precision numbers and must differ: 0 to 0 is refused. True means the Show has to
  // stop.
  const char* message = nullptr;
  if (CommonStrings::TrimBlanks(points).empty()) message = "Please specify number of data points.";
  else if (CommonStrings::TrimBlanks(start).empty()) message = "Please specify starting flow rate.";
  else if (CommonStrings::TrimBlanks(end).empty()) message = "Please specify ending flow rate.";
  else if (CommonNumbers::ParseSingleValue(start) >= CommonNumbers::ParseSingleValue(end))
    message = "The starting flow rate must be less than the ending flow rate.";
  if (!message) return false;
  COMMON::Beep();
  COMMON::ShowMessageBoxTitled(message, COMMON::kMsgInformation, GLOBAL::AppTitle);
  return true;
}

}  // namespace

// The legends are matched to the curves by position, so their order has to be that of the drawn
// series: pump curve or composite, then the system curve, then the individual ones.
std::vector<std::string> GraphDataForm::PumpLegends(bool curves, std::size_t pumps, bool identical) const {
  // Without pump curves the system curve stands alone on the graph.
  if (!curves) return {Tr("System Curve")};
  const std::int16_t kind = PumpSystemType();
  const bool individual = kind != 0 && CHK_ShowIndividualPumpCurves.value() == 1;
  const bool all = CHK_ShowCompositePumpCurves.value() == 1;
  const auto operating = [](std::size_t k) {
    return Tr(k == 1 ? "Pump Curve" : "Composite Pump Curve") + " (" + std::to_string(k) + " " + Tr("Operating") + ")";
  };
  const std::string compositeAll = Tr("Composite Pump Curve") + " (" + Tr("All") + ")";
  std::vector<std::string> legends;
  if (individual && pumps >= 2) {
    legends = {compositeAll, Tr("System Curve")};
    if (identical) {
      // With three equal pumps and both boxes on this adds "Pump Curve (1 Operating)" and
      // "Composite Pump Curve (2 Operating)"; all three together is the composite at the front.
      // Without the combinations box the loop ends after one pump.
      for (std::size_t k = 1; k + 1 <= pumps && (k == 1 || all); ++k) legends.push_back(operating(k));
    } else {
      // Pumps with different curves cannot be counted as "so many operating", so each is named by
      // its junction number.
      for (std::int16_t number : SelectedPumpNumbers()) legends.push_back(Tr("Pump Curve") + " (J" + std::to_string(number) + ")");
    }
  } else {
    legends = {pumps < 2 ? Tr("Pump Curve") : compositeAll, Tr("System Curve")};
  }
  return legends;
}

// Returns true when there is no graph, after a refused input as well as after a failed or
// cancelled run; OnShow then shows the window again. The curves are computed into a local model,
// so the graph on display is not touched until the run has succeeded.
bool GraphDataForm::CreatePumpSystemCurve() {
  const std::int16_t kind = PumpSystemType();
  const std::vector<std::int16_t> pumps = SelectedPumpNumbers();
  if (pumps.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled(kind == 0 ? "No pump selected. Cannot create graph." : "No pumps selected. Cannot create graph.",
                                 COMMON::kMsgInformation, GLOBAL::AppTitle);
    return true;
  }
  if (CurveTextsMissing(CMB_DataPointsPumpSystem.text(), TXT_StartPumpSystemCurve.text(), TXT_EndPumpSystemCurve.text()))
    return true;
  // The selected valves are the ones to be treated as open. The single-pump run also gets the full
  // list, so it can tell which ones the user left out.
  std::vector<std::int16_t> open, all;
  for (int i = 0; i < LST_ControlValves.listCount(); ++i) {
    const auto number = static_cast<std::int16_t>(LST_ControlValves.itemData(i));
    all.push_back(number);
    if (LST_ControlValves.selected(i)) open.push_back(number);
  }
  const GRAPHS::CurveSettings settings = PumpCurveSettings();
  GLOBAL::AllowValveStateChanges = settings.AllowValveStateChanges;
  // What the legends need is read from the controls before the run starts.
  const bool curves = PumpCurvesAvailable();
  const bool identical = pumps.size() > 1 && SelectedPumpsHaveSameCurve();
  const bool efficiency = CHK_CompositeEfficiencyCurve.value() == 1;
  ui::GraphModel model;
  // The window goes away before the run, so only the progress window shows. On failure OnShow
  // brings it back.
  hide();
  std::int16_t result = 0;
  if (!CurveComputed([&] {
        if (pumps.size() == 1)
          return GRAPHS::DrawSinglePumpSystemCurve(pumps.front(), open, all, settings, model,
                                                   Progress("Generating Curve..."), efficiency);
        GRAPHS::MultiPumpOptions options;
        options.Arrangement = kind == 2 ? 2 : 1;
        // The enhanced method is passed on only for pumps in parallel, whatever the option shows.
        options.Enhanced = kind == 1 && OPT_PumpFlowSplitEnhanced.value();
        options.IndividualCurves = CHK_ShowIndividualPumpCurves.value() == 1;
        options.AllCombinations = CHK_ShowCompositePumpCurves.value() == 1;
        options.EfficiencyCurve = efficiency;
        return GRAPHS::DrawMultiplePumpSystemCurve(pumps, open, settings, options, model, Progress("Generating Curve..."));
      }))
    result = -1;
  if (OPT_FlowRangeAutomatic.value()) SetAutomaticPumpRange();
  if (result != 0) return true;
  // A pump curve can be compared only if it was really drawn; with a single series the graph is
  // titled and named as a system curve.
  const bool curve = curves && model.series.size() >= 2;
  // Just the curves and the overlay are taken over. Titles and scale of the graph stay, and
  // ApplyTitlesAndLegends decides which of them are renewed.
  graph_.GRA_Data.model.series = model.series;
  graph_.GRA_Data.model.overlayCurve = model.overlayCurve;
  graph_.GRA_Data.model.overlayTitle = model.overlayTitle;
  // The first two series are the pump or composite curve and the system curve. If they do not
  // cross there is no operating point and no line for it.
  HasOperatingPoint = curve && GRAPHS::FindCurveCrossing(model.series[0], model.series[1], OperatingFlow, OperatingHead);
  graph_.GRA_Data.model.marks = ui::GraphSeries{};
  std::vector<std::string> legends = PumpLegends(curve, pumps.size(), identical);
  // Brought to the number of drawn curves, so that the legend added for the operating point falls
  // on the series added for it.
  legends.resize(model.series.size());
  if (HasOperatingPoint) {
    // The operating point: a line up from the flow axis to where the curves cross.
    double bottom = 0.0;
    // The line starts at 0, or at the lowest value of all curves if that is negative, so that it
    // reaches down to the axis.
    for (const ui::GraphSeries& s : model.series)
      for (const ui::GraphPoint& p : s.points) bottom = std::min(bottom, p.y);
    graph_.GRA_Data.model.series.push_back(
        ui::GraphSeries{{{OperatingFlow, bottom, false}, {OperatingFlow, OperatingHead, false}}, "", 1, 1});
    legends.push_back(Tr("Operating Point"));
  }
  if (!model.overlayCurve.points.empty())
    graph_.GRA_Data.model.overlayCurve.legend = Tr(pumps.size() == 1 ? "Efficiency" : "Composite Efficiency");
  SetPumpDefaultTitles(curve, pumps, settings);
  ApplyColorsTitlesAndLegends(legends);
  return false;
}

void GraphDataForm::SetPumpDefaultTitles(bool curve, const std::vector<std::int16_t>& pumps,
                                         const GRAPHS::CurveSettings& settings) {
  // Pump 5 alone gives "Pump Curve vs. System Curve for Pump 5". Pumps 3 and 4 give "Composite
  // Pump Curve vs. System Curve - Pumps 3, 4". With more than five the numbers would not fit, so
  // six pumps read "6 Pumps". Without pump curves the part before "vs." is left out.
  if (pumps.size() == 1) {
    DefaultTitle = (curve ? Tr("Pump Curve") + " " + Tr("vs.") + " " : std::string()) +
                   Tr("System Curve for Pump xxxx", std::to_string(pumps.front()));
  } else {
    std::string which;
    if (pumps.size() > 5) {
      which = Tr("xxxx Pumps", std::to_string(pumps.size()));
    } else {
      std::string numbers;
      for (std::size_t i = 0; i < pumps.size(); ++i) numbers += (i ? ", " : "") + std::to_string(pumps[i]);
      which = Tr("Pumps xxxx", numbers);
    }
    DefaultTitle = (curve ? Versus(Tr("Composite Pump Curve"), Tr("System Curve")) : Tr("System Curve")) + " - " + which;
  }
  SetCurveAxisTitles(settings);
}

void GraphDataForm::SetCurveAxisTitles(const GRAPHS::CurveSettings& settings) {
  // The units come from the settings of the run and not from the combos, so the titles match the
  // numbers that were computed.
  DefaultXTitle = Tr(settings.FlowKind == 0 ? "Volumetric Flow Rate" : "Mass Flow Rate") + " (" + settings.FlowUnits + ")";
  DefaultYTitle = Tr(settings.YKind == 0 ? "Head" : "Pressure") + " (" + settings.YUnits + ")";
}

bool GraphDataForm::GenerateSystemCurve() {
  if (CurveTextsMissing(CMB_DataPointsSystem.text(), TXT_StartSystemCurve.text(), TXT_EndSystemCurve.text())) return true;
  const int at = LST_JunctionsSystemCurve.listIndex();
  if (at < 0) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("No junction selected. Cannot create graph.", COMMON::kMsgInformation, GLOBAL::AppTitle);
    return true;
  }
  // The item data of this list is the junction's number, which is also what the title shows.
  const std::int16_t jct = static_cast<std::int16_t>(LST_JunctionsSystemCurve.itemData(at));
  const GRAPHS::CurveSettings settings = SystemCurveSettings();
  GLOBAL::AllowValveStateChanges = settings.AllowValveStateChanges;
  ui::GraphModel model;
  hide();
  // A run that fails or is cancelled returns before the graph is touched, so the graph drawn last
  // stays.
  if (!CurveComputed([&] { return GRAPHS::GenerateSystemCurve(jct, settings, model, Progress("Generating Curve...")); }))
    return true;
  graph_.GRA_Data.model.series = model.series;
  graph_.GRA_Data.model.marks = ui::GraphSeries{};
  DefaultTitle = Tr("System Curve for Junction xxxx", std::to_string(jct));
  SetCurveAxisTitles(settings);
  ApplyColorsTitlesAndLegends({Tr("System Curve")});
  return false;
}

namespace {

// The path of the selected pipes, or the message why there is none.
// False, after the message, when no pipe of the list is selected.
bool HasSelectedPipes(const ui::ListBox& pipes, const std::string& refusalEnd) {
  // Separate from SelectedPath so that a Show can report its problems in a fixed order: first
  // missing pipes, then a missing parameter, and only then a path that is not continuous.
  if (!GraphDataForm::GetSelectedPipeNumbers(pipes).empty()) return true;
  COMMON::Beep();
  COMMON::ShowMessageBoxTitled("At least one pipe must be selected." + refusalEnd,
                               COMMON::kMsgExclamation, GLOBAL::AppTitle);
  return false;
}

bool SelectedPath(const ui::ListBox& pipes, cFlowPath& path, const std::string& refusalEnd) {
  const std::vector<std::int16_t> numbers = GraphDataForm::GetSelectedPipeNumbers(pipes);
  if (numbers.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("At least one pipe must be selected." + refusalEnd, COMMON::kMsgExclamation,
                                 GLOBAL::AppTitle);
    return false;
  }
  // The pipes come in list order, which is by number. The check puts them into the order in which
  // they follow each other, together with the junctions between them, or returns the message to
  // show.
  std::vector<std::int16_t> orderedPipes, orderedJcts;
  const std::string message = GRAPHS::CheckContinuousPath(numbers, orderedPipes, orderedJcts);
  if (!message.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled(message, COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return false;
  }
  GRAPHS::FillFlowPath(path, orderedPipes, orderedJcts);
  // A single path belongs to no group, so it gets a name of its own where the code for groups
  // expects one.
  path.GroupName = GRAPHS::SinglePathName(path);
  return true;
}

// Points of a profile kind (base units, feet along the path) in the units of the axes.
ui::GraphSeries InAxisUnits(std::vector<ui::GraphPoint> points, std::int16_t kind, const std::string& xUnit,
                            const std::string& yUnit) {
  ui::GraphSeries series;
  // Points are stored against feet along the path: with meters on the axis a point at 100 feet
  // moves to 30.48. No X unit means feet, and no Y unit leaves the value as it is.
  const double xFactor = Units::FeetToLengthFactor(xUnit.empty() ? "feet" : xUnit);
  for (ui::GraphPoint& p : points) {
    p.x *= xFactor;
    p.y = ProfileValueIn(kind, p.y, yUnit);
  }
  series.points = std::move(points);
  return series;
}

// The run's time-series file for the plot kinds over time; none for the steady results.
std::unique_ptr<CTransientOutput> OpenTimeSeries(std::int16_t plotKind) {
  // A null result means that the points come from the steady results, and callers pass it on as
  // such. The returned object may also hold a file that could not be opened; RangeOverRun tests
  // for that.
  if (plotKind == GRAPHS::kPlotSteady) return nullptr;
  auto file = std::make_unique<CTransientOutput>();
  file->OpenFile(0, 0, true);
  return file;
}

// After a graph of grade lines or pressures of a model whose density varies: the heads and
// pressures were converted with one density.
void WarnVariableDensity() {
  // There is nothing to warn about when the density does not vary or when a constant one was used
  // on purpose.
  if (COMPDATA::SysProps.PropertyVariation == 0 || COMPDATA::SysProps.AlwaysUseConstantDensity) return;
  COMMON::ShowMessageBoxTitled(std::string("EGL/HGL parameters may be inconsistent for variable density models.") +
                                   " A default density of " +
                                   CommonStrings::FormatNumberForDisplay(COMPDATA::SysProps.FluidDensity, true) + " " +
                                   COMPDATA::SysProps.FluidDensityUnits + " was used for head/pressure conversions.",
                               COMMON::kMsgExclamation, GLOBAL::AppTitle);
}

// The plots of a profile or gradeline graph before they go on the graph: points in base units.
struct PathPlots {
  // The three vectors run in parallel: entry i of each describes plot i. Add is the way to extend
  // them, so that they cannot get out of step.
  std::vector<std::vector<ui::GraphPoint>> points;
  std::vector<std::int16_t> kinds;
  std::vector<std::string> legends;
  void Add(std::vector<ui::GraphPoint> p, std::int16_t kind, std::string legend) {
    points.push_back(std::move(p));
    kinds.push_back(kind);
    legends.push_back(std::move(legend));
  }
  // Thins every plot as many points and plots ask and puts them on the graph in axis units.
  std::int64_t ToGraph(const std::vector<cFlowPath>& paths, const std::string& xUnit, const std::string& yUnit,
                       ui::GraphModel& graph) {
    // One thinning step is used for all plots, found from the longest path and the number of
    // plots, so curves along the same path keep the same places. The step is returned because an
    // animation has to thin its new points in the same way.
    std::int64_t most = 0;
    for (const cFlowPath& p : paths) most = std::max(most, GRAPHS::CountPathPoints(p));
    const std::int64_t skip = GRAPHS::ThinningStep(most, static_cast<std::int64_t>(points.size()));
    graph.series.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      GRAPHS::ThinSeries(points[i], skip);
      // The points are moved out, so this can be run only once on a set of plots; kinds and
      // legends remain.
      graph.series.push_back(InAxisUnits(std::move(points[i]), kinds[i], xUnit, yUnit));
    }
    graph.marks = ui::GraphSeries{};
    return skip;
  }
};

// The Y range that an animated profile keeps while its time step changes: every value the
// plotted paths take over the run, in the axis unit. The static and stagnation pressures take
// each pipe's largest and smallest static pressure of the run, where the run stored them.
struct RunRange {
  // Values in the first vector count for both ends of the scale; the other two hold values that
  // count for the upper or the lower end alone.
  std::vector<double> both, largest, smallest;
};
RunRange RangeOverRun(const std::vector<cFlowPath>& paths, const std::vector<std::int16_t>& kinds,
                      CTransientOutput* file, const std::string& yUnit) {
  RunRange range;
  // Parameters 14 and 15: "Pressure Static Maximum" and "Pressure Static Minimum".
  const auto pipeExtremes = [&](const cFlowPath& p, std::int16_t kind) {
    // False means that the run has no stored extremes for this path, and the caller then measures
    // the plotted curves instead.
    if (!file || !file->FileIsOpen) return false;
    // Collected apart and added to the range only when every pipe of the path has delivered. A
    // path that fails halfway therefore leaves nothing behind before the other method is used.
    std::vector<double> largest, smallest;
    for (std::int16_t k = 1; k <= p.NumPipes(); ++k) {
      const std::int16_t index = p.PipeIndex(k);
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() ||
          !GLOBAL::PipeList[static_cast<std::size_t>(index)])
        continue;
      const std::int16_t object =
          file->GetObjIndexFromTag(CTransientOutput::kPipe, GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number());
      if (object <= 0) return false;
      for (const std::int16_t id : {std::int16_t{14}, std::int16_t{15}}) {
        std::int32_t count = 0;
        std::vector<float> values;
        file->GetRangeValues(CTransientOutput::kPipe, object, id, count, values, 0.0f, -1.0f, 0, file->NumTimeSteps(),
                             "None", true);
        if (count < 1 || values.size() < 2) return false;
        // Stored values are counted from 1 and entry 0 is not one of them: with a count of 3 the
        // entries 1 to 3 are searched. The end is held to the size of the vector in case fewer
        // came back.
        const auto last = values.begin() + std::min<std::ptrdiff_t>(count + 1, static_cast<std::ptrdiff_t>(values.size()));
        const float extreme = id == 14 ? *std::max_element(values.begin() + 1, last) : *std::min_element(values.begin() + 1, last);
        (id == 14 ? largest : smallest).push_back(ProfileValueIn(kind, extreme, yUnit));
      }
    }
    range.largest.insert(range.largest.end(), largest.begin(), largest.end());
    range.smallest.insert(range.smallest.end(), smallest.begin(), smallest.end());
    return true;
  };
  for (const cFlowPath& p : paths) {
    for (std::int16_t kind : kinds) {
      // A run that did not keep them gives the plotted largest and smallest values instead.
      if ((kind == 5 || kind == 6) && pipeExtremes(p, kind)) continue;
      // Along the path the largest and the smallest curve of the run are plotted without being
      // shown; every point of both widens the scale.
      for (std::int16_t plot : {GRAPHS::kPlotMaximum, GRAPHS::kPlotMinimum}) {
        for (const ui::GraphPoint& point : GRAPHS::PathPlotPoints(p, kind, plot, -1, file))
          range.both.push_back(ProfileValueIn(kind, point.y, yUnit));
      }
    }
  }
  return range;
}

// The curves of an animated graph that follow the time step: graph series, path and kind.
struct AnimatedPlot {
  // The position of the curve among all series of the graph, so limit lines and other fixed curves
  // in front of it have to be counted in.
  std::size_t series = 0;
  cFlowPath path;
  std::int16_t kind = 0;
};

// What redraws an animated profile or gradeline at a calculation step of the run: the values of
// the step from the run's time-series file, thinned and in the axis units as at the Show.
std::function<void(std::int32_t)> AnimationOf(GraphForm& graph, std::vector<AnimatedPlot> plots, std::int64_t skip,
                                              std::string xUnit, std::string yUnit) {
  // The function is kept by the graph window itself, which is why it may hold that window by
  // reference. Everything else is copied, so later changes in this window do not affect a running
  // animation.
  return [&graph, plots = std::move(plots), skip, xUnit = std::move(xUnit), yUnit = std::move(yUnit)](std::int32_t step) {
    // The file is opened anew for each step and is not kept open between steps, which may be far
    // apart while the animation is paused.
    CTransientOutput file;
    file.OpenFile(0, 0, true);
    // Without the run's file (results cleared) the curves stay as they are.
    if (!file.FileIsOpen) return;
    ui::GraphModel& m = graph.GRA_Data.model;
    for (const AnimatedPlot& plot : plots) {
      // The graph may have been given fewer curves since; a position past the end is passed over.
      if (plot.series >= m.series.size()) continue;
      std::vector<ui::GraphPoint> points = GRAPHS::PathPlotPoints(plot.path, plot.kind, GRAPHS::kPlotAnimate, step, &file);
      GRAPHS::ThinSeries(points, skip);
      // Only the points are replaced. Legend, colour and thickness of the curve stay, and so does
      // the fixed scale set at the Show.
      m.series[plot.series].points = InAxisUnits(std::move(points), plot.kind, xUnit, yUnit).points;
    }
  };
}

}  // namespace

bool GraphDataForm::BuildSeriesLegends(const std::vector<std::string>& legends) {
  // Without "Show Legend" the curves' legend texts are empty, in the list as on the graph.
  const bool shown = CHK_ShowLegend.value() == 1;
  // Entry 0 stays blank and the legend of series i is entry i + 1, which is how
  // ApplyTitlesAndLegends reads the list.
  GRAPHICS::GraphSeriesList.assign(1, std::string());
  for (const std::string& text : legends) GRAPHICS::GraphSeriesList.push_back(shown ? Cut(text) : std::string());
  // False means "no failure", so that BuildLabelsForSet can return this result directly.
  return false;
}

bool GraphDataForm::BuildLabelsForSet() {
  // The labels follow the window's choices without drawing: the profile and gradeline plots are
  // set up, the other curves named from their choices. The time graph keeps the labels of the
  // graph last built: its curves and limit lines follow the run's stored values.
  if (GraphKind == kPumpSystem) {
    const std::vector<std::int16_t> pumps = SelectedPumpNumbers();
    // With nothing chosen there is nothing to name; the labels stay and this is no failure.
    if (pumps.empty()) return false;
    const bool curves = PumpCurvesAvailable();
    SetPumpDefaultTitles(curves, pumps, PumpCurveSettings());
    std::vector<std::string> legends = PumpLegends(curves, pumps.size(), pumps.size() > 1 && SelectedPumpsHaveSameCurve());
    // Where the curves cross, the Show marks the operating point after them.
    if (curves) legends.push_back(Tr("Operating Point"));
    return BuildSeriesLegends(legends);
  }
  if (GraphKind == kSystemCurve) {
    const int at = LST_JunctionsSystemCurve.listIndex();
    if (at < 0) return false;
    DefaultTitle = Tr("System Curve for Junction xxxx", std::to_string(LST_JunctionsSystemCurve.itemData(at)));
    SetCurveAxisTitles(SystemCurveSettings());
    return BuildSeriesLegends({Tr("System Curve")});
  }
  if (GraphKind == kSelectedSolutions) {
    std::vector<std::string> legends;
    for (int i = 0; i < LST_ParametersSelectedSolutions.listCount(); ++i)
      if (LST_ParametersSelectedSolutions.selected(i)) legends.push_back(LST_ParametersSelectedSolutions.list(i));
    if (legends.empty()) return false;
    SetSelectedSolutionsTitles(legends.front());
    return BuildSeriesLegends(legends);
  }
  if (GraphKind == kSlurry) {
    // A count of 0 tells SlurryLabels that nothing has been drawn and that it has to count the
    // curves from the choices.
    return BuildSeriesLegends(SlurryLabels(SlurrySettings(), 0));
  }
  if (GraphKind != kProfile && GraphKind != kGradeline) return false;
  // The flag makes the two path builders stop after titles and legends, before they touch the
  // graph. It has to be taken back in every case, also after an exception, or the next Show would
  // draw nothing.
  countingOnly_ = true;
  bool failed = true;
  try {
    failed = GraphKind == kProfile ? BuildProfileGraph() : BuildGradelineGraph();
  } catch (...) {
    countingOnly_ = false;
    throw;
  }
  countingOnly_ = false;
  return failed;
}

// Follows the fixed pattern of the path graphs: check the choices, collect the curves in base
// units, set the default titles, put the thinned curves on the graph and, for an animation, fix
// the scale and hand over the redraw function. True means no graph.
bool GraphDataForm::BuildProfileGraph() {
  const bool groups = OPT_ProfilePathGroups.value();
  cFlowPath path;
  std::vector<cFlowPath> paths;
  // The selection first (pipes, parameter, groups), then the path the pipes make.
  if (!groups && !HasSelectedPipes(LST_PipesProfile, RefusalEnd())) return true;
  const int at = LST_ParametersProfile.listIndex();
  if (at < 0) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("No parameters are specified." + RefusalEnd(), COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  if (groups ? !CheckedGroupPaths(false, paths) : !SelectedPath(LST_PipesProfile, path, RefusalEnd())) return true;
  // Held in an optional so that the hourglass can be ended before the message at the end, and not
  // only when the method returns.
  std::optional<ui::HourglassGuard> busy(std::in_place, backend().services());
  const auto kind = static_cast<std::int16_t>(LST_ParametersProfile.itemData(at));
  if (!groups) paths.push_back(path);
  const std::string name = Tr(GRAPHS::ProfileParams()[static_cast<std::size_t>(kind)].Name);
  const std::int16_t plotKind = PlotKind(false);

  // The design limits of the single path's pipes, drawn over the profile.
  CrossPlotFirst = CrossPlotSecond = false;
  CrossPlotFirstLegend.clear();
  CrossPlotSecondLegend.clear();
  if (!groups && CHK_DesignAlerts2.value() == 1) {
    // Only whether any pipe of the path has a limit is wanted here, so the search ends as soon as
    // both a largest and a smallest one are found. The lines themselves are made further down.
    for (std::int16_t k = 1; k <= path.NumPipes() && !(CrossPlotFirst && CrossPlotSecond); ++k) {
      const std::int16_t index = path.PipeIndex(k);
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
        continue;
      float limit = 0.0f;
      if (GLOBAL::PipeList[static_cast<std::size_t>(index)]->DesignAlertExists(kind, 1, limit)) CrossPlotFirst = true;
      if (GLOBAL::PipeList[static_cast<std::size_t>(index)]->DesignAlertExists(kind, 0, limit)) CrossPlotSecond = true;
    }
    if (CrossPlotFirst) CrossPlotFirstLegend = Tr("Max Allowed") + " " + name;
    if (CrossPlotSecond) CrossPlotSecondLegend = Tr("Min Allowed") + " " + name;
  }

  const std::unique_ptr<CTransientOutput> file = OpenTimeSeries(plotKind);
  PathPlots plots;
  // The limit lines go in before the curves. The position of an animated curve is counted from
  // them, and the time graph keeps the same order.
  if (CrossPlotFirst) plots.Add(GRAPHS::PathDesignLimitPoints(path, kind, true), kind, CrossPlotFirstLegend);
  if (CrossPlotSecond) plots.Add(GRAPHS::PathDesignLimitPoints(path, kind, false), kind, CrossPlotSecondLegend);
  // One path (or one group) names the parameter; several name their groups.
  const bool onePath = paths.size() == 1;
  for (const cFlowPath& p : paths) {
    const auto extreme = [&](bool largest) {
      plots.Add(GRAPHS::PathPlotPoints(p, kind, largest ? GRAPHS::kPlotMaximum : GRAPHS::kPlotMinimum, -1, file.get()), kind,
                Tr(largest ? "Maximum" : "Minimum") + (onePath ? " " + name : " - " + p.GroupName));
    };
    switch (plotKind) {
      case GRAPHS::kPlotMaxAndMin: extreme(true); extreme(false); break;
      case GRAPHS::kPlotMaximum: extreme(true); break;
      case GRAPHS::kPlotMinimum: extreme(false); break;
      // One step or the steady results: a group's curve is named by its group; the single
      // path's curve has no legend text.
      default: plots.Add(GRAPHS::PathPlotPoints(p, kind, plotKind, 0, file.get()), kind, groups ? p.GroupName : std::string()); break;
    }
  }
  std::vector<std::string> legends = plots.legends;
  DefaultTitle = Versus(name, Tr("Flow Length"));
  DefaultXTitle = Tr("Flow Length") + " (" + CMB_XUnits2.text() + ")";
  DefaultYTitle = name + (CMB_YUnits2.text().empty() ? std::string() : " (" + CMB_YUnits2.text() + ")");
  // When only the labels are wanted the work ends here, before the series of the graph are
  // replaced.
  if (countingOnly_) return BuildSeriesLegends(legends);
  SkipData = plots.ToGraph(paths, CMB_XUnits2.text(), CMB_YUnits2.text(), graph_.GRA_Data.model);
  ApplyColorsTitlesAndLegends(legends);
  if (plotKind == GRAPHS::kPlotAnimate) {
    // The scale is fixed over the whole run; with an automatic one the axis would jump from step
    // to step.
    const RunRange range = RangeOverRun(paths, {kind}, file.get(), CMB_YUnits2.text());
    GRAPHS::SetupMaxMinScale(graph_.GRA_Data.model, range.both, range.largest, range.smallest);
    // One curve per path after the limit lines follows the time step.
    std::vector<AnimatedPlot> animated;
    // With a largest limit but no smallest one the first path is series 1; with both lines it is
    // series 2.
    const std::size_t first = (CrossPlotFirst ? 1 : 0) + (CrossPlotSecond ? 1 : 0);
    for (std::size_t i = 0; i < paths.size(); ++i) animated.push_back(AnimatedPlot{first + i, paths[i], kind});
    graph_.AnimationStep = AnimationOf(graph_, std::move(animated), SkipData, CMB_XUnits2.text(), CMB_YUnits2.text());
  }
  busy.reset();
  // Kinds 0 and 3 are the energy and the hydraulic grade line, whose conversion between head and
  // pressure depends on the density.
  if (kind == 0 || kind == 3) WarnVariableDensity();
  return false;
}

bool GraphDataForm::BuildGradelineGraph() {
  const bool groups = OPT_GradelinePathGroups.value();
  cFlowPath path;
  std::vector<cFlowPath> paths;
  if (!groups && !HasSelectedPipes(LST_PipesGradeline, RefusalEnd())) return true;
  // Kept in list order, because the first entry gives the title and the Y title.
  std::vector<std::pair<std::int16_t, std::string>> chosen;  // kind and list text, in list order
  for (int i = 0; i < LST_ParametersGradeline.listCount(); ++i)
    if (LST_ParametersGradeline.selected(i))
      chosen.emplace_back(static_cast<std::int16_t>(LST_ParametersGradeline.itemData(i)), Tr(LST_ParametersGradeline.list(i)));
  if (chosen.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("No parameters are specified." + RefusalEnd(), COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  if (groups ? !CheckedGroupPaths(true, paths) : !SelectedPath(LST_PipesGradeline, path, RefusalEnd())) return true;
  std::optional<ui::HourglassGuard> busy(std::in_place, backend().services());
  if (!groups) paths.push_back(path);
  const std::int16_t plotKind = PlotKind(true);
  const auto isChosen = [&](std::int16_t kind) {
    return std::any_of(chosen.begin(), chosen.end(), [kind](const auto& c) { return c.first == kind; });
  };

  // The steady-state grade lines of the single path, drawn over the lines of the run.
  CrossPlotFirst = CrossPlotSecond = false;
  CrossPlotFirstLegend.clear();
  CrossPlotSecondLegend.clear();
  if (!groups && CHK_DesignAlerts3.value() == 1) {
    // The two boxes follow the selected parameters: a steady line is drawn only for a grade line
    // that is on the graph itself, and there is none for the elevation.
    CrossPlotFirst = isChosen(0);
    CrossPlotSecond = isChosen(3);
    if (CrossPlotFirst) CrossPlotFirstLegend = Tr("Steady-State") + " Energy Gradeline";
    if (CrossPlotSecond) CrossPlotSecondLegend = Tr("Steady-State") + " Hydraulic Gradeline";
  }

  const std::unique_ptr<CTransientOutput> file = OpenTimeSeries(plotKind);
  PathPlots steadyLines, elevations, lines;
  // The run's first stored step is its steady state; the lines of one step are their own.
  const bool overTime = plotKind == GRAPHS::kPlotMaxAndMin || plotKind == GRAPHS::kPlotMaximum || plotKind == GRAPHS::kPlotMinimum;
  const auto steady = [&](std::int16_t kind, const std::string& legend) {
    // For curves of extremes the steady line is read from the file as step 0. For a single step or
    // the steady results it uses the plot kind of the graph, also at step 0.
    steadyLines.Add(GRAPHS::PathPlotPoints(path, kind, overTime ? GRAPHS::kPlotAnimate : plotKind, 0, file.get()), kind, legend);
  };
  if (CrossPlotFirst) steady(0, CrossPlotFirstLegend);
  if (CrossPlotSecond) steady(3, CrossPlotSecondLegend);
  std::vector<std::int16_t> kinds;
  std::vector<AnimatedPlot> animated;  // series counted within `lines`
  for (const cFlowPath& p : paths) {
    const std::string group = groups ? " - " + p.GroupName : std::string();
    for (const auto& choice : chosen) {
      // Plain names, not structured bindings: the lambda below captures them, which clang 14 refuses.
      const auto kind = choice.first;
      const std::string& text = choice.second;
      // Each kind once, however many groups are plotted. The elevation is included, so the fixed
      // scale of an animation leaves room for it.
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
      // Elevations go first, as they do not change with time.
      if (kind == 1) {
        // Read from the steady side without the file, in every plot kind.
        elevations.Add(GRAPHS::PathPlotPoints(p, kind, GRAPHS::kPlotSteady, 0, nullptr), kind, text + group);
        continue;
      }
      const auto extreme = [&](bool largest) {
        lines.Add(GRAPHS::PathPlotPoints(p, kind, largest ? GRAPHS::kPlotMaximum : GRAPHS::kPlotMinimum, -1, file.get()), kind,
                  Tr(largest ? "Maximum" : "Minimum") + " " + text + group);
      };
      switch (plotKind) {
        case GRAPHS::kPlotMaxAndMin: extreme(true); extreme(false); break;
        case GRAPHS::kPlotMaximum: extreme(true); break;
        case GRAPHS::kPlotMinimum: extreme(false); break;
        default:
          // The position is taken before the plot is added, so it is the place the plot is about
          // to get.
          if (plotKind == GRAPHS::kPlotAnimate) animated.push_back(AnimatedPlot{lines.points.size(), p, kind});
          lines.Add(GRAPHS::PathPlotPoints(p, kind, plotKind, 0, file.get()), kind, text + group);
          break;
      }
    }
  }
  // The final order is steady lines, elevations, then the lines of the run. With one steady line
  // and two elevations the first line of the run moves from position 0 to 3, so the animated
  // positions are raised by that count. It has to be taken before the parts are moved together.
  const std::size_t staticPlots = steadyLines.points.size() + elevations.points.size();
  for (AnimatedPlot& a : animated) a.series += staticPlots;
  PathPlots plots = std::move(steadyLines);
  for (PathPlots* part : {&elevations, &lines}) {
    for (std::size_t i = 0; i < part->points.size(); ++i) plots.Add(std::move(part->points[i]), part->kinds[i], part->legends[i]);
  }
  std::vector<std::string> legends = plots.legends;
  // Several parameters share one axis; the first selected one names it.
  const std::string firstName = chosen.front().second;
  DefaultTitle = Versus(firstName, Tr("Flow Length"));
  DefaultXTitle = Tr("Flow Length") + " (" + CMB_XUnits3.text() + ")";
  DefaultYTitle = firstName + " (" + CMB_YUnits3.text() + ")";
  if (countingOnly_) return BuildSeriesLegends(legends);
  SkipData = plots.ToGraph(paths, CMB_XUnits3.text(), CMB_YUnits3.text(), graph_.GRA_Data.model);
  ApplyColorsTitlesAndLegends(legends);
  if (plotKind == GRAPHS::kPlotAnimate) {
    const RunRange range = RangeOverRun(paths, kinds, file.get(), CMB_YUnits3.text());
    GRAPHS::SetupMaxMinScale(graph_.GRA_Data.model, range.both, range.largest, range.smallest);
    graph_.AnimationStep = AnimationOf(graph_, std::move(animated), SkipData, CMB_XUnits3.text(), CMB_YUnits3.text());
  }
  busy.reset();
  // Every grade line depends on the density, so unlike on the profile tab no kind is singled out.
  WarnVariableDensity();
  return false;
}

// Plots each selected parameter against the numbers of the selected pipes or junctions. All values
// are collected first and checked, so a refusal leaves the graph as it was.
bool GraphDataForm::BuildSelectedSolutionsGraph() {
  const bool pipes = !OPT_ComponentsJunctions.value();
  std::vector<std::int16_t> objects;
  for (int i = 0; i < LST_ComponentsSelectedSolutions.listCount(); ++i)
    if (LST_ComponentsSelectedSolutions.selected(i)) objects.push_back(static_cast<std::int16_t>(LST_ComponentsSelectedSolutions.itemData(i)));
  const char* message = nullptr;
  // A graph against object numbers needs two objects at least.
  if (objects.size() < 2) message = pipes ? "At least two pipe must be selected." : "At least two junctions must be selected.";
  else if (LST_ParametersSelectedSolutions.selCount() == 0) message = "No parameters are specified.";
  if (message) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled(std::string(message) + " Cannot produce graph.", COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  const std::string unit = CMB_YUnits4.text();
  // Results are stored by position from 1, hence one more entry than there are objects. The list
  // items carry the same positions.
  const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(pipes ? GLOBAL::NumPipes : GLOBAL::NumJcts, 0)) + 1;
  std::vector<ui::GraphSeries> series;
  std::vector<std::string> legends;
  // The smallest starts far above the values it is compared with, so the first value replaces it.
  // It is used only after every curve is known to have two points.
  double largest = 0.0, smallest = 1e31;
  for (int i = 0; i < LST_ParametersSelectedSolutions.listCount(); ++i) {
    if (!LST_ParametersSelectedSolutions.selected(i)) continue;
    const auto id = static_cast<std::int16_t>(LST_ParametersSelectedSolutions.itemData(i));
    std::vector<double> values(count, 0.0);
    const COutputParam* param = OUTPUT::FindOutputParam(pipes ? OUTPUT::kPipeTable : OUTPUT::kJunctionTable, id);
    if (param && param->TextOnlyOutput) {
      // A value shown as text is read as the number it shows (0 for words).
      std::vector<std::string> texts;
      if (pipes) SOLVMOD::GetPipeTextOutput(texts, id, 0, 0);
      else SOLVMOD::GetJunctionTextOutput(texts, id, GLOBAL::NumJcts, -1);
      for (std::size_t k = 0; k < values.size() && k < texts.size(); ++k) values[k] = CommonNumbers::ParseSingleValue(texts[k]);
    } else if (pipes) {
      SOLVMOD::GetPipeOutputValues(values, id, unit, 0, false, !unit.empty(), -1, false, SOLVMOD::kRequesterOutput);
    } else {
      SOLVMOD::GetJunctionOutputValues(values, id, unit, 0, !unit.empty(), -1, false, SOLVMOD::kRequesterOutput);
    }
    ui::GraphSeries s;
    for (std::int16_t index : objects) {
      // The position picks the object, but its number goes on the axis, since that is what the
      // user knows it by.
      const double number = pipes ? GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number()
                                  : GLOBAL::JctList[static_cast<std::size_t>(index)]->Number();
      const double value = static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0.0;
      // An object without a result for the parameter has no point.
      if (COMMON::IsSpecialValue(value)) continue;
      s.points.push_back(ui::GraphPoint{number, value, false});
      largest = std::max(largest, value);
      smallest = std::min(smallest, value);
    }
    series.push_back(std::move(s));
    legends.push_back(LST_ParametersSelectedSolutions.list(i));
  }
  // Objects without a result are left out; a curve needs two points that remain.
  if (std::any_of(series.begin(), series.end(), [](const ui::GraphSeries& s) { return s.points.size() < 2; })) {
    COMMON::ShowMessageBoxTitled("No meaningful data to graph.", COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  ui::GraphModel& m = graph_.GRA_Data.model;
  m.series = std::move(series);
  m.marks = ui::GraphSeries{};
  // A fixed Y scale is widened to the values: up to the largest, down to 0 or the smallest below.
  if (!m.yAutomatic) {
    // The largest starts at 0, so with negative values only the axis still ends at 0. With values
    // from 5 to 40 it runs from 0 to 40, and with values from -3 to 40 from -3 to 40.
    m.yMax = largest;
    m.yMin = smallest < 0.0 ? smallest : 0.0;
  }
  SetSelectedSolutionsTitles(legends.front());
  ApplyColorsTitlesAndLegends(legends);
  return false;
}

void GraphDataForm::SetSelectedSolutionsTitles(const std::string& firstParameter) {
  const bool pipes = !OPT_ComponentsJunctions.value();
  const std::string unit = CMB_YUnits4.text();
  const std::string axis = Tr(pipes ? "Pipe Number" : "Junction Number");
  // The name of the first parameter stands for all of them in the title; the legends tell the
  // curves apart.
  DefaultTitle = Versus(firstParameter, axis);
  DefaultXTitle = axis;
  DefaultYTitle = (pipes ? firstParameter : Tr(firstParameter)) + (unit.empty() ? std::string() : " (" + unit + ")");
}

namespace {

// A title that is not the default one keeps its wording but takes the unit now chosen: every
// occurrence of the text inside its last parentheses becomes the combo's unit.
void FollowChosenUnit(std::string& title, const std::string& unit) {
  // Nothing changes without a unit, without a pair of parentheses, with blank text inside them, or
  // when that text already is the unit apart from its case. "Head (feet)" with meters chosen
  // becomes "Head (meters)".
  if (!CommonStrings::IsTextSpecified(unit)) return;
  const std::size_t close = title.rfind(')');
  if (close == std::string::npos) return;
  const std::size_t open = title.rfind('(', close);
  if (open == std::string::npos) return;
  const std::string shown = title.substr(open + 1, close - open - 1);
  if (!CommonStrings::IsTextSpecified(shown)) return;
  if (CommonStrings::ToUpper(shown) == CommonStrings::ToUpper(unit)) return;
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t hit = title.find(shown, at);
    if (hit == std::string::npos) {
      out += title.substr(at);
      break;
    }
    out += title.substr(at, hit - at) + unit;
    // The search goes on behind the text it replaced in the old title and never looks at what was
    // put in. A unit that contains the old one, such as "psid" for "psi", is therefore not
    // replaced over and over.
    at = hit + shown.size();
  }
  title = out;
}

}  // namespace

ui::ComboBox& GraphDataForm::XUnitsCombo(std::int16_t kind) {
  ui::ComboBox* const combos[] = {&CMB_XUnits0, &CMB_XUnits1, &CMB_XUnits2, &CMB_XUnits3, &CMB_XUnits4, &CMB_XUnits5, &CMB_XUnits6};
  // The table is in the order of the kinds, and the kind is held to its range, so a reference
  // always comes back.
  return *combos[std::clamp<std::int16_t>(kind, 0, 6)];
}

ui::ComboBox& GraphDataForm::YUnitsCombo(std::int16_t kind) {
  ui::ComboBox* const combos[] = {&CMB_YUnits0, &CMB_YUnits1, &CMB_YUnits2, &CMB_YUnits3, &CMB_YUnits4, &CMB_YUnits5, &CMB_YUnits6};
  return *combos[std::clamp<std::int16_t>(kind, 0, 6)];
}

namespace {

// A curve's colour and thickness from the graph preferences (entries 1 to 50).
void PreferenceLook(ui::GraphModel& m, std::size_t i) {
  // Series 0 uses entry 1 of the preferences. All series from the fiftieth on share entry 50.
  const std::size_t slot = std::min<std::size_t>(i + 1, 50);
  const int color = GRAPHICS::GraphFormat.LineColor[slot];
  // A colour that is not above 0 counts as not set, except in entry 10, where it is used as it
  // stands. A curve without a colour takes its own number: the fourth series gets colour 4.
  m.series[i].colorIndex = color > 0 || slot == 10 ? color : static_cast<int>(i + 1);
  m.series[i].thickness = std::max<int>(GRAPHICS::GraphFormat.LineThickness[slot], 1);
}

// The efficiency overlay of a pump graph: the preference entry after the last series.
void OverlayPreferenceLook(ui::GraphModel& m) {
  if (m.overlayCurve.points.empty()) return;
  // The overlay is not one of the series, so it takes the next entry: with three series it uses
  // entry 4.
  const std::size_t slot = std::min<std::size_t>(m.series.size() + 1, 50);
  const int color = GRAPHICS::GraphFormat.LineColor[slot];
  m.overlayCurve.colorIndex = color > 0 || slot == 10 ? color : static_cast<int>(slot);
  m.overlayCurve.thickness = std::max<int>(GRAPHICS::GraphFormat.LineThickness[slot], 1);
}

}  // namespace

void GraphDataForm::ApplyGraphColors(std::int16_t mode) {
  ui::GraphModel& m = graph_.GRA_Data.model;
  // Mode 0 sets every look from the preferences; any other mode keeps what the curves had. In both
  // cases the series must already be in the model, since the looks are written onto them.
  if (mode == 0) {
    // Every curve its preference colour and thickness.
    for (std::size_t i = 0; i < m.series.size(); ++i) PreferenceLook(m, i);
    OverlayPreferenceLook(m);
    // Remembers how many curves have been given a look, so a later graph with more curves colours
    // only the new ones.
    ColoredSeriesCount = m.series.size();
    m.palette = GRAPHICS::GraphFormat.Palette;
    m.background = ui::GraphPaletteColor(GRAPHICS::GraphFormat.BackgroundColor, m.palette);
    return;
  }
  // The curves shown before keep what they had (the user's colours from Customize Graph or a
  // loaded set); only curves added since get theirs, unless a loaded set's colours stand.
  for (std::size_t i = 0; i < m.series.size() && i < shownLooks_.size(); ++i) {
    // The builders replace the series, which loses their looks, so the ones noted by OnShow are
    // put back by position.
    m.series[i].colorIndex = shownLooks_[i].first;
    m.series[i].thickness = shownLooks_[i].second;
  }
  if (KeepSetColors) return;
  // If three curves were coloured before and five are drawn now, the fourth and fifth get
  // preference looks. The smaller count is used because a look can be kept only where one was
  // noted.
  const std::size_t kept = std::min(ColoredSeriesCount, shownLooks_.size());
  if (kept < m.series.size()) {
    m.palette = GRAPHICS::GraphFormat.Palette;
    for (std::size_t i = kept; i < m.series.size(); ++i) PreferenceLook(m, i);
    ColoredSeriesCount = m.series.size();
  }
  OverlayPreferenceLook(m);
}

void GraphDataForm::ApplyTitlesAndLegends(bool defaults) {
  ui::GraphModel& m = graph_.GRA_Data.model;
  // The three titles and the legends each have a flag of their own, so a new X unit renews the X
  // title while an edited main title stays. The reset box or the argument asks for all of them at
  // once.
  const bool labels = defaults || CHK_ResetAllLabels.value() == 1;
  if (UseDefaultTitle || labels) m.title = Cut(DefaultTitle);
  if (UseDefaultXTitle || labels) m.bottomTitle = Cut(DefaultXTitle);
  if (UseDefaultYTitle || labels) m.leftTitle = Cut(DefaultYTitle);
  if (!m.overlayCurve.points.empty()) m.overlayTitle = Tr("Efficiency") + " (Percent)";
  // A title that is not the default one keeps its wording and shows the unit now chosen.
  FollowChosenUnit(m.bottomTitle, XUnitsCombo(GraphKind).text());
  FollowChosenUnit(m.leftTitle, YUnitsCombo(GraphKind).text());
  // The texts come from the list built by BuildSeriesLegends, one place further on than the
  // series. A curve without an entry gets an empty legend.
  if (UseDefaultLegends || labels) {
    for (std::size_t i = 0; i < m.series.size(); ++i)
      m.series[i].legend = i + 1 < GRAPHICS::GraphSeriesList.size() ? GRAPHICS::GraphSeriesList[i + 1] : std::string();
  } else {
    // The same graph again: the curves were drawn anew and keep the legends they had.
    for (std::size_t i = 0; i < m.series.size() && i < shownLegends_.size(); ++i) m.series[i].legend = shownLegends_[i];
  }
}

// The last step of each builder. The new series and the default titles must be in place before it:
// colours and legends are written onto the series, and titles are copied from the defaults.
void GraphDataForm::ApplyColorsTitlesAndLegends(const std::vector<std::string>& legends) {
  BuildSeriesLegends(legends);
  if (ResetColorsPending || CHK_ResetAllColors.value() == 1) {
    // The colour reset works once and unchecks its box; the box for the labels stays checked until
    // it is cleared elsewhere.
    CHK_ResetAllColors.setValue(0);
    ApplyGraphColors(0);
  } else {
    ApplyGraphColors(-1);
  }
  ApplyTitlesAndLegends();
  // Back to an automatic scale for changed data. Without a change a scale the user has fixed is
  // left alone.
  if (ResetYAxisScale) graph_.GRA_Data.model.yAutomatic = true;
}

// Runs a Show from the flags to the graph in front. The flags are cleared only after success, so a
// failed attempt still gets its default labels when it is repeated.
void GraphDataForm::OnShow() {
  if (GraphKind != LastShownKind || SelectionChanged)
    UseDefaultTitle = UseDefaultYTitle = UseDefaultXTitle = UseDefaultLegends = ResetYAxisScale = true;
  LastShownKind = GraphKind;
  // The looks and legends are noted before a builder runs, because it replaces the series that
  // hold them. They are put back by ApplyGraphColors and ApplyTitlesAndLegends.
  shownLegends_.clear();
  shownLooks_.clear();
  for (const ui::GraphSeries& series : graph_.GRA_Data.model.series) {
    shownLegends_.push_back(series.legend);
    shownLooks_.emplace_back(series.colorIndex, series.thickness);
  }
  bool failed = true;
  try {
    // The pointer is the hourglass while the data are gathered; it is back before any message.
    ui::HourglassGuard hourglass(backend().services());
    // Raised for the three kinds whose curves come from solver runs, and lowered again both after
    // the builder and in the exception branch.
    graph_.SetRunningSolverForSystemCurve(GraphKind == kPumpSystem || GraphKind == kSystemCurve || GraphKind == kSlurry);
    switch (GraphKind) {
      case kPumpSystem: failed = CreatePumpSystemCurve(); break;
      case kSystemCurve: failed = GenerateSystemCurve(); break;
      case kProfile: failed = BuildProfileGraph(); graph_.PlotType = 0; break;
      case kGradeline: failed = BuildGradelineGraph(); graph_.PlotType = 1; break;
      case kSelectedSolutions: failed = BuildSelectedSolutionsGraph(); break;
      case kTime: failed = ShowTimeGraph(); break;
      case kSlurry: failed = GenerateSlurrySystemCurve(); break;
      default: break;
    }
    graph_.SetRunningSolverForSystemCurve(false);
  } catch (const std::exception&) {
    graph_.SetRunningSolverForSystemCurve(false);
    // An exception can come out of a run whose progress window is still open, as the slurry run
    // has no handling of its own.
    CloseProgress();
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("An unknown error occurred trying to assemble graph. Cannot create graph.",
                                 COMMON::kMsgExclamation, GLOBAL::AppTitle);
    COMMON::BringMainWindowToFront();
    show(ui::Modeless);
    return;
  }
  if (failed) {
    // The curve builders hide this window before they compute, so it has to be shown again for the
    // user to correct the choices.
    show(ui::Modeless);
    return;
  }
  // Selected solutions stand one per object, evenly, each labelled with its number; the time tab
  // builds no data and leaves the graph as it was.
  if (GraphKind != kTime) graph_.GRA_Data.model.categoryX = GraphKind == kSelectedSolutions;
  // From here on the graph on display and the choices agree; what the user edits on the graph now
  // is kept by the next Show, unless a choice changes.
  ResetColorsPending = UseDefaultTitle = UseDefaultYTitle = UseDefaultXTitle = UseDefaultLegends = ResetYAxisScale = false;
  SelectionChanged = false;
  hide();
  graph_.ShowGraph();
  // An animated profile or gradeline gets the animation panel at the run's first step, paused.
  const CMainWindow* current = CMainWindow::Current();
  if ((GraphKind == kProfile || GraphKind == kGradeline) && IsAnimateSelected() && current && current->AnalysisType() == 0 &&
      graph_.AnimationStep) {
    std::string title = graph_.GRA_Data.model.title;
    // While an animation runs the title can carry the time of its step at the end. That part is
    // cut off, so that the animation starts from the bare title and does not add a second time.
    const std::size_t timed = title.rfind(" (Time = ");
    if (timed != std::string::npos) title.erase(timed);
    graph_.AnimationType = GRAPHS::kPlotAnimate;
    graph_.AnimationTitle = title;
    graph_.ShowTitle = (GraphKind == kProfile ? CHK_AnimateTime2 : CHK_AnimateTime3).value() == 1;
    // The panel is set up first and then paused, so it waits at the first step for the user.
    graph_.SetAnimationMode(GraphForm::kAnimSetup);
    graph_.SetAnimationMode(GraphForm::kAnimPause);
  } else {
    // Every other graph puts away the panel that an earlier animation may have left.
    graph_.SetAnimationMode(GraphForm::kAnimNone);
  }
  if (CMainWindow* main = CMainWindow::Current()) main->UpdateToolStates(main->PrimaryWindowActive);
  // With the backup gone the changes to the graph sets are final. The next time the window comes
  // up a new backup is made.
  GLOBAL::GraphSet.DestoryBackupGraphSets();
  WarnCurvesFromInitialValues();
  COMMON::BringMainWindowToFront();
  // The graph just built is what the user sees: the Graph Results window comes to the top of the
  // main window's children. The window manager first hands the main window back its focus (this
  // window has just gone), which raises the child that had the focus before; so the graph comes
  // forward once the main window has taken the activation.
  if (CMainWindow* main = CMainWindow::Current())
    backend().services().whenActive(*main, [] {
      // The main window is looked up again because this runs later, when the one known now may no
      // longer exist.
      if (CMainWindow* current = CMainWindow::Current())
        current->Dispatch(CMainWindow::kWindowMenuFirstId + CMainWindow::kGraphWindow);
    });
}

void GraphDataForm::WarnCurvesFromInitialValues() const {
  // Only curves that run the solver again are concerned. The others show stored results, so they
  // need no warning.
  if (GraphKind != kPumpSystem && GraphKind != kSystemCurve && GraphKind != kSlurry) return;
  const CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  const bool timeRun = main->AnalysisType() == 0, goalSeek = main->vrkAccess == 1;
  // A steady run without goal seeking ends here. The other three combinations have a text of their
  // own, and the extra advice at the end is for goal seeking without a run over time.
  if (!timeRun && !goalSeek) return;
  std::string text;
  if (timeRun && goalSeek)
    text = "System curve and Pump vs. system curve generation after an PLD and/or VRK run will show the curves based on "
           "the very first time step and initial user values, not the final PLD and/or VRK results.";
  else if (timeRun)
    text = "System curve and Pump vs. system curve generation after an PLD run will show the curves at the very first "
           "time step.";
  else
    text = "System Curve and Pump vs. System Curve generation after a VRK run will show the curves based on the initial "
           "user values, not the final VRK values.";
  text += "\r\n\r\nTo show the curves based on the final results, do the following:\r\n\r\n"
          "1. Change to the Output window\r\n2. Create a Disconnected Scenario from the View menu\r\n"
          "3. Load that scenario in Scenario Manager\r\n4. Generate the curve again";
  if (!timeRun && goalSeek)
    text += "\r\n\r\nAlternatively, you can:\r\n\r\n1. Use the 'Transfer Results to Initial' feature on the Edit menu "
            "to update the input values to the VRK results\r\n2. Rerun the model (you can turn off VRK)\r\n"
            "3. Generate the curve again";
  COMMON::ShowMessageBoxTitled(text, COMMON::kMsgExclamation, GLOBAL::AppTitle);
}

// ---- graph sets ----

void GraphDataForm::FillGraphSetList() {
  LST_GraphSets.clear();
  const CMainWindow* main = CMainWindow::Current();
  const bool timeRun = main && main->AnalysisType() == 0;
  for (std::int16_t i = 1; i <= GLOBAL::GraphSet.NumGraphSets(); ++i) {
    // Sets of time graphs are left out when there is no run over time. Positions in this list can
    // therefore differ from the numbers of the sets, and the handlers go by name.
    if (GLOBAL::GraphSet.GraphSetType(i) == kTime && !timeRun) continue;
    const int at = LST_GraphSets.addItem(GLOBAL::GraphSet.GraphSetName(i));
    if (GLOBAL::GraphSet.GraphSetName(i) == GLOBAL::GraphSet.RecentSet) LST_GraphSets.setListIndex(at);
  }
  EnableSetButtons();
}

void GraphDataForm::EnableSetButtons() {
  const bool chosen = LST_GraphSets.listIndex() >= 0;
  for (ui::CommandButton* b : {&BTN_SaveSet, &BTN_LoadSet, &BTN_ChangeSetName, &BTN_DeleteSet}) b->setEnabled(chosen);
}

namespace {

void SelectByData(ui::ListBox& list, const std::vector<std::int16_t>& data, bool single) {
  // A one-item list: nothing chosen, then the first stored value it holds.
  if (single) {
    // The old choice is removed first, so a stored value that the list no longer holds leaves
    // nothing chosen instead of the item from before.
    list.setListIndex(-1);
    for (std::int16_t value : data) {
      for (int i = 0; i < list.listCount(); ++i) {
        if (static_cast<std::int16_t>(list.itemData(i)) != value) continue;
        list.setListIndex(i);
        return;
      }
    }
    return;
  }
  for (int i = 0; i < list.listCount(); ++i) {
    // The selection becomes exactly the stored one: items not named in it are unselected. Values
    // without an item are passed over.
    const bool on = std::find(data.begin(), data.end(), static_cast<std::int16_t>(list.itemData(i))) != data.end();
    list.setSelected(i, on);
  }
}

std::vector<std::int16_t> SelectedData(const ui::ListBox& list, bool single) {
  std::vector<std::int16_t> out;
  for (int i = 0; i < list.listCount(); ++i) {
    if (single ? list.listIndex() == i : list.selected(i)) out.push_back(static_cast<std::int16_t>(list.itemData(i)));
  }
  return out;
}

}  // namespace

// Copies the choices of the current tab into the set; fields of the other kinds keep their
// defaults. What is written here has to match what LoadSettingsFromSet reads for the same kind.
void GraphDataForm::SaveSettingsToSet(CGraphSet& working) const {
  working.GraphType = GraphKind;
  switch (GraphKind) {
    case kPumpSystem:
      working.FlowType = OPT_FlowTypePumpMass.value() ? 1 : 0;
      working.PressureType = OPT_PressureTypePumpPressure.value() ? 1 : 0;
      working.FlowRangePumpSystem = OPT_FlowRangeUser.value() ? 1 : 0;
      working.StartCurve = CommonStrings::TrimBlanks(TXT_StartPumpSystemCurve.text());
      working.EndCurve = CommonStrings::TrimBlanks(TXT_EndPumpSystemCurve.text());
      working.DataPoints = CommonNumbers::ParseIntegerValue(CMB_DataPointsPumpSystem.text());
      working.SelectedPumps = SelectedPumpNumbers();
      working.PumpCurveType = PumpSystemType();
      working.FlowSplitMethod = OPT_PumpFlowSplitEnhanced.value() ? 1 : 0;
      // Switches are stored as -1 for on and 0 for off, and the loader asks only whether the value
      // is 0. The slurry boxes are stored as 1 or 0, which reads back the same way.
      working.ShowIndividualPumpCurves = CHK_ShowIndividualPumpCurves.value() == 1 ? -1 : 0;
      working.ShowCompositePumpCurves = CHK_ShowCompositePumpCurves.value() == 1 ? -1 : 0;
      working.ShowCompositeEfficiencyCurve = CHK_CompositeEfficiencyCurve.value() == 1 ? -1 : 0;
      working.ValveStateChangesAllowed = CHK_ValveStateChangesPumpSystem.value() == 1 ? -1 : 0;
      working.SelectedControlValves = SelectedData(LST_ControlValves, false);
      working.XUnits = CMB_XUnits0.text();
      working.YUnits = CMB_YUnits0.text();
      break;
    case kSystemCurve: {
      working.FlowType = OPT_FlowTypeSystemMass.value() ? 1 : 0;
      working.PressureType = OPT_PressureTypeSystemPressure.value() ? 1 : 0;
      working.StartCurve = CommonStrings::TrimBlanks(TXT_StartSystemCurve.text());
      working.EndCurve = CommonStrings::TrimBlanks(TXT_EndSystemCurve.text());
      working.DataPoints = CommonNumbers::ParseIntegerValue(CMB_DataPointsSystem.text());
      const auto jcts = SelectedData(LST_JunctionsSystemCurve, true);
      // 0 stands for no junction; on loading it matches no item, so none is chosen.
      working.JunctionsSystemCurve = jcts.empty() ? 0 : jcts.front();
      working.SearchLogicSystem = OPT_SearchIncremental.value() ? 1 : 0;
      working.ValveStateChangesAllowed = CHK_ValveStateChangesSystem.value() == 1 ? -1 : 0;
      working.XUnits = CMB_XUnits1.text();
      working.YUnits = CMB_YUnits1.text();
      break;
    }
    case kSelectedSolutions: {
      working.ComponentsSelectedSolutions = OPT_ComponentsJunctions.value() ? 1 : 0;
      working.FilterParamsSelectedSolutions = OPT_FilterAll.value() ? 1 : 0;
      const std::vector<std::int16_t> indexes = SelectedData(LST_ComponentsSelectedSolutions, false);
      for (std::int16_t index : indexes) {
        // The list carries positions, but the set keeps numbers, since a position changes when
        // objects are added or removed. The field is shared: with junctions chosen it holds
        // junction numbers, and the component field tells which.
        working.SelectedPipes.push_back(OPT_ComponentsJunctions.value() ? GLOBAL::JctList[static_cast<std::size_t>(index)]->Number()
                                                                        : GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number());
      }
      working.SelectedParameters = SelectedData(LST_ParametersSelectedSolutions, false);
      working.XUnits = CMB_XUnits4.text();
      working.YUnits = CMB_YUnits4.text();
      break;
    }
    case kProfile:
      SavePathToSet(working, false);
      working.SelectedParameters = SelectedData(LST_ParametersProfile, true);
      working.XUnits = CMB_XUnits2.text();
      working.YUnits = CMB_YUnits2.text();
      // The steady results are stored as the first kind: a run over time offers no steady choice.
      working.ProfileType = PlotKind(false) == GRAPHS::kPlotSteady ? std::int16_t{0} : PlotKind(false);
      working.CrossPlot = CHK_DesignAlerts2.value() == 1 ? -1 : 0;
      working.ShowTimeInTitle = CHK_AnimateTime2.value() == 1 ? -1 : 0;
      break;
    case kTime: {
      // Here too the type stored below decides whether the numbers are those of pipes or of
      // junctions.
      const bool pipes = TransientObjectType() == 31;
      for (std::int32_t index : SelectSpecialForm::SelectedItemData(LST_TransientObjects))
        working.SelectedPipes.push_back(pipes ? GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number()
                                              : GLOBAL::JctList[static_cast<std::size_t>(index)]->Number());
      working.SelectedParameters = SelectedData(LST_TransientParameters, false);
      working.ObjectType = static_cast<std::int16_t>(TransientObjectType());
      working.TimeFrame = OPT_StartStopTimeObject1.value() ? 1 : 0;
      // All times: no frame is kept.
      working.StartTime = working.TimeFrame == 1 ? CommonNumbers::ParseSingleValue(TXT_StartTimeObject.text()) : 0.0f;
      working.StopTime = working.TimeFrame == 1 ? CommonNumbers::ParseSingleValue(TXT_StopTimeObject.text()) : 0.0f;
      working.XUnits = CMB_XUnits5.text();
      working.YUnits = CMB_YUnits5.text();
      working.CrossPlot = CHK_DesignAlerts5.value() == 1 ? -1 : 0;
      break;
    }
    case kSlurry:
      working.FlowType = static_cast<std::int16_t>(CMB_SlurryFlowParameter.listIndex());
      working.PressureType = static_cast<std::int16_t>(CMB_SlurryPressureParameter.listIndex());
      working.ShowCompositePumpCurves = static_cast<std::int16_t>(CHK_ShowPumpCurveSlurry.value());
      working.WaterCurve = static_cast<std::int16_t>(CHK_ShowWaterCurveSlurry.value());
      working.StartCurve = CommonStrings::TrimBlanks(TXT_StartSlurrySystemCurve.text());
      working.EndCurve = CommonStrings::TrimBlanks(TXT_EndSlurrySystemCurve.text());
      working.DataPoints = CommonNumbers::ParseIntegerValue(CMB_DataPointsSlurrySystem.text());
      working.XUnits = CMB_XUnits6.text();
      working.YUnits = CMB_YUnits6.text();
      break;
    default:
      // The remaining kind is the gradeline, stored like the profile but with several parameters.
      SavePathToSet(working, true);
      working.SelectedParameters = SelectedData(LST_ParametersGradeline, false);
      working.XUnits = CMB_XUnits3.text();
      working.YUnits = CMB_YUnits3.text();
      working.ProfileType = PlotKind(true) == GRAPHS::kPlotSteady ? std::int16_t{0} : PlotKind(true);
      working.CrossPlot = CHK_DesignAlerts3.value() == 1 ? -1 : 0;
      working.ShowTimeInTitle = CHK_AnimateTime3.value() == 1 ? -1 : 0;
      break;
  }
  working.ShowLegend = CHK_ShowLegend.value() == 1 ? -1 : 0;
}

void GraphDataForm::SavePathToSet(CGraphSet& working, bool gradeline) const {
  const bool groups = (gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups).value();
  working.PathType = groups ? 1 : 0;
  working.SelectedPipes.clear();
  working.SelectedGroups.clear();
  if (groups) {
    const ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
    // Groups are stored by name, as read from the grid; a single path is stored by its pipe
    // numbers. Only one of the two lists is filled.
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.cellChecked(r, 0) == ui::CheckChecked) working.SelectedGroups.push_back(grid.textMatrix(r, 1));
  } else {
    working.SelectedPipes = GetSelectedPipeNumbers(gradeline ? LST_PipesGradeline : LST_PipesProfile);
  }
}

void GraphDataForm::LoadPathFromSet(const CGraphSet& working, bool gradeline) {
  (working.PathType == 1 && (gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups).enabled()
       ? (gradeline ? OPT_GradelinePathGroups : OPT_ProfilePathGroups)
       : (gradeline ? OPT_GradelinePathSingle : OPT_ProfilePathSingle))
      .setValue(true);
  // Groups are chosen above only if the option can be used; in a model without continuous groups a
  // stored groups path falls back to the single path.
  ui::FlexGrid& grid = gradeline ? GRD_PipesGradeline : GRD_PipesProfile;
  std::vector<cFlowPath>& paths = gradeline ? GradelineGroupPaths : ProfileGroupPaths;
  for (int r = 1; r < grid.rows(); ++r) {
    // All groups are unchecked first, in the grid and in the paths together, so that none remains
    // from the choice before.
    grid.setCell(ui::CellProp::Checked, r, 0, static_cast<std::int32_t>(ui::CheckUnchecked));
    if (static_cast<std::size_t>(r) < paths.size()) paths[static_cast<std::size_t>(r)].Selected = false;
  }
  for (const std::string& name : working.SelectedGroups) {
    for (int r = 1; r < grid.rows(); ++r) {
      // Names are compared without regard to case. A stored group that no longer exists is left
      // out, and the first match ends the search.
      if (CommonStrings::ToUpper(grid.textMatrix(r, 1)) != CommonStrings::ToUpper(name)) continue;
      grid.setCell(ui::CellProp::Checked, r, 0, static_cast<std::int32_t>(ui::CheckChecked));
      if (static_cast<std::size_t>(r) < paths.size()) paths[static_cast<std::size_t>(r)].Selected = true;
      break;
    }
  }
  std::vector<std::int16_t> indexes;
  // Numbers become positions again, since that is what the items of the pipe list carry.
  for (std::int16_t number : working.SelectedPipes) indexes.push_back(WORKMOD::GetPipeIndex(number));
  SelectByData(gradeline ? LST_PipesGradeline : LST_PipesProfile, indexes, false);
}

std::string GraphDataForm::AskSetName(const std::string& proposal) {
  std::string text = proposal;
  // Asks until there is a new name or the user cancels. A refused text is offered again for
  // correction, and every round uses a fresh dialog. Since an empty name is refused, an empty
  // result can only mean Cancel.
  while (true) {
    NameForm name(backend());
    name.load();
    name.setCaption("Graph Set Name");
    name.LBL_Header.setCaption("Graph Set Name:");
    name.TXT_Name.setText(text);
    name.show(ui::Modal, this);
    text = name.TXT_Name.text();
    const bool cancelled = name.Cancelled;
    name.unload();
    name.release();
    if (cancelled) return {};
    if (!text.empty() && !GLOBAL::GraphSet.IsSetDuplicateName(text)) return text;
    COMMON::ShowMessageBoxTitled(text.empty() ? "Name not entered." : "That name has already been used. Please choose another.",
                                 COMMON::kMsgInformation, GLOBAL::AppTitle);
  }
}

void GraphDataForm::OnSaveSetAs() {
  // The name dialog gives the window back its activation, which starts its choices afresh.
  const bool changed = SelectionChanged;
  CGraphSet working;
  SaveSettingsToSet(working);
  // Proposes the first free number: if "Set Number1" is taken the dialog opens with "Set Number2".
  std::int32_t k = 1;
  while (GLOBAL::GraphSet.IsSetDuplicateName("Set Number" + std::to_string(k))) ++k;
  const std::string text = AskSetName("Set Number" + std::to_string(k));
  if (text.empty()) return;
  working.Name = text;
  if (changed) {
    // The stored graph takes the default titles and legends of the choices now made.
    const int kept = CHK_ResetAllLabels.value();
    CHK_ResetAllLabels.setValue(1);
    // Only the labels are brought up to the present choices; no curve is computed for saving. The
    // curves stored with the set are the ones now on the graph.
    if (BuildLabelsForSet()) return;
    ApplyTitlesAndLegends(true);
    graph_.GRA_Data.drawGraph();
    CHK_ResetAllLabels.setValue(kept);
  }
  GLOBAL::GraphSet.AddSet(text, working, graph_.GRA_Data.model);
  LST_GraphSets.addItem(text);
  GLOBAL::DataSaved = false;
}

void GraphDataForm::OnSaveSet() {
  const int at = LST_GraphSets.listIndex();
  if (at < 0) {
    COMMON::ShowMessageBoxTitled("Please select a set to save.", COMMON::kMsgInformation, GLOBAL::AppTitle);
    return;
  }
  const std::string name = LST_GraphSets.list(at);
  // The buttons are OK and Cancel, and 1 is the answer OK. Everything else leaves the set as it
  // was.
  if (COMMON::ShowMessageBoxTitled("The new data will overwrite the previous " + name +
                                       " graph set data. Are you sure you want to save the graph as the set " + name + "?",
                                   COMMON::kMsgQuestion | 1, GLOBAL::AppTitle) != 1)
    return;
  CGraphSet working;
  SaveSettingsToSet(working);
  const bool colors = CHK_ResetAllColors.value() == 1, labels = CHK_ResetAllLabels.value() == 1;
  if (colors || labels) {
    const std::string which = colors && labels ? "You currently have selected to use the default graph labels and default colors."
                              : colors         ? "You currently have selected to use the default colors."
                                               : "You currently have selected to use the default graph labels.";
    const int answer = COMMON::ShowMessageBoxTitled(which + " Do you want to use these defaults?",
                                                    COMMON::kMsgQuestion | 3, GLOBAL::AppTitle);
    // Of the three buttons 2 is Cancel and 6 is Yes. Cancel ends the save with the stored set
    // untouched; No falls to the branch that unchecks both boxes and stores the graph as it looks.
    if (answer == 2) return;
    if (answer == 6) {
      // Only what the checked boxes name goes back to its defaults on the graph that is stored.
      if (colors) ApplyGraphColors(0);
      if (labels) {
        if (BuildLabelsForSet()) return;
        ApplyTitlesAndLegends(true);
      }
      graph_.GRA_Data.drawGraph();
    } else {
      CHK_ResetAllColors.setValue(0);
      CHK_ResetAllLabels.setValue(0);
    }
  }
  working.Name = name;
  // The old set is taken out before the new one is added under the same name, so that the name
  // stays unique. Nothing is removed before all questions are answered.
  GLOBAL::GraphSet.RemoveSet(name);
  GLOBAL::GraphSet.AddSet(name, working, graph_.GRA_Data.model);
  GLOBAL::DataSaved = false;
}

void GraphDataForm::OnChangeSetName() {
  const int at = LST_GraphSets.listIndex();
  if (at < 0) {
    COMMON::ShowMessageBoxTitled("Please select a set to change names.", COMMON::kMsgInformation, GLOBAL::AppTitle);
    return;
  }
  const std::string old = LST_GraphSets.list(at);
  const std::string text = AskSetName(old);
  if (text.empty()) return;
  // The rename is done in the stored sets and in the list alike; the row keeps its place and stays
  // chosen.
  GLOBAL::GraphSet.ChangeSetName(old, text);
  LST_GraphSets.setList(at, text);
  GLOBAL::DataSaved = false;
}

void GraphDataForm::OnLoadSet() {
  const int at = LST_GraphSets.listIndex();
  if (at < 0) {
    COMMON::ShowMessageBoxTitled("Please select a set to load.", COMMON::kMsgInformation, GLOBAL::AppTitle);
    return;
  }
  // While this is false, the handlers that run during loading cannot take the choice off the set.
  // It becomes true again only after the change mark below has been cleared.
  SetLoadDone = false;
  const std::string name = LST_GraphSets.list(at);
  const std::int16_t setKind = GLOBAL::GraphSet.GraphSetType(GLOBAL::GraphSet.GetSetIndex(name));
  // The kind is checked before anything is loaded, so a refused set changes neither the choices
  // nor the graph.
  if (setKind < kPumpSystem || setKind > kSlurry || !TAB_Specs.tabVisible(setKind)) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("The graph type for the " + name + " set is not available in this scenario. The graph cannot be created.",
                                 COMMON::kMsgExclamation, GLOBAL::AppTitle);
  } else {
    LoadSettingsFromSet(name);
    // The next Show keeps the titles, legends and colours that came with the set.
    LastShownKind = setKind;
    ResetColorsPending = UseDefaultTitle = UseDefaultXTitle = UseDefaultYTitle = UseDefaultLegends = ResetYAxisScale = false;
    KeepSetColors = true;
    CHK_ResetAllColors.setValue(0);
    CHK_ResetAllLabels.setValue(0);
  }
  SetSelectionChanged(false);
  SetLoadDone = true;
}

void GraphDataForm::LoadSettingsFromSet(const std::string& name) {
  CGraphSet working;
  // The stored graph goes straight into the model of the graph window, with its curves, titles and
  // looks. OnShow notes them from there and so keeps them for the curves it draws anew.
  GLOBAL::GraphSet.LoadSet(name, working, graph_.GRA_Data.model);
  const std::int16_t kind = std::clamp<std::int16_t>(working.GraphType, kPumpSystem, kSlurry);
  // First the tab and its options, because this fills the unit lists. In each case below the
  // options are set before units and selections, since their handlers refill the lists and would
  // undo a choice made earlier.
  ShowGraphTypes(kind);

  switch (kind) {
    case kPumpSystem:
      (working.FlowType == 1 ? OPT_FlowTypePumpMass : OPT_FlowTypePumpVolumetric).setValue(true);
      (working.PressureType == 1 ? OPT_PressureTypePumpPressure : OPT_PressureTypePumpHead).setValue(true);
      (working.PumpCurveType == 1   ? OPT_PumpSystemParallel
       : working.PumpCurveType == 2 ? OPT_PumpSystemSeries
                                    : OPT_PumpSystemSingle)
          .setValue(true);
      if (working.PumpCurveType == 1 || working.PumpCurveType == 2) {
        // The arrangement was set above because doing so clears this list. The click handler is
        // then called so that the boxes open or close for these pumps; stored switches go only
        // into boxes that are open.
        SelectByData(LST_MultiplePumps, working.SelectedPumps, false);
        OnMultiplePumpsClick();
        if (working.PumpCurveType == 1 && OPT_PumpFlowSplitEnhanced.enabled())
          (working.FlowSplitMethod == 1 ? OPT_PumpFlowSplitEnhanced : OPT_PumpFlowSplitTraditional).setValue(true);
        if (CHK_ShowIndividualPumpCurves.enabled()) CHK_ShowIndividualPumpCurves.setValue(working.ShowIndividualPumpCurves != 0 ? 1 : 0);
        if (CHK_ShowCompositePumpCurves.enabled()) CHK_ShowCompositePumpCurves.setValue(working.ShowCompositePumpCurves != 0 ? 1 : 0);
      } else {
        // A single pump only when one was stored.
        SelectByData(LST_SinglePumps, working.SelectedPumps.size() == 1 ? working.SelectedPumps : std::vector<std::int16_t>{}, true);
        UpdateEfficiencyCheck();
      }
      if (CHK_CompositeEfficiencyCurve.enabled())
        CHK_CompositeEfficiencyCurve.setValue(working.ShowCompositeEfficiencyCurve != 0 ? 1 : 0);
      // A set that allows valve state changes opens the box even where the model offers no such
      // valve, so that the stored setting is shown.
      if (working.ValveStateChangesAllowed != 0 && !CHK_ValveStateChangesPumpSystem.enabled())
        CHK_ValveStateChangesPumpSystem.setEnabled(true);
      CHK_ValveStateChangesPumpSystem.setValue(working.ValveStateChangesAllowed != 0 ? 1 : 0);
      SelectByData(LST_ControlValves, working.SelectedControlValves, false);
      SelectStoredUnit(CMB_XUnits0, working.XUnits);
      SelectStoredUnit(CMB_YUnits0, working.YUnits);
      CMB_DataPointsPumpSystem.setText(std::to_string(working.DataPoints));
      (working.FlowRangePumpSystem == 1 ? OPT_FlowRangeUser : OPT_FlowRangeAutomatic).setValue(true);
      if (working.FlowRangePumpSystem == 1) {
        TXT_StartPumpSystemCurve.setText(working.StartCurve);
        TXT_EndPumpSystemCurve.setText(working.EndCurve);
      } else {
        // An automatic range is computed again for the present model and not taken from the stored
        // texts.
        SetAutomaticPumpRange();
      }
      break;
    case kSystemCurve:
      (working.FlowType == 1 ? OPT_FlowTypeSystemMass : OPT_FlowTypeSystemVolumetric).setValue(true);
      (working.PressureType == 1 ? OPT_PressureTypeSystemPressure : OPT_PressureTypeSystemHead).setValue(true);
      SelectByData(LST_JunctionsSystemCurve, {working.JunctionsSystemCurve}, true);
      (working.SearchLogicSystem == 1 ? OPT_SearchIncremental : OPT_SearchInterpolation).setValue(true);
      if (working.ValveStateChangesAllowed != 0 && !CHK_ValveStateChangesSystem.enabled()) {
        FRM_ValveStatesSystem.setEnabled(true);
        CHK_ValveStateChangesSystem.setEnabled(true);
      }
      CHK_ValveStateChangesSystem.setValue(working.ValveStateChangesAllowed != 0 ? 1 : 0);
      SelectStoredUnit(CMB_XUnits1, working.XUnits);
      SelectStoredUnit(CMB_YUnits1, working.YUnits);
      CMB_DataPointsSystem.setText(std::to_string(working.DataPoints));
      TXT_StartSystemCurve.setText(working.StartCurve);
      TXT_EndSystemCurve.setText(working.EndCurve);
      break;
    case kSelectedSolutions: {
      (working.ComponentsSelectedSolutions == 1 ? OPT_ComponentsJunctions : OPT_ComponentsPipes).setValue(true);
      (working.FilterParamsSelectedSolutions == 1 ? OPT_FilterAll : OPT_FilterOutputControl).setValue(true);
      std::vector<std::int16_t> indexes;
      for (std::int16_t number : working.SelectedPipes) {
        indexes.push_back(working.ComponentsSelectedSolutions == 1 ? WORKMOD::GetJctIndex(number) : WORKMOD::GetPipeIndex(number));
      }
      SelectByData(LST_ComponentsSelectedSolutions, indexes, false);
      // After the components and the filter, whose handlers fill the parameter list that is
      // searched here.
      SelectByData(LST_ParametersSelectedSolutions, working.SelectedParameters, false);
      SelectStoredUnit(CMB_XUnits4, working.XUnits);
      SelectStoredUnit(CMB_YUnits4, working.YUnits);
      break;
    }
    case kProfile:
      LoadPathFromSet(working, false);
      SelectByData(LST_ParametersProfile, working.SelectedParameters, true);
      SelectStoredUnit(CMB_XUnits2, working.XUnits);
      SelectStoredUnit(CMB_YUnits2, working.YUnits);
      // Type 5 has no option to choose in a run over time and becomes the first one.
      SelectPlotKind(false, working.ProfileType == 5 ? 0 : working.ProfileType);
      CHK_DesignAlerts2.setValue(working.CrossPlot != 0 ? 1 : 0);
      // The box was opened just above if the stored kind is the animation; for other kinds it is
      // greyed and stays off.
      if (CHK_AnimateTime2.enabled()) CHK_AnimateTime2.setValue(working.ShowTimeInTitle != 0 ? 1 : 0);
      break;
    case kTime: {
      // Every output parameter is offered, so that a stored one not chosen in Output Control is
      // found too; a set of an object type the list lacks keeps the tab's objects and parameters.
      for (int i = 0; i < LST_TransientObjects.listCount(); ++i) LST_TransientObjects.setSelected(i, false);
      OPT_TransientParameters1.setValue(true);
      int type = -1;
      for (int i = 0; i < LST_TransientTypes.listCount() && type < 0; ++i)
        if (LST_TransientTypes.itemData(i) == working.ObjectType) type = i;
      if (type >= 0) {
        // Choosing the type fills objects and parameters, so the stored ones are selected only
        // afterwards. The code is searched in the list because types the model lacks have no row
        // and positions shift.
        LST_TransientTypes.setListIndex(type);
        OPT_TransientObjects0.setValue(true);
        const bool pipes = TransientObjectType() == 31;
        std::vector<std::int16_t> indexes;
        for (std::int16_t number : working.SelectedPipes)
          indexes.push_back(pipes ? WORKMOD::GetPipeIndex(number) : WORKMOD::GetJctIndex(number));
        SelectByData(LST_TransientObjects, indexes, false);
        SelectByData(LST_TransientParameters, working.SelectedParameters, false);
      }
      SelectStoredUnit(CMB_XUnits5, working.XUnits);
      if (type >= 0 && LST_TransientParameters.selCount() > 0) {
        // The unit list depends on the parameter. It is filled for the first stored one, and then
        // the stored unit is chosen if the list has it.
        OUTPUT::FillGraphParamUnitsCombo(CMB_YUnits5, TransientObjectType(),
                                         static_cast<std::int32_t>(working.SelectedParameters.front()), working.YUnits);
        SelectStoredUnit(CMB_YUnits5, working.YUnits);
      }
      (working.TimeFrame == 1 ? OPT_StartStopTimeObject1 : OPT_StartStopTimeObject0).setValue(true);
      if (working.TimeFrame == 1) {
        TXT_StartTimeObject.setText(CommonNumbers::NumberToText(working.StartTime));
        TXT_StopTimeObject.setText(CommonNumbers::NumberToText(working.StopTime));
      }
      CHK_DesignAlerts5.setValue(working.CrossPlot != 0 ? 1 : 0);
      break;
    }
    case kSlurry:
      // The position can be -1 when nothing was chosen at saving, so it is checked against the
      // list.
      if (working.FlowType >= 0 && working.FlowType < CMB_SlurryFlowParameter.listCount())
        CMB_SlurryFlowParameter.setListIndex(working.FlowType);
      if (working.PressureType >= 0 && working.PressureType < CMB_SlurryPressureParameter.listCount())
        CMB_SlurryPressureParameter.setListIndex(working.PressureType);
      SelectStoredUnit(CMB_XUnits6, working.XUnits);
      // This computes a new automatic range in the stored unit and writes it into the start and
      // end fields; the stored range therefore goes in at the very end.
      OnSlurryXUnits();
      SelectStoredUnit(CMB_YUnits6, working.YUnits);
      // The pressure parameter chosen above decides which of the two boxes are open, so the stored
      // values are set after it.
      if (CHK_ShowPumpCurveSlurry.enabled()) CHK_ShowPumpCurveSlurry.setValue(working.ShowCompositePumpCurves != 0 ? 1 : 0);
      if (CHK_ShowWaterCurveSlurry.enabled()) CHK_ShowWaterCurveSlurry.setValue(working.WaterCurve != 0 ? 1 : 0);
      CMB_DataPointsSlurrySystem.setText(std::to_string(working.DataPoints));
      TXT_StartSlurrySystemCurve.setText(working.StartCurve);
      TXT_EndSlurrySystemCurve.setText(working.EndCurve);
      break;
    default:
      LoadPathFromSet(working, true);
      SelectByData(LST_ParametersGradeline, working.SelectedParameters, false);
      SelectStoredUnit(CMB_XUnits3, working.XUnits);
      SelectStoredUnit(CMB_YUnits3, working.YUnits);
      SelectPlotKind(true, working.ProfileType == 5 ? 0 : working.ProfileType);
      CHK_DesignAlerts3.setValue(working.CrossPlot != 0 ? 1 : 0);
      if (CHK_AnimateTime3.enabled()) CHK_AnimateTime3.setValue(working.ShowTimeInTitle != 0 ? 1 : 0);
      break;
  }
  CHK_ShowLegend.setValue(working.ShowLegend != 0 ? 1 : 0);
}

void GraphDataForm::OnDeleteSet() {
  const int at = LST_GraphSets.listIndex();
  if (at < 0) {
    COMMON::ShowMessageBoxTitled("Please select a set to delete.", COMMON::kMsgInformation, GLOBAL::AppTitle);
    return;
  }
  // The name is read from the row before the row goes. Until a Show the deletion can still be
  // taken back with Cancel.
  GLOBAL::GraphSet.RemoveSet(LST_GraphSets.list(at));
  LST_GraphSets.removeItem(at);
  LST_GraphSets.setListIndex(-1);
  EnableSetButtons();
  SetSelectionChanged(true);
  GLOBAL::DataSaved = false;
}

// ---- graphs against time ----

namespace {

struct TimeObjectType {
  // The code does three jobs: it is the item data of the type list, the type stored in a graph
  // set, and the catalogue kind under which the output parameters are looked up. The file has its
  // own numbering, kept apart below.
  std::int32_t code;
  const char* item;
  const char* name;
  std::int32_t fileKind;  // the time-series object kind
  std::vector<std::int16_t> jctTypes;  // junction types listed, in order; empty: pipes or every junction
};

const std::vector<TimeObjectType>& TimeObjectTypes() {
  // The order here is the order of the type list. The table is built once and never changed, so
  // the pointers that FindTimeObjectType returns stay valid.
  static const std::vector<TimeObjectType> types = {
      {31, "Pipes", "Pipes", CTransientOutput::kPipe, {}},
      {32, "Junctions (General)", "Junctions", CTransientOutput::kJunction, {}},
      {33, "Pumps", "Pumps", CTransientOutput::kPump, {kPumpJct}},
      {35, "Valves", "Valves", CTransientOutput::kValve, {kControlValveJct, 8, 10, 21, 27}},
      {34, "Heat Exchangers", "Heat Exchangers", CTransientOutput::kHeatExchanger, {15}},
      {36, "Reservoir", "Reservoirs", CTransientOutput::kReservoir, {kReservoirJct}},
  };
  return types;
}

// A pipe's design limit (maxMin 2 the largest allowed, 1 the smallest) of a pipe output
// parameter in a unit of the parameter's family; false when the pipe has none.
bool PipeDesignLimitIn(const CPipe& pipe, std::int16_t paramId, std::int16_t maxMin, const std::string& unit,
                       double& value) {
  const COutputParam* param = OUTPUT::FindOutputParam(OUTPUT::kPipeTable, paramId);
  for (std::int16_t i = 1; i <= pipe.NumDesignLimits(); ++i) {
    const CDesignLimit* limit = pipe.DesignLimit(i);
    // The first limit that fits parameter and direction decides; later ones are not looked at.
    if (!limit || limit->Parameter != paramId || limit->MinMax != maxMin) continue;
    const int family = param ? param->UnitType : -1;
    // The limit is stored in its own unit. Without a unit to convert to, or for a parameter
    // without a unit family, the stored number is used as it is.
    if (unit.empty() || family < 0) value = limit->Value;
    else if (family == Units::kPressure || family == Units::kPressureAbs)
      value = Units::ConvertPressure(limit->Value, limit->Units, unit);
    else if (family == Units::kTemperature) value = Units::ConvertTemperature(limit->Value, limit->Units, unit);
    else value = limit->Value * Units::GetUnitConversionFactor(family, limit->Units, unit);
    // A conversion that gives no finite number counts as no limit, so that no line is drawn for
    // it.
    return std::isfinite(value);
  }
  return false;
}

const TimeObjectType* FindTimeObjectType(std::int32_t code) {
  for (const TimeObjectType& t : TimeObjectTypes())
    if (t.code == code) return &t;
  return nullptr;
}

}  // namespace

std::string GraphDataForm::GetTransientObjectTypeName(std::int32_t typeCode) {
  const TimeObjectType* type = FindTimeObjectType(typeCode);
  return type ? type->name : std::string();
}

std::int32_t GraphDataForm::TransientObjectType() const {
  // 0 means that no type is chosen; the callers take it as nothing to do.
  const int at = LST_TransientTypes.listIndex();
  return at >= 0 ? LST_TransientTypes.itemData(at) : 0;
}

void GraphDataForm::FillTimeObjectTypes() {
  // Forgotten before the list is filled, so that choosing the first row below is not mistaken for
  // a click on the type already shown.
  transientTypeShown_ = -1;
  LST_TransientTypes.clear();
  for (const TimeObjectType& type : TimeObjectTypes()) {
    // Pipes and junctions in general have no junction types listed and are always offered. The
    // others need at least one junction of one of their types: valves appear if any of the five
    // valve types is in the model.
    bool present = type.jctTypes.empty();
    for (std::int16_t jctType : type.jctTypes)
      if (jctType > 0 && static_cast<std::size_t>(jctType) < COMPDATA::JctTypeCounts.size() &&
          COMPDATA::JctTypeCounts[static_cast<std::size_t>(jctType)] > 0)
        present = true;
    if (present) LST_TransientTypes.setItemData(LST_TransientTypes.addItem(type.item), type.code);
  }
  if (LST_TransientTypes.listCount() > 0) LST_TransientTypes.setListIndex(0);
}

void GraphDataForm::FillTransientObjectList() {
  if (!OPT_TransientObjects0.value()) {
    OPT_TransientObjects0.setValue(true);  // fills the list through its own click
    return;
  }
  LST_TransientObjects.clear();
  const TimeObjectType* type = FindTimeObjectType(TransientObjectType());
  if (!type) return;
  // Each item is the number, a tab and the name, in number order within each type.
  if (type->code == 31) {
    PIPEMod::FillPipeList(LST_TransientObjects, false, false);
    LST_TransientObjects.setListIndex(-1);
    return;
  }
  Junction::JctListOptions options;
  // The list was emptied above, and each junction type is then added behind the one before;
  // clearing in every call would leave only the last type of the valves.
  options.clearFirst = false;
  // Junctions in general mix all types, so each item also names its own; in the other lists the
  // heading says it.
  options.appendTypeName = type->jctTypes.empty();
  if (type->jctTypes.empty()) Junction::FillJctListBox(LST_TransientObjects, 0, options);
  for (std::int16_t jctType : type->jctTypes) Junction::FillJctListBox(LST_TransientObjects, jctType, options);
}

void GraphDataForm::OnTransientTypeClick() {
  const int at = LST_TransientTypes.listIndex();
  // A second click on the same type changes nothing, which keeps the objects and parameters
  // already selected.
  if (at == transientTypeShown_) return;
  transientTypeShown_ = at;
  if (at < 0) return;
  const std::string name = GetTransientObjectTypeName(TransientObjectType());
  // The remembered selection holds positions of the old type. It is dropped before the fill, since
  // a fill that switches back to all objects would select them again in the new list.
  transientSelection_.clear();
  FillTransientObjectList();
  LBL_ObjectType.setCaption(name + ":");
  // Design limits belong to pipes.
  const bool pipes = TransientObjectType() == 31;
  if (!pipes) CHK_DesignAlerts5.setValue(0);
  CHK_DesignAlerts5.setEnabled(pipes);
  OPT_TransientObjects0.setCaption("Show All " + name);
  OPT_TransientObjects1.setCaption("Only Show Currently Selected " + name);
  OPT_TransientObjects0.toolTip = OPT_TransientObjects0.caption();
  OPT_TransientObjects1.toolTip = OPT_TransientObjects1.caption();
  // The parameter option chosen before fills the list of the new type.
  const bool all = OPT_TransientParameters1.value();
  // Both options are cleared first, so that setting one is a change and runs its handler, which
  // fills the parameters for the new type.
  OPT_TransientParameters0.setValue(false);
  OPT_TransientParameters1.setValue(false);
  (all ? OPT_TransientParameters1 : OPT_TransientParameters0).setValue(true);
  SetSelectionChanged(true);
}

void GraphDataForm::OnTransientObjectsOption() {
  const bool all = OPT_TransientObjects0.value();
  // The five selection buttons make sense only while all objects are listed.
  for (ui::CommandButton* b : {&BTN_SelectListTransient0, &BTN_SelectListTransient1, &BTN_SelectListTransient2,
                               &BTN_SelectListTransient3, &BTN_SelectListTransient4})
    b->setEnabled(all);
  if (all) {
    const std::vector<std::int32_t> kept = transientSelection_;
    FillTransientObjectList();
    for (int i = 0; i < LST_TransientObjects.listCount(); ++i)
      LST_TransientObjects.setSelected(i, std::find(kept.begin(), kept.end(), LST_TransientObjects.itemData(i)) != kept.end());
    transientSelection_.clear();
  } else {
    transientSelection_ = SelectSpecialForm::SelectedItemData(LST_TransientObjects);
    // From the end to the start, because removing a row moves up those behind it and a forward
    // loop would skip some.
    for (int i = LST_TransientObjects.listCount() - 1; i >= 0; --i)
      if (!LST_TransientObjects.selected(i)) LST_TransientObjects.removeItem(i);
  }
  LST_TransientObjects.setListIndex(-1);
}

void GraphDataForm::OnTransientObjectClick() {
  const int at = LST_TransientObjects.listIndex();
  if (OPT_TransientObjects1.value() && at >= 0 && !LST_TransientObjects.selected(at)) {
    // Unselected while only the selected ones show: it goes, and stays unselected on "all".
    const std::int32_t data = LST_TransientObjects.itemData(at);
    transientSelection_.erase(std::remove(transientSelection_.begin(), transientSelection_.end(), data), transientSelection_.end());
    LST_TransientObjects.removeItem(at);
  }
  SetSelectionChanged(true);
}

void GraphDataForm::FillTransientParameters() {
  const std::int32_t type = TransientObjectType();
  if (type == 0) return;
  OUTPUT::FillTransientParamList(LST_TransientParameters, type, OPT_TransientParameters1.value(), false);
  // The parameters are new and none is chosen, so there is no unit to offer until one is clicked.
  CMB_YUnits5.clear();
  SetSelectionChanged(true);
}

void GraphDataForm::OnTransientParameterClick() {
  const std::int32_t type = TransientObjectType();
  if (type == 0) return;
  UseDefaultTitle = UseDefaultYTitle = UseDefaultLegends = ResetYAxisScale = true;
  const int clicked = LST_TransientParameters.listIndex();
  if (LST_TransientParameters.selCount() == 0 || clicked < 0) {
    CMB_YUnits5.clear();
    return;
  }
  // All chosen parameters share one Y axis, so those of another unit family are unselected before
  // the units are listed.
  KeepSameUnitSelection(LST_TransientParameters, type, clicked);
  const std::string kept = CMB_YUnits5.text();
  CMB_YUnits5.clear();
  // The parameter's unit by default: the user's preferred unit of its family.
  const std::int32_t id = LST_TransientParameters.itemData(clicked);
  const COutputParam* param = OUTPUT::FindOutputParam(type, id);
  const int family = param ? param->UnitType : -1;
  // A parameter without a family, or with one that has no preference, asks for "None".
  const std::string preferred = family >= 0 && static_cast<std::size_t>(family) < COMPDATA::InputPrefs.PreferredUnits.size()
                                    ? COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]
                                    : std::string("None");
  OUTPUT::FillGraphParamUnitsCombo(CMB_YUnits5, type, id, preferred);
  SelectStoredUnit(CMB_YUnits5, kept);
  // Unit kept from before, then the preferred one, then the first of the list, as on the tab for
  // selected solutions.
  if (CMB_YUnits5.listIndex() < 0 && CMB_YUnits5.listCount() > 0) CMB_YUnits5.setListIndex(0);
  LBL_YUnits5.setCaption(LST_TransientParameters.list(clicked) + " Units:");
  SetSelectionChanged(true);
}

void GraphDataForm::OnTimeFrameOption() {
  const bool user = OPT_StartStopTimeObject1.value();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_StartTimeObject, &TXT_StartTimeObject, &LBL_StopTimeObject,
                                                            &TXT_StopTimeObject})
    c->setEnabled(user);
  if (user) {
    const double factor = Units::SecondsToTimeFactor(CMB_XUnits5.text().empty() ? "seconds" : CMB_XUnits5.text());
    // Only blank fields are filled, so a typed time survives switching back and forth. The times
    // of the run are held in seconds: with minutes on the axis a stop time of 120 reads 2.
    if (CommonStrings::TrimBlanks(TXT_StartTimeObject.text()).empty())
      TXT_StartTimeObject.setText(CommonNumbers::NumberToText(static_cast<float>(COMPDATA::TransientControl.StartTimeSec * factor)));
    if (CommonStrings::TrimBlanks(TXT_StopTimeObject.text()).empty())
      TXT_StopTimeObject.setText(CommonNumbers::NumberToText(static_cast<float>(COMPDATA::TransientControl.StopTimeSec * factor)));
  }
  SetSelectionChanged(true);
}

bool GraphDataForm::ShowTimeGraph() {
  const TimeObjectType* type = FindTimeObjectType(TransientObjectType());
  std::vector<std::int32_t> objects = SelectSpecialForm::SelectedItemData(LST_TransientObjects);
  const char* message = nullptr;
  if (!type || objects.empty()) message = "At least one pipe or junction must be selected.";
  else if (LST_TransientParameters.selCount() == 0) message = "No parameters are specified.";
  if (message) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled(std::string(message) + " Cannot produce graph.", COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  // A reader of its own for this graph, separate from the shared one that the curve lists use.
  CTransientOutput file;
  file.OpenFile(0, 0, true);
  if (!file.FileIsOpen) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("No time-series results to graph. First run the model. Cannot produce graph.",
                                 COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return true;
  }
  const std::string timeUnits = CMB_XUnits5.text().empty() ? std::string("seconds") : CMB_XUnits5.text();
  const double toUnits = Units::SecondsToTimeFactor(timeUnits);
  // The stored steps of the time frame.
  std::int32_t first = 0, last = file.NumTimeSteps();
  if (OPT_StartStopTimeObject1.value()) {
    const double start = CommonNumbers::ParseDoubleValue(TXT_StartTimeObject.text());
    const double stop = CommonNumbers::ParseDoubleValue(TXT_StopTimeObject.text());
    // The first test also catches a factor that is not a number, and it protects the division
    // below from zero. Equal times are refused as well.
    if (!(toUnits > 0.0) || !std::isfinite(start) || !std::isfinite(stop) || stop <= start) {
      COMMON::Beep();
      COMMON::ShowMessageBoxTitled("The start time must be less than the stop time. Cannot produce graph.",
                                   COMMON::kMsgExclamation, GLOBAL::AppTitle);
      return true;
    }
    // The typed times are in the unit of the axis and are divided back to seconds: 2 minutes
    // become 120. The resulting steps are held to those the run has stored.
    first = std::max(first, OUTPUT::TimeToOutputStep(static_cast<float>(start / toUnits), false));
    last = std::min(last, OUTPUT::TimeToOutputStep(static_cast<float>(stop / toUnits), false));
  }
  const std::string unit = CMB_YUnits5.text();
  const bool pipes = type->code == 31;
  std::vector<std::pair<std::int16_t, std::string>> params;
  for (int i = 0; i < LST_TransientParameters.listCount(); ++i)
    if (LST_TransientParameters.selected(i))
      params.emplace_back(static_cast<std::int16_t>(LST_TransientParameters.itemData(i)), LST_TransientParameters.list(i));
  std::vector<ui::GraphSeries> series, limits;
  std::vector<std::string> legends, limitLegends;
  // Gives one curve for each pair of object and parameter, in the order of the objects. Objects
  // that no longer exist are left out with all their curves.
  for (std::int32_t index : objects) {
    std::int16_t number = 0;
    std::string legend;
    if (pipes) {
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
        continue;
      number = GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number();
      legend = Tr2("Pipe") + " " + GLOBAL::PipeList[static_cast<std::size_t>(index)]->NumberAndName(false, 1, true);
    } else {
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
        continue;
      number = GLOBAL::JctList[static_cast<std::size_t>(index)]->Number();
      legend = Tr2("Junction") + " " + GLOBAL::JctList[static_cast<std::size_t>(index)]->NumberAndName(false, 1, true);
    }
    const std::int16_t object = file.GetObjIndexFromTag(type->fileKind, number);
    for (const auto& [id, name] : params) {
      ui::GraphSeries s;
      std::int32_t count = 0;
      std::vector<float> values;
      // An object the file does not know, or a frame without steps, leaves the values empty. The
      // empty curve is still added, so curves and legends keep the same count.
      if (object > 0 && last >= first)
        file.GetRangeValues(type->fileKind, object, id, count, values, 0.0f, -1.0f, first, last, unit, unit.empty());
      const std::int32_t every = std::max<std::int32_t>(file.Frequency(), 1);
      for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < values.size(); ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        // Values are stored only every so many steps. With a first step of 10, storage every 5
        // steps and a time step of 0.01 seconds, the third value belongs to step 20, which is 0.2
        // seconds after the start.
        const double seconds = file.StartTime() + static_cast<double>(first + (i - 1) * every) * file.DeltaTime();
        // A value that stands for "no result" is not dropped but marked in the point's last field,
        // so the other points keep their times.
        s.points.push_back(ui::GraphPoint{seconds * toUnits, v, COMMON::IsSpecialValue(v)});
      }
      // The pipe's design limits of the parameter, as lines over the times plotted.
      if (pipes && CHK_DesignAlerts5.value() == 1 && !s.points.empty()) {
        const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
        // The numbers PipeDesignLimitIn expects: 2 for the largest allowed value, then 1 for the
        // smallest. A line runs from the first to the last plotted time.
        for (std::int16_t maxMin : {2, 1}) {
          double limit = 0.0;
          if (!PipeDesignLimitIn(pipe, id, maxMin, unit, limit)) continue;
          const double from = s.points.front().x, to = s.points.back().x;
          limits.push_back(ui::GraphSeries{{{from, limit, false}, {to, limit, false}}, "", 1, 1});
          limitLegends.push_back(Tr(maxMin == 2 ? "Max Allowed" : "Min Allowed") + " " + name +
                                 (objects.size() > 1 ? " - " + legend : std::string()));
        }
      }
      series.push_back(std::move(s));
      // The parameter is named only when there are several; otherwise it stands in the title and
      // the object alone tells the curves apart.
      legends.push_back(params.size() > 1 ? legend + " - " + name : legend);
    }
  }
  // The limit lines lead, as on a profile.
  series.insert(series.begin(), limits.begin(), limits.end());
  legends.insert(legends.begin(), limitLegends.begin(), limitLegends.end());
  graph_.GRA_Data.model.series = std::move(series);
  graph_.GRA_Data.model.marks = ui::GraphSeries{};
  // The first selected parameter names the graph and the axis, which all selected ones share.
  const std::string& name = params.front().second;
  DefaultTitle = name + " " + Tr("vs.") + " " + Tr2("Time");
  DefaultXTitle = Tr2("Time") + " (" + timeUnits + ")";
  DefaultYTitle = name + (unit.empty() ? std::string() : " (" + unit + ")");
  ApplyColorsTitlesAndLegends(legends);
  return false;
}

// ---- slurry system curve ----

void GraphDataForm::SetupSlurryTab() {
  // The tab is offered only if an operating point can be set up for this model. The point is kept
  // in SlurryPoint and used by everything on the tab, so it comes first.
  const bool offered = GRAPHS::SetupSlurryOperatingPoint(SlurryPoint);
  TAB_Specs.setTabVisible(kSlurry, offered);
  if (!offered) return;
  const bool others = TAB_Specs.tabVisible(kPumpSystem) || TAB_Specs.tabVisible(kTime);
  TAB_Specs.setTabCaption(kProfile, others ? "  Pro&file Along Path  " : "  Pro&file  ");
  TAB_Specs.setTabCaption(kGradeline, others ? "  &Gradeline Profile  " : "  Grad&eline Profile  ");
  CMB_SlurryFlowParameter.clear();
  for (const std::string& item : GRAPHS::SlurryFlowParameters()) CMB_SlurryFlowParameter.addItem(item);
  CMB_SlurryPressureParameter.clear();
  for (const std::string& item : GRAPHS::SlurryPressureParameters()) CMB_SlurryPressureParameter.addItem(item);
  CMB_DataPointsSlurrySystem.clear();
  for (int n = 5; n <= 40; n += 5) CMB_DataPointsSlurrySystem.addItem(std::to_string(n));
  CMB_DataPointsSlurrySystem.setText("20");
  if (!SlurryPoint.PumpCurveAvailable) {
    CHK_ShowPumpCurveSlurry.setValue(0);
    CHK_ShowWaterCurveSlurry.setValue(0);
  }
  // Greyed for now; the choice of the pressure parameter below opens it again if a pump curve is
  // to be had.
  CHK_ShowPumpCurveSlurry.setEnabled(false);
  // Both choices come last because their handlers fill the unit lists, the captions and the range,
  // for which the operating point and the filled lists are needed.
  CMB_SlurryFlowParameter.setListIndex(CMB_SlurryFlowParameter.findItem("Velocity"));
  CMB_SlurryPressureParameter.setListIndex(CMB_SlurryPressureParameter.findItem("Jm"));
}

void GraphDataForm::OnSlurryFlowParameter() {
  LBL_SlurryInverseTime.setVisible(false);
  const std::string parameter = CMB_SlurryFlowParameter.text();
  const int family = GRAPHS::SlurryFlowFamily(parameter);
  // An empty or unknown parameter has no unit family, so nothing on the tab is changed. The family
  // is also used as an index below, which a negative one could not be.
  if (family < 0) return;
  const std::string kept = CMB_XUnits6.text();
  CMB_XUnits6.clear();
  Units::FillUnitsList(CMB_XUnits6, family);
  // The range of 8V/D is entered per unit of time while the list offers plain time units, so a
  // label beside the list shows the inverse.
  LBL_SlurryInverseTime.setVisible(ui::EqualNoCase(parameter, "8V/D"));
  const std::string preferred = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]);
  SelectUnit(CMB_XUnits6, CMB_XUnits6.findItem(kept) >= 0 ? kept : preferred);
  // Captions, operating point and range all depend on the unit just chosen, so they are written
  // again.
  OnSlurryXUnits();
  SetSelectionChanged(true);
}

void GraphDataForm::OnSlurryPressureParameter() {
  const std::string parameter = CMB_SlurryPressureParameter.text();
  const int family = GRAPHS::SlurryPressureFamily(parameter);
  if (family < 0) return;
  CMB_YUnits6.clear();
  Units::FillUnitsList(CMB_YUnits6, family);
  // Unlike the flow side, the unit chosen before is not kept: a new pressure parameter always
  // starts with the preferred unit of its family.
  SelectUnit(CMB_YUnits6, CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]));
  UseDefaultYTitle = true;
  // Two conditions: the parameter must be one a pump curve can be drawn for, and the operating
  // point must come with pump data. A box that is closed is cleared too, since SlurrySettings
  // reads its value.
  const bool pump = GRAPHS::SlurryPumpCurveOffered(parameter) && SlurryPoint.PumpCurveAvailable;
  if (!pump) CHK_ShowPumpCurveSlurry.setValue(0);
  CHK_ShowPumpCurveSlurry.setEnabled(pump);
  // The specific energy of the carrier alone has no meaning.
  const bool water = !ui::EqualNoCase(parameter, "SEC");
  if (!water) CHK_ShowWaterCurveSlurry.setValue(0);
  CHK_ShowWaterCurveSlurry.setEnabled(water);
  SetSelectionChanged(true);
}

void GraphDataForm::OnSlurryXUnits() {
  UseDefaultXTitle = true;
  const std::string unit = CMB_XUnits6.text();
  const std::string parameter = CMB_SlurryFlowParameter.text();
  // The range of 8V/D is in the inverse of the time unit; the two points beside it name the unit alone.
  const std::string shown = unit + (ui::EqualNoCase(parameter, "8V/D") ? "^-1" : "");
  LBL_StartSlurrySystemCurveUnits.setCaption(shown);
  LBL_EndSlurrySystemCurveUnits.setCaption(shown);
  double operating = 0.0, vsm = 0.0;
  // Both points are given in the chosen unit and serve twice: as the two labels and as the basis
  // of the automatic range.
  GRAPHS::SlurryOperatingValues(parameter, unit, SlurryPoint, operating, vsm);
  const auto text = [](double v) { return COMPDATA::FormatNumberForOutput(v, v, v, 4); };
  LBL_SlurryOperatingPoint.setCaption(text(operating) + " " + unit);
  LBL_SlurryVsm.setCaption(text(vsm) + " " + unit);
  double start = 0.0, end = 0.0;
  GRAPHS::SlurryAutomaticRange(operating, vsm, start, end);
  // The range is overwritten at every change of unit, as numbers typed for the old unit would mean
  // another range in the new one. Code that restores a stored range has to do it after this.
  TXT_StartSlurrySystemCurve.setText(text(start));
  TXT_EndSlurrySystemCurve.setText(text(end));
}

GRAPHS::SlurryCurveSettings GraphDataForm::SlurrySettings() const {
  GRAPHS::SlurryCurveSettings s;
  s.FlowParameter = CMB_SlurryFlowParameter.text();
  s.PressureParameter = CMB_SlurryPressureParameter.text();
  s.XUnits = CMB_XUnits6.text();
  s.YUnits = CMB_YUnits6.text();
  // Start, end and number of points are handed on as texts and not parsed here, unlike on the
  // other curve tabs.
  s.StartText = TXT_StartSlurrySystemCurve.text();
  s.EndText = TXT_EndSlurrySystemCurve.text();
  s.DataPointsText = CMB_DataPointsSlurrySystem.text();
  s.ShowPumpCurve = CHK_ShowPumpCurveSlurry.value() == 1;
  s.WaterCurve = CHK_ShowWaterCurveSlurry.value() == 1;
  return s;
}

bool GraphDataForm::GenerateSlurrySystemCurve() {
  if (CurveTextsMissing(CMB_DataPointsSlurrySystem.text(), TXT_StartSlurrySystemCurve.text(), TXT_EndSlurrySystemCurve.text()))
    return true;
  const GRAPHS::SlurryCurveSettings settings = SlurrySettings();
  ui::GraphModel model;
  hide();
  // No exception is caught here; it goes up to OnShow, which closes the progress window and tells
  // the user. A result other than 0 ends the Show without a message.
  const std::int16_t result = GRAPHS::GenerateSlurrySystemCurve(settings, SlurryPoint, model, Progress("Generating Curve..."));
  CloseProgress();
  if (result != 0) return true;
  graph_.GRA_Data.model.series = model.series;
  // An efficiency curve left over from a pump graph would otherwise stay over the slurry curves.
  graph_.GRA_Data.model.overlayCurve = ui::GraphSeries{};
  graph_.GRA_Data.model.marks = ui::GraphSeries{};
  // Building the legends also sets the default titles, so they are ready when the titles are
  // applied.
  ApplyColorsTitlesAndLegends(SlurryLabels(settings, model.series.size()));
  return false;
}

std::vector<std::string> GraphDataForm::SlurryLabels(const GRAPHS::SlurryCurveSettings& settings, std::size_t count) {
  // The order of the legends is that of the curves: the pump curve if there is one, the system
  // curve, then the water curve.
  const bool pump = settings.ShowPumpCurve && SlurryPoint.PumpCurveAvailable;
  std::vector<std::string> legends;
  if (pump) legends.push_back(Tr("Pump Curve"));
  legends.push_back(Tr("System Curve"));
  if (settings.WaterCurve) legends.push_back(Tr("Water System Curve"));
  if (count == 0) count = legends.size();
  // One curve, or two of which one is for water, are system curves only. A pump and a system curve
  // are also two, but without water, so the title names the pump; the same goes for all three
  // together.
  DefaultTitle = Tr(count == 1 || (count == 2 && settings.WaterCurve) ? "System Curve" : "Pump vs. System Curve");
  const std::string& flow = settings.FlowParameter;
  // The parameter is matched by its list text. One that is not named here leaves the X title as it
  // was.
  if (flow == "Mass Flowrate") DefaultXTitle = Tr("Mass Flow Rate") + " (" + settings.XUnits + ")";
  else if (flow == "Velocity") DefaultXTitle = Tr("Velocity") + " (" + settings.XUnits + ")";
  else if (flow == "Volumetric Flowrate") DefaultXTitle = Tr("Volumetric Flow Rate") + " (" + settings.XUnits + ")";
  else if (flow == "8V/D") DefaultXTitle = Tr("8V/D") + " (" + settings.XUnits + "^-1)";
  DefaultYTitle = settings.PressureParameter + " (" + settings.YUnits + ")";
  return legends;
}
