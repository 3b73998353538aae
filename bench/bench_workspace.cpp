// The Workspace at the model limit: 9,999 junctions in a 100-column grid and 9,999 pipes
// joining them, opened in the Qt window (offscreen) and painted. Measured: building the drawing
// and painting the whole window (a full repaint), the hit tests at a point, and editing the
// whole network: selecting everything with a box, moving it, and undoing and redoing the move.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/qt/QtBackend.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr std::int16_t kObjects = 9999;
constexpr float kSpacing = 1440;

// The junction of number n stands in column (n - 1) % 100, row (n - 1) / 100; pipe n runs from
// junction n to junction n + 1 (the last one back to the first).
float CentreX(std::int16_t n) { return 960 + kSpacing * static_cast<float>((n - 1) % 100); }
float CentreY(std::int16_t n) { return 960 + kSpacing * static_cast<float>((n - 1) / 100); }

void BuildLargeModel() {
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMMON::SetBeepHandler([] {});
  Units::InitUnitFamilies();
  VERSION::SetVersionInfo();
  COMPDATA::ResetDefaultUnits();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  GLOBAL::PipeList.resize(1);
  const std::int16_t types[] = {2, 1, 17, 8, 15, 9};
  for (std::int16_t n = 1; n <= kObjects; ++n) {
    GLOBAL::NumJcts = n;
    std::int16_t type = types[n % 6], status = 0;
    COMPDATA::CreateJctFromDataString("", n, type, 0, status);
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(n)];
    jct.SetLoadFlagForObj(true);
    jct.SetNumber(n);
    jct.SetLoadFlagForObj(false);
    jct.SetImageLeft(CentreX(n) - jct.JctIconSize() / 2);
    jct.SetImageTop(CentreY(n) - jct.JctIconSize() / 2);
    jct.UpdateJctLabel(true);
  }
  for (std::int16_t n = 1; n <= kObjects; ++n) {
    auto pipe = std::make_unique<CPipe>();
    pipe->PipeIndex = n;
    pipe->UpdateTagOnly(n);
    const auto next = static_cast<std::int16_t>(n % kObjects + 1);
    pipe->UpstreamJctLabel = n;
    pipe->DownstreamJctLabel = next;
    pipe->AddVertex(0, CentreX(n), CentreY(n), 0);
    pipe->AddVertex(0, CentreX(next), CentreY(next), 0);
    GLOBAL::PipeList.push_back(std::move(pipe));
    GLOBAL::NumPipes = n;
    GLOBAL::PipeList.back()->UpdateLabel(true);
  }
}

struct OpenWorkspace {
  OpenWorkspace() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BuildLargeModel();
    window = std::make_unique<WorkspaceForm>(qt);
    window->move(0, 0, 15000, 10000);
    window->load();
    window->show();
    WORKMOD::ArrangeWorkspace();
    WORKMOD::RedrawWorkspace();
    qt.flush();
  }
  ui::qt::QtBackend qt;
  std::unique_ptr<WorkspaceForm> window;
};

OpenWorkspace& Workspace() {
  static OpenWorkspace open;
  return open;
}

// The drawing of the visible part rebuilt from the model.
void BM_RedrawDrawing(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  for (auto _ : state) WORKMOD::RedrawWorkspace();
  state.counters["ops"] = static_cast<double>(w.window->PIC_Workspace.canvas.persistent().size());
}
BENCHMARK(BM_RedrawDrawing)->Unit(benchmark::kMillisecond);

// A full repaint: the drawing rebuilt and the whole window painted.
void BM_FullRepaint(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  for (auto _ : state) {
    WORKMOD::RedrawWorkspace();
    QImage image = w.qt.grab(*w.window);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The pipe under a point where there is none: every pipe is tried.
void BM_HitTestPipe(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  std::int16_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(w.window->FindPipeAtPoint(CentreX(50) + 700, CentreY(5000) + 700, count));
}
BENCHMARK(BM_HitTestPipe)->Unit(benchmark::kMicrosecond);

// The junction icon under a point in the middle of the model.
void BM_HitTestIcon(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  for (auto _ : state) benchmark::DoNotOptimize(w.window->FindJunctionIconAtPoint(CentreX(5050), CentreY(5050)));
}
BENCHMARK(BM_HitTestIcon)->Unit(benchmark::kMicrosecond);

// Everything selected with a selection box round the whole drawing.
void SelectAll(OpenWorkspace& w) {
  WORKMOD::ClearSelection(true);
  w.window->SelectInBox(0, 0, CentreX(100) + kSpacing, CentreY(kObjects) + kSpacing, 0);
}

void BM_SelectAll(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  for (auto _ : state) SelectAll(w);
  state.counters["selected"] = GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts;
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

// The whole selection moved by a grid step, right and back on alternate runs.
void BM_MoveSelection(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  SelectAll(w);
  float step = 480;
  for (auto _ : state) {
    WORKMOD::MoveSelection(step, 0, false);
    step = -step;
  }
}
BENCHMARK(BM_MoveSelection)->Unit(benchmark::kMillisecond);

// Undo of a move of the whole network, and its redo.
void BM_UndoMove(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  SelectAll(w);
  WORKMOD::MoveSelection(480, 0, false);
  for (auto _ : state) {
    state.PauseTiming();
    if (WORKMOD::RedoFlag() != 0) WORKMOD::UndoLastEdit();
    state.ResumeTiming();
    WORKMOD::UndoLastEdit();
  }
}
BENCHMARK(BM_UndoMove)->Unit(benchmark::kMillisecond);

void BM_RedoMove(benchmark::State& state) {
  OpenWorkspace& w = Workspace();
  SelectAll(w);
  WORKMOD::MoveSelection(480, 0, false);
  for (auto _ : state) {
    state.PauseTiming();
    if (WORKMOD::RedoFlag() == 0) WORKMOD::UndoLastEdit();
    state.ResumeTiming();
    WORKMOD::UndoLastEdit();
  }
}
BENCHMARK(BM_RedoMove)->Unit(benchmark::kMillisecond);

}  // namespace
