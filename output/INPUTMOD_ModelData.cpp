// INPUTMOD: the listing of the Model Data window. The pipe and junction objects write their own
// rows (CPipe::FillMDGrid, CJctCommon::FillMDGrid) with the columns chosen on the template
// objects; this file orders the objects, sizes the tables and adds the tabs.
#include <algorithm>
#include <string>

#include "app/GLOBAL.h"
#include "app/InputForm.h"
#include "app/MDI_Form.h"
#include "files/COMPDATA.h"
#include "files/COMPDATA_JctTypes.h"
#include "files/VERSION.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"

namespace {

// The tag of the tab of a junction-type table is its type code; these two name the lists.
constexpr const char* kMDTransientTabTag = "-1";
constexpr const char* kMDCurveDataTabTag = "0";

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
  const std::vector<CPipe*> pipes = SortedModelDataPipes();
  grid.setRows(static_cast<int>(pipes.size()) + 1);
  std::int16_t r = 1;
  for (CPipe* p : pipes) {
    p->FillMDGrid(r, grid, "");
    grid.setRowData(r, static_cast<std::int32_t>(p->PipeIndex));
    ++r;
  }
  MDFinishGrid(grid, row);
  FillPipeLossGrid();
  ListPipeDetails();
  FillPipeElevationGrid();
}

void FillJctTypeTables(std::int16_t jctType, int row) {
  InputForm* f = InputForm::Instance();
  if (!f || !GLOBAL::TemplateJct) return;
  for (std::int16_t type = 1; type <= 27; ++type) {
    if ((jctType != 0 && type != jctType) || !f->GRD_JctInputGrid.exists(type)) continue;
    ui::FlexGrid& grid = f->GRD_JctInputGrid[type];
    grid.clear();
    grid.setRows(1);
    grid.setCols(1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const std::vector<CJctCommon*> jcts = SortedModelDataJcts(type);
    if (jcts.empty()) continue;
    // A template that never had its columns chosen takes the program's defaults.
    const CJctType* slot = GLOBAL::TemplateJct->TypeSlot(type);
    if (slot && slot->NumMDParams() == 0) GLOBAL::TemplateJct->SetMDDefaults();
    GLOBAL::TemplateJct->LoadMDHeader(type, grid);
    grid.setRows(static_cast<int>(jcts.size()) + 1);
    int r = 1;
    for (CJctCommon* j : jcts) {
      j->FillMDGrid(type, r, grid, "");
      ++r;
    }
    MDFinishGrid(grid, type == jctType ? row : 0);
  }
}

void ListGeneralInput() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_GeneralInput;
  list.clear();
  list.addItem("Model File: " + GLOBAL::ModelFilePath);
  list.addItem("Number Of Pipes = " + std::to_string(GLOBAL::NumPipes));
  list.addItem("Number Of Junctions = " + std::to_string(GLOBAL::NumJcts));
  for (std::int16_t type = 1; type <= 27; ++type) {
    const std::int16_t count = COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)];
    if (count > 0) list.addItem("   " + COMPDATA::GetJctTypeName(type) + " = " + std::to_string(count));
  }
  const SysPropsData& sp = COMPDATA::SysProps;
  if (sp.FluidDensityUnits != "None")
    list.addItem("Fluid Density = " + std::to_string(sp.FluidDensity) + " " + sp.FluidDensityUnits);
  if (sp.FluidViscosityUnits != "None")
    list.addItem("Fluid Viscosity = " + std::to_string(sp.FluidViscosity) + " " + sp.FluidViscosityUnits);
}

void BuildModelDataListing() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ListGeneralInput();
  ListGeneralNotes();
  f->LST_GeneralVRK.clear();
  FillPipeInputGrids(0);
  FillJctTypeTables(0, 0);
  ListJctTransientData();
  ListCurveData();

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
  });
  keepTab(f->TBS_MDPipes, [](ui::TabStrip& s) {
    MDAddTab(s, "Pipe Input Table", "Pipes", "0");
    MDAddTab(s, "Pipe Fittings & Losses", "Pipe Fittings && Losses", "1");
    MDAddTab(s, "Pipe Detail Summary", "Pipe Detail Summary", "2");
    if (COMPDATA::ModelDataPrefs.PipeElevStyle > 0 && GLOBAL::NumPipes > 0)
      MDAddTab(s, "Pipe Elevations", "Pipe Elevations", "3");
  });
  keepTab(f->TBS_MDJunctions, [f](ui::TabStrip& s) {
    for (std::int16_t type = 1; type <= 27; ++type) {
      if (!f->GRD_JctInputGrid.exists(type) || f->GRD_JctInputGrid[type].rows() < 2) continue;
      const std::string name = COMPDATA::GetJctTypeName(type);
      MDAddTab(s, name, name, std::to_string(type));
    }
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
  BuildModelDataListing();
  f->ArrangePanes();
  if (MDI_Form* main = f->MainWindow(); main && main->PrimaryWindowActive != MDI_Form::kModelDataWindow) {
    main->PrimaryWindowActive = MDI_Form::kModelDataWindow;
    main->UpdateToolStates(MDI_Form::kModelDataWindow);
  }
}

void ShowModelDataTab(int strip) {
  if (InputForm* f = InputForm::Instance()) f->ShowSelectedTab(strip);
}

}  // namespace INPUTMOD
