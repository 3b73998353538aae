// HexForm: the loss kinds of a heat exchanger and its thermal data: the thermal model, the data
// boxes each model asks for, the link to another exchanger and the heat-rate curve.
#include "windows/junctions/HexForm.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/TextCompare.h"
#include "scenarios/CScenarioManager.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/LossModelPage.h"

namespace {

// The page numbers are zero-based positions in the pages list, so the order of the captions
// matters: 2 is Optional, 4 is Notes and 5 is Status. Thermal Data has no field of its own here;
// the constructor and ShowKindData reach it as page 1, so moving it means changing those places
// too. The type 15 must match the slot that Exchanger() asks for.
JctWindow::Frame HexFrame() {
  JctWindow::Frame f;
  f.name = "HexForm";
  f.caption = "  Heat Exchanger Specifications";
  f.jctType = 15;
  f.pages = {"  &Loss Model  ", "  Thermal &Data  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  f.specialConditions = {"&None", "No Heat Tran&sfer"};
  f.helpContext = 524;
  return f;
}

// The data boxes a thermal model asks for; a linked secondary fluid asks for the area and the
// coefficient only.
bool BoxUsed(int model, int box, bool linked) {
  // Boxes are numbered as in TXT_Thermal. Model 3 uses boxes 1 to 5 when unlinked and only 1 and 2
  // when linked; model 0 uses box 0 and model 10 uses box 6. Model 12 and the -1 of an empty
  // choice use none, so their boxes are disabled on screen and their values cleared on transfer.
  if (model == 0) return box == 0;
  if ((model >= 1 && model <= 6) || model == 9) return box >= 1 && box <= (linked ? 2 : 5);
  if (model == 7 || model == 8 || model == 10 || model == 11) return box == 6;
  return false;
}

// These models take a secondary fluid and can therefore be linked to a partner. The same set of
// codes is spelled out in BoxUsed and in ApplyHighlight, so a new code has to be added in all
// three.
bool SecondaryModel(int model) { return (model >= 1 && model <= 6) || model == 9; }

std::string BoxText(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

}  // namespace

// Builds the fixed part of the window: the loss kinds with their codes, the layouts and the
// handlers. Nothing is read from a junction here; ShowKindData does that later. Each row of the
// thermal grid pairs a label with the box and unit list of one index, and ThermalLabel must follow
// the same numbering.
HexForm::HexForm(ui::Backend& backend)
    : LossComponentWindow(backend, HexFrame(),
                          {{1, "K &Factor (Constant)"}, {2, "K Factor (Variabl&e)"}, {3, "Resistance Cur&ve"}, {4, "Tube Configuration"}},
                          "Enter Cur&ve Data...") {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Skip;
  using ui::lay::Stretch;
  GRD_HeatRateConstants.move(0, 0, 3600, 1800);
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  TXT_DesignFactorHeatTransfer.setText("1");
  FRM_RestrictedArea.setVisible(false);
  WireTubeControls();
  FRM_Design.setLayout(Grid({{LBL_DesignFactor, TXT_DesignFactorJct}, {LBL_DesignFactorHeatTransfer, TXT_DesignFactorHeatTransfer}}));
  FRM_Thermal.setLayout(Grid({{LBL_ThermalModel, ui::Layout(CMB_HeatExchangerType).grow(), Skip()},
                             {CHK_HeatTransferSecondary, ui::Layout(CMB_HeatTransferSecondary).grow(), Skip()},
                             {LBL_HeatRate, TXT_Thermal[0], CMB_ThermalUnits[0]},
                             {LBL_SecondArea, TXT_Thermal[1], CMB_ThermalUnits[1]},
                             {LBL_SecondConvCoefficient, TXT_Thermal[2], CMB_ThermalUnits[2]},
                             {LBL_Secondary, Skip(), Skip()},
                             {LBL_SecondFlowRate, TXT_Thermal[3], CMB_ThermalUnits[3]},
                             {LBL_SecondSpecificHeat, TXT_Thermal[4], CMB_ThermalUnits[4]},
                             {LBL_SecondInletTemp, TXT_Thermal[5], CMB_ThermalUnits[5]},
                             {LBL_ControlTemp, TXT_Thermal[6], CMB_ThermalUnits[6]}}));
  TAB_HeatRateCurve.page(0).setLayout(
      Column({ui::Layout(GRA_HeatRateCurve).grow(), Row({LBL_HeatRateMaxAxis, TXT_HeatRateMaxAxisValue, BTN_HeatRateUpdateGraph, Stretch()})}));
  TAB_HeatRateCurve.page(1).setLayout(Row({ui::Layout(GRD_HeatRateConstants).grow(), Column({IMG_HeatRateEquation, Stretch()})}));
  TAB_Specs.page(1).setLayout(Row({Column({FRM_Thermal, Row({BTN_HeatRateConstants, Stretch()}), Stretch()}), ui::Layout(TAB_HeatRateCurve).grow()}));
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, Row({LossPageLayout(Column({})), TubeColumn()}), Column({}));
  CMB_HeatExchangerType.Click = [this] { OnThermalModelClick(); };
  CHK_HeatTransferSecondary.Click = [this] { OnLinkClick(); };
  BTN_HeatRateConstants.Click = [this] { BTN_HeatRateConstants_Click(); };
  BTN_HeatRateConstants.LostFocus = [this] { FlashConstantsButton(false); };
  TXT_HeatRateMaxAxisValue.setEnabled(false);
  // The range is set in the curve-fit window or by a constant's edit: the button stays idle.
  BTN_HeatRateUpdateGraph.setEnabled(false);
  GRD_HeatRateConstants.editable = ui::EditKeyMouse;
  GRD_HeatRateConstants.BeforeEdit = [this](int r, int c, bool& cancel) { OnHeatRateGridBeforeEdit(r, c, cancel); };
  LossModelPage::DropMarkedListsOnEdit(GRD_HeatRateConstants);
  // The key is passed by reference, so Return reaches the grid as Down while a cell is being
  // edited.
  GRD_HeatRateConstants.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  GRD_HeatRateConstants.ValidateEdit = [this](int r, int, bool& cancel) { OnHeatRateGridValidate(r, cancel); };
  GRD_HeatRateConstants.AfterEdit = [this](int r, int) { OnHeatRateGridAfterEdit(r); };
}

HexForm::~HexForm() = default;

// This is the window's working junction, not the one stored in the model. FormJctObj must be set
// and must hold heat exchanger data, because both are dereferenced directly. Edits made through
// this reference, such as those of the curve grid, take effect on the working junction at once.
CJctHeatExch& HexForm::Exchanger() const { return *FormJctObj->TypedSlot<CJctHeatExch>(15); }

// A loss kind that was never set, such as 0, is shown as kind 1, the constant K factor. Reading it
// does not change the stored value.
int HexForm::StoredLossKind() const { return Exchanger().LossTypeValue < 1 ? 1 : Exchanger().LossTypeValue; }
void HexForm::StoreLossKind(int kind) { Exchanger().LossTypeValue = static_cast<std::int16_t>(kind); }

// Returns the model code kept as item data, not the list position, because the list can leave out
// codes and then the two differ. With no row chosen the result is -1, which the callers treat as a
// model that uses no box.
int HexForm::ChosenModel() const {
  const int at = CMB_HeatExchangerType.listIndex();
  return at >= 0 ? CMB_HeatExchangerType.itemData(at) : -1;
}

ui::Label& HexForm::ThermalLabel(int box) {
  ui::Label* labels[] = {&LBL_HeatRate, &LBL_SecondArea, &LBL_SecondConvCoefficient, &LBL_SecondFlowRate, &LBL_SecondSpecificHeat, &LBL_SecondInletTemp,
                         &LBL_ControlTemp};
  // An index outside 0 to 6 falls back to the heat rate label, so the array is never read past its
  // ends.
  return *labels[box < 0 || box > 6 ? 0 : box];
}

// Each list must match the quantity of the box with the same index. Box 6 starts with temperature
// units, but OnThermalModelClick refills it for the models that use it, since model 11 needs
// enthalpy units.
void HexForm::FillThermalUnits() {
  Units::FillHeatRateUnitsList(CMB_ThermalUnits[0]);
  Units::FillAreaUnitsList(CMB_ThermalUnits[1]);
  Units::FillConvectionCoefUnitsList(CMB_ThermalUnits[2]);
  Units::FillMassFlowUnitsList(CMB_ThermalUnits[3]);
  Units::FillSpecificHeatUnitsList(CMB_ThermalUnits[4]);
  Units::FillTemperatureUnitsList(CMB_ThermalUnits[5]);
  Units::FillTemperatureUnitsList(CMB_ThermalUnits[6]);
  // A list left without a choice gets its first unit, so that an entry is not stored with an empty
  // unit text.
  for (int i = 0; i <= 6; ++i)
    if (CMB_ThermalUnits[i].listIndex() < 0 && CMB_ThermalUnits[i].listCount() > 0) CMB_ThermalUnits[i].setListIndex(0);
}

// Fills the tube and thermal controls from the working junction. The order matters: the lists are
// filled before anything is selected in them, the model is chosen before the link, and the link is
// settled before the values, because model and link together decide which boxes are shown filled.
void HexForm::ShowKindData() {
  CJctHeatExch& x = Exchanger();
  if (CMB_Material.listCount() == 0) SelectDefaultTubeMaterial();
  ShowTubeData();
  const bool thermal = OUTPUT::IsHeatTransferModel();
  TAB_Specs.setTabVisible(1, thermal);
  CMB_HeatExchangerType.clear();
  for (std::int16_t code = 0; code <= 12; ++code)
    if (Junction::IsHeatExchangerPassType(code))
      CMB_HeatExchangerType.setItemData(CMB_HeatExchangerType.addItem(Junction::GetHeatExchangerConfigName(code)), code);
  // The list offers neither 8 nor 9 for a new choice, but an exchanger that has one keeps it.
  if ((x.HexType == 8 || x.HexType == 9) && !Junction::IsHeatExchangerPassType(x.HexType))
    CMB_HeatExchangerType.setItemData(CMB_HeatExchangerType.addItem(Junction::GetHeatExchangerConfigName(x.HexType)), x.HexType);
  FillThermalUnits();
  CMB_HeatTransferSecondary.clear();
  // Junction indexes start at 1. The exchanger being edited is skipped so that it cannot be linked
  // to itself. The item data is the junction's index, whereas the junction stores its partner by
  // number, so the selection below converts the number with GetJctIndex first.
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (!j || j->JctType != 15 || i == CurrentJctIndex) continue;
    CMB_HeatTransferSecondary.setItemData(CMB_HeatTransferSecondary.addItem(j->NumberAndName(false, 3, true)), i);
  }
  const int at = CommonControls::FindComboIndexByItemData(CMB_HeatExchangerType, x.HexType);
  // A type that the list does not offer is treated as model 0 for the rest of the loading, and the
  // first row is selected.
  const int model = at >= 0 ? x.HexType : 0;
  // With the tag empty, OnThermalModelClick sees -1 as the previous model and works out afresh
  // whether a partner is possible. Passing through index -1 makes the next selection a real change
  // even if the same row was chosen before.
  CMB_HeatExchangerType.tag.clear();
  CMB_HeatExchangerType.setListIndex(-1);
  CMB_HeatExchangerType.setListIndex(at >= 0 ? at : 0);
  // The link and the heat-rate key are remembered as they were before editing; AfterStore compares
  // them with the stored result to see what was made, given up or replaced. For the key, the
  // model's own junction takes precedence over the working one when it exists.
  storedLink_ = x.LinkThermalToHexNumber();
  storedHeatRateKey_ = x.HeatRateRawDataFileName;
  if (const CJctCommon* own = StoredJct())
    if (const CJctHeatExch* stored = own->TypedSlot<CJctHeatExch>(15)) storedHeatRateKey_ = stored->HeatRateRawDataFileName;
  // A partner no longer in the model shows no link.
  const int partner = SecondaryModel(model) && x.LinkThermalToHexNumber() >= 1
                          ? CommonControls::FindComboIndexByItemData(CMB_HeatTransferSecondary, WORKMOD::GetJctIndex(x.LinkThermalToHexNumber()))
                          : -1;
  const bool linked = partner >= 0;
  // The partner is selected before the box is ticked. In the other order OnLinkClick would find a
  // ticked box with no partner chosen and pick the first exchanger in the list.
  CMB_HeatTransferSecondary.setListIndex(partner);
  CHK_HeatTransferSecondary.setValue(linked ? 1 : 0);
  OnLinkClick();
  // The entries stand in box order. Heat rate comes first and again last because boxes 0 and 6
  // share the junction's HeatRate field: model 0 shows it as a heat rate, while model 10 shows the
  // same field as a temperature rise.
  const std::vector<std::pair<float, std::string>> values = {
      {x.HeatRate, x.HeatRateUnits},           {x.SecondArea, x.SecondAreaUnits},           {x.SecondConvCoefficient, x.SecondConvCoefficientUnits},
      {x.SecondFlowRate, x.SecondFlowRateUnits}, {x.SecondSpecificHeat, x.SecondSpecificHeatUnits}, {x.SecondInletTemp, x.SecondInletTempUnits},
      {x.HeatRate, x.HeatRateUnits}};
  for (int i = 0; i <= 6; ++i) {
    TXT_Thermal[i].setText("");
    if (!thermal || !BoxUsed(model, i, linked)) continue;
    const auto& [value, units] = values[static_cast<std::size_t>(i)];
    // The number is shown only when its stored unit could be selected. Otherwise the box stays
    // empty, so that a value never appears beside a unit it was not entered in.
    if (JctForm::SelectListedUnit(CMB_ThermalUnits[i], units))
      TXT_Thermal[i].setText(CommonNumbers::NumberToText(value));
  }
  TXT_DesignFactorHeatTransfer.setText(CommonNumbers::NumberToText(x.DesignFactorHeatTransfer));
  // Without a heat transfer model there is no heat transfer to scale.
  LBL_DesignFactorHeatTransfer.setEnabled(thermal);
  CommonControls::SetTextBoxEnabled(TXT_DesignFactorHeatTransfer, thermal, true);
  RawDataHeatFileName = CommonStrings::IsTextSpecified(x.HeatRateRawDataFileName) ? x.HeatRateRawDataFileName : "None";
  // This has to follow the OnLinkClick call above, which enables boxes by model and would undo the
  // disabling of the frame.
  if (!thermal) CommonControls::EnableContainerControls(*this, FRM_Thermal, false, false, true);
  ShowHeatRateCurve(0);
}

// Adapts the link, the units of box 6, the enabled boxes and the curve controls to the chosen
// model. The combo's tag carries the code of the model handled last, so a move between two
// secondary fluid models, say from 2 to 5, leaves the tick of the link as it is.
void HexForm::OnThermalModelClick() {
  const int model = ChosenModel();
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const int previous = CMB_HeatExchangerType.tag.empty() ? -1 : CommonNumbers::ParseIntegerValue(CMB_HeatExchangerType.tag);
  if (!SecondaryModel(model)) {
    CHK_HeatTransferSecondary.setValue(0);
    CHK_HeatTransferSecondary.setEnabled(false);
    CMB_HeatTransferSecondary.setEnabled(false);
  } else if (!SecondaryModel(previous)) {
    // A partner needs a second exchanger in the model and a model junction to link from.
    const bool partners = COMPDATA::JctTypeCounts[15] >= 2 && CurrentJctIndex >= 1;
    // With only one exchanger in the model, or with a junction that has no index in it yet, the
    // link is unticked and cannot be ticked.
    if (!partners) CHK_HeatTransferSecondary.setValue(0);
    CHK_HeatTransferSecondary.setEnabled(partners);
  }
  if (model == 7 || model == 8 || model == 10 || model == 11) {
    ui::ComboBox& units = CMB_ThermalUnits[6];
    // The unit text is read before the list is refilled, since refilling replaces the entries. The
    // user's unit is kept if the new list has it, then the preferred unit is tried, and the first
    // entry is the last resort.
    const std::string remembered = units.text();
    if (model == 11) Units::FillEnthalpyUnitsList(units);
    else Units::FillTemperatureUnitsList(units);
    // Model 10 uses the temperature unit list but looks up its preferred unit under temperature
    // differences, because its value is a rise and not a temperature level.
    const int family = model == 11 ? Units::kEnthalpy : model == 10 ? Units::kTempDiff : Units::kTemperature;
    const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
    if ((remembered.empty() || !CommonControls::SelectComboItemByText(units, remembered)) &&
        (preferred.empty() || !CommonControls::SelectComboItemByText(units, preferred)) && units.listCount() > 0)
      units.setListIndex(0);
  }
  LBL_ControlTemp.setCaption(model == 10 ? "Controll&ed Temperature Rise:" : model == 11 ? "Controll&ed Enthalpy Rise:" : "Controll&ed Outlet Temperature:");
  // The boxes must be enabled for the new model before the cursor is placed, as the focus test
  // below asks whether the target box is enabled.
  OnLinkClick();
  // The cursor goes to the first box the model asks for.
  const int first = model == 0 ? 0 : SecondaryModel(model) ? 1 : (model == 7 || model == 8 || model == 10 || model == 11) ? 6 : -1;
  if (!Loading && first >= 0 && TXT_Thermal[first].enabled() && TXT_Thermal[first].visible()) TXT_Thermal[first].setFocus();
  // Model 12 takes its heat rate from a curve and uses none of the seven boxes, so the button and
  // the curve tab replace them. When the user picks it, the focus goes to the button, which
  // flashes until it is clicked or loses the focus.
  const bool curve = model == 12;
  BTN_HeatRateConstants.setVisible(curve);
  TAB_HeatRateCurve.setVisible(curve);
  BTN_HeatRateConstants.setEnabled(curve);
  TAB_HeatRateCurve.setEnabled(curve);
  if (curve) ShowHeatRateCurve(0);
  if (curve && !Loading && BTN_HeatRateConstants.visible()) {
    BTN_HeatRateConstants.setFocus();
    FlashConstantsButton(true);
  }
  // The tag is written after all the steps that depend on the previous model. Setting it earlier
  // would make every choice look like a repeat of the same model.
  CMB_HeatExchangerType.tag = std::to_string(model);
  if (highlightOn_) RefreshHighlight();
}

// Recomputes the state of all seven boxes from the model and the link tick, so it can be called
// repeatedly and from any handler. For model 2, ticking the link leaves boxes 1 and 2 enabled and
// disables 3 to 5.
void HexForm::OnLinkClick() {
  const int model = ChosenModel();
  const bool linked = CHK_HeatTransferSecondary.value() == 1;
  CMB_HeatTransferSecondary.setEnabled(linked);
  // A link needs a partner, so the first exchanger in the list is taken if none is chosen. A
  // partner already chosen is kept.
  if (linked && CMB_HeatTransferSecondary.listIndex() < 0 && CMB_HeatTransferSecondary.listCount() > 0) CMB_HeatTransferSecondary.setListIndex(0);
  for (int i = 0; i <= 6; ++i) {
    const bool used = BoxUsed(model, i, linked);
    CommonControls::SetTextBoxEnabled(TXT_Thermal[i], used, !used, !used);
    CMB_ThermalUnits[i].setEnabled(used);
    ThermalLabel(i).setEnabled(used);
  }
  // This label heads boxes 3 to 5, so it is dimmed when a link makes those boxes unnecessary.
  LBL_Secondary.setEnabled(SecondaryModel(model) && !linked);
}

// A set being edited in this window wins over the saved one that the key names, so the graph shows
// changes not yet stored. The result may be null, and it is only borrowed: a pointer to the
// temporary set ends when TempHeatRawDataObj is reset.
const CRawDataSet* HexForm::HeatRateDataSet() const {
  if (TempHeatRawDataObj) return TempHeatRawDataObj.get();
  const std::string& key = Exchanger().HeatRateRawDataFileName;
  if (!CommonStrings::IsTextSpecified(key)) return nullptr;
  const CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t index = manager.GetDataSetIndex(key);
  return index > 0 ? manager.RawDataSet(index) : nullptr;
}

// Part 1 redraws the grid, 2 the graph and 3 the equation picture; 0 does all three. The grid's
// edit handler asks for parts 2 and 3 only, which avoids rebuilding the grid during its own edit.
// Missing units are not just displayed but written to the working junction, whichever part is
// asked for.
void HexForm::ShowHeatRateCurve(int part) {
  CJctHeatExch& x = Exchanger();
  // A curve without units takes the preferred flow kind and units.
  if (ui::EqualNoCase(x.HeatRateFlowUnits, "None") || x.HeatRateFlowUnits.empty()) {
    x.HeatRateFlowType = COMPDATA::InputPrefs.FlowRateType == 1 ? 1 : 0;
    x.HeatRateFlowUnits = COMPDATA::GetDefaultFlowUnits(x.HeatRateFlowType);
  }
  const std::string& preferredHeatRate = COMPDATA::InputPrefs.PreferredUnits[Units::kHeatRate];
  if ((ui::EqualNoCase(x.HeatRateCurveUnits, "None") || x.HeatRateCurveUnits.empty()) && CommonStrings::IsTextSpecified(preferredHeatRate))
    x.HeatRateCurveUnits = preferredHeatRate;
  if (part == 0 || part == 3) Junction::ShowCurveFitEquation(x.HeatRateFlowType, 6, x.HeatRateCurveFitType, 0, false, IMG_HeatRateEquation);
  TXT_HeatRateMaxAxisValue.setText(x.HeatRateMaxGraphX > 0.0f ? CommonNumbers::NumberToText(x.HeatRateMaxGraphX) : std::string());
  std::vector<float> constants;
  // At most five constants are taken, and only for fit type 1. For the other types the vector
  // stays empty, which also keeps the graph from drawing a fitted curve.
  if (x.HeatRateCurveFitType == 1)
    for (std::int16_t i = 0; i < x.NumHeatRateCurveFitConsts && i < 5; ++i) constants.push_back(x.HeatRateCurveFitConstant(i));
  const CRawDataSet* points = x.HeatRateCurveFitType == 2 ? HeatRateDataSet() : nullptr;
  if (part == 0 || part == 1) {
    // The first parameter row heads the grid, as in the loss curve's grid.
    ui::FlexGrid& g = GRD_HeatRateConstants;
    const bool curveKind = x.HeatRateCurveFitType == 1 || x.HeatRateCurveFitType == 2;
    g.setCols(2);
    g.setRows(1);
    g.setFixedRows(0);
    g.setFixedCols(1);
    int r = 0;
    // The row data tells the edit handlers what a row holds: 1 flow parameter, 2 flow units, 5 the
    // fixed heat rate name, 6 heat rate units, 100 and up the constants, and 0 a row that cannot
    // be edited. The data of the value cell is 1 where the row offers a list of choices.
    const auto row = [&](const std::string& label, const std::string& value, int kind, bool choices) {
      if (r >= g.rows()) g.setRows(r + 1);
      g.setTextMatrix(r, 0, label);
      g.setTextMatrix(r, 1, value);
      g.setRowData(r, kind);
      g.setCell(ui::CellProp::Data, r, 1, choices ? 1 : 0);
      ++r;
    };
    row("Flow Parameter", Junction::GetFlowParameterName(x.HeatRateFlowType, 0), 1, true);
    row("Flow Units", x.HeatRateFlowUnits, 2, true);
    if (curveKind) {
      row("Heat Rate Parameter", "Heat Rate", 5, false);
      row("Heat Rate Units", CommonStrings::IsTextSpecified(x.HeatRateCurveUnits) ? x.HeatRateCurveUnits : preferredHeatRate, 6, true);
    }
    if (x.HeatRateCurveFitType == 1) {
      // The third constant, for example, gets the label c and the row kind 102; after an edit, 102
      // minus 100 gives back its index 2.
      for (std::size_t i = 0; i < constants.size(); ++i)
        row(std::string(1, static_cast<char>('a' + i)), CommonNumbers::NumberToText(constants[i]), 100 + static_cast<int>(i), false);
      if (constants.empty()) row("", "None", 0, false);
    }
    g.autoSize(0, 1);
    g.setColWidth(1, g.colWidth(1) + 240);
    g.setColAlignment(0, ui::AlignRightCenter);
    g.setColAlignment(1, ui::AlignLeftCenter);
    CommonControls::RefreshGridComboButtons(g, 1, -1);
  }
  if (part == 0 || part == 2) {
    GRA_HeatRateCurve.model.reset(1);
    GRA_HeatRateCurve.model.series.clear();
    // Measured points are marked; a fitted curve is a plain line.
    GRA_HeatRateCurve.model.style = x.HeatRateCurveFitType == 2 ? 1 : 0;
    GRA_HeatRateCurve.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(x.HeatRateMaxGraphX));
    GRA_HeatRateCurve.model.bottomTitle = Junction::GetFlowParameterName(x.HeatRateFlowType, 1) + " (" + x.HeatRateFlowUnits + ")";
    GRA_HeatRateCurve.model.leftTitle = "Heat Rate " + CommonStrings::Parenthesize(x.HeatRateCurveUnits, false);
    // Measured points come first. A fitted curve needs at least one constant other than zero and a
    // positive upper end of the flow axis, otherwise there is nothing to span and the single point
    // is used.
    if (points) {
      GRAPHICS::PlotRawDataSet(GRA_HeatRateCurve, 0, points, 1, false);
    } else if (std::any_of(constants.begin(), constants.end(), [](float c) { return c != 0.0f; }) && x.HeatRateMaxGraphX > 0.0f) {
      float lower = 0.0f;
      // The point count is kept between 2 and 10000 so that a line can be drawn and the value fits
      // 16 bits. A preference of 50 gives 51 points, and a preference of 0 is raised to 2.
      const auto numPoints = static_cast<std::int16_t>(std::clamp<int>(COMPDATA::GeneralPrefs.MaxDataPointsInTables + 1, 2, 10000));
      GRAPHICS::PlotCurveFit(GRA_HeatRateCurve, 0, 1, static_cast<std::int16_t>(constants.size()), constants, x.HeatRateMaxGraphX, lower,
                             numPoints, false, 0.0f);
    } else {
      // Without a curve the graph holds one point.
      GRAPHICS::GraphSet(GRA_HeatRateCurve, 0, false).points.assign(1, ui::GraphPoint{});
    }
    GRA_HeatRateCurve.drawGraph();
    BTN_HeatRateUpdateGraph.setEnabled(false);
  }
}

void HexForm::OnHeatRateGridBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_HeatRateConstants;
  // The list is a property of the whole grid, so the one left by the previous cell is cleared
  // first. Constants set no list and are therefore typed freely.
  g.comboList.clear();
  const int kind = ui::ToInt(g.rowData(row));
  if (kind <= 0 || col <= 0 || kind == 5) {
    cancel = true;
    return;
  }
  if (kind == 1) g.comboList = Junction::GetCurveParameterLabel(1, 0, -1);
  else if (kind == 2) g.comboList = Junction::GetCurveParameterLabel(2, Exchanger().HeatRateFlowType, 0);
  else if (kind == 6) g.comboList = Junction::GetCurveParameterLabel(6, 1, 0);
}

void HexForm::OnHeatRateGridValidate(int row, bool& cancel) {
  ui::FlexGrid& g = GRD_HeatRateConstants;
  // Only constants are checked here, since the other editable rows offer a list. An emptied cell
  // becomes 0 and does not count as an error.
  if (ui::ToInt(g.rowData(row)) < 100) return;
  const std::string text = CommonStrings::TrimBlanks(g.editText());
  if (text.empty()) {
    g.setEditText("0");
    return;
  }
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::ShowMessageBox("Only real numbers are allowed for constants. Please enter a new constant.", COMMON::kMsgExclamation);
    cancel = true;
  }
}

// Writes the edited value straight to the working junction and redraws what depends on it.
// Pressing Cancel in the window is therefore a matter of the working junction, not of this
// handler.
void HexForm::OnHeatRateGridAfterEdit(int row) {
  ui::FlexGrid& g = GRD_HeatRateConstants;
  CJctHeatExch& x = Exchanger();
  const int kind = ui::ToInt(g.rowData(row));
  const std::string text = CommonStrings::TrimBlanks(g.textMatrix(row, 1));
  switch (kind) {
    case 1: {
      const std::int16_t flow = Junction::FindFlowParameterByName(text);
      // The units are reset only when the flow kind really changes, so choosing the same kind
      // again keeps the user's unit. An unknown name leaves everything as it was.
      if (flow >= 0 && flow <= 1 && flow != x.HeatRateFlowType) {
        x.HeatRateFlowType = flow;
        const std::string unit = COMPDATA::GetDefaultFlowUnits(flow);
        // The Flow Units row stands directly below the Flow Parameter row. Its cell is updated by
        // hand because the grid itself is not rebuilt after an edit.
        if (row + 1 < g.rows()) g.setTextMatrix(row + 1, 1, unit);
        x.HeatRateFlowUnits = unit;
      }
      ShowHeatRateCurve(2);
      ShowHeatRateCurve(3);
      break;
    }
    case 2:
      x.HeatRateFlowUnits = text;
      ShowHeatRateCurve(2);
      break;
    case 5:
      ShowHeatRateCurve(2);
      ShowHeatRateCurve(3);
      break;
    case 6:
      x.HeatRateCurveUnits = text;
      ShowHeatRateCurve(2);
      break;
    default:
      if (kind >= 100) {
        // A curve without a range could not be drawn, so the first constant typed sets the upper
        // end of the flow axis to 50. This must come before the redraw, which tests the range.
        if (x.HeatRateMaxGraphX <= 0.0f) x.HeatRateMaxGraphX = 50.0f;
        x.SetHeatRateCurveFitConstant(static_cast<std::int16_t>(kind - 100), CommonNumbers::ParseSingleValue(text));
        ShowHeatRateCurve(2);
      }
      break;
  }
}

// Opens the curve-fit window on the working junction. The owner structure lends it pointers, among
// them the address of the variable that holds the temporary set, so these members must outlive the
// call. The data is transferred before the unload, while the curve window still holds it.
void HexForm::BTN_HeatRateConstants_Click() {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  FlashConstantsButton(false);
  CurveFitOwner owner;
  owner.window = this;
  owner.FormJctObj = FormJctObj.get();
  owner.TempHeatRawDataObj = &TempHeatRawDataObj;
  CurveFitConfigurationForm curves(backend());
  curves.load();
  curves.ShowHexHeatRateData(owner);
  if (curves.Cancelled) {
    curves.unload();
    // An empty new set left by a cancelled edit is dropped, because HeatRateDataSet would
    // otherwise prefer it to the saved set.
    if (TempHeatRawDataObj && TempHeatRawDataObj->TempObjIndex == 0 && TempHeatRawDataObj->NumDataPoints() == 0) TempHeatRawDataObj.reset();
    return;
  }
  curves.XferHexHeatRateDataFromForm(owner);
  ShowHeatRateCurve(0);
  curves.unload();
  RefreshHighlight();
}

// Moves the tube and thermal entries to the working junction. An empty heat transfer design factor
// counts as 1, which scales nothing. Without a heat transfer model the method stops there, so the
// thermal data already held survives the edit.
void HexForm::XferKindData() {
  CJctHeatExch& x = Exchanger();
  if (ChosenLossKind() == 4) {
    StoreLossKind(4);
    XferTubeDataFromForm();
  }
  x.DesignFactorHeatTransfer = BoxText(TXT_DesignFactorHeatTransfer).empty() ? 1.0f : BoxValue(TXT_DesignFactorHeatTransfer);
  if (!OUTPUT::IsHeatTransferModel()) return;
  const int model = ChosenModel();
  x.HexType = static_cast<std::int16_t>(model < 0 ? 0 : model);
  const bool linked = SecondaryModel(model) && CHK_HeatTransferSecondary.value() == 1 && CMB_HeatTransferSecondary.listIndex() >= 0;
  if (linked) {
    // The link is kept both as the partner's number and as its index. An unlinked exchanger has
    // the number -1 and the index 0, and the two must be set together.
    const std::int32_t index = CMB_HeatTransferSecondary.itemData(CMB_HeatTransferSecondary.listIndex());
    const CJctCommon* other = index > 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() ? GLOBAL::JctList[static_cast<std::size_t>(index)].get() : nullptr;
    x.SetLinkThermalToHexNumber(other ? other->Number() : static_cast<std::int16_t>(-1));
    x.SetLinkThermalToHexIndex(other ? static_cast<std::int16_t>(index) : static_cast<std::int16_t>(0));
  } else {
    x.SetLinkThermalToHexNumber(-1);
    x.SetLinkThermalToHexIndex(0);
  }
  // A box the model does not use, or one left empty, resets its field to 0 with the unit None.
  // This way values from an earlier model do not stay behind: after a link is made, the secondary
  // flow, specific heat and inlet temperature are cleared.
  const auto take = [&](int box, float& value, std::string& units) {
    if (!BoxUsed(model, box, linked) || BoxText(TXT_Thermal[box]).empty()) {
      value = 0.0f;
      units = "None";
      return;
    }
    value = BoxValue(TXT_Thermal[box]);
    units = CMB_ThermalUnits[box].text();
  };
  take(1, x.SecondArea, x.SecondAreaUnits);
  take(2, x.SecondConvCoefficient, x.SecondConvCoefficientUnits);
  take(3, x.SecondFlowRate, x.SecondFlowRateUnits);
  take(4, x.SecondSpecificHeat, x.SecondSpecificHeatUnits);
  take(5, x.SecondInletTemp, x.SecondInletTempUnits);
  // HeatRate is written from box 0 or box 6, whichever the model uses. A 15 typed for model 10
  // ends up in HeatRate with its temperature unit. Models that use neither box, such as 4 or 12,
  // have the field cleared.
  if (model == 0) take(0, x.HeatRate, x.HeatRateUnits);
  else if (BoxUsed(model, 6, linked)) take(6, x.HeatRate, x.HeatRateUnits);
  else {
    x.HeatRate = 0.0f;
    x.HeatRateUnits = "None";
  }
}

void HexForm::CheckFields(bool& failed) {
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  // A friction entry refused as the user left it keeps OK from going on.
  if (!tubeEntriesValid_) {
    // The flag is reset once it has been reported, so that one refused entry holds back one
    // attempt and not all later ones.
    tubeEntriesValid_ = true;
    entriesValid_ = false;
  }
  CheckLossValue(failed, "", false);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  // Whether a box is enabled stands for whether the model asks for it, as set by OnLinkClick.
  // Disabled boxes are skipped, since they may be empty.
  if (TXT_Thermal[2].enabled()) CheckNumber(TXT_Thermal[2], "Heat Transfer Coefficient", 0, kLimitExcluded, 0, kNoMaximum, failed);
  if (TXT_Thermal[5].enabled()) Junction::ValidateTemperatureEntry(TXT_Thermal[5], CMB_ThermalUnits[5], failed);
  if (TXT_Thermal[4].enabled()) CheckNumber(TXT_Thermal[4], "Specific Heat", 0, kLimitExcluded, 0, kNoMaximum, failed);
  if (TXT_Thermal[1].enabled()) CheckNumber(TXT_Thermal[1], "Surface Area", 0, kLimitExcluded, 0, kNoMaximum, failed);
  if (TXT_Thermal[3].enabled()) CheckNumber(TXT_Thermal[3], "Flow Rate", 0, kLimitExcluded, 0, kNoMaximum, failed);
  // The controlled downstream temperature.
  if (ChosenModel() == 7 || ChosenModel() == 8) Junction::ValidateTemperatureEntry(TXT_Thermal[6], CMB_ThermalUnits[6], failed);
  CheckDesignFactor(failed);
  CheckNumber(TXT_DesignFactorHeatTransfer, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckUserBaseArea(failed);
  // The existence test comes first because option 4 may only be read if the loss list has it.
  if (OPT_Loss.exists(4) && OPT_Loss[4].value()) CheckTubeData(failed);
}

// Extends the base window's highlighting to the thermal boxes, the tube data and the curve button.
// It is called again after a change of model so that the marks follow the new needs.
void HexForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  PaintLabel(LBL_BaseArea, on);
  if (OUTPUT::IsHeatTransferModel()) {
    // The thermal fields the heat exchanger's configuration needs: 0 heat rate, 1 area, 2 overall
    // coefficient, 3 to 5 the secondary fluid's flow, specific heat and inlet temperature, 6 the
    // controlled outlet value.
    const int model = ChosenModel();
    // With model 12 every entry stays false, because the curve supplies the heat rate, and the
    // boxes are still painted as not needed. Without a chosen model, known turns false and the
    // boxes are left alone.
    std::array<bool, 7> needed{};
    bool known = true;
    if (model == 0) {
      needed[0] = true;
    } else if ((model >= 1 && model <= 6) || model == 9) {
      needed = {false, true, true, true, true, true, false};
      if (CHK_HeatTransferSecondary.value() == 1) needed[3] = needed[4] = needed[5] = false;
    } else if (model == 7 || model == 8 || model == 10 || model == 11) {
      needed[6] = true;
    } else if (model != 12) {
      known = false;
    }
    for (int i = 0; known && i <= 6; ++i) Paint(TXT_Thermal[i], on, true, needed[static_cast<std::size_t>(i)]);
  }
  if (OPT_Loss.exists(4) && OPT_Loss[4].value()) {
    const std::string material = CommonStrings::TrimBlanks(CMB_Material.text());
    const bool fromMaterial = !material.empty() && !ui::EqualNoCase(material, "(Unspecified)");
    // A named tube material supplies the inner diameter, so the box is needed only when the
    // material is empty or unspecified.
    Paint(TXT_InnerDiameter, on, !fromMaterial, !fromMaterial);
    const int at = CMB_FrictionType.listIndex();
    const std::int32_t friction = at >= 0 ? CMB_FrictionType.itemData(at) : -1;
    const bool typed = friction == 0 || friction == 1 || friction == 3 || friction == 4 || friction == 10;
    // A tube material whose database friction is used leaves the friction box to the database.
    const bool fromDatabase = fromMaterial && !OPT_FrictionDatabase[0].value();
    Paint(TXT_Friction, on, typed && !fromDatabase, !fromDatabase);
    for (ui::TextBox* box : {&TXT_Length, &TXT_NumTubes, &TXT_NumPasses}) Paint(*box, on, true);
  }
  // A curve counts as missing when model 12 is chosen, the fit is not of the raw data type 2 and
  // there are no constants. When highlighting is off or the curve exists, the button returns to
  // its normal colour.
  const bool missing = ChosenModel() == 12 && Exchanger().HeatRateCurveFitType != 2 && Exchanger().NumHeatRateCurveFitConsts == 0;
  BTN_HeatRateConstants.setBackColor(on && missing ? Junction::GetHighlightColor() : ui::kButtonFace);
}

// Swaps the curve and base area controls for the tube groups when kind 4 is chosen, and back for
// the other kinds. The loss value controls are only hidden here; this method does not show them
// again.
void HexForm::AfterLossKindClick(int kind) {
  const bool tubes = kind == 4;
  TAB_Curve.setVisible(!tubes);
  FRM_BaseAreaType.setVisible(!tubes);
  LBL_BaseArea.setVisible(!tubes);
  FRM_TubeMaterial.setVisible(tubes);
  FRM_Friction.setVisible(tubes);
  if (tubes) {
    TXT_Loss.setVisible(false);
    LBL_Loss.setVisible(false);
    BTN_Constants.setVisible(false);
    // The tubes' loss is based on the upstream pipe.
    const int upstream = CommonControls::FindComboIndexByItemData(CMB_BaseAreaType, 0);
    if (upstream >= 0) CMB_BaseAreaType.setListIndex(upstream);
  }
}

// Settles how an edited heat-rate set is to be saved, without saving it yet. False means the user
// backed out of the question, and the store must not go on. The answer is left in
// TempHeatRawDataOverwrite for SaveExtraRawData.
bool HexForm::AskExtraRawData() {
  TempHeatRawDataOverwrite = 0;
  if (!TempHeatRawDataObj || ChosenModel() != 12) return true;
  std::int16_t mode = 0;
  COMPDATA::AskRawDataChangeScope(*TempHeatRawDataObj, "variable heat rate raw data set", mode, FormJctObj->Number());
  if (mode == -1) return false;
  // A set with points but neither an index nor a key exists only in this window. It gets mode 1
  // even if the answer was 0, because SaveExtraRawData skips modes below 1 and the data would be
  // lost.
  if (mode == 0 && TempHeatRawDataObj->TempObjIndex == 0 && TempHeatRawDataObj->NumDataPoints() > 0 &&
      !CommonStrings::IsTextSpecified(TempHeatRawDataObj->RefKey))
    mode = 1;
  TempHeatRawDataOverwrite = mode;
  return true;
}

// Needs the mode chosen by AskExtraRawData. The key returned by the save is copied to the working
// junction, which refers to its set by key alone. Clearing the mode at the end keeps a second call
// from saving the set again.
void HexForm::SaveExtraRawData() {
  if (!TempHeatRawDataObj || TempHeatRawDataOverwrite < 1) return;
  const std::string key = COMPDATA::SaveRawDataFromWindow(*TempHeatRawDataObj, TempHeatRawDataOverwrite);
  if (CommonStrings::IsTextSpecified(key)) TempHeatRawDataObj->RefKey = key;
  Exchanger().HeatRateRawDataFileName = TempHeatRawDataObj->RefKey;
  RawDataHeatFileName = TempHeatRawDataObj->RefKey;
  TempHeatRawDataOverwrite = 0;
}

// Brings the rest of the model into line with the junction just stored: raw data references, the
// thermal link and the scenarios. Here the data comes from modelJct and not from the working
// junction. Form usage 2 skips all of this.
void HexForm::AfterStore(CJctCommon& modelJct) {
  LossComponentWindow::AfterStore(modelJct);
  if (FormUsage() == 2) return;
  if (CJctHeatExch* x = modelJct.TypedSlot<CJctHeatExch>(15)) {
    if (CommonStrings::IsTextSpecified(x->HeatRateRawDataFileName)) {
      std::string key = x->HeatRateRawDataFileName;
      x->UpdateHeatRateRawDataRefs(key, modelJct.Number());
    }
    // A link given up releases the exchanger it joined; a link made or given up changes the
    // workspace labels.
    const std::int16_t link = x->LinkThermalToHexNumber();
    if ((link >= 1) != (storedLink_ >= 1)) GLOBAL::LabelsChanged = true;
    if (link < 1 && storedLink_ >= 1) {
      // BreakThermalLink works on the link the exchanger holds, but that link has already been
      // overwritten. The old one is put back for the call and the new state restored afterwards:
      // with partner 12 given up, the number goes from -1 to 12, the link is broken, and it
      // returns to -1.
      const std::int16_t index = x->LinkThermalToHexIndex();
      x->SetLinkThermalToHexNumber(storedLink_);
      x->SetLinkThermalToHexIndex(WORKMOD::GetJctIndex(storedLink_));
      x->BreakThermalLink();
      x->SetLinkThermalToHexNumber(link);
      x->SetLinkThermalToHexIndex(index);
    }
    if (link >= 1) x->ConnectThermalLink();
    // The new link and, below, the new key become the basis for comparison, so storing again
    // without a change does not repeat the work.
    storedLink_ = link;
    // A new or another heat-rate set: the scenarios below the current one follow the junction
    // from its old set to its new one, through the current scenario's record line.
    const std::string newKey = CommonStrings::IsTextSpecified(x->HeatRateRawDataFileName) ? x->HeatRateRawDataFileName : "None";
    // Both keys are brought to the form None when empty, so that two ways of saying no set do not
    // look like a change.
    const std::string oldKey = CommonStrings::IsTextSpecified(storedHeatRateKey_) ? storedHeatRateKey_ : "None";
    if (CurrentJctIndex > 0 && !ui::EqualNoCase(oldKey, newKey)) {
      if (CScenarioManager* manager = COMPDATA::ScenarioManager.get()) manager->UpdateCurrentScenario();
      COMPDATA::RawDataManager().ChangeRawDataRefsOnDataSetChange(modelJct.Number(), 1, oldKey, newKey);
    }
    storedHeatRateKey_ = newKey;
  }
}

// Drops the unsaved heat-rate set along with the base window's temporary data. The mode is cleared
// with it, so that an earlier answer cannot apply to a set made later.
void HexForm::DiscardTempData() {
  LossComponentWindow::DiscardTempData();
  TempHeatRawDataObj.reset();
  TempHeatRawDataOverwrite = 0;
}
