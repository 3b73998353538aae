#include "output/graphs/GraphForm.h"

#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "platform/ui/Services.h"

namespace {

GraphForm* g_graphForm = nullptr;

constexpr ui::Twips kGraphMargin = 240;

// A step of a handler whose failure must not stop the rest.
template <class F>
void GraphStep(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

GraphForm* GraphForm::Instance() { return g_graphForm; }

GraphForm::GraphForm(ui::Backend& backend, CMainWindow* main) : ui::Form(backend, "GraphForm", "Graph Results"), main_(main) {
  // The graph fills the window with a margin all round; the directions stand over it until the
  // first graph.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  tag = "4";
  keyPreview = true;
  LBL_Directions.wordWrap = true;
  move(120, 120, 12000, 7800);
  GRA_Data.move(kGraphMargin, kGraphMargin, 11000, 6800);
  LBL_Directions.move(kGraphMargin, kGraphMargin, 9000, 600);
  g_graphForm = this;

  Load = [this] {
    GRA_Data.model.title = GLOBAL::AppTitle + " Graph";
    // The directions stand alone until the first graph.
    LBL_Directions.setVisible(!HasGraph());
    GRA_Data.setVisible(HasGraph());
    ResizeGraph();
  };
  Resize = [this] { ResizeGraph(); };
  Activate = [this] {
    GraphStep([this] {
      if (!main_) return;
      main_->PrimaryWindowActive = CMainWindow::kGraphWindow;
      main_->UpdateToolStates(CMainWindow::kGraphWindow);
      PRIMARY::ShowPrimaryWindowBands();
    });
  };
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromControlMenu) {
      setWindowState(ui::WindowState::Minimized);
      cancel = true;
    }
  };
  KeyDown = [this](int& key, int) {
    if (key == ui::Key::Return && GraphDataAvailable && GraphDataAvailable() && OpenGraphData) {
      key = 0;
      OpenGraphData();
    }
  };
  GRA_Data.DblClick = [this] { OnDoubleClick(); };
  DblClick = [this] { OnDoubleClick(); };
  GRA_Data.HotHit = [this](int series, int point) {
    GraphStep([&] {
      const ui::GraphModel& m = GRA_Data.model;
      if (series < 0 || static_cast<std::size_t>(series) >= m.series.size()) return;
      const auto& points = m.series[static_cast<std::size_t>(series)].points;
      if (point < 0 || static_cast<std::size_t>(point) >= points.size()) return;
      const ui::GraphPoint& p = points[static_cast<std::size_t>(point)];
      COMMON::ShowMessageBoxTitled(m.leftTitle + " = " + CommonStrings::FormatNumberForDisplay(static_cast<float>(p.y), true) +
                                       "\r\n" + m.bottomTitle + " = " +
                                       CommonStrings::FormatNumberForDisplay(static_cast<float>(p.x), true),
                                   COMMON::kMsgOkOnly, "Graph Data");
    });
  };
}

GraphForm::~GraphForm() {
  if (g_graphForm == this) g_graphForm = nullptr;
}

void GraphForm::OnDoubleClick() {
  if (GraphDataAvailable && GraphDataAvailable()) {
    if (OpenGraphData) OpenGraphData();
    return;
  }
  COMMON::ShowMessageBoxTitled("No output to graph. First run model.", COMMON::kMsgInformation, GLOBAL::ProductName);
}

void GraphForm::ResizeGraph() {
  const ui::Twips width = scaleWidth() - GRA_Data.left() - kGraphMargin;
  const ui::Twips height = scaleHeight() - GRA_Data.top() - kGraphMargin;
  GRA_Data.move(GRA_Data.left(), GRA_Data.top(), width > 0 ? width : GRA_Data.width(), height > 0 ? height : kGraphMargin);
  if (LBL_Directions.visible()) LBL_Directions.move(kGraphMargin, kGraphMargin, width > 0 ? width : LBL_Directions.width());
  if (HasGraph()) GRA_Data.drawGraph();
}

void GraphForm::ShowGraph() {
  LBL_Directions.setVisible(false);
  GRA_Data.setVisible(true);
  GRA_Data.drawGraph();
}

void GraphForm::DrawGraphPicture(const ui::Rect& area, ui::DisplayList& out) const { ui::RenderGraph(GRA_Data.model, area, out); }
