/*
 * Drives a paged wizard over four grids, where currentPage_ decides which columns show, which
 * cells can be edited and what Next does. Loading passes through page 1, which fills the grids
 * from the model, and stops at page 2; Next then climbs to page 4, where pressing it starts the
 * build. The grids hold the working state: a row keeps its object's list index as row data, its
 * tick in column 1 and its chosen model as text. Page 3 and Plan read these cells back, so column
 * positions must agree between the filling and the reading code.
 */
#include "links/KbaseBuildForm.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "links/Kbase.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kHelpTopic = 3001;
constexpr const char* kCaption = "Aspen Kbase Build";
constexpr ui::Twips kHeaderHeight = 425, kExtraWidth = 300;
constexpr std::int16_t kPump = 17, kExchanger = 15;
// The first data column of a grid's page 3 and its model column, by tab.
constexpr int kModelColumn[] = {4, 4, 3, 4};
// The entry is the column after the model column. The heat exchanger grid has 4 columns and the
// tank grid 5, so their entries, 4 and 5, lie past the last column and these tabs have no data
// cells.
constexpr int kFirstDataColumn[] = {5, 5, 4, 5};

std::string Headed(const std::string& first, const std::string& second) { return first + "\r\n" + second; }

// The costed objects of a list: those whose cost is reported or optimized, by number.
std::vector<std::int16_t> CostedPipes() {
  // The sorted list carries its entries from position 1, so position 0 is skipped; a list with
  // nothing past it gives an empty result and, in the end, a hidden tab.
  std::vector<std::int16_t> list, costed;
  WORKMOD::GetSortedPipeList(2, list, true);
  for (std::size_t i = 1; i < list.size(); ++i) costed.push_back(list[i]);
  return costed;
}

std::vector<std::int16_t> CostedJcts(std::int16_t type) {
  std::vector<std::int16_t> list, costed;
  WORKMOD::GetSortedJctList(2, list, true, 0, {}, type);
  for (std::size_t i = 1; i < list.size(); ++i) costed.push_back(list[i]);
  return costed;
}

std::string Formatted(double value, std::int16_t digits) {
  return CommonStrings::TrimBlanks(COMPDATA::FormatNumberForOutput(value, value, value, digits));
}

// A solved pump value (output parameter, unit) of a junction; 0 when there is none.
double SolvedPumpValue(std::int16_t jctIndex, std::int32_t param, const std::string& units) {
  // The zero returned without results leaves the dependent pump cells blank, since FillPumpGrid
  // prints positive values and nothing else.
  if (!COMPDATA::OutputControl.ResultsLoaded) return 0.0;
  // One junction is asked for, at position 1 of both vectors; position 0 is filler.
  std::vector<double> values(2, 0.0);
  SOLVMOD::GetPumpOutputValues(1, {0, jctIndex}, values, param, units, 1, false, true, 0, false);
  const double value = values.size() > 1 ? values[1] : 0.0;
  return value > COMMON::GetSpecialValue(0, true) ? value : 0.0;
}

}  // namespace

KbaseBuildForm::KbaseBuildForm(ui::Backend& backend) : Form(backend, "KbaseBuildForm", kCaption) {
  using namespace ui::lay;  // NOLINT: layout vocabulary
  helpContextId = kHelpTopic;
  BTN_SelectApply[3].toolTip = "Selects In List Only What Is Selected On the Workspace";
  for (int tab = 0; tab < 4; ++tab) {
    Grid(tab).editable = ui::EditKeyMouse;
    TAB_Components.page(tab).setLayout(Column({ui::Layout(Grid(tab)).minWidth(9600).grow()}));
  }
  setLayout(Column({
      LBL_BuildInfo,
      ui::Layout(TAB_Components).grow(),
      Row({BTN_SelectApply[0], BTN_SelectApply[1], BTN_SelectApply[2], BTN_SelectApply[3], Stretch(), BTN_PipeFillDown}),
      Buttons({BTN_Back, BTN_Next, BTN_Cancel, BTN_Help}),
  }));
  // Page 1 has to come before page 2: it creates the rows and columns that page 2 then hides and
  // marks. The first tab left visible by the filling is opened; with no candidates in the grids no
  // tab is set.
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    SetBuildPage(1);
    SetBuildPage(2);
    for (int tab = 0; tab < 4; ++tab) {
      if (TAB_Components.tabVisible(tab)) {
        TAB_Components.setTab(tab);
        break;
      }
    }
  };
  Unload = [](bool&) {
    Kbase::CloseKbaseProject();
    COMMON::BringMainWindowToFront();
  };
  for (int tab = 0; tab < 4; ++tab) {
    ui::FlexGrid& g = Grid(tab);
    // Decides, before a cell opens, whether it may be edited and what its drop-down offers. The
    // list is emptied first so that the choices of the cell edited before do not carry over. Model
    // cells open on page 2, pipe and pump data cells on page 3; on page 4 a row has nothing left
    // to change but its tick.
    g.BeforeEdit = [this, tab, &g](int r, int c, bool& cancel) {
      g.comboList.clear();
      if (r < 1 || c == 1) return;  // the check column toggles
      const bool model = c == kModelColumn[tab] && currentPage_ == 2;
      const bool data = currentPage_ == 3 && c >= kFirstDataColumn[tab] && (tab == 0 || tab == 1);
      if (!model && !data) {
        cancel = true;
        return;
      }
      g.comboList = CellList(tab, r, c);
    };
    g.AfterEdit = [this, tab](int, int) {
      if (tab != 0) Grid(tab).autoSize(0, Grid(tab).cols() - 1);
    };
  }
  BTN_SelectApply.Click = [this](int index) { OnSelect(index); };
  BTN_PipeFillDown.Click = [this] { OnFillDown(); };
  // Page 2 is the lowest page to go back to, because page 1 would refill the grids and lose the
  // choices made.
  BTN_Back.Click = [this] {
    if (currentPage_ > 2) SetBuildPage(static_cast<std::int16_t>(currentPage_ - 1));
  };
  BTN_Next.Click = [this] { OnNext(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
}

void KbaseBuildForm::ShowBuildForm(ui::Backend& backend, ui::Form* owner) {
  KbaseBuildForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

// The tab number is the common key of the grids, the column tables and Plan. A number other than
// 1, 2 or 3 gives the pipe grid.
ui::FlexGrid& KbaseBuildForm::Grid(int tab) {
  switch (tab) {
    case 1: return GRD_Pumps;
    case 2: return GRD_HeatExchangers;
    case 3: return GRD_Tanks;
    default: return GRD_Pipes;
  }
}

void KbaseBuildForm::SetBuildPage(std::int16_t page) {
  if (page == currentPage_) return;
  // Set before the helpers run, because the column set-up and the marking read currentPage_ rather
  // than take the page as an argument.
  currentPage_ = page;
  if (page == 1) {
    FillPipeGrid();
    FillPumpGrid();
    FillExchangerGrid();
    FillTankGrid();
  } else {
    // On page 4 both calls leave the grids as page 3 left them, so the entered data stays in view
    // for acceptance.
    SetupPipeDataColumns();
    SetupPumpDataColumns();
  }
  if (page == 2) {
    BTN_Next.setCaption("&Next  >>");
    BTN_Back.setEnabled(false);
    LBL_BuildInfo.setCaption("Choose Component Models");
    setCaption(std::string(kCaption) + " - Create Components");
  } else if (page == 3) {
    BTN_Next.setCaption("&Next  >>");
    BTN_Back.setEnabled(true);
    LBL_BuildInfo.setCaption("Enter Component Data");
    setCaption(std::string(kCaption) + " - Enter Data");
  } else if (page == 4) {
    BTN_Next.setCaption("B&uild...");
    LBL_BuildInfo.setCaption("Accept Data and Exit - Previous Kbase entries will be deleted");
    setCaption(std::string(kCaption) + " - Accept Data and Build");
  } else {
    setCaption(kCaption);
  }
  MarkModelColumns();
}

// The model cells carry the drop-down marker while the models are chosen (page 2).
void KbaseBuildForm::MarkModelColumns() {
  for (int tab = 0; tab < 4; ++tab) {
    ui::FlexGrid& g = Grid(tab);
    for (int r = 1; r < g.rows(); ++r) {
      const bool marked = currentPage_ == 2;
      g.setCell(ui::CellProp::Data, r, kModelColumn[tab], static_cast<std::int32_t>(marked ? 1 : 0));
      g.setCell(ui::CellProp::Picture, r, kModelColumn[tab], std::string(marked ? CommonControls::kComboPicture : ""));
      g.setCell(ui::CellProp::PictureAlignment, r, kModelColumn[tab], static_cast<std::int32_t>(ui::AlignRightCenter));
    }
  }
}

// Header height, alignments, the ticked check column and auto-sized columns; an empty grid hides
// its tab.
void KbaseBuildForm::FinishGrid(int tab) {
  ui::FlexGrid& g = Grid(tab);
  g.setRowHeight(0, kHeaderHeight);
  for (int c = 0; c < g.cols(); ++c) {
    g.setColAlignment(c, c <= 1 ? ui::AlignCenterCenter : ui::AlignLeftCenter);
    g.setCell(ui::CellProp::Alignment, 0, c, static_cast<std::int32_t>(ui::AlignCenterTop));
  }
  for (int r = 1; r < g.rows(); ++r) {
    g.setCell(ui::CellProp::Checked, r, 1, static_cast<std::int32_t>(ui::CheckChecked));
    g.setCell(ui::CellProp::PictureAlignment, r, 1, static_cast<std::int32_t>(ui::AlignCenterCenter));
  }
  // The margin is added after the fitting; the other way round autoSize would overwrite it.
  g.autoSize(0, g.cols() - 1);
  for (int c = 0; c < g.cols(); ++c) g.setColWidth(c, g.colWidth(c) + kExtraWidth);
  TAB_Components.setTabVisible(tab, g.rows() > 1);
}

namespace {

// Brings a grid back to its header row, so that filling does not add to older rows. The number of
// headers sets the number of columns, and the column numbers used elsewhere count along that list.
void StartGrid(ui::FlexGrid& g, const std::vector<std::string>& headers) {
  g.clear();
  g.setFixedCols(0);
  g.setRows(1);
  g.setCols(static_cast<int>(headers.size()));
  g.setFixedRows(1);
  for (std::size_t c = 0; c < headers.size(); ++c) g.setTextMatrix(0, static_cast<int>(c), headers[c]);
}

// Joins the cells with tabs: 7, an empty text and Main become one item with two tabs between 7 and
// Main, the empty cell being the place of the tick. The row data keeps the index in the model's
// list, not the number shown, because Plan, OnSelect and the pipe data set-up look the object up
// by it.
void AddRow(ui::FlexGrid& g, const std::vector<std::string>& cells, std::int16_t index) {
  std::string tabbed;
  for (std::size_t c = 0; c < cells.size(); ++c) tabbed += (c == 0 ? "" : "\t") + cells[c];
  g.addItem(tabbed);
  g.setRowData(g.rows() - 1, static_cast<std::int32_t>(index));
}

}  // namespace

void KbaseBuildForm::FillPipeGrid() {
  const std::string sizeUnit = COMPDATA::InputPrefs.UnitSystem == 2 ? "(mm)" : "(inches)";
  StartGrid(GRD_Pipes, {"Pipe", Headed("Add to", "Kbase"), "Name", "VUD Material Data", Headed("Kbase", "Model"),
                        Headed("Kbase", "Material"), Headed("Kbase Size", sizeUnit), Headed("Kbase", "Schedule")});
  for (const std::int16_t p : CostedPipes()) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    // HDPE pipes start on model 4 and others on model 0; page 2 can still change this.
    const std::int16_t model = pipe.Material == "HDPE" ? 4 : 0;
    AddRow(GRD_Pipes, {std::to_string(pipe.Number()), "", pipe.Name(), pipe.MST(), Kbase::GetKbasePipeDescription(model), "", "", ""},
           p);
  }
  FinishGrid(0);
}

void KbaseBuildForm::FillPumpGrid() {
  const std::string flowUnit = COMPDATA::GetDefaultFlowUnits(0);
  StartGrid(GRD_Pumps, {"Pump", Headed("Add to", "Kbase"), "Name", "VUD Pump Model", Headed("Kbase", "Model"),
                        Headed("Design Flow", "(" + flowUnit + ")"), Headed("Efficiency", "(Percent)"),
                        Headed("Power Range", "Minimum (hp)"), Headed("Power Range", "Maximum (hp)")});
  for (const std::int16_t j : CostedJcts(kPump)) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType());
    // A junction without pump data gets type -1, which matches none of the cases below; so pump is
    // not null where type is 1 or 2 and its fields are read.
    const std::int16_t type = pump ? pump->PumpType() : std::int16_t{-1};
    const std::string kind = type == 0 ? "Pump Curve" : type == 1 ? "Vol. Flow" : type == 2 ? "Mass Flow" : "";
    const float flow = Kbase::GetPumpDesignFlowForKbase(j);
    double efficiency = 0.0;
    // A curve pump takes its efficiency from the solved results. The flow types take the entered
    // nominal value, which needs a unit: 75 with a factor of 0.01 becomes 0.75 and then 75
    // percent.
    if (type == 0) {
      efficiency = SolvedPumpValue(j, 19, "Percent");
    } else if ((type == 1 || type == 2) && CommonStrings::IsTextSpecified(pump->NominalEfficiencyUnits)) {
      efficiency = pump->NominalEfficiency * Units::PercentToDecimalFactor(pump->NominalEfficiencyUnits) * 100.0;
    }
    // The range reaches from a tenth of the solved power to ten times it, both ends passed through
    // GetMotorSize: 20 hp asks for the motor sizes of 2 hp and 200 hp. Without a solved power both
    // cells stay blank.
    const double power = SolvedPumpValue(j, 7, "hp");
    AddRow(GRD_Pumps,
           {std::to_string(jct.Number()), "", jct.Name(), kind, Kbase::GetKbasePumpDescription(7),
            flow > 0.0f ? Formatted(flow, 4) : "", efficiency > 0.0 ? Formatted(efficiency, 3) : "",
            power > 0.0 ? Formatted(Kbase::GetMotorSize(static_cast<float>(power * 0.1)), 3) : "",
            power > 0.0 ? Formatted(Kbase::GetMotorSize(static_cast<float>(power * 10.0)), 3) : ""},
           j);
  }
  FinishGrid(1);
}

void KbaseBuildForm::FillExchangerGrid() {
  StartGrid(GRD_HeatExchangers, {"Heat Exchanger", Headed("Add to", "Kbase"), "Name", Headed("Kbase", "Model")});
  for (const std::int16_t j : CostedJcts(kExchanger)) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    AddRow(GRD_HeatExchangers, {std::to_string(jct.Number()), "", jct.Name(), Kbase::GetKbaseExchangerDescription(13)}, j);
  }
  FinishGrid(2);
}

void KbaseBuildForm::FillTankGrid() {
  StartGrid(GRD_Tanks, {"Tanks and Vessels", Headed("Add to", "Kbase"), "Name", Headed("VUD Junction", "Type"),
                        Headed("Kbase", "Model")});
  // Reservoirs, assigned pressures, assigned flows and spray discharges share this grid, in this
  // order. A type forms its own group, so the numbers in the first column can drop back where a
  // new group starts.
  for (const std::int16_t type : {2, 4, 3, 16}) {
    for (const std::int16_t j : CostedJcts(type)) {
      const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
      AddRow(GRD_Tanks,
             {std::to_string(jct.Number()), "", jct.Name(), COMPDATA::GetJctTypeName(type), Kbase::GetKbaseVesselDescription(7)},
             j);
    }
  }
  FinishGrid(3);
}

// Page 2 hides the pipe data columns; page 3 shows them, set afresh from each row's model.
void KbaseBuildForm::SetupPipeDataColumns() {
  ui::FlexGrid& g = GRD_Pipes;
  if (g.cols() < 8) return;
  if (currentPage_ == 2) {
    for (int c = 5; c <= 7; ++c) g.setColHidden(c, true);
    return;
  }
  if (currentPage_ != 3) return;
  // This part runs on each arrival at page 3, also when coming back from page 4, and writes
  // columns 5 to 7 anew.
  for (int c = 5; c <= 7; ++c) g.setColHidden(c, false);
  const float inches = Units::FeetToLengthFactor("inches");
  for (int r = 1; r < g.rows(); ++r) {
    const std::int16_t p = static_cast<std::int16_t>(ui::ToInt(g.rowData(r)));
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    // The model is recovered from its description in column 4, so that text has to be one that
    // GetKbasePipeModelIndex knows.
    const std::int16_t model = Kbase::GetKbasePipeModelIndex(g.textMatrix(r, 4));
    std::string size;
    // These models take a size text looked up from the pipe's material, size and type. Model 6
    // takes the duct width when there is one, and the remaining cases take the inner diameter,
    // both in whole inches: 0.5 ft times 12 gives 6, and 2.04 ft gives 24.48, rounded to 24.
    if (model == 0 || model == 2 || model == 3 || model == 4) {
      size = Kbase::GetKbasePipeSizeText(pipe.Material, pipe.Size, pipe.MaterialType);
    } else if (model == 6 && pipe.DuctWidthFeet(0) > 0.0) {
      size = std::to_string(CommonNumbers::ClampToInteger(std::round(pipe.DuctWidthFeet(0) * inches)));
    } else {
      size = std::to_string(CommonNumbers::ClampToInteger(std::round(pipe.IDFeet(0) * inches)));
    }
    g.setTextMatrix(r, 5, "DEFAULT");
    g.setTextMatrix(r, 6, size);
    g.setTextMatrix(r, 7, "DEFAULT");
  }
  g.autoSize(0, g.cols() - 1);
}

void KbaseBuildForm::SetupPumpDataColumns() {
  if (GRD_Pumps.cols() < 9) return;
  // Unlike the pipe columns, these are just hidden or shown: their values came from FillPumpGrid,
  // and edits survive moving between pages.
  if (currentPage_ == 2 || currentPage_ == 3) {
    for (int c = 5; c <= 8; ++c) GRD_Pumps.setColHidden(c, currentPage_ == 2);
  }
}

std::string KbaseBuildForm::CellList(int tab, int row, int col) const {
  const ui::FlexGrid& g = const_cast<KbaseBuildForm*>(this)->Grid(tab);
  if (col == kModelColumn[tab]) {
    if (tab == 0) return Kbase::GetKbasePipeDescriptionList();
    if (tab == 1) return Kbase::GetKbasePumpDescriptionList();
    if (tab == 2) return Kbase::GetKbaseExchangerDescriptionList();
    return Kbase::GetKbaseVesselDescriptionList();
  }
  if (tab == 0 && (col == 5 || col == 7)) {
    // Materials and schedules depend on the row's own model, so two rows of the grid can offer
    // different lists.
    const std::int16_t model = Kbase::GetKbasePipeModelIndex(g.textMatrix(row, 4));
    return col == 5 ? Kbase::GetKbaseMaterialList(model) : Kbase::GetKbaseScheduleList(model);
  }
  return std::string();
}

void KbaseBuildForm::OnSelect(int index) {
  const int tab = TAB_Components.tab();
  ui::FlexGrid& g = Grid(tab);
  for (int r = 1; r < g.rows(); ++r) {
    const bool ticked = ui::ToInt(g.cell(ui::CellProp::Checked, r, 1)) == ui::CheckChecked;
    // The index follows the button captions: 0 ticks the rows of the open tab, 1 unticks them, 2
    // inverts them.
    bool on = index == 0 || (index == 2 && !ticked);
    if (index == 3) {
      const std::size_t i = static_cast<std::size_t>(ui::ToInt(g.rowData(r)));
      // For Workspace the old tick is ignored; the row data leads to the pipe or junction, whose
      // Selected flag becomes the tick.
      on = tab == 0 ? GLOBAL::PipeList[i]->Selected : GLOBAL::JctList[i]->Selected;
    }
    g.setCell(ui::CellProp::Checked, r, 1, static_cast<std::int32_t>(on ? ui::CheckChecked : ui::CheckUnchecked));
  }
}

void KbaseBuildForm::OnFillDown() {
  const int tab = TAB_Components.tab();
  ui::FlexGrid& g = Grid(tab);
  const int r = g.row(), c = g.col();
  if (r < 1) return;
  // Same conditions as in BeforeEdit, so that filling down reaches no text cell that typing could
  // not.
  const bool copyText = (currentPage_ == 2 && c == kModelColumn[tab]) ||
                        (currentPage_ == 3 && c >= kFirstDataColumn[tab] && (tab == 0 || tab == 1));
  if (copyText) {
    for (int below = r + 1; below < g.rows(); ++below) g.setTextMatrix(below, c, g.textMatrix(r, c));
  } else if (currentPage_ == 2 || currentPage_ == 3) {
    COMMON::Beep();
  }
  // Ticks are a cell property, not text, so they need their own copy loop; it does not depend on
  // the page.
  if (c == 1) {
    const ui::Value state = g.cell(ui::CellProp::Checked, r, 1);
    for (int below = r + 1; below < g.rows(); ++below) g.setCell(ui::CellProp::Checked, below, 1, state);
  }
  g.autoSize(0, g.cols() - 1);
}

Kbase::BuildPlan KbaseBuildForm::Plan() {
  Kbase::BuildPlan plan;
  std::vector<Kbase::BuildRow>* rows[] = {&plan.Pipes, &plan.Pumps, &plan.Exchangers, &plan.Tanks};
  for (int tab = 0; tab < 4; ++tab) {
    ui::FlexGrid& g = Grid(tab);
    for (int r = 1; r < g.rows(); ++r) {
      Kbase::BuildRow row;
      row.Index = static_cast<std::int16_t>(ui::ToInt(g.rowData(r)));
      // Unticked rows go into the plan too, with Ticked false, so whoever reads the plan has to
      // check the flag.
      row.Ticked = ui::ToInt(g.cell(ui::CellProp::Checked, r, 1)) == ui::CheckChecked;
      row.Model = g.textMatrix(r, kModelColumn[tab]);
      // Data follows the column order, blanks included, so a position keeps its meaning: material,
      // size and schedule for pipes; design flow, efficiency and the two power limits for pumps.
      for (int c = kFirstDataColumn[tab]; c < g.cols(); ++c) row.Data.push_back(CommonStrings::TrimBlanks(g.textMatrix(r, c)));
      rows[tab]->push_back(row);
    }
  }
  return plan;
}

void KbaseBuildForm::OnNext() {
  if (currentPage_ < 4) {
    SetBuildPage(static_cast<std::int16_t>(currentPage_ + 1));
    return;
  }
  // Reset so that the value tested at the end comes from this run.
  buildSucceeded_ = false;
  if (!Kbase::InitKbaseProject()) {
    Kbase::CloseKbaseProject();
    COMMON::ShowMessageBox("Error initializing Aspen Kbase project.", COMMON::kMsgCritical);
    return;
  }
  const Kbase::BuildPlan plan = Plan();
  CancelForm progress(backend());
  progress.load();
  progress.setCaption("Populating Kbase Scenario...");
  progress.PrimeLabel = "Please wait. Populating Kbase scenario.\r\n\r\n";
  progress.SetLabel(progress.PrimeLabel);
  // The work captures plan by reference, so plan has to outlive the progress window's run; the
  // result comes back through buildSucceeded_.
  progress.Work = [this, &plan](CancelForm& f) { buildSucceeded_ = Kbase::BuildKbase(plan, f); };
  progress.ShowInitiateBuildKbase();
  progress.unload();
  progress.release();
  // When BuildKbase returns false the wizard stays open with what was entered.
  if (buildSucceeded_) unload();
}
