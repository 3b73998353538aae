// The pipe window's heat transfer page: the model choice and its value, the layer grid of the
// convective model (fluid-side convection, wall, up to three insulation layers inside or outside
// the wall, outside convection) and the frame of one insulation layer used by the other models
// and by models without an energy balance.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::IsBlank;
using PipeFormFields::Number;
using PipeFormFields::NumberText;
using PipeFormFields::SameText;

namespace {

// These texts are also the state: the source column holds them and the code compares against them.
// A change of wording must keep them distinct, as SourceCode works from the text alone.
constexpr const char* kUser = "User Specified";
constexpr const char* kMaterialDb = "Material Database";
constexpr const char* kInsulationDb = "Insulation Database";
constexpr const char* kCorrelation = "Correlation";
// Both a colour and a marker. SetupHeatTransferGrid paints it on cells that have no meaning for
// their row, and RefreshHeatGrid recognises those cells by it and leaves them alone.
constexpr ui::Color kNeverApplies = ui::Rgb(1, 1, 1);
constexpr ui::Color kLocked = ui::Rgb(224, 224, 224);

// The layer arrangements: inside flag of insulation rows 3, 4, 5 (-1 inside, 0 outside, 1 not used).
struct Arrangement {
  // The caption in CMB_NumInsulations. The combo is filled in table order, so a list position is
  // also an index into this table.
  const char* text;
  std::array<int, 3> rows;
};
constexpr int kUnused = 1;
// The order carries meaning. Positions 1 to 3 are that many external layers, which
// SetNumInsulationsFromGrid uses as its fallback, and positions from 4 on contain an internal
// layer, which several methods test with ">= 4". Internal layers come before external ones in each
// entry.
constexpr Arrangement kArrangements[] = {
    {"None", {kUnused, kUnused, kUnused}},      {"1 External", {0, kUnused, kUnused}},
    {"2 External", {0, 0, kUnused}},            {"3 External", {0, 0, 0}},
    {"1 Internal", {-1, kUnused, kUnused}},     {"2 Internal", {-1, -1, kUnused}},
    {"3 Internal", {-1, -1, -1}},               {"1 Internal / 1 External", {-1, 0, kUnused}},
    {"2 Internal / 1 External", {-1, -1, 0}},   {"1 Internal / 2 External", {-1, 0, 0}}};
constexpr int kNumArrangements = static_cast<int>(std::size(kArrangements));

// Code 1 reads as "Correlation" in the fluid row and as "Material Database" elsewhere. Any code
// without a text of its own becomes "User Specified".
std::string SourceName(int row, std::int16_t code) {
  if (row == PipeForm::kRowFluid) return code == 1 ? kCorrelation : kUser;
  return code == 1 ? kMaterialDb : code == 2 ? kInsulationDb : kUser;
}

// Inverse of SourceName without needing the row, since the two texts for code 1 differ. Unknown or
// empty text gives 0, the user's own value.
std::int16_t SourceCode(const std::string& name) {
  if (name == kMaterialDb || name == kCorrelation) return 1;
  if (name == kInsulationDb) return 2;
  return 0;
}

bool HasInsulations() { return !PIPEMod::GetInsulationComboList().empty(); }

// Splits a grid drop-down list at its bars: "A|B" gives two items and "A|" gives "A" and an empty
// one. An empty list gives no items, so callers can test for emptiness.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  if (list.empty()) return items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = list.find('|', start);
    items.push_back(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return items;
}

// Compares whole items with exact case, so a name that is just part of a longer item is not found.
bool InList(const std::string& list, const std::string& name) {
  const auto items = SplitList(list);
  return std::find(items.begin(), items.end(), name) != items.end();
}

// The row data of an insulation row is -1 for inside and 0 for outside. Rows not in use hold 0 as
// well and so count as outside.
bool InsideFlag(const ui::FlexGrid& grid, int row) { return ui::ToInt(grid.rowData(row)) == -1; }

}  // namespace

// The combo's item data is the index into COMPDATA::PipeMaterials. Index 0 and anything past the
// end give null, as does an unspecified material, so callers must test the result.
const CPipeMaterial* PipeForm::SelectedMaterial() const {
  const std::int32_t index = CommonControls::GetComboSelectedItemData(CMB_Material);
  if (!IsMaterialSpecified() || index < 1 || static_cast<std::size_t>(index) >= COMPDATA::PipeMaterials.size()) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(index)].get();
}

// ---- model choice ----

void PipeForm::FillHeatTransferModels() {
  const CFluid* system = COMPDATA::SysProps.Fluid(1);
  // The better of the two data levels decides which models are offered. Level 0 lists adiabatic
  // and isothermal, level 1 adds heat flux and heat rate, and level 2 adds the convective model.
  const std::int16_t level = std::max(COMPDATA::SysProps.FluidDataKind, CUSTOM::GetFluidThermalDataLevel(system));
  CMB_HeatTransferModel.clear();
  const struct {
    const char* name;
    std::int32_t code;
    std::int16_t level;
  } models[] = {{"Adiabatic (Perfectly Insulated)", 0, 0}, {"Isothermal", 1, 0}, {"Convective Heat Transfer", 2, 2},
                {"Constant Heat Flux", 3, 1}, {"Constant Heat Rate", 4, 1}};
  // Models can be left out, so code elsewhere must use the item data and not the position: at
  // level 1 the third entry is code 3, not code 2.
  for (const auto& m : models)
    if (level >= m.level) CMB_HeatTransferModel.setItemData(CMB_HeatTransferModel.addItem(m.name), m.code);
  CMB_HeatTransferModel.setListIndex(0);
  CMB_NumInsulations.clear();
  for (const Arrangement& a : kArrangements) CMB_NumInsulations.addItem(a.text);
  Units::FillUnitsList(CMB_InsulationThicknessUnits, Units::kDiameter);
  CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
}

// One text box and one unit list serve four meanings: fluid temperature, ambient temperature, heat
// flux and heat rate. This method sets the caption and units for the model and shows either the
// layer grid or the single insulation frame.
void PipeForm::LayoutHeatTransferModel(std::int32_t model) {
  const bool value = model >= 1 && model <= 4;
  const bool layers = model == 2;
  TXT_TAmb.setVisible(value);
  TXT_TAmb.setEnabled(value);
  LBL_AmbientTemperature.setVisible(value);
  LBL_AmbientTemperature.setEnabled(value);
  CMB_TAmbUnits.setVisible(value);
  CMB_TAmbUnits.setEnabled(value);
  // Models 1 and 2 leave the text alone, so a temperature survives a switch between them. The
  // others start from an empty box.
  if (model == 0 || model == 3 || model == 4) TXT_TAmb.setText("");
  if (model == 1 || model == 2) {
    LBL_AmbientTemperature.setCaption(model == 1 ? "Fluid &Temperature:" : "Ambient &Temperature:");
    Units::FillUnitsList(CMB_TAmbUnits, Units::kTemperature);
  } else if (model == 3) {
    LBL_AmbientTemperature.setCaption("Hea&t Flux:");
    Units::FillUnitsList(CMB_TAmbUnits, Units::kHeatFlux);
  } else if (model == 4) {
    LBL_AmbientTemperature.setCaption("Hea&t Rate:");
    Units::FillUnitsList(CMB_TAmbUnits, Units::kHeatRate);
  }
  if (value && CMB_TAmbUnits.listCount() > 0 && CMB_TAmbUnits.listIndex() < 0) CMB_TAmbUnits.setListIndex(0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LBL_ConvectionCoefficientUnits, &CMB_ConvectionCoefficientUnits, &LBL_ConductivityUnits, &CMB_ConductivityUnits,
           &LBL_ThicknessUnits, &CMB_ThicknessUnits, &LBL_ResistanceGeometry, &CMB_ResistanceGeometry, &LBL_NumInsulations,
           &CMB_NumInsulations, &BTN_LoadDefaultheatTransferData, &GRD_HeatTransfer}) {
    c->setVisible(layers);
    c->setEnabled(layers);
  }
  // Hidden here with the grid, but not shown again here: OnNumInsulationsClick does that when the
  // arrangement has an internal layer.
  if (!layers) LBL_InternalInsulation.setVisible(false);
  FRM_Insulation.setVisible(!layers);
  if (layers) {
    // Refills a unit list and tries the unit chosen before, then the preferred one, then the first
    // entry. The old text must be read before the refill replaces the list.
    const auto fill = [](ui::ComboBox& combo, int family) {
      const std::string keep = combo.text();
      Units::FillUnitsList(combo, family);
      if (!CommonControls::SelectComboItemByText(combo, keep) &&
          !CommonControls::SelectComboItemByText(combo, COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]) &&
          combo.listCount() > 0)
        combo.setListIndex(0);
    };
    fill(CMB_ConvectionCoefficientUnits, Units::kConvectionCoef);
    fill(CMB_ConductivityUnits, Units::kConductivity);
    fill(CMB_ThicknessUnits, Units::kDiameter);
    // The unit lists above must be settled by now, because the grid's headers quote the units and
    // its library thicknesses are converted to them.
    FillResistanceGeometry();
    SetupHeatTransferGrid();
  }
  // Focus is moved only after a choice by the user, and only to a box that is really visible and
  // enabled.
  if (!Loading && value && TXT_TAmb.effectivelyEnabled() && TXT_TAmb.effectivelyVisible()) TXT_TAmb.setFocus();
}

void PipeForm::FillResistanceGeometry() {
  CMB_ResistanceGeometry.clear();
  // Geometry 4 offers only code 1, geometry 2 offers both codes, and the others only code 0. At
  // least one entry is therefore present for the selection of index 0.
  const std::int16_t geometry = GetGeometryCode();
  if (geometry != 4) CMB_ResistanceGeometry.setItemData(CMB_ResistanceGeometry.addItem(PIPEMod::GetResistanceGeometryName(0)), 0);
  if (geometry == 2 || geometry == 4)
    CMB_ResistanceGeometry.setItemData(CMB_ResistanceGeometry.addItem(PIPEMod::GetResistanceGeometryName(1)), 1);
  CMB_ResistanceGeometry.setListIndex(0);
}

void PipeForm::OnHeatTransferModelClick() {
  const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
  // The layout comes first because entering model 2 rebuilds the grid, which would wipe out layers
  // copied earlier. On leaving model 2 the grid is hidden but keeps its contents, so the copy to
  // the frame can still read them.
  LayoutHeatTransferModel(model);
  if (!Loading) {
    // Data moves only when model 2 is entered or left. A switch such as 3 to 4 keeps the same
    // frame and needs no copy.
    if (model != 2 && LastHeatTransferModel == 2) CopyGridToInsulationFrame();
    else if (model == 2 && LastHeatTransferModel != 2) CopyInsulationFrameToGrid();
  }
  if (HighlightOn) PaintHighlight();
  if (heatTransferModel_) RefreshTabMarks();
  // Updated last, because the tests above compare the new model with the previous one.
  LastHeatTransferModel = static_cast<std::int16_t>(model);
}

void PipeForm::ShowHeatTransferPage() {
  const CPipe& pipe = *FormPipeObj;
  const std::int16_t model = pipe.HeatTransferModel;
  // The frame holds the first insulation layer for the models other than 2, which shows its layers
  // in the grid instead.
  if (model != 2) ShowInsulationFrame();
  BTN_FluidProperties.setEnabled(false);
  const int at = CommonControls::FindComboIndexByItemData(CMB_HeatTransferModel, model);
  // Clearing the selection first makes the next call a real change even if the same model was
  // already selected.
  CMB_HeatTransferModel.setListIndex(-1);
  CMB_HeatTransferModel.setListIndex(at >= 0 ? at : 0);
  // May differ from the stored model: one that the fluid data do not allow is missing from the
  // list, and the first entry, adiabatic, takes its place. What follows goes by the model shown.
  const std::int32_t shown = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
  TXT_TAmb.setText("");
  // A number is shown only with its own unit. If the list does not have the stored unit, the box
  // stays blank, so the value does not appear under a wrong one.
  const auto showTemperature = [&] {
    if (CommonControls::SelectComboItemByText(CMB_TAmbUnits, pipe.AmbientTemperatureUnits()))
      TXT_TAmb.setText(NumberText(pipe.AmbientTemperature()));
  };
  if (shown == 1) {
    showTemperature();
  } else if (shown == 2) {
    // These selections precede SetHeatGridHeaders, which writes the chosen units into the column
    // titles.
    CommonControls::SelectComboItemByText(CMB_ConvectionCoefficientUnits, pipe.U_Units());
    CommonControls::SelectComboItemByText(CMB_ConductivityUnits, pipe.ConductivityUnits());
    CommonControls::SelectComboItemByText(CMB_ThicknessUnits, pipe.ThicknessUnits());
    CommonControls::SelectComboItemByText(CMB_ResistanceGeometry, PIPEMod::GetResistanceGeometryName(pipe.ResistanceGeometry()));
    showTemperature();
    SetHeatGridHeaders();
    ShowLayersInGrid();
  } else if (shown == 3 || shown == 4) {
    // Heat flux and heat rate are kept in the pipe's U value and unit, not in the ambient
    // temperature.
    if (CommonControls::SelectComboItemByText(CMB_TAmbUnits, pipe.U_Units())) TXT_TAmb.setText(NumberText(pipe.U()));
  }
  // The stored model was convective but could not be offered. The frame was skipped at the start
  // for that reason and is filled now, since it is the part on view.
  if (at < 0 && model == 2) ShowInsulationFrame();
  LastHeatTransferModel = static_cast<std::int16_t>(shown);
  if (shown == 2) SetNumInsulationsFromGrid();
  GRD_HeatTransfer.select(0, 0);
}

void PipeForm::SaveHeatTransferPage() {
  CPipe& pipe = *FormPipeObj;
  // Clamped at 0 so that a missing selection is saved as adiabatic and not as a negative code.
  const std::int16_t model =
      static_cast<std::int16_t>(std::max(0, CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel)));
  pipe.HeatTransferModel = model;
  // The frame and the first insulation row of the grid share one layer of the pipe, so just the
  // one belonging to the model may write it.
  if (model != 2) SaveInsulationFrame();
  pipe.SetInternal_hc(false);
  // A blank box is stored as 0 with the unit "None", so an omitted value does not look like an
  // entered zero.
  const bool value = !IsBlank(TXT_TAmb);
  const std::string units = CommonStrings::TrimBlanks(CMB_TAmbUnits.text());
  // Each model writes only the values it uses; adiabatic clears both.
  if (model == 0) {
    pipe.SetU(0.0f);
    pipe.SetU_Units("None");
    pipe.SetAmbientTemperature(0.0f);
    pipe.SetAmbientTemperatureUnits("None");
  }
  if (model == 1 || model == 2) {
    pipe.SetAmbientTemperature(value ? Number(TXT_TAmb) : 0.0f);
    pipe.SetAmbientTemperatureUnits(value ? units : "None");
  }
  if (model == 3 || model == 4) {
    pipe.SetU(value ? Number(TXT_TAmb) : 0.0f);
    pipe.SetU_Units(value ? units : "None");
  }
  if (model == 2) {
    // For the convective model the unit of U holds the convection coefficient's unit. The
    // coefficients themselves are stored layer by layer in SaveLayersFromGrid.
    pipe.SetU_Units(CommonStrings::TrimBlanks(CMB_ConvectionCoefficientUnits.text()));
    pipe.SetConductivityUnits(CommonStrings::TrimBlanks(CMB_ConductivityUnits.text()));
    pipe.SetThicknessUnits(CommonStrings::TrimBlanks(CMB_ThicknessUnits.text()));
    pipe.SetResistanceGeometry(static_cast<std::int16_t>(std::max(0, CommonControls::GetComboSelectedItemData(CMB_ResistanceGeometry))));
    SaveLayersFromGrid();
  }
}

// ---- layer grid ----

void PipeForm::SetHeatGridHeaders() {
  // Three titles contain the current unit, so this has to run again whenever one of those unit
  // lists changes.
  GRD_HeatTransfer.setTextMatrix(0, 0, "Resistance\nType");
  GRD_HeatTransfer.setTextMatrix(0, kColApply, "Apply");
  GRD_HeatTransfer.setTextMatrix(0, kColSource, "Conductivity/Convection\nData Source");
  GRD_HeatTransfer.setTextMatrix(0, kColConductivity, "Conductivity\n(" + CMB_ConductivityUnits.text() + ")");
  GRD_HeatTransfer.setTextMatrix(0, kColThickness, "Thickness\n(" + CMB_ThicknessUnits.text() + ")");
  GRD_HeatTransfer.setTextMatrix(0, kColAreaRatio, "HT Area\nRatio");
  GRD_HeatTransfer.setTextMatrix(0, kColConvection, "Convection\nCoefficient\n(" + CMB_ConvectionCoefficientUnits.text() + ")");
}

void PipeForm::NameInsulationRows() {
  // Row 3 becomes "Insulation #1", hence the minus 2. The inside or outside part comes from the
  // row data, so the names must be written again after that changes.
  for (int r = kRowInsulation1; r < kRowExternal; ++r)
    GRD_HeatTransfer.setTextMatrix(r, 0, "Insulation #" + std::to_string(r - 2) +
                                             (InsideFlag(GRD_HeatTransfer, r) ? " (internal)" : " (external)"));
  GRD_HeatTransfer.autoSize(0);
  // Sizing to the text must not make the column narrower than 1800 twips.
  GRD_HeatTransfer.setColWidth(0, std::max<ui::Twips>(GRD_HeatTransfer.colWidth(0), 1800));
}

bool PipeForm::GridRowTicked(int row) const { return GRD_HeatTransfer.cellChecked(row, kColApply) == ui::CheckChecked; }

// Builds the grid with its default contents and discards whatever it held. Callers that have
// stored or copied layers put them in afterwards.
void PipeForm::SetupHeatTransferGrid() {
  ui::FlexGrid& g = GRD_HeatTransfer;
  g.clear();
  g.setCols(7);
  g.setRows(7);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.editable = ui::EditKeyMouse;
  g.setRowHeight(0, 640);
  for (int r = 1; r < 7; ++r) {
    g.setRowHeight(r, 285);
    g.setRowHidden(r, false);
    // Starts each row as outside. NameInsulationRows below reads this mark.
    g.setRowData(r, 0);
  }
  g.setTextMatrix(kRowFluid, 0, "Fluid Internal");
  g.setTextMatrix(kRowWall, 0, "Pipe Wall");
  g.setTextMatrix(kRowExternal, 0, "External");
  NameInsulationRows();
  SetHeatGridHeaders();
  for (int r = 1; r < 7; ++r) {
    // The fluid side, the wall and the outside start as applied. Insulation rows start unticked
    // and are hidden later if they are not used.
    const bool ticked = r == kRowFluid || r == kRowWall || r == kRowExternal;
    g.setCell(ui::CellProp::Checked, r, kColApply, ticked ? ui::CheckChecked : ui::CheckUnchecked);
    g.setTextMatrix(r, kColAreaRatio, "1");
  }
  g.setTextMatrix(kRowFluid, kColSource, kCorrelation);
  g.setTextMatrix(kRowFluid, kColConvection, FLUID::GetHTCorrelationName(1));
  g.setTextMatrix(kRowExternal, kColSource, kUser);
  const CPipeMaterial* material = SelectedMaterial();
  // Property 1 is the conductivity. Without data for it the wall starts as user specified with an
  // empty cell.
  if (material && material->Properties.DataExists(1)) {
    g.setTextMatrix(kRowWall, kColSource, kMaterialDb);
    g.setTextMatrix(kRowWall, kColConductivity, "From Database");
  } else {
    g.setTextMatrix(kRowWall, kColSource, kUser);
  }
  // A library type fixes the wall's thickness (the cell is then not editable).
  LoadLayerThickness(kRowWall);
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  // A type that comes with insulation data starts with its default set as the first layer. The
  // tick makes SetNumInsulationsFromGrid choose "1 External" below.
  if (type && type->NumInsulationDataSets() > 0) {
    g.setTextMatrix(kRowInsulation1, kColSource, kMaterialDb);
    g.setTextMatrix(kRowInsulation1, kColConductivity, type->InsulationDataSetAndDatabaseDefault());
    g.setCell(ui::CellProp::Checked, kRowInsulation1, kColApply, ui::CheckChecked);
    // Source and data set name must already be in the row, because the thickness is looked up from
    // those cells.
    LoadLayerThickness(kRowInsulation1);
  } else {
    g.setTextMatrix(kRowInsulation1, kColSource, kUser);
  }
  for (int r = kRowInsulation1 + 1; r < kRowExternal; ++r) g.setTextMatrix(r, kColSource, kUser);
  g.setColAlignment(0, ui::AlignLeftCenter);
  g.setColAlignment(kColSource, ui::AlignLeftCenter);
  g.setColAlignment(kColApply, ui::AlignCenterCenter);
  for (int c = kColConductivity; c <= kColConvection; ++c) g.setColAlignment(c, ui::AlignRightCenter);
  g.setCell(ui::CellProp::Alignment, 0, 0, 0, 6, ui::AlignCenterBottom);
  // The fluid and outside rows have no conductivity or thickness, and the solid layers have no
  // convection coefficient. The marker must be in place before RefreshHeatGrid runs, or it would
  // colour these cells as ordinary ones.
  for (int r : {kRowFluid, kRowExternal})
    g.setCell(ui::CellProp::BackColor, r, kColConductivity, r, kColThickness, static_cast<std::int32_t>(kNeverApplies));
  g.setCell(ui::CellProp::BackColor, kRowWall, kColConvection, kRowExternal - 1, kColConvection,
            static_cast<std::int32_t>(kNeverApplies));
  // A width of -1 leaves the column as it is.
  const ui::Twips widths[] = {-1, -1, 2000, 2700, 1200, -1, 1500};
  for (int c = 0; c < 7; ++c)
    if (widths[c] > 0) g.setColWidth(c, widths[c]);
  SetNumInsulationsFromGrid();
  RefreshHeatGrid();
}

// Puts a library thickness into the row, converted from feet to the chosen unit: 0.05 feet becomes
// 0.6 with inches. If the library gives none, the cell keeps what it holds, so a typed thickness
// is not lost.
void PipeForm::LoadLayerThickness(int row) {
  ui::FlexGrid& g = GRD_HeatTransfer;
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  float feet = 0.0f;
  if (row == kRowWall && type) {
    feet = type->WallThicknessFeet();
  } else if (row >= kRowInsulation1 && row < kRowExternal && g.textMatrix(row, kColSource) == kMaterialDb && type) {
    // The data set is found from the text in the conductivity cell. A result of 0 or less means no
    // such set.
    const std::int16_t set = type->InsulationDataSetIndex(g.textMatrix(row, kColConductivity), -1, true);
    feet = set > 0 ? type->InsulationThicknessFeet(set) : 0.0f;
  }
  const float value = feet * Units::FeetToLengthFactor(CMB_ThicknessUnits.text());
  if (value > 0) g.setTextMatrix(row, kColThickness, NumberText(value));
}

// Derives the arrangement from the ticks and inside marks of the insulation rows and applies it
// through the combo. With rows 3 and 4 ticked, row 3 inside and row 4 outside, the flags are {-1,
// 0, 1}, which is position 7, "1 Internal / 1 External".
void PipeForm::SetNumInsulationsFromGrid(bool keepTicks) {
  // Counts up to the last ticked row, so a gap is filled: a tick in row 5 alone gives three
  // layers.
  int count = 3;
  for (int r = kRowExternal - 1; r >= kRowInsulation1; --r) {
    if (GridRowTicked(r)) break;
    --count;
  }
  // The starting value is the arrangement with that many external layers. It stands if no entry
  // matches, as for an external layer listed before an internal one.
  int position = count;
  if (count > 0) {
    std::array<int, 3> flags{kUnused, kUnused, kUnused};
    for (int i = 0; i < count; ++i) flags[static_cast<std::size_t>(i)] = InsideFlag(GRD_HeatTransfer, kRowInsulation1 + i) ? -1 : 0;
    for (int p = 0; p < kNumArrangements; ++p)
      if (kArrangements[p].rows == flags) position = p;
  }
  // A tick changed within the arrangement shown leaves the other rows' ticks as the user set them.
  if (keepTicks && position == CMB_NumInsulations.listIndex()) return;
  // Loading is put back to its earlier value and not to false, so a call made while the window
  // loads does not end the loading state. The explicit call at the end applies the arrangement.
  const bool was = Loading;
  Loading = true;
  CMB_NumInsulations.setListIndex(-1);
  CMB_NumInsulations.setListIndex(position);
  Loading = was;
  OnNumInsulationsClick();
}

// Applies the chosen arrangement to all three insulation rows: inside mark, visibility and tick.
// Earlier ticks are overwritten, so a caller that wants others must set them after this.
void PipeForm::OnNumInsulationsClick() {
  const int position = CMB_NumInsulations.listIndex();
  if (position < 0 || position >= kNumArrangements) return;
  ui::FlexGrid& g = GRD_HeatTransfer;
  for (int i = 0; i < 3; ++i) {
    const int row = kRowInsulation1 + i;
    const int flag = kArrangements[position].rows[static_cast<std::size_t>(i)];
    const bool used = flag != kUnused;
    // An unused row is stored as 0, since the row data knows just inside and outside.
    // InternalInsulationFeet relies on this to pass over such rows.
    g.setRowData(row, used ? flag : 0);
    g.setRowHidden(row, !used);
    g.setCell(ui::CellProp::Checked, row, kColApply, used ? ui::CheckChecked : ui::CheckUnchecked);
  }
  LBL_InternalInsulation.setVisible(position >= 4 && GRD_HeatTransfer.visible());
  // Needs the row data set above, as the names say whether a layer is internal or external.
  NameInsulationRows();
  RefreshHeatGrid();
}

// Colours the cells by asking OnHeatGridBeforeEdit whether each could be edited, so the look of a
// cell and its behaviour follow one rule. Run it after any change of source, data set, tick or
// arrangement.
void PipeForm::RefreshHeatGrid() {
  ui::FlexGrid& g = GRD_HeatTransfer;
  const ui::Color highlight = Junction::GetHighlightColor();
  for (int r = 1; r < 7; ++r) {
    for (int c = kColConductivity; c <= kColConvection; ++c) {
      const ui::Color current = static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, r, c)));
      if (current == kNeverApplies) continue;
      bool cancel = false;
      OnHeatGridBeforeEdit(r, c, cancel);
      ui::Color colour = ui::kWindowBackground;
      if (cancel) {
        // Grey is limited to the conductivity and thickness of the wall and insulation rows. Other
        // cells that cannot be edited keep the window background.
        if ((c == kColConductivity || c == kColThickness) && r >= kRowWall && r < kRowExternal) colour = kLocked;
      } else if (HighlightOn && GridRowTicked(r)) {
        colour = highlight;
      }
      // A conductivity taken from a database counts as supplied, so it is neither greyed nor
      // highlighted, even where the cell is locked.
      if (c == kColConductivity && SourceCode(g.textMatrix(r, kColSource)) != 0) colour = ui::kWindowBackground;
      // The same holds for a correlation name in the fluid row; it needs no entry from the user.
      if (r == kRowFluid && c == kColConvection && g.textMatrix(r, kColSource) != kUser) colour = ui::kWindowBackground;
      g.setCell(ui::CellProp::BackColor, r, c, static_cast<std::int32_t>(colour));
    }
    // Drop-down pictures on the cells that choose from a list.
    for (int c = kColSource; c <= kColConvection; ++c) {
      // The arrow marks the source column, an insulation layer's data set, and the fluid's
      // correlation. When a source turns to the user's own value, the picture is replaced by an
      // empty one.
      const bool combo = c == kColSource || (c == kColConductivity && r >= kRowInsulation1 && r < kRowExternal &&
                                             SourceCode(g.textMatrix(r, kColSource)) != 0) ||
                         (c == kColConvection && r == kRowFluid && g.textMatrix(r, kColSource) == kCorrelation);
      g.setCell(ui::CellProp::Picture, r, c, std::string(combo ? CommonControls::kComboPicture : ""));
      g.setCell(ui::CellProp::PictureAlignment, r, c, static_cast<std::int32_t>(ui::AlignRightCenter));
    }
  }
  // The edit checks above leave behind the list of the last cell they looked at, which must not
  // appear in the next cell edited.
  g.comboList.clear();
}

// Decides whether a cell may be edited and, if so, which drop-down list it gets. cancel is set
// when editing is refused and left untouched otherwise, so the caller passes in false. An empty
// list means free typing.
void PipeForm::OnHeatGridBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_HeatTransfer;
  g.comboList.clear();
  if (row < 1 || row > 6 || col < 1) {
    cancel = true;
    return;
  }
  if (col == kColApply) return;
  const std::string source = g.textMatrix(row, kColSource);
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  bool editable = false;
  switch (col) {
    case kColSource:
    case kColAreaRatio: editable = true; break;
    case kColConductivity:
      // The wall's conductivity can be typed only with the user source. For insulation the cell is
      // open with any source, as it takes either a number or a choice from a list.
      editable = (row == kRowWall && source == kUser) || (row >= kRowInsulation1 && row < kRowExternal);
      break;
    case kColThickness:
      if (row == kRowWall) {
        // A wall thickness known from the pipe type locks the cell; without one the user types it.
        editable = !(type && type->WallThicknessFeet() > 0);
      } else if (row >= kRowInsulation1 && row < kRowExternal) {
        editable = true;
        if (source == kMaterialDb && type) {
          const std::int16_t set = type->InsulationDataSetIndex(g.textMatrix(row, kColConductivity), -1, true);
          // Locked only when the named set exists and has a thickness of its own. A set without
          // one still lets the user enter it.
          editable = !(set > 0 && type->InsulationThicknessFeet(set) > 0);
        }
      }
      break;
    case kColConvection: editable = row == kRowFluid || row == kRowExternal; break;
    default: break;
  }
  if (!editable) {
    cancel = true;
    return;
  }
  if (col == kColSource) {
    if (row == kRowFluid) {
      g.comboList = std::string(kCorrelation) + "|" + kUser;
    } else if (row == kRowWall) {
      // The database is offered only if the material has conductivity data, which spares the user
      // the refusal in OnHeatGridComboCloseUp.
      const CPipeMaterial* material = SelectedMaterial();
      g.comboList = material && material->Properties.DataExists(1) ? std::string(kMaterialDb) + "|" + kUser : std::string(kUser);
    } else if (row == kRowExternal) {
      g.comboList = kUser;
    } else {
      // Only sources that have something to choose from are listed, and "User Specified" is there
      // in each case.
      const bool sets = type && type->NumInsulationDataSets() > 0;
      const bool insulations = HasInsulations();
      g.comboList = sets && insulations ? std::string(kInsulationDb) + "|" + kMaterialDb + "|" + kUser
                    : sets              ? std::string(kMaterialDb) + "|" + kUser
                    : insulations       ? std::string(kInsulationDb) + "|" + kUser
                                        : std::string(kUser);
    }
  } else if (col == kColConductivity && row >= kRowInsulation1) {
    if (source == kMaterialDb && type) g.comboList = type->InsulationComboString();
    else if (source == kInsulationDb) g.comboList = PIPEMod::GetInsulationComboList();
  } else if (col == kColConvection && row == kRowFluid && source == kCorrelation) {
    g.comboList = FLUID::GetHTCorrelationList();
  }
}

// Checks typed numbers before the grid takes them. Blank text passes, so a cell can be emptied,
// and cells that hold names are skipped.
void PipeForm::OnHeatGridValidate(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_HeatTransfer;
  const std::string text = CommonStrings::TrimBlanks(g.editText());
  if (text.empty()) return;
  // Whether a cell is numeric depends on its source: a conductivity counts only with the user
  // source, and the fluid's coefficient only when no correlation is in use.
  const bool numeric = (col == kColConductivity && SourceCode(g.textMatrix(row, kColSource)) == 0) ||
                       col == kColThickness || col == kColAreaRatio || (col == kColConvection && row == kRowExternal) ||
                       (col == kColConvection && row == kRowFluid && g.textMatrix(row, kColSource) == kUser);
  if (!numeric) return;
  std::string message;
  // The two tests are chained, so text that is not a number gets one message. A value of "0"
  // passes the first test and fails the second.
  if (!CommonNumbers::IsNumericRegional(text)) message = "Only real numbers allowed in this field.";
  else if (CommonNumbers::ParseSingleValue(text) <= 0) message = "Value must be greater than zero.";
  if (message.empty()) return;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  cancel = true;
}

// Handles a choice from a drop-down list and fills the cells that depend on it.
void PipeForm::OnHeatGridComboCloseUp(int row, int col) {
  ui::FlexGrid& g = GRD_HeatTransfer;
  const std::string chosen = g.editText();
  // Picking the same entry again changes nothing, which keeps a value the user typed in a
  // dependent cell.
  if (chosen == g.textMatrix(row, col)) return;
  // Written to the cell at once because LoadLayerThickness and RefreshHeatGrid read the source
  // from the grid, not from the open editor.
  g.setTextMatrix(row, col, chosen);
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  // Returns the cell to the user source. Both the cell and the open editor are set, or the
  // editor's text would bring the refused choice back.
  const auto refuse = [&](const std::string& message) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgInformation);
    g.setTextMatrix(row, col, kUser);
    g.setEditText(kUser);
  };
  if (col == kColSource && row == kRowFluid) {
    // Switching to a correlation starts with the first one; switching to the user source empties
    // the cell for a typed coefficient.
    g.setTextMatrix(row, kColConvection, chosen == kCorrelation ? FLUID::GetHTCorrelationName(1) : "");
  } else if (col == kColSource && row == kRowWall) {
    const CPipeMaterial* material = SelectedMaterial();
    if (chosen == kMaterialDb) {
      if (!material || !material->Properties.DataExists(1)) {
        refuse("No conductivity data exist for this pipe material. Use the tools in the Pipe Material Database to add "
               "conductivity data.");
      } else {
        // A fit with a single constant is a fixed conductivity, so its number can be shown. Other
        // fits vary, and the cell says "From Database" instead.
        g.setTextMatrix(row, kColConductivity, material->Properties.NumCurveFitConsts(1) == 1
                                                   ? NumberText(material->Properties.CurveFitConstant(1, 1))
                                                   : std::string("From Database"));
        LoadLayerThickness(row);
      }
    } else if (chosen == kUser) {
      // The old text may be a database caption, which is not a number the user entered.
      g.setTextMatrix(row, kColConductivity, "");
    }
  } else if (col == kColSource && row >= kRowInsulation1 && row < kRowExternal) {
    if (chosen == kMaterialDb) {
      if (!type || type->NumInsulationDataSets() == 0) {
        refuse("No insulation data sets exist for this pipe material. Use the tools in the Pipe Material Database to "
               "create an insulation data set.");
      } else {
        // The name goes in before the thickness is loaded, since the lookup searches by it.
        g.setTextMatrix(row, kColConductivity, type->InsulationDataSetAndDatabaseDefault());
        LoadLayerThickness(row);
      }
    } else if (chosen == kInsulationDb) {
      const auto names = SplitList(PIPEMod::GetInsulationComboList());
      if (names.empty()) {
        refuse("No insulation custom data exists. Use the tools on the Database menu to create an insulation database.");
      } else {
        g.setTextMatrix(row, kColConductivity, names.front());
      }
    } else if (chosen == kUser) {
      g.setTextMatrix(row, kColConductivity, "");
    }
  } else if (col == kColConductivity && row >= kRowWall && row < kRowExternal && g.textMatrix(row, kColSource) == kMaterialDb) {
    // Another data set of the same type may have another thickness, so it is loaded again.
    LoadLayerThickness(row);
  }
  RefreshHeatGrid();
}

void PipeForm::ShowLayersInGrid() {
  ui::FlexGrid& g = GRD_HeatTransfer;
  const CPipe& pipe = *FormPipeObj;
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  // The pipe's layer numbers are the grid's row numbers: 1 is the fluid side, 2 the wall, 3 to 5
  // insulation and 6 the outside.
  for (int r = 1; r <= 6; ++r) {
    const CHTResistance& layer = pipe.HTResistance(static_cast<std::int16_t>(r));
    if (r >= kRowInsulation1 && r < kRowExternal) g.setRowData(r, layer.InternalResistanceFlag ? -1 : 0);
    g.setCell(ui::CellProp::Checked, r, kColApply, layer.Applied ? ui::CheckChecked : ui::CheckUnchecked);
    g.setTextMatrix(r, kColAreaRatio, NumberText(layer.HTAreaRatio));
  }
  for (int r = kRowWall; r < kRowExternal; ++r) {
    const CHTResistance& layer = pipe.HTResistance(static_cast<std::int16_t>(r));
    // Starts from the stored source but can fall back to the user source below, when the data it
    // refers to can no longer be found.
    std::string source = SourceName(r, layer.ConductivitySourceType);
    std::string name;
    const std::string& stored = layer.ConductivitySourceName();
    const bool named = CommonStrings::IsTextSpecified(stored);
    if (source == kMaterialDb) {
      if (r == kRowWall) {
        name = named ? stored : "";
      } else if (type && type->NumInsulationDataSets() > 0) {
        // No data set named stays empty; one the type no longer has gives way to its default.
        name = !named ? std::string() : InList(type->InsulationComboString(), stored) ? stored : type->InsulationDataSetAndDatabaseDefault();
      } else {
        // The type has no insulation sets now, so the layer becomes user specified with an empty
        // conductivity.
        source = kUser;
      }
    } else if (source == kInsulationDb) {
      // A name that the insulation database lacks turns the row into a user specified one with a
      // blank conductivity. A row without a name keeps its source and waits for a choice.
      if (named && CUSTOM::FindInsulationIndex(stored) > 0) name = stored;
      else if (named) source = kUser;
    } else {
      name = layer.Conductivity > 0 ? NumberText(layer.Conductivity) : "";
    }
    g.setTextMatrix(r, kColSource, source);
    g.setTextMatrix(r, kColConductivity, name);
    g.setTextMatrix(r, kColThickness, layer.Thickness() > 0 ? NumberText(layer.Thickness()) : "");
  }
  // A stored thickness wins; the library value only fills a blank cell.
  if (CommonStrings::TrimBlanks(g.textMatrix(kRowWall, kColThickness)).empty()) LoadLayerThickness(kRowWall);
  const CHTResistance& fluid = pipe.HTResistance(kRowFluid);
  const bool correlation = fluid.ConductivitySourceType == 1;
  g.setTextMatrix(kRowFluid, kColSource, correlation ? kCorrelation : kUser);
  // A negative coefficient is a correlation number with its sign reversed: -2 stands for
  // correlation 2. Positive values are real coefficients, and 0 is shown as blank.
  if (correlation || fluid.ConvectionCoeff < 0)
    g.setTextMatrix(kRowFluid, kColConvection, FLUID::GetHTCorrelationName(static_cast<std::int32_t>(-fluid.ConvectionCoeff)));
  else
    g.setTextMatrix(kRowFluid, kColConvection, fluid.ConvectionCoeff > 0 ? NumberText(fluid.ConvectionCoeff) : "");
  const CHTResistance& outside = pipe.HTResistance(kRowExternal);
  g.setTextMatrix(kRowExternal, kColConvection, outside.ConvectionCoeff > 0 ? NumberText(outside.ConvectionCoeff) : "");
  SetNumInsulationsFromGrid();
  // The arrangement shows the used rows ticked; the stored Apply marks stand.
  for (int r = kRowInsulation1; r < kRowExternal; ++r)
    if (!g.rowHidden(r))
      g.setCell(ui::CellProp::Checked, r, kColApply,
                pipe.HTResistance(static_cast<std::int16_t>(r)).Applied ? ui::CheckChecked : ui::CheckUnchecked);
  RefreshHeatGrid();
}

// Counterpart of ShowLayersInGrid: reads the six rows back into the pipe's layers, with the same
// numbering.
void PipeForm::SaveLayersFromGrid() {
  const ui::FlexGrid& g = GRD_HeatTransfer;
  CPipe& pipe = *FormPipeObj;
  // An empty cell is stored as 0, which ShowLayersInGrid turns back into an empty cell for
  // conductivity, thickness and convection.
  const auto number = [&](int r, int c) {
    const std::string text = CommonStrings::TrimBlanks(g.textMatrix(r, c));
    return text.empty() ? 0.0f : CommonNumbers::ParseSingleValue(text);
  };
  for (int r = 1; r <= 6; ++r) {
    CHTResistance& layer = pipe.HTResistance(static_cast<std::int16_t>(r));
    if (r >= kRowInsulation1 && r < kRowExternal) layer.InternalResistanceFlag = InsideFlag(g, r);
    // A hidden row is outside the chosen arrangement, so it is saved as not applied whatever its
    // tick says.
    layer.Applied = GridRowTicked(r) && !g.rowHidden(r);
    layer.HTAreaRatio = number(r, kColAreaRatio);
    if (r >= kRowWall && r < kRowExternal) {
      layer.SetThickness(number(r, kColThickness));
      layer.ConductivitySourceType = SourceCode(g.textMatrix(r, kColSource));
      if (layer.ConductivitySourceType == 0) {
        layer.Conductivity = number(r, kColConductivity);
      } else {
        // -1 marks a conductivity that comes from the named source and not from a typed number.
        layer.Conductivity = -1.0f;
        layer.SetConductivitySourceName(g.textMatrix(r, kColConductivity));
      }
    }
  }
  CHTResistance& fluid = pipe.HTResistance(kRowFluid);
  fluid.ConductivitySourceType = g.textMatrix(kRowFluid, kColSource) == kCorrelation ? 1 : 0;
  if (fluid.ConductivitySourceType == 1) {
    const std::int32_t index = FLUID::GetHTCorrelationIndex(g.textMatrix(kRowFluid, kColConvection));
    // The correlation is stored as its negative number, for example 3 as -3. A name that is not
    // found falls back to the first correlation, -1.
    fluid.ConvectionCoeff = index > 0 ? static_cast<float>(-index) : -1.0f;
  } else {
    fluid.ConvectionCoeff = number(kRowFluid, kColConvection);
  }
  pipe.HTResistance(kRowExternal).ConvectionCoeff = number(kRowExternal, kColConvection);
}

// ---- insulation frame ----

void PipeForm::SetupInsulationDataSources() {
  // The earlier choice is kept by list position, and the entries vary with the material.
  // ShowInsulationFrame and CopyGridToInsulationFrame therefore select the source they need after
  // this call.
  const int before = CMB_InsulationDataSource.listIndex();
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  const bool sets = type && type->NumInsulationDataSets() > 0;
  const bool insulations = HasInsulations();
  CMB_InsulationDataSource.clear();
  // The item data uses the same codes as ConductivitySourceType and SourceCode, so it can be
  // stored in the layer directly.
  if (sets) CMB_InsulationDataSource.setItemData(CMB_InsulationDataSource.addItem(kMaterialDb), 1);
  if (insulations) CMB_InsulationDataSource.setItemData(CMB_InsulationDataSource.addItem(kInsulationDb), 2);
  CMB_InsulationDataSource.setItemData(CMB_InsulationDataSource.addItem(kUser), 0);
  // "User Specified" is added without a condition and comes last, so this index is valid and names
  // that source. Other methods fall back to the last entry for the same reason.
  const int fallback = CMB_InsulationDataSource.listCount() - 1;
  CMB_InsulationDataSource.setListIndex(before >= 0 && before < CMB_InsulationDataSource.listCount() ? before : fallback);
}

// Fills the name list for the chosen source. For source 1 the type's default set is preferred over
// the entry selected before; for source 2 the earlier position is kept if it still exists.
void PipeForm::SetupInsulationDataNames() {
  const int before = CMB_InsulationDataName.listIndex();
  const std::int32_t source = CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource);
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  CMB_InsulationDataName.clear();
  int selected = -1;
  if (source == 1 && type) {
    std::vector<std::string> names;
    for (std::int16_t i = 1; i <= type->NumInsulationDataSets(); ++i)
      names.push_back(type->InsulationDescription(i) + type->InsulationDatabaseNameAppend(i));
    // Sorting breaks the link between list position and data set number, so
    // OnInsulationDataNameClick finds the set by comparing texts.
    std::sort(names.begin(), names.end());
    for (const auto& n : names) CMB_InsulationDataName.addItem(n);
    const std::int16_t fallback = type->InsulationDataSetIndex(type->InsulationDataSetDefault(), -1, false);
    if (fallback > 0)
      selected = CMB_InsulationDataName.findItem(type->InsulationDescription(fallback) + type->InsulationDatabaseNameAppend(fallback));
  } else if (source == 2) {
    for (const auto& n : SplitList(PIPEMod::GetInsulationComboList())) CMB_InsulationDataName.addItem(n);
  }
  const bool database = source == 1 || source == 2;
  CMB_InsulationDataName.setEnabled(database);
  LBL_InsulationDataName.setEnabled(database);
  // One blank entry keeps index 0 valid when there are no names, as with the user source.
  if (CMB_InsulationDataName.listCount() == 0) CMB_InsulationDataName.addItem("");
  if (selected < 0) selected = database && before >= 0 && before < CMB_InsulationDataName.listCount() ? before : 0;
  CMB_InsulationDataName.setListIndex(selected);
}

// Puts the frame in its "no insulation" state. The disabled source combo also serves as a sign:
// OnInsulationTypeClick looks at it to see whether the frame must be opened again. The thickness
// unit list keeps its entries.
void PipeForm::ClearInsulationFrame() {
  CMB_InsulationDataSource.clear();
  CMB_InsulationDataName.clear();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CMB_InsulationDataSource, &LBL_InsulationDataSource,
                                                            &CMB_InsulationDataName, &LBL_InsulationDataName,
                                                            &LBL_InsulationThickness, &CMB_InsulationThicknessUnits})
    c->setEnabled(false);
  TXT_InsulationThickness.setText("");
  CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, false, true);
}

// Shows the first insulation layer, the same one that fills the first insulation row of the grid.
void PipeForm::ShowInsulationFrame() {
  const CPipe& pipe = *FormPipeObj;
  const CHTResistance& layer = pipe.HTResistance(kRowInsulation1);
  const bool was = Loading;
  // Without this the handlers called below would clear the pipe's second and third insulation
  // layers and move the focus.
  Loading = true;
  CMB_InsulationType.clear();
  // Entries are added in code order, so list position and code agree: 0 for no insulation, 1 for
  // outside and 2 for inside. SaveInsulationFrame and HasInternalInsulation test the position.
  for (std::int16_t code = 0; code <= 2; ++code)
    CMB_InsulationType.setItemData(CMB_InsulationType.addItem(PIPEMod::GetInsulationLocationName(code)), code);
  if (layer.Applied) {
    CMB_InsulationType.setListIndex(layer.InternalResistanceFlag ? 2 : 1);
    // Each step prepares the next: the type opens the controls, the source fills the name list,
    // and only then can the stored name be selected.
    OnInsulationTypeClick();
    SetupInsulationDataSources();
    const int source = CommonControls::FindComboIndexByItemData(CMB_InsulationDataSource, layer.ConductivitySourceType);
    // A source that is not on offer for this material gives way to the last entry, "User
    // Specified".
    CMB_InsulationDataSource.setListIndex(source >= 0 ? source : CMB_InsulationDataSource.listCount() - 1);
    OnInsulationDataSourceClick();
    const int name = CMB_InsulationDataName.findItem(layer.ConductivitySourceName());
    CMB_InsulationDataName.setListIndex(name >= 0 ? name : 0);
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness,
                                      CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource) != 1, true);
    TXT_InsulationThickness.setText(layer.Thickness() != 0 ? NumberText(layer.Thickness()) : "");
    // The pipe's own unit comes first and the preferred one is used if the list does not have it.
    if (!CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, pipe.ThicknessUnits()))
      CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
  } else {
    CMB_InsulationType.setListIndex(0);
    ClearInsulationFrame();
    CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
  }
  // Remembered for OnInsulationDataSourceClick, which must know whether the user came from a
  // database source.
  LastInsulationSource = static_cast<std::int16_t>(std::max(0, CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource)));
  Loading = was;
}

void PipeForm::SaveInsulationFrame() {
  CPipe& pipe = *FormPipeObj;
  CHTResistance& layer = pipe.HTResistance(kRowInsulation1);
  const int type = CMB_InsulationType.listIndex();
  // Covers both "no insulation" and no selection at all. The layer is switched off, while its
  // other values stay as they are.
  if (type <= 0) {
    layer.Applied = false;
    layer.InternalResistanceFlag = false;
    return;
  }
  layer.Applied = true;
  layer.InternalResistanceFlag = type == 2;
  layer.ConductivitySourceType = static_cast<std::int16_t>(std::max(0, CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource)));
  // The same marker as in SaveLayersFromGrid: the conductivity comes from the named source. With
  // the user source the stored number is left unchanged.
  if (layer.ConductivitySourceType != 0) layer.Conductivity = -1.0f;
  layer.SetConductivitySourceName(CMB_InsulationDataName.text());
  layer.SetThickness(IsBlank(TXT_InsulationThickness) ? 0.0f : Number(TXT_InsulationThickness));
  pipe.SetThicknessUnits(CommonStrings::TrimBlanks(CMB_InsulationThicknessUnits.text()));
}

void PipeForm::OnInsulationTypeClick() {
  // The frame describes one layer, so a choice made by the user drops the second and third
  // insulation layers. While loading they must survive.
  if (!Loading) {
    FormPipeObj->ClearHTResistance(4);
    FormPipeObj->ClearHTResistance(5);
  }
  if (CMB_InsulationType.listIndex() <= 0) {
    ClearInsulationFrame();
    if (!Loading && !CHK_Scaling.enabled()) CHK_Scaling.setEnabled(true);
  } else if (!CMB_InsulationDataSource.enabled()) {
    // Reached only when the frame was closed, that is on going from no insulation to some. A
    // change between outside and inside keeps what has been entered.
    CMB_InsulationDataSource.setEnabled(true);
    LBL_InsulationDataSource.setEnabled(true);
    CMB_InsulationDataName.setEnabled(false);
    LBL_InsulationDataName.setEnabled(false);
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, true, true);
    LBL_InsulationThickness.setEnabled(true);
    CMB_InsulationThicknessUnits.setEnabled(true);
    SetupInsulationDataSources();
  }
  if (HighlightOn) PaintHighlight();
  if (!heatTransferModel_) RefreshTabMarks();
}

void PipeForm::OnInsulationDataSourceClick() {
  // The name list must match the new source before anything reads the selected name.
  SetupInsulationDataNames();
  const std::int16_t source = static_cast<std::int16_t>(std::max(0, CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource)));
  // On leaving a database source the kept text may be a data set name, which would end up as a
  // conductivity when CopyInsulationFrameToGrid uses it.
  if (source == 0 && LastInsulationSource != 0) InsulationConductivityText.clear();
  const bool fromDatabase = source == 1;
  // Source 1 locks the thickness, and the call at the end of this branch loads the one belonging
  // to the selected set.
  if (fromDatabase) {
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, false, true);
    LBL_InsulationThickness.setEnabled(false);
    CMB_InsulationThicknessUnits.setEnabled(false);
    OnInsulationDataNameClick();
  } else if (!Loading && CMB_InsulationType.listIndex() > 0) {
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, true, true);
    LBL_InsulationThickness.setEnabled(true);
    CMB_InsulationThicknessUnits.setEnabled(true);
    if (TXT_InsulationThickness.effectivelyVisible()) TXT_InsulationThickness.setFocus();
    TXT_InsulationThickness.selectAll();
  }
  // Set after the test above, which needs the previous source.
  LastInsulationSource = source;
  if (HighlightOn) PaintHighlight();
}

void PipeForm::OnInsulationDataNameClick() {
  const std::int32_t source = CommonControls::GetComboSelectedItemData(CMB_InsulationDataSource);
  if (source == 1) {
    const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
    const std::string name = CMB_InsulationDataName.text();
    // Rebuilds each set's list text and takes the first match; the loop ends as soon as a set is
    // found. 0 means no match and gives no thickness.
    std::int16_t set = 0;
    if (type)
      for (std::int16_t i = 1; i <= type->NumInsulationDataSets() && set == 0; ++i)
        if (type->InsulationDescription(i) + type->InsulationDatabaseNameAppend(i) == name) set = i;
    const float value = set > 0 ? type->InsulationThicknessFeet(set) * Units::FeetToLengthFactor(CMB_InsulationThicknessUnits.text())
                                : 0.0f;
    // A set without a thickness leaves the box as it was, though the box is locked either way.
    if (value > 0) TXT_InsulationThickness.setText(NumberText(value));
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, false, true);
    LBL_InsulationThickness.setEnabled(false);
    CMB_InsulationThicknessUnits.setEnabled(false);
  } else if (!Loading && CMB_InsulationType.listIndex() > 0) {
    if (TXT_InsulationThickness.effectivelyVisible() && TXT_InsulationThickness.effectivelyEnabled())
      TXT_InsulationThickness.setFocus();
    TXT_InsulationThickness.selectAll();
  }
  if (HighlightOn) PaintHighlight();
}

void PipeForm::OnInsulationThicknessLostFocus() {
  const std::string text = CommonStrings::TrimBlanks(TXT_InsulationThickness.text());
  // A blank thickness is accepted here and is saved as 0.
  if (text.empty()) return;
  std::string message;
  if (!CommonNumbers::IsNumericRegional(text)) message = "Only real numbers allowed in Thickness field.";
  else if (CommonNumbers::ParseSingleValue(text) <= 0) message = "Thickness value must be greater than zero.";
  if (message.empty()) return;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  if (TXT_InsulationThickness.effectivelyVisible() && TXT_InsulationThickness.effectivelyEnabled())
    TXT_InsulationThickness.setFocus();
  TXT_InsulationThickness.selectAll();
  // Records the failed entry so that code relying on this flag can tell the input was rejected.
  DataCheckOK = false;
}

// Carries the frame's layer into the first insulation row when the user changes to the convective
// model. It expects the grid freshly built by LayoutHeatTransferModel, whose defaults stay if
// there is no insulation.
void PipeForm::CopyInsulationFrameToGrid() {
  const int type = CMB_InsulationType.listIndex();
  if (type <= 0) {
    CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
    return;
  }
  ui::FlexGrid& g = GRD_HeatTransfer;
  g.setCell(ui::CellProp::Checked, kRowInsulation1, kColApply, ui::CheckChecked);
  // The unit is taken over before the headers are written, and the thickness is then copied as
  // text without conversion.
  CommonControls::SelectComboItemByText(CMB_ThicknessUnits, CMB_InsulationThicknessUnits.text());
  SetHeatGridHeaders();
  g.setRowData(kRowInsulation1, type == 2 ? -1 : 0);
  std::string source = CMB_InsulationDataSource.text();
  std::string name = CMB_InsulationDataName.text();
  const CPipeType* pipeType = IsMaterialSpecified() ? SelectedType() : nullptr;
  if (source == kMaterialDb) {
    // The frame lists data sets by description and database; the grid by its combo text.
    std::string gridName;
    if (pipeType)
      for (std::int16_t i = 1; i <= pipeType->NumInsulationDataSets(); ++i)
        if (pipeType->InsulationDescription(i) + pipeType->InsulationDatabaseNameAppend(i) == name)
          gridName = pipeType->InsulationDescription(i) + " (" + pipeType->InsulationDatabase(i) + ")";
    // Preference goes to the translated name, then to the type's default set. If the type has no
    // sets, the row becomes user specified and blank.
    if (!gridName.empty()) name = gridName;
    else if (pipeType && pipeType->NumInsulationDataSets() > 0) name = pipeType->InsulationDataSetAndDatabaseDefault();
    else source = kUser, name.clear();
  } else if (source == kInsulationDb) {
    // A name that is not in the current insulation list could not be picked in the grid, so the
    // row becomes user specified.
    if (!InList(PIPEMod::GetInsulationComboList(), name)) source = kUser, name.clear();
  } else {
    // Uses the text that CopyGridToInsulationFrame kept, so a conductivity typed in the grid
    // returns after a visit to another model.
    name = InsulationConductivityText;
  }
  if (!CommonStrings::IsTextSpecified(name)) name.clear();
  g.setTextMatrix(kRowInsulation1, kColSource, source);
  g.setTextMatrix(kRowInsulation1, kColConductivity, name);
  const std::string thickness = CommonStrings::TrimBlanks(TXT_InsulationThickness.text());
  // Only a positive thickness is copied; anything else leaves the cell blank.
  g.setTextMatrix(kRowInsulation1, kColThickness,
                  !thickness.empty() && CommonNumbers::ParseSingleValue(thickness) > 0 ? thickness : "");
  // Picks the arrangement from the tick and the inside mark set above: "1 External" for an outside
  // layer and "1 Internal" for an inside one.
  SetNumInsulationsFromGrid();
  g.setCell(ui::CellProp::Checked, kRowInsulation1, kColApply, ui::CheckChecked);
  RefreshHeatGrid();
}

// Carries the grid's first insulation row into the frame when the user leaves the convective
// model. The frame has room for one layer, so the other rows are not copied.
void PipeForm::CopyGridToInsulationFrame() {
  const ui::FlexGrid& g = GRD_HeatTransfer;
  const bool was = Loading;
  // Keeps OnInsulationTypeClick from clearing the pipe's other insulation layers and the handlers
  // from moving the focus.
  Loading = true;
  CMB_InsulationType.clear();
  for (std::int16_t code = 0; code <= 2; ++code)
    CMB_InsulationType.setItemData(CMB_InsulationType.addItem(PIPEMod::GetInsulationLocationName(code)), code);
  // A row that is hidden or not applied counts as no insulation.
  if (GridRowTicked(kRowInsulation1) && !g.rowHidden(kRowInsulation1)) {
    CMB_InsulationType.setListIndex(InsideFlag(g, kRowInsulation1) ? 2 : 1);
    OnInsulationTypeClick();
    SetupInsulationDataSources();
    const int source = CMB_InsulationDataSource.findItem(g.textMatrix(kRowInsulation1, kColSource));
    if (source >= 0) CMB_InsulationDataSource.setListIndex(source);
    OnInsulationDataSourceClick();
    std::string name = g.textMatrix(kRowInsulation1, kColConductivity);
    const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
    if (type && g.textMatrix(kRowInsulation1, kColSource) == kMaterialDb) {
      // The grid and the frame write a data set's name differently, so it is looked up by the
      // grid's text and rebuilt in the frame's form. CopyInsulationFrameToGrid does the reverse.
      const std::int16_t set = type->InsulationDataSetIndex(name, -1, true);
      if (set > 0) name = type->InsulationDescription(set) + type->InsulationDatabaseNameAppend(set);
    }
    const int at = CMB_InsulationDataName.findItem(name);
    CMB_InsulationDataName.setListIndex(at >= 0 ? at : 0);
    const std::string thickness = g.textMatrix(kRowInsulation1, kColThickness);
    TXT_InsulationThickness.setText(CommonStrings::IsTextSpecified(thickness) ? thickness : "");
    CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, CMB_ThicknessUnits.text());
    // Kept for the way back to the convective model. With the user source it is the typed
    // conductivity.
    InsulationConductivityText = g.textMatrix(kRowInsulation1, kColConductivity);
  } else {
    CMB_InsulationType.setListIndex(0);
    ClearInsulationFrame();
    CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter]);
  }
  Loading = was;
}

bool PipeForm::HasInternalInsulation() const {
  // The grid decides when the convective model is selected, and the frame otherwise. Arrangements
  // from position 4 on include an internal layer.
  if (heatTransferModel_ && CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel) == 2)
    return CMB_NumInsulations.listIndex() >= 4;
  return CMB_InsulationType.listIndex() == 2;
}

float PipeForm::InternalInsulationFeet() const {
  // Uses the same test as HasInternalInsulation to choose between grid and frame, so both methods
  // look at the same data.
  if (heatTransferModel_ && CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel) == 2) {
    float total = 0.0f;
    // Sums by the inside mark, not by the tick. The values share one unit, so the sum is converted
    // to feet once.
    for (int r = kRowInsulation1; r < kRowExternal; ++r)
      if (InsideFlag(GRD_HeatTransfer, r)) total += CommonNumbers::ParseSingleValue(GRD_HeatTransfer.textMatrix(r, kColThickness));
    return total * Units::LengthToFeetFactor(CMB_ThicknessUnits.text());
  }
  if (CMB_InsulationType.listIndex() != 2) return 0.0f;
  return CommonNumbers::ParseSingleValue(TXT_InsulationThickness.text()) *
         Units::LengthToFeetFactor(CMB_InsulationThicknessUnits.text());
}

// True when the internal insulation leaves no open passage. The thickness counts twice because it
// lies on both sides: a 1 foot diameter with 0.4 feet leaves 0.2 and passes, while 0.5 feet leaves
// 0 and is too thick.
bool PipeForm::InternalInsulationTooThick() const {
  const float t = InternalInsulationFeet();
  const auto feet = [](const ui::TextBox& box, const ui::ComboBox& units) {
    return CommonNumbers::ParseSingleValue(box.text()) * Units::LengthToFeetFactor(units.text());
  };
  switch (GetGeometryCode()) {
    case 0:
    // A blank diameter is not reported, as there is nothing yet to compare with.
    case 3: return !IsBlank(TXT_InnerDiameter) && feet(TXT_InnerDiameter, CMB_InnerDiameterUnits) - 2 * t <= 0;
    case 4:
      // Both dimensions must stay open, so one that is filled completely is enough to fail.
      return feet(TXT_NonCylinder1, CMB_NonCylinder1Units) - 2 * t <= 0 || feet(TXT_NonCylinder2, CMB_NonCylinder2Units) - 2 * t <= 0;
    case 1:
      // The second dimension is taken off the first along with the insulation: 1 foot less twice
      // 0.25 and less 0.5 leaves 0, which is too thick.
      return feet(TXT_NonCylinder1, CMB_NonCylinder1Units) - 2 * t - feet(TXT_NonCylinder2, CMB_NonCylinder2Units) <= 0;
    // The remaining geometries are not tested and report no problem.
    default: return false;
  }
}
