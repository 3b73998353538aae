// INPUTMOD: the listing of the Model Data window. The pipe and junction objects write their own
// rows (CPipe::FillMDGrid, CJctCommon::FillMDGrid) with the columns chosen on the template
// objects; this file orders the objects, sizes the tables and adds the tabs.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/OUTPUT_SettingsSections.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

// The tag of the tab of a junction-type table is its type code; these two name the lists.
constexpr const char* kMDTransientTabTag = "-1";
constexpr const char* kMDCurveDataTabTag = "-2";

void MDFinishGrid(ui::FlexGrid& grid, int row) {
  grid.autoSize(0, grid.cols() - 1);
  // The header row is as tall as its tallest heading.
  int lines = 1;
  for (int c = 0; c < grid.cols(); ++c) {
    const std::string text = grid.textMatrix(0, c);
    lines = std::max(lines, 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
  }
  if (grid.rows() > 0) grid.setRowHeight(0, 60 + 240 * lines);
  if (row > 0 && row < grid.rows()) grid.setRow(row);
  else if (grid.rows() > 1) grid.setRow(1);
}

void MDAddTab(ui::TabStrip& strip, const std::string& key, const std::string& caption, const std::string& tag) {
  const int at = strip.add(key, caption);
  strip.tab(at).tag = tag;
}

}  // namespace

namespace INPUTMOD {

std::vector<CPipe*> SortedModelDataPipes() {
  std::vector<CPipe*> pipes;
  for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i) {
    CPipe* p = GLOBAL::PipeList[i].get();
    if (p && p->ShowInModelData) pipes.push_back(p);
  }
  std::stable_sort(pipes.begin(), pipes.end(), [](const CPipe* a, const CPipe* b) { return a->Number() < b->Number(); });
  return pipes;
}

std::vector<CJctCommon*> SortedModelDataJcts(std::int16_t jctType) {
  std::vector<CJctCommon*> jcts;
  for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i) {
    CJctCommon* j = GLOBAL::JctList[i].get();
    if (j && j->ShowInModelData && (jctType == 0 || j->JctType == jctType)) jcts.push_back(j);
  }
  std::stable_sort(jcts.begin(), jcts.end(),
                   [](const CJctCommon* a, const CJctCommon* b) { return a->Number() < b->Number(); });
  return jcts;
}

void FillPipeInputGrids(int row) {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::FlexGrid& grid = f->GRD_PipeInput;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&grid, &f->GRD_PipeLossInput, &f->LST_PipeDetail,
                                                            &f->GRD_PipeElevation})
    c->setVisible(false);
  const bool generations = COMPDATA::ModelDataPrefs.MDDisplayType == 1;
  // The ancestor rows read the scenarios' records: the current scenario's must be up to date.
  if (generations && COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->UpdateCurrentScenario();
  grid.clear();
  grid.setRows(1);
  grid.setCols(1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  if (GLOBAL::TemplatePipe) {
    if (GLOBAL::TemplatePipe->NumMDParams() == 0) GLOBAL::TemplatePipe->SetMDDefaults();
    GLOBAL::TemplatePipe->LoadMDHeader(grid);
  } else {
    grid.setTextMatrix(0, 0, "Pipe");
  }
  BuildLossColumnList();
  const std::int16_t generation = CurrentGeneration();
  const std::vector<CPipe*> pipes = SortedModelDataPipes();
  std::vector<LossRow> lossRows;
  for (std::size_t k = 0; k < pipes.size(); ++k) {
    CPipe* p = pipes[k];
    const bool lastPipe = k + 1 == pipes.size();
    std::vector<GenerationRow> blocks;
    if (generations) blocks = ObjectGenerationRows(2, p->Number());
    if (blocks.empty()) {
      const int r = grid.rows();
      grid.setRows(r + 1);
      p->FillMDGrid(static_cast<std::int16_t>(r), grid, "");
      grid.setRowData(r, static_cast<std::int32_t>(p->PipeIndex));
      LossRow loss = MakeLossRow(*p, "");
      if (loss.HasLosses) {
        loss.RowData = p->PipeIndex;
        lossRows.push_back(std::move(loss));
      }
      continue;
    }
    // One row per generation, written by a scratch pipe in slot 0 that reads each record.
    if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.resize(1);
    std::vector<LossRow> blockLosses;
    bool anyLosses = false;
    for (const GenerationRow& g : blocks) {
      auto scratch = std::make_unique<CPipe>();
      scratch->ThisIsATempObj = true;
      scratch->ParseData(g.Record);
      GLOBAL::PipeList[0] = std::move(scratch);
      CPipe& t = *GLOBAL::PipeList[0];
      const int r = grid.rows();
      grid.setRows(r + 1);
      t.FillMDGrid(static_cast<std::int16_t>(r), grid, g.ScenarioName);
      grid.setRowData(r, std::int32_t{0});
      const std::int32_t colour = GetScenarioHighlightColor(g.Path, generation);
      if (!COMPDATA::ModelDataPrefs.MDScenarioColors.empty() && grid.cols() > 1)
        grid.setCell(ui::CellProp::BackColor, r, 1, r, grid.cols() - 1,
                     static_cast<std::int32_t>(colour >= 0 ? colour : static_cast<std::int32_t>(grid.backColor())));
      LossRow loss = MakeLossRow(t, g.ScenarioName);
      loss.Colour = COMPDATA::ModelDataPrefs.MDScenarioColors.empty() ? -1 : colour;
      anyLosses = anyLosses || loss.HasLosses;
      blockLosses.push_back(std::move(loss));
    }
    const int last = grid.rows() - 1;
    grid.setRowData(last, static_cast<std::int32_t>(p->PipeIndex));
    if (!lastPipe) grid.setCell(ui::CellProp::Border, last, 0, last, grid.cols() - 1, kMDBlockBorder);
    if (anyLosses) {
      blockLosses.back().RowData = p->PipeIndex;
      blockLosses.back().BlockEnd = !lastPipe;
      for (LossRow& loss : blockLosses) lossRows.push_back(std::move(loss));
    }
  }
  if (grid.rows() < 2) {
    // No listed pipe: the four pipe controls stay hidden and empty.
    f->GRD_PipeLossInput.clear();
    f->GRD_PipeLossInput.setRows(1);
    f->GRD_PipeLossInput.setCols(1);
    f->LST_PipeDetail.clear();
    f->GRD_PipeElevation.clear();
    f->GRD_PipeElevation.setRows(1);
    return;
  }
  for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, 225);
  MDFinishGrid(grid, row);
  grid.setRowHeight(0, 425);
  grid.setCell(ui::CellProp::Alignment, 1, 0, grid.rows() - 1, 0,
               generations ? ui::AlignLeftBottom : ui::AlignCenterBottom);
  FillPipeLossGrid(lossRows);
  if (generations && COMPDATA::ModelDataPrefs.MDChangeType > 0) {
    CommonControls::HighlightChangedGridCells(grid, 0, grid.backColor());
    CommonControls::HighlightChangedGridCells(f->GRD_PipeLossInput, 0, f->GRD_PipeLossInput.backColor());
  }
  if (row > 0 && row < grid.rows()) grid.setRow(row);
  ListPipeDetails();
  FillPipeElevationGrid();
  grid.setVisible(true);
  f->GRD_PipeLossInput.setVisible(true);
  ShowModelDataTab(1);
}

namespace {

// One type's table; false when it has nothing to show.
bool MDFillJctTypeTable(std::int16_t type, ui::FlexGrid& grid, int row) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  const std::vector<CJctCommon*> jcts = INPUTMOD::SortedModelDataJcts(type);
  if (jcts.empty()) return false;
  // A type the user chose no column for is not listed (the template has the program's defaults
  // from the start, and every other type keeps the columns chosen for it).
  GLOBAL::TemplateJct->LoadMDHeader(type, grid);
  if (grid.cols() < 2) return false;
  const bool generations = COMPDATA::ModelDataPrefs.MDDisplayType == 1;
  const std::int16_t generation = INPUTMOD::CurrentGeneration();
  for (CJctCommon* j : jcts) {
    std::vector<INPUTMOD::GenerationRow> blocks;
    if (generations) blocks = INPUTMOD::ObjectGenerationRows(1, j->Number());
    if (blocks.empty()) {
      const int r = grid.rows();
      grid.setRows(r + 1);
      j->FillMDGrid(type, r, grid, "");
      grid.setRowData(r, static_cast<std::int32_t>(j->JctIndex()));
      continue;
    }
    // One row per generation, written by a scratch junction of the type in slot 0.
    if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
    for (const INPUTMOD::GenerationRow& g : blocks) {
      auto scratch = std::make_unique<CJctCommon>();
      scratch->ThisIsATempObj = true;
      scratch->InitializeJctType(type);
      scratch->ParseData(g.Record, false, 0.0f);
      GLOBAL::JctList[0] = std::move(scratch);
      const int r = grid.rows();
      grid.setRows(r + 1);
      GLOBAL::JctList[0]->FillMDGrid(type, r, grid, g.ScenarioName);
      grid.setRowData(r, std::int32_t{0});
      if (!COMPDATA::ModelDataPrefs.MDScenarioColors.empty()) {
        const std::int32_t colour = INPUTMOD::GetScenarioHighlightColor(g.Path, generation);
        grid.setCell(ui::CellProp::BackColor, r, 1, r, grid.cols() - 1,
                     static_cast<std::int32_t>(colour >= 0 ? colour : static_cast<std::int32_t>(grid.backColor())));
      }
    }
    // Every block ends with a thick line, the last one too.
    const int last = grid.rows() - 1;
    grid.setRowData(last, static_cast<std::int32_t>(j->JctIndex()));
    grid.setCell(ui::CellProp::Border, last, 0, last, grid.cols() - 1, INPUTMOD::kMDBlockBorder);
  }
  if (grid.rows() < 2) return false;
  for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, 225);
  MDFinishGrid(grid, row);
  // A table filled afresh starts at its corner cell; a refreshed row stays current.
  if (row <= 0) grid.select(0, 0);
  grid.setRowHeight(0, 425);
  grid.setCell(ui::CellProp::Alignment, 1, 0, grid.rows() - 1, 0,
               generations ? ui::AlignLeftBottom : ui::AlignCenterBottom);
  if (generations && COMPDATA::ModelDataPrefs.MDChangeType > 0)
    CommonControls::HighlightChangedGridCells(grid, 0, grid.backColor());
  if (row > 0 && row < grid.rows()) grid.setRow(row);
  return true;
}

}  // namespace

void FillJctTypeTables(std::int16_t jctType, int row) {
  InputForm* f = InputForm::Instance();
  if (!f || !GLOBAL::TemplateJct) return;
  for (std::int16_t type = 1; type <= 27; ++type) {
    if ((jctType != 0 && type != jctType) || !f->GRD_JctInputGrid.exists(type)) continue;
    ui::FlexGrid& grid = f->GRD_JctInputGrid[type];
    if (!MDFillJctTypeTable(type, grid, type == jctType ? row : 0)) {
      grid.clear();
      grid.setRows(1);
      grid.setCols(1);
      grid.setVisible(false);
    }
  }
}

void ListGeneralSection() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_GeneralInput;
  list.clear();
  list.addItem("Title: " + CommonStrings::TrimBlanks(COMPDATA::OutputControl.AnalysisTitle));
  list.addItem("Input File: " + GLOBAL::ModelFilePath);
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager && manager->NumScenarios() > 1) {
    if (const CScenario* scenario = manager->Scenario(manager->CurrentNumber()))
      list.addItem("Scenario: " + scenario->FullPath());
  }
  list.addItem(" ");
  list.addItem("Number Of Pipes= " + std::to_string(GLOBAL::NumPipes));
  list.addItem("Number Of Junctions= " + std::to_string(GLOBAL::NumJcts));
  list.addItem(" ");
  const CMainWindow* main = f->MainWindow() ? f->MainWindow() : CMainWindow::Current();
  if (main && main->AnalysisType() == 0) {
    const CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
    list.addItem("Output File: " + (scenario ? scenario->TransientOutputFileNameFullPath() : std::string()));
  }
  auto step = [](auto&& write) {
    try {
      write();
    } catch (...) {
    }
  };
  step([&] { OUTPUT::WriteSolutionControlOutput(list, -1.0f, -1.0f); });
  step([&] { OUTPUT::WriteFluidModelOutput(list); });
  step([&] { OUTPUT::WriteGeneralSystemOutput(list); });
  auto blankBefore = [&list] {
    if (list.listCount() == 0 || !CommonStrings::TrimBlanks(list.list(list.listCount() - 1)).empty())
      list.addItem(" ");
  };
  const float split = static_cast<float>(GLOBAL::UserMinFlowSplitTee);
  if (split >= 0.0f && split <= 0.1f) {
    blankBefore();
    list.addItem("User minimum tee flow split = " + CommonNumbers::NumberToText(split));
  }
  if (GLOBAL::UseStaticPressureAtDeadTee != 0) {
    blankBefore();
    list.addItem("Use static pressure at detailed tees with dead branches");
  }
}

void BuildModelDataListing() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::HourglassGuard hourglass(f->backend().services());
  FillPipeInputGrids(0);
  FillJctTypeTables(0, 0);
  ListJctTransientData();
  ListCurveData();
  ListGeneralSection();
  ListGeneralNotes();
  ListVRKData();

  // The tabs: what the listing holds, keeping the chosen tab where it still exists.
  auto keepTab = [](ui::TabStrip& strip, auto addTabs) {
    const std::string chosen = strip.selectedIndex() > 0 ? strip.tab(strip.selectedIndex()).key : std::string();
    strip.clear();
    addTabs(strip);
    if (strip.count() == 0) return;
    const int at = chosen.empty() ? -1 : strip.indexOf(chosen);
    strip.select(at > 0 ? at : 1);
  };
  keepTab(f->TBS_MDGeneral, [](ui::TabStrip& s) {
    MDAddTab(s, "General", "General", "1");
    MDAddTab(s, "Notes", "Notes", "2");
    MDAddTab(s, "Goal Seek and Control", "Goal Seek and Control", "3");
  });
  // An elevation tab shown before with no pipe to list now goes; a new one stays until the next
  // listing, also when no pipe qualifies.
  const bool elevationTabShown = f->TBS_MDPipes.indexOf("Pipe Elevations") > 0;
  const bool elevationsListed = f->GRD_PipeElevation.rows() > 1;
  keepTab(f->TBS_MDPipes, [&](ui::TabStrip& s) {
    MDAddTab(s, "Pipe Input Table", "Pipes", "0");
    MDAddTab(s, "Pipe Fittings & Losses", "Pipe Fittings && Losses", "1");
    MDAddTab(s, "Pipe Detail Summary", "Pipe Detail Summary", "2");
    if (COMPDATA::ModelDataPrefs.PipeElevStyle > 0 && GLOBAL::NumPipes > 0 && (elevationsListed || !elevationTabShown))
      MDAddTab(s, "Pipe Elevations", "Pipe Elevations", "3");
  });
  keepTab(f->TBS_MDJunctions, [f](ui::TabStrip& s) {
    // One tab per listed type, in the order of the type names.
    std::vector<std::pair<std::string, std::int16_t>> types;
    for (std::int16_t type = 1; type <= 27; ++type) {
      if (!f->GRD_JctInputGrid.exists(type) || f->GRD_JctInputGrid[type].rows() < 2) continue;
      types.emplace_back(COMPDATA::GetJctTypeName(type), type);
    }
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The key is the name of the type's print-format section, which the printed report and the
    // text file look the tab up by.
    for (const auto& [name, type] : types) MDAddTab(s, name + " Table", name, std::to_string(type));
    // The transient tab is always there; the curve data tab when the preferences show curve data
    // and the model has junctions.
    MDAddTab(s, "Junction Transient Data", "Transient Data", kMDTransientTabTag);
    if (COMPDATA::ModelDataPrefs.ShowJctCurveData > 0 && GLOBAL::NumJcts > 0)
      MDAddTab(s, "Curve Data", "Curve Data", kMDCurveDataTabTag);
  });
  for (int strip = 0; strip <= 2; ++strip) ShowModelDataTab(strip);
}

void RefreshModelDataWindow() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  {
    ui::HourglassGuard hourglass(f->backend().services());
    f->ArrangePanes();
    // A shown listing leaves nothing to undo: the Edit entries follow.
    if (f->visible()) {
      WORKMOD::UndoFlag() = 0;
      WORKMOD::UpdateEditMenus();
    }
  }
  PRIMARY::ActivatePrimaryWindow(CMainWindow::kModelDataWindow);
}

void ShowModelDataTab(int strip) {
  if (InputForm* f = InputForm::Instance()) f->ShowSelectedTab(strip);
}

}  // namespace INPUTMOD
